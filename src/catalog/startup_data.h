// Reading the ten start-up data files ("file01.tw2" .. "file10.tw2") into the catalog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/startup_layouts.h"
#include "shell/shell.h"

namespace trollwick {

inline constexpr int kStartupFiles = 10;

// "file05.tw2" for 5.
std::string StartupFileName(int number);
// Reads file n from the open channel into the catalog; gives what is wrong with the
// file, or an empty text when it is sound. Lists receives the file's tile order.
std::string ReadStartupFile(DataFile& file, Catalog& catalog, int number, StartupFileLists& lists);
// The bytes of file n as the catalog and lists describe it; problem tells a limit broken.
std::vector<std::uint8_t> WriteStartupFile(Catalog& catalog, int number, StartupFileLists& lists, std::string& problem);

// Start-up's loading before the fish scene: the pictures on graphics displays, the
// species, baits, lures, rods, reels and terrain, and the identity species map.
void LoadSpeciesAndPictures(Shell& shell, Catalog& catalog);
// After the fish scene: the tackle catalog and the rest of the preferences.
void LoadTackleCatalog(Shell& shell, Catalog& catalog);
// All of start-up's loading, with the fixed values set after it.
void LoadStartupData(Shell& shell, Catalog& catalog);

// Ends the program: the file cannot be opened, or it breaks a limit of its tables.
[[noreturn]] void DataFileMissing(Shell& shell, int number);
[[noreturn]] void DataFileDamaged(Shell& shell, int number, const std::string& problem);

}  // namespace trollwick
