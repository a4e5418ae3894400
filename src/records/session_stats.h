// The tally of one player's session that the end of the session makes from the catches
// and the record checks compare.
#pragma once

#include <cstdint>

#include "shell/table.h"

namespace trollwick {

struct SessionStats {
  Table<std::uint8_t, 1, 44> CountBySpecies;  // species 32 counted as 30
  std::int32_t SessionPoints = 0;             // after fees, never below 0
  double BiggestWeight = 0.0;
  std::uint8_t SpeciesCaught = 0;
};

}  // namespace trollwick
