// Random keys through the whole game, on every display: whatever the keys do, the game
// ends cleanly and every character file it leaves is whole and holds sane values.
// Two games at once share one directory too. TROLLWICK_MONKEY_RUNS sets the runs per
// display (default 2) for long soak runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "records/records_layout.h"
#include "scenarios/scenario.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;

int RunsPerDisplay() {
  const char* runs = std::getenv("TROLLWICK_MONKEY_RUNS");
  return runs && std::atoi(runs) > 0 ? std::atoi(runs) : 2;
}

// Two characters to play with, then rounds: the way into a session for one or two
// players, and keys drawn mostly from what the map, the hole and the menus answer to, a
// game second or so apart. Whatever the keys run into, the next round starts again.
std::string MonkeyKeys(int displayMode, std::uint32_t seed, int rounds) {
  static const char* kKeys[] = {"{Enter}", "{Enter}", "{Enter}", "{Esc}",  "1",      "1",       "2",       "3",
                                "4",       "5",       "6",       "{Up}",   "{Down}", "{Left}",  "{Right}", "{Up}",
                                "{Down}",  "{Left}",  "{Right}", "y",      "n",      "x",       "E",       "m",
                                "s",       " ",       "{F1}",    "{PgDn}", "{Home}", "{Alt-S}", "{F10}",   "Q"};
  std::mt19937 random(seed);
  // Past the title (and the fish scene a graphics display shows).
  std::string keys = displayMode == 0 ? "{Enter}" : "{Enter}x";
  keys += "4{Enter}Monkey Ann{Enter}{Enter}x4{Enter}Monkey Bob{Enter}{Enter}x";
  for (int round = 0; round < rounds; ++round) {
    const int players = 1 + int(random() % 2);
    keys += "1{Enter}1{Enter}" + std::to_string(players) + "{Enter}";
    for (int p = 1; p <= players; ++p) keys += std::to_string(p) + "{Enter}";
    keys += "{Enter}x";
    for (int i = 0; i < 400; ++i) {
      keys += "{Wait " + std::to_string(100 + random() % 4000) + "}";
      keys += kKeys[random() % std::size(kKeys)];
    }
    keys += "{Esc}{Esc}{Esc}";
  }
  return keys;
}

// A character file as the game must leave it: 1009 bytes, its own name inside, and every
// value one the game can have put there.
void ExpectSoundCharacterFile(const fs::path& file, const std::string& run) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> data(std::istreambuf_iterator<char>(in), {});
  ASSERT_EQ(data.size(), kCharacterFileSize) << file << " after " << run;
  CharacterBytes bytes{};
  std::copy(data.begin(), data.end(), bytes.begin());
  Character c;
  DecodeCharacter(bytes, c);
  // A typed path without its separator runs into the name: "C:\TEMP" + "JOHN.C2".
  const std::string name = file.filename().string();
  std::string stored = c.FileName.Str();
  stored.erase(stored.find_last_not_of(' ') + 1);
  EXPECT_TRUE(name.ends_with(stored)) << name << " holds " << stored << " " << run;
  EXPECT_TRUE(c.World <= 8 || (c.World >= 20 && c.World <= 25)) << name << " world " << int(c.World) << " " << run;
  EXPECT_TRUE(std::isfinite(c.Money) && c.Money >= 0.0 && c.Money < 1e7) << name << " $" << c.Money << " " << run;
  EXPECT_GE(c.TotalPoints, 0) << name << " " << run;
  for (int s = 1; s <= 64; ++s)
    EXPECT_TRUE(c.SpeciesNameChoice[s] >= 1 && c.SpeciesNameChoice[s] <= 3) << name << " species " << s << " " << run;
}

TEST(GameMonkey, EveryDisplayKeepsEveryCharacterFileWhole) {
  int hoursFished = 0;
  for (const int mode : {0, 1, 3, 7, 9}) {
    for (int run = 1; run <= RunsPerDisplay(); ++run) {
      const std::uint32_t seed = std::uint32_t(mode * 1000 + run);
      const std::string label = "display " + std::to_string(mode) + " seed " + std::to_string(seed);
      testing::Scenario game;
      std::ofstream(game.Directory() / "troll2.cfg", std::ios::binary) << char(mode) << '\0' << "\1\1\1";
      const testing::ScenarioResult result = game.Run(MonkeyKeys(mode, seed, 6), {}, seed);
      EXPECT_EQ(result.Status, 0) << label << "\n" << result.LastScreen;
      int characters = 0;
      for (const auto& entry : fs::directory_iterator(game.Directory())) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.rfind(".~", 0), 0u) << "a temporary left behind: " << name << " " << label;
        if (entry.path().extension() != ".C2") continue;
        ++characters;
        ExpectSoundCharacterFile(entry.path(), label);
        CharacterBytes bytes{};
        std::ifstream(entry.path(), std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), bytes.size());
        Character c;
        DecodeCharacter(bytes, c);
        hoursFished += c.HoursFished;
      }
      EXPECT_GE(characters, 1) << label;
    }
  }
  std::cout << "[ monkey   ] game hours fished: " << hoursFished << "\n";
}

// The game's binary typing a key script, started now and left running.
FILE* StartGame(const fs::path& directory, const std::string& keys, std::uint32_t seed) {
  const fs::path script = directory / ("keys-" + std::to_string(seed));
  std::ofstream(script) << keys;
  const std::string command = std::string(TROLLWICK_BINARY) + " --headless --seed " + std::to_string(seed) +
                              " --keys " + script.string() + " --dir " + directory.string() + " 2>&1";
  return popen(command.c_str(), "r");
}

// Its last screen and exit status.
std::pair<int, std::string> EndOf(FILE* game) {
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), game)) output.append(buffer.data(), n);
  const int status = pclose(game);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Two monkeys in two real games at once on one directory, with the same two characters:
// whatever each does, both end cleanly, nothing is left half written or behind, and the
// records and characters they share stay whole.
TEST(GameMonkey, TwoGamesOnOneDirectoryKeepEveryFileWhole) {
  for (int run = 1; run <= RunsPerDisplay(); ++run) {
    testing::Scenario game;
    std::ofstream(game.Directory() / "troll2.cfg", std::ios::binary) << '\0' << '\0' << "\1\1\1";
    const std::uint32_t seed = std::uint32_t(50'000 + 2 * run);
    const std::string label = "two games, seeds " + std::to_string(seed) + " and " + std::to_string(seed + 1);
    FILE* first = StartGame(game.Directory(), MonkeyKeys(0, seed, 6), seed);
    FILE* second = StartGame(game.Directory(), MonkeyKeys(0, seed + 1, 6), seed + 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (FILE* one : {first, second}) {
      const auto [status, output] = EndOf(one);
      EXPECT_EQ(status, 0) << label << "\n" << output;
      EXPECT_EQ(output.find("I/O Error!"), std::string::npos) << label << "\n" << output;
      EXPECT_EQ(output.find("any new records not saved"), std::string::npos) << label << "\n" << output;
    }
    for (const auto& entry : fs::directory_iterator(game.Directory())) {
      const std::string name = entry.path().filename().string();
      EXPECT_NE(name.rfind(".~", 0), 0u) << "left behind: " << name << " " << label;
      if (entry.path().extension() == ".C2") ExpectSoundCharacterFile(entry.path(), label);
    }
    for (const auto& [name, size] : {std::pair{"records.tw2", kRecordsFileSize}, {"records2.tw2", kRecords2FileSize}})
      EXPECT_EQ(fs::file_size(game.Directory() / name), size) << label;
  }
}

}  // namespace
}  // namespace trollwick
