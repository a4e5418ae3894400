/*
 * Draws the side view of a retrieve with text characters: water, bed, rod, fish, lure and bobber.
 * StartTextSideView resets the view for a new cast, and the rod, rig and fish steps then take over
 * the turn's state in 640 x 200 pixel coordinates without drawing it. DrawTextSideView turns that
 * state into a grid of cells and writes it out, so a step becomes visible at the next draw. The
 * fish step places a hooked or nibbling fish at the lure, so it has to run after the rig step.
 */
#include "fishing/text_side_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fishing/bite_and_fight.h"
#include "fishing/depth_finder.h"
#include "fishing/retrieve.h"
#include "pictures/side_view.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

// The screen the cells stand for: 640 x 200, four pixels a foot, 16 x 8 pixels a cell.
constexpr int kMaxY = 199;
constexpr int kFootWidth = 4;
// At four pixels a foot a cell spans 4 feet, so the 32 columns cover 512 pixels, or 128 feet.
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 8;
constexpr int kViewRight = 510;   // a fish picture reaching past it is not drawn
constexpr int kRightLimit = 493;  // nor a lure or bobber placed past it
constexpr int kRisingToLeap = 2;
constexpr double kBottomMargin = 0.8;  // how far down a fish may reach over the bottom

// The glyphs (code page 437) and colours of the cells.
constexpr char kSurface = '_';
constexpr char kHalfWater = char(223);  // upper half block
constexpr char kBed = char(176);        // light shade
constexpr char kLure = 'J';
constexpr char kBobber = char(235);        // a float on its stem
constexpr char kTiltedBobber = char(229);  // the stem pulled aside
constexpr char kRodLevel = char(196);
constexpr int kSkyColours = 0x07;
constexpr int kBankColour = 7;
constexpr int kBedColour = 6;
constexpr int kFishColour = 14;
constexpr int kHookedColour = 15;
constexpr int kLureColour = 15;
constexpr int kBobberColour = 12;
constexpr int kWideFish = 40;  // pixels: a fish this wide is drawn in three cells

// The rod-down notice's cells on row 7, which the view leaves to it.
constexpr int kRodDownRow = 7;
// Columns 2 to 25 are 24 cells, exactly the length of "Beware! Rod is set down!", so a changed
// text needs a changed range.
constexpr int kRodDownFirst = 2;
constexpr int kRodDownLast = 25;

// Colours is a text attribute: foreground in the low four bits, background in bits 4 to 6.
struct Cell {
  char Glyph = ' ';
  int Colours = kSkyColours;
};

using Grid = std::array<std::array<Cell, kTextViewColumns>, kTextViewBottom - kTextViewTop + 1>;

// Folds a distance onto the two 64-foot windows: 150 feet becomes 86, at pixel 344, and 200
// becomes 136 and then 72, at pixel 288. From 256 feet on nothing is subtracted, so the result is
// 1024 or more, beyond the right limit.
int ScreenX(int feet) {
  if (feet < 256) {
    if (feet > 192) feet -= 64;
    if (feet > 128) feet -= 64;
  }
  return feet * kFootWidth;
}

// Depth is in inches, as the rig step's division by 12 shows: 240 lies 99 pixels below the surface
// (99.5 cut off).
int ScreenYOfDepth(int surfaceY, double depth) { return surfaceY + int(std::trunc(kMaxY * depth / 480)); }

// A foot outside the profile counts as depth 0, which WaterBottomAt reports as dry.
int ProfileAt(const DepthProfile& profile, int foot) {
  return foot >= 0 && foot < int(profile.size()) ? profile[std::size_t(foot)] : 0;
}

// The first 64 foot columns are feet 0 to 63 and the others count on from WindowStart: if that is
// 128, column 70 is foot 134.
int FootOfColumn(const TextSideView& view, int column) { return column < 64 ? column : view.WindowStart + column - 64; }

// The drawn bottom of pixel column x: the water reaches from the surface down to it.
int WaterBottomAt(const TextSideView& view, int x, bool& dry) {
  const int depth = ProfileAt(view.Profile, FootOfColumn(view, x / kFootWidth));
  dry = depth <= 0;
  const int b = int(std::trunc(view.SurfaceY + depth * double(kMaxY) / 479.0));
  // std::clamp requires BottomY to be at least 8 here.
  return std::clamp(b, 8, view.BottomY);
}

