// Files as the game knew them on DOS: names match without regard to case, a relative path
// is taken from the game directory, and a file is replaced only once it is fully written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trollwick {

// True when name matches a DOS mask of '*' and '?' wildcards, without regard to case.
bool MatchesDosMask(std::string_view mask, std::string_view name);

class DosFiles {
 public:
  explicit DosFiles(std::filesystem::path gameDirectory);

  const std::filesystem::path& GameDirectory() const { return root_; }
  // The existing file a typed path names, or where a new one would go.
  std::filesystem::path Resolve(std::string_view dosPath) const;

  std::optional<std::vector<std::uint8_t>> Read(std::string_view dosPath) const;
  bool Write(std::string_view dosPath, std::span<const std::uint8_t> bytes) const;
  bool Exists(std::string_view dosPath) const;
  std::vector<std::string> Find(std::string_view dosMask) const;
  std::int64_t FreeSpace() const;

 private:
  std::filesystem::path root_;
};

}  // namespace trollwick
