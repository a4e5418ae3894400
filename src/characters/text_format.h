// Numbers as the character and store screens print them.
#pragma once

#include <cstdio>
#include <string>

namespace trollwick {

// Dollars in a field of 7 with 2 decimals.
inline std::string DollarText(double dollars) {
  char text[64];
  std::snprintf(text, sizeof text, "%7.2f", dollars);
  return text;
}

// A whole number right-aligned in a field of the given width.
inline std::string WidthText(long value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*ld", width, value);
  return text;
}

}  // namespace trollwick