// The size a fish picture has on the 640 x 200 screen: twice as wide as stored.
void PictureSize(const TextSideView& view, const FishSlot& fish, int& w, int& h) {
  w = h = 0;
  // An unknown picture leaves the size at 0 x 0; such a fish can still be placed and then shows as
  // a single glyph.
  if (!PictureDir::Contains(fish.Picture)) return;
  const PictureDirEntry& entry = view.Catalog.PictureDir[fish.Picture];
  w = 2 * entry.PicWidth;
  h = entry.PicHeight;
}

bool SticksIntoBottom(const TextSideView& view, int x, int y, int w, int h) {
  // Tests the columns at the picture's left and right edges, and either one is enough to hide the
  // fish. The left one is held at 1 because foot column c - 1 is looked up.
  for (const int c : {std::max(1, x / kFootWidth), (x + w) / kFootWidth})
    if (y + h > (view.SurfaceY + ProfileAt(view.Profile, FootOfColumn(view, c - 1))) * kBottomMargin) return true;
  return false;
}

int MaxRiseSpeedOf(const TextSideView& view, const FishSlot& fish) {
  return SpeciesTable::Contains(fish.Species) ? view.Catalog.SpeciesTable[fish.Species].MaxRiseSpeed() : 0;
}

// One fish, placed as the side view places it at (x, y) this frame.
void PlaceFish(const RetrieveContext& context, TextSideView& view, int slot, int x, int y) {
  const FishSlot& fish = view.Slots[slot];
  TextFishTrail& trail = view.Trails[slot];
  // The trail is read at this frame's entry and written at the other one, so while the frames
  // alternate, each call finds the position stored by the call before.
  const int frame = context.Spot.Frame == 2 ? 2 : 1;
  const int other = 3 - frame;
  const bool hooked = slot == context.Spot.Rig.HookedSlot;
  int w = 0, h = 0;
  PictureSize(view, fish, w, h);
  // From here on x = 0 means that the fish is hidden.
  if (x + w > kViewRight) x = 0;
  if (x > 0 && SticksIntoBottom(view, x, y, w, h)) x = 0;
  int speed = fish.Speed;
  // A hooked or leaping fish keeps its own speed and may move any distance at once; for the others
  // the speed comes from the change in x.
  if (!hooked && fish.State != kRisingToLeap) {
    const int old = trail.X[frame];
    speed = (old - x) / 2;
    trail.Speed = speed;
    const int limit = MaxRiseSpeedOf(view, fish);
    // Moving from 200 to 240 gives speed -20; with a limit of 6 the fish gets only to 206. An old
    // x of 0 means there is no earlier position, so a fish coming into view is not held back.
    if (x > 0 && old != 0 && std::abs(speed) > limit) x = old > x ? old - limit : old + limit;
  }
  TextFish& shown = view.Fish[slot];
  if (x > 0 && y > 0 && y + h < view.BottomY) {
    // A negative speed means x has grown, so the fish faces right.
    shown = {x, y, w, h, speed < 0, hooked};
    trail.X[other] = x;
    trail.Y[other] = y;
  } else {
    shown = {};
    // Clearing the trail lets the fish reappear anywhere without the speed limit.
    trail.X[other] = trail.Y[other] = 0;
  }
}

// A slot that took a new fish starts with no trail.
void FollowSlot(TextSideView& view, int slot) {
  const FishSlot& fish = view.Slots[slot];
  TextFishTrail& trail = view.Trails[slot];
  // Species and length together tell fish apart; if either differs, the trail is wiped so that the
  // new fish is not held near the old one's position.
  if (trail.Species == fish.Species && trail.Length == fish.Length) return;
  trail = {};
  trail.Species = fish.Species;
  trail.Length = fish.Length;
}

