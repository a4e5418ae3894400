// trolldata COMMAND [OPTIONS]: the data compiler's entry; one line per subcommand.
#include <cstdio>
#include <string_view>

#include "tool_options.h"

namespace trollwick::tools {
// Each is defined outside this file, and its result becomes the program's exit code.
int BuildData(const ToolOptions& options);
int BuildWorlds(const ToolOptions& options);
int BuildRecords(const ToolOptions& options);
int BuildInstructions(const ToolOptions& options);
int CompileWorld(const ToolOptions& options);
int ContactSheet(const ToolOptions& options);
int Icon(const ToolOptions& options);
}  // namespace trollwick::tools

namespace {

// One row serves both dispatch and help: Name is what the user types, Run is called with the
// parsed options, Help is printed by Usage.
struct Command {
  std::string_view Name;
  int (*Run)(const trollwick::tools::ToolOptions&);
  std::string_view Help;
};

constexpr Command kCommands[] = {
    {"build-data", trollwick::tools::BuildData, "--source DIR --out DIR   the ten start-up data files"},
    {"build-worlds", trollwick::tools::BuildWorlds, "--source DIR --out DIR   the built-in worlds"},
    {"build-records", trollwick::tools::BuildRecords, "--source DIR --out DIR   the first records files"},
    {"build-instructions", trollwick::tools::BuildInstructions, "--source DIR --out DIR   the instructions text"},
    {"world", trollwick::tools::CompileWorld,
     "--source DIR --world FILE [--out FILE] [--preview text|colour]   one world (a player's own)"},
    {"contact-sheet", trollwick::tools::ContactSheet,
     "--source DIR --out FILE.png   every picture and tile at 4x, for review"},
    {"icon", trollwick::tools::Icon, "--source DIR --size N --out FILE.png   the game's icon, N pixels square"},
};

int Usage() {
  std::fputs("usage: trolldata COMMAND [OPTIONS]\n", stderr);
  // A string_view need not end in a null, so each length is passed as the precision, which printf
  // requires to be an int.
  for (const Command& c : kCommands)
    std::fprintf(stderr, "  %.*s %.*s\n", int(c.Name.size()), c.Name.data(), int(c.Help.size()), c.Help.data());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Without a command there is no argv[1] to build the name from.
  if (argc < 2) return Usage();
  const std::string_view name = argv[1];
  for (const Command& c : kCommands) {
    if (c.Name != name) continue;
    trollwick::tools::ToolOptions options;
    // Skips the program and command names: "trolldata icon --size 32" has argc 4, so the parser
    // gets the two arguments "--size" and "32". If it refuses them, the command never runs.
    if (!trollwick::tools::ParseToolOptions(argc - 2, argv + 2, options)) return Usage();
    return c.Run(options);
  }
  // Reached only when no row matched the name exactly.
  return Usage();
}
