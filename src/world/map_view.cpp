/*
 * Draws square tiles around an angler, either as coloured characters or as images captured
 * beforehand. The map view and the grid view differ only in the cell range, marker cell, left
 * offset, tile lookup and water phase they hand to one shared cell loop. On a graphics screen
 * PrepareTileImages has to fill the world's images before a view is drawn, since drawing only
 * copies them. With two pages a view is built on the hidden page and then shown, and the page
 * numbers kept in the screen state swap, so successive views alternate pages.
 */
#include "world/map_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/terrain.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

constexpr int kTileSize = 16;
// The water frames drawn as a water picture scrolled by a shift; the last three current
// codes have no frame of their own and are never drawn.
constexpr TileRange kScrolledWaterFrames{39, 56};
constexpr TileRange kUnframedCurrent{57, kFastCurrent.Last};

// Frames of phases 1..3 for each of the twelve water codes of a kind (by code - 36, mod 12).
constexpr int kWaterFrames[12][3] = {
    {48, 49, 50}, {50, 49, 48}, {41, 40, 39}, {39, 40, 41}, {51, 52, 53}, {53, 52, 51},
    {44, 43, 42}, {42, 43, 44}, {54, 55, 56}, {56, 55, 54}, {47, 46, 45}, {45, 46, 47},
};

bool IsWalker(int code) { return code == kWalkerMarker || code == kOtherWalker; }
// Water, rapids, weeds and the rest a walker can only stand in by wading.
bool StandsInWater(int marker, int under) { return IsWalker(marker) && kWater.Contains(under); }
// Code 0 and codes above the last tile are skipped before TileInfo or TileImage is indexed; their
// cells keep what the screen already showed.
bool Drawable(int code) { return code >= 1 && code <= kMaxTileCode; }

// The cells of a view that are drawn, and where the view sits on the screen.
struct ViewLayout {
  int FirstColumn, LastColumn, FirstRow, LastRow;
  int MarkerColumn, MarkerRow;
  int PixelLeft;  // added to the cell's x pixel
};

// The picture and shift that make the scrolled water frames 39..56.
void WaterPictureOf(int code, int& picture, int& shift) {
  // Three frames share one picture, scrolled by 4, 8 and 12 pixels; the first nine codes scroll
  // horizontally, the other nine vertically. Code 50 gives k = 11, group 3 and step 12: the first
  // slow-current picture with shift 112, which is 12 pixels vertically.
  const int k = code - kScrolledWaterFrames.First;
  const int group = k / 3;
  const int step = (k % 3 + 1) * 4;
  picture = kSlowCurrent.First + group % 3;
  shift = group < 3 ? step : 100 + step;
}

void DrawTextCell(MapViewContext& view, int column, int row, int code, int under) {
  Platform& pc = view.Shell.Pc;
  const TileInfoRecord& info = view.Catalog.TileInfo[code];
  std::uint8_t attribute = MarkerAttribute(view.Catalog, code, under);
  // Converted last, so that it works on the final mix of marker and water colours.
  if (view.Shell.Screen.MonoColour != 0) attribute = ApplyMonoAttribute(view.Shell, attribute);
  pc.GotoXY(column, row);
  pc.SetTextAttribute(attribute);
  pc.Write(std::string(1, char(info.Glyph)));
}

// The phase is asked for only when a current tile is drawn as an image, so water on a text screen
// stands still.
template <typename CodeAt, typename Phase>
void DrawCells(MapViewContext& view, const ViewLayout& layout, bool inBoat, CodeAt codeAt, Phase phase) {
  const ScreenState& screen = view.Shell.Screen;
  Platform& pc = view.Shell.Pc;
  const bool graphics = screen.GraphicsActive != 0;
  if (graphics && screen.TwoPages) {
    pc.SetVisualPage(screen.OtherPage);
    pc.SetActivePage(screen.DrawPage);
  }
  for (int i = layout.FirstColumn; i <= layout.LastColumn; ++i) {
    for (int j = layout.FirstRow; j <= layout.LastRow; ++j) {
      // The tile beneath is kept apart from the marker that replaces it, because the marker's look
      // depends on whether it stands in water.
      const int under = codeAt(i, j);
      int code = under;
      if (i == layout.MarkerColumn && j == layout.MarkerRow) code = inBoat ? kBoatMarker : kWalkerMarker;
      if (!Drawable(code)) continue;  // no terrain to show
      if (!graphics) {
        DrawTextCell(view, i + 5, j + 2, code, under);
        continue;
      }
      if (kCurrent.Contains(code)) code = WaterFrame(code, phase(code));
      // Only the tile width is scaled, not PixelLeft. With PixelLeft 48, column 3 of row 2 lands
      // at x 80, y 24 at scale 1, and at x 112, y 24 at scale 2.
      const int px = screen.HorizontalScale * (i - 1) * kTileSize + layout.PixelLeft;
      pc.PutImage(px, (j - 1) * kTileSize + 8, MarkerImage(view.World, code, under), PutMode::Copy);
    }
  }
  if (graphics && screen.TwoPages) {
    ScreenState& pages = view.Shell.Screen;
    // The finished page becomes visible and the other one is the next target. The subtraction
    // works only while the two fields hold 0 and 1, one each.
    pc.SetVisualPage(pages.DrawPage);
    pages.DrawPage = 1 - pages.DrawPage;
    pages.OtherPage = 1 - pages.OtherPage;
  }
}

}  // namespace

