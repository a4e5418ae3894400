// Every question the game asks: any key, yes or no, the menu chooser, a typed number,
// and the file lister that fills the chooser's items.
#pragma once

#include <string>
#include <string_view>

#include "shell/screen/keys.h"
#include "shell/shell.h"

namespace trollwick {

// Reads one key; an extended key gives its scan code.
int ReadKeyCode(Shell& shell);
void WaitKey(Shell& shell);
bool AskYesNo(Shell& shell);
void FlushKeys(Shell& shell);
void ChooseFromMenu(Shell& shell, int count, int col, int row, bool twoColumns, int& choice);
// The first row below the items of such a menu (at most the screen's last), where a
// message after the choice has a line of its own.
int RowBelowMenu(int count, int row, bool twoColumns);
int ReadSmallNumber(Shell& shell);
// A typed line, read through the data-file channel's keyboard side.
std::string ReadTypedLine(Shell& shell);
// Converts a typed number as the line reader does; false when it is not a whole number.
bool ParseTypedNumber(std::string_view line, long& value);
void ListFiles(Shell& shell, std::string_view mask, int& index);
void CloseDataFile(Shell& shell);

}  // namespace trollwick
