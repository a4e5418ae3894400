#include "platform/pc/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

namespace trollwick {
namespace fs = std::filesystem;

namespace {

constexpr int kNameTries = 100;

// Opens a new temporary beside the target, of a name no other write has (two games may
// write the same file at once); -1, with errno, when none can be made.
int OpenTemporary(const fs::path& target, fs::path& temporary) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  for (int tries = 0; tries < kNameTries; ++tries) {
    std::string unique(6, ' ');
    for (char& c : unique) c = kLetters[random() % kLetters.size()];
    temporary = target.parent_path() / (std::string(kTemporaryPrefix) + target.filename().string() + "." + unique +
                                        std::string(kTemporarySuffix));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Everything to the file, then to the disk itself; the errno of what failed, 0 when none.
int WriteWhole(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    written += std::size_t(n);
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// After a rename the directory entry itself must reach the disk for the new file to
// survive a power cut.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Failed(int error, std::error_code* why) {
  if (why) *why = std::error_code(error, std::generic_category());
  return false;
}

}  // namespace

bool ReplaceFile(const fs::path& path, std::span<const std::uint8_t> bytes, std::error_code* why) {
  fs::path temporary;
  const int fd = OpenTemporary(path, temporary);
  if (fd < 0) return Failed(errno, why);
  int error = WriteWhole(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return Failed(error, why);
  }
  SyncDirectory(path.parent_path());
  if (why) why->clear();
  return true;
}

}  // namespace trollwick
