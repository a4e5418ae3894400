// trolldata COMMAND [OPTIONS]: the data compiler's entry; one line per subcommand.
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "tool_options.h"

namespace trollwick::tools {
// The result of each of these becomes the exit status of the tool, by way of RunCommand and main.
int BuildData(const ToolOptions& options);
int BuildWorlds(const ToolOptions& options);
int BuildRecords(const ToolOptions& options);
int BuildInstructions(const ToolOptions& options);
int CompileWorld(const ToolOptions& options);
int ContactSheet(const ToolOptions& options);
int Icon(const ToolOptions& options);
}  // namespace trollwick::tools

namespace {

struct Command {
  std::string_view Name;
  int (*Run)(const trollwick::tools::ToolOptions&);
  std::string_view Options;  // the names of the options it takes
  std::string_view Help;
};

// Options is what the parser accepts and Help is only printed, so a new option must go into both.
// Each Options string separates its names by spaces, the form ParseToolOptions splits.
constexpr Command kCommands[] = {
    {"build-data", trollwick::tools::BuildData, "source out", "--source DIR --out DIR   the ten start-up data files"},
    {"build-worlds", trollwick::tools::BuildWorlds, "source out", "--source DIR --out DIR   the built-in worlds"},
    {"build-records", trollwick::tools::BuildRecords, "source out", "--source DIR --out DIR   the first records files"},
    {"build-instructions", trollwick::tools::BuildInstructions, "source out",
     "--source DIR --out DIR   the instructions text"},
    {"world", trollwick::tools::CompileWorld, "source world out preview",
     "--source DIR --world FILE [--out FILE] [--preview text|colour]   one world (a player's own)"},
    {"contact-sheet", trollwick::tools::ContactSheet, "source out",
     "--source DIR --out FILE.png   every picture and tile at 4x, for review"},
    {"icon", trollwick::tools::Icon, "source size out",
     "--source DIR --size N --out FILE.png   the game's icon, N pixels square"},
};

// A string_view need not end in a null byte, so each text is printed with its length given. printf
// takes that length as an int, hence the casts.
void PrintCommand(std::FILE* to, const Command& c) {
  std::fprintf(to, " %.*s %.*s\n", int(c.Name.size()), c.Name.data(), int(c.Help.size()), c.Help.data());
}

void PrintUsage(std::FILE* to) {
  std::fputs(
      "Usage: trolldata COMMAND [OPTION]...\n"
      "Compiles TROLLWICK's data files from their readable sources. An option's value follows it\n"
      "(--out DIR) or its '=' (--out=DIR).\n\n",
      to);
  for (const Command& c : kCommands) {
    // PrintCommand starts with one space, which follows "trolldata" in a command's own usage; this
    // second one indents the list.
    std::fputc(' ', to);
    PrintCommand(to, c);
  }
  std::fputs(
      "\n  --help      show this help and exit (COMMAND --help: that command's)\n"
      "  --version   show the version and exit\n",
      to);
}

// Bad usage ends with status 2, which keeps it apart from the 1 that BuildWorlds and CompileWorld
// return for a faulty source.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "trolldata: %s\nTry 'trolldata --help' for more information.\n", message.c_str());
  return 2;
}

// argv[0] must be the subcommand's name, since the parser starts at argv[1]. Options are parsed in
// full before help is looked at, so a bad option is reported even next to --help.
int RunCommand(const Command& command, int argc, char** argv) {
  trollwick::tools::ToolOptions options;
  if (const auto problem = trollwick::tools::ParseToolOptions(argc, argv, command.Options, options))
    return UsageError(std::string(command.Name) + ": " + *problem);
  if (options.Help) {
    std::fputs("Usage: trolldata", stdout);
    PrintCommand(stdout, command);
    return 0;
  }
  return command.Run(options);
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file-size limit a write that goes too far must fail (EFBIG) and be reported,
  // not end the tool on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc < 2) return UsageError("name a command");
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  if (name == "--version") {
    std::printf("trolldata %s\n", TROLLWICK_VERSION);
    return 0;
  }
  // Dropping the program's name shifts the arguments: for "trolldata world --out x" RunCommand
  // gets three, with "world" as argv[0].
  for (const Command& c : kCommands)
    if (c.Name == name) return RunCommand(c, argc - 1, argv + 1);
  return UsageError((name.starts_with("-") ? "unknown option '" : "unknown command '") + std::string(name) + "'");
}
