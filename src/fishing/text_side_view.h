// The side view of a retrieve in text cells, in the left half of the text screen that
// the game leaves blank (columns 1-32, rows 2-21). Each cell stands for 16 x 8 pixels of
// the 640 x 200 side view, and everything in it is placed by that view's rules from the
// same state: the surface, the water and the bottom along the cast line, the rod, the
// bait or lure, the bobber and the fish. It draws no random number and changes nothing
// the game keeps.
#pragma once

#include "catalog/catalog.h"
#include "characters/player_session.h"
#include "fishing/cast_state.h"
#include "pictures/fish_pictures.h"
#include "pictures/rod_picture.h"
#include "shell/shell.h"

namespace trollwick {

struct RetrieveContext;

// A fish as the side view would put its picture: top-left (x, y) and size in pixels.
struct TextFish {
  int X = 0;  // 0: not shown
  int Y = 0;
  int W = 0;
  int H = 0;
  bool FacesRight = false;
  bool Hooked = false;
};

// What the side view remembers of a fish between frames: where each frame drew it, and
// which fish it was (a slot may take a new fish).
struct TextFishTrail {
  Table<int, 1, 2> X;
  Table<int, 1, 2> Y;
  int Speed = 0;
  int Species = 0;
  double Length = 0;
  double Weight = 0;
};

struct TextSideView {
  TextSideView(trollwick::Shell& shell, const trollwick::Catalog& catalog, const DepthProfile& profile,
               const FishSlots& slots, const FishPictures& pictures, int surfaceY, int bottomY)
      : Shell(shell),
        Catalog(catalog),
        Profile(profile),
        Slots(slots),
        Pictures(pictures),
        SurfaceY(surfaceY),
        BottomY(bottomY) {}

  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  const DepthProfile& Profile;
  const FishSlots& Slots;
  const FishPictures& Pictures;
  int SurfaceY;
  int BottomY;
  int WindowStart = 64;  // the first foot of the far window
  int LureX = 0, LureY = 0;
  bool LureShown = false;
  int BobberX = 0, BobberY = 0;
  bool BobberDrawn = false;
  bool BobberTilted = false;
  bool RodShown = false;
  int RodItem = 0;
  int RodBend = 0;  // 0: not drawn since the cast
  ScreenPoint RodTarget;
  int RodForce = 0;
  bool RodDown = false;  // the game's "Beware! Rod is set down!" stands on row 7
  Table<TextFish, 1, kFishSlots> Fish;
  Table<TextFishTrail, 1, kFishSlots> Trails;
};

inline constexpr int kTextViewColumns = 32;
inline constexpr int kTextViewTop = 2;
inline constexpr int kTextViewBottom = 21;

// The view as the rig lands: the water windows of the cast, the lure and bobber where
// they came down, the fish of the first stock slots not yet seen.
void StartTextSideView(TextSideView& view, const Rig& rig, double castDistance, double sinkWeight, int stock);
// The steps of a retrieve turn, as the side view takes them.
void TextRodStep(const RetrieveContext& context, TextSideView& view);
void TextRigStep(const RetrieveContext& context, TextSideView& view);
void TextFishStep(const RetrieveContext& context, TextSideView& view);
// The far window after the key help, and back at feet 64-127 once reeled inside 127 feet.
void TextWindowAfterHelp(const RetrieveContext& context, TextSideView& view);
void TextNearWindow(TextSideView& view);
// A fish that got off or was landed, and the rod pulled in, leave the view.
void TextFishGone(TextSideView& view, int slot);
void TextRodGone(TextSideView& view);
// Draws the cells.
void DrawTextSideView(TextSideView& view);

}  // namespace trollwick
