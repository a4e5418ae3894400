// The byte layout of each start-up data file, walked by a LayoutReader (the game) or a
// LayoutWriter (the data compiler). Every value that will index a table is checked
// against that table as it passes.
#pragma once

#include <vector>

#include "catalog/catalog.h"

namespace trollwick {

inline constexpr int kEndTileCode = 102;  // a file02 block with a code from here on is the last
inline constexpr int kFile06TileCodes = 69;
inline constexpr int kFile08Tiles = 4;
inline constexpr int kFile09TileCodes[] = {16, 17, 30, 31};
inline constexpr int kSpeciesInFile03 = 31;

// What the tables alone do not tell about a file: which tiles it holds, in which order.
struct StartupFileLists {
  std::vector<int> File02Tiles;  // block order; only the last is kEndTileCode or more
  std::vector<int> File08Tiles;
  std::vector<int> File06TileCodes;
};

namespace layout {

template <class Io>
void PictureBytes(Io& io, PictureBuffer& buffer, int first, int last) {
  if constexpr (Io::kReading) buffer.resize(kPictureBufferSize);
  if (!io.Check(int(buffer.size()) == kPictureBufferSize, "the picture buffer is not 49642 bytes")) return;
  for (int i = first; i <= last; ++i) io.Raw(buffer[std::size_t(i - 1)]);
}

// Rows of two pixels a byte, high nibble first, into a picture held column by column.
template <class Io, int Size>
void PixelRows(Io& io, SquarePicture<Size>& picture) {
  for (int y = 1; y <= Size; ++y)
    for (int x = 1; x < Size; x += 2) io.Pixels(picture.At(x, y), picture.At(x + 1, y));
}

// One tile block: its code byte, then the tile. Gives the code read or written.
template <class Io>
int TileBlock(Io& io, Catalog& catalog, int listedCode) {
  std::uint8_t code = std::uint8_t(listedCode);
  io.Raw(code);
  PixelRows(io, catalog.TilePictures[code]);
  return code;
}

template <class Io>
void BaitLure(Io& io, BaitLureRecord& r) {
  io.Real(r.SinkWeight);
  io.Raw(r.SinkKind);
  io.Raw(r.SnagFactor);
  io.Raw(r.BaitByte8);
  io.Raw(r.StealFactor);
  io.Raw(r.Attraction);
}

template <class Io>
void Rod(Io& io, RodRecord& r) {
  io.Raw(r.Length);
  io.Raw(r.BiteShow);
  io.Raw(r.ButtLength);
  io.Raw(r.Stiffness);
  io.Raw(r.RodByte4);
  io.Coded(r.MinLineTest);
  io.Coded(r.MaxLineTest);
  io.Raw(r.Accuracy);
  io.Raw(r.CastReach);
  io.Raw(r.HookSetPower);
}

template <class Io>
void Reel(Io& io, ReelRecord& r, bool coded) {
  auto field = [&](std::uint8_t& v, bool isCoded) { isCoded&& coded ? io.Coded(v) : io.Raw(v); };
  field(r.ReelType, false);
  field(r.CapacityFactor, false);
  field(r.FailChance, false);
  field(r.TangleFactor, false);
  field(r.MinLineTest, true);
  field(r.MaxLineTest, true);
  field(r.Accuracy, false);
  field(r.RetrieveRate, true);
  field(r.ReelCastReach, false);
}

template <class Io>
void Tile(Io& io, TileInfoRecord& r) {
  io.Raw(r.StepSeconds);
  io.Raw(r.Glyph);
  io.Raw(r.Colour);
}

template <class Io>
void PictureDirEntries(Io& io, PictureDir& dir, int first, int last) {
  for (int n = first; n <= last; ++n) {
    PictureDirEntry& e = dir[n];
    io.Raw(e.PicWidth);
    io.Raw(e.PicHeight);
    io.Big16(e.PicOffset);
    if (!io.Check(PictureFits(e), "picture " + std::to_string(n) + " lies outside the picture buffer")) return;
  }
}

template <class Io>
void SpeciesBaits(Io& io, SpeciesBait& table, int firstBait, int lastBait, int firstSpecies, int lastSpecies) {
  for (int b = firstBait; b <= lastBait; ++b)
    for (int s = firstSpecies; s <= lastSpecies; ++s) {
      io.Raw(table[s][b].SpeciesBaitByte0);
      io.Raw(table[s][b].SpeciesBaitByte1);
    }
}

// file05 codes each byte and keeps the record order; file10 is raw, bytes 0, 2, 1.
template <class Io>
void Prefs(Io& io, SpeciesPref& table, int firstColumn, int lastColumn, int firstSpecies, int lastSpecies, bool coded) {
  for (int k = firstColumn; k <= lastColumn; ++k)
    for (int s = firstSpecies; s <= lastSpecies; ++s) {
      PrefRecord& p = table[s][k];
      if (coded) {
        io.Coded(p.PrefAttraction);
        io.Coded(p.PrefByte1);
        io.Coded(p.PrefByte2);
      } else {
        io.Raw(p.PrefAttraction);
        io.Raw(p.PrefByte2);
        io.Raw(p.PrefByte1);
      }
    }
}

// The item numbers the game relies on, checked so that no item indexes past its table.
template <class Io>
bool CategoryRoles(Io& io, int category, int first, int count) {
  struct Role {
    int First;
    int MaxCount;
    const char* Name;
  };
  static constexpr Role kRoles[kCategories + 1] = {
      {0, 0, ""},         {1, 11, "baits"},        {kFirstLineItem, 8, "lines"},  {kFirstLureItem, 23, "lures"},
      {-1, 256, "misc"},  {121, 3, "motors"},      {kFirstCastingRod, 8, "rods"}, {kFirstReelItem, 9, "reels"},
      {-1, 256, "trips"}, {-1, 256, "visual aids"}};
  const Role& role = kRoles[category];
  const std::string what = std::string("the ") + role.Name;
  if (count == 0) return true;
  return io.Check(first + count - 1, 0, 255, what + "' last item") &&
         (role.First < 0 || io.Check(first, role.First, role.First, what + "' first item")) &&
         io.Check(count, 0, role.MaxCount, what + "' count");
}

}  // namespace layout

template <class Io>
void File01Layout(Io& io, Catalog& catalog) {
  layout::PictureBytes(io, catalog.PictureBuffer, 1, kFile01Bytes);
}

template <class Io>
void File07Layout(Io& io, Catalog& catalog) {
  layout::PictureBytes(io, catalog.PictureBuffer, kFile01Bytes + 1, kPictureBufferSize);
}

// Blocks up to and including the first whose code is kEndTileCode or more.
template <class Io>
void File02Layout(Io& io, Catalog& catalog, std::vector<int>& codes) {
  if constexpr (Io::kReading) {
    codes.clear();
    do {
      // A file without its last block would otherwise be read forever (past its end
      // every byte is 26).
      if (!io.Check(!io.AtEnd(), "the tile blocks end without a last block")) return;
      codes.push_back(layout::TileBlock(io, catalog, 0));
    } while (codes.back() < kEndTileCode);
  } else {
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const bool last = i + 1 == codes.size();
      if (!io.Check(codes[i], last ? kEndTileCode : 0, last ? 255 : kEndTileCode - 1, "tile block code")) return;
      layout::TileBlock(io, catalog, codes[i]);
    }
    io.Check(!codes.empty(), "there are no tile blocks");
  }
}

