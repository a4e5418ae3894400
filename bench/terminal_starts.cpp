// Starts the terminal game again and again in a terminal of its own, 80x25, and prints the
// milliseconds from each start to the title on the screen, one a line:
//   bench_terminal_starts TROLLWICK GAMEDIR STARTS
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kTitle = "TROLLWICK VERSION 2.2";
constexpr int kGiveUpMillis = 5000;

// Milliseconds from the start until the title shows, or -1.
double StartToTitle(const char* binary, const char* gameDir) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int terminal = -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child < 0) return -1;
  if (child == 0) {
    setenv("TERM", "xterm-256color", 1);
    execl(binary, binary, "--terminal", "--dir", gameDir, static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  double millis = -1;
  for (;;) {
    pollfd output{terminal, POLLIN, 0};
    if (poll(&output, 1, kGiveUpMillis) != 1) break;
    char buffer[4096];
    const ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got <= 0) break;
    shown.append(buffer, std::size_t(got));
    if (shown.find(kTitle) != std::string::npos) {
      millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(terminal);
  return millis;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_terminal_starts TROLLWICK GAMEDIR STARTS\n");
    return 2;
  }
  for (int i = 0; i < std::stoi(argv[3]); ++i) {
    const double millis = StartToTitle(argv[1], argv[2]);
    if (millis < 0) {
      std::fprintf(stderr, "bench_terminal_starts: the title never showed\n");
      return 1;
    }
    std::printf("%.2f\n", millis);
  }
  return 0;
}
