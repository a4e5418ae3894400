// trolldata build-data --source DIR --out DIR: the ten start-up data files.
#include <cstdio>

#include "catalog/startup_data.h"
#include "data_sources.h"
#include "output_file.h"
#include "tool_options.h"

namespace trollwick::tools {

// Compiles the sources first and only then writes the files in number order, so a source error
// changes nothing under out, while a later failure leaves the files before it in place. Returns 0
// when every file is written, otherwise 1.
int BuildData(const ToolOptions& options) {
  const std::filesystem::path source = options.Get("source", "data");
  const std::filesystem::path out = options.Get("out", ".");
  CompiledData data;
  try {
    data = CompileDataSources(source);
  } catch (const SourceError& e) {
    std::fprintf(stderr, "trolldata: %s\n", e.what());
    return 1;
  }
  std::filesystem::create_directories(out);
  for (int n = 1; n <= kStartupFiles; ++n) {
    std::string problem;
    const auto bytes = WriteStartupFile(data.Catalog, n, data.Lists, problem);
    const std::filesystem::path path = out / StartupFileName(n);
    if (!problem.empty()) {
      std::fprintf(stderr, "trolldata: %s: %s\n", path.string().c_str(), problem.c_str());
      return 1;
    }
    // WriteOutputFile's result tests true only on failure, and then holds the message that is
    // printed.
    if (const auto failure = WriteOutputFile(path, bytes)) {
      std::fprintf(stderr, "trolldata: %s\n", failure->c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace trollwick::tools
