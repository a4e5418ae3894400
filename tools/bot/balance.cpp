// The bot angler plays a number of seeds and the results are tallied into a table and a
// chart, to measure how the game's fishing is balanced.
#include "balance.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "angler.h"
#include "balance_chart.h"
#include "character_setup.h"
#include "game_process.h"

namespace trollwick::bot {

namespace {

namespace fs = std::filesystem;

// The price of the cheapest rod above the starter's, which a newcomer saves up for.
constexpr double kFirstRodUpgrade = 19.95;
// A session without a fish counts as one whose first fish never came.
constexpr double kNoFish = 1e9;

// The build puts the game and its directory one folder above the bot.
fs::path BesideThisProgram(const std::string& name) {
  // The error_code form reports a failed read instead of throwing. Without the link the bare name
  // comes back, to be looked up from the current directory.
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return name;
  // The program's own folder is tried before the one above it, so a copy lying beside the bot
  // wins.
  for (const fs::path& folder : {self.parent_path(), self.parent_path().parent_path()})
    if (fs::exists(folder / name)) return folder / name;
  return name;
}

// One seed: a fresh game directory, a new character, its sessions.
std::vector<SessionTally> PlaySeed(const fs::path& binary, const fs::path& game, std::uint32_t seed, AnglerPlan plan,
                                   int world, Kit kit, const std::string& log) {
  // An empty log means no transcript. A file that cannot be opened also leaves the pointer null,
  // and the seed is then played without one.
  std::FILE* transcript = log.empty() ? nullptr : std::fopen(log.c_str(), "w");
  // The process id keeps two runs at once apart, the seed keeps the threads of this run apart:
  // each game needs a directory to itself.
  const fs::path directory =
      fs::temp_directory_path() / ("trollwick-balance-" + std::to_string(getpid()) + "-" + std::to_string(seed));
  // A run that was cut short may have left a directory of the same name. Without an overwrite
  // option, fs::copy fails on files that already exist.
  fs::remove_all(directory);
  fs::copy(game, directory, fs::copy_options::recursive);
  // World 1 with the starter kit needs no file: there the angler makes its character through the
  // game's own prompts. The plan is this call's own copy, so the change does not reach the other
  // seeds.
  if (world != 1 || kit != Kit::Starter) plan.CharacterReady = WriteCharacterAt(directory, world, kit);
  Angler angler(plan, seed);
  {
    // A newcomer's game has the coach, as a new character's game in a terminal has.
    GameProcess process(binary.string(), directory.string(), seed,
                        plan.Newcomer ? std::vector<std::string>{"--coach", "new"} : std::vector<std::string>{});
    // Typing nothing fetches the opening screen, which the angler must see before its first
    // answer. From here on an empty optional ends the loop.
    std::optional<Screen> screen = process.Type("");
    // A session of a few hours is some tens of thousands of answers; more means the bot is lost.
    for (int answers = 0; screen && !angler.Done() && answers < 400000; ++answers) {
      const std::string keys = angler.Respond(*screen);
      if (transcript != nullptr) {
        for (int row = 1; row <= int(kScreenRows); ++row) std::fprintf(transcript, "%s\n", screen->Row(row).c_str());
        std::fprintf(transcript, ">>> %s\n", keys.c_str());
      }
      // Respond may finish the angler, and then its answer is not typed. The check comes after the
      // transcript is written, so the last screen is in the log too.
      if (angler.Done()) break;
      screen = process.Type(keys);
    }
  }
  // The inner block has closed by now, so the game process object is destroyed before the
  // directory it ran in is removed.
  fs::remove_all(directory);
  if (transcript != nullptr) std::fclose(transcript);
  // However the loop ended, the sessions seen so far are returned. Tally notices when they are
  // fewer than planned.
  return angler.Sessions();
}

// Takes its values by copy, so sorting leaves the caller's order alone. An even count gives the
// mean of the middle two: 1, 2, 3, 10 gives 2.5. No values give 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The value that p percent of the values are at or below (nearest rank).
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // For the 95th percentile of 10 values the rank is 9.5 rounded up, 10, and so the largest value.
  // The clamp keeps a rank of 0, from a p of 0, from reaching before the first element.
  const std::size_t rank = std::size_t(std::ceil(p / 100 * double(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// Sums over all the sessions of all the seeds, with the raw values kept wherever PrintTable wants
// a median or percentile, which sums cannot give. Tally fills it, and PrintTable and the chart
// only read it.
struct Totals {
  int Sessions = 0, Casts = 0, Bites = 0, Hooked = 0, Landed = 0, Points = 0;
  double Earned = 0, Pounds = 0, Heaviest = 0;
  std::map<std::string, int> Lost, Troubles;
  int LostExplained = 0, BaitGoneTold = 0;
  double CastFeet = 0;
  std::map<std::string, int> Species;
  std::map<std::string, double> SpeciesPounds;
  std::map<std::string, std::map<std::string, int>> SpeciesBaits;  // species -> bait -> landed
  std::map<std::string, int> BrokeOff;                             // species -> lines broken
  std::map<std::string, int> HoleCasts;
  std::map<std::string, std::map<std::string, int>> HoleSpecies;  // hole -> species -> landed
  // One entry for each session played, the fishless ones included, so that the medians count them.
  std::vector<double> FishPerSession, LureFishPerSession, FirstFishCast, PointsPerSession, EarnedPerSession;
  std::vector<double> SessionsToUpgrade;                 // per seed; sessions + 1 when never
  std::map<int, std::vector<double>> MostForceByPounds;  // whole pounds landed -> most force shown
  std::string Unfinished;                                // the seeds whose angler gave up early
};

// Folds the sessions of each seed into one Totals. A seed is known by its place in the vector:
// element 0 is seed 1.
Totals Tally(const std::vector<std::vector<SessionTally>>& seeds, int sessionsEach) {
  Totals t;
  for (std::size_t seed = 1; seed <= seeds.size(); ++seed) {
    const auto& sessions = seeds[seed - 1];
    // A seed that stopped early is named here, but the sessions it did play still count in every
    // total.
    if (int(sessions.size()) < sessionsEach) t.Unfinished += " " + std::to_string(seed);
    double earned = 0;
    // Counts sessions from 1, so 0 can mean that the price has not been reached yet.
    int upgradeAt = 0;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
      const SessionTally& s = sessions[i];
      ++t.Sessions;
      t.Casts += s.Casts;
      t.Bites += s.Bites;
      t.Hooked += s.Hooked;
      t.Landed += s.Landed;
      t.LostExplained += s.LostExplained;
      t.BaitGoneTold += s.BaitGoneTold;
      t.Points += s.Points;
      t.Earned += s.Earned;
      for (const auto& [cause, n] : s.Lost) t.Lost[cause] += n;
      for (const auto& [species, n] : s.BrokeOff) t.BrokeOff[species] += n;
      for (const auto& [hole, n] : s.HoleCasts) t.HoleCasts[hole] += n;
      for (const auto& [what, n] : s.Troubles) t.Troubles[what] += n;
      t.CastFeet += s.CastFeet;
      int lure = 0;
      for (const Catch& c : s.Catches) {
        ++t.Species[c.Species];
        t.SpeciesPounds[c.Species] += c.Pounds;
        ++t.SpeciesBaits[c.Species][c.Bait];
        ++t.HoleSpecies[c.Hole][c.Species];
        t.Pounds += c.Pounds;
        t.Heaviest = std::max(t.Heaviest, c.Pounds);
        // The flag adds as 0 or 1, which makes this the session's number of fish taken on lures.
        lure += c.WithLure;
        // The cut to whole pounds makes the groups 0 to 3, the last one open: a fish of 2.9 lb
        // goes to 2, one of 7.5 lb to 3.
        t.MostForceByPounds[std::min(int(c.Pounds), 3)].push_back(c.MostForce);
      }
      t.FishPerSession.push_back(double(s.Catches.size()));
      t.LureFishPerSession.push_back(lure);
      t.PointsPerSession.push_back(s.Points);
      t.EarnedPerSession.push_back(s.Earned);
      t.FirstFishCast.push_back(s.FirstFishCast > 0 ? s.FirstFishCast : kNoFish);
      earned += s.Earned;
      // Compares the pay added up so far, with no purchases taken off, and keeps only the first
      // session that reaches the price. Pay of 8, 7.50 and 6 dollars adds up to 21.50 at the
      // third, so the seed counts 3.
      if (upgradeAt == 0 && earned >= kFirstRodUpgrade) upgradeAt = int(i) + 1;
    }
    // A seed that never reached the price counts one more than the sessions it played, 4 after 3,
    // so it still weighs on the late side of the median.
    t.SessionsToUpgrade.push_back(upgradeAt > 0 ? upgradeAt : double(sessions.size() + 1));
  }
  return t;
}

// Names with their counts, the largest first: "Live Shrimp 5, Large Shiners 2".
std::string CountsText(const std::map<std::string, int>& counts) {
  std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
  // The map hands the names over in alphabetical order, and the stable sort keeps that order among
  // equal counts. A nameless entry is printed as a question mark.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string text;
  for (const auto& [name, n] : sorted)
    text += (text.empty() ? "" : ", ") + (name.empty() ? std::string("?") : name) + " " + std::to_string(n);
  return text;
}

void PrintTable(const Totals& t, const BalanceOptions& options) {
  // With no sessions both iterators are the end and must not be dereferenced, hence the empty
  // checks where they are printed.
  const auto minmax = std::minmax_element(t.FishPerSession.begin(), t.FishPerSession.end());
  std::printf("Balance: world %s, %s h, %s seeds x %s sessions, style %s, kit %s\n\n",
              options.Get("world", "1").c_str(), options.Get("hours", "2").c_str(), options.Get("seeds", "10").c_str(),
              options.Get("sessions", "1").c_str(), options.Get("style", "bait").c_str(),
              options.Get("kit", "starter").c_str());
  if (!t.Unfinished.empty())
    std::printf("seeds whose angler gave up before its last session:%s\n\n", t.Unfinished.c_str());
  std::printf("| sessions | casts | bites | hooked | landed | fish per session, median (min-max) |\n");
  std::printf("|---|---|---|---|---|---|\n");
  std::printf("| %d | %d | %d | %d | %d | %.1f (%.0f-%.0f) |\n\n", t.Sessions, t.Casts, t.Bites, t.Hooked, t.Landed,
              Median(t.FishPerSession), t.FishPerSession.empty() ? 0 : *minmax.first,
              t.FishPerSession.empty() ? 0 : *minmax.second);
  int troubles = 0;
  for (const auto& entry : t.Troubles) troubles += entry.second;
  // The mean length is taken over the casts that did not go wrong: of 200 casts with 20 troubles,
  // 180 are the divisor.
  const int flown = t.Casts - troubles;
  std::printf("bites per 100 casts: %.1f; casts gone wrong: %d (%.1f %%); mean cast: %.0f ft\n",
              t.Casts ? 100.0 * t.Bites / t.Casts : 0.0, troubles, t.Casts ? 100.0 * troubles / t.Casts : 0.0,
              flown > 0 ? t.CastFeet / flown : 0.0);
  for (const auto& [what, n] : t.Troubles) std::printf("  %-28s %d\n", what.c_str(), n);
  if (const double first = Median(t.FirstFishCast); first < kNoFish / 2)
    std::printf("first fish on cast (median of all sessions): %.1f\n", first);
  else
    std::printf("first fish on cast (median of all sessions): none (most sessions land nothing)\n");
  const auto withFish = std::count_if(t.FishPerSession.begin(), t.FishPerSession.end(), [](double n) { return n > 0; });
  // When more than one session in twenty lands nothing, this is usually kNoFish itself, and the
  // line below says so in words.
  const double late = Percentile(t.FirstFishCast, 95);
  std::printf("sessions with a fish: %.0f %%; first fish on cast, in 95 %% of sessions: %s\n",
              t.FishPerSession.empty() ? 0.0 : 100.0 * double(withFish) / double(t.FishPerSession.size()),
              late < kNoFish / 2 ? std::to_string(int(late)).c_str() : "later (or none)");
  std::printf("fish on lures per session (median): %.1f\n", Median(t.LureFishPerSession));
  std::printf("points per session (median): %.0f; earned per session (median): $%.2f; total $%.2f\n",
              Median(t.PointsPerSession), Median(t.EarnedPerSession), t.Earned);
  std::printf("sessions until the earnings pay for a $%.2f rod (median; %s + 1 = not within them): %.1f\n",
              kFirstRodUpgrade, options.Get("sessions", "1").c_str(), Median(t.SessionsToUpgrade));
  std::printf("weight landed: %.1f lb, heaviest %.2f lb\n", t.Pounds, t.Heaviest);
  std::printf("the most the force gauge showed in a fight, median:");
  // The map runs from the lightest group to the heaviest, and a group in which no fish was landed
  // has no entry and is left out.
  for (const auto& [pounds, forces] : t.MostForceByPounds)
    std::printf(
        " %s %.1f lb;",
        pounds < 3 ? (std::to_string(pounds) + "-" + std::to_string(pounds + 1) + " lb fish").c_str() : "3 lb and over",
        Median(forces));
  std::printf("\n\nlost by cause:\n");
  for (const auto& [cause, n] : t.Lost) std::printf("  %-18s %d\n", cause.c_str(), n);
  // Only a newcomer's game is started with the coach, so its counts mean something only here.
  if (options.Get("newcomer") == "yes") {
    // Looks before it reads, since at throws on a cause no fish was lost to. The names passed in
    // must match the keys of Lost exactly, or the count is silently 0.
    auto lost = [&](const char* cause) { return t.Lost.contains(cause) ? t.Lost.at(cause) : 0; };
    std::printf(
        "explained on screen, the coach on: fish lost %d of %d (the coach's reason beside the loss); "
        "baits stolen %d, told by the coach while fishing on %d casts; casts gone wrong %d of %d (the "
        "game's own message)\n",
        t.LostExplained, lost("got off") + lost("line broke") + lost("rod pulled in"), lost("bait stolen"),
        t.BaitGoneTold, troubles, troubles);
  }
  if (!t.BrokeOff.empty()) std::printf("the line broken by: %s\n", CountsText(t.BrokeOff).c_str());
  std::printf("\n| species | landed | share | pounds | taken on |\n|---|---|---|---|---|\n");
  // The map is ordered by name, so its pairs are copied out to be sorted by count.
  std::vector<std::pair<std::string, int>> species(t.Species.begin(), t.Species.end());
  std::sort(species.begin(), species.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  // Tally adds to all three species maps for each catch, so the lookups with at find every name
  // listed here.
  for (const auto& [name, n] : species)
    std::printf("| %s | %d | %.0f %% | %.1f | %s |\n", name.c_str(), n, t.Landed ? 100.0 * n / t.Landed : 0.0,
                t.SpeciesPounds.at(name), CountsText(t.SpeciesBaits.at(name)).c_str());
  std::printf("\n| hole | casts | landed | species |\n|---|---|---|---|\n");
  // The rows come from the casts, not the catches, so a hole that was fished in vain still shows,
  // with 0 landed and no species.
  for (const auto& [hole, casts] : t.HoleCasts) {
    const auto found = t.HoleSpecies.find(hole);
    int landed = 0;
    if (found != t.HoleSpecies.end())
      for (const auto& entry : found->second) landed += entry.second;
    std::printf("| %s | %d | %d | %s |\n", hole.c_str(), casts, landed,
                found == t.HoleSpecies.end() ? "" : CountsText(found->second).c_str());
  }
}

}  // namespace

// Settles and checks every option before any thread starts, plays the seeds in parallel, then
// tallies and prints on this thread alone.
int Balance(const BalanceOptions& options) {
  AnglerPlan plan;
  // atoi gives 0 for text that is no number, so the clamps here and below also turn such input
  // into the nearest allowed value: "abc" hours becomes 1.
  plan.Hours = std::clamp(std::atoi(options.Get("hours", "2").c_str()), 1, 4);
  plan.Sessions = std::max(1, std::atoi(options.Get("sessions", "1").c_str()));
  const std::string style = options.Get("style", "bait");
  const std::map<std::string, Style> styles{{"bait", Style::Bait}, {"lures", Style::Lures}, {"store", Style::Store}};
  const auto chosen = styles.find(style);
  if (chosen == styles.end()) {
    std::fprintf(stderr, "trollbot: --style is bait, lures or store, not '%s'\n", style.c_str());
    return 2;
  }
  plan.Fishing = chosen->second;
  const std::string kit = options.Get("kit", "starter");
  if (kit != "starter" && kit != "better" && kit != "big-game") {
    std::fprintf(stderr, "trollbot: --kit is starter, better or big-game, not '%s'\n", kit.c_str());
    return 2;
  }
  // The better kit is not written into a character file: the character starts with the starter kit
  // and the angler buys the rod itself. Only big-game is handed to PlaySeed as a kit.
  plan.BetterKit = kit == "better";
  const Kit owned = kit == "big-game" ? Kit::BigGame : Kit::Starter;
  const int world = std::atoi(options.Get("world", "1").c_str());
  if (!IsBaseWorld(world)) {
    std::fprintf(stderr, "trollbot: --world is a base world, 1-8 or 20-25, not '%s'\n",
                 options.Get("world", "1").c_str());
    return 2;
  }
  plan.Newcomer = options.Get("newcomer") == "yes";
  plan.BiteDelay = std::max(0, std::atoi(options.Get("bite-delay", "0").c_str()));
  plan.Pressure = std::max(0, std::atoi(options.Get("pressure", "2").c_str()));
  // At least 1, as this is an interval between turns of the handle; the other newcomer numbers may
  // be 0.
  plan.ReelEvery = std::max(1, std::atoi(options.Get("reel-every", "1").c_str()));
  plan.WaitOnBait = std::max(0, std::atoi(options.Get("wait-on-bait", "0").c_str()));
  // Overrides the plan's default, so a newcomer's money never changes its tackle between sessions
  // through upgrades. Style and kit still apply.
  if (plan.Newcomer) plan.BuyUpgrades = false;
  const int seeds = std::max(1, std::atoi(options.Get("seeds", "10").c_str()));
  const fs::path binary = options.Get("trollwick", BesideThisProgram("trollwick").string());
  const fs::path game = options.Get("game", BesideThisProgram("game").string());
  // Checked before the threads start: a missing directory would make fs::copy throw in a worker,
  // and an exception that leaves a thread's function ends the whole program.
  if (!fs::exists(binary) || !fs::is_directory(game)) {
    std::fprintf(stderr, "trollbot: needs the game (%s) and its directory (%s)\n", binary.c_str(), game.c_str());
    return 2;
  }
  const std::string log = options.Get("log");  // every screen and answer of one seed
  const int logSeed = std::atoi(options.Get("log-seed", "1").c_str());
  // Sized in full before the workers start. Each writes only the elements whose index it drew and
  // the vector never grows, so no lock is needed.
  std::vector<std::vector<SessionTally>> results(static_cast<std::size_t>(seeds));
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when it cannot tell, and the outer max then still gives one
  // worker. Three seeds on eight cores start three.
  const unsigned count = std::max(1u, std::min(unsigned(seeds), std::thread::hardware_concurrency()));
  for (unsigned w = 0; w < count; ++w)
    workers.emplace_back([&] {
      // The atomic counter hands each index to one worker only, and a worker whose seed ends early
      // simply draws the next. Seeds count from 1, so index 0 plays seed 1. Only the seed chosen
      // for the log gets its path; otherwise several threads would write to one file.
      for (int i = next++; i < seeds; i = next++)
        results[std::size_t(i)] =
            PlaySeed(binary, game, std::uint32_t(i + 1), plan, world, owned, i + 1 == logSeed ? log : "");
    });
  // The workers hold references to this function's locals, and the results are complete only once
  // all have ended, so the join must come before the tally.
  for (std::thread& w : workers) w.join();
  const Totals totals = Tally(results, plan.Sessions);
  PrintTable(totals, options);
  const std::string chart = options.Get("chart", "balance.png");
  // The table is already printed at this point, so a chart that cannot be written costs only the
  // picture and the exit code.
  if (!WriteBalanceChart(chart, totals.FishPerSession, totals.Species)) {
    std::fprintf(stderr, "trollbot: cannot write %s\n", chart.c_str());
    return 1;
  }
  std::printf("\nchart: %s\n", chart.c_str());
  return 0;
}

}  // namespace trollwick::bot
