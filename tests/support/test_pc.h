// A fresh emulated PC on the headless frontend for one test, in a directory of its own.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"
#include "shell/random.h"
#include "shell/shell.h"

namespace trollwick::testing {

// More than any file a test reads holds: for reads that take a file whole.
inline constexpr std::size_t kWholeFile = std::size_t(1) << 20;

// A directory that is removed when the test ends.
class TempDirectory {
 public:
  TempDirectory() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() / ("trollwick-test-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempDirectory() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Draws that a test decides; once they run out, zeros.
class ScriptedRandom final : public RandomSource {
 public:
  std::deque<int> Integers;
  std::deque<double> Reals;
  int Draws = 0;
  void Seed(std::uint32_t) override {}
  int Random(int n) override {
    ++Draws;
    if (Integers.empty()) return 0;
    const int value = Integers.front();
    Integers.pop_front();
    return n <= 0 ? 0 : value % n;
  }
  double RandomReal() override {
    ++Draws;
    if (Reals.empty()) return 0.0;
    const double value = Reals.front();
    Reals.pop_front();
    return value;
  }
};

// The width and height a PNG file declares in its header.
inline std::array<int, 2> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {word(16), word(20)};
}

struct TestPc {
  // Enough of the speaker's latest tones for any test to look at.
  static constexpr std::size_t kSpeakerSegmentsKept = 1 << 16;

  explicit TestPc(const std::string& keys = "", HeadlessOptions options = {})
      : host(ParseKeyScript(keys), snaps, KeepingTones(options)),
        machine(host, directory.Path()),
        shell(machine, random) {}
  static HeadlessOptions KeepingTones(HeadlessOptions options) {
    if (options.SpeakerSegmentsKept == 0) options.SpeakerSegmentsKept = kSpeakerSegmentsKept;
    return options;
  }

  const PcDevices& Devices() { return machine.Devices(); }
  std::string Screen() { return SnapshotText(machine.Devices()); }
  // Row r of the text screen, without trailing blanks.
  std::string Row(int row) {
    std::istringstream lines(Screen());
    std::string line;
    for (int i = 1; i <= row && std::getline(lines, line); ++i) {
    }
    return line;
  }

  TempDirectory directory;
  std::ostringstream snaps;
  HeadlessHost host;
  PcMachine machine;
  ScriptedRandom random;
  Shell shell;
};

}  // namespace trollwick::testing
