#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "scenarios/scenario.h"

namespace trollwick {
namespace {

struct Output {
  int Status = -1;
  std::string Text;
};

// Runs the game's own binary with a shell command line.
Output RunBinary(const std::string& arguments) {
  Output output;
  FILE* pipe = popen(("exec 2>&1; " + std::string(TROLLWICK_BINARY) + " " + arguments).c_str(), "r");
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
        Case{"--headless --keys - --seed x < /dev/null", 2, "--seed needs a whole number"},
        Case{"--headless --keys /no/such/file", 2, "cannot read the key script"},
        Case{"--dir /no/such/dir --headless --keys -", 2, "does not exist"}}) {
    const Output output = RunBinary(c.Arguments);
    EXPECT_EQ(output.Status, c.Status) << c.Arguments;
    EXPECT_NE(output.Text.find(c.Says), std::string::npos) << c.Arguments << ": " << output.Text;
  }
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
