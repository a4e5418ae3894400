/*
 * Runs the game's binary as a separate program, with real arguments, environment and standard
 * input, and checks its exit status and what it printed. The tests go from the options themselves
 * to where the game finds its data and keeps the player's files, and on to key scripts from
 * standard input. The expected statuses follow one scheme: 0 for success, 1 when the game's data
 * cannot be found, 2 for a command line or key script that is wrong. Many cases are table rows,
 * whose expected text only has to occur somewhere in the output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_paths.h"
#include "scenarios/scenario.h"
#include "support/run_program.h"

namespace trollwick {
namespace {

using testing::Output;
using testing::RunProgram;

// Runs the game's own binary.
Output RunBinary(const std::string& arguments, const std::string& environment = "") {
  // The arguments are shell text, so a row can redirect standard input with < /dev/null or a
  // here-document; the environment is a list of NAME=value settings separated by spaces.
  return RunProgram(TROLLWICK_BINARY, arguments, environment);
}

TEST(CommandLine, HelpVersionAndBadOptions) {
  struct Case {
    std::string Arguments;
    int Status;
    std::string Says;
  };
  const std::string game = std::filesystem::path(TROLLWICK_GAME_DIR).lexically_normal().string();
  // A long option may be shortened while it stays unique: --vers can only be --version, but --he
  // fits both --help and --headless. The message for an unknown option leaves out its value, so
  // --frob=1 is reported as '--frob'.
  for (const Case& c :
       {Case{"--help", 0, "--headless"}, Case{"-h", 0, "--headless"}, Case{"--version", 0, "trollwick 2.2"},
        Case{"--vers", 0, "trollwick 2.2"}, Case{"--frobnicate", 2, "unknown option '--frobnicate'"},
        Case{"-q", 2, "unknown option '-q'"}, Case{"--frob=1", 2, "unknown option '--frob'"},
        Case{"--help=yes", 2, "option '--help' takes no value"},
        Case{"--he", 2, "option '--he' is ambiguous (--help, --headless)"},
        Case{"--print-paths stray", 2, "unexpected argument 'stray'"}, Case{"--keys", 2, "--keys needs a file"},
        Case{"--dir=", 2, "--dir needs a directory"}, Case{"--headless", 2, "--headless needs --keys FILE"},
        Case{"--window --terminal", 2, "choose one of --window, --terminal and --headless"},
        Case{"--terminal --fullscreen", 2, "--fullscreen and --windowed go with the window"},
        Case{"--headless --keys - --seed x < /dev/null", 2, "--seed needs a whole number"},
        Case{"--headless --keys=- --seed= < /dev/null", 2, "--seed needs a whole number"},
        Case{"--headless --keys /no/such/file", 2, "cannot read the key script"},
        Case{"--headless --keys /tmp", 2, "cannot read the key script '/tmp': it is a directory"},
        Case{"--dir /no/such/dir --headless --keys -", 2, "does not exist"},
        // Values after '=' or in the next argument, alike.
        Case{"--data-dir=" + game + " --print-paths", 0, "data: " + game + "\n"},
        Case{"--headless --keys=- --seed=3 <<'EOF'\n{Snap}\nEOF", 0, "TROLLWICK VERSION 2.2"},
        Case{"--headless --keys - --seed 3 <<'EOF'\n{Snap}\nEOF", 0, "TROLLWICK VERSION 2.2"}}) {
    const Output output = RunBinary(c.Arguments);
    EXPECT_EQ(output.Status, c.Status) << c.Arguments;
    EXPECT_NE(output.Text.find(c.Says), std::string::npos) << c.Arguments << ": " << output.Text;
  }
}

TEST(CommandLine, HelpNamesEveryOption) {
  const Output output = RunBinary("--help");
  for (const char* option : {"--dir DIR", "--data-dir DIR", "--print-paths", "--window", "--terminal", "--headless",
                             "--keys FILE", "--seed N", "--help", "--version", "--fullscreen", "--windowed",
                             "XDG_DATA_HOME", "TROLLWICK_DATA_DIR", "trollwick.conf", "XDG_PICTURES_DIR"})
    EXPECT_NE(output.Text.find(option), std::string::npos) << option;
}

// The game as a player starts it from the build: the shipped files beside the program, the
// player's under HOME, or where the player names them.
TEST(CommandLine, TheDirectoriesOfAPlayer) {
  testing::TempDirectory home;
  const std::string h = home.Path().string();
  struct Case {
    std::string Environment, Arguments;
    int Status;
    std::vector<std::string> Says;
  };
  const std::string built = std::filesystem::path(TROLLWICK_GAME_DIR).lexically_normal().string();
  // A relative XDG_CONFIG_HOME is ignored and the default under HOME is used. A data directory
  // that the player names is not replaced by another when it lacks file01.tw2, but ends the run
  // with status 1. With --dir, the data, the player's files and the configuration share one place.
  for (const Case& c : {
           Case{"HOME=" + h,
                "--print-paths",
                0,
                {"mode: installed\n", "data: " + built + "\n", "player: " + h + "/.local/share/trollwick\n",
                 "config: " + h + "/.config/trollwick\n"}},
           Case{"HOME=" + h + " XDG_DATA_HOME=" + h + "/d XDG_CONFIG_HOME=relative",
                "--print-paths",
                0,
                {"player: " + h + "/d/trollwick\n", "config: " + h + "/.config/trollwick\n"}},
           Case{"HOME=" + h + " TROLLWICK_DATA_DIR=" + h,
                "--print-paths",
                1,
                {"TROLLWICK_DATA_DIR '" + h + "' does not hold the game's data (no file01.tw2)"}},
           Case{"HOME=" + h,
                "--data-dir " + h + " --headless --keys /dev/null",
                1,
                {"the data directory '" + h + "' does not hold the game's data",
                 "looked in " + h + " (no file01.tw2)\n"}},
           Case{"HOME=" + h,
                "--dir " + h + " --print-paths",
                0,
                {"mode: portable\n", "data: " + h + "\n", "player: " + h + "\n", "config: " + h + "\n"}},
           Case{"HOME=", "--data-dir", 2, {"--data-dir needs a directory"}},
       }) {
    const Output output = RunBinary(c.Arguments, c.Environment);
    EXPECT_EQ(output.Status, c.Status) << c.Environment << " " << c.Arguments << ": " << output.Text;
    for (const std::string& says : c.Says)
      EXPECT_NE(output.Text.find(says), std::string::npos) << c.Arguments << ": " << output.Text;
  }
  // The --print-paths runs made nothing; a game makes the player's directories and keeps
  // the new character there.
  EXPECT_FALSE(std::filesystem::exists(home.Path() / ".local"));
  // Leaves the title screen, creates Ann and quits. It has to come after the check above, as it
  // shares the home directory and makes .local in it.
  const Output made = RunBinary("--headless --keys - <<'EOF'\n{Enter}4{Enter}Ann{Enter}{Enter}{Esc}\nEOF", "HOME=" + h);
  EXPECT_EQ(made.Status, 0) << made.Text;
  EXPECT_TRUE(std::filesystem::exists(home.Path() / ".local/share/trollwick/Ann.C2"));
  EXPECT_TRUE(std::filesystem::is_directory(home.Path() / ".config/trollwick"));
}

// An installed game on a machine in a temporary directory: the program in prefix/bin with
// its shipped files in prefix/share/trollwick, and other copies of them about, whole or
// partial (one file short, as an old install may be).
TEST(CommandLine, TheInstalledGameFindsAWholeCopyOfItsData) {
  namespace fs = std::filesystem;
  struct Case {
    const char* Name;
    // Paths are relative to the machine's directory. A partial copy is a whole one without
    // file05.tw2, so it still has file01.tw2 and looks right at first glance.
    std::vector<const char*> Whole, Partial;  // directories holding the shipped files
    int Status;
    std::vector<std::string> Says;  // "@" stands for the machine's directory
  };
  const Case cases[] = {
      {"the game's own files before XDG_DATA_DIRS",
       {"prefix/share/trollwick", "system/trollwick"},
       {},
       0,
       {"data: @/prefix/share/trollwick\n"}},
      {"a partial copy is passed over",
       {"system/trollwick"},
       {"prefix/share/trollwick", "old/trollwick", "home/.local/share/trollwick"},
       0,
       {"data: @/system/trollwick\n"}},
      {"only partial copies",
       {},
       {"old/trollwick", "prefix/share/trollwick"},
       1,
       {"cannot find the game's data files", "looked in @/old/trollwick (no file05.tw2)\n",
        "looked in @/prefix/share/trollwick (no file05.tw2)\n"}},
  };
  // The program also looks where it was built to be installed; a whole copy there (the game
  // installed on this machine) would be found when the tree has none.
  const bool installedHere = !MissingGameData(TROLLWICK_INSTALL_DATA_DIR);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Only the row that expects failure is left out, since a copy installed on this machine would
    // let the game start; the other rows have a whole copy in the tree.
    if (c.Status != 0 && installedHere) continue;
    testing::TempDirectory machine;
    const fs::path& root = machine.Path();
    const fs::path program = root / "prefix/bin/trollwick";
    fs::create_directories(program.parent_path());
    std::error_code linked;
    // The program looks for its data relative to where it stands, so it needs a place of its own
    // in the tree. A hard link saves copying but cannot cross file systems, hence the copy when it
    // fails.
    fs::create_hard_link(TROLLWICK_BINARY, program, linked);
    if (linked) fs::copy_file(TROLLWICK_BINARY, program);
    auto copyData = [&](const char* dir) {
      fs::create_directories(root / dir);
      fs::copy(TROLLWICK_GAME_DIR, root / dir, fs::copy_options::recursive);
    };
    for (const char* dir : c.Whole) copyData(dir);
    for (const char* dir : c.Partial) {
      copyData(dir);
      fs::remove(root / dir / "file05.tw2");
    }
    const std::string r = root.string();
    // The system's directories named twice over are still looked in once.
    const std::string environment = "HOME=" + r + "/home XDG_DATA_DIRS=" + r + "/old:" + r + "/system:" + r + "/old/";
    // The rows are made before the temporary directory exists, so they write @ for it and it is
    // filled in here.
    auto expand = [&](const std::string& text) {
      std::string out;
      for (char ch : text) out += ch == '@' ? r : std::string(1, ch);
      return out;
    };
    const Output paths = RunProgram(program.string(), "--print-paths", environment);
    // When the first and the last occurrence are at the same place, the line is not there twice.
    EXPECT_EQ(paths.Text.find("searched: " + r + "/old/trollwick\n"),
              paths.Text.rfind("searched: " + r + "/old/trollwick\n"))
        << paths.Text;
    const Output played = RunProgram(program.string(), "--headless --keys - <<'EOF'\n{Snap}\nEOF", environment);
    EXPECT_EQ(played.Status, c.Status) << played.Text;
    for (const std::string& says : c.Says)
      EXPECT_NE((paths.Text + played.Text).find(expand(says)), std::string::npos) << paths.Text << played.Text;
    if (c.Status == 0) {
      EXPECT_NE(played.Text.find("TROLLWICK VERSION 2.2"), std::string::npos) << played.Text;
    }
  }
}

TEST(CommandLine, AKeyScriptFromStandardInputPrintsItsSnaps) {
  testing::Scenario game;
  const Output output = RunBinary("--headless --keys - --seed 3 --dir " + game.Directory().string() +
                                  " <<'EOF'\n{Snap}\n{Enter}{Esc}\nEOF");
  EXPECT_EQ(output.Status, 0);
  // Searching backwards from position 0 can only match at the very start, so nothing may be
  // printed before the first snapshot.
  EXPECT_EQ(output.Text.rfind("--- snap 1 ---\n", 0), 0u);
  EXPECT_NE(output.Text.find("--- snap 2 ---"), std::string::npos);  // the last screen
  EXPECT_NE(output.Text.find("TROLLWICK Version II"), std::string::npos);
}

TEST(CommandLine, ABadKeyTokenIsReportedWithItsLine) {
  const Output output = RunBinary("--headless --keys - <<'EOF'\nab\n{Whatever}\nEOF");
  EXPECT_EQ(output.Status, 2);
  EXPECT_NE(output.Text.find("line 2: unknown key token {Whatever}"), std::string::npos) << output.Text;
}

}  // namespace
}  // namespace trollwick
