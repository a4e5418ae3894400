/*
 * Works out where one run keeps its shipped data, player files, configuration and screenshots,
 * from the request, the facts about the machine and a look at the disk. FindGamePaths chooses
 * portable or installed play and passes one GamePaths through the helpers, which fill it in step
 * by step. A search that fails leaves its reason in Error, so a caller must look there before
 * using the directories. The list from GameDataFiles decides whether a directory can serve as the
 * data directory.
 */
#include "app/game_paths.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "catalog/startup_data.h"
#include "records/records_file.h"
#include "shell/screen/instructions.h"
#include "shell/settings/configuration.h"
#include "world/world_file.h"

namespace trollwick {
namespace fs = std::filesystem;

namespace {

constexpr const char* kGameName = "trollwick";
// The worlds the travel menu leads to.
constexpr int kBuiltInWorlds[] = {1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 23, 24, 25};

// An XDG directory variable: used when it is an absolute path, as the XDG rules say.
std::optional<fs::path> XdgDirectory(const PathFacts& facts, const std::string& variable) {
  const auto found = facts.Environment.find(variable);
  // Set but empty counts as unset. HOME and TROLLWICK_DATA_DIR pass through here too, so a
  // relative value in either is skipped without a message.
  if (found == facts.Environment.end() || found->second.empty()) return std::nullopt;
  const fs::path path(found->second);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// With HOME=/home/me and XDG_DATA_HOME unset, ".local/share" gives
// /home/me/.local/share/trollwick. The XDG variable wins when both are usable.
std::optional<fs::path> HomeBased(const PathFacts& facts, const std::string& variable, const char* underHome) {
  if (auto xdg = XdgDirectory(facts, variable)) return *xdg / kGameName;
  if (auto home = XdgDirectory(facts, "HOME")) return *home / underHome / kGameName;
  return std::nullopt;
}

std::vector<fs::path> SystemDataDirs(const PathFacts& facts) {
  std::string list = "/usr/local/share/:/usr/share/";
  if (const auto found = facts.Environment.find("XDG_DATA_DIRS");
      found != facts.Environment.end() && !found->second.empty())
    list = found->second;
  std::vector<fs::path> dirs;
  std::istringstream entries(list);
  // Empty and relative entries drop out: "/opt/share::share" yields only /opt/share/trollwick.
  for (std::string entry; std::getline(entries, entry, ':');)
    if (fs::path(entry).is_absolute()) dirs.push_back(fs::path(entry) / kGameName);
  return dirs;
}

// The data directories a game without --data-dir looks in, in order, each once: the
// program's own (a build tree's, then where it was installed) before the player's and the
// system's, so that an old copy elsewhere never stands in for the files it came with.
std::vector<fs::path> DataCandidates(const PathFacts& facts, const std::optional<fs::path>& playerDir) {
  std::vector<fs::path> candidates{facts.ExecutableDir / kBuildTreeDataDir};
  // Joining an empty path would name the executable's own directory, so an unset one is left out.
  if (!facts.RelativeInstallDataDir.empty()) candidates.push_back(facts.ExecutableDir / facts.RelativeInstallDataDir);
  if (!facts.InstallDataDir.empty()) candidates.push_back(facts.InstallDataDir);
  if (playerDir) candidates.push_back(*playerDir);
  for (const fs::path& dir : SystemDataDirs(facts)) candidates.push_back(dir);
  std::vector<fs::path> once;
  for (fs::path dir : candidates) {
    dir = dir.lexically_normal();
    // Normalising keeps a trailing slash, which would make one directory look like two:
    // /usr/bin/../share/trollwick/ becomes /usr/share/trollwick/, and its parent_path drops the
    // slash. The comparison is by text alone; links are not followed.
    if (dir.has_relative_path() && !dir.has_filename()) dir = dir.parent_path();
    if (std::find(once.begin(), once.end(), dir) == once.end()) once.push_back(dir);
  }
  return once;
}

// The data directory the player named, which must hold the shipped files.
void TakeNamedDataDir(GamePaths& paths, const fs::path& dir, const std::string& named) {
  // Data is set even when files are missing, so the printed paths still show the directory that
  // was named; Error tells the two cases apart.
  paths.Searched.push_back(dir);
  paths.Directories.Data = dir;
  if (const auto missing = MissingGameData(dir))
    paths.Error = named + " '" + dir.string() + "' does not hold the game's data (no " + *missing + ")";
}

void FindPortable(const PathRequest& request, const fs::path& dir, GamePaths& paths) {
  paths.Portable = true;
  // This replaces all the directories at once, so the --data-dir override has to come after it.
  // Without that override the data files are not checked here and Searched stays empty.
  paths.Directories = GameDirectories(dir);
  if (request.DataDir) TakeNamedDataDir(paths, *request.DataDir, "the data directory");
}

void FindInstalled(const PathRequest& request, const PathFacts& facts, GamePaths& paths) {
  const auto player = HomeBased(facts, "XDG_DATA_HOME", ".local/share");
  const auto config = HomeBased(facts, "XDG_CONFIG_HOME", ".config");
  // HOME alone satisfies both; without it both XDG variables are needed. This comes before the
  // data search, so --data-dir does not get round it.
  if (!player || !config) {
    paths.Error = "cannot tell where to keep your files: set HOME (or XDG_DATA_HOME and XDG_CONFIG_HOME)";
    return;
  }
  paths.Directories.Player = *player;
  paths.Directories.Config = *config;
  // A directory named by option or variable ends the search even when it lacks files; the
  // candidates below are tried only when neither names one.
  if (request.DataDir) {
    TakeNamedDataDir(paths, *request.DataDir, "the data directory");
    return;
  }
  if (const auto named = XdgDirectory(facts, "TROLLWICK_DATA_DIR")) {
    TakeNamedDataDir(paths, *named, "TROLLWICK_DATA_DIR");
    return;
  }
  for (const fs::path& dir : DataCandidates(facts, player)) {
    paths.Searched.push_back(dir);
    // A directory with only some of the files is passed over, so data is never pieced together
    // from two places.
    if (!MissingGameData(dir)) {
      paths.Directories.Data = dir;
      return;
    }
  }
  paths.Error = "cannot find the game's data files; install the game or name them with --data-dir DIR";
}

// The pictures folder as the desktop names it: $XDG_PICTURES_DIR, else the line of the
// desktop's user-dirs.dirs, else ~/Pictures.
std::optional<fs::path> PicturesFolder(const PathFacts& facts) {
  if (auto named = XdgDirectory(facts, "XDG_PICTURES_DIR")) return named;
  const auto home = XdgDirectory(facts, "HOME");
  const auto config = XdgDirectory(facts, "XDG_CONFIG_HOME");
  if (config || home) {
    std::ifstream dirs((config ? *config : *home / ".config") / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
      // The prefix test comes first because back() must not be called on an empty line.
      if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
      std::string value = line.substr(key.size(), line.size() - key.size() - 1);
      // Six characters cover "$HOME/", so "$HOME/Images" leaves "Images". A bare "$HOME" has only
      // five, and without the min substr would throw.
      if (value.rfind("$HOME", 0) == 0 && home) return *home / value.substr(std::min<std::size_t>(value.size(), 6));
      if (fs::path(value).is_absolute()) return fs::path(value);
    }
  }
  if (home) return *home / "Pictures";
  return std::nullopt;
}

}  // namespace

std::vector<std::string> GameDataFiles() {
  std::vector<std::string> names;
  for (int number = 1; number <= kStartupFiles; ++number) names.push_back(StartupFileName(number));
  for (int world : kBuiltInWorlds) names.push_back(WorldFileName(world));
  names.insert(names.end(), {kInstructionsFile, kRecordsFileName, kRecords2FileName});
  return names;
}

std::optional<std::string> MissingGameData(const fs::path& dir) {
  const DosFiles files(dir);
  for (const std::string& name : GameDataFiles()) {
    std::error_code error;
    // With the error code, a file that cannot be examined counts as missing instead of throwing.
    if (!fs::is_regular_file(files.Resolve(name), error)) return name;
  }
  return std::nullopt;
}

GamePaths FindGamePaths(const PathRequest& request, const PathFacts& facts) {
  GamePaths paths;
  std::error_code error;
  // --dir outranks the marker file, and a marker that cannot be checked counts as absent.
  if (request.PortableDir)
    FindPortable(request, *request.PortableDir, paths);
  else if (fs::exists(facts.ExecutableDir / kPortableMarker, error))
    FindPortable(request, facts.ExecutableDir, paths);
  else
    FindInstalled(request, facts, paths);
  // Set after the branches because FindPortable overwrites Directories as a whole.
  paths.Directories.ConfigurationFile = kConfigurationFile;
  // Portable play keeps its screenshots with everything else.
  if (paths.Portable)
    paths.Pictures = paths.Directories.Config / "screenshots";
  else if (const auto pictures = PicturesFolder(facts))
    paths.Pictures = *pictures / kGameName;
  return paths;
}

std::string DescribeGamePaths(const GamePaths& paths) {
  std::ostringstream out;
  const GameDirectories& dirs = paths.Directories;
  out << "mode: " << (paths.Portable ? "portable" : "installed") << "\n";
  out << "data: " << (dirs.Data.empty() ? "(none found)" : dirs.Data.string()) << "\n";
  out << "player: " << dirs.Player.string() << "\n";
  out << "config: " << dirs.Config.string() << "\n";
  out << "screenshots: " << paths.Pictures.string() << "\n";
  for (const fs::path& dir : paths.Searched) out << "searched: " << dir.string() << "\n";
  return out.str();
}

}  // namespace trollwick
