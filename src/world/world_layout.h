// The byte layout of a world file, walked by a LayoutReader (loading a world, reading the
// header of a world to add) or a LayoutWriter (the data compiler, tests), so that reading
// and writing cannot disagree about a byte. The header comes first and is walked on its
// own by those that need only the names; the body follows it.
#pragma once

#include "catalog/catalog.h"
#include "catalog/layout_streams.h"
#include "world/world_file.h"
#include "world/world_model.h"

namespace trollwick {

// What a world file holds beside the world model.
struct WorldFileExtras {
  std::uint8_t UserMarker = kUserWorldMarker;  // user worlds only
  std::uint8_t CheckByte = 0;
  std::uint8_t SpeciesMapMarker = kIdentitySpeciesMap;  // worlds from 20 up; any other value announces a map
  trollwick::SpeciesMap SpeciesMap;
};

namespace layout {

template <class Io, class Cells>
void CellRows(Io& io, Cells& cells) {
  for (int row = 1; row <= 10; ++row)
    for (int column = 1; column <= 10; ++column) io.Raw(cells[column][row]);
}

template <class Io, class H>
void Hole(Io& io, H& hole) {
  io.CodedName(hole.Name);
  io.Raw(hole.X);
  io.Raw(hole.Y);
  io.Raw(hole.SnagFactor);
  io.Raw(hole.DeepestDepth);
  io.Raw(hole.MaxFish);
  io.Raw(hole.BiteActivity);
  for (auto& odds : hole.SpeciesOdds) io.Raw(odds);
  CellRows(io, hole.Cells);
  for (auto& depth : hole.ColumnDepth) SignedByteField(io, depth);
  for (auto& depth : hole.RowDepth) SignedByteField(io, depth);
}

template <class Io, class R>
void RapidsRun(Io& io, R& rapids) {
  io.Raw(rapids.X);
  io.Raw(rapids.Y);
  io.Raw(rapids.Direction);
  CellRows(io, rapids.Cells);
}

template <class Io, class R>
void RegionEntry(Io& io, R& region) {
  ByteField(io, region.X);
  ByteField(io, region.Y);
  ByteField(io, region.Width);
  ByteField(io, region.Height);
  Big16Field(io, region.TileOffset);
}

// The store's items, one bit an item: item n is bit n mod 8 of byte n / 8.
template <class Io, class W>
void ItemSet(Io& io, W& world) {
  std::array<std::uint8_t, 32> bytes{};
  if constexpr (!Io::kReading) bytes = PackItemSet(world.WorldItemSet);
  for (std::uint8_t& b : bytes) io.Raw(b);
  if constexpr (Io::kReading)
    for (std::size_t n = 0; n < 256; ++n) world.WorldItemSet[n] = ((bytes[n / 8] >> (n % 8)) & 1) != 0;
}

// User worlds' hole stock lies above kUserStockOffset; the file holds the rest.
template <class Io, class W>
void HoleStockBase(Io& io, W& world) {
  const int offset = IsUserWorld(world.WorldNumber) ? kUserStockOffset : 0;
  int stored = world.HoleStockBase - offset;
  ByteField(io, stored);
  if constexpr (Io::kReading) world.HoleStockBase = stored + offset;
}

template <class Io, class W>
void UserFields(Io& io, W& world) {
  io.CodedName(world.WorldCreator);
  io.Real(world.TravelPrice);
  ByteField(io, world.FishOnlyOnce);
  ByteField(io, world.SmallMotorsOnly);
  int noteFlag = world.WorldNote.empty() ? 0 : 1;
  ByteField(io, noteFlag);
  if (noteFlag != 0) {
    io.CodedName(world.WorldNote);
  } else if constexpr (Io::kReading) {
    world.WorldNote = "";
  }
}

// The squares of a world from 9 up are stored one less, in another order.
template <class Io, class W>
void Squares(Io& io, W& world) {
  std::array<std::uint8_t, 6> bytes{};
  if constexpr (!Io::kReading) bytes = StoredSquares(world);
  for (std::uint8_t& b : bytes) io.Raw(b);
  if constexpr (Io::kReading) SquaresFromStored(world, bytes);
}

// The reader stops where a value would take it outside the world model.
template <class Io>
bool Refused(Io& io, const std::string& fault) {
  if constexpr (Io::kReading) return !io.Check(fault.empty(), fault);
  return false;
}

template <class Io, class W>
void SpeciesMapBytes(Io& io, const W& world, WorldFileExtras& extras) {
  if (!HasSpeciesMapBytes(world.WorldNumber)) return;
  io.Raw(extras.SpeciesMapMarker);
  if (extras.SpeciesMapMarker == kIdentitySpeciesMap) return;
  bool known = true;  // entry 33 is not stored
  for (int i = 1; i <= 32; ++i) {
    io.Raw(extras.SpeciesMap[i]);
    known = known && extras.SpeciesMap[i] >= 1 && extras.SpeciesMap[i] <= kSpeciesCount;
  }
  Refused(io, known ? "" : "the species map names a species the game does not have");
}

}  // namespace layout

// The header: for a user world its marker, then the check byte, the hole stock base, the
// names, a user world's own fields, the store and its items.
template <class Io, class W>
void WalkWorldHeader(Io& io, W& world, WorldFileExtras& extras) {
  const bool user = IsUserWorld(world.WorldNumber);
  if (user) {
    io.Raw(extras.UserMarker);
    if (layout::Refused(io, extras.UserMarker == kUserWorldMarker ? "" : "no user world marker")) return;
  }
  io.Raw(extras.CheckByte);
  layout::HoleStockBase(io, world);
  io.CodedName(world.WorldName);
  if (user) layout::UserFields(io, world);
  io.CodedName(world.StoreName);
  layout::ItemSet(io, world);
}

// The body: the species map, the squares, the regions and their tiles, the holes, the
// rapids runs and the takeout route.
template <class Io, class W>
void WalkWorldBody(Io& io, W& world, WorldFileExtras& extras) {
  layout::SpeciesMapBytes(io, world, extras);
  if (io.Failed()) return;
  layout::Squares(io, world);
  ByteField(io, world.RegionCount);
  for (int r = 1; r <= world.RegionCount; ++r) layout::RegionEntry(io, world.Regions[r]);
  if (layout::Refused(io, WorldRegionFault(world))) return;
  if constexpr (Io::kReading) world.TileCount = int(TilesNeeded(world));
  for (long i = 1; i <= TilesNeeded(world); ++i) io.Raw(world.TileArray[int(i)]);
  ByteField(io, world.HoleCount);
  for (int h = 1; h <= world.HoleCount; ++h) layout::Hole(io, world.Holes[h]);
  ByteField(io, world.RapidsCount);
  for (int r = 1; r <= world.RapidsCount; ++r) layout::RapidsRun(io, world.RapidsList[r]);
  Big16Field(io, world.RouteLength);
  if (layout::Refused(io, world.RouteLength > kMaxRouteKeys ? "the route is longer than 315 keys" : "")) return;
  if constexpr (Io::kReading) world.HasTakeoutRoute = world.RouteLength > 0;
  for (int i = 1; i <= world.RouteLength; ++i) io.Raw(world.TakeoutRoute[i]);
  layout::Refused(io, WorldLimitFault(world));
}

}  // namespace trollwick
