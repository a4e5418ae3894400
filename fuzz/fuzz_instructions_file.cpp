// Any bytes as the instructions file, paged through with any keys: the viewer shows it
// and leaves on Esc. The first byte is a count of keys, the bytes after it pick them, and
// the rest is the file.
#include <filesystem>
#include <sstream>

#include "fuzz_support.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"
#include "shell/screen/instructions.h"
#include "shell/shell.h"

namespace {

using namespace trollwick;
using fuzz::Require;

constexpr const char* kViewerKeys[] = {"{Enter}", "{Up}", "{Down}", "{PgUp}", "{PgDn}", "{Home}", "{End}", "Q", "x"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDirectory scratch("instructions");
  if (size == 0) return 0;
  const std::size_t keyCount = std::min<std::size_t>(data[0] % 32, size - 1);
  std::string keys;
  for (std::size_t k = 1; k <= keyCount; ++k) keys += kViewerKeys[data[k] % std::size(kViewerKeys)];
  keys += "{Esc}";
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript(keys), snaps);
  PcMachine machine(host, scratch.Path());
  GameRandom random;
  Shell shell(machine, random);
  shell.Settings.SoundOn = 0;
  machine.WriteFile(kInstructionsFile, std::span(data + 1 + keyCount, size - 1 - keyCount));
  try {
    InstructionsViewer(shell);
  } catch (const ProgramEnd&) {
    Require(false);  // Esc leaves the viewer before the keys run out
  }
  Require(host.ScriptFinished() && shell.Data.OnKeyboard());
  return 0;
}
