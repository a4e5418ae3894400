/*
 * Keeps the player's settings: reads and writes them as a five-byte file, and runs the menus that
 * change them. One table, ConfigurationFields, fixes the byte order for both directions. The menus
 * change the settings in the shell directly, and they reach the file only if the player agrees in
 * ConfigurationMenuEnd. Names shown on screen sit in high entries of the shared TextLines, so
 * FillModeNames must run before ModeName or ColourName.
 */
#include "shell/settings/configuration.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

// Display 3 is named by entry 33, and colour choice 7 by entry 42. The two ranges overlap, but
// entry 35 is free for the full-colour name because no display has number 5.
std::string ModeName(Shell& shell, int mode) { return std::string(shell.Screen.TextLines[30 + mode]); }
std::string ColourName(Shell& shell) { return std::string(shell.Screen.TextLines[35 + shell.Screen.MonoColour]); }

const char* OnOff(int value) { return value == 1 ? "On" : "Off"; }

// The file's layout: one byte a setting, in this order, each with the values it takes
// (one bit a value). A display byte names one of the five displays the game has: any
// other (2, 4, 5, 6, 8, or above 9) is no display.
struct ConfigurationField {
  // Points into the shell itself, so a store through it changes the live setting.
  int* Setting;
  std::uint16_t Accepted;
};

// ValuesOf({0, 1}) is binary 11, or 3. Values must be 0 to 15 to fit the 16 bits.
constexpr std::uint16_t ValuesOf(std::initializer_list<int> values) {
  std::uint16_t bits = 0;
  for (const int v : values) bits = std::uint16_t(bits | 1u << v);
  return bits;
}

// The order here is the file's format: moving or inserting a row makes files already saved read
// wrongly. The monochrome byte may be any value from 0 to 15.
std::array<ConfigurationField, 5> ConfigurationFields(Shell& shell) {
  constexpr std::uint16_t kOnOff = ValuesOf({0, 1});
  return {{{&shell.Screen.DisplayMode, ValuesOf({0, kCga, kEga, kHercules, kVga})},
           {&shell.Screen.MonoColour, 0xFFFF},
           {&shell.Settings.SoundOn, kOnOff},
           {&shell.Settings.ShowRodAfterCast, kOnOff},
           {&shell.Settings.FishAlarmOn, kOnOff}}};
}

}  // namespace

// Needs the file already open in shell.Data, and closes it.
void ReadConfiguration(Shell& shell) {
  for (const ConfigurationField& field : ConfigurationFields(shell)) {
    // A file shorter than five bytes leaves the missing settings as they are.
    if (shell.Data.AtEnd()) break;
    const int value = shell.Data.ReadByte();
    // The test against 16 keeps the shift inside the mask. A refused byte still uses up its place:
    // a display byte of 4 leaves the display as it was, and the next byte is still the colour.
    if (value < 16 && (field.Accepted >> value & 1u) != 0) *field.Setting = value;
  }
  CloseDataFile(shell);
}

bool WriteConfiguration(Shell& shell) {
  std::vector<std::uint8_t> bytes;
  for (const ConfigurationField& field : ConfigurationFields(shell)) bytes.push_back(std::uint8_t(*field.Setting));
  return shell.Pc.WriteFile(kConfigurationFile, bytes);
}

// Displays are stored at 30 plus their number and colours at 35 plus theirs. Help screens write
// over entries from 31 on, so the names are filled again before each use.
void FillModeNames(Shell& shell) {
  auto& lines = shell.Screen.TextLines;
  lines[30] = "Text / Alphanumeric";
  lines[31] = "CGA 320x200, 4 colors";
  lines[33] = "EGA or VGA 640x200, 16 colors";
  lines[37] = "Hercules Monochrome";
  lines[39] = "VGA 640x480, 16 colors";
  lines[35] = "16 colors";
  lines[42] = "B&W";
  lines[50] = "B&W Hi-Intens";
}

