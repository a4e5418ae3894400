// trolldata build-data --source DIR --out DIR: the ten start-up data files.
#include <cstdio>
#include <fstream>

#include "data_sources.h"
#include "tool_options.h"
#include "world/startup_data.h"

namespace trollwick::tools {

namespace {

// Writes to a sibling name ending in .new and renames it over the target, so a failure seen before
// the rename leaves an earlier file at path as it was.
bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path temporary = path.string() + ".new";
  {
    // The inner block closes the stream, which flushes it, before the rename gives the file its
    // final name.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

int BuildData(const ToolOptions& options) {
  const std::filesystem::path source = options.Get("source", "data");
  const std::filesystem::path out = options.Get("out", ".");
  CompiledData data;
  try {
    // The sources are compiled before the output directory is touched, so a SourceError leaves no
    // file behind.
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
    // WriteStartupFile reports through problem, which is fresh for each file; the first failure
    // stops the loop, and files with lower numbers stay written.
    if (!problem.empty()) {
      std::fprintf(stderr, "trolldata: %s: %s\n", path.string().c_str(), problem.c_str());
      return 1;
    }
    if (!WriteBytes(path, bytes)) {
      std::fprintf(stderr, "trolldata: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace trollwick::tools
