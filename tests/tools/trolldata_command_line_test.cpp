// trolldata as a person runs it: its options, and files written whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/run_program.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::Output;

Output RunTrolldata(const std::string& arguments) { return testing::RunProgram(TROLLDATA_BINARY, arguments); }

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TrolldataCommandLine, OptionsAreCheckedAndBothFormsTaken) {
  testing::TempDirectory out;
  const std::string data = std::string(TROLLWICK_SOURCE_DIR) + "/data";
  const std::string icon = (out.Path() / "icon.png").string();
  struct Case {
    std::string Arguments;
    int Status;
    std::string Says;  // on either output
  };
  for (const Case& c : {
           Case{"--help", 0, "Usage: trolldata COMMAND"},
           Case{"-h", 0, "build-worlds --source DIR --out DIR"},
           Case{"--version", 0, "trolldata 2.2\n"},
           Case{"icon --help", 0, "Usage: trolldata icon --source DIR --size N --out FILE.png"},
           Case{"", 2, "trolldata: name a command\nTry 'trolldata --help'"},
           Case{"frobnicate", 2, "unknown command 'frobnicate'"},
           Case{"--frobnicate", 2, "unknown option '--frobnicate'"},
           Case{"icon --source " + data + " --size 16 --out " + icon + " --bogus 3", 2,
                "trolldata: icon: unknown option '--bogus'"},
           Case{"icon --bogus=3", 2, "icon: unknown option '--bogus'"},
           Case{"icon -x", 2, "icon: unknown option '-x'"},
           Case{"icon --world w.yaml", 2, "icon: unknown option '--world'"},  // another command's
           Case{"icon --size", 2, "icon: option '--size' needs a value"},
           Case{"icon --help=yes", 2, "icon: option '--help' takes no value"},
           Case{"icon --size 16 stray", 2, "icon: unexpected argument 'stray'"},
           Case{"icon --source " + data + " --size 16 --out " + icon, 0, ""},
           Case{"icon --source=" + data + " --size=32 --out=" + icon, 0, ""},
       }) {
    const Output output = RunTrolldata(c.Arguments);
    EXPECT_EQ(output.Status, c.Status) << c.Arguments << ": " << output.Text;
    EXPECT_NE(output.Text.find(c.Says), std::string::npos) << c.Arguments << ": " << output.Text;
  }
  // The last icon, written with '=', is the 32-pixel one: its PNG header says so.
  const std::string png = Contents(icon);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x20\0\0\0\x20", 8));
}

// With the disk "full" after 2 KiB (a file-size limit), every output either is written
// whole or keeps what it held before, the failure is reported with its reason, and no
// temporary file is left behind.
TEST(TrolldataCommandLine, AnOutputThatCannotBeWrittenLeavesTheOldOne) {
  const std::string data = std::string(TROLLWICK_SOURCE_DIR) + "/data";
  struct Case {
    std::string Command;
    std::vector<std::string> Outputs;  // as the build makes them
  };
  testing::TempDirectory out;
  const std::string dir = out.Path().string();
  for (const Case& c : {
           Case{"build-data --source " + data + " --out " + dir, {"file01.tw2", "file02.tw2", "file10.tw2"}},
           Case{"build-worlds --source " + data + " --out " + dir, {"world1.tw2", "world25.tw2"}},
           Case{"contact-sheet --source " + data + " --out " + dir + "/sheet.png", {"sheet.png"}},
       }) {
    for (const std::string& name : c.Outputs) std::ofstream(out.Path() / name) << "the old file";
    const Output output = testing::RunProgram("ulimit -f 4;", TROLLDATA_BINARY + (" " + c.Command));
    EXPECT_EQ(output.Status, 1) << c.Command << ": " << output.Text;
    EXPECT_NE(output.Text.find("trolldata: cannot write " + dir + "/"), std::string::npos) << output.Text;
    EXPECT_NE(output.Text.find(": File too large\n"), std::string::npos) << output.Text;
    // A file the build makes may be the whole new one; any other output must be the old.
    for (const std::string& name : c.Outputs) {
      const std::string now = Contents(out.Path() / name);
      const fs::path built = fs::path(TROLLWICK_GAME_DIR) / name;
      if (now != "the old file") {
        EXPECT_TRUE(fs::exists(built) && now == Contents(built))
            << name << " is neither the old file nor a whole new one";
      }
    }
    for (const auto& entry : fs::directory_iterator(out.Path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".~")) << entry.path();
  }
}

}  // namespace
}  // namespace trollwick
