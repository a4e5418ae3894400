// Whole-screen replays of the main ways through the game, on every family of displays:
// each replay is a key script from the title screen and its seed, played on the headless
// PC, and everything it shows (the text and colours of each snapshot, a checksum of the
// pixels of each picture) is compared whole with its committed file in expected/.
// scripts/regen-replays.sh writes those files anew after a deliberate change.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/platform.h"
#include "scenarios/scenario.h"
#include "support/routes.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;

struct Display {
  const char* Name;
  int Mode;
};

constexpr Display kDisplays[] = {
    {"text", 0}, {"cga", kCga}, {"ega", kEga}, {"hercules", kHercules}, {"vga", kVga},
};

// A piece of a key script, typed Times times over. "{Png}" takes a picture of the display.
struct Step {
  std::string Keys;
  int Times = 1;
};

// What the game shows at the points a route looks: the screen's text and colours, and a
// picture of the display.
const Step kLook{"{Snap}{SnapColors}{Png}"};
const Step kSnap{"{Snap}"};

struct Replay {
  std::string What;
  std::uint32_t Seed = 1;
  std::vector<Step> Steps;
};

Replay TitleToMainMenu(const Display& display, const fs::path&) {
  return {"The title screen and the main menu", 1, {kLook, {routes::ToTheMainMenu(display.Mode)}, kLook}};
}

Replay ANewCharacter(const Display& display, const fs::path&) {
  return {"A new character created from the main menu",
          1,
          {{routes::ToTheMainMenu(display.Mode)}, {routes::NewCharacterNamed("Ann")}, kLook, {"x"}, kSnap}};
}

// Seeds on which the first strike hooks a fish, and the turns of the handle that land it.
struct Landing {
  std::uint32_t Seed;
  int Turns;
};

Replay LandedFish(const Display& display, const fs::path& directory) {
  routes::WriteCharacterFile(directory, routes::RiggedCharacter("Al"));
  const Landing landing = display.Mode == 0           ? Landing{2, 102}
                          : display.Mode == kCga      ? Landing{11, 93}
                          : display.Mode == kEga      ? Landing{13, 120}
                          : display.Mode == kHercules ? Landing{13, 122}
                                                      : Landing{13, 121};
  return {"From the map of City Park Lake to a fish landed at its Fishing Pier with the starting kit",
          landing.Seed,
          {{routes::ToTheMap(display.Mode)},
           kLook,
           {routes::kUpThePier},
           {routes::kIntoTheHole},
           {routes::kRigTheStartingKit},
           kSnap,
           {routes::kCastStraightOut},
           {"{Wait 2000}{Space}"},
           {"{Wait 250}{Enter}", landing.Turns},
           kLook,
           {"{Wait 250}{Enter}"},
           kSnap}};
}

Replay TheStore(const Display& display, const fs::path& directory) {
  routes::WriteCharacterFile(directory, routes::RiggedCharacter("Al"));
  return {
      "The store of City Park Lake: its baits, and one bought",
      1,
      {{routes::ToTheMainMenu(display.Mode)}, {routes::kToTheStoresBait}, kLook, {routes::kBuyOneOfTheFirst}, kSnap}};
}

Replay TheRecords(const Display& display, const fs::path&) {
  return {"The records menu and the Top 20",
          1,
          {{routes::ToTheMainMenu(display.Mode)}, {routes::kToTheRecords}, kSnap, {routes::kTheTop20}, kLook}};
}

Replay TwoPlayerTournament(const Display& display, const fs::path& directory) {
  for (const char* name : {"Ann", "Bob"}) routes::WriteCharacterFile(directory, routes::RiggedCharacter(name, 2));
  return {"A two-player tournament of one hour at world 2, ended at once by both players",
          1,
          {{routes::ToTheMainMenu(display.Mode)},
           {routes::kToATwoPlayerTournament},
           kSnap,
           {routes::kStartTheTournament},
           kSnap,
           {"x"},
           kLook,
           {"{Wait 1000000}"},
           kSnap,
           {"{Space}Dy"},
           kSnap,
           {"{Space}Dy{Wait 40000}n{Enter}xxxnxxxnx"},
           kLook}};
}

struct Route {
  const char* Name;
  std::function<Replay(const Display&, const fs::path&)> Make;
};

