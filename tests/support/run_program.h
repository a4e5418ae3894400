// Runs one of the project's programs through the shell, as a person would, and keeps what
// it printed (standard output and error together) and its exit status.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace trollwick::testing {

struct Output {
  int Status = -1;  // -1: ended by a signal, or could not be started
  std::string Text;
};

// arguments is a shell command line (redirections and here-documents allowed); environment
// is "NAME=value ..." for a player of a home of their own, with none of the test's XDG
// variables.
inline Output RunProgram(const std::string& program, const std::string& arguments,
                         const std::string& environment = "") {
  Output output;
  const std::string clean =
      environment.empty()
          ? ""
          : "env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_DATA_DIRS -u TROLLWICK_DATA_DIR " + environment + " ";
  FILE* pipe = popen(("exec 2>&1; " + clean + program + " " + arguments).c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.Text.append(buffer.data(), n);
  const int status = pclose(pipe);
  output.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

}  // namespace trollwick::testing