template <class Io>
void File08Layout(Io& io, Catalog& catalog, std::vector<int>& codes) {
  if constexpr (Io::kReading) codes.assign(kFile08Tiles, 0);
  if (!io.Check(long(codes.size()), kFile08Tiles, kFile08Tiles, "tile block count")) return;
  for (int& code : codes) code = layout::TileBlock(io, catalog, code);
}

template <class Io>
void File03Layout(Io& io, Catalog& catalog) {
  static constexpr int kTraitOrder[] = {65, 67, 68, 76, 77, 69, 70, 71, 72, 73, 74, 75, 66, 79, 78};
  for (int s = 1; s <= kSpeciesInFile03; ++s) {
    SpeciesRecord& r = catalog.SpeciesTable[s];
    for (int t : kTraitOrder) io.Raw(r.Traits[t]);
    for (int n = 1; n <= 3; ++n) io.RawText(r.Names[n], 20);
    for (int b = 1; b <= 4; ++b) io.Coded(r.SizeBounds[b]);
    io.Raw(r.Traits[63]);
    io.Raw(r.Traits[64]);
    for (int t = 80; t <= 83; ++t) io.Raw(r.Traits[t]);
  }
}

template <class Io>
void File04Layout(Io& io, Catalog& catalog) {
  TackleCatalog& tackle = catalog.TackleCatalog;
  if constexpr (Io::kReading) tackle.CatalogItemSet.reset();
  for (int c = 1; c <= kCategories; ++c) {
    std::uint8_t count = std::uint8_t(tackle.CategoryCount[c]);
    std::uint8_t first = std::uint8_t(tackle.CategoryFirst[c]);
    io.Raw(count);
    io.Raw(first);
    if (!layout::CategoryRoles(io, c, first, count)) return;
    tackle.CategoryCount[c] = count;
    tackle.CategoryFirst[c] = first;
    for (int n = first; n < first + count; ++n) {
      io.CodedText(tackle.Items[n].Name);
      io.Price(tackle.Items[n].Price);
      tackle.CatalogItemSet.set(std::size_t(n));
    }
  }
}

