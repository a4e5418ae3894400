/*
 * Starts the game as a child process with pipes on its standard input and output, and trades keys
 * for screens over them. Type sends one line ending in {Snap} and ReadSnap then blocks until a
 * whole screen arrives or the output ends, so the two sides take turns. Finish closes the pipes
 * and reaps the child; the destructor calls it too, and the reset members make a second call just
 * return -1.
 */
#include "game_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

extern char** environ;

namespace trollwick::bot {

GameProcess::GameProcess(const std::string& binary, const std::string& directory, std::uint32_t seed,
                         const std::vector<std::string>& options) {
  // Closed on exec, so that games started at the same time by other threads do not hold
  // this one's pipes open.
  std::array<int, 2> input{}, output{};
  if (pipe2(input.data(), O_CLOEXEC) != 0) return;
  if (pipe2(output.data(), O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  const std::string seedText = std::to_string(seed);
  std::vector<std::string> args{binary, "--headless", "--keys", "-", "--seed", seedText, "--dir", directory};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copies of these ends. Were output[1] kept open here, reading would never
  // see end of file after the game exits.
  close(input[0]);
  close(output[1]);
  toGame_ = fdopen(input[1], "w");
  fromGame_ = fdopen(output[0], "r");
}

GameProcess::~GameProcess() { Finish(); }

std::optional<Screen> GameProcess::Type(const std::string& keys) {
  if (toGame_ == nullptr) return std::nullopt;
  // A game that has ended closes its end of the pipe; writing must not kill us.
  std::signal(SIGPIPE, SIG_IGN);
  // The flush pushes the keys out of the stdio buffer; without it the game and ReadSnap would each
  // wait for the other.
  if (std::fprintf(toGame_, "%s{Snap}\n", keys.c_str()) < 0 || std::fflush(toGame_) != 0) return std::nullopt;
  return ReadSnap();
}

std::optional<Screen> GameProcess::ReadSnap() {
  char* line = nullptr;
  std::size_t capacity = 0;
  std::vector<std::string> lines;
  bool header = false;
  while (getline(&line, &capacity, fromGame_) > 0) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!header) {
      header = text.starts_with("--- snap ");
      continue;
    }
    lines.push_back(text);
    if (lines.size() == kScreenRows) break;
  }
  std::free(line);
  if (lines.size() < kScreenRows) return std::nullopt;
  return Screen(lines);
}

int GameProcess::Finish() {
  // Closing the input comes first, since that is how the game sees its keys end; reading on to end
  // of file then keeps it from blocking on a full pipe before waitpid.
  if (toGame_ != nullptr) std::fclose(toGame_);
  toGame_ = nullptr;
  if (fromGame_ != nullptr) {
    // Whatever the game still says (its last screen) is not needed.
    std::array<char, 4096> rest{};
    while (std::fread(rest.data(), 1, rest.size(), fromGame_) > 0) {
    }
    std::fclose(fromGame_);
  }
  fromGame_ = nullptr;
  int status = -1;
  if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  pid_ = -1;
  return status;
}

}  // namespace trollwick::bot
