#include "world/user_worlds.h"

#include <charconv>

#include "catalog/layout_streams.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/world_file.h"

namespace trollwick {

namespace {

// The count line and the three lines of every entry, each of at most 255 characters and CR LF.
constexpr std::size_t kMaxListBytes = (1 + kMaxUserWorlds * 3) * (255 + 2);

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

// A line end inside a text would split its entry and damage the whole list.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

// The list's two directions over its lines: a number with blanks around it (a blank line
// reads as 0, as a typed number would), or a text kept as it stands.
class ListLineReader : public LayoutChecks {
 public:
  explicit ListLineReader(const std::vector<std::string>& lines) : lines_(lines) {}
  void Number(int& v, int low, int high, std::string_view what) {
    const std::string line = Next();
    const std::optional<long> value = line.find_first_not_of(" \t") == std::string::npos ? 0 : LineNumber(line);
    if (Check(value.has_value(), std::string(what) + " is not a whole number") && Check(*value, low, high, what))
      v = int(*value);
  }
  template <std::size_t N>
  void Text(BoundedString<N>& text) {
    text = Next();
  }

 private:
  // A file that ends early gives empty lines.
  std::string Next() { return next_ < lines_.size() ? lines_[next_++] : std::string(); }
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

class ListLineWriter : public LayoutChecks {
 public:
  void Number(int v, int, int, std::string_view) { text_ += std::to_string(v) + "\r\n"; }
  template <std::size_t N>
  void Text(const BoundedString<N>& text) {
    text_ += OneLine(text) + "\r\n";
  }
  const std::string& Written() const { return text_; }

 private:
  std::string text_;
};

// The count, then number, description and file name of each entry.
template <class Io, class List>
void WalkUserWorldList(Io& io, List& list) {
  io.Number(list.Count, 0, kMaxUserWorlds, "the count");
  for (int i = 1; i <= list.Count && !io.Failed(); ++i) {
    auto& entry = list.Entries[i];
    io.Number(entry.Number, kFirstUserWorld, kLastUserWorld, "a world number");
    io.Text(entry.Description);
    io.Text(entry.FileName);
  }
}

std::vector<std::string> ReadAllLines(DataFile& file) {
  std::vector<std::string> lines;
  while (!file.AtEnd()) lines.push_back(file.ReadTextLine());
  return lines;
}

}  // namespace

std::optional<UserWorldList> ParseUserWorldList(const std::vector<std::string>& lines) {
  UserWorldList list;
  ListLineReader reader(lines);
  WalkUserWorldList(reader, list);
  if (reader.Failed()) return std::nullopt;
  return list;
}

std::string FormatUserWorldList(const UserWorldList& list) {
  ListLineWriter writer;
  WalkUserWorldList(writer, list);
  return writer.Written();
}

UserWorldList ReadUserWorlds(Shell& shell, bool report, bool* damaged) {
  if (damaged != nullptr) *damaged = false;
  if (!shell.Data.Open(shell.Pc, kUserWorldListFile, kMaxListBytes)) {
    if (report) shell.Pc.WriteLine("File USRWRLDS.TW2 not found!");
    return {};
  }
  const bool longer = shell.Data.Longer();
  const std::optional<UserWorldList> list = longer ? std::nullopt : ParseUserWorldList(ReadAllLines(shell.Data));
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
