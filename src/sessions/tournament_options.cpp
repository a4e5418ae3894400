/*
 * Lets the players edit the session settings from a nine-entry menu, and refuses pots that a
 * player cannot pay. Each pass of the loop in TournamentOptions redraws the screen from the
 * settings, takes one choice and has it change the settings in place, so the next pass shows the
 * result. Daily limits and minimum lengths share one preset routine and differ in their marker
 * values, suggestion function and prompts. The table entry at kPresetMarker records which preset
 * is in force, and both the menus and the texts read it from there. The settings must exist before
 * TournamentOptions or SetPot is called.
 */
#include "sessions/tournament_options.h"

#include <functional>

#include "characters/species_names.h"
#include "characters/text_format.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

constexpr int kListSlots = 31;
// Stops one short of kPresetMarker, so copying the suggestions does not overwrite the marker.
constexpr int kLastPresetSpecies = 31;
// Includes kPresetMarker, so filling the table with the "none" value sets the marker as well.
constexpr int kLastMainSpecies = 32;
// The largest amount the 16-bit pot fields can hold.
constexpr int kMaxPot = 65535;

std::bitset<48> BlackBassSet() { return std::bitset<48>().set(10).set(24).set(30).set(32); }

// A typed whole number; a line that is not one counts as 0.
long ReadTypedNumber(Shell& shell) {
  long value = 0;
  // A line that fails to parse is therefore stored as a limit of 0, not taken as leaving the old
  // one.
  if (!ParseTypedNumber(ReadTypedLine(shell), value)) value = 0;
  return value;
}

void OptionsScreen(Shell& shell, const SessionSettings& settings) {
  ClearScreen(shell);
  WriteAt(shell, 20, 1, "Tournament Options:");
  WriteAt(shell, 1, 2, "Winnings: " + WinningsText(settings));
  WriteAt(shell, 1, 3, "Daily Limits: " + DailyLimitsText(settings));
  WriteAt(shell, 1, 4, "Minimum Length Limits: " + LengthLimitsText(settings));
  WriteAt(shell, 1, 5, "Species Allowed: " + SpeciesAllowedText(settings));
  WriteAt(shell, 1, 6, std::string("Scoring: ") + (settings.Scoring == 1 ? "Points" : "Pounds"));
  WriteAt(shell, 1, 7, "Culling: " + CullingText(settings));
  WriteAt(
      shell, 1, 8,
      std::string("Rigs Allowed: ") + (settings.RigsAllowed == 1 ? "Bait and Lures Allowed" : "Artificial Lures Only"));
  WriteAt(shell, 1, 9, "Winner's extra pot: $" + std::to_string(settings.WinnersPot));
  WriteAt(shell, 1, 10, "Big Fish Pot: $" + std::to_string(settings.BigFishPot));
  WriteAt(shell, 1, 11, "Most Fish Pot: $" + std::to_string(settings.MostFishPot));
  const char* entries[] = {"1. Change winnings",        "2. Change Daily Limits", "3. Change Length Limits",
                           "4. Change Species Allowed", "5. Toggle Scoring",      "6. Toggle Culling",
                           "7. Toggle Rigs Allowed",    "8. Change Pots",         "9. Settings OK, Fish Now!"};
  // Refilled on each pass because the choosers opened from this menu overwrite the first entries
  // of TextLines.
  for (int i = 1; i <= 9; ++i) shell.Screen.TextLines[i] = entries[i - 1];
}

// A three-entry chooser at column 40; the entry chosen, 0 for Esc.
int ChooseOfThree(Shell& shell, int row, const char* first, const char* second, const char* third, int start) {
  shell.Screen.TextLines[1] = first;
  shell.Screen.TextLines[2] = second;
  shell.Screen.TextLines[3] = third;
  int choice = start;
  ChooseFromMenu(shell, 3, 40, row, false, choice);
  return choice;
}

// The two-column list of the first 31 species with one value each.
void SpeciesList(SessionContext& context, const std::function<std::string(int)>& value) {
  for (int i = 1; i <= kListSlots; ++i) {
    const int s = SpeciesOfEntry(context.Catalog, kMappedSlots, i);
    if (!SpeciesTable::Contains(s)) continue;
    // Entries 1 to 15 fill rows 2 to 16 on the left; 16 to 31 fill rows 2 to 17 from column 41.
    const int col = i <= 15 ? 1 : 41;
    const int row = i <= 15 ? i + 1 : i - 14;
    WriteAt(context.Shell, col, row, context.Catalog.SpeciesTable[s].Names[1]);
    WriteAt(context.Shell, col + 30, row, value(s));
  }
}

