#include "records/world_label.h"

#include "shell/keyboard.h"
#include "shell/sound.h"

namespace trollwick {

namespace {

constexpr int kMaxUserWorlds = 16;
constexpr int kFirstUserWorld = 31;
constexpr int kLastWorldNumber = 255;
constexpr std::size_t kDescriptionLength = 47;
constexpr std::size_t kLabelLength = 25;

bool ReadNumberLine(DataFile& file, long& value) { return ParseTypedNumber(file.ReadTextLine(), value); }

// False when the file is damaged.
bool ReadEntries(DataFile& file, std::vector<UserWorldName>& worlds) {
  long count = 0;
  if (!ReadNumberLine(file, count) || count < 0 || count > kMaxUserWorlds) return false;
  for (long i = 0; i < count; ++i) {
    long number = 0;
    if (!ReadNumberLine(file, number) || number < kFirstUserWorld || number > kLastWorldNumber) return false;
    std::string description = file.ReadTextLine().substr(0, kDescriptionLength);
    file.ReadTextLine();  // the file name, which only loading a world needs
    worlds.push_back({int(number), std::move(description)});
  }
  return true;
}

}  // namespace

std::vector<UserWorldName> ReadUserWorldNames(Shell& shell, bool reportMissing) {
  std::vector<UserWorldName> worlds;
  if (!shell.Data.Open(shell.Pc, "Usrwrlds.tw2")) {
    if (reportMissing) shell.Pc.WriteLine("File USRWRLDS.TW2 not found!");
    return worlds;
  }
  const bool sound = ReadEntries(shell.Data, worlds);
  CloseDataFile(shell);
  if (sound) return worlds;
  shell.Pc.WriteLine("File USRWRLDS.TW2 seems damaged!  Suggestion: delete it!");
  ErrorBeep(shell);
  WaitKey(shell);
  return {};
}

std::string WorldLabel(const TackleCatalog& catalog, const std::vector<UserWorldName>& userWorlds, int world) {
  if (world == 1) return "City Park Lake";
  if (world >= 2 && world <= 8) return std::string(catalog.Items[world + 195].Name);
  if (world >= 20 && world <= 25) return std::string(catalog.Items[world + 184].Name);
  if (world < kFirstUserWorld) return "Unknown";
  std::string label = "*Unknown";
  for (const UserWorldName& entry : userWorlds)  // the last of two equal numbers counts
    if (entry.Number == world) label = "*" + entry.Description;
  return label.substr(0, kLabelLength);
}

}  // namespace trollwick
