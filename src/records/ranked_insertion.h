// Putting a new value into a table of the best, sorted from best (entry 1) to worst.
#pragma once

#include "shell/table.h"

namespace trollwick {

// The rank a value takes, 0 when it does not beat the last entry. A value equal to stored
// ones ranks below all of them.
template <typename Entry, int N, typename Value, typename ValueOf>
int RankOf(const Table<Entry, 1, N>& table, Value v, ValueOf valueOf) {
  if (!(v > valueOf(table[N]))) return 0;
  if (v > valueOf(table[1])) return 1;
  for (int i = N - 1; i >= 1; --i)
    if (valueOf(table[i]) >= v) return i + 1;
  return 1;
}

// Entries from rank down move one place; the last one drops out.
template <typename Entry, int N>
void InsertAtRank(Table<Entry, 1, N>& table, int rank, const Entry& entry) {
  for (int i = N; i > rank; --i) table[i] = table[i - 1];
  table[rank] = entry;
}

}  // namespace trollwick
