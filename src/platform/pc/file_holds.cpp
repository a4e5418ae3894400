#include "platform/pc/file_holds.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace trollwick {

namespace {

constexpr int kTaken = -2;   // another game holds it
constexpr int kNoLock = -1;  // no lock file can be made here

bool SameFile(int fd, const std::filesystem::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// The locked descriptor of the lock file. A holder removes the file as it lets go, so a
// lock won on a file that is no longer the one of that name is tried again.
int Lock(const std::filesystem::path& lockFile, bool wait) {
  for (;;) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return kNoLock;
    int locked = 0;
    while ((locked = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB))) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
      const bool taken = errno == EWOULDBLOCK;
      ::close(fd);
      return taken ? kTaken : kNoLock;
    }
    if (SameFile(fd, lockFile)) return fd;
    ::close(fd);
  }
}

void Unlock(const std::filesystem::path& lockFile, int fd) {
  ::unlink(lockFile.c_str());
  ::close(fd);
}

}  // namespace

std::optional<FileHold> FileHolds::Hold(const std::filesystem::path& lockFile, bool wait) {
  const std::string key = lockFile.string();
  auto found = held_->find(key);
  if (found == held_->end()) {
    const int fd = Lock(lockFile, wait);
    if (fd == kTaken) return std::nullopt;
    found = held_->emplace(key, Held{fd, 0}).first;
  }
  ++found->second.Count;
  return FileHold([held = held_, key] {
    const auto entry = held->find(key);
    if (entry == held->end() || --entry->second.Count > 0) return;
    if (entry->second.Fd >= 0) Unlock(key, entry->second.Fd);
    held->erase(entry);
  });
}

void RemoveUnheldLockFile(const std::filesystem::path& lockFile) {
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, lockFile)) {
    Unlock(lockFile, fd);
    return;
  }
  ::close(fd);
}

}  // namespace trollwick
