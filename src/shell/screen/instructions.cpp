/*
 * Runs pages that hold the game up until a key is pressed: a scrolling text viewer, two lists of
 * keys and a chooser for the speed factor. The viewer reads its file into memory once and closes
 * it, then loops: draw a page, read a key, let ScrollInstructions work out the next top line. Both
 * key lists go through ShowHelp, which overwrites the shared TextLines and MessageLine on its way
 * to PrintAt, so a caller that needs their old contents must fill them again.
 */
#include "shell/screen/instructions.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

// Screen rows 2 to 24; the title stands on row 1 and the key hints on row 25. The 22 in
// ScrollInstructions is this less one, so the two change together.
constexpr int kPageLines = 23;
// Every line the viewer keeps, each of at most 255 characters and CR LF: the rest of a
// longer file is never read.
constexpr std::size_t kMostInstructionBytes = std::size_t(kInstructionsLines) * (255 + 2);

// Takes the file already open in shell.Data and closes it. Lines are cut to the 80 columns of a
// row, so a long one can't run on into the row below.
std::vector<std::string> ReadInstructions(Shell& shell) {
  std::vector<std::string> lines;
  while (!shell.Data.AtEnd() && int(lines.size()) < kInstructionsLines)
    lines.push_back(shell.Data.ReadTextLine().substr(0, 80));
  CloseDataFile(shell);
  return lines;
}

// `top` counts from 1. The screen isn't cleared between pages, so each row is padded to 80
// characters to cover the old one, and rows past the end of the text are written blank.
void ShowPage(Shell& shell, const std::vector<std::string>& lines, int top) {
  for (int row = 2; row <= 24; ++row) {
    const int index = top + row - 2;
    std::string line = index <= int(lines.size()) ? lines[std::size_t(index - 1)] : "";
    line.resize(80, ' ');
    shell.Pc.GotoXY(1, row);
    shell.Pc.Write(line);
  }
}

// Help screens print their rows from entry 31 of the text lines; with a game controller
// plugged in, its buttons come before the last line.
void ShowHelp(Shell& shell, std::vector<std::string> rows, const std::vector<std::string>& buttons,
              const std::function<void()>& extra = {}) {
  // Inserting before the last line needs `rows` to hold at least one. Rows above that point keep
  // their places, which MapKeyHelp relies on for its sign.
  if (shell.Pc.GamepadInUse()) rows.insert(rows.end() - 1, buttons.begin(), buttons.end());
  ClearScreen(shell);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = int(i) + 2;
    shell.Screen.TextLines[row + 29] = rows[i];
    shell.Screen.MessageLine = shell.Screen.TextLines[row + 29];
    PrintAt(shell, 1, row, 15, 0);
  }
  // Runs after the rows are printed, so what it draws lies on top of their text.
  if (extra) extra();
  WaitKey(shell);
}

}  // namespace

int ScrollInstructions(int top, int key, int lineCount) {
  switch (key) {
    case kEnter:
    case 'P': ++top; break;
    case 'H': --top; break;
    case 'Q': top += kPageLines; break;
    case 'I': top = top > kPageLines ? top - kPageLines : 1; break;
    case 'G': top = 1; break;
    case 'O': top = lineCount - 22; break;
    default: break;
  }
  // The upper limit comes first. A text of 10 lines gives a limit of -12, which the second test
  // lifts to 1; the other way round, ShowPage would index before the first line.
  if (top > lineCount - 22) top = lineCount - 22;
  if (top < 1) top = 1;
  return top;
}

void InstructionsViewer(Shell& shell) {
  Platform& pc = shell.Pc;
  ClearScreen(shell);
  pc.Write("          Trollwick Instructions - this is the file TROLL2.DOC");
  pc.GotoXY(1, 25);
  pc.Write("   Arrows up/down 1 line, PgUp PgDn up/down 1 page, Home/End, <Esc> exits...");
  // The new TextFg stays set after the viewer returns; a chosen monochrome colour takes the place
  // of the 10.
  shell.Screen.TextFg = 10;
  ApplyMonoColour(shell);
  pc.TextColor(shell.Screen.TextFg);
  if (!shell.Data.Open(pc, kInstructionsFile, kMostInstructionBytes)) {
    pc.GotoXY(1, 2);  // on a line of its own, not wrapped behind the footer
    pc.WriteLine("File TROLL2.DOC not found!");
    ErrorBeep(shell);
    WaitKey(shell);
    CloseDataFile(shell);
    return;
  }
  const std::vector<std::string> lines = ReadInstructions(shell);
  for (int top = 1;;) {
    ShowPage(shell, lines, top);
    const int key = ReadKeyCode(shell);
    if (key == kEsc) return;
    top = ScrollInstructions(top, key, int(lines.size()));
  }
}

