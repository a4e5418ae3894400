/*
 * Runs the screens that create a character, choose one for a player and show its statistics.
 * Choosing lists the files under a path, shows the names stored in them and turns the picked entry
 * back into a file, which is then held, opened, checked and loaded. A failure on that way empties
 * the player's slot again and sets AbortFlag, which the caller has to look at. Creating borrows
 * slot 1 for the new character until it is saved.
 */
#include "characters/character_menu.h"

#include <optional>
#include <string>
#include <vector>

#include "characters/character_file.h"
#include "characters/species_names.h"
#include "characters/text_format.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

// With the two fixed entries this makes a menu of at most 79 lines.
constexpr int kMaxListed = 77;

// The picked menu entry is used as an index into this list, so its order and length must agree
// with what ListFiles puts into TextLines.
std::vector<std::string> CharacterFiles(Shell& shell, const std::string& path) {
  std::vector<std::string> files = shell.Pc.FindFiles(path + "*.C2");
  if (files.size() > kMaxListed) files.resize(kMaxListed);
  return files;
}

// The name stored at the start of a character file, or the file's name when it will not open.
std::string StoredName(Shell& shell, const std::string& path, const std::string& file) {
  if (!shell.Data.Open(shell.Pc, path + file, kNameLength)) return file;
  std::string name;
  for (std::size_t i = 0; i < kNameLength; ++i) name += char(shell.Data.ReadByte());
  CloseDataFile(shell);
  return name;
}

// Puts the stored names into TextLines 1..n and the two fixed entries after them; n.
int ListCharacters(Shell& shell, const std::string& path) {
  int next = 1;
  ListFiles(shell, path + "*.C2", next);
  const int n = next - 1;
  // Each line holds a file name until the stored name replaces it. The file names are gone after
  // this, which is why LoadChosenCharacter searches for the files again.
  for (int k = 1; k <= n; ++k) shell.Screen.TextLines[k] = StoredName(shell, path, shell.Screen.TextLines[k].Str());
  shell.Screen.TextLines[n + 1] = "*From Different Path*";
  shell.Screen.TextLines[n + 2] = "*Cancel - Back To Main Menu*";
  return n;
}

// Why a chosen file cannot be played; nothing when it was loaded.
struct LoadProblem {
  std::string Line;
  bool OwnScreen = true;  // a word about the file itself stands on a screen of its own
};

// A character in play in another game on the same files is refused, so that neither game
// saves over what the other played.
std::optional<LoadProblem> LoadFromFile(Shell& shell, CharactersState& characters, int player,
                                        const std::string& file) {
  Character& character = *characters.Players[player];
  const LoadProblem notFound{"I/O error (file not found?) - Start over from main menu!", false};
  if (file.empty()) return notFound;
  // The hold is taken before the file is read, so no other game that respects holds can change it
  // between loading and playing.
  auto hold = shell.Pc.HoldFile(CharacterFilePath(character));
  if (!hold) return LoadProblem{"That character is being played in another game - Start over from main menu!"};
  // Stored at once, so that ReleasePlayer lets the file go if a later step fails.
  characters.Holds[player] = std::move(*hold);
  if (!shell.Data.Open(shell.Pc, CharacterFilePath(character), kCharacterFileSize)) return notFound;
  // Not loaded, never saved over: the file stays as the player may still mend it.
  if (shell.Data.Longer()) {
    CloseDataFile(shell);
    return LoadProblem{file + " is too long to be a character file - Start over from main menu!"};
  }
  // LoadCharacter closes the data channel whether it succeeds or not, so there is nothing left to
  // close here.
  if (!LoadCharacter(shell, character))
    return LoadProblem{file + " is too short to be a character file - Start over from main menu!"};
  return std::nullopt;
}

void LoadChosenCharacter(Shell& shell, CharactersState& characters, int player, const std::string& path, int chosen) {
  const std::vector<std::string> files = CharacterFiles(shell, path);
  // The files are searched again after the menu, and there may be fewer by now. An entry past the
  // end gives an empty name, which LoadFromFile reports as not found.
  const std::string file = chosen <= int(files.size()) ? files[std::size_t(chosen - 1)] : "";
  Character& character = characters.Players[player].emplace();
  character.FileName = file;
  // OpenedFile and Path must be set before LoadFromFile, which builds the file's path from them.
  // Decoding leaves both alone but replaces FileName with the stored one.
  character.OpenedFile = file;
  character.Path = path;
  characters.PlayerSessions[player].emplace();
  const std::optional<LoadProblem> problem = LoadFromFile(shell, characters, player, file);
  if (!problem) return;
  // Undoes the character, the session record and any hold together, so a failed load leaves the
  // slot empty.
  ReleasePlayer(characters, player);
  if (problem->OwnScreen) ClearScreen(shell);
  shell.Pc.WriteLine(problem->Line);
  ErrorBeep(shell);
  shell.AbortFlag = kAborted;
  WaitKey(shell);
}

}  // namespace

