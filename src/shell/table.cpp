/*
 * Reports an index outside a table's bounds on standard error and aborts the program.
 */
#include "shell/table.h"

#include <cstdio>
#include <cstdlib>

namespace trollwick {

void TableIndexFault(long index, long first, long last) {
  std::fprintf(stderr, "trollwick: table index %ld outside %ld..%ld\n", index, first, last);
  std::abort();
}

}  // namespace trollwick
