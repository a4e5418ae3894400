// Any bytes as the user-world list: it reads as a list of at most 16 sound entries or as
// empty (with its message), and a list read writes out as the same list again.
#include <filesystem>
#include <sstream>

#include "fuzz_support.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"
#include "shell/shell.h"
#include "world/user_worlds.h"

namespace {

using namespace trollwick;
using fuzz::Require;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n' || text[i] == '\r') {
      lines.push_back(line);
      line.clear();
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDirectory scratch("list");
  const std::filesystem::path& directory = scratch.Path();
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript("x"), snaps);
  PcMachine machine(host, directory);
  GameRandom random;
  Shell shell(machine, random);
  shell.Settings.SoundOn = 0;
  machine.WriteFile(kUserWorldListFile, std::span(data, size));
  const UserWorldList list = ReadUserWorlds(shell, true);
  Require(list.Count >= 0 && list.Count <= kMaxUserWorlds);
  for (int i = 1; i <= list.Count; ++i)
    Require(list.Entries[i].Number >= kFirstUserWorld && list.Entries[i].Number <= kLastUserWorld);
  const std::optional<UserWorldList> again = ParseUserWorldList(Lines(FormatUserWorldList(list)));
  Require(again && again->Count == list.Count);
  for (int i = 1; i <= list.Count; ++i) Require(again->Entries[i].Number == list.Entries[i].Number);
  return 0;
}