// The loop the three editors share: the list, another species?, and the edit of the
// species chosen; Esc in the chooser ends it too.
void SpeciesEditor(SessionContext& context, const char* another, const std::function<std::string(int)>& value,
                   const std::function<void(int)>& edit) {
  Shell& shell = context.Shell;
  for (;;) {
    ClearScreen(shell);
    // The values are asked for anew on each pass, so an edit shows up as soon as the list is
    // redrawn.
    SpeciesList(context, value);
    WriteAt(shell, 1, 24, another);
    if (!AskYesNo(shell)) return;
    const int slot = ChooseSpecies(shell, context.Catalog, context.Characters, kMappedSlots);
    if (slot == 0) return;
    // The same mapping as in SpeciesList, so the slot chosen leads to the species listed under
    // that number. One outside the table is not edited and the question comes again.
    const int s = SpeciesOfEntry(context.Catalog, kMappedSlots, slot);
    if (SpeciesTable::Contains(s)) edit(s);
  }
}

// A limit of 0-99 typed for one species; anything else is refused.
void EditLimit(SessionContext& context, Table<std::uint8_t, 1, kSpecies>& limits, const char* another,
               const char* question) {
  SpeciesEditor(
      context, another, [&](int s) { return WidthText(limits[s], 2); },
      [&](int s) {
        WriteAt(context.Shell, 1, 24, question);
        const long value = ReadTypedNumber(context.Shell);
        // Checked before the value is narrowed to 8 bits, where 300 would turn into 44.
        if (value < 0 || value > 99) {
          ErrorBeep(context.Shell);
          return;
        }
        limits[s] = std::uint8_t(value);
      });
}

void ChangeWinnings(Shell& shell, SessionSettings& settings) {
  const int choice =
      ChooseOfThree(shell, 13, "1. Proportional", "2. Winner-Takes-All!", "3. All To Charity!", settings.WinningsMode);
  // The entry numbers are the WinningsMode values themselves; Esc gives 0 and keeps the old mode.
  if (choice != 0) settings.WinningsMode = choice;
}

// Limits and lengths share their presets: none, the species' suggestion, or the editor
// (also when the preset chosen is already in effect).
void ChangePreset(SessionContext& context, Table<std::uint8_t, 1, kSpecies>& values, int row, const char* none,
                  int noneValue, int customValue, int (SpeciesRecord::*suggested)() const, const char* another,
                  const char* question) {
  const int marker = values[kPresetMarker];
  // A marker that is neither "none" nor "suggested" opens the menu on Custom.
  const int start = marker == noneValue ? 1 : marker == kSuggested ? 2 : 3;
  const int choice = ChooseOfThree(context.Shell, row, none, "2. Suggested", "3. Custom", start);
  if (choice == 0) return;
  if (choice == 1 && marker != noneValue) {
    // For daily limits this writes 99 and for lengths 0, in both cases into the marker entry too.
    for (int s = 1; s <= kLastMainSpecies; ++s) values[s] = std::uint8_t(noneValue);
  } else if (choice == 2 && marker != kSuggested) {
    // Set by hand because the loop below ends before the marker entry.
    values[kPresetMarker] = kSuggested;
    for (int s = 1; s <= kLastPresetSpecies; ++s)
      values[s] = std::uint8_t((context.Catalog.SpeciesTable[s].*suggested)());
  } else {
    // Only the marker changes here, so the editor starts from the values of the preset that was in
    // force.
    values[kPresetMarker] = std::uint8_t(customValue);
    EditLimit(context, values, another, question);
  }
}

void ChangeSpeciesAllowed(SessionContext& context) {
  SessionSettings& settings = *context.Sessions.Settings;
  const int choice = ChooseOfThree(context.Shell, 16, "1. All Species", "2. Black Bass", "3. Custom", 1);
  if (choice == 2) {
    // Replaces the whole set, because SpeciesAllowedText recognises black bass by exact equality.
    settings.AllowedSpecies = BlackBassSet();
  } else if (choice == 3) {
    SpeciesEditor(
        context, "Another species (Y/N):",
        [&](int s) { return std::string(settings.AllowedSpecies[std::size_t(s)] ? "Yes" : "No"); },
        [&](int s) {
          WriteAt(context.Shell, 1, 24, "Include this species (Y/N):");
          settings.AllowedSpecies[std::size_t(s)] = AskYesNo(context.Shell);
        });
  } else {
    for (int s = 1; s <= kLastMainSpecies; ++s) settings.AllowedSpecies.set(std::size_t(s));
  }
}

