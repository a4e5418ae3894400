#include "platform/pc/dos_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/pc/replace_file.h"

namespace trollwick {
namespace fs = std::filesystem;

namespace {

// Lock files start with the temporaries' prefix, so no listing shows them either.
constexpr std::string_view kLockSuffix = ".lock";
constexpr int kNameTries = 100;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Backslashes become slashes, and a DOS drive stands for the game directory:
// "C:\CHARS\BOB.C2" -> "CHARS/BOB.C2". Other paths are the player's own, used as typed.
std::string UnixPath(std::string_view dosPath) {
  std::string path(dosPath);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    path.erase(0, 2);
    path.erase(0, path.find_first_not_of('/'));
  }
  return path;
}

// The entry of dir whose name equals name without regard to case; the name itself if none.
fs::path FindEntry(const fs::path& dir, const std::string& name) {
  std::error_code error;
  if (fs::exists(dir / name, error)) return dir / name;
  for (const auto& entry : fs::directory_iterator(dir, error))
    if (SameIgnoringCase(entry.path().filename().string(), name)) return entry.path();
  return dir / name;
}

// The path below root that a typed relative path names, each part matched without regard to case.
fs::path Walk(fs::path root, const fs::path& typed) {
  for (const auto& part : typed.relative_path()) {
    const std::string name = part.string();
    if (name.empty() || name == ".") continue;
    root = name == ".." ? root / name : FindEntry(root, name);
  }
  return root;
}

}  // namespace

bool MatchesDosMask(std::string_view mask, std::string_view name) {
  if (mask.empty()) return name.empty();
  if (mask.front() == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (MatchesDosMask(mask.substr(1), name.substr(skip))) return true;
    return false;
  }
  if (name.empty()) return false;
  const bool same = mask.front() == '?' || std::tolower(static_cast<unsigned char>(mask.front())) ==
                                               std::tolower(static_cast<unsigned char>(name.front()));
  return same && MatchesDosMask(mask.substr(1), name.substr(1));
}

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A directory locked with flock for as long as this lives: shared by every write that
// has a temporary in it, exclusive for the clean-up at start-up, so that no game removes
// the temporary of a write another game is making. Where a lock cannot be had the work
// goes on without it.
class DirectoryLock {
 public:
  DirectoryLock(const fs::path& dir, int how)
      : fd_(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    while (::flock(fd_, how) != 0 && errno == EINTR) {
    }
  }
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_;
};

// Renames a file unless the new name is taken (then errno is EEXIST).
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef __EMSCRIPTEN__
  // The browser's files belong to the one game of its page, so nothing comes between the
  // look and the rename; its C library has no renameat2.
  std::error_code error;
  if (fs::exists(to, error)) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
#else
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#endif
}

void RemoveLeftoversIn(const fs::path& dir) {
  const DirectoryLock alone(dir, LOCK_EX);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kTemporaryPrefix)) continue;
    if (name.ends_with(kTemporarySuffix)) ::unlink(entry.path().c_str());
    if (name.ends_with(kLockSuffix)) RemoveUnheldLockFile(entry.path());
  }
}

}  // namespace

DosFiles::DosFiles(GameDirectories directories) : dirs_(std::move(directories)) {}

void DosFiles::RemoveLeftovers() const {
  std::error_code error;
  if (!dirs_.Player.empty() && fs::is_directory(dirs_.Player, error)) RemoveLeftoversIn(dirs_.Player);
  if (!dirs_.Config.empty() && dirs_.Config != dirs_.Player && fs::is_directory(dirs_.Config, error))
    RemoveLeftoversIn(dirs_.Config);
}

const fs::path& DosFiles::OwnRoot(const fs::path& relative) const {
  const bool configuration = !dirs_.ConfigurationFile.empty() && relative.has_filename() &&
                             relative.parent_path().empty() &&
                             SameIgnoringCase(relative.filename().string(), dirs_.ConfigurationFile);
  return configuration ? dirs_.Config : dirs_.Player;
}

fs::path DosFiles::Resolve(std::string_view dosPath) const {
  const fs::path typed(UnixPath(dosPath));
  if (typed.is_absolute()) return Walk("/", typed);
  const fs::path& own = OwnRoot(typed);
  const fs::path mine = Walk(own, typed);
  std::error_code error;
  if (own == dirs_.Data || fs::exists(mine, error)) return mine;
  const fs::path shipped = Walk(dirs_.Data, typed);
  return fs::exists(shipped, error) ? shipped : mine;
}

fs::path DosFiles::WriteTarget(std::string_view dosPath) const {
  const fs::path typed(UnixPath(dosPath));
  return typed.is_absolute() ? Walk("/", typed) : Walk(OwnRoot(typed), typed);
}

std::optional<std::vector<std::uint8_t>> DosFiles::Read(std::string_view dosPath, std::size_t mostBytes) const {
  std::error_code error;
  const fs::path path = Resolve(dosPath);
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const auto size = fs::file_size(path, error);
  std::vector<std::uint8_t> bytes(error ? mostBytes : std::min<std::uintmax_t>(size, mostBytes));
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  bytes.resize(std::size_t(in.gcount()));
  return bytes;
}

bool DosFiles::Write(std::string_view dosPath, std::span<const std::uint8_t> bytes) const {
  const fs::path target = WriteTarget(dosPath);
  const DirectoryLock writing(target.parent_path(), LOCK_SH);
  return ReplaceFile(target, bytes);
}

std::optional<std::string> DosFiles::SetAside(std::string_view dosPath, std::string_view why) const {
  const fs::path target = WriteTarget(dosPath);
  std::error_code error;
  if (!fs::is_regular_file(target, error)) return std::nullopt;
  for (int n = 1; n <= kNameTries; ++n) {
    const std::string name =
        target.filename().string() + "." + std::string(why) + (n == 1 ? "" : "-" + std::to_string(n));
    const fs::path aside = target.parent_path() / name;
    if (RenameNoReplace(target, aside)) return name;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<FileHold> DosFiles::Hold(std::string_view dosPath, bool wait) {
  const fs::path target = WriteTarget(dosPath);
  const std::string lockName =
      std::string(kTemporaryPrefix) + Lower(target.filename().string()) + std::string(kLockSuffix);
  return holds_.Hold(target.parent_path() / lockName, wait);
}

bool DosFiles::Exists(std::string_view dosPath) const {
  std::error_code error;
  return fs::exists(Resolve(dosPath), error);
}

std::vector<std::string> DosFiles::Find(std::string_view dosMask) const {
  const fs::path typed(UnixPath(dosMask));
  const std::string mask = typed.filename().string();
  std::vector<fs::path> dirs;
  if (typed.is_absolute()) {
    dirs = {Walk("/", typed.parent_path())};
  } else {
    dirs = {Walk(dirs_.Player, typed.parent_path())};
    if (dirs_.Data != dirs_.Player) dirs.push_back(Walk(dirs_.Data, typed.parent_path()));
  }
  std::vector<std::string> names;
  const auto listed = [&](const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameIgnoringCase(n, name); });
  };
  for (const fs::path& dir : dirs) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(kTemporaryPrefix) && MatchesDosMask(mask, name) && !listed(name)) names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::int64_t DosFiles::FreeSpace() const {
  struct statvfs info {};
  if (::statvfs(dirs_.Player.c_str(), &info) != 0) return 0;
  return std::int64_t(info.f_bavail) * std::int64_t(info.f_frsize);
}

}  // namespace trollwick
