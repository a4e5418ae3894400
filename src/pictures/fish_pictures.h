// The fish pictures of the graphics displays: pictures of the picture buffer drawn at
// single and double size, and the three screen images of every fish slot (the fish, the
// fish mirrored, the water patch that erases it) that moving fish are put with.
#pragma once

#include <bitset>
#include <cstdint>

#include "catalog/catalog.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr int kFishSlots = 32;

// One fish of the hole (or of the scene). Screen positions are kept for two animation
// frames, so each page erases what it showed two frames before.
struct FishSlot {
  int Species = 0;  // 0: empty slot
  int Picture = 0;
  Table<std::int16_t, 1, 2> ScreenX;
  Table<std::int16_t, 1, 2> ScreenY;
  int State = 0;
  std::int16_t Speed = 0;
  double Length = 0;  // inches
  double Weight = 0;  // pounds
  double X = 0;       // hole units
  double Y = 0;
  double Depth = 0;  // inches
};

using FishSlots = Table<FishSlot, 1, kFishSlots>;

enum FishImageKind { kFishAsStored = 1, kFishMirrored = 2, kWaterPatch = 3 };

struct FishPictures {
  std::bitset<40> LoadedFishPictures;  // slots whose three images exist
  Table<Table<GraphicsImage, 1, 3>, 1, kFishSlots> FishImages;
  Table<std::uint16_t, 1, kFishSlots> FishImageSize;  // bytes of each image; 0: none
  int WaterColour = 3;                                // set by the hole screen and the scene
};

struct FishPictureContext {
  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  FishPictures& Pictures;
  FishSlots& Slots;
};

// Step +1 draws the picture as stored with its left edge at x; -1 mirrored, extending to
// the left of x. Rows go to y + 1 .. y + height. Solid paints the rectangle in the water
// colour instead, which is how a picture is erased.
void DrawPicture(FishPictureContext& context, int picture, int x, int y, bool solid, int step);
// The same with every pixel a 2 x 2 block.
void DrawPictureDouble(FishPictureContext& context, int picture, int x, int y, bool solid, int step);
// Fills the picture's rectangle with the water colour.
void DrawPictureBox(FishPictureContext& context, int picture, int x, int y);

// Large fish are drawn at double size, on the displays with room for them.
bool IsLargeFish(const FishPictureContext& context, int slot);
// The rectangle the slot's fish covers: twice as wide on the 640 x 200 screen, twice as
// wide and high when large.
struct FishSize {
  int W = 0;
  int H = 0;
};
FishSize FishSizeOnScreen(const FishPictureContext& context, int slot);
// Makes the slot's three images, drawing at (x, y); leaves the water patch there. A
// machine short of memory gets none and the slot stays unloaded.
void MakeFishImages(FishPictureContext& context, int slot, int x, int y);
void PutFishImage(FishPictureContext& context, int slot, int x, int y, int kind);
// Releases the images of the loaded slots; the set itself is left as it is.
void FreeFishImages(FishPictures& pictures);
void DrawFishPicture(FishPictureContext& context, int slot, bool solid, int x, int y);

}  // namespace trollwick
