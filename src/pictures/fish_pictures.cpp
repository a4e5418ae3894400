#include "pictures/fish_pictures.h"

#include <limits>

namespace trollwick {

namespace {

// The display decides how pictures are drawn: a VGA display shows its fish on the
// 640 x 480 screens even where its map and hole view use the 640 x 200 layout.
int ScreenMode(const FishPictureContext& context) { return context.Shell.Screen.DisplayMode; }

// The picture's directory entry, when its rows lie in a loaded picture buffer.
const PictureDirEntry* FindPicture(const Catalog& catalog, int picture) {
  if (!PictureDir::Contains(picture) || catalog.PictureBuffer.size() != std::size_t(kPictureBufferSize)) return nullptr;
  const PictureDirEntry& entry = catalog.PictureDir[picture];
  return PictureFits(entry) ? &entry : nullptr;
}

// Colour of pixel p (from 0) of row i (from 1): the high nibble is the left pixel.
int PixelColour(const Catalog& catalog, const PictureDirEntry& entry, int i, int p) {
  const std::size_t rowBytes = entry.PicWidth / 2;
  const std::size_t at = std::size_t(entry.PicOffset - 1 + p / 2) + rowBytes * std::size_t(i - 1);
  const std::uint8_t byte = catalog.PictureBuffer[at];
  return p % 2 == 0 ? byte >> 4 : byte & 15;
}

void PutBlock(Platform& pc, int x, int y, int colour) {
  pc.PutPixel(x, y, colour);
  pc.PutPixel(x + 1, y, colour);
  pc.PutPixel(x, y + 1, colour);
  pc.PutPixel(x + 1, y + 1, colour);
}

void WaterLine(FishPictureContext& context, int x1, int y1, int x2, int y2) {
  Platform& pc = context.Shell.Pc;
  pc.SetColor(context.Pictures.WaterColour);
  pc.Line(x1, y1, x2, y2);
}

const FishSlot* SlotOf(const FishPictureContext& context, int slot) {
  return FishSlots::Contains(slot) ? &context.Slots[slot] : nullptr;
}

// Draws the slot's fish at (x, y) at the size it is shown.
void DrawFishAtSize(FishPictureContext& context, int slot, int x, int y, bool solid, int step) {
  const int picture = context.Slots[slot].Picture;
  if (IsLargeFish(context, slot))
    DrawPictureDouble(context, picture, x, y, solid, step);
  else
    DrawPicture(context, picture, x, y, solid, step);
}

}  // namespace

void DrawPicture(FishPictureContext& context, int picture, int x, int y, bool solid, int step) {
  const PictureDirEntry* entry = FindPicture(context.Catalog, picture);
  if (entry == nullptr) return;
  Platform& pc = context.Shell.Pc;
  // The 640 x 200 screen doubles picture widths, so the fish keep their shape.
  const bool doubled = ScreenMode(context) == kEga;
  if (doubled) step *= 2;
  const int pixels = entry->PicWidth / 2 * 2;
  for (int i = 1; i <= entry->PicHeight; ++i) {
    for (int p = 0; p < pixels; ++p) {
      const int colour = solid ? context.Pictures.WaterColour : PixelColour(context.Catalog, *entry, i, p);
      if (colour == entry->PicTransparent) continue;
      const int px = x + step * p;
      pc.PutPixel(px, y + i, colour);
      if (doubled) pc.PutPixel(px + 1, y + i, colour);
    }
  }
}

void DrawPictureDouble(FishPictureContext& context, int picture, int x, int y, bool solid, int step) {
  const PictureDirEntry* entry = FindPicture(context.Catalog, picture);
  if (entry == nullptr) return;
  Platform& pc = context.Shell.Pc;
  const int water = context.Pictures.WaterColour;
  const int width = entry->PicWidth;
  step *= 2;
  // Solid mode paints one row and one pixel pair more, and the row above, to cover the
  // whole rectangle of the double picture.
  if (solid) WaterLine(context, x, y, x + width * step, y);
  const int rows = entry->PicHeight + (solid ? 1 : 0);
  const int pairs = width / 2 + (solid ? 1 : 0);
  for (int i = 1; i <= rows; ++i) {
    for (int j = 0; j < pairs; ++j) {
      const int left = solid ? water : PixelColour(context.Catalog, *entry, i, 2 * j);
      const int right = solid ? water : PixelColour(context.Catalog, *entry, i, 2 * j + 1);
      if (solid || left != entry->PicTransparent) PutBlock(pc, x + step * 2 * j, y + 2 * i - 1, left);
      if (right != entry->PicTransparent) PutBlock(pc, x + step * (2 * j + 1), y + 2 * i - 1, right);
    }
  }
}

void DrawPictureBox(FishPictureContext& context, int picture, int x, int y) {
  const PictureDirEntry* entry = FindPicture(context.Catalog, picture);
  if (entry == nullptr) return;
  const int width = ScreenMode(context) == kEga ? 2 * entry->PicWidth + 1 : entry->PicWidth;
  for (int row = y; row <= y + entry->PicHeight; ++row) WaterLine(context, x, row, x + width, row);
}

bool IsLargeFish(const FishPictureContext& context, int slot) {
  const FishSlot* fish = SlotOf(context, slot);
  if (fish == nullptr || !SpeciesTable::Contains(fish->Species)) return false;
  const int mode = ScreenMode(context);
  const double largest = context.Catalog.SpeciesTable[fish->Species].SizeBounds[3];
  return fish->Length > largest + 0.4 && (mode == kVga || mode == kHercules);
}

FishSize FishSizeOnScreen(const FishPictureContext& context, int slot) {
  const FishSlot* fish = SlotOf(context, slot);
  if (fish == nullptr || !PictureDir::Contains(fish->Picture)) return {};
  const PictureDirEntry& entry = context.Catalog.PictureDir[fish->Picture];
  const bool large = IsLargeFish(context, slot);
  const bool doubled = large || ScreenMode(context) == kEga;
  return {doubled ? 2 * entry.PicWidth : entry.PicWidth, large ? 2 * entry.PicHeight : entry.PicHeight};
}

void MakeFishImages(FishPictureContext& context, int slot, int x, int y) {
  const FishSlot* fish = SlotOf(context, slot);
  if (fish == nullptr) return;
  const PictureDirEntry* entry = FindPicture(context.Catalog, fish->Picture);
  if (entry == nullptr) return;
  Platform& pc = context.Shell.Pc;
  FishPictures& pictures = context.Pictures;
  const bool large = IsLargeFish(context, slot);
  const int w = ScreenMode(context) == kEga || large ? 2 * entry->PicWidth : entry->PicWidth;
  const int h = large ? 2 * entry->PicHeight : entry->PicHeight;
  const std::size_t size = pc.ImageSize(x, y, x + w, y + h);
  pictures.FishImageSize[slot] = 0;
  const bool fits = size <= std::numeric_limits<std::uint16_t>::max() && std::int64_t(3 * size) < pc.MemAvail() &&
                    std::int64_t(size) < pc.MaxAvail();
  if (!fits) return;  // the fish is simply not drawn; the next drawing tries again
  pictures.FishImageSize[slot] = std::uint16_t(size);
  pictures.LoadedFishPictures.set(std::size_t(slot));
  Table<GraphicsImage, 1, 3>& images = pictures.FishImages[slot];

  if (large)
    DrawPictureDouble(context, fish->Picture, x, y, true, +1);
  else
    DrawPictureBox(context, fish->Picture, x, y);
  images[kWaterPatch] = pc.GetImage(x, y, x + w, y + h);
  DrawFishAtSize(context, slot, x, y, false, +1);
  images[kFishAsStored] = pc.GetImage(x, y, x + w, y + h);
  auto erase = [&] {
    pc.PutImage(x, y, images[kWaterPatch], PutMode::Copy);
    WaterLine(context, x + w + 1, y, x + w + 1, y + h);  // what the mirrored fish drew past the edge
  };
  erase();
  // Drawn from the right edge, so the mirrored image covers the same rectangle.
  DrawFishAtSize(context, slot, x + w, y, false, -1);
  images[kFishMirrored] = pc.GetImage(x, y, x + w, y + h);
  erase();
}

void PutFishImage(FishPictureContext& context, int slot, int x, int y, int kind) {
  if (!FishSlots::Contains(slot) || kind < kFishAsStored || kind > kWaterPatch) return;
  context.Shell.Pc.PutImage(x, y, context.Pictures.FishImages[slot][kind], PutMode::Copy);
}

void FreeFishImages(FishPictures& pictures) {
  for (int slot = 1; slot <= kFishSlots; ++slot) {
    if (!pictures.LoadedFishPictures.test(std::size_t(slot)) || pictures.FishImageSize[slot] == 0) continue;
    for (GraphicsImage& image : pictures.FishImages[slot]) image = GraphicsImage{};
    pictures.FishImageSize[slot] = 0;
  }
}

void DrawFishPicture(FishPictureContext& context, int slot, bool solid, int x, int y) {
  if (SlotOf(context, slot) != nullptr) DrawFishAtSize(context, slot, x, y, solid, +1);
}

}  // namespace trollwick