// Cells outside the view are ignored, so callers may let glyphs hang over an edge. The background
// stays: colour 14 on a 0x10 cell gives 0x1E.
void Put(Grid& grid, int column, int row, char glyph, int foreground) {
  if (column < 1 || column > kTextViewColumns || row < kTextViewTop || row > kTextViewBottom) return;
  Cell& cell = grid[std::size_t(row - kTextViewTop)][std::size_t(column - 1)];
  cell.Glyph = glyph;
  cell.Colours = (cell.Colours & 0x70) | foreground;
}

// The cell a pixel falls in.
int ColumnOf(int x) { return x / kCellWidth + 1; }
int RowOf(int y) { return y / kCellHeight + 1; }

void WaterCells(const TextSideView& view, Grid& grid) {
  // The background has three colour bits, so the bright bit is dropped: 9 becomes 1.
  const int water = view.Pictures.WaterColour & 7;
  const int surfaceRow = RowOf(view.SurfaceY - 1);
  for (int row = kTextViewTop; row <= kTextViewBottom; ++row) {
    const int top = (row - 1) * kCellHeight;
    for (int column = 1; column <= kTextViewColumns; ++column) {
      Cell& cell = grid[std::size_t(row - kTextViewTop)][std::size_t(column - 1)];
      if (row == surfaceRow) cell = {kSurface, kSkyColours};
      if (top < view.SurfaceY || top > view.BottomY) continue;
      bool dry = false;
      const int b = WaterBottomAt(view, (column - 1) * kCellWidth + kCellWidth / 2, dry);
      const int colour = dry ? kBankColour : water;
      // With b = 100, the row with top 88 is all water (94 <= 100), the one with top 96 is half
      // water (98 <= 100 but 102 > 100), and the one with top 104 is bed.
      if (top + 6 <= b)
        cell = {' ', colour << 4};
      else if (top + 2 <= b)
        cell = {kHalfWater, colour};
      else
        cell = {kBed, kBedColour};
    }
  }
}

// Measures the angle in cells, not pixels, because cells are twice as tall on this scale's pixel
// count as they look: 16 pixels across and 8 up is one cell each way, 45 degrees, and gives '/'.
char RodGlyph(ScreenPoint from, ScreenPoint to) {
  const double across = double(to.X - from.X) / kCellWidth;
  const double up = double(from.Y - to.Y) / kCellHeight;
  double degrees = std::atan2(up, across) * 180 / 3.14159265358979;
  if (degrees < 0) degrees += 180;  // a line has no direction
  if (degrees < 22.5 || degrees >= 157.5) return kRodLevel;
  if (degrees < 67.5) return '/';
  return degrees < 112.5 ? '|' : '\\';
}

void RodCells(const TextSideView& view, Grid& grid) {
  // StartTextSideView sets the bend to 0, so the rod stays out of the picture until a rod step
  // supplies one.
  if (!view.RodShown || view.RodBend == 0) return;
  const std::vector<ScreenPoint> points =
      RodPoints(view.Catalog, view.RodItem, view.RodBend, {1, view.SurfaceY - 5}, view.RodTarget, view.RodForce, kEga);
  const int colour = RodColourOn(kEga, view.RodItem);
  // Each cell the rod passes through shows the way it leaves the cell.
  for (std::size_t i = 0; i < points.size();) {
    std::size_t next = i;
    while (next < points.size() && ColumnOf(points[next].X) == ColumnOf(points[i].X) &&
           RowOf(points[next].Y) == RowOf(points[i].Y))
      ++next;
    // From where the rod enters the cell to where it enters the next (or ends).
    ScreenPoint from = points[i];
    const ScreenPoint to = next < points.size() ? points[next] : points[next - 1];
    // A last cell with a single point has no direction of its own, so the point before it is used
    // as the start.
    if (next == points.size() && next - i == 1 && i > 0) from = points[i - 1];
    Put(grid, ColumnOf(points[i].X), RowOf(points[i].Y), RodGlyph(from, to), colour);
    i = next;
  }
}