template <class Io>
void File05Layout(Io& io, Catalog& catalog) {
  if constexpr (Io::kReading) {
    catalog.SpeciesPref = {};
    catalog.SpeciesBait = {};
  }
  for (int b = 1; b <= 8; ++b) layout::BaitLure(io, catalog.BaitTable[b]);
  for (int l = 1; l <= 20; ++l) layout::BaitLure(io, catalog.LureTable[l]);
  // This lure's weight is fixed by the game, whatever the file holds.
  if constexpr (Io::kReading) catalog.LureTable[9].SinkWeight = 0.5071;
  layout::Prefs(io, catalog.SpeciesPref, 1, 8, 1, 33, true);
  layout::Prefs(io, catalog.SpeciesPref, 12, 31, 1, 33, true);
  for (RodRecord& r : catalog.RodTable) layout::Rod(io, r);
  for (int r = 1; r <= 8; ++r) layout::Reel(io, catalog.ReelTable[r], true);
}

template <class Io>
void File06Layout(Io& io, Catalog& catalog, std::vector<int>& tileCodes) {
  for (HoleRecord& hole : catalog.DefaultHoles)
    for (std::uint8_t& odds : hole.SpeciesOdds) io.Raw(odds);
  for (int p = 35; p <= 37; ++p) layout::PixelRows(io, catalog.Picture18[p]);
  for (int w = 1; w <= 20; ++w) io.Raw(catalog.WorldCheck[w]);
  layout::PictureDirEntries(io, catalog.PictureDir, 1, 64);
  layout::SpeciesBaits(io, catalog.SpeciesBait, 1, 8, 1, 33);
  if constexpr (Io::kReading) {
    catalog.TileCodeSet.reset();
    tileCodes.assign(kFile06TileCodes, 0);
  }
  if (!io.Check(long(tileCodes.size()), kFile06TileCodes, kFile06TileCodes, "tile code count")) return;
  for (int& listed : tileCodes) {
    std::uint8_t code = std::uint8_t(listed);
    io.Raw(code);
    if (!io.Check(code, 1, kMaxTileCode, "tile code")) return;
    listed = code;
    layout::Tile(io, catalog.TileInfo[code]);
    catalog.TileCodeSet.set(code);
  }
}

template <class Io>
void File09Layout(Io& io, Catalog& catalog) {
  SpeciesTable& species = catalog.SpeciesTable;
  for (SpeciesRecord& r : species)
    for (int t = 84; t <= 86; ++t) io.Raw(r.Traits[t]);
  for (int s = 32; s <= kSpeciesCount; ++s)
    for (int n = 1; n <= 3; ++n) io.CodedText(species[s].Names[n]);
  for (int s = 34; s <= kSpeciesCount; ++s) {
    SpeciesRecord& r = species[s];
    io.Raw(r.Traits[63]);
    io.Coded(r.Traits[64]);
    for (int t = 65; t <= 83; ++t) io.Raw(r.Traits[t]);
  }
  for (int s = 34; s <= kSpeciesCount; ++s)
    for (int b = 1; b <= 4; ++b) io.Coded(species[s].SizeBounds[b]);
  for (int code : kFile09TileCodes) {
    layout::Tile(io, catalog.TileInfo[code]);
    catalog.TileCodeSet.set(std::size_t(code));
  }
  for (int b = 9; b <= 11; ++b) layout::BaitLure(io, catalog.BaitTable[b]);
  for (int l = 21; l <= 23; ++l) layout::BaitLure(io, catalog.LureTable[l]);
  layout::Reel(io, catalog.ReelTable[9], false);
  for (MotorRecord& m : catalog.MotorTable) {
    io.Raw(m.MotorSpeed);
    io.Raw(m.MotorByte1);
  }
  layout::PictureDirEntries(io, catalog.PictureDir, 65, kPictures);
}

template <class Io>
void File10Layout(Io& io, Catalog& catalog) {
  layout::SpeciesBaits(io, catalog.SpeciesBait, 9, 11, 1, kSpeciesCount);
  layout::SpeciesBaits(io, catalog.SpeciesBait, 1, 8, 34, kSpeciesCount);
  layout::Prefs(io, catalog.SpeciesPref, 9, 11, 1, 33, false);
  layout::Prefs(io, catalog.SpeciesPref, 21, 23, 1, 33, false);
  layout::Prefs(io, catalog.SpeciesPref, 1, 23, 34, kSpeciesCount, false);
  // Our own addition after the layout: the preference columns no other block holds
  // (the last three lures for species 1-33, lures 13-23 for species 34-44), so that
  // every lure in the store can catch something. A file without it leaves them 0.
  if constexpr (Io::kReading)
    if (io.AtEnd()) return;
  layout::Prefs(io, catalog.SpeciesPref, 32, kPrefColumns, 1, 33, false);
  layout::Prefs(io, catalog.SpeciesPref, 24, kPrefColumns, 34, kSpeciesCount, false);
}

}  // namespace trollwick
