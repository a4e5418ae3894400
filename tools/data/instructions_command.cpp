// build-instructions: the instructions text, written in UTF-8 for the editor, as the PC
// bytes the game's viewer shows.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "output_file.h"
#include "platform/pc/cp437.h"
#include "tool_options.h"

namespace trollwick::tools {

int BuildInstructions(const ToolOptions& options) {
  const std::filesystem::path source = std::filesystem::path(options.Get("source", "data")) / "troll2.doc";
  const std::filesystem::path out = options.Get("out", ".");
  std::ifstream in(source);
  if (!in) {
    std::fprintf(stderr, "trolldata: cannot read %s\n", source.string().c_str());
    return 1;
  }
  std::vector<std::uint8_t> bytes;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string screen = Utf8ToCp437(line);
    // The viewer shows 80 columns; a character the PC cannot draw comes out as '?'.
    if (std::count(screen.begin(), screen.end(), '?') != std::count(line.begin(), line.end(), '?') ||
        screen.size() > 80) {
      std::fprintf(stderr, "trolldata: %s:%d: %s\n", source.string().c_str(), number,
                   screen.size() > 80 ? "longer than 80 columns" : "a character the PC cannot show");
      return 1;
    }
    bytes.insert(bytes.end(), screen.begin(), screen.end());
    bytes.push_back('\n');
  }
  std::filesystem::create_directories(out);
  if (const auto failure = WriteOutputFile(out / "troll2.doc", bytes)) {
    std::fprintf(stderr, "trolldata: %s\n", failure->c_str());
    return 1;
  }
  return 0;
}

}  // namespace trollwick::tools