void SelectGraphicsDisplay(Shell& shell) {
  // In menu order, not number order: item 3 is mode 7 and item 4 is mode 3.
  static constexpr std::array<int, 5> kModes{0, 1, 7, 3, 9};
  ClearScreen(shell);
  WriteAt(shell, 24, 9, "Select graphics display:");
  WriteAt(shell, 13, 10, "Do not select a mode your system cannot support!");
  FillModeNames(shell);
  int choice = 1;
  for (int i = 0; i < 5; ++i) {
    shell.Screen.TextLines[i + 1] = std::to_string(i + 1) + ". " + ModeName(shell, kModes[std::size_t(i)]);
    if (kModes[std::size_t(i)] == shell.Screen.DisplayMode) choice = i + 1;
  }
  shell.Screen.TextLines[6] = "6. Cancel / No Change";
  ChooseFromMenu(shell, 6, 24, 12, false, choice);
  // Item 6 and Esc's 0 both leave the mode alone. Only the setting changes here; no graphics
  // screen is opened.
  if (choice >= 1 && choice <= 5) shell.Screen.DisplayMode = kModes[std::size_t(choice - 1)];
}

// Draws the menu once and carries out one choice. `choice` belongs to the caller, so passing it
// back in keeps the highlight on the item last used. Items 6 and 7 and Esc change nothing here and
// are only returned.
int ConfigurationMenuPass(Shell& shell, int& choice) {
  ClearScreen(shell);
  FillModeNames(shell);
  WriteAt(shell, 20, 1, "Configuration Options:");
  WriteAt(shell, 1, 3, "Graphics: " + ModeName(shell, shell.Screen.DisplayMode));
  WriteAt(shell, 1, 4, "Text will be: " + ColourName(shell));
  WriteAt(shell, 1, 5, std::string("Sound: ") + OnOff(shell.Settings.SoundOn));
  WriteAt(shell, 1, 6, std::string("Show Rod After Cast: ") + (shell.Settings.ShowRodAfterCast == 1 ? "Yes" : "No"));
  WriteAt(shell, 1, 7, std::string("S-O-A-LCR Fish Alarm: ") + OnOff(shell.Settings.FishAlarmOn));
  auto& lines = shell.Screen.TextLines;
  lines[1] = "1. Change Graphics Mode";
  lines[2] = "2. Change Text Colors";
  lines[3] = "3. Toggle Sound On/Off *";
  lines[4] = "4. Toggle Showing Rod After Cast *";
  lines[5] = "5. Toggle S-O-A-LCR Fish Alarm *";
  lines[6] = "6. Add User-Created World";
  lines[7] = "7. Settings OK, back to previous menu";
  WriteAt(shell, 1, 11, "* you can also change this elsewhere in the program");
  ChooseFromMenu(shell, 7, 1, 13, false, choice);
  switch (choice) {
    case 1: SelectGraphicsDisplay(shell); break;
    case 2: {
      // The main menu has finished with entries 1 to 3, so the colour menu reuses them and appears
      // beside it at column 40.
      lines[1] = "16 colors";
      lines[2] = "B&W";
      lines[3] = "B&W Hi-Intens";
      const int mono = shell.Screen.MonoColour;
      int colourChoice = mono == 0 ? 1 : mono == 7 ? 2 : 3;
      ChooseFromMenu(shell, 3, 40, 13, false, colourChoice);
      // Items 1, 2 and 3 stand for 0, 7 and 15. Esc gives 0, which would index before the array
      // without the test.
      if (colourChoice >= 1) shell.Screen.MonoColour = std::array{0, 7, 15}[std::size_t(colourChoice - 1)];
      break;
    }
    // Flipping by 1 - value needs a setting of 0 or 1, the only values ReadConfiguration lets in.
    case 3: shell.Settings.SoundOn = 1 - shell.Settings.SoundOn; break;
    case 4: shell.Settings.ShowRodAfterCast = 1 - shell.Settings.ShowRodAfterCast; break;
    case 5: shell.Settings.FishAlarmOn = 1 - shell.Settings.FishAlarmOn; break;
    default: break;
  }
  return choice;
}

// Answering no skips only the file: the changed settings stay in force for this run.
void ConfigurationMenuEnd(Shell& shell) {
  ClearScreen(shell);
  shell.Pc.Write("Save changes as default? (Y/N):");
  if (AskYesNo(shell) && !WriteConfiguration(shell)) {
    shell.Pc.WriteLine("");
    shell.Pc.Write("Cannot write TROLL2.CFG; the settings hold for this run only.");
    ErrorBeep(shell);
    WaitKey(shell);
  }
}

}  // namespace trollwick
