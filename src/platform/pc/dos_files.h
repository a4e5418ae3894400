// Files as the game knew them on DOS: names match without regard to case, a relative path
// is taken from the game directory, and a file is replaced only once it is fully written.
// The game directory is two directories seen as one: the player's own, where every write
// goes and a read looks first, and the shipped files beside the program, read only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/file_holds.h"

namespace trollwick {

// True when name matches a DOS mask of '*' and '?' wildcards, without regard to case.
bool MatchesDosMask(std::string_view mask, std::string_view name);

// Where the game's files live.
struct GameDirectories {
  GameDirectories() = default;
  // A portable game: everything in one directory.
  GameDirectories(std::filesystem::path oneDirectory)  // NOLINT(google-explicit-constructor)
      : Player(oneDirectory), Data(oneDirectory), Config(std::move(oneDirectory)) {}
  GameDirectories(std::filesystem::path player, std::filesystem::path data, std::filesystem::path config)
      : Player(std::move(player)), Data(std::move(data)), Config(std::move(config)) {}

  std::filesystem::path Player;   // characters, records, user worlds, transcripts: every write
  std::filesystem::path Data;     // the shipped files, read when the player has none of the name
  std::filesystem::path Config;   // the configuration file
  std::string ConfigurationFile;  // its name; every other name belongs to Player
};

class DosFiles {
 public:
  explicit DosFiles(GameDirectories directories);

  // Removes what a game killed on these files left in the player's directories:
  // temporaries of writes that never finished and lock files nobody holds.
  void RemoveLeftovers() const;

  const GameDirectories& Directories() const { return dirs_; }
  // The existing file a typed path names (the player's before the shipped one), or where
  // a new one would go.
  std::filesystem::path Resolve(std::string_view dosPath) const;

  // At most mostBytes from the start of the file.
  std::optional<std::vector<std::uint8_t>> Read(std::string_view dosPath, std::size_t mostBytes) const;
  // Each write goes to a temporary of its own, so games sharing the files never meet there.
  bool Write(std::string_view dosPath, std::span<const std::uint8_t> bytes) const;
  bool Exists(std::string_view dosPath) const;
  // Renames the player's file to its name, "." and why (then a number when that is taken).
  std::optional<std::string> SetAside(std::string_view dosPath, std::string_view why) const;
  // Keeps the file a path is written to against other games; see Platform::HoldFile.
  std::optional<FileHold> Hold(std::string_view dosPath, bool wait);
  // The names in both directories, each once, sorted.
  std::vector<std::string> Find(std::string_view dosMask) const;
  std::int64_t FreeSpace() const;

 private:
  // The player's directory a relative path belongs to: Config for the configuration file.
  const std::filesystem::path& OwnRoot(const std::filesystem::path& relative) const;
  // Where a typed path is written: always in a directory of the player's.
  std::filesystem::path WriteTarget(std::string_view dosPath) const;

  GameDirectories dirs_;
  FileHolds holds_;
};

}  // namespace trollwick
