// Loading and saving the two records files.
#pragma once

#include "records/records.h"
#include "shell/shell.h"

namespace trollwick {

inline constexpr const char* kRecordsFileName = "records.tw2";
inline constexpr const char* kRecords2FileName = "records2.tw2";

// Reads both files; a file that cannot be opened is reported and sets AbortFlag to 69
// (the second file is still read when the first is missing). A short file reads as if
// padded with the past-the-end byte.
Records ReadRecords(Shell& shell);
// Writes both files, each replaced whole; a file that cannot be written is reported,
// sets AbortFlag to 69, and the other is still written.
void WriteRecords(Shell& shell, const Records& records);

}  // namespace trollwick
