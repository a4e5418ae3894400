/*
 * Looks up fixed texts by message number and prints them through the shell's shared MessageLine,
 * which keeps the text afterwards. The flashing calls build on the plain one: they show a text,
 * block for two seconds and print it again in colour 0 to erase it.
 */
#include "world/messages.h"

#include <array>
#include <utility>

#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

// Lookup compares the message value, not the position, so rows may stand in any order and numbers
// may be left out, as 4, 9 and 22 are. A new enumerator needs a row here, or showing it repeats
// the previous text. If a value appeared twice, the first row would win.
constexpr std::pair<Message, std::string_view> kMessages[] = {
    {Message::kNothingOnTheLine, "There's nothing at the end of your line!"},
    {Message::kHookSet, "You set the hook! He's on!"},
    {Message::kHookSetFailed, "You fail to set the hook!"},
    {Message::kLanded, "YOU LANDED HIM!"},
    {Message::kFishBrokeTheLine, "HE BROKE THE LINE!"},
    {Message::kGotOff, "OOOOOOOOOOOOOOOOOOOHHHH!!! HE GOT OFF!!!"},
    {Message::kStinkpotTurtle, "You catch a Stinkpot Turtle!"},
    {Message::kTreeBass, "Looks like you caucherself a Tree Bass!"},
    {Message::kLeaps, "He leaps!"},
    {Message::kSwallowedTheHook, "Oh no! He swallowed the hook!"},
    {Message::kActionTerminated, "Action seems to have terminated!"},
    {Message::kRigFeelsLight, "Your rig feels suspiciously light."},
    {Message::kBaitFellOff, "The bait fell off!"},
    {Message::kBaitStillOn, "You lucky stiff! The bait is still on!"},
    {Message::kAskJetMotor, "Want to use jet motor (Y/N):"},
    {Message::kAskFishCounts, "Want this fish to count (Y/N): "},
    {Message::kRodPulledIn, "YOUR ROD GOT PULLED IN!!!"},
    {Message::kTangled, "Your line gets tangled up!"},
    {Message::kHookedYourself, "YEEOOWWW!!! YOU HOOK YOURSELF!!!"},
    {Message::kNoLcr, "You have no LCR!"},
    {Message::kNoSoaLcr, "You have no S-O-A-LCR!"},
    {Message::kAlarmOn, "Fish Alarm is now On"},
    {Message::kAlarmOff, "Fish Alarm is now Off"},
    {Message::kAskBigBoat, "Dare use the Mother-O-All-Boats? (Y/N):"},
    {Message::kCastOnLand, "Try casting in the water!"},
    {Message::kCutTheLine, "You do the right thing and cut the line."},
    {Message::kCameFree, "What luck! It came free!"},
    {Message::kBaitStolen, "He stole the bait!"},
    {Message::kLineBroke, "The line broke!"},
    {Message::kAskWhatHeWas, "Want to know what he was (Y/N):"},
    {Message::kCutInDisgust, "You cut the line in disgust!"},
    {Message::kDragStuck, "Uh-oh! The drag seems stuck!"},
    {Message::kMotorTrouble, "The motor is having trouble starting!"},
    {Message::kMotorRunning, "The motor is up and running!"},
    {Message::kRunTheRapids, "Press any key to run the rapids!"},
    {Message::kThroughTheRapids, "You made it through without incident!"},
    {Message::kChicken, "CHICKEN!!!"},
    {Message::kAskKeepMinnow, "Want to keep minnow for bait (Y/N):"},
    {Message::kLostTheBait, "However, you lost the bait!"},
    {Message::kLostHookLineAndSinker, "You lost 'Hook, Line, and Sinker!'"},
    {Message::kLostTheRig, "You lost the entire rig!"},
    {Message::kNotAFish, "However, it's not a fish!"},
    {Message::kUnusualSpecies, "You catch an unusual species!"},
    {Message::kNoAntireverse, "Your reel has no antireverse switch!"},
    {Message::kBobberCracks, "Your bobber cracks on the rock!"},
    {Message::kAskViewDepths, "Want to view depths (Y/N):"},
    {Message::kToTheWeighIn, "Move to the weigh-in area to end session!"},
    {Message::kAskSameSpot, "Cast to same spot (Y/N):"},
    {Message::kPressSpace, "Press <Space> to continue..."},
};

}  // namespace

std::string_view FishingMessageText(Message message) {
  for (const auto& [m, text] : kMessages)
    if (m == message) return text;
  // An empty view is the sign for "no text" that ShowFishingMessage tests. Texts are string
  // literals, so a returned view stays valid for the whole run.
  return {};
}

void ShowFishingMessage(Shell& shell, Message message, int row, int colour) {
  // MessageLine is replaced only when a text exists. A caller can therefore put its own text there
  // and pass a number without one, such as 4, to have it printed in the given colour.
  if (const auto text = FishingMessageText(message); !text.empty()) shell.Screen.MessageLine = text;
  PrintAt(shell, 1, row, colour, 0);
}

void FlashMessage(Shell& shell, Message message) {
  ShowFishingMessage(shell, message, 22, 7);
  ErrorBeep(shell);
  // The wait holds up the caller, so nothing else in this thread moves until the text is erased.
  shell.Pc.Delay(2000);
  // Erasing needs the same message and row as the first call, so that colour 0 covers exactly the
  // characters that were drawn.
  ShowFishingMessage(shell, message, 22, 0);
}

// Follows the same steps as FlashMessage but without the beep, and its message is fixed.
void FlashQuietly(Shell& shell) {
  ShowFishingMessage(shell, Message::kNothingOnTheLine, 22, 7);
  shell.Pc.Delay(2000);
  ShowFishingMessage(shell, Message::kNothingOnTheLine, 22, 0);
}

}  // namespace trollwick