int WaterFrame(int code, int phase) {
  // Phase 0 is the unscrolled picture, shared by four codes in a row; the other phases come from
  // the table. Code 45 gives row 9: phase 0 shows 38, phase 2 shows 55.
  const int row = (code - kCurrent.First) % 12;
  if (phase == 0) return kCurrent.First + row / 4;
  return kWaterFrames[row][(phase - 1) % 3];
}

// Fast water advances each second, slow water every two: at second 5 the phases are 1 and 2.
int MapWaterPhase(int code, int seconds) { return code >= kFastCurrent.First ? seconds % 4 : (seconds / 2) % 4; }

int GridPhase(Platform& pc) { return int(std::trunc(pc.GetTime().Hundredths / kGridTickHundredths)) % 4; }

int GridWaterPhase(int code, int hundredths) {
  // At 60 hundredths fast water is in tick 4, so phase 0, while slow water is in phase 2. The 25
  // below is two ticks and has to change together with kGridTickHundredths.
  if (code >= kFastCurrent.First) return int(std::trunc(hundredths / kGridTickHundredths)) % 4;
  return (hundredths / 25) % 4;
}

namespace {

// The pixels of a tile picture, but none of the colour `transparent` (-1: all of them).
void DrawTilePixels(trollwick::Shell& shell, const Catalog& catalog, int px, int py, int code, int shift,
                    int transparent) {
  const int hs = shift >= 1 && shift <= 100 ? shift : 0;
  const int vs = shift >= 101 && shift <= 255 ? shift - 100 : 0;
  const int scale = shell.Screen.HorizontalScale;
  const int mode = shell.Screen.DisplayMode;
  const TilePicture& picture = catalog.TilePictures[code];
  for (int i = 1; i <= kTileSize; ++i) {
    for (int j = 1; j <= kTileSize; ++j) {
      // The picture is indexed from 1, hence the shift to 0 and back around the wrap: with hs =
      // 12, j = 6 reads column 17 % 16 + 1 = 2.
      int colour = picture.At((j - 1 + hs) % kTileSize + 1, (i - 1 + vs) % kTileSize + 1);
      // Tested before the recolouring below, so `transparent` is compared with the picture's own
      // colour.
      if (colour == transparent) continue;
      if (mode == kCga && code == kLilyPads && colour == 7) colour = 0;
      if (mode == kHercules) {
        if (kWeeds.Contains(code)) {
          if (colour == 7) colour = 0;
        } else if (colour == 6 || colour == 10) {
          colour = 7;
        } else if (colour == 2) {
          colour = 0;  // green stays dark, so grass never looks like the lit water
        }
      }
      // Pixels start at px + scale and py + 1. At scale 2 the columns cover px + 2 to px + 33,
      // exactly the rectangle PrepareTileImages captures.
      shell.Pc.PutPixel(px + j * scale, py + i, colour);
      if (scale == 2) shell.Pc.PutPixel(px + 2 * j + 1, py + i, colour);
    }
  }
}

}  // namespace

void DrawTilePicture(trollwick::Shell& shell, const Catalog& catalog, int px, int py, int code, int shift) {
  DrawTilePixels(shell, catalog, px, py, code, shift, -1);
}

void DrawHoleSign(MapViewContext& view, int col, int row) {
  trollwick::Shell& shell = view.Shell;
  if (shell.Screen.GraphicsActive == 0) {
    PrintAt(shell, col, row, 14, 1, "H");
    return;
  }
  const CellPixel at = PixelOfCell(shell, col, row);
  const ScreenState& screen = shell.Screen;
  // Both pages get the sign, so it stays visible whichever is shown. DrawPage comes last and is
  // therefore left active.
  for (int page : {screen.OtherPage, screen.DrawPage}) {
    if (screen.TwoPages) shell.Pc.SetActivePage(page);
    shell.Pc.PutImage(at.X, at.Y, view.World.Images.TileImage[kHoleSquare.First], PutMode::Copy);
    if (!screen.TwoPages) break;
  }
}

const GraphicsImage& MarkerImage(const WorldState& world, int marker, int under) {
  return StandsInWater(marker, under) ? world.Images.WalkerOnWater[marker] : world.Images.TileImage[marker];
}

