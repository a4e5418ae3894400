/*
 * Finds one-line messages by number and shows them for a while or until they are erased.
 * ShowFishingMessage puts the text into the shell's MessageLine and prints from there, and the two
 * flash functions build on it. A flash prints a number in colour 7, waits, and prints it again in
 * colour 0, so number and row must be the same both times.
 */
#include "fishing/messages.h"

#include <array>
#include <utility>

#include "shell/screen.h"
#include "shell/sound.h"

namespace trollwick {

namespace {

// The number is stored with each text because the numbering has gaps, such as 4 and 9; a position
// in the table is not a message number. Numbers must stay unique, since the search stops at the
// first match.
constexpr std::pair<int, std::string_view> kMessages[] = {
    {1, "There's nothing at the end of your line!"},
    {2, "You set the hook! He's on!"},
    {3, "You fail to set the hook!"},
    {5, "YOU LANDED HIM!"},
    {6, "HE BROKE THE LINE!"},
    {7, "OOOOOOOOOOOOOOOOOOOHHHH!!! HE GOT OFF!!!"},
    {8, "You catch a Stinkpot Turtle!"},
    {10, "Looks like you caucherself a Tree Bass!"},
    {11, "He leaps!"},
    {12, "Oh no! He swallowed the hook!"},
    {13, "Action seems to have terminated!"},
    {14, "Your rig feels suspiciously light."},
    {15, "The bait fell off!"},
    {16, "You lucky stiff! The bait is still on!"},
    {17, "Want to use jet motor (Y/N):"},
    {18, "Want this fish to count (Y/N): "},
    {19, "YOUR ROD GOT PULLED IN!!!"},
    {20, "Your line gets tangled up!"},
    {21, "YEEOOWWW!!! YOU HOOK YOURSELF!!!"},
    {23, "You have no LCR!"},
    {24, "You have no S-O-A-LCR!"},
    {25, "Fish Alarm is now On"},
    {26, "Fish Alarm is now Off"},
    {27, "Dare use the Mother-O-All-Boats? (Y/N):"},
    {65, "Try casting in the water!"},
    {66, "You do the right thing and cut the line."},
    {67, "What luck! It came free!"},
    {69, "He stole the bait!"},
    {70, "The line broke!"},
    {71, "Want to know what he was (Y/N):"},
    {72, "You cut the line in disgust!"},
    {74, "Uh-oh! The drag seems stuck!"},
    {75, "The motor is having trouble starting!"},
    {76, "The motor is up and running!"},
    {77, "Press any key to run the rapids!"},
    {78, "You made it through without incident!"},
    {79, "CHICKEN!!!"},
    {80, "Want to keep minnow for bait (Y/N):"},
    {81, "However, you lost the bait!"},
    {83, "You lost 'Hook, Line, and Sinker!'"},
    {84, "You lost the entire rig!"},
    {87, "However, it's not a fish!"},
    {88, "You catch an unusual species!"},
    {89, "Your reel has no antireverse switch!"},
    {90, "Your bobber cracks on the rock!"},
    {91, "Want to view depths (Y/N):"},
    {92, "Move to the weigh-in area to end session!"},
    {93, "Cast to same spot (Y/N):"},
    {94, "Press <Space> to continue..."},
};

}  // namespace

std::string_view FishingMessageText(int number) {
  for (const auto& [n, text] : kMessages)
    if (n == number) return text;
  // An empty view means that there is no such message. The views that are found point at string
  // literals, so callers may keep them.
  return {};
}

void ShowFishingMessage(Shell& shell, int number, int row, int colour) {
  // Without a text MessageLine is left alone, which lets a caller print a line it has put there
  // itself.
  if (const auto text = FishingMessageText(number); !text.empty()) shell.Screen.MessageLine = text;
  PrintAt(shell, 1, row, colour, 0);
}

void FlashMessage(Shell& shell, int number) {
  ShowFishingMessage(shell, number, 22, 7);
  ErrorBeep(shell);
  // Two seconds in milliseconds. The call holds up its caller, so during a retrieve the turn
  // stands still for that long.
  shell.Pc.Delay(2000);
  ShowFishingMessage(shell, number, 22, 0);
}

// Message 1 without the beep; otherwise the same steps as FlashMessage.
void FlashQuietly(Shell& shell) {
  ShowFishingMessage(shell, 1, 22, 7);
  shell.Pc.Delay(2000);
  ShowFishingMessage(shell, 1, 22, 0);
}

}  // namespace trollwick
