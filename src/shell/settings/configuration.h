// The five settings kept in "troll2.cfg", and the names of the display modes.
#pragma once

#include "shell/shell.h"

namespace trollwick {

inline constexpr char kConfigurationFile[] = "troll2.cfg";
inline constexpr std::size_t kConfigurationBytes = 5;

// Reads the open data file's five bytes; each value outside its range is left alone.
void ReadConfiguration(Shell& shell);
bool WriteConfiguration(Shell& shell);
void FillModeNames(Shell& shell);
void SelectGraphicsDisplay(Shell& shell);
// The menu; entry 6 hands over to whoever adds user-created worlds.
template <typename AddUserWorld>
void ConfigurationMenu(Shell& shell, AddUserWorld addUserWorld);

// The menu screen and one pass of the choice; returns the entry chosen.
int ConfigurationMenuPass(Shell& shell, int& choice);
void ConfigurationMenuEnd(Shell& shell);

template <typename AddUserWorld>
void ConfigurationMenu(Shell& shell, AddUserWorld addUserWorld) {
  int choice = 1;
  for (;;) {
    const int picked = ConfigurationMenuPass(shell, choice);
    if (picked == 6) addUserWorld();
    if (picked < 1 || picked > 6) break;
  }
  ConfigurationMenuEnd(shell);
}

}  // namespace trollwick
