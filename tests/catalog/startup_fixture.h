// Start-up data files built byte by byte in a test, and a way to load them.
#pragma once

#include <string>
#include <vector>

#include "catalog/codec.h"
#include "catalog/startup_data.h"
#include "support/test_pc.h"

namespace trollwick::testing {

struct FileBytes {
  std::vector<std::uint8_t> Bytes;
  FileBytes& Raw(int v) {
    Bytes.push_back(std::uint8_t(v));
    return *this;
  }
  FileBytes& Coded(int v) { return Raw(EncodeByte(std::uint8_t(v))); }
  FileBytes& Fill(std::size_t count, int v = 0) {
    Bytes.insert(Bytes.end(), count, std::uint8_t(v));
    return *this;
  }
  FileBytes& Big16(int v) { return Raw(v >> 8).Raw(v & 0xFF); }
  FileBytes& Real(double v) {
    for (std::uint8_t b : EncodeReal(DoubleToReal48(v))) Raw(b);
    return *this;
  }
  FileBytes& Text(const std::string& text, std::size_t width) {
    std::string field = text;
    field.resize(width, ' ');
    for (char c : field) Raw(std::uint8_t(c));
    return *this;
  }
  FileBytes& CodedName(const std::string& name) { return Text(CodeName(name), 25); }
  std::uint8_t& At(std::size_t offset) { return Bytes.at(offset); }
};

// A file of the right size for its layout, all zeros but for 69 sound tile codes in file06.
inline FileBytes BlankFile(int number) {
  static constexpr std::size_t kSizes[] = {0, 36812, 129, 2635, 18, 3232, 1962, 12830, 516, 1555, 1793};
  FileBytes file;
  file.Fill(kSizes[number]);
  if (number == 2) file.At(0) = kEndTileCode;
  if (number == 6)
    for (int i = 0; i < kFile06TileCodes; ++i) file.At(1686 + 4 * std::size_t(i)) = std::uint8_t(i + 1);
  return file;
}

struct StartupFiles : TestPc {
  StartupFiles() : TestPc("{Enter}") {}
  void Put(int number, const FileBytes& file) { ASSERT_TRUE(machine.WriteFile(StartupFileName(number), file.Bytes)); }
  void PutAllBlank() {
    for (int n = 1; n <= kStartupFiles; ++n) Put(n, BlankFile(n));
  }
  // Reads one file into the catalog; gives what was wrong with it.
  std::string Read(int number, const FileBytes& file) {
    Put(number, file);
    EXPECT_TRUE(shell.Data.Open(machine, StartupFileName(number), testing::kWholeFile));
    std::string problem = ReadStartupFile(shell.Data, catalog, number, lists);
    shell.Data.Close();
    return problem;
  }
  // Runs the whole of start-up's loading; gives the exit status when it ended the program.
  int LoadAll(int displayMode) {
    shell.Screen.DisplayMode = displayMode;
    try {
      LoadStartupData(shell, catalog);
    } catch (const ProgramEnd& end) {
      return end.ExitCode;
    }
    return -1;
  }

  Catalog catalog;
  StartupFileLists lists;
};

}  // namespace trollwick::testing
