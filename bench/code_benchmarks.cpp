// The game's hot spots on the headless PC: a retrieve turn with a hole full of fish, one in
// which a fish leaps, the noise of a leap, and start-up to the title screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/run_game.h"
#include "fishing/bite_and_fight.h"
#include "fishing/fight_steps.h"
#include "fishing/retrieve.h"
#include "platform/headless/headless_host.h"
#include "shell/random.h"
#include "shell/sound/sound.h"

namespace trollwick {
namespace {

// Years of the headless clock with no key, so a benchmark never reaches the script's end.
std::string NoKeysForYears() {
  std::string script;
  for (int i = 0; i < 100; ++i) script += "{Wait 2000000000}";
  return script + "x";
}

// A PC that plays sound and whose game never waits for real.
struct BenchPc {
  BenchPc()
      : host(ParseKeyScript(NoKeysForYears()), snaps),
        machine(host, std::filesystem::temp_directory_path()),
        shell(machine, random) {
    random.Seed(1);
    shell.Settings.SoundOn = 1;
  }
  std::ostringstream snaps;
  HeadlessHost host;
  PcMachine machine;
  GameRandom random;
  Shell shell;
};

// No other anglers and nothing to redraw: a retrieve that never reaches the map.
class QuietHooks final : public MapHooks {
 public:
  AnglerRef Angler(int) override { std::abort(); }
  bool OtherAnglerAt(int, int, int) override { return false; }
  void StopMotor(int) override {}
  void StatusLines(int, bool) override {}
  void UpdateTimeLeft(int) override {}
};

// One species that likes the open water of a 10x10 hole 3 feet deep, and an angler with
// 50 feet of line out.
struct RetrieveBench : BenchPc {
  static constexpr int kSpecies = 5;
  RetrieveBench() {
    SpeciesRecord& species = catalog.SpeciesTable[kSpecies];
    species.SizeBounds[1] = 10;
    species.SizeBounds[2] = 12;
    species.SizeBounds[3] = 20;
    species.SizeBounds[4] = 30;
    species.Traits[trait::kWeightDivisor] = 10;
    species.Traits[trait::kMaxRiseSpeed] = 6;
    species.Traits[trait::kRiseAcceleration] = 4;
    species.Traits[trait::kMinDepth] = 12;
    species.Traits[trait::kMaxDepth] = 120;
    species.Traits[trait::kFirstHabitat] = 25;
    catalog.SpeciesMap.Fill(kSpecies);
    catalog.TackleCatalog.CategoryCount[1] = 11;
    catalog.BaitTable[1] = {1.0, 130, 100, 0, 0, 0};
    catalog.ReelTable[1] = ReelRecord{kSpinningReel, 50, 0, 0, 4, 12, 100, 48, 10};
    catalog.LineTest[1] = 10;
    hole.SpeciesOdds.Fill(255);
    for (int c = 1; c <= 10; ++c)
      for (int r = 1; r <= 10; ++r) hole.Cells[c][r] = 25;
    for (int i = 1; i <= 10; ++i) hole.ColumnDepth[i] = hole.RowDepth[i] = 3;
    session.Rig = {125, 157, 235, 0, 1, 0, 0, 250, 50, 0};
    session.TimeLeft = 1e9;
    cast.LineOut = 50;
    spot.SinkWeight = 1.0;
    spot.DragInForce = 50;
    spot.Rig.Depth = 12;
    spot.Angler = {45, 45};
    spot.FarPoint = {45, 300};
    spot.Stock = kFishSlots;
    profile.fill(120);
    HoleFish fish = Fish();
    CreateFishes(fish, kFishSlots);
  }
  HoleFish Fish() { return HoleFish{{shell, catalog, pictures, slots}, hole, false}; }
  RetrieveContext Context() {
    return RetrieveContext{shell, catalog, hole,    character, session,
                           cast,  spot,    profile, Fish(),    GaugeContext{shell, catalog, name, name, session},
                           hooks, 1,       fight};
  }

  Catalog catalog;
  HoleRecord hole;
  FishPictures pictures;
  FishSlots slots;
  Character character = NewCharacter("Hal", "HAL.C2", "");
  PlayerSession session;
  CastState cast;
  SpotState spot;
  DepthProfile profile{};
  QuietHooks hooks;
  FightState fight;
  std::string name = "Hal";
};

void RetrieveTurnWith32Fish(benchmark::State& state) {
  RetrieveBench bench;
  bench.shell.Settings.SoundOn = 0;  // a leap's noise is measured on its own below
  RetrieveContext context = bench.Context();
  testing::NoFight noFight;  // the fish swim; no bite or fight is played
  for (auto _ : state) {
    bench.spot.CastEnded = false;
    bench.cast.LineOut = 50;
    RetrieveTurn(context, noFight);
  }
  int swimming = 0;
  for (int slot = 1; slot <= kFishSlots; ++slot) swimming += bench.slots[slot].Species != 0;
  state.counters["fish"] = swimming;
}
BENCHMARK(RetrieveTurnWith32Fish);

// A turn in which the heaviest fish leaps with the sound on: the turn and its noise of 20
// bursts of 4,000 tones.
void RetrieveTurnWithALeap(benchmark::State& state) {
  RetrieveBench bench;
  RetrieveContext context = bench.Context();
  testing::NoFight noFight;  // the fish swim; no bite or fight is played
  for (auto _ : state) {
    bench.spot.CastEnded = false;
    bench.cast.LineOut = 50;
    RetrieveTurn(context, noFight);
    NoiseRoll(bench.shell, 250);
  }
}
BENCHMARK(RetrieveTurnWithALeap);

// The loudest leap: 20 bursts of 4,080 tones.
void NoiseRollOfALeap(benchmark::State& state) {
  BenchPc pc;
  for (auto _ : state) NoiseRoll(pc.shell, 255);
}
BENCHMARK(NoiseRollOfALeap);

void StartUpToTheTitleScreen(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path game = fs::temp_directory_path() / "trollwick-bench-startup";
  fs::remove_all(game);
  fs::copy(TROLLWICK_GAME_DIR, game, fs::copy_options::recursive);
  for (auto _ : state) {
    std::ostringstream snaps;
    HeadlessHost host(ParseKeyScript(""), snaps);  // the title's wait for a key ends the run
    benchmark::DoNotOptimize(RunGame(host, game, StartupOptions{}));
  }
  fs::remove_all(game);
}
BENCHMARK(StartUpToTheTitleScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trollwick

BENCHMARK_MAIN();
