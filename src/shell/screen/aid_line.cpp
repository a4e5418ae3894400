#include "shell/screen/aid_line.h"

#include "shell/screen/screen.h"

namespace trollwick {

namespace {

// Prints on row 24 keeping the message line as the game left it.
void PrintAidText(Shell& shell, int colour) {
  const auto message = shell.Screen.MessageLine;
  PrintAt(shell, 1, kAidRow, colour, 0, shell.Aid.Text.Str());
  shell.Screen.MessageLine = message;
}

}  // namespace

int AidLineWidth(const Shell& shell) {
  if (shell.Screen.GraphicsActive != 0) return (shell.Pc.MaxX() + 1) / 8;
  return shell.Pc.TextMode() == kTextMode40 ? 40 : 80;
}

void ShowAidLine(Shell& shell, std::string_view text, std::string_view shortText) {
  AidLine& aid = shell.Aid;
  if (!aid.Speaking) return;
  if (!shortText.empty() && int(text.size()) > AidLineWidth(shell)) text = shortText;
  if (aid.Shown && aid.Text.Str() == text) return;
  EraseAidLine(shell);
  aid.Text = text;
  aid.Colour = 14;
  PrintAidText(shell, aid.Colour);
  aid.Shown = true;
}

void EraseAidLine(Shell& shell) {
  if (!shell.Aid.Shown) return;
  shell.Aid.Shown = false;  // first: the print below is on row 24 too
  PrintAidText(shell, 0);
}

void ForgetAidLine(Shell& shell) { shell.Aid.Shown = false; }

}  // namespace trollwick