void FishCells(const TextSideView& view, Grid& grid) {
  for (int slot = 1; slot <= kFishSlots; ++slot) {
    const TextFish& fish = view.Fish[slot];
    if (fish.X <= 0) continue;
    const bool wide = fish.W >= kWideFish;
    std::string glyphs = fish.Hooked ? "<*>" : fish.FacesRight ? "><>" : "<><";
    if (!wide) glyphs = fish.Hooked ? "*" : fish.FacesRight ? ">" : "<";
    // For X = 100 and W = 48 the centre is pixel 124, column 8, and the three glyphs fill columns
    // 7 to 9.
    const int centre = ColumnOf(fish.X + fish.W / 2);
    const int row = RowOf(fish.Y + fish.H / 2);
    const int first = centre - int(glyphs.size()) / 2;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
      Put(grid, first + int(i), row, glyphs[i], fish.Hooked ? kHookedColour : kFishColour);
  }
}

void RigCells(const TextSideView& view, Grid& grid) {
  constexpr int kPictureCentre = 9;  // of an 18 x 18 rig picture
  if (view.BobberDrawn)
    Put(grid, ColumnOf(view.BobberX + kPictureCentre), RowOf(view.BobberY + kPictureCentre),
        view.BobberTilted ? kTiltedBobber : kBobber, kBobberColour);
  if (view.LureShown)
    Put(grid, ColumnOf(view.LureX + kPictureCentre), RowOf(view.LureY + kPictureCentre), kLure, kLureColour);
}

bool LeftToTheGame(const TextSideView& view, int column, int row) {
  return view.RodDown && row == kRodDownRow && column >= kRodDownFirst && column <= kRodDownLast;
}

void WriteCells(TextSideView& view, const Grid& grid) {
  Shell& shell = view.Shell;
  Platform& pc = shell.Pc;
  // The cursor and attribute are put back at the end, so text the game writes next lands where it
  // would have without the view.
  const int col = pc.WhereX(), row = pc.WhereY(), attribute = pc.TextAttribute();
  for (int r = kTextViewTop; r <= kTextViewBottom; ++r) {
    int c = 1;
    while (c <= kTextViewColumns) {
      const Cell& first = grid[std::size_t(r - kTextViewTop)][std::size_t(c - 1)];
      if (LeftToTheGame(view, c, r)) {
        ++c;
        continue;
      }
      std::string run;
      const int start = c;
      // A run of one colour goes out in a single write; it also ends at the notice, whose cells
      // must not be overwritten.
      while (c <= kTextViewColumns && !LeftToTheGame(view, c, r) &&
             grid[std::size_t(r - kTextViewTop)][std::size_t(c - 1)].Colours == first.Colours)
        run += grid[std::size_t(r - kTextViewTop)][std::size_t(c++ - 1)].Glyph;
      pc.GotoXY(start, r);
      pc.SetTextAttribute(ApplyMonoAttribute(shell, std::uint8_t(first.Colours)));
      pc.Write(run);
    }
  }
  pc.SetTextAttribute(attribute);
  pc.GotoXY(col, row);
}

}  // namespace

void StartTextSideView(TextSideView& view, const Rig& rig, double castDistance, double sinkWeight, int stock) {
  const int feet = int(std::trunc(castDistance));
  view.WindowStart = ViewWindowStart(feet);
  // Agrees with ScreenX: 150 feet in a window starting at 128 gives 4 * 86 = 344.
  view.LureX = kFootWidth * (feet + 64 - view.WindowStart);
  view.LureY = view.SurfaceY + 12;
  view.LureShown = true;
  view.BobberDrawn = rig.RigBobber != 0;
  view.BobberX = view.LureX;
  view.BobberY = view.SurfaceY - 12;
  view.BobberTilted = std::trunc(sinkWeight) > 0;
  view.RodShown = view.Shell.Settings.ShowRodAfterCast == 1;
  view.RodItem = rig.RigRod;
  view.RodBend = 0;
  view.RodDown = false;
  view.Fish.Fill({});
  for (int slot = 1; slot <= std::min(stock, kFishSlots); ++slot) {
    view.Trails[slot].X.Fill(0);
    view.Trails[slot].Y.Fill(0);
  }
  DrawTextSideView(view);
}

void TextRodStep(const RetrieveContext& context, TextSideView& view) {
  // Taken over even while the rod is hidden, because WriteCells needs it to spare the notice.
  view.RodDown = context.Spot.RodDown;
  if (!view.RodShown) return;
  view.RodItem = context.Session.Rig.RigRod;
  view.RodBend = context.Spot.RodBend;
  view.RodTarget = {view.LureX, view.LureY};
  view.RodForce = int(std::trunc(10 * context.Cast.Force));
}

