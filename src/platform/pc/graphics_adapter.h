// The PC's graphics adapter: indexed-colour pages for each display mode, the drawing and
// background colours, and the drawing operations of the graphics library.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace trollwick {

struct Rgb {
  std::uint8_t R, G, B;
};

// The sixteen colours of the PC, in text colour order.
const std::array<Rgb, 16>& PcColours();

struct ColumnSpan {
  int Left = 0, Right = -1;  // none
};

struct GraphicsPage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;        // one colour index per pixel, row by row
  std::uint64_t Version = 0;               // counts changes of pixels, for the frontends
  std::vector<std::uint64_t> RowVersions;  // by row: the Version its pixels last changed at
  // The Version at which the display last showed the page, and by row the columns of every
  // change since then (of a row unchanged since then, nothing to go by).
  std::uint64_t ShownVersion = 0;
  std::vector<ColumnSpan> RowSpans;
};

struct DisplayGeometry {
  int Width = 0;
  int Height = 0;
  int Pages = 0;
  int Colours = 0;  // 2, 4 or 16
};

// The screen of a driver and mode, or nothing when the pair is not one we provide.
std::optional<DisplayGeometry> GeometryOf(int driver, int mode);

class GraphicsAdapter {
 public:
  bool IsOpen() const { return open_; }
  int Driver() const { return driver_; }
  int Mode() const { return mode_; }
  const DisplayGeometry& Geometry() const { return geometry_; }

  int Open(int driver, int mode);  // kGraphicsOk or kGraphicsInvalidMode
  void Close();

  void SetActivePage(int page);
  void SetVisualPage(int page);
  int ActivePage() const { return active_; }
  int VisualPage() const { return visual_; }
  const GraphicsPage& Page(int page) const { return pages_.at(std::size_t(page)); }
  // The display has shown the visual page as it is now.
  void MarkShown();

  void ClearDevice();
  int MaxX() const { return geometry_.Width - 1; }
  int MaxY() const { return geometry_.Height - 1; }
  void SetColor(int colour) { colour_ = MaskColour(colour); }
  int Color() const { return colour_; }
  void SetBkColor(int colour);
  int BkColor() const { return background_; }
  std::uint64_t PaletteVersion() const { return paletteVersion_; }

  void Line(int x1, int y1, int x2, int y2);
  void PutPixel(int x, int y, int colour);
  int GetPixel(int x, int y) const;
  std::size_t ImageSize(int x1, int y1, int x2, int y2) const;
  GraphicsImage GetImage(int x1, int y1, int x2, int y2) const;
  void PutImage(int x, int y, const GraphicsImage& image, PutMode mode);
  void OutTextXY(int x, int y, std::string_view cp437);

  // The colour a pixel index shows as, through the palette and the background colour.
  Rgb ShownColour(int index) const;

  // The character drawn at (x, y) in the 8x8 font on the given page, if the 8x8 block
  // there holds exactly one glyph in one colour; a blank block reads as a space.
  std::optional<std::uint8_t> ReadCharacter(int page, int x, int y) const;

 private:
  int MaskColour(int colour) const { return colour & (geometry_.Colours - 1); }
  GraphicsPage& Active() { return pages_[std::size_t(active_)]; }
  void Plot(int x, int y, int colour);
  // A drawing that leaves a pixel as it was changes no version.
  static void SetPixel(GraphicsPage& page, int x, int y, std::uint8_t colour);
  // Row y changed in columns left..right at the page's current Version.
  static void RowChanged(GraphicsPage& page, int y, int left, int right);

  bool open_ = false;
  int driver_ = 0;
  int mode_ = 0;
  DisplayGeometry geometry_{};
  std::vector<GraphicsPage> pages_;
  int active_ = 0;
  int visual_ = 0;
  int colour_ = 15;
  int background_ = 0;
  std::uint64_t paletteVersion_ = 0;
};

}  // namespace trollwick
