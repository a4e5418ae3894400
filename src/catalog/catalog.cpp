/*
 * Fills in the catalog values that come from the program itself and checks that a picture lies
 * inside the shared buffer. The tables count from 1, so index 0 is left alone.
 */
#include "catalog/catalog.h"

namespace trollwick {

namespace {

constexpr int kUnusualSpecies[] = {6, 12, 14, 19, 22, 29, 31, 35, 39, 41, 44};
constexpr int kBaseWorlds[] = {1, 4, 5, 7, 9, 11, 12, 14, 20, 22, 23, 25};
constexpr int kSmallMotorWorlds[] = {2, 3, 6, 8, 10, 12, 14, 16, 18, 21, 24};
constexpr int kLineTests[] = {2, 4, 6, 8, 10, 14, 20, 50};

void SetPictureTransparency(PictureDir& dir) {
  // The common value goes in first; after the exceptions it would wipe them out.
  for (PictureDirEntry& entry : dir) entry.PicTransparent = 13;
  dir[21].PicTransparent = 1;
  dir[26].PicTransparent = 2;
  dir[53].PicTransparent = 1;
  dir[58].PicTransparent = 1;
  dir[70].PicTransparent = 10;
}

}  // namespace

bool PictureFits(const PictureDirEntry& entry) {
  // Offsets count from 1 and odd widths round down: 9 by 10 takes 4 * 10 = 40 places, so offset 1
  // ends at 40. An empty picture fits at any offset.
  const long size = long(entry.PicWidth / 2) * entry.PicHeight;
  return size == 0 || (entry.PicOffset >= 1 && entry.PicOffset - 1 + size <= kPictureBufferSize);
}

void SetStartupDefaults(Catalog& catalog) {
  SetPictureTransparency(catalog.PictureDir);
  for (int i = 0; i < 8; ++i) catalog.LineTest[i + 1] = kLineTests[i];
  for (int s : kUnusualSpecies) catalog.UnusualSpecies.set(std::size_t(s));
  for (int w : kBaseWorlds) catalog.BaseWorlds.set(std::size_t(w));
  for (int w : kSmallMotorWorlds) catalog.SmallMotorWorlds.set(std::size_t(w));
}

void SetIdentitySpeciesMap(Catalog& catalog) {
  for (int i = 1; i <= kListedSpecies; ++i) catalog.SpeciesMap[i] = std::uint8_t(i);
}

// The cast keeps the low byte: world 5 gives 185 + 91 = 276, stored as 20.
std::uint8_t BuiltInWorldCheck(int world) { return std::uint8_t(world * 37 + 91); }

void SetLoadedDefaults(Catalog& catalog) {
  for (int w = 20; w <= 25; ++w) catalog.WorldCheck[w] = BuiltInWorldCheck(w);
  // Entry 35 is the source, so it must be loaded by now.
  for (int p = 1; p <= 34; ++p) catalog.Picture18[p] = catalog.Picture18[35];
}

}  // namespace trollwick
