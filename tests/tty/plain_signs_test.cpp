#include "platform/tty/plain_signs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace trollwick {
namespace {

// Every sign a tile of the shipped terrain shows keeps a plain sign of its own, so a map
// drawn without UTF-8 tells apart all that it tells apart with it.
TEST(PlainSigns, EveryTerrainSignStaysApart) {
  std::ifstream terrain(std::string(TROLLWICK_SOURCE_DIR) + "/data/terrain.yaml");
  ASSERT_TRUE(terrain);
  const std::regex glyph(R"(glyph: (\d+))");
  std::set<int> glyphs;
  for (std::string line; std::getline(terrain, line);)
    if (std::smatch m; std::regex_search(line, m, glyph)) glyphs.insert(std::stoi(m[1]));
  ASSERT_GE(glyphs.size(), 20u);
  std::map<std::pair<char, bool>, int> drawnFor;
  for (const int g : glyphs) {
    const PlainSign sign = PlainSignOf(std::uint8_t(g));
    EXPECT_NE(sign.Char, ' ') << g;
    EXPECT_NE(sign.Char, '?') << g << " has no plain sign";
    const auto [at, fresh] = drawnFor.emplace(std::pair(sign.Char, sign.LineDrawing), g);
    EXPECT_TRUE(fresh) << g << " and " << at->second << " are both drawn " << sign.Char;
  }
}

TEST(PlainSigns, AsciiStaysAndFramesBecomeLines) {
  struct Case {
    std::uint8_t Cp437;
    PlainSign Sign;
  };
  for (const Case& c : {Case{'A', {'A', false}}, Case{'~', {'~', false}}, Case{0, {' ', false}}, Case{196, {'q', true}},
                        Case{205, {'q', true}}, Case{179, {'x', true}}, Case{186, {'x', true}}, Case{218, {'l', true}},
                        Case{201, {'l', true}}, Case{217, {'j', true}}, Case{188, {'j', true}}, Case{197, {'n', true}},
                        Case{219, {'0', true}}, Case{130, {'?', false}}})
    EXPECT_EQ(PlainSignOf(c.Cp437), c.Sign) << int(c.Cp437);
}

}  // namespace
}  // namespace trollwick
