/*
 * Prints the gauge column of the fishing screen and keeps it current without clearing the screen.
 * DrawGauges prints the labels and values and notes in GaugeShadows what now stands there; the
 * update functions then compare each new value with its shadow and touch the screen only when it
 * differs. The shadows must match the screen, so DrawGauges has to run again after the screen is
 * cleared.
 */
#include "fishing/gauges.h"

#include <cmath>
#include <cstdio>

#include "characters/inventory.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

// Depths under this limit give at most 253 whole feet, so a real depth can never equal
// kDepthUnshown, which is 255.
constexpr double kDeepestShown = 3047;  // inches; the depth gauge has three digits of feet

std::string Formatted(const char* format, double value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}
// Padding on the left keeps the digits in the same columns: 7 in width 3 is two blanks and a 7.
std::string Width(int width, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

void Label(Shell& shell, int col, int row, const char* text) { PrintAt(shell, col, row, 7, 0, text); }

// Erases the shadow's text, takes the new value and prints it.
template <typename T>
void Update(Shell& shell, int col, int row, T& shadow, T value, std::string (*text)(T)) {
  // An equal value leaves the screen alone, which avoids flicker. From 120 to 119 the old text is
  // first printed in black, then the new one in its place; the shadow must change between the two
  // prints, not before.
  if (shadow == value) return;
  PrintAt(shell, col, row, 0, 0, text(shadow));
  shadow = value;
  PrintAt(shell, col, row, 7, 0, text(value));
}

std::string LineText(int feet) { return Width(4, feet); }
std::string ThreeText(int value) { return Width(3, value); }
std::string ForceText(double pounds) { return Formatted("%5.1f", pounds); }

void DrawLabels(Shell& shell) {
  Label(shell, 34, 1, "F1 Help");
  Label(shell, 33, 2, "Line");
  Label(shell, 37, 2, "(Ft)");
  Label(shell, 34, 3, "Out");
  Label(shell, 38, 3, "Dep");
  Label(shell, 34, 5, "Drag:");
  Label(shell, 33, 6, "Set");
  Label(shell, 38, 6, "Eff");
  Label(shell, 33, 9, "Force On");
  Label(shell, 33, 10, "Line, Lb");
  Label(shell, 35, 13, "Time");
  Label(shell, 35, 14, "Left:");
  Label(shell, 35, 17, "Rig:");
}

void DrawRigNames(GaugeContext& context) {
  const Rig& rig = context.Session.Rig;
  const int mode = context.Shell.Screen.DisplayMode;
  const int rods = context.Catalog.TackleCatalog.CategoryCount[kRodCategory];
  // Casting rods come first and spinning rods follow them. If the first casting rod were item 10
  // and there were 5, item 14 would be the fifth and still casting, item 15 the sixth and so
  // spinning.
  const bool spinning = rig.RigRod != 0 && rig.RigRod - kFirstCastingRod + 1 > rods;
  const int items[] = {rig.RigRod, rig.RigReel, rig.RigLine, rig.RigBait};
  for (int i = 0; i < 4; ++i)
    PrintAt(context.Shell, 33, 18 + i, 7, 0, RigGaugeName(context.Catalog, items[i], i == 0 && spinning, mode));
}

}  // namespace

std::string RigGaugeName(const Catalog& catalog, int item, bool spinningRod, int displayMode) {
  if (spinningRod) item -= kSpinningOffset;  // a spinning rod goes by its casting twin's name
  // Tested after the offset is taken off, so the index that is really used is the one checked;
  // outside 0 to 255 the gauge line stays blank.
  if (item < 0 || item > 255) return "";
  return catalog.TackleCatalog.Items[item].Name.Str().substr(0, displayMode == kCga ? 8 : 16);
}

void DrawGauges(GaugeContext& context, GaugeShadows& shadows, const GaugeReadings& readings) {
  Shell& shell = context.Shell;
  // With no depth on the screen yet, this value makes the first UpdateDepth within range differ
  // from its shadow and print.
  shadows.DepthShown = kDepthUnshown;
  PrintAt(shell, 1, 1, 7, 0, "Player: " + context.PlayerName);
  DrawLabels(shell);
  PrintAt(shell, 35, 15, 7, 0, std::to_string(int(std::trunc(context.Session.TimeLeft))));
  shadows.LineOutShown = int(std::trunc(readings.LineOut));
  PrintAt(shell, 33, 4, 7, 0, LineText(shadows.LineOutShown));
  shadows.DragShown = readings.DragSetting;
  PrintAt(shell, 33, 7, 7, 0, ThreeText(shadows.DragShown));
  shadows.EffectiveDragShown = readings.EffectiveDrag;
  PrintAt(shell, 38, 7, 7, 0, ThreeText(shadows.EffectiveDragShown));
  shadows.ForceShown = readings.ShownForce;
  PrintAt(shell, 34, 11, 7, 0, ForceText(shadows.ForceShown));
  DrawRigNames(context);
  PrintAt(shell, 10, 25, 7, 0, context.HoleName);
}

void UpdateLineOut(Shell& shell, GaugeShadows& shadows, double lineOut) {
  // Compared in whole feet, so going from 57.9 to 57.1 prints nothing. Column and row must be
  // those DrawGauges used, or the old number would not be erased; the same holds for the other
  // updates.
  Update(shell, 33, 4, shadows.LineOutShown, int(std::trunc(lineOut)), LineText);
}

void UpdateDepth(Shell& shell, GaugeShadows& shadows, double rigDepth) {
  if (rigDepth < 0 || rigDepth >= kDeepestShown) return;
  Update(shell, 38, 4, shadows.DepthShown, int(std::trunc(rigDepth / 12)), ThreeText);
}

void UpdateDragSet(Shell& shell, GaugeShadows& shadows, int dragSetting) {
  Update(shell, 33, 7, shadows.DragShown, dragSetting, ThreeText);
}

void UpdateEffectiveDrag(Shell& shell, GaugeShadows& shadows, int effectiveDrag) {
  Update(shell, 38, 7, shadows.EffectiveDragShown, effectiveDrag, ThreeText);
}

void UpdateForce(Shell& shell, GaugeShadows& shadows, double force) {
  Update(shell, 34, 11, shadows.ForceShown, force, ForceText);
}

}  // namespace trollwick
