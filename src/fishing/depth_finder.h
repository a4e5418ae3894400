// The visual aids: the LCR depth finder's picture of the bottom and the fish along the
// cast line, and the S-O-A-LCR's fish alarm.
#pragma once

#include <array>

#include "catalog/catalog.h"
#include "characters/character.h"
#include "pictures/fish_pictures.h"
#include "shell/shell.h"

namespace trollwick {

inline constexpr int kLcrOff = 0;
inline constexpr int kProfileFeet = 256;

// A point of the hole in hole units.
struct HolePoint {
  double X = 0;
  double Y = 0;
};

// The bottom along the cast line, in inches, one entry per foot out from the angler.
using BottomProfile = std::array<int, kProfileFeet>;

struct LcrColours {
  int Water, Bottom, Fish;
};

// Where a fish lies along the cast line from the angler to the far point, 0..255.
int LinePosition(double fishX, double fishY, HolePoint farPoint, HolePoint angler);
// The better of the two depth finders the character owns, or kLcrOff.
int LcrModeFor(const Character& character);
LcrColours DepthFinderColours(int displayMode, int lcrMode);
// Asks the depth at the bottom of the display: 10..250 feet, 10 for anything that is no
// number.
int AskLcrRange(Shell& shell);
// A number typed at the range prompt as the range it gives.
int LcrRange(std::string_view typed);

struct DepthDisplay {
  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  const FishSlots& Slots;
  const BottomProfile& Profile;
  int Range = 10;  // feet
  int Mode = kLcr;
  int LowerLimit = 0;  // the lowest screen row of the side view
  HolePoint Far;
  HolePoint Angler;
};

void DrawDepthDisplay(DepthDisplay& display);

void ToggleFishAlarm(Shell& shell, const Character& character);
// Heavier fish sound lower.
void SoundFishAlarm(Shell& shell, double weight);

}  // namespace trollwick
