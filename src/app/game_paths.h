// Where the game's files live, as a Linux game keeps them: the shipped files in a data
// directory, the player's files in the XDG data directory, the configuration in the XDG
// configuration directory; or everything in one directory (portable play).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/dos_files.h"

namespace trollwick {

// What the player asked for on the command line.
struct PathRequest {
  std::optional<std::filesystem::path> PortableDir;  // --dir
  std::optional<std::filesystem::path> DataDir;      // --data-dir
};

// What the machine says: the environment and where the program lives.
struct PathFacts {
  std::map<std::string, std::string> Environment;  // HOME, XDG_*, TROLLWICK_DATA_DIR
  std::filesystem::path ExecutableDir;
  // The data directory of an installed game: relative to the executable's directory
  // (so that an installed tree can move), and where it was installed to.
  std::filesystem::path RelativeInstallDataDir;
  std::filesystem::path InstallDataDir;
};

struct GamePaths {
  GameDirectories Directories;
  std::filesystem::path Pictures;  // where screenshots go
  bool Portable = false;
  std::vector<std::filesystem::path> Searched;  // the data directories looked at, in order
  std::string Error;                            // why the game cannot start; empty when it can
};

// The program's own files beside the executable: a "portable" marker, and the shipped
// files of a build tree in "game/".
inline constexpr const char* kPortableMarker = "portable";
inline constexpr const char* kBuildTreeDataDir = "game";

// The shipped files the game cannot play without: the start-up files, the built-in
// worlds, the instructions and the first records.
std::vector<std::string> GameDataFiles();
// The first of them dir lacks; nothing when dir holds them all.
std::optional<std::string> MissingGameData(const std::filesystem::path& dir);

GamePaths FindGamePaths(const PathRequest& request, const PathFacts& facts);

// The lines --print-paths shows.
std::string DescribeGamePaths(const GamePaths& paths);

}  // namespace trollwick
