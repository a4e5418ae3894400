// Loading and saving the two records files.
#pragma once

#include <functional>

#include "records/records.h"
#include "shell/shell.h"

namespace trollwick {

inline constexpr const char* kRecordsFileName = "records.tw2";
inline constexpr const char* kRecords2FileName = "records2.tw2";

// Reads both files; a file that cannot be opened is reported and sets AbortFlag to 69
// (the second file is still read when the first is missing). A file of the wrong size is
// damaged: the player's is renamed aside, said so, and the shipped file read instead;
// a damaged shipped file is reported and sets AbortFlag to 69.
Records ReadRecords(Shell& shell);
// Writes both files, each replaced whole; a file that cannot be written is reported,
// sets AbortFlag to 69, and the other is still written.
void WriteRecords(Shell& shell, const Records& records);
// Writes this session's new records without losing another game's on the same files:
// waiting for the other games, it reads the files again, lets `apply` put this session's
// records into them and writes them. Files that cannot be read again get `ours`, the
// records this session read and changed.
void UpdateRecords(Shell& shell, const Records& ours, const std::function<void(Records&)>& apply);

}  // namespace trollwick
