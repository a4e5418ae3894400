#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "scenarios/scenario.h"

namespace trollwick {
namespace {

struct Output {
  int Status = -1;
  std::string Text;
};

// Runs the game's own binary with a shell command line; environment is "NAME=value ..."
// for a player of a home of their own, with none of the XDG variables of the test's.
Output RunBinary(const std::string& arguments, const std::string& environment = "") {
  Output output;
  const std::string clean =
      environment.empty()
          ? ""
          : "env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_DATA_DIRS -u TROLLWICK_DATA_DIR " + environment + " ";
  FILE* pipe = popen(("exec 2>&1; " + clean + std::string(TROLLWICK_BINARY) + " " + arguments).c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.Text.append(buffer.data(), n);
  const int status = pclose(pipe);
  output.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

TEST(CommandLine, HelpVersionAndBadOptions) {
  struct Case {
    const char* Arguments;
    int Status;
    const char* Says;
  };
  for (const Case& c :
       {Case{"--help", 0, "--headless"}, Case{"--version", 0, "trollwick 2.2"},
        Case{"--frobnicate", 2, "unknown option '--frobnicate'"}, Case{"--headless", 2, "--headless needs --keys FILE"},
        Case{"--window --terminal", 2, "choose one of --window, --terminal and --headless"},
        Case{"--terminal --fullscreen", 2, "--fullscreen and --windowed go with the window"},
        Case{"--headless --keys - --seed x < /dev/null", 2, "--seed needs a whole number"},
        Case{"--headless --keys /no/such/file", 2, "cannot read the key script"},
        Case{"--headless --keys /tmp", 2, "cannot read the key script '/tmp': it is a directory"},
        Case{"--dir /no/such/dir --headless --keys -", 2, "does not exist"}}) {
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
                {"TROLLWICK_DATA_DIR '" + h + "' holds no game data"}},
           Case{"HOME=" + h,
                "--data-dir " + h + " --headless --keys /dev/null",
                1,
                {"the data directory '" + h + "' holds no game data", "looked in " + h + "\n"}},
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
  const Output made = RunBinary("--headless --keys - <<'EOF'\n{Enter}4{Enter}Ann{Enter}{Enter}{Esc}\nEOF", "HOME=" + h);
  EXPECT_EQ(made.Status, 0) << made.Text;
  EXPECT_TRUE(std::filesystem::exists(home.Path() / ".local/share/trollwick/Ann.C2"));
  EXPECT_TRUE(std::filesystem::is_directory(home.Path() / ".config/trollwick"));
}

TEST(CommandLine, AKeyScriptFromStandardInputPrintsItsSnaps) {
  testing::Scenario game;
  const Output output = RunBinary("--headless --keys - --seed 3 --dir " + game.Directory().string() +
                                  " <<'EOF'\n{Snap}\n{Enter}{Esc}\nEOF");
  EXPECT_EQ(output.Status, 0);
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
