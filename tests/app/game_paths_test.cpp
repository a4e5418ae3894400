/*
 * Checks where the game looks for its shipped data, the player's files, the configuration and the
 * screenshots. The tests fill a PathRequest (the command line's wishes) and a PathFacts
 * (environment and install directories) by hand, so the search can be steered without touching the
 * environment of the test process. The table kCases drives the first test: each row is built as
 * real files under a temporary directory, then FindGamePaths runs and its directories or its error
 * are compared. The other two tests look at the list of places searched and at the pictures
 * folder.
 */
#include "app/game_paths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "support/test_pc.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;

// A machine in a temporary directory: the program in bin/, its build tree's files in
// bin/game, an installed tree's in share/trollwick. Paths in a case are written from
// that directory, "@" standing for it.
struct Case {
  const char* Name;
  // "@" is replaced in the values, not in the names.
  std::map<std::string, std::string> Environment;
  // Written without "@": these are joined to the machine's root directly.
  std::vector<const char*> HoldingData;  // the directories that hold the shipped files
  const char* PortableDir = nullptr;     // --dir
  const char* DataDir = nullptr;         // --data-dir
  bool PortableMarker = false;
  // What is found: the three directories, or the start of the error.
  const char* Data = nullptr;
  const char* Player = nullptr;
  const char* Config = nullptr;
  // Compared as a prefix. When it is set the three directories are not looked at and may stay
  // null; when it is null all three must be given, since a std::string is built from each.
  const char* Error = nullptr;
  // Last and defaulted, so that a row without partial copies can end earlier; a row that uses it
  // must spell out the null Error before it.
  std::vector<const char*> HoldingPart = {};  // directories that lack one of the shipped files
};

// Stands above kCases because the table copies it while being initialised, and objects of one
// source file are initialised in the order they are written.
const std::map<std::string, std::string> kHome{{"HOME", "@/home"}};

// Takes the first map by value, so kHome itself is not changed.
std::map<std::string, std::string> With(std::map<std::string, std::string> environment,
                                        const std::map<std::string, std::string>& more) {
  // insert keeps an entry whose key is already there: a second HOME given in more would be dropped
  // in favour of "@/home".
  environment.insert(more.begin(), more.end());
  return environment;
}

