// trolldata build-records --source DIR --out DIR: the first records.tw2 and records2.tw2.
#include <cstdio>

#include "output_file.h"
#include "records/records_file.h"
#include "records/records_layout.h"
#include "records_source.h"
#include "tool_options.h"
#include "yaml_source.h"

namespace trollwick::tools {

int BuildRecords(const ToolOptions& options) {
  const std::filesystem::path source = options.Get("source", "data");
  const std::filesystem::path out = options.Get("out", ".");
  Records records;
  // Nothing has been created yet, so a source error leaves the output directory as it was.
  try {
    records = CompileRecordsSource(source);
  } catch (const SourceError& e) {
    std::fprintf(stderr, "trolldata: %s\n", e.what());
    return 1;
  }
  std::filesystem::create_directories(out);
  // Both files are encoded from the same records before either is written, so an encoding that
  // throws leaves the old pair in place.
  const std::pair<const char*, std::vector<std::uint8_t>> files[] = {{kRecordsFileName, EncodeRecordsFile(records)},
                                                                     {kRecords2FileName, EncodeRecords2File(records)}};
  for (const auto& [name, bytes] : files) {
    const auto failure = WriteOutputFile(out / name, bytes);
    // The first failure ends the command, so the second file is not tried once the first has
    // failed.
    if (!failure) continue;
    std::fprintf(stderr, "trolldata: %s\n", failure->c_str());
    return 1;
  }
  return 0;
}

}  // namespace trollwick::tools
