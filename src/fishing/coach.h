// The coach: one short line on row 24 at the moments a newcomer is lost, saying what the
// screen hides and what to do. It draws no random number and takes no key, and it says
// nothing unless it speaks to the player now at the hole (Shell::Aid.Speaking).
#pragma once

#include <optional>

#include "fishing/retrieve.h"

namespace trollwick {

enum class CoachMoment {
  kBite,
  kBaitGone,
  kFishOn,
  kEaseOff,
  kFishedOut,
  kCastLanded,
  kCastCutShort,
  kRebait,
  kLineTooShort,
  kBaitCostsMore,
  kThrewHook,
  kThrewHookClose,
  kThrewHookAtThisHole,
  kDragStuck,
  kSpoolEmpty,
  kTooMuchPull,
  kBrokeAtHookSet,
  kSnagBroke,
  kRodPulledIn,
};

inline constexpr double kNearBreaking = 0.75;  // of the line's test, on the force gauge

struct CoachText {
  const char* Long;
  const char* Short;  // for screens 40 characters wide
};
CoachText CoachTextOf(CoachMoment moment);

// Shows the moment's line in place of the one shown.
void CoachSays(Shell& shell, CoachMoment moment);
// The moment has passed.
void CoachStops(Shell& shell);

// What a retrieve turn shows while nothing else is said: the hook to set, the bait gone,
// the fish to reel, the line near breaking, the hole fished out; nothing otherwise.
std::optional<CoachMoment> RetrieveMoment(const RetrieveContext& context);
void CoachRetrieveTurn(RetrieveContext& context);
// The likely reason a hooked fish threw the hook: a hole where fish do, a fish close in,
// or a long fight.
CoachMoment GotOffMoment(int hole, double lineOut);
// The likely reason a fish broke the line in the fight.
CoachMoment LineBrokeMoment(bool dragStuck, int lineOnReel, double lineOut);

}  // namespace trollwick