void MapKeyHelp(Shell& shell, const std::function<void(int col, int row)>& drawHoleSign) {
  // Each line true of the map's keys; the hole's sign shown as the map draws it.
  const bool graphics = shell.Screen.GraphicsActive != 0;
  const std::string_view where = graphics ? "Move onto this sign to fish:" : "Move onto a yellow H to fish";
  // On graphics screens the sign stands one letter past the words; a letter is 8 pixels,
  // half a play-screen column on the wide screens.
  const int wide = shell.Pc.MaxX() > 320 ? 2 : 1;
  // The graphics sentence has 28 letters. At 320 pixels the sign goes to column 30, pixel 232; on
  // wide screens to column 16, pixel 240, the half column being rounded up. On a text screen 20 is
  // the column of the H itself, so the sign is drawn over it.
  const int signColumn = graphics ? 1 + (int(where.size()) + wide) / wide : 20;
  // The `where` line is the 14th row, and rows start at 2, hence the 15 given to drawHoleSign.
  ShowHelp(shell,
           {"Keys: Moving Around In A World", "------------------------------",
            "Arrows \x18\x19\x1B\x1A: Move in that direction", "E/e: Enter boat (step onto it first)",
            "     or Exit it (on shallows)", "m: turn Motor on/off (in a boat)", "S/s: toggle Sound",
            "<Space>: Get Global Coordinates", "         (with a Coordinate Finder)", "F1 or ?: these keys",
            "F10 or D: End Session (in a tournament", "         at the takeout point)", "", std::string(where),
            "What the map shows: see Instructions", "", "Press any key..."},
           {"Gamepad: d-pad or stick: move", "  A: Enter  B: Esc  X: Space", "  Back: these keys  Start: pause", ""},
           [&] { drawHoleSign(signColumn, 15); });
}

void FishingKeyHelp(Shell& shell) {
  shell.Pc.NoSound();
  ShowHelp(
      shell,
      {"Key Controls: After Making A Cast", "---------------------------------",
       "<Enter>: Reel in one turn of the handle", "<Space>: Set the hook when fish bites",
       "<Space>: Increase pressure if fish on", "Any letter key: Freespool", "<Alt-A>: Antireverse switch",
       "<Alt-S>: Set rod down", "<Alt-D>: toggle Depthfinder (LCR)", "<Alt-F>: toggle S-O-A-LCR Fish Alarm",
       "<Alt-R>: toggle showing of Rod", "\x1A / \x1B : Adjust drag up/down 1%", "\x18 / \x19 : Adjust drag up/down 5%",
       "Esc: Reel in and return to previous menu", "F1 or ?: these keys", "", "Press any key..."},
      {"Gamepad: A: reel  X: hook, pressure", "  B: Esc  d-pad: drag 1% and 5%",
       "  shoulders: drag 5%  Back: these keys", "  Start: pause", ""});
  ClearScreen(shell);
}

void ChooseSpeedUp(Shell& shell) {
  static constexpr std::array<int, 4> kFactors{1, 2, 4, 8};
  auto& lines = shell.Screen.TextLines;
  lines[1] = "Real Time";
  lines[2] = "2x";
  lines[3] = "4x";
  lines[4] = "8x";
  PrintAt(shell, 40, 17, shell.Screen.TextFg, shell.Screen.TextBg, "Select speedup factor:");
  int choice = 1;
  // A factor of 4 highlights item 3; a factor not in the list leaves the first item highlighted.
  for (int i = 0; i < 4; ++i)
    if (kFactors[std::size_t(i)] == shell.Settings.SpeedUp) choice = i + 1;
  ChooseFromMenu(shell, 4, 40, 18, false, choice);
  // Esc gives 0, which keeps the present factor and must not reach the index.
  if (choice >= 1) shell.Settings.SpeedUp = kFactors[std::size_t(choice - 1)];
}

}  // namespace trollwick
