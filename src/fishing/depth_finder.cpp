/*
 * Draws a side view of the water along the cast line and sounds the fish alarm. DrawDepthDisplay
 * works from a DepthDisplay filled by the caller: Range and the screen height set the vertical
 * scale, Profile gives the bottom, and LinePosition turns a fish's place in the hole into a
 * distance along the line. The layers go on in order, bottom, labels, then fish, each over the one
 * before. LcrModeFor and AskLcrRange give values that suit Mode and Range. The alarm shares only
 * the settings: ToggleFishAlarm flips the switch that SoundFishAlarm reads.
 */
#include "fishing/depth_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pictures/new_fish.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/messages.h"

namespace trollwick {

namespace {

constexpr int kDisplayTop = 8;
constexpr int kMinRange = 10;
constexpr int kMaxRange = 250;
constexpr int kGenericBlip = 33;
constexpr int kLargeBlip = 1;

bool NarrowScreen(const Shell& shell) { return shell.Pc.MaxX() < 320; }
int ScreenHeight(const Shell& shell) { return shell.Pc.MaxY() + 1; }

// The screen row of a depth in inches on a display of the range.
int DepthRow(const DepthDisplay& d, double inches) {
  // The full range takes 160 rows of a 200-row screen and grows with the screen height. At a range
  // of 10 feet, 60 inches is half of 120 and gives 80 rows; on a screen of 350 rows it gives 140.
  return int(std::trunc(inches / (d.Range * 12.0) * 160 * ScreenHeight(d.Shell) / 200));
}

void VerticalLine(Platform& pc, int colour, int x, int y1, int y2) {
  pc.SetColor(colour);
  pc.Line(x, y1, x, y2);
}

void DrawBottom(DepthDisplay& d, const LcrColours& colours) {
  Platform& pc = d.Shell.Pc;
  for (int x = 1; x < kProfileFeet; ++x) {
    // Shifts the bottom by -2 to 2 inches at each foot, so its outline differs a little from one
    // drawing to the next. This uses one random number per foot.
    const int noise = d.Shell.Rng.Random(5) - 2;
    const int row =
        std::min(d.LowerLimit, kDisplayTop + std::max(0, DepthRow(d, d.Profile[std::size_t(x - 1)] + noise)));
    // A narrow screen has half the columns, so feet 2 and 3 both land on column 129 and the later
    // one covers the earlier.
    const int column = NarrowScreen(d.Shell) ? 128 + x / 2 : 256 + x;
    VerticalLine(pc, colours.Water, column, kDisplayTop, row);
    VerticalLine(pc, colours.Bottom, column, row, d.LowerLimit);
  }
}

// Each label is printed in the colour it stands out from: the water's over the bottom, the
// bottom's over the water (the same colour as the ground under it would hide it).
void DrawDepthLabels(DepthDisplay& d, const LcrColours& colours) {
  for (int i = 0; i <= 5; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", d.Range * i / 5);
    // One profile entry, 246, stands for the bottom behind the labels. Both sides are in inches:
    // at a range of 50, label 2 reads 20 feet and is compared as 240.
    const bool belowBottom = d.Profile[246] <= 12.0 * i * d.Range / 5;
    PrintAt(d.Shell, 29, int(std::trunc(3.8 * i)) + 2, belowBottom ? colours.Water : colours.Bottom, 0, text);
  }
}

// Gives null for a number outside the directory, a picture buffer that is not loaded at full size,
// or an entry that fails PictureFits. DrawInColour reads the buffer without checks of its own, so
// entries must come through here.
const PictureDirEntry* PictureOf(const Catalog& catalog, int picture) {
  if (!PictureDir::Contains(picture) || catalog.PictureBuffer.size() != std::size_t(kPictureBufferSize)) return nullptr;
  const PictureDirEntry& entry = catalog.PictureDir[picture];
  return PictureFits(entry) ? &entry : nullptr;
}

// A picture in one colour, pixel by pixel, its transparent colour left out.
void DrawInColour(Shell& shell, const Catalog& catalog, const PictureDirEntry& entry, int x, int y, int colour) {
  const std::size_t rowBytes = entry.PicWidth / 2;
  for (int i = 1; i <= entry.PicHeight; ++i) {
    for (int p = 0; p < entry.PicWidth; ++p) {
      // Two pixels share a byte, the left one in the high four bits: pixel 5 is the low half of
      // byte 2 of its row. PicOffset counts from 1, hence the -1.
      const std::uint8_t byte =
          catalog.PictureBuffer[std::size_t(entry.PicOffset - 1 + p / 2) + rowBytes * std::size_t(i - 1)];
      const int pixel = p % 2 == 0 ? byte >> 4 : byte & 15;
      // Rows count from 1, so the picture's top row lands at y + 1 and its last at y + PicHeight.
      if (pixel != entry.PicTransparent) shell.Pc.PutPixel(x + p, y + i, colour);
    }
  }
}

// The S-O-A-LCR shows a fish by its species' small picture, the LCR by a blip.
int BlipPicture(const DepthDisplay& d, const FishSlot& fish) {
  if (d.Mode == kSoaLcr) return fish.Species < kSnagSpecies ? fish.Species + 32 : fish.Species + 41;
  const PictureDirEntry* own = PictureOf(d.Catalog, fish.Picture);
  // A fish without a usable picture of its own still gets the generic blip.
  return own != nullptr && own->PicWidth >= 70 ? kLargeBlip : kGenericBlip;
}

void DrawFish(DepthDisplay& d, const LcrColours& colours) {
  const bool narrow = NarrowScreen(d.Shell);
  const int left = narrow ? 128 : 256;
  const int right = narrow ? 255 : 511;
  for (int slot = 1; slot <= kFishSlots; ++slot) {
    const FishSlot& fish = d.Slots[slot];
    if (fish.Species == 0 || fish.Species == kSnagSpecies || fish.Species == kTurtleSpecies) continue;
    const int p = LinePosition(fish.X, fish.Y, d.Far, d.Angler);
    // Position 0 means the fish has no place on the line, and skipping it also keeps the index p -
    // 1 valid. A fish may lie up to 10 inches under the profile: over a bottom of 60 inches, a
    // depth of 69 is drawn and 70 is not.
    if (p <= 0 || d.Profile[std::size_t(p - 1)] + 10 <= fish.Depth) continue;
    const PictureDirEntry* picture = PictureOf(d.Catalog, BlipPicture(d, fish));
    if (picture == nullptr) continue;
    const int x = std::clamp(narrow ? 128 + p / 2 : 255 + p, left, right - picture->PicWidth);
    // Keeps the whole picture inside the display. std::clamp needs its low bound no higher than
    // its high one, so LowerLimit must be at least PicHeight + 8.
    const int y = std::clamp(DepthRow(d, fish.Depth), kDisplayTop, d.LowerLimit - picture->PicHeight);
    DrawInColour(d.Shell, d.Catalog, *picture, x, y, d.Mode == kSoaLcr ? colours.Fish : colours.Bottom);
  }
}

}  // namespace

int LinePosition(double fishX, double fishY, HolePoint farPoint, HolePoint angler) {
  const double dx = farPoint.X - angler.X;
  const double dy = farPoint.Y - angler.Y;
  double result = 0;
  if (dy == 0) {
    result = fishX - angler.X;
  } else if (fishY != 0) {
    const double e = dx - (fishX / fishY) * dy;
    if (e != 0) {
      const double l = (dx * angler.Y - dy * fishX) / e;
      result = (l - angler.Y) * 256 / dy;
    }
  }
  // A fish with fishY 0, or a zero divisor e, keeps the result 0, which DrawFish leaves out. The
  // clamp keeps the position inside the 256 entries of the profile.
  return int(std::trunc(std::clamp(result, 0.0, 255.0)));
}

int LcrModeFor(const Character& character) {
  // The mode is the inventory index of the finder itself, and the S-O-A-LCR is tested first so
  // that it wins when both are owned.
  if (character.Inventory[kSoaLcr] > 0) return kSoaLcr;
  if (character.Inventory[kLcr] > 0) return kLcr;
  return kLcrOff;
}

LcrColours DepthFinderColours(int displayMode, int lcrMode) {
  LcrColours colours{3, 1, 12};
  if (displayMode == kCga) colours = {1, 3, 2};
  if (displayMode == kHercules) colours = {0, 1, 1};
  // Comes after the display modes, so that the fish take the bottom colour finally chosen for that
  // screen.
  if (lcrMode == kLcr) colours.Fish = colours.Bottom;
  return colours;
}

int LcrRange(std::string_view typed) {
  long value = 0;
  // "5" and text that is no number give 10, "300" gives 250. The limits are applied to the long
  // before it is narrowed to int.
  if (!ParseTypedNumber(typed, value) || value < kMinRange) return kMinRange;
  return value > kMaxRange ? kMaxRange : int(value);
}

int AskLcrRange(Shell& shell) {
  constexpr char kPrompt[] = "LCR depth (10-250 ft):";
  PrintAt(shell, 1, 23, 7, 0, kPrompt);
  shell.Pc.GotoXY(24, 23);
  const std::string typed = ReadTypedLine(shell);
  // The prompt and the answer are erased by printing the same text again in colour 0, so the typed
  // text is kept as it was entered.
  PrintAt(shell, 1, 23, 0, 0, kPrompt);
  PrintAt(shell, 24, 23, 0, 0, typed);
  return LcrRange(typed);
}

void DrawDepthDisplay(DepthDisplay& display) {
  const LcrColours colours = DepthFinderColours(display.Shell.Screen.DisplayMode, display.Mode);
  PrintAt(display.Shell, 25, 1, 7, 0, "LCR");
  DrawBottom(display, colours);
  DrawDepthLabels(display, colours);
  DrawFish(display, colours);
}

void ToggleFishAlarm(Shell& shell, const Character& character) {
  GameSettings& settings = shell.Settings;
  // With the sound off the switch is refused in both directions, so the alarm cannot be turned off
  // then either.
  if (character.Inventory[kSoaLcr] == 0 || settings.SoundOn != 1) {
    FlashMessage(shell, Message::kNoSoaLcr);
    return;
  }
  // Flips between 0 and 1 and relies on the setting holding one of these.
  settings.FishAlarmOn = 1 - settings.FishAlarmOn;
  const Message message = settings.FishAlarmOn != 0 ? Message::kAlarmOn : Message::kAlarmOff;
  ShowFishingMessage(shell, message, 22, 7);
  shell.Pc.Delay(2000);
  ShowFishingMessage(shell, message, 22, 0);
}

void SoundFishAlarm(Shell& shell, double weight) {
  if (shell.Settings.FishAlarmOn == 0 || shell.Settings.SoundOn == 0) return;
  const int base = int(std::trunc((47 - weight) * 30));
  // A 10-pound fish gives a base of 1110 and a tone between 888 and 1332. From 47 pounds up the
  // base is 0 or less, and the floor of 40 keeps the tone positive and the division 2000 / f below
  // valid.
  const int f = std::max(40, int(std::trunc(base * (0.8 + 0.4 * shell.Rng.RandomReal()))));
  for (int i = 0; i < 4; ++i) {
    RandomTone(shell, f, int(std::trunc(0.05 * f)), 2000 / f + 50);
    shell.Pc.NoSound();
    shell.Pc.Delay(100);
  }
}

}  // namespace trollwick
