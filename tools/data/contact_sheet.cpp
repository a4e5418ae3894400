// trolldata contact-sheet --source DIR --out FILE: every fish picture, map tile and rig
// picture at four times its size under its number, in one PNG for reviewing the art.
#include "contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "output_file.h"
#include "platform/pc/font8x8.h"
#include "platform/pc/png_writer.h"
#include "tool_options.h"

namespace trollwick::tools {

namespace {

constexpr int kScale = kSheetScale;
constexpr int kGap = kSheetGap;
constexpr int kLabelScale = 2;
constexpr int kLabelHeight = kSheetLabelHeight;
constexpr Rgb kBackground{24, 24, 28};
constexpr Rgb kText{240, 240, 240};

// One picture to show: colours 0-15, or -1 where nothing is drawn.
struct Swatch {
  std::string Label;
  int Width = 0;
  int Height = 0;
  std::vector<int> Pixels;  // row by row
};

// Item points into the sections the layout was made from, so they must outlive it unchanged. X and
// Y are the top left corner of the label; the picture starts kLabelHeight below.
struct Placed {
  const Swatch* Item;
  int X, Y;
};

// Unpacks a picture stored two pixels to a byte, the left one in the high four bits, with
// PicOffset counted from 1. For a width of 10, the pixel at x = 3, y = 1 lies 1 * 5 + 1 = 6 bytes
// after the first and takes the low four bits.
Swatch FishSwatch(const Catalog& catalog, int number) {
  const PictureDirEntry& dir = catalog.PictureDir[number];
  Swatch s{std::to_string(number), dir.PicWidth, dir.PicHeight, {}};
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x) {
      const std::size_t at = std::size_t(dir.PicOffset - 1 + y * (s.Width / 2) + x / 2);
      // Bytes past the end of the buffer read as 0, so a picture that runs over is still drawn at
      // its full size.
      const int byte = at < catalog.PictureBuffer.size() ? catalog.PictureBuffer[at] : 0;
      const int colour = x % 2 == 0 ? byte >> 4 : byte & 15;
      s.Pixels.push_back(colour == dir.PicTransparent ? -1 : colour);
    }
  return s;
}

// transparent: the colour left out, or -1 for none (tiles cover their square).
template <int Size>
Swatch SquareSwatch(const SquarePicture<Size>& picture, std::string label, int transparent = -1, int repeatX = 1,
                    int repeatY = 1) {
  Swatch s{std::move(label), Size * repeatX, Size * repeatY, {}};
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x) {
      // At is asked for positions counted from 1, and the remainder repeats the picture: with Size
      // 16, x = 17 reads column 17 % 16 + 1 = 2.
      const int colour = picture.At(x % Size + 1, y % Size + 1);
      s.Pixels.push_back(colour == transparent ? -1 : colour);
    }
  return s;
}

// Joins the tiles of both lists in one sorted copy, so the sheet shows them by rising code
// whichever list holds them.
std::vector<int> TileCodes(const StartupFileLists& lists) {
  std::vector<int> codes = lists.File02Tiles;
  codes.insert(codes.end(), lists.File08Tiles.begin(), lists.File08Tiles.end());
  std::sort(codes.begin(), codes.end());
  return codes;
}

// The sections of the sheet, each a heading and its swatches.
struct Section {
  std::string Heading;
  std::vector<Swatch> Items;
};

std::vector<Section> SheetSections(const CompiledData& data) {
  const Catalog& catalog = data.Catalog;
  std::vector<Section> sections(4);
  sections[0].Heading = "FISH PICTURES 1-84";
  for (int n = 1; n <= kPictures; ++n) sections[0].Items.push_back(FishSwatch(catalog, n));
  sections[1].Heading = "MAP TILES";
  for (int code : TileCodes(data.Lists))
    sections[1].Items.push_back(SquareSwatch(catalog.TilePictures[code], std::to_string(code)));
  sections[2].Heading = "MOVING WATER, 3 x 2 TILES (THE SEAMS MUST NOT SHOW)";
  for (int code : {36, 37, 38})
    sections[2].Items.push_back(SquareSwatch(catalog.TilePictures[code], std::to_string(code), -1, 3, 2));
  // Rig pictures are put by exclusive-or with colour 13 drawn black, which leaves the screen as it is.
  sections[3].Heading = "RIG PICTURES";
  for (int n : {35, 36, 37}) sections[3].Items.push_back(SquareSwatch(catalog.Picture18[n], std::to_string(n), 13));
  return sections;
}

