/*
 * Keeps the list of user worlds as text: a count line, then three lines for each world.
 * ReadUserWorlds reads the whole file and hands its lines to ParseUserWorldList, which accepts or
 * refuses the list as a whole; WriteUserWorlds saves what FormatUserWorldList builds in the same
 * layout. ChooseUserWorld shows the list as a menu and tries the chosen world by loading its
 * header.
 */
#include "world/user_worlds.h"

#include <charconv>

#include "shell/keyboard.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "world/world_file.h"

namespace trollwick {

namespace {

constexpr int kLinesPerEntry = 3;

// A decimal number with blanks around it, as a text file's number line holds it.
std::optional<long> LineNumber(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
  // from_chars takes a minus sign but no plus sign, so a plus is dropped first.
  if (line.front() == '+') line.remove_prefix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  // The whole rest of the line must be used up: "12" passes, "12a" does not.
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

// Past the end of the file a number line reads as empty and so fails the list, while a missing
// description or file name is just left empty.
std::string LineAt(const std::vector<std::string>& lines, std::size_t index) {
  return index < lines.size() ? lines[index] : std::string();
}

// A line end inside a text would split its entry and damage the whole list.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

std::vector<std::string> ReadAllLines(DataFile& file) {
  std::vector<std::string> lines;
  while (!file.AtEnd()) lines.push_back(file.ReadTextLine());
  return lines;
}

}  // namespace

std::optional<UserWorldList> ParseUserWorldList(const std::vector<std::string>& lines) {
  UserWorldList list;
  // A blank count line (an empty file) holds no entries, as reading a number there gives 0.
  const std::string countLine = LineAt(lines, 0);
  if (countLine.find_first_not_of(" \t") == std::string::npos) return list;
  const std::optional<long> count = LineNumber(countLine);
  if (!count || *count < 0 || *count > kMaxUserWorlds) return std::nullopt;
  for (int i = 1; i <= int(*count); ++i) {
    const std::size_t first = 1 + std::size_t(i - 1) * kLinesPerEntry;
    const std::optional<long> number = LineNumber(LineAt(lines, first));
    // Only the range is checked here; a number that occurs twice is accepted and left to
    // UserWorldIndex.
    if (!number || *number < kFirstUserWorld || *number > kLastUserWorld) return std::nullopt;
    UserWorldEntry& entry = list.Entries[i];
    entry.Number = int(*number);
    entry.Description = LineAt(lines, first + 1);
    entry.FileName = LineAt(lines, first + 2);
  }
  list.Count = int(*count);
  return list;
}

// The line order must stay as ParseUserWorldList expects it: number, description, file name.
std::string FormatUserWorldList(const UserWorldList& list) {
  std::string text = std::to_string(list.Count) + "\r\n";
  for (int i = 1; i <= list.Count; ++i) {
    const UserWorldEntry& entry = list.Entries[i];
    text +=
        std::to_string(entry.Number) + "\r\n" + OneLine(entry.Description) + "\r\n" + OneLine(entry.FileName) + "\r\n";
  }
  return text;
}

UserWorldList ReadUserWorlds(Shell& shell, bool report, bool* damaged) {
  if (damaged != nullptr) *damaged = false;
  if (!shell.Data.Open(shell.Pc, kUserWorldListFile)) {
    if (report) shell.Pc.WriteLine("File USRWRLDS.TW2 not found!");
    return {};
  }
  const std::optional<UserWorldList> list = ParseUserWorldList(ReadAllLines(shell.Data));
  // The lines are already in memory, so the shared data channel is freed before the messages and
  // the wait for a key.
  CloseDataFile(shell);
  if (list) return *list;
  if (damaged != nullptr) *damaged = true;
  shell.Pc.WriteLine("File USRWRLDS.TW2 seems damaged!  Suggestion: delete it!");
  ErrorBeep(shell);
  WaitKey(shell);
  return {};
}

bool WriteUserWorlds(Shell& shell, const UserWorldList& list) {
  const std::string text = FormatUserWorldList(list);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return shell.Pc.WriteFile(kUserWorldListFile, std::span(bytes, text.size()));
}

int UserWorldIndex(const UserWorldList& list, int number) {
  int found = 0;
  for (int i = 1; i <= list.Count; ++i)
    if (list.Entries[i].Number == number) found = i;
  // The loop runs to the end without stopping at a match, which is why the last duplicate wins.
  return found;
}

std::string UserWorldFile(const UserWorldList& list, int number) {
  const int index = UserWorldIndex(list, number);
  return index == 0 ? std::string() : list.Entries[index].FileName.Str();
}

int ChooseUserWorld(Shell& shell, Catalog& catalog, WorldState& world, const UserWorldList& list) {
  for (int i = 1; i <= list.Count; ++i) shell.Screen.TextLines[i] = list.Entries[i].Description;
  ClearScreen(shell);
  WriteAt(shell, 10, 4, "Which user world: ");
  int choice = 1;
  ChooseFromMenu(shell, list.Count, 10, 8, true, choice);
  // An Esc leaves WorldNumber as it was.
  if (choice < 1 || choice > list.Count) return 0;
  // Must be set before the load, since LoadWorldHeader tells a user world from a built-in one by
  // this number.
  world.WorldNumber = list.Entries[choice].Number;
  // Cleared so that an abort seen below can only come from this load.
  shell.AbortFlag = 0;
  // On success LoadWorldHeader leaves the file open for the rest of the world; only the header is
  // wanted here, so it is closed.
  if (LoadWorldHeader(shell, catalog, world, UserWorldFile(list, world.WorldNumber))) CloseDataFile(shell);
  return shell.AbortFlag == kAborted ? 0 : world.WorldNumber;
}

}  // namespace trollwick
