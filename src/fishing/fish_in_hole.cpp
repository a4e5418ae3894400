// Where a new fish of the hole lives: its habitat cells, its depth.
#include "fishing/fish_in_hole.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/new_fish.h"

namespace trollwick {

namespace {

// Cells are counted from 1 to 10 in both directions and are 10 hole units wide, so positions run
// from 0 to 100.
constexpr int kGridSize = 10;
constexpr double kCellUnits = 10;
// A MaxDepth of 255 is a mark, not a depth, when a cell is judged: SuitsDepth then drops the upper
// bound.
constexpr int kNoDepthLimit = 255;
constexpr double kSnagDepth = 47;

struct Cell {
  int Column, Row;
};

// 34.5 units lie in cell 4. A position of exactly 100 would give 11, and the clamp puts it back in
// cell 10.
int CellOf(double units) { return std::clamp(int(std::trunc(units / kCellUnits)) + 1, 1, kGridSize); }

// The first habitat class tried; the others follow in turn.
int FirstClass(int draw) {
  // For draws of 0 to 99 the classes 1 to 4 come first in 50, 30, 15 and 5 of 100 cases.
  if (draw < 50) return 1;
  if (draw < 80) return 2;
  if (draw < 95) return 3;
  return 4;
}

// Puts the fish at a random point inside the cell: column 4 gives an X from 30 up to 40.
void PlaceInCell(Shell& shell, FishSlot& fish, Cell cell) {
  fish.X = kCellUnits * (cell.Column - 1) + kCellUnits * shell.Rng.RandomReal();
  fish.Y = kCellUnits * (cell.Row - 1) + kCellUnits * shell.Rng.RandomReal();
}

// The cells of a habitat class, scanned row by row; false when none has its code.
bool PlaceInHabitat(HoleFish& context, FishSlot& fish, int k) {
  const SpeciesRecord& record = SpeciesOf(context.Fish.Catalog, fish.Species);
  std::vector<Cell> matching, suiting;
  for (int row = 1; row <= kGridSize; ++row) {
    for (int column = 1; column <= kGridSize; ++column) {
      if (HabitatGroup(context.Hole.Cells[column][row]) != record.HabitatCode(k)) continue;
      matching.push_back({column, row});
      if (SuitsDepth(context, column, row, fish.Species)) suiting.push_back({column, row});
    }
  }
  if (matching.empty()) return false;
  // Cells whose depth suits the species are preferred, but a matching habitat at the wrong depth
  // still beats going on to another class.
  const std::vector<Cell>& cells = suiting.empty() ? matching : suiting;
  Shell& shell = context.Fish.Shell;
  PlaceInCell(shell, fish, cells[std::size_t(shell.Rng.Random(int(cells.size())))]);
  return true;
}

// Any water cell; a hole with none takes the first cell drawn rather than search forever.
void PlaceInWater(HoleFish& context, FishSlot& fish) {
  const CellGrid& cells = context.Hole.Cells;
  bool anyWater = false;
  for (int column = 1; column <= kGridSize; ++column)
    for (int row = 1; row <= kGridSize; ++row) anyWater = anyWater || kFishWater.Contains(cells[column][row]);
  RandomSource& rng = context.Fish.Shell.Rng;
  Cell cell{};
  do {
    // Draws again until a water cell comes up, which gives the water cells equal chances.
    cell.Column = 1 + rng.Random(kGridSize);
    cell.Row = 1 + rng.Random(kGridSize);
  } while (anyWater && !kFishWater.Contains(cells[cell.Column][cell.Row]));
  PlaceInCell(context.Fish.Shell, fish, cell);
}

// Needs X and Y already set, because the bottom is looked up in the fish's own cell.
void ChooseDepth(HoleFish& context, FishSlot& fish) {
  const SpeciesRecord& record = SpeciesOf(context.Fish.Catalog, fish.Species);
  RandomSource& rng = context.Fish.Shell.Rng;
  const int bottom = BottomInches(context.Hole, CellOf(fish.X), CellOf(fish.Y));
  // Species without a depth limit spend half their draws on the bottom. The rest go on to the
  // range below, where 255 serves as an ordinary upper end.
  if (record.MaxDepth() == kNoDepthLimit && rng.RandomReal() < 0.5) {
    fish.Depth = bottom;  // on the bottom
    return;
  }
  fish.Depth = record.MinDepth() + rng.RandomReal() * (record.MaxDepth() - record.MinDepth());
  // A species living between 24 and 60 inches with a draw of 0.5 gets 42, but over a bottom of 36
  // it is held at 36.
  fish.Depth = std::min(fish.Depth, double(bottom));
}

}  // namespace

int BottomInches(const HoleRecord& hole, int column, int row) {
  // Depth is stored as one part per column and one per row, in feet: 3 and 4 make 84 inches.
  return 12 * (hole.ColumnDepth[column] + hole.RowDepth[row]);
}

bool SuitsDepth(const HoleFish& fish, int column, int row, int species) {
  const SpeciesRecord& record = SpeciesOf(fish.Fish.Catalog, species);
  const int bottom = BottomInches(fish.Hole, column, row);
  // Both bounds are strict: a bottom exactly at the species' least or greatest depth does not suit
  // it.
  return bottom > record.MinDepth() && (bottom < record.MaxDepth() || record.MaxDepth() == kNoDepthLimit);
}

int HabitatRank(const HoleFish& fish, int species, int column, int row) {
  const SpeciesRecord& record = SpeciesOf(fish.Fish.Catalog, species);
  const int code = fish.Hole.Cells[column][row];
  int rank = 5;
  for (int k = 4; k >= 1; --k) {
    if (code == record.HabitatCode(k)) {
      rank = k;
      break;
    }
  }
  return SuitsDepth(fish, column, row, species) ? rank : rank + 1;
}

// Only decides and does not move the fish. At the edge of the grid the neighbour is clamped to the
// fish's own cell, so both ranks are equal.
bool MoveAccepted(HoleFish& fish, int slot, int direction, int mode) {
  const FishSlot& f = fish.Fish.Slots[slot];
  const int column = CellOf(f.X);
  const int row = CellOf(f.Y);
  int nc = column, nr = row;
  if (direction == kNorth) --nr;
  if (direction == kSouth) ++nr;
  if (direction == kEast) ++nc;
  if (direction == kWest) --nc;
  nc = std::clamp(nc, 1, kGridSize);
  nr = std::clamp(nr, 1, kGridSize);
  const int own = HabitatRank(fish, f.Species, column, row);
  const int next = HabitatRank(fish, f.Species, nc, nr);
  // The chance in percent rises by 12.5 for each rank the neighbour is better. From rank 3 to rank
  // 1 a wandering fish moves in 75 of 100 cases; equal ranks give 50, or 100 in mode 2. From rank
  // 1 to rank 6 the value is -12.5, and the move is refused in either mode.
  return 100 * fish.Fish.Shell.Rng.RandomReal() < ((own - next) * 12.5 + 50) * mode;
}

void CreateFish(HoleFish& context, int slot) {
  MakeNewFish(context.Fish, context.Hole, slot, context.NightFishing);
  FishSlot& fish = context.Fish.Slots[slot];
  RandomSource& rng = context.Fish.Shell.Rng;
  // Snags and turtles skip habitat and depth: they lie anywhere from 1 to 99 units at a fixed
  // depth.
  if (fish.Species == kSnagSpecies || fish.Species == kTurtleSpecies) {
    fish.X = 1 + rng.Random(99);
    fish.Y = 1 + rng.Random(99);
    fish.Depth = kSnagDepth;
    return;
  }
  const int first = FirstClass(rng.Random(100));
  bool placed = false;
  // Goes round the four classes from the one drawn: starting at 3, it tries 3, 4, 1, 2 and stops
  // at the first that has a cell.
  for (int tried = 0; tried < 4 && !placed; ++tried)
    placed = PlaceInHabitat(context, fish, (first - 1 + tried) % 4 + 1);
  if (!placed) PlaceInWater(context, fish);
  ChooseDepth(context, fish);
}

void CreateFishes(HoleFish& context, int count) {
  context.Fish.Pictures.LoadedFishPictures.reset();
  // A count below 0 fills no slot, and one above kFishSlots fills them all.
  const int filled = std::clamp(count, 0, kFishSlots);
  for (int slot = 1; slot <= filled; ++slot) CreateFish(context, slot);
  for (int slot = filled + 1; slot <= kFishSlots; ++slot) context.Fish.Slots[slot].Species = 0;
}

void RemoveFish(HoleFish& context, int slot) {
  FishPictures& pictures = context.Fish.Pictures;
  if (pictures.LoadedFishPictures.test(std::size_t(slot)))
    for (int kind = kFishAsStored; kind <= kWaterPatch; ++kind) pictures.FishImages[slot][kind] = GraphicsImage{};
  pictures.FishImageSize[slot] = 0;
  // Species 0 is what marks a slot as empty; the position and depth keep their old values and mean
  // nothing from then on.
  context.Fish.Slots[slot].Species = 0;
}

}  // namespace trollwick
