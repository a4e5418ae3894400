// Adding a user-created world to the list: choosing its file, its slot and its number.
#include <memory>
#include <vector>

#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/user_worlds.h"
#include "world/world_file.h"
#include "world/world_layout.h"

namespace trollwick {

namespace {

constexpr std::size_t kFileNameStem = 8;
// Leaves room for the chooser's two fixed lines: 77 files + 2 = 79, within the 80 menu lines that
// travel_routes.cpp counts on.
constexpr int kMostListedFiles = 77;

// A user world file found by the chooser.
struct WorldToAdd {
  std::string Path;  // as opened: the typed path and the file's name
  std::string Name;  // 25 characters, as the header holds it
  int SuggestedNumber = 0;
  bool Damaged = false;  // the file ends inside its header
};

bool IsFileNameCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// Reads a user world's header from the data channel; nullopt when the file is no user world.
std::optional<WorldToAdd> ReadWorldHeaderToAdd(Shell& shell, const std::string& path) {
  // The user-world list is later read through this same data channel, so each way out after a
  // successful Open closes it first.
  DataFile& file = shell.Data;
  if (!file.Open(shell.Pc, path, kMaxWorldFileBytes)) return std::nullopt;
  if (file.Longer()) {
    CloseDataFile(shell);
    return std::nullopt;
  }
  const auto header = std::make_unique<WorldState>();
  // The world has no number of its own yet; the first user number stands in so that the walk
  // treats the header as a user world's.
  header->WorldNumber = kFirstUserWorld;
  WorldFileExtras extras;
  LayoutReader reader(file);
  WalkWorldHeader(reader, *header, extras);
  CloseDataFile(shell);
  // Only the marker decides whether the file is listed. A file that has it but ends early is still
  // returned, with Damaged set, so that AddUserWorld can name it to the player.
  if (extras.UserMarker != kUserWorldMarker) return std::nullopt;
  WorldToAdd found;
  found.Path = path;
  found.Name = header->WorldName.Str();
  // Takes the number back out of the stock base. The result may lie outside 31-254;
  // FreeUserWorldNumber deals with that.
  found.SuggestedNumber = header->HoleStockBase - kUserStockOffset;
  found.Damaged = reader.EndedEarly();
  return found;
}

std::vector<std::string> ListedFiles(Shell& shell, const std::string& mask) {
  int index = 1;
  ListFiles(shell, mask, index);
  // The names are copied out because SelectWorldToAdd fills the same TextLines with world names
  // afterwards. index is taken as one past the last file, so an index still at 1 gives an empty
  // list.
  std::vector<std::string> names;
  for (int i = 1; i < index && i <= kMostListedFiles; ++i) names.push_back(shell.Screen.TextLines[i].Str());
  return names;
}

// The chooser over the user worlds of a directory; nullopt (AbortFlag 69) on cancel.
std::optional<WorldToAdd> SelectWorldToAdd(Shell& shell) {
  std::string path;
  for (;;) {
    std::vector<WorldToAdd> worlds;
    for (const std::string& name : ListedFiles(shell, path + "*.TW2"))
      if (auto world = ReadWorldHeaderToAdd(shell, path + name)) worlds.push_back(*world);
    const int k = int(worlds.size());
    auto& lines = shell.Screen.TextLines;
    for (int i = 1; i <= k; ++i) lines[i] = worlds[std::size_t(i - 1)].Name;
    lines[k + 1] = "*From Different Path*";
    lines[k + 2] = "*Cancel - Back To Main Menu*";
    ClearScreen(shell);
    shell.Pc.WriteLine("Select world to add:");
    int choice = 1;
    ChooseFromMenu(shell, k + 2, 2, 1, true, choice);
    if (choice == 0) choice = k + 2;
    if (choice <= k) return worlds[std::size_t(choice - 1)];
    if (choice == k + 2) {
      shell.AbortFlag = kAborted;
      return std::nullopt;
    }
    ClearScreen(shell);
    shell.Pc.Write("Path (A:\\, C:\\TEMP\\, etc):");
    // The typed text is put directly before "*.TW2" and before each file name, so it must end in
    // its backslash or colon. An empty line searches the current directory again.
    path = ReadTypedLine(shell);
  }
}

void ShowLoadedWorlds(Shell& shell, const UserWorldList& list) {
  ClearScreen(shell);
  if (list.Count == 0) return;
  shell.Pc.WriteLine("Loaded user worlds (other than the one you selected) are:");
  for (int i = 1; i <= list.Count; ++i) shell.Pc.WriteLine(list.Entries[i].Description);
}

// The slot a full list gives up; 0 when the player keeps every world.
int SlotToReplace(Shell& shell, const UserWorldList& list) {
  shell.Pc.WriteLine("File USRWRLDS.TW2 is full!");
  ErrorBeep(shell);
  shell.Pc.Write("Want to replace a user world file? (Y/N): ");
  if (!AskYesNo(shell)) return 0;
  ClearScreen(shell);
  for (int i = 1; i <= kMaxUserWorlds; ++i) shell.Screen.TextLines[i] = list.Entries[i].Description;
  WriteAt(shell, 1, 17, "Replace which user world (<Esc> to cancel):");
  int choice = kMaxUserWorlds;
  ChooseFromMenu(shell, kMaxUserWorlds, 1, 6, true, choice);
  return choice;
}

void ReportBadWorldFile(Shell& shell, const std::string& path) {
  ClearScreen(shell);
  shell.Pc.WriteLine("File " + path + " is damaged: it ends inside its header!");
  ErrorBeep(shell);
  WaitKey(shell);
}

}  // namespace

// "Big Lake North" is cut to "Big Lake" and becomes "Big_Lake.TW2"; a shorter name gives a shorter
// stem.
std::string AddedWorldFileName(std::string_view worldName) {
  std::string stem(worldName.substr(0, kFileNameStem));
  for (char& c : stem)
    if (!IsFileNameCharacter(c)) c = '_';
  return stem + ".TW2";
}

int FreeUserWorldNumber(const UserWorldList& list, int slot, int suggested) {
  int number = suggested >= kFirstUserWorld && suggested <= kLastUserWorld ? suggested : kFirstUserWorld;
  // The entry in slot is passed over, so a world that replaces another may take over its number.
  // The search below ends because at most 16 entries compete for the 224 numbers from 31 to 254.
  auto taken = [&](int n) {
    for (int i = 1; i <= list.Count; ++i)
      if (i != slot && list.Entries[i].Number == n) return true;
    return false;
  };
  while (taken(number)) number = number == kLastUserWorld ? kFirstUserWorld : number + 1;
  return number;
}

// Works on a list in memory and saves it only after the last question, so cancelling at any step
// before that leaves the list file as it was. The world file itself is not copied; the closing
// note asks the player to do that.
void AddUserWorld(Shell& shell) {
  ClearScreen(shell);
  const std::optional<WorldToAdd> world = SelectWorldToAdd(shell);
  if (!world || shell.AbortFlag == kAborted) return;
  if (world->Damaged) {
    ReportBadWorldFile(shell, world->Path);
    return;
  }
  bool damaged = false;
  UserWorldList list = ReadUserWorlds(shell, true, &damaged);
  if (damaged) return;  // a list that cannot be read is not written over
  ShowLoadedWorlds(shell, list);
  // A new world goes after the last entry. At 16 entries that would be slot 17, outside the table,
  // so a full list must give up a slot first.
  int slot = list.Count + 1;
  if (list.Count == kMaxUserWorlds) {
    slot = SlotToReplace(shell, list);
    if (slot < 1) return;
  }
  WriteAt(shell, 1, 18, "Are you sure you want to add this world (Y/N): ");
  if (!AskYesNo(shell)) return;
  const int number = FreeUserWorldNumber(list, slot, world->SuggestedNumber);
  UserWorldEntry& entry = list.Entries[slot];
  entry.Number = number;
  entry.Description = world->Name;
  entry.FileName = AddedWorldFileName(world->Name);
  // Adding to 3 entries makes the count 4, while replacing slot 5 of a full list keeps it at 16.
  list.Count = std::max(list.Count, slot);
  shell.Pc.WriteLine("");
  shell.Pc.WriteLine("Note: if you selected a file from a different path, remember to copy");
  shell.Pc.WriteLine("it to the directory with the game (see instructions if necessary");
  WaitKey(shell);
  if (WriteUserWorlds(shell, list)) return;
  shell.Pc.WriteLine("I/O Error - cannot save USRWRLDS.TW2!");
  ErrorBeep(shell);
  WaitKey(shell);
}

}  // namespace trollwick