void ChangePots(SessionContext& context) {
  SessionSettings& settings = *context.Sessions.Settings;
  struct Pot {
    int Row;
    const char* Prompt;
    // A reference into the settings, so an accepted entry takes effect at once and counts when the
    // next pot is checked.
    std::uint16_t& Amount;
  } pots[] = {{20, "Winner pot (each): $", settings.WinnersPot},
              {21, "Big Fish Pot (each): $", settings.BigFishPot},
              {22, "Most Fish Pot (each): $", settings.MostFishPot}};
  for (Pot& pot : pots) {
    WriteAt(context.Shell, 40, pot.Row, pot.Prompt);
    // A refused entry beeps, keeps the old pot and moves on to the next prompt without asking
    // again.
    if (!SetPot(context, pot.Amount, ReadTypedNumber(context.Shell))) ErrorBeep(context.Shell);
  }
}

}  // namespace

std::string WinningsText(const SessionSettings& settings) {
  if (settings.WinningsMode == 3) return "All To Charity!";
  if (settings.WinningsMode == 2) return "Winner-Takes-All!";
  return "Proportional";
}

// Reads the preset from the marker entry alone; a marker that matches none of the three gives an
// empty text.
std::string DailyLimitsText(const SessionSettings& settings) {
  const int marker = settings.DailyLimit[kPresetMarker];
  return marker == kNoLimit ? "None" : marker == kSuggested ? "Suggested" : marker == kCustomLimits ? "Custom" : "";
}

std::string LengthLimitsText(const SessionSettings& settings) {
  const int marker = settings.MinimumLength[kPresetMarker];
  return marker == kNoMinimum ? "None" : marker == kSuggested ? "Suggested" : marker == kCustomLengths ? "Custom" : "";
}

std::string SpeciesAllowedText(const SessionSettings& settings) {
  // Tested first, since the loop below would call this set "Custom" for the species it leaves out.
  if (settings.AllowedSpecies == BlackBassSet()) return "Black Bass";
  for (int s = 1; s <= kLastMainSpecies; ++s)
    if (!settings.AllowedSpecies[std::size_t(s)]) return "Custom";
  return "All Species Allowed";
}

std::string CullingText(const SessionSettings& settings) {
  // Without daily limits the Culling setting is kept but not shown, and it reappears once limits
  // are set.
  if (settings.DailyLimit[kPresetMarker] == kNoLimit) return "N/A";
  return settings.Culling == 1 ? "Yes" : "No";
}

bool SetPot(const SessionContext& context, std::uint16_t& pot, long each) {
  const SessionSettings& settings = *context.Sessions.Settings;
  // With four players 16383 each makes 65532 and passes, while 16384 each makes 65536 and is
  // refused.
  if (each < 0 || each * settings.Players > kMaxPot) return false;
  // The other two pots as they stand, beside this entry, must be within every purse.
  const long others = long(settings.WinnersPot) + settings.BigFishPot + settings.MostFishPot - pot;
  for (int i = 1; i <= settings.Players; ++i)
    if (double(each + others) > context.Characters.Players[i]->Money) return false;
  // The entry is per player but the field holds the total: 50 each from four players is stored as
  // 200. Nothing is written until all the checks have passed.
  pot = std::uint16_t(each * settings.Players);
  return true;
}

void TournamentOptions(SessionContext& context) {
  Shell& shell = context.Shell;
  SessionSettings& settings = *context.Sessions.Settings;
  // Kept outside the loop so that the menu opens again on the entry last used.
  int choice = 1;
  for (;;) {
    OptionsScreen(shell, settings);
    ChooseFromMenu(shell, 9, 1, 13, false, choice);
    switch (choice) {
      case 1: ChangeWinnings(shell, settings); break;
      case 2:
        ChangePreset(context, settings.DailyLimit, 14, "1. No Daily Limits", kNoLimit, kCustomLimits,
                     &SpeciesRecord::SuggestedDailyLimit,
                     "Another species (Y/N):", "Daily Limit For This Species (0-99):");
        break;
      case 3:
        ChangePreset(context, settings.MinimumLength, 15, "1. No Min Length Limits", kNoMinimum, kCustomLengths,
                     &SpeciesRecord::SuggestedMinLength,
                     "Another Species (Y/N):", "Min Length Limit For This Species (0-99):");
        break;
      case 4: ChangeSpeciesAllowed(context); break;
      // Swaps 1 and 2, while the two toggles below swap 0 and 1.
      case 5: settings.Scoring = 3 - settings.Scoring; break;
      case 6: settings.Culling = 1 - settings.Culling; break;
      case 7: settings.RigsAllowed = 1 - settings.RigsAllowed; break;
      case 8: ChangePots(context); break;
      default: return;  // 9 or Esc
    }
  }
}

}  // namespace trollwick
