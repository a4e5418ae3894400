/*
 * Works out a rod's shape from its record, the angle it is held at and the pull on the line, then
 * either draws it or lists its pixels. Both ways share the same shape and tip curve, so a list
 * matches what is drawn only while they stay shared. The shape depends on nothing but the
 * arguments and the display mode, which is why drawing again in colour 0 with the same arguments
 * erases a rod. The plunge into the water is built on that: erase, move the pivot, draw.
 */
#include "pictures/rod_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "shell/screen/screen.h"

namespace trollwick {

namespace {

// This is 3.14 / 180, and the right angle below is 3.14 / 2. Coordinates are truncated, so a more
// exact value could move single pixels.
constexpr double kRadiansPerDegree = 0.0174444;
constexpr double kRightAngle = 1.57;
constexpr int kCurvePoints = 47;
constexpr int kRodColour = 15;

int Trunc(double value) { return int(std::trunc(value)); }

struct RodShape {
  ScreenPoint ButtEnd;
  ScreenPoint StraightTip;
  ScreenPoint BentTip;
};

// The sixteen-colour displays give every rod a bright colour of its own, counted round
// the eight bright colours so that no rod item lands past colour 15.
int RodColour(const Shell& shell, int rodItem, int colour) {
  const int mode = shell.Screen.GraphicsActive;
  if (colour == 0 || (mode != kVga && mode != kEga)) return colour;
  return RodColourOn(mode, rodItem);
}

RodShape ShapeOf(int mode, const RodRecord& rod, int bend, ScreenPoint pivot, ScreenPoint target, int force) {
  const bool cga = mode == kCga;
  // A rod without stiffness in the data bends as the softest one does.
  const double f = double(force) * 16 / std::max<int>(1, rod.Stiffness) + 0.01;
  const double a = bend * 10 * kRadiansPerDegree;
  // The harder the pull, the shorter the straight part, down to half of ButtLength. With
  // ButtLength 60, MaxLineTest 10 and f = 8 it is 600 / 16, cut to 37. The 0.01 in f keeps this
  // division defined when force is 0.
  int butt = Clamp(rod.ButtLength / 2, rod.ButtLength, Trunc(rod.ButtLength * rod.MaxLineTest / (2 * f)));
  int length = rod.Length;
  if (cga) {
    butt /= 2;
    length /= 2;
  }
  // On EGA only the rows are squeezed, by 200 / 480; on CGA both lengths were halved above.
  const double v = mode == kEga ? 5.0 / 12 : 1;
  RodShape shape;
  shape.ButtEnd = {pivot.X + Trunc(std::cos(a) * butt), pivot.Y - Trunc(std::sin(a) * butt * v)};
  shape.StraightTip = {pivot.X + Trunc(std::cos(a) * length), pivot.Y - Trunc(std::sin(a) * length * v)};
  const ScreenPoint tip = shape.StraightTip;
  // The tip is pulled towards a target below and to the right of it, and straight down for any
  // other, which also keeps the division away from zero.
  const double beta =
      target.Y > tip.Y && target.X > tip.X ? std::atan(double(target.Y - tip.Y) / (target.X - tip.X)) : kRightAngle;
  const double u = cga ? 0.5 : 1;
  const double w = mode == kCga || mode == kEga ? 5.0 / 12 : 1;
  // The pull f is also the distance the tip moves: force 10 on a rod of stiffness 16 gives 10.01,
  // so 10 pixels straight down at full scale.
  shape.BentTip = {tip.X + Trunc(std::cos(beta) * f * u), tip.Y + Trunc(std::sin(beta) * f * w)};
  return shape;
}

// A quadratic curve from the bent tip to the butt end, the straight tip its control
// point: the points plotted, from the butt end out.
std::vector<ScreenPoint> TipPoints(const RodShape& shape, int pivotY) {
  std::vector<ScreenPoint> points;
  // Counting down makes t run from 1 to 0, so the 48 points start exactly at the butt end and
  // finish at the bent tip.
  for (int k = kCurvePoints; k >= 0; --k) {
    const double t = double(k) / kCurvePoints;
    // The nudge keeps a point that is a whole pixel from falling one short by rounding.
    auto along = [t](int tip, int control, int end) {
      return Trunc(tip * (1 - t) * (1 - t) + control * 2 * t * (1 - t) + end * t * t + 1e-9);
    };
    const int x = along(shape.BentTip.X, shape.StraightTip.X, shape.ButtEnd.X);
    const int y = along(shape.BentTip.Y, shape.StraightTip.Y, shape.ButtEnd.Y);
    // Points in rows 0 to 8, or 4 or more rows below the pivot, are dropped rather than moved to
    // the edge.
    if (y > 8 && y < pivotY + 4) points.push_back({x, y});
  }
  return points;
}

void DrawTip(Platform& pc, const RodShape& shape, int colour, int pivotY) {
  for (const ScreenPoint& point : TipPoints(shape, pivotY)) pc.PutPixel(point.X, point.Y, colour);
}

}  // namespace

int RodEntryOf(int rodItem) {
  // Both kinds of rod share the table entries: items 126 and 142 each give entry 2. Items below
  // the first casting rod come out as 0 or less and are turned away.
  const int entry = rodItem >= kFirstSpinningRod ? rodItem - kFirstSpinningRod + 1 : rodItem - kFirstCastingRod + 1;
  return RodTable::Contains(entry) && rodItem >= kFirstCastingRod ? entry : 0;
}

void DrawRod(Shell& shell, const Catalog& catalog, int rodItem, int colour, int bend, ScreenPoint pivot,
             ScreenPoint target, int force) {
  const int entry = RodEntryOf(rodItem);
  if (entry == 0) return;
  const RodShape shape = ShapeOf(shell.Screen.GraphicsActive, catalog.RodTable[entry], bend, pivot, target, force);
  colour = RodColour(shell, rodItem, colour);
  Platform& pc = shell.Pc;
  pc.SetColor(colour);
  pc.Line(pivot.X, pivot.Y, shape.ButtEnd.X, shape.ButtEnd.Y);
  DrawTip(pc, shape, colour, pivot.Y);
}

std::vector<ScreenPoint> RodPoints(const Catalog& catalog, int rodItem, int bend, ScreenPoint pivot, ScreenPoint target,
                                   int force, int mode) {
  const int entry = RodEntryOf(rodItem);
  if (entry == 0) return {};
  const RodShape shape = ShapeOf(mode, catalog.RodTable[entry], bend, pivot, target, force);
  std::vector<ScreenPoint> points;
  const int dx = shape.ButtEnd.X - pivot.X;
  const int dy = shape.ButtEnd.Y - pivot.Y;
  // One step per pixel of the longer axis leaves no gaps, and the minimum of 1 avoids dividing by
  // zero when the butt has no length.
  const int steps = std::max({std::abs(dx), std::abs(dy), 1});
  for (int i = 0; i <= steps; ++i)
    points.push_back(
        {pivot.X + int(std::lround(double(dx) * i / steps)), pivot.Y + int(std::lround(double(dy) * i / steps))});
  for (const ScreenPoint& point : TipPoints(shape, pivot.Y)) points.push_back(point);
  return points;
}

int RodColourOn(int mode, int rodItem) {
  if (mode != kVga && mode != kEga) return kRodColour;
  // Item 125 gives 5 + 8 = 13. Item 128 gives 8, which is dark grey in the standard palette, so it
  // takes 15 and shares it with item 127.
  const int own = rodItem % 8 + 8;
  return own == 8 ? 15 : own;
}

void RodIntoWater(Shell& shell, const Catalog& catalog, int rodItem, int bend, int surfaceY, double fishWeight) {
  Platform& pc = shell.Pc;
  const int pounds = Trunc(fishWeight);
  const int dx = Clamp(7, 20, pounds);
  const int force = 2 * pounds;
  const ScreenPoint target{pc.MaxX(), pc.MaxY()};
  ScreenPoint pivot{1, surfaceY - 5};
  // The step grows by 3 each time, so the pivot climbs from 5 rows above the surface to 27 and
  // then drops past it on the ninth step, ending the loop.
  int dy = -10;
  while (pivot.Y < surfaceY) {
    // The pitch follows the height above the surface: 360 at the start, 1064 at the top of the
    // arc, 232 just before the last step.
    if (shell.Settings.SoundOn != 0) pc.Sound(std::max(50, (surfaceY - pivot.Y) * 32 + 200));
    // The erase must use the old pivot, so it comes before the move. The rod drawn in the last
    // pass stays on the screen.
    DrawRod(shell, catalog, rodItem, 0, bend, pivot, target, force);
    pivot.X += dx;
    pivot.Y += dy;
    dy += 3;
    DrawRod(shell, catalog, rodItem, kRodColour, bend, pivot, target, force);
    pc.Delay(50);
  }
}

}  // namespace trollwick