std::uint8_t MarkerAttribute(const Catalog& catalog, int marker, int under) {
  const std::uint8_t own = catalog.TileInfo[marker].Colour;
  if (!StandsInWater(marker, under)) return own;
  // The high four bits are the background, the low four the marker's own colour: 0x2E over 0x1B
  // gives 0x1E.
  return std::uint8_t((catalog.TileInfo[under].Colour & 0xF0) | (own & 0x0F));
}

void PrepareTileImages(MapViewContext& view) {
  trollwick::Shell& shell = view.Shell;
  Platform& pc = shell.Pc;
  const ScreenState& screen = shell.Screen;
  if (screen.TwoPages) {
    pc.SetVisualPage(screen.OtherPage);
    pc.SetActivePage(screen.DrawPage);
  }
  const int scale = screen.HorizontalScale;
  for (int code = 1; code <= kMaxTileCode; ++code) {
    if (view.Catalog.TileCodeSet[std::size_t(code)] && !kUnframedCurrent.Contains(code)) {
      int picture = code;
      int shift = 0;
      if (kScrolledWaterFrames.Contains(code)) WaterPictureOf(code, picture, shift);
      DrawTilePicture(shell, view.Catalog, 0, 0, picture, shift);
    }
    // Every code keeps an image, drawn or not, so no lookup can miss.
    view.World.Images.TileImage[code] = pc.GetImage(scale, 1, 17 * scale - 1, kTileSize);
  }
  // The walker's picture stands on grass: its corner colour.
  for (int marker : {kOtherWalker, kWalkerMarker}) {
    // Water goes down first; the walker is then laid over it without his background colour, and
    // the mix is captured.
    DrawTilePicture(shell, view.Catalog, 0, 0, kOpenWater, 0);
    DrawTilePixels(shell, view.Catalog, 0, 0, marker, 0, view.Catalog.TilePictures[marker].At(1, 1));
    view.World.Images.WalkerOnWater[marker] = pc.GetImage(scale, 1, 17 * scale - 1, kTileSize);
  }
  if (screen.TwoPages) {
    pc.SetActivePage(screen.DrawPage);
    pc.SetVisualPage(screen.DrawPage);
  }
  view.World.Images.Made = true;
}

void DrawMapView(MapViewContext& view, int x, int y, bool inBoat) {
  // The player sits at cell (8, 5) of 16 x 10; night fishing leaves the 3 x 3 cells around him.
  // For a player at (20, 30), cell (1, 1) shows square (13, 26).
  const ViewLayout layout = view.NightFishing ? ViewLayout{7, 9, 4, 6, 8, 5, 0} : ViewLayout{1, 16, 1, 10, 8, 5, 0};
  auto codeAt = [&](int i, int j) { return int(TileAt(view.World, x + i - 8, y + j - 5)); };
  Platform& pc = view.Shell.Pc;
  auto phase = [&](int code) { return MapWaterPhase(code, pc.GetTime().Second); };
  DrawCells(view, layout, inBoat, codeAt, phase);
}

void RedrawMapView(MapViewContext& view, int x, int y, bool inBoat, const std::function<void()>& statusLines) {
  ScreenState& screen = view.Shell.Screen;
  ClearScreen(view.Shell);
  if (screen.GraphicsActive != 0 && screen.TwoPages) {
    // Page 0 is drawn while page 1 shows, then page 1 while page 0 shows.
    screen.DrawPage = 0;
    screen.OtherPage = 1;
    // Each call swaps the pages, so the second fills page 1 and leaves DrawPage at 0 again.
    DrawMapView(view, x, y, inBoat);
    DrawMapView(view, x, y, inBoat);
  } else {
    DrawMapView(view, x, y, inBoat);
  }
  if (statusLines) statusLines();
}

const CellGrid& GridCells(const WorldState& world, int source, int currentHole) {
  // `currentHole` matters only for source 0. The result refers into the world, so it must not
  // outlive it.
  if (source == 0) return world.Holes[currentHole].Cells;
  return world.RapidsList[source].Cells;
}

void DrawGridView(MapViewContext& view, const CellGrid& cells, int column, int row, bool inBoat) {
  // At scale 1 the 48 pixels centre the 160-pixel grid in the 256-pixel width of the map view.
  ViewLayout layout{1, 10, 1, 10, column, row, 48};
  if (view.NightFishing) {
    // Clamped because cells exist only for 1 to 10: at column 1 the night view shows columns 1 and
    // 2.
    layout.FirstColumn = std::max(1, column - 1);
    layout.LastColumn = std::min(10, column + 1);
    layout.FirstRow = std::max(1, row - 1);
    layout.LastRow = std::min(10, row + 1);
  }
  auto codeAt = [&](int i, int j) { return int(cells[i][j]); };
  Platform& pc = view.Shell.Pc;
  auto phase = [&](int code) { return GridWaterPhase(code, pc.GetTime().Hundredths); };
  DrawCells(view, layout, inBoat, codeAt, phase);
}

}  // namespace trollwick
