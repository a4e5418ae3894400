// A fishing hole as world files and the start-up files store it.
#pragma once

#include <cstdint>

#include "shell/bounded_string.h"
#include "shell/table.h"

namespace trollwick {

// 10 x 10 cell codes, indexed [column][row], column 1 west and row 1 north.
using CellGrid = Table<Table<std::uint8_t, 1, 10>, 1, 10>;

// 184 bytes in a world file: coded name, six bytes, odds, cells and depths.
struct HoleRecord {
  BoundedString<24> Name;
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint8_t SnagFactor = 0;
  std::uint8_t DeepestDepth = 0;
  std::uint8_t MaxFish = 0;
  std::uint8_t BiteActivity = 0;
  Table<std::uint8_t, 1, 33> SpeciesOdds;  // cumulative thresholds of list slots 1..33
  CellGrid Cells;
  Table<std::int8_t, 1, 10> ColumnDepth;  // feet; a cell's depth is column + row
  Table<std::int8_t, 1, 10> RowDepth;
};

}  // namespace trollwick
