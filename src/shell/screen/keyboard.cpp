/*
 * Turns raw key reads into answers: a key code, yes or no, a menu item, a number or a line of
 * text. The single-key questions rest on ReadKeyCode, which folds an extended key's two reads into
 * one. Menus show entries of the shared TextLines, counted from 1, which the caller or ListFiles
 * must fill before ChooseFromMenu runs.
 */
#include "shell/screen/keyboard.h"

#include <algorithm>
#include <charconv>

#include "shell/screen/screen.h"

namespace trollwick {

// An extended key arrives as 0 and then its scan code. Both are read here, or the second would
// pass for the next key pressed.
int ReadKeyCode(Shell& shell) {
  const int key = shell.Pc.ReadKey();
  return key == 0 ? shell.Pc.ReadKey() : key;
}

void WaitKey(Shell& shell) { ReadKeyCode(shell); }

bool AskYesNo(Shell& shell) {
  for (;;) {
    const int key = ReadKeyCode(shell);
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n') return false;
  }
}

// Returns at once when no key is waiting. After a zero the scan code is dropped too, so no half of
// an extended key is left behind.
void FlushKeys(Shell& shell) {
  Platform& pc = shell.Pc;
  if (!pc.KeyPressed()) return;
  do {
    if (pc.KeyPressed() && pc.ReadKey() == 0) pc.ReadKey();
  } while (pc.KeyPressed());
}

namespace {

struct MenuCell {
  int Col, Row;
};

// `row` is the row above the first item. With 7 items in two columns, 1 to 3 stand on the left and
// 4 to 7 on the right, so item 5 is at col + 40, row + 2.
MenuCell ItemPosition(int item, int count, int col, int row, bool twoColumns) {
  const int half = count / 2;
  if (twoColumns && item > half) return {col + 40, row + item - half};
  return {col, row + item};
}

void PrintItem(Shell& shell, int item, MenuCell cell, int fg, int bg) {
  shell.Screen.MessageLine = shell.Screen.TextLines[item];
  PrintAt(shell, cell.Col, cell.Row, fg, bg);
}

// The item a digit or letter key names, or 0 when it names none.
int ItemOfKey(int key) {
  if (key >= '1' && key <= '9') return key - '0';
  // Letters carry on from the digits in either case: A is 10, Z is 35.
  if (key >= 'A' && key <= 'Z') return key - 55;
  if (key >= 'a' && key <= 'z') return key - 87;
  return 0;
}

}  // namespace

// `choice` goes in as the item to highlight and comes out as the item taken, or 0 after Esc. A
// digit or letter only moves the highlight; Enter or Space confirms.
void ChooseFromMenu(Shell& shell, int count, int col, int row, bool twoColumns, int& choice) {
  ScreenState& screen = shell.Screen;
  auto position = [&](int item) { return ItemPosition(item, count, col, row, twoColumns); };
  for (int i = 1; i <= count; ++i) PrintItem(shell, i, position(i), screen.TextFg, screen.TextBg);
  for (;;) {
    int highlightFg = screen.TextBg, highlightBg = screen.TextFg;
    if (screen.GraphicsActive == 0) {
      if (screen.TextBg > 7) highlightBg = screen.TextFg - 8;
      // Colour 8 on 0 would swap to 0 on 8, and a PC text background keeps three colour bits, so
      // both would be black. White keeps the item readable.
      if (screen.TextFg == screen.TextBg + 8) highlightFg = 15;
      // A monochrome screen shows any background but light grey as black: reverse video.
      if (shell.Pc.TextMode() == kTextModeMono && highlightBg != 0) highlightFg = 0, highlightBg = 7;
    }
    // A choice outside the items (a caller's stale value) is shown as nothing highlighted.
    const bool shown = choice >= 1 && choice <= count;
    if (shown) PrintItem(shell, choice, position(choice), highlightFg, highlightBg);
    const int key = ReadKeyCode(shell);
    SetTextColours(shell);
    const int previous = choice;
    bool done = false;
    if (key == kEnter || key == ' ') {
      done = true;
    } else if (key == 'M' || key == 'P') {
      // Arrows are tested before item letters, so capital H, K, M and P move the highlight; items
      // 17, 20, 22 and 25 answer to the small letters.
      choice = choice >= count ? 1 : choice + 1;
    } else if (key == 'H' || key == 'K') {
      choice = choice <= 1 ? count : choice - 1;
    } else if (key == kEsc) {
      choice = 0;
      done = true;
    } else if (const int item = ItemOfKey(key); item != 0 && item <= count) {
      choice = item;
    }
    if (choice != previous && shown) PrintItem(shell, previous, position(previous), screen.TextFg, screen.TextBg);
    if (done) return;
  }
}

// With an odd count the right column is the longer: 7 items in two columns take 4 rows.
int RowBelowMenu(int count, int row, bool twoColumns) {
  const int rows = twoColumns ? count - count / 2 : count;
  return std::min(row + rows + 1, 25);
}

// from_chars takes no leading plus, so one is dropped first. The number must reach the end of the
// line: "12x", "12 " and a value too large for a long all fail. `value` may be changed even then.
bool ParseTypedNumber(std::string_view line, long& value) {
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  line.remove_prefix(start);
  if (!line.empty() && line.front() == '+') line.remove_prefix(1);
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  return error == std::errc() && end == line.data() + line.size();
}

// Gives 0 for anything but a whole number from 1 to 255.
int ReadSmallNumber(Shell& shell) {
  long value = 0;
  if (!ParseTypedNumber(ReadTypedLine(shell), value) || value < 1 || value > 255) return 0;
  return int(value);
}

std::string ReadTypedLine(Shell& shell) {
  CloseDataFile(shell);
  return shell.Pc.ReadLine(255);
}

// Names are added from `index` on, and it ends one past the last, so calls with several masks can
// follow one another. Entry 77 is the last that is filled.
void ListFiles(Shell& shell, std::string_view mask, int& index) {
  for (const std::string& name : shell.Pc.FindFiles(mask)) {
    if (index >= 78) break;
    shell.Screen.TextLines[index] = name;
    ++index;
  }
}

void CloseDataFile(Shell& shell) { shell.Data.Close(); }

}  // namespace trollwick