// A character takes 8 * 2 = 16 pixels, so a two-digit label is 32 wide.
int LabelWidth(const std::string& text) { return int(text.size()) * 8 * kLabelScale; }

struct Heading {
  const std::string* Text;
  int Y;
};

struct Layout {
  std::vector<Heading> Headings;
  std::vector<Placed> Swatches;
  int Height = 0;
};

// Flows the swatches left to right under their headings.
Layout LayOut(const std::vector<Section>& sections) {
  Layout layout;
  int y = kGap;
  for (const Section& section : sections) {
    layout.Headings.push_back({&section.Heading, y});
    y += kLabelHeight + kGap / 2;
    int x = kGap, rowHeight = 0;
    for (const Swatch& s : section.Items) {
      // The label can be wider than the picture, so the larger of the two sets the space and
      // neighbouring labels do not overlap.
      const int w = std::max(s.Width * kScale, LabelWidth(s.Label));
      // With a right limit of 1920 - 16 = 1904, an item 128 wide at x = 1800 would end at 1928 and
      // moves to the next row. The first item of a row stays where it is even if it is too wide,
      // as a new row would give it no more room.
      if (x > kGap && x + w > kSheetWidth - kGap) {
        x = kGap;
        y += rowHeight + kGap;
        rowHeight = 0;
      }
      layout.Swatches.push_back({&s, x, y});
      x += w + kGap;
      rowHeight = std::max(rowHeight, kLabelHeight + s.Height * kScale);
    }
    // rowHeight still holds the last row, which no wrap has added yet.
    y += rowHeight + 2 * kGap;
  }
  layout.Height = y;
  return layout;
}

void PutPixel(RgbImage& image, int x, int y, Rgb colour) {
  if (x >= 0 && y >= 0 && x < image.Width && y < image.Height) image.Pixels[std::size_t(y * image.Width + x)] = colour;
}

void DrawText(RgbImage& image, int x, int y, const std::string& text) {
  const auto& font = Font8x8();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = font[std::uint8_t(text[i])];
    // Each set bit of the glyph becomes a 2 by 2 block: d runs from 0 to 3, d % 2 giving the
    // column and d / 2 the row. The high bit is the leftmost pixel.
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if (glyph[std::size_t(row)] & (0x80 >> col))
          for (int d = 0; d < kLabelScale * kLabelScale; ++d)
            PutPixel(image, x + (int(i) * 8 + col) * kLabelScale + d % kLabelScale,
                     y + row * kLabelScale + d / kLabelScale, kText);
  }
}

void DrawSwatch(RgbImage& image, const Placed& placed) {
  const Swatch& s = *placed.Item;
  DrawText(image, placed.X, placed.Y, s.Label);
  const int top = placed.Y + kLabelHeight;
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x) {
      const int colour = s.Pixels[std::size_t(y * s.Width + x)];
      // x + y changes parity between neighbouring pixels, which makes the checkerboard, each
      // square 4 image pixels wide.
      const Rgb rgb = colour < 0 ? kSheetChecker[(x + y) % 2] : PcColours()[std::size_t(colour)];
      for (int d = 0; d < kScale * kScale; ++d)
        PutPixel(image, placed.X + x * kScale + d % kScale, top + y * kScale + d / kScale, rgb);
    }
}

}  // namespace

RgbImage ContactSheetImage(const CompiledData& data) {
  const std::vector<Section> sections = SheetSections(data);
  // The layout points into sections until the last swatch is drawn, so sections is kept as a
  // local. The image's height is known only once the layout is done.
  const Layout layout = LayOut(sections);
  RgbImage image;
  image.Width = kSheetWidth;
  image.Height = layout.Height;
  image.Pixels.assign(std::size_t(image.Width * image.Height), kBackground);
  for (const Heading& heading : layout.Headings) DrawText(image, kGap, heading.Y, *heading.Text);
  for (const Placed& placed : layout.Swatches) DrawSwatch(image, placed);
  return image;
}

int ContactSheet(const ToolOptions& options) {
  const std::filesystem::path source = options.Get("source", "data");
  const std::string out = options.Get("out", "sheet.png");
  CompiledData data;
  try {
    data = CompileDataSources(source);
  } catch (const SourceError& e) {
    std::fprintf(stderr, "trolldata: %s\n", e.what());
    return 1;
  }
  if (const auto failure = WriteOutputPng(out, ContactSheetImage(data))) {
    std::fprintf(stderr, "trolldata: %s\n", failure->c_str());
    return 1;
  }
  return 0;
}

}  // namespace trollwick::tools
