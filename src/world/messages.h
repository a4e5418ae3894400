// The numbered one-line messages of fishing, the map and the rapids, shown at column 1 of
// a bottom row and erased by showing the same message again in colour 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/shell.h"

namespace trollwick {

// Each message by name; the value is its number in the game's table.
enum class Message : std::uint8_t {
  kNothingOnTheLine = 1,
  kHookSet = 2,
  kHookSetFailed = 3,
  kLanded = 5,
  kFishBrokeTheLine = 6,
  kGotOff = 7,
  kStinkpotTurtle = 8,
  kTreeBass = 10,
  kLeaps = 11,
  kSwallowedTheHook = 12,
  kActionTerminated = 13,
  kRigFeelsLight = 14,
  kBaitFellOff = 15,
  kBaitStillOn = 16,
  kAskJetMotor = 17,
  kAskFishCounts = 18,
  kRodPulledIn = 19,
  kTangled = 20,
  kHookedYourself = 21,
  kNoLcr = 23,
  kNoSoaLcr = 24,
  kAlarmOn = 25,
  kAlarmOff = 26,
  kAskBigBoat = 27,
  kCastOnLand = 65,
  kCutTheLine = 66,
  kCameFree = 67,
  kBaitStolen = 69,
  kLineBroke = 70,
  kAskWhatHeWas = 71,
  kCutInDisgust = 72,
  kDragStuck = 74,
  kMotorTrouble = 75,
  kMotorRunning = 76,
  kRunTheRapids = 77,
  kThroughTheRapids = 78,
  kChicken = 79,
  kAskKeepMinnow = 80,
  kLostTheBait = 81,
  kLostHookLineAndSinker = 83,
  kLostTheRig = 84,
  kNotAFish = 87,
  kUnusualSpecies = 88,
  kNoAntireverse = 89,
  kBobberCracks = 90,
  kAskViewDepths = 91,
  kToTheWeighIn = 92,
  kAskSameSpot = 93,
  kPressSpace = 94,
};

// The text of a message, or nothing for a number without one.
std::string_view FishingMessageText(Message message);
// A number without a text prints whatever MessageLine holds.
void ShowFishingMessage(Shell& shell, Message message, int row, int colour);
void FlashMessage(Shell& shell, Message message);
void FlashQuietly(Shell& shell);

}  // namespace trollwick
