// The list of user-created worlds kept in "Usrwrlds.tw2": reading and writing it, finding
// a world in it, choosing one, and the configuration menu's flow that adds a world.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "shell/bounded_string.h"
#include "shell/shell.h"
#include "shell/table.h"
#include "world/world_model.h"

namespace trollwick {

inline constexpr char kUserWorldListFile[] = "Usrwrlds.tw2";
inline constexpr int kMaxUserWorlds = 16;
inline constexpr int kLastUserWorld = 254;

struct UserWorldEntry {
  int Number = 0;                 // 31-254
  BoundedString<47> Description;  // the world's name
  BoundedString<47> FileName;
};

struct UserWorldList {
  int Count = 0;
  Table<UserWorldEntry, 1, kMaxUserWorlds> Entries;
};

// The list from the file's lines: the count, then number, description and file name of
// each entry. Empty when the file is damaged: a count outside 0-16, or a number outside
// 31-254, or one that is not a whole number (a file that ends early gives empty lines).
std::optional<UserWorldList> ParseUserWorldList(const std::vector<std::string>& lines);
// The file's text, in DOS line ends.
std::string FormatUserWorldList(const UserWorldList& list);

// Reads the list; a missing file is an empty list, reported when report is set; a damaged
// one is reported, waited on and empty. damaged, when given, tells which it was.
UserWorldList ReadUserWorlds(Shell& shell, bool report, bool* damaged = nullptr);
// Writes the list in one piece; false (and the old file kept) when it cannot be saved.
bool WriteUserWorlds(Shell& shell, const UserWorldList& list);

// Position of the number in the list (the last one if it occurs twice), 0 if absent.
int UserWorldIndex(const UserWorldList& list, int number);
// The file a user world is read from, empty when the list does not have it.
std::string UserWorldFile(const UserWorldList& list, int number);

// The user-world menu. A chosen world becomes WorldNumber and its header is read; the
// result is its number, or 0 for Esc or a world whose file is missing.
int ChooseUserWorld(Shell& shell, Catalog& catalog, WorldState& world, const UserWorldList& list);

// "6. Add User-Created World" of the configuration menu.
void AddUserWorld(Shell& shell);

// The file name an added world gets: its name's first 8 characters, each blank or
// character a file name cannot hold made "_", and ".TW2".
std::string AddedWorldFileName(std::string_view worldName);
// The number an added world takes in slot (from 1) of the list: the suggested one, or the
// next free one after it (after 254 comes 31). A suggestion outside 31-254 starts at 31.
int FreeUserWorldNumber(const UserWorldList& list, int slot, int suggested);

}  // namespace trollwick
