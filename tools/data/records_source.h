// Reading data/records/records.yaml, the first all-time records, into the records the
// game's two records files are written from.
#pragma once

#include <filesystem>

#include "records/records.h"

namespace trollwick::tools {

// Throws a SourceError naming the source line of the first value out of its limits or
// out of order.
Records CompileRecordsSource(const std::filesystem::path& dataDir);

}  // namespace trollwick::tools