const Route kRoutes[] = {
    {"title-to-main-menu", TitleToMainMenu},
    {"new-character", ANewCharacter},
    {"landed-fish", LandedFish},
    {"store", TheStore},
    {"records", TheRecords},
    {"two-player-tournament", TwoPlayerTournament},
};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The display's pixels as RGB, hashed with 64-bit FNV-1a, so the compression of the file
// does not matter.
std::string PixelChecksum(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return "no picture";
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return "no picture";
  std::uint64_t hash = 14695981039346656037ULL;
  for (png_byte b : pixels) hash = (hash ^ b) * 1099511628211ULL;
  std::ostringstream line;
  line << image.width << "x" << image.height << " fnv1a64 " << std::hex << hash;
  return line.str();
}

// The replay's key script, with each "{Png}" a picture numbered in the run's directory.
std::string Script(const Replay& replay, const fs::path& pictures, std::vector<fs::path>& taken) {
  std::string script;
  for (const Step& step : replay.Steps)
    for (int i = 0; i < step.Times; ++i) script += step.Keys;
  for (std::size_t at; (at = script.find("{Png}")) != std::string::npos;) {
    taken.push_back(pictures / ("picture" + std::to_string(taken.size() + 1) + ".png"));
    script.replace(at, 5, "{Png " + taken.back().string() + "}");
  }
  return script;
}

// The replay as its file holds it: what it is, its seed, display and keys, then all it showed.
std::string Played(const Replay& replay, const Display& display, const std::string& snaps,
                   const std::vector<fs::path>& pictures) {
  std::ostringstream out;
  out << "# " << replay.What << ", on the " << display.Name << " display\n";
  out << "# seed " << replay.Seed << ", troll2.cfg " << display.Mode << " 0 1 1 1\n";
  for (const Step& step : replay.Steps)
    out << "# keys " << (step.Times > 1 ? std::to_string(step.Times) + " x " : "") << step.Keys << "\n";
  out << snaps;
  for (std::size_t n = 0; n < pictures.size(); ++n)
    out << "--- picture " << n + 1 << ": " << PixelChecksum(pictures[n]) << " ---\n";
  return out.str();
}

// What diff -u shows of the two files, cut short when it is long.
std::string Difference(const fs::path& expected, const fs::path& played) {
  const std::string command = "diff -u '" + expected.string() + "' '" + played.string() + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> diff(popen(command.c_str(), "r"), pclose);
  if (!diff) return command + "\n";
  std::string shown;
  char line[512];
  for (int n = 0; n < 120 && std::fgets(line, sizeof line, diff.get()) != nullptr; ++n) shown += line;
  return shown;
}

void PrintTo(const Route& route, std::ostream* out) { *out << route.Name; }
void PrintTo(const Display& display, std::ostream* out) { *out << display.Name; }

class Replays : public ::testing::TestWithParam<std::tuple<Route, Display>> {};

TEST_P(Replays, ShowWhatTheirExpectedFilesHold) {
  const auto& [route, display] = GetParam();
  const std::string name = std::string(route.Name) + "-" + display.Name;
  testing::Scenario game;
  ASSERT_TRUE(fs::exists(game.Directory() / "world1.tw2")) << "the game's files are not built";
  std::ofstream(game.Directory() / "troll2.cfg", std::ios::binary) << char(display.Mode) << '\0' << "\1\1\1";
  const Replay replay = route.Make(display, game.Directory());
  const fs::path actual = fs::path(TROLLWICK_REPLAYS_ACTUAL) / name;
  fs::remove_all(actual);
  fs::create_directories(actual);
  std::vector<fs::path> pictures;
  const auto result = game.Run(Script(replay, actual, pictures), {}, replay.Seed);
  EXPECT_EQ(result.Status, 0);
  const std::string played = Played(replay, display, result.Snaps, pictures);
  const fs::path expected = fs::path(TROLLWICK_SOURCE_DIR) / "tests/replays/expected" / (name + ".txt");
  if (std::getenv("TROLLWICK_REGENERATE_REPLAYS") != nullptr) {
    std::ofstream(expected, std::ios::binary) << played;
    return;
  }
  std::ofstream(actual / "played.txt", std::ios::binary) << played;
  if (ReadText(expected) != played)
    ADD_FAILURE() << name << " showed something else than its file:\n"
                  << Difference(expected, actual / "played.txt") << "(the pictures are in " << actual
                  << "; scripts/regen-replays.sh accepts the change)";
}

INSTANTIATE_TEST_SUITE_P(EveryRouteOnEveryDisplay, Replays,
                         ::testing::Combine(::testing::ValuesIn(kRoutes), ::testing::ValuesIn(kDisplays)),
                         [](const auto& info) {
                           std::string name =
                               std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace trollwick