void TextRigStep(const RetrieveContext& context, TextSideView& view) {
  const Rig& rig = context.Session.Rig;
  const double depth = context.Spot.Rig.Depth;
  // The lure is drawn 10 feet further out than it is, and never nearer than 10: with 60 feet of
  // line at depth 120, 60 - 10 + 10 = 60 feet, pixel 240.
  const int h = std::max(int(std::trunc(context.Cast.LineOut - depth / 12)) + 10, 10);
  view.LureX = ScreenX(h);
  view.LureY = ScreenYOfDepth(view.SurfaceY, depth);
  view.LureShown = view.LureY < view.BottomY && view.LureX < kRightLimit;
  view.BobberDrawn = false;
  if (rig.RigBobber == 0) return;
  // A nibbling fish tilts the bobber: the side view draws how hard it pulls.
  const bool nibbling = context.Fight.NibbleSlot != 0;
  double pull = context.Spot.SinkWeight + context.Cast.ShownForce;
  // With this bobber half the pull is enough: 0.8 counts as 1.6 and passes 1.5.
  if (rig.RigBobber == kKeenBobber) pull *= 2;
  view.BobberTilted = nibbling || pull > 1.5;
  view.BobberX = view.LureX;
  view.BobberY = view.SurfaceY - 12;
  if (depth > rig.BobberDepth) view.BobberY += int(std::trunc(depth)) - rig.BobberDepth;
  view.BobberDrawn = view.BobberY < view.BottomY && view.BobberX < kRightLimit;
}

void TextFishStep(const RetrieveContext& context, TextSideView& view) {
  view.RodDown = context.Spot.RodDown;
  if (context.Spot.Stock <= 0) return;  // the fish take no turn, and stay where they were drawn
  const SpotState& spot = context.Spot;
  const int nibbling = context.Fight.NibbleSlot;
  for (int slot = 1; slot <= kFishSlots; ++slot) {
    const FishSlot& fish = view.Slots[slot];
    if (fish.Species == 0) {
      view.Fish[slot] = {};
      continue;
    }
    FollowSlot(view, slot);
    if (slot == spot.Rig.HookedSlot || slot == nibbling) {
      PlaceFish(context, view, slot, view.LureX, view.LureY);
      continue;
    }
    int p = LinePosition(fish.X, fish.Y, spot.FarPoint, spot.Angler);
    // Fish beyond foot 127 are hidden, and those beyond 63 too while LcrMode is on; position 0
    // becomes x = 0, which PlaceFish does not show.
    if (p > 63 && (spot.LcrMode != kLcrOff || p > 127)) p = 0;
    const int x = ScreenX(p);
    PlaceFish(context, view, slot, x, x == 0 ? 0 : ScreenYOfDepth(view.SurfaceY, fish.Depth));
  }
}

void TextWindowAfterHelp(const RetrieveContext& context, TextSideView& view) {
  view.WindowStart = ViewWindowStart(int(std::trunc(context.Cast.LineOut - context.Spot.Rig.Depth / 12)));
}

void TextNearWindow(TextSideView& view) { view.WindowStart = 64; }

void TextFishGone(TextSideView& view, int slot) {
  // A number that is no slot, such as 0, changes nothing and skips the redraw.
  if (!FishSlots::Contains(slot)) return;
  view.Fish[slot] = {};
  DrawTextSideView(view);
}

void TextRodGone(TextSideView& view) {
  view.RodShown = false;
  // Gives the notice's cells back to the view, so the redraw below covers them.
  view.RodDown = false;
  DrawTextSideView(view);
}

// Water has to come first because it sets whole cells, whose backgrounds the later glyphs keep.
// After that the later layer wins a shared cell: fish over rod, bobber and lure over fish.
void DrawTextSideView(TextSideView& view) {
  Grid grid{};
  WaterCells(view, grid);
  RodCells(view, grid);
  FishCells(view, grid);
  RigCells(view, grid);
  WriteCells(view, grid);
}

}  // namespace trollwick