void CreateCharacter(Shell& shell, CharactersState& characters) {
  Platform& pc = shell.Pc;
  ClearScreen(shell);
  shell.Screen.TextFg = 10;
  SetTextColours(shell);
  pc.WriteLine("Do not use the special DOS symbols: . * \\ / ,etc)");
  pc.Write("Name Of New Character (just press <Enter> to cancel):");
  const std::string name = ReadTypedLine(shell).substr(0, kNameLength);
  if (name.empty()) return;
  pc.WriteLine("Path (A:\\, C:\\CHARS\\, etc, just press <Enter> if this directory)");
  const std::string path = ReadTypedLine(shell);
  const std::string fileName = CharacterFileName(name);
  // Different names can lead to one file: "Fisherman A" and "Fisherman B" both give "Fisherma.C2".
  // Asking first keeps the second from replacing the first.
  if (pc.FileExists(path + fileName)) {
    pc.WriteLine("");
    pc.WriteLine("That character already exists!!!");
    ErrorBeep(shell);
    return;
  }
  // Slot 1 is overwritten here and emptied after the save, so this must not run while player 1 has
  // a character in play.
  characters.Players[1] = NewCharacter(name, fileName, path);
  SaveCharacter(shell, *characters.Players[1]);
  characters.Players[1].reset();
  WriteAt(shell, 20, 20, "Press any key to return to main...");
  WaitKey(shell);
}

void SelectCharacter(Shell& shell, CharactersState& characters, int player) {
  std::string path;
  for (;;) {
    const int n = ListCharacters(shell, path);
    ClearScreen(shell);
    WriteAt(shell, 1, 1, path + " Select Player " + std::to_string(player) + ":");
    int choice = 1;
    ChooseFromMenu(shell, n + 2, 2, 1, true, choice);
    shell.Pc.GotoXY(1, RowBelowMenu(n + 2, 1, true));
    // Entries 1 to n are files, n + 1 asks for another path and lists again, and n + 2 cancels
    // just as 0 does.
    if (choice == n + 1) {
      ClearScreen(shell);
      shell.Pc.Write("Path (A:\\, C:\\TEMP\\, etc):");
      path = ReadTypedLine(shell);
      continue;
    }
    if (choice == 0 || choice == n + 2) {
      shell.AbortFlag = kAborted;
      return;
    }
    LoadChosenCharacter(shell, characters, player, path, choice);
    return;
  }
}

void ShowCharacterStatistics(Shell& shell, const Catalog& catalog, const Character& character) {
  ClearScreen(shell);
  WriteAt(shell, 1, 1, "Character: " + character.Name.Str());
  WriteAt(shell, 40, 1, "Total Points: " + std::to_string(character.TotalPoints));
  WriteAt(shell, 1, 2, "Hours Fished: " + std::to_string(character.HoursFished));
  WriteAt(shell, 40, 2, "Numbers of Fish Caught:");
  std::int32_t total = 0;
  for (int s = 1; s <= kSpeciesCount; ++s) {
    if (s == kBlackBassVariant) continue;  // counted with the black bass
    const std::string line =
        WidthText(character.FishCaught[s], 4) + " " + std::string(ShownSpeciesName(catalog.SpeciesTable, character, s));
    // Species 21 ends the left column on row 23 and 22 starts the right one on row 3. From 32 on
    // the offset grows by one, so 31 on row 12 is followed by 33 on row 13, with no gap for the
    // variant passed over.
    if (s <= 21)
      WriteAt(shell, 1, s + 2, line);
    else if (s <= 31)
      WriteAt(shell, 41, s - 19, line);
    else
      WriteAt(shell, 41, s - 20, line);
    // Species 33 is listed with its own count but left out of the total.
    if (s != 33) total += character.FishCaught[s];
  }
  WriteAt(shell, 64, 2, std::to_string(total));
  WriteAt(shell, 12, 25, "Press any key to continue...");
  WaitKey(shell);
}

}  // namespace trollwick
