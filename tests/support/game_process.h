// The game's own binary as a separate process playing by the pipe protocol: each line of
// keys is answered with the screen the game next waits on. Two of them on one directory
// are two games sharing a player's files.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace trollwick::testing {

class GameProcess {
 public:
  GameProcess(const std::string& binary, const std::filesystem::path& directory, int seed) {
    int toGame[2];
    int fromGame[2];
    if (::pipe2(toGame, O_CLOEXEC) != 0 || ::pipe2(fromGame, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(toGame[0], STDIN_FILENO);
      ::dup2(fromGame[1], STDOUT_FILENO);
      const std::string dir = directory.string();
      const std::string seedText = std::to_string(seed);
      ::execl(binary.c_str(), binary.c_str(), "--headless", "--keys", "-", "--seed", seedText.c_str(), "--dir",
              dir.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    keys_ = ::fdopen(toGame[1], "w");
    screens_ = ::fdopen(fromGame[0], "r");
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() {
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      Finish();
    }
  }

  // Types a line of keys and gives the screen the game then waits on.
  std::string Type(const std::string& keys) {
    std::fputs((keys + "{Snap}\n").c_str(), keys_);
    std::fflush(keys_);
    std::string line;
    while (ReadLine(line) && !line.starts_with("--- snap ")) {
    }
    std::string screen;
    for (int row = 0; row < 25 && ReadLine(line); ++row) screen += line + "\n";
    return screen;
  }
  // Ends the keys and waits for the game to end; its exit status.
  int Finish() {
    if (keys_ != nullptr) std::fclose(keys_);
    keys_ = nullptr;
    std::string line;
    while (ReadLine(line)) {
    }
    if (screens_ != nullptr) std::fclose(screens_);
    screens_ = nullptr;
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return status_;
  }

 private:
  bool ReadLine(std::string& line) {
    line.clear();
    if (screens_ == nullptr) return false;
    for (int c = std::fgetc(screens_); c != EOF; c = std::fgetc(screens_)) {
      if (c == '\n') return true;
      line += char(c);
    }
    return !line.empty();
  }

  pid_t pid_ = -1;
  int status_ = -1;
  std::FILE* keys_ = nullptr;
  std::FILE* screens_ = nullptr;
};

}  // namespace trollwick::testing