// Rows are filled by position, in the order of the fields of Case. Several rows put files in a
// place that must lose, so that the order is tested and not just the finding. With --dir "@/mine"
// the data directory is "@/mine" although no files are put there and "named" has them all:
// portable play does not fall back to the search. Likewise a directory named by TROLLWICK_DATA_DIR
// that lacks a file is an error even though bin/game is complete.
const Case kCases[] = {
    {"the build tree beside the program, the player's files under HOME",
     kHome,
     {"bin/game"},
     nullptr,
     nullptr,
     false,
     "@/bin/game",
     "@/home/.local/share/trollwick",
     "@/home/.config/trollwick"},
    {"the XDG directories of the player",
     With(kHome, {{"XDG_DATA_HOME", "@/xdata"}, {"XDG_CONFIG_HOME", "@/xconfig"}}),
     {"bin/game"},
     nullptr,
     nullptr,
     false,
     "@/bin/game",
     "@/xdata/trollwick",
     "@/xconfig/trollwick"},
    {"relative XDG directories are ignored",
     With(kHome, {{"XDG_DATA_HOME", "xdata"}, {"XDG_CONFIG_HOME", "xconfig"}, {"XDG_DATA_DIRS", "sys:@/sys2"}}),
     {"sys/trollwick", "sys2/trollwick"},
     nullptr,
     nullptr,
     false,
     "@/sys2/trollwick",
     "@/home/.local/share/trollwick",
     "@/home/.config/trollwick"},
    {"the first of XDG_DATA_DIRS holding the files",
     With(kHome, {{"XDG_DATA_DIRS", "@/sys1:@/sys2:@/sys3"}}),
     {"sys2/trollwick", "sys3/trollwick"},
     nullptr,
     nullptr,
     false,
     "@/sys2/trollwick",
     "@/home/.local/share/trollwick",
     "@/home/.config/trollwick"},
    {"the player's own data directory before the system's",
     With(kHome, {{"XDG_DATA_DIRS", "@/sys1"}}),
     {"home/.local/share/trollwick", "sys1/trollwick"},
     nullptr,
     nullptr,
     false,
     "@/home/.local/share/trollwick",
     "@/home/.local/share/trollwick",
     "@/home/.config/trollwick"},
    {"the game's own installed files before the player's and the system's",
     With(kHome, {{"XDG_DATA_DIRS", "@/sys1"}}),
     {"home/.local/share/trollwick", "sys1/trollwick", "share/trollwick"},
     nullptr,
     nullptr,
     false,
     "@/share/trollwick",
     "@/home/.local/share/trollwick",
     "@/home/.config/trollwick"},
    {"a partial copy is passed over",
     With(kHome, {{"XDG_DATA_DIRS", "@/old:@/sys1"}}),
     {"sys1/trollwick"},
     nullptr,
     nullptr,
     false,
     "@/sys1/trollwick",
     "@/home/.local/share/trollwick",
     "@/home/.config/trollwick",
     nullptr,
     {"bin/game", "share/trollwick", "home/.local/share/trollwick", "old/trollwick"}},
    {"a named data directory must hold every file",
     With(kHome, {{"TROLLWICK_DATA_DIR", "@/named"}}),
     {"bin/game"},
     nullptr,
     nullptr,
     false,
     nullptr,
     nullptr,
     nullptr,
     "TROLLWICK_DATA_DIR '@/named' does not hold the game's data (no world25.tw2)",
     {"named"}},
    {"an installed tree, wherever it was moved",
     With(kHome, {{"XDG_DATA_DIRS", "@/sys1"}}),
     {"share/trollwick"},
     nullptr,
     nullptr,
     false,
     "@/share/trollwick",
     "@/home/.local/share/trollwick",
     "@/home/.config/trollwick"},
    {"TROLLWICK_DATA_DIR before the build tree",
     With(kHome, {{"TROLLWICK_DATA_DIR", "@/named"}}),
     {"named", "bin/game"},
     nullptr,
     nullptr,
     false,
     "@/named",
     "@/home/.local/share/trollwick",
     "@/home/.config/trollwick"},
    {"--data-dir before TROLLWICK_DATA_DIR",
     With(kHome, {{"TROLLWICK_DATA_DIR", "@/named"}}),
     {"named", "option"},
     nullptr,
     "@/option",
     false,
     "@/option",
     "@/home/.local/share/trollwick",
     "@/home/.config/trollwick"},
    {"a named data directory must hold the files",
     With(kHome, {{"TROLLWICK_DATA_DIR", "@/named"}}),
     {"bin/game"},
     nullptr,
     nullptr,
     false,
     nullptr,
     nullptr,
     nullptr,
     "TROLLWICK_DATA_DIR '@/named' does not hold the game's data (no file01.tw2)"},
    {"no data anywhere",
     With(kHome, {{"XDG_DATA_DIRS", "@/sys1"}}),
     {},
     nullptr,
     nullptr,
     false,
     nullptr,
     nullptr,
     nullptr,
     "cannot find the game's data files"},
    {"no home at all", {}, {"bin/game"}, nullptr, nullptr, false, nullptr, nullptr, nullptr, "cannot tell where"},
    {"--dir keeps everything in one directory",
     With(kHome, {{"TROLLWICK_DATA_DIR", "@/named"}}),
     {"named", "bin/game"},
     "@/mine",
     nullptr,
     false,
     "@/mine",
     "@/mine",
     "@/mine"},
    {"--dir with --data-dir", kHome, {"option"}, "@/mine", "@/option", false, "@/option", "@/mine", "@/mine"},
    {"a portable marker beside the program", kHome, {"bin/game"}, nullptr, nullptr, true, "@/bin", "@/bin", "@/bin"},
};

