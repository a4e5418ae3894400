// data/pictures/*.yaml: pixel art, one character a pixel, through a legend of colours.
#include <algorithm>
#include <map>

#include "data_sources.h"

namespace trollwick::tools {

namespace {

using Legend = std::map<char, std::uint8_t>;

// Takes the base legend by value and lays the node's entries over that copy, so a picture can
// redefine a character without changing the shared legend. With no node the base comes back as it
// is.
Legend ReadLegend(const YamlSource& source, const YAML::Node& node, Legend legend) {
  if (!node) return legend;
  if (!node.IsMap()) source.Fail(node, "a legend maps characters to colours 0-15");
  for (const auto& pair : node) {
    const std::string key = source.Text(pair.first, 1, "a legend character");
    if (key.empty()) source.Fail(pair.first, "a legend character is missing");
    legend[key[0]] = std::uint8_t(source.Int(pair.second, 0, 15, "a colour"));
  }
  return legend;
}

// The picture's rows as colours, row by row; every row the same width.
std::vector<std::vector<std::uint8_t>> ReadRows(const YamlSource& source, const YAML::Node& entry,
                                                const Legend& legend) {
  const YAML::Node rowsNode = source.Need(entry, "rows");
  const std::string text = source.Text(rowsNode, 100'000, "the rows");
  std::vector<std::vector<std::uint8_t>> rows;
  std::size_t start = 0;
  // The rows of a "rows: |" block start on the line after the node's mark.
  for (int lineNumber = 1; start < text.size(); ++lineNumber) {
    // The text ab, newline, cd has 5 characters: the first pass cuts 0 to 2 and moves start to 3,
    // the second finds no newline, cuts up to 5 and sets start to 6, which ends the loop.
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    // Blank lines add no row but still count in lineNumber, so the line named in later errors
    // keeps step with the text.
    if (line.empty()) continue;
    std::vector<std::uint8_t> row;
    for (char c : line) {
      const auto it = legend.find(c);
      if (it == legend.end())
        source.Fail(rowsNode, lineNumber, std::string("the character '") + c + "' is not in the legend");
      row.push_back(it->second);
    }
    if (!rows.empty() && row.size() != rows.front().size())
      source.Fail(rowsNode, lineNumber, "the rows differ in width");
    rows.push_back(std::move(row));
  }
  // Guarantees callers at least one row and, since blank lines are skipped, at least one column;
  // they use rows.front() without checking.
  if (rows.empty()) source.Fail(rowsNode, "the picture has no rows");
  return rows;
}

// Copies a picture of fixed size into one of the catalog's square pictures. The rows count from 0
// while At counts from 1, so rows[0][0] lands at At(1, 1).
template <int Size>
void FillSquare(const YamlSource& source, const YAML::Node& entry, const Legend& legend, SquarePicture<Size>& picture) {
  const auto rows = ReadRows(source, entry, legend);
  if (rows.size() != std::size_t(Size) || rows.front().size() != std::size_t(Size))
    source.Fail(entry, "the picture must be " + std::to_string(Size) + " x " + std::to_string(Size));
  for (int y = 1; y <= Size; ++y)
    for (int x = 1; x <= Size; ++x) picture.At(x, y) = rows[std::size_t(y - 1)][std::size_t(x - 1)];
}

}  // namespace

// Legend and rows both sit at the root here, as the source holds a single picture. ReadRows has
// made the rows equally wide, so comparing with the first one is enough.
std::vector<std::vector<std::uint8_t>> ReadIconPicture(const YamlSource& source) {
  const auto rows = ReadRows(source, source.Root(), ReadLegend(source, source.Need(source.Root(), "legend"), {}));
  if (rows.size() != rows.front().size()) source.Fail(source.Root(), "the icon must be square");
  return rows;
}

// Packs the pictures end to end into one buffer, two pixels a byte, and notes in the directory
// where each begins. Bytes after the last picture stay 0.
void ReadFishPictures(const YamlSource& source, CompiledData& data) {
  Catalog& catalog = data.Catalog;
  const Legend legend = ReadLegend(source, source.Need(source.Root(), "legend"), {});
  const YAML::Node pictures = source.NeedSequence(source.Root(), "pictures", kPictures);
  catalog.PictureBuffer.assign(std::size_t(kPictureBufferSize), 0);
  std::size_t next = 0;  // the buffer is filled in picture order
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const YAML::Node& entry = pictures[i];
    const int number = int(source.Int(entry, "number", 1, kPictures));
    // The place in the list must equal the number, because pictures are packed in list order while
    // the directory is indexed by number.
    if (number != int(i) + 1) source.Fail(entry, "pictures must be listed in order; expected " + std::to_string(i + 1));
    const auto rows = ReadRows(source, entry, ReadLegend(source, entry["legend"], legend));
    const std::size_t width = rows.front().size();
    // An even width leaves no half byte at the end of a row, and 254 is the largest even number
    // that fits the byte PicWidth.
    if (width % 2 != 0 || width > 254) source.Fail(entry, "a picture's width must be even and at most 254");
    if (rows.size() > 255) source.Fail(entry, "a picture may have at most 255 rows");
    const std::size_t size = width / 2 * rows.size();
    if (next + size > std::size_t(kPictureBufferSize))
      source.Fail(entry, "picture " + std::to_string(number) + " does not fit the picture buffer of " +
                             std::to_string(kPictureBufferSize) + " bytes");
    PictureDirEntry& dir = catalog.PictureDir[number];
    dir.PicWidth = std::uint8_t(width);
    dir.PicHeight = std::uint8_t(rows.size());
    // Offsets count from 1. A first picture 16 wide and 10 high takes 16 / 2 * 10 = 80 bytes from
    // offset 1, so the second begins at offset 81.
    dir.PicOffset = std::uint16_t(next + 1);
    // The left pixel goes in the high four bits: colours 10 and 3 give 10 * 16 + 3 = 163.
    for (const auto& row : rows)
      for (std::size_t x = 0; x < width; x += 2) catalog.PictureBuffer[next++] = std::uint8_t(row[x] << 4 | row[x + 1]);
  }
}

// TileCodeSet must be filled before this runs, since the last check compares the drawn tiles with
// it.
void ReadTilePictures(const YamlSource& source, CompiledData& data) {
  const Legend legend = ReadLegend(source, source.Need(source.Root(), "legend"), {});
  StartupFileLists& lists = data.Lists;
  lists.File02Tiles.clear();
  lists.File08Tiles.clear();
  std::bitset<256> seen;
  int endBlocks = 0;
  YAML::Node firstEnd;
  for (const YAML::Node& entry : source.NeedSequence(source.Root(), "tiles")) {
    const int code = int(source.Int(entry, "code", 1, 255));
    if (seen.test(std::size_t(code))) source.Fail(entry, "tile " + std::to_string(code) + " is drawn twice");
    seen.set(std::size_t(code));
    const bool file08 = entry["file"] && source.Int(entry, "file", 2, 8) == 8;
    if (code >= kEndTileCode && file08) source.Fail(entry, "the end block belongs to file02");
    // The error points at the earlier end block, since that one turned out not to be the last.
    if (code >= kEndTileCode && ++endBlocks > 1)
      source.Fail(firstEnd, "only one tile, the last block, may have a code from 102 up");
    if (code >= kEndTileCode) firstEnd = entry;
    (file08 ? lists.File08Tiles : lists.File02Tiles).push_back(code);
    FillSquare(source, entry, ReadLegend(source, entry["legend"], legend), data.Catalog.TilePictures[code]);
  }
  if (endBlocks == 0) source.Fail(source.Root(), "one tile must have a code from 102 up (the last block)");
  if (lists.File08Tiles.size() != std::size_t(kFile08Tiles))
    source.Fail(source.Root(), "exactly four tiles belong to file 8");
  // The end block goes last.
  std::stable_partition(lists.File02Tiles.begin(), lists.File02Tiles.end(), [](int c) { return c < kEndTileCode; });
  for (int code = 1; code <= kMaxTileCode; ++code)
    if (data.Catalog.TileCodeSet.test(std::size_t(code)) && !seen.test(std::size_t(code)))
      source.Fail(source.Root(), "tile code " + std::to_string(code) + " has terrain but no picture");
}

void ReadRigPictures(const YamlSource& source, CompiledData& data) {
  const Legend legend = ReadLegend(source, source.Need(source.Root(), "legend"), {});
  const YAML::Node pictures = source.NeedSequence(source.Root(), "pictures", 3);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const YAML::Node& entry = pictures[i];
    const int number = int(source.Int(entry, "number", 35, 37));
    // The place in the list fixes the number: the first entry must be 35 and the third 37, and
    // number then indexes Picture18 directly.
    if (number != 35 + int(i)) source.Fail(entry, "the rig pictures are 35, 36 and 37 in order");
    FillSquare(source, entry, ReadLegend(source, entry["legend"], legend), data.Catalog.Picture18[number]);
  }
}

}  // namespace trollwick::tools