// Replaces every "@", not just a leading one, because a list needs it in each entry: with the root
// /tmp/m, "@/sys1:@/sys2" becomes "/tmp/m/sys1:/tmp/m/sys2".
std::string Expand(const std::string& text, const fs::path& root) {
  std::string out;
  for (char c : text) out += c == '@' ? root.string() : std::string(1, c);
  return out;
}

// Each file named in capitals, as an old copy may be: found without regard to case.
void HoldFiles(const fs::path& dir, const std::vector<std::string>& files) {
  // Makes the missing parents too, as home/.local/share/trollwick needs.
  fs::create_directories(dir);
  for (std::string name : files) {
    // The cast matters: toupper is undefined for a negative char. world25.tw2 becomes WORLD25.TW2.
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    std::ofstream(dir / name) << "x";
  }
}

TEST(GamePaths, FoundInTheirOrder) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // A new directory for each case, so that no case finds the files of the one before.
    testing::TempDirectory machine;
    const fs::path& root = machine.Path();
    // Needed even where bin/game is not made: an ofstream creates no directories, so the portable
    // marker could not be written.
    fs::create_directories(root / "bin");
    for (const char* dir : c.HoldingData) HoldFiles(root / dir, GameDataFiles());
    for (const char* dir : c.HoldingPart) {
      std::vector<std::string> files = GameDataFiles();
      // Both names go, yet the expected error names only world25.tw2.
      std::erase_if(files, [](const std::string& name) { return name == "world25.tw2" || name == "records2.tw2"; });
      HoldFiles(root / dir, files);
    }
    if (c.PortableMarker) std::ofstream(root / "bin" / kPortableMarker) << "";
    PathFacts facts;
    for (const auto& [name, value] : c.Environment) facts.Environment[name] = Expand(value, root);
    facts.ExecutableDir = root / "bin";
    // Taken from bin, this is the "@/share/trollwick" of the table.
    facts.RelativeInstallDataDir = "../share/trollwick";
    // A path that should not exist, so that a copy installed on the testing machine cannot satisfy
    // a case.
    facts.InstallDataDir = "/nonexistent/share/trollwick";
    PathRequest request;
    if (c.PortableDir) request.PortableDir = Expand(c.PortableDir, root);
    if (c.DataDir) request.DataDir = Expand(c.DataDir, root);

    const GamePaths paths = FindGamePaths(request, facts);
    if (c.Error) {
      // rfind from position 0 can match only at the start, so this asks whether the error begins
      // with the expected text.
      EXPECT_EQ(paths.Error.rfind(Expand(c.Error, root), 0), 0u) << paths.Error;
      continue;
    }
    EXPECT_EQ(paths.Error, "");
    // Paths compare element by element, without resolving "..": bin/../share/trollwick would not
    // equal share/trollwick.
    EXPECT_EQ(paths.Directories.Data, fs::path(Expand(c.Data, root)));
    EXPECT_EQ(paths.Directories.Player, fs::path(Expand(c.Player, root)));
    EXPECT_EQ(paths.Directories.Config, fs::path(Expand(c.Config, root)));
    // --data-dir moves only the data; with --dir beside it the play is still portable.
    EXPECT_EQ(paths.Portable, c.PortableDir || c.PortableMarker);
    EXPECT_EQ(paths.Directories.ConfigurationFile, "troll2.cfg");
  }
}

TEST(GamePaths, TheSearchIsReportedInOrder) {
  testing::TempDirectory machine;
  PathFacts facts;
  // Where the game was installed is among XDG_DATA_DIRS too, and is looked in once.
  facts.Environment = {{"HOME", (machine.Path() / "home").string()}, {"XDG_DATA_DIRS", "/a:relative:/usr/share/:/b/"}};
  facts.ExecutableDir = machine.Path() / "bin";
  facts.RelativeInstallDataDir = "../share/trollwick";
  facts.InstallDataDir = "/usr/share/trollwick";
  const GamePaths paths = FindGamePaths({}, facts);
  // No data files are made, so the search runs through to its end. Of XDG_DATA_DIRS, "relative" is
  // dropped, "/usr/share/" gives the install directory already listed, and "/b/" loses its
  // trailing slash.
  const std::vector<fs::path> searched{machine.Path() / "bin/game",
                                       machine.Path() / "share/trollwick",
                                       "/usr/share/trollwick",
                                       machine.Path() / "home/.local/share/trollwick",
                                       "/a/trollwick",
                                       "/b/trollwick"};
  EXPECT_EQ(paths.Searched, searched);
  const std::string described = DescribeGamePaths(paths);
  EXPECT_NE(described.find("data: (none found)\n"), std::string::npos) << described;
  // Both lines in one string, so that they must follow each other directly.
  EXPECT_NE(described.find("searched: /a/trollwick\nsearched: /b/trollwick\n"), std::string::npos) << described;
}

// Screenshots go to the desktop's pictures folder: $XDG_PICTURES_DIR, else the line of
// user-dirs.dirs, else ~/Pictures; portable play keeps them with its files.
TEST(GamePaths, ScreenshotsGoToThePicturesFolder) {
  struct PicturesCase {
    const char* Name;
    std::map<std::string, std::string> Environment;
    const char* UserDirsLine;  // in @/home/.config/user-dirs.dirs; nothing: no file
    const char* Pictures;
  };
  // The second row sets both the variable and the file, so the variable must win; the last shows a
  // relative value being ignored.
  const PicturesCase cases[] = {
      {"HOME alone", kHome, nullptr, "@/home/Pictures/trollwick"},
      {"the variable", With(kHome, {{"XDG_PICTURES_DIR", "@/pics"}}), "XDG_PICTURES_DIR=\"$HOME/Bilder\"",
       "@/pics/trollwick"},
      {"the desktop's file", kHome, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "@/home/Bilder/trollwick"},
      {"an absolute line", kHome, "XDG_PICTURES_DIR=\"/srv/shots\"", "/srv/shots/trollwick"},
      {"a relative variable", With(kHome, {{"XDG_PICTURES_DIR", "pics"}}), nullptr, "@/home/Pictures/trollwick"},
  };
  for (const PicturesCase& c : cases) {
    testing::TempDirectory machine;
    const std::string at = machine.Path().string();
    // Replaces only a leading "@", unlike Expand; other text, such as "/srv/shots/trollwick",
    // passes unchanged.
    auto rooted = [&](std::string path) { return path[0] == '@' ? at + path.substr(1) : path; };
    PathFacts facts;
    for (const auto& [name, value] : c.Environment) facts.Environment[name] = rooted(value);
    facts.ExecutableDir = machine.Path() / "bin";
    if (c.UserDirsLine) {
      fs::create_directories(machine.Path() / "home/.config");
      // The comment line comes first so that the reader has to get past it to the setting.
      std::ofstream(machine.Path() / "home/.config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                                    << c.UserDirsLine << "\n";
    }
    // No data files exist here either: the pictures folder is expected whether or not the data is
    // found.
    EXPECT_EQ(FindGamePaths({}, facts).Pictures, fs::path(rooted(c.Pictures))) << c.Name;
    PathRequest portable;
    portable.PortableDir = machine.Path() / "game";
    // The same facts again, so --dir must override even a set XDG_PICTURES_DIR.
    EXPECT_EQ(FindGamePaths(portable, facts).Pictures, machine.Path() / "game/screenshots") << c.Name;
  }
}

}  // namespace
}  // namespace trollwick
