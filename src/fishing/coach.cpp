/*
 * Picks the advice that fits a moment of fishing and puts it on the aid line. RetrieveMoment,
 * GotOffMoment and LineBrokeMoment only choose a CoachMoment from the state they are given;
 * CoachTextOf turns it into words, and CoachSays shows them. On a retrieve turn CoachRetrieveTurn
 * does the whole round, and erases the line when no moment applies. Nothing is remembered here
 * between calls, so the line follows the present state of the spot, the cast and the fight.
 */
#include "fishing/coach.h"

#include "fishing/bite_and_fight.h"
#include "fishing/cast.h"
#include "shell/screen/aid_line.h"

namespace trollwick {

namespace {

constexpr int kLooseHookHole = 3;  // the hole where hooked fish get off far more often
constexpr double kCloseIn = 13;    // feet: the farthest a fish counts as close to the angler

}  // namespace

// A null Short means the long text already fits 40 columns, as with the 25 characters of the bite
// line. The switch has no default, so a new moment without a case of its own falls through to the
// empty text at the end.
CoachText CoachTextOf(CoachMoment moment) {
  switch (moment) {
    case CoachMoment::kBite: return {"Space now to set the hook", nullptr};
    case CoachMoment::kBaitGone:
      return {"Your bait is gone - Esc and rig a new one", "Bait gone - Esc and rig a new one"};
    case CoachMoment::kFishOn:
      return {"Hold Enter to reel; Space for more pressure", "Hold Enter to reel; Space pulls harder"};
    case CoachMoment::kEaseOff:
      return {"Ease off: the line is near breaking - Left arrow lowers the drag",
              "Line near breaking - Left lowers drag"};
    case CoachMoment::kFishedOut:
      return {"This hole is fished out - 6. Exit Hole and try another", "Fished out - 6. Exit Hole, try another"};
    case CoachMoment::kCastLanded: return {"Press any key to start fishing", nullptr};
    case CoachMoment::kCastCutShort:
      return {"The reel is low on line: the cast fell short - add line in the rig menu",
              "Too little line on the reel to cast far"};
    case CoachMoment::kRebait:
      return {"Rig a new bait: 3. Modify Rig, then 1. Change Bait/Lure", "New bait: 3. Modify Rig, 1. Bait/Lure"};
    case CoachMoment::kLineTooShort:
      return {"Too little line on the reel - 3. Modify Rig, 2. Add/Change Line", "Too little line: 3. Modify Rig, 2."};
    case CoachMoment::kBaitCostsMore:
      return {"Bait has cost more than your fish have earned today - lures are not used up",
              "Bait costs more than the fish earn"};
    case CoachMoment::kThrewHook:
      return {"He threw the hook - the longer a fight, the likelier: reel and press Space",
              "Long fights lose fish: reel, press Space"};
    case CoachMoment::kThrewHookClose:
      return {"He threw the hook close in - the last feet are the riskiest, reel them fast",
              "Lost close in: reel the last feet fast"};
    case CoachMoment::kThrewHookAtThisHole:
      return {"Fish at this hole throw the hook easily - keep the fights short",
              "Fish here throw hooks: fight them fast"};
    case CoachMoment::kDragStuck:
      return {"The drag was stuck - only a stronger line holds a fish then", "Stuck drag: only a stronger line holds"};
    case CoachMoment::kSpoolEmpty:
      return {"The spool ran empty - with more line on the reel he could have run",
              "Spool ran empty: put more line on"};
    case CoachMoment::kTooMuchPull:
      return {"The pull passed the line's strength - lower the drag (Left) and ease off",
              "Too much pull: lower the drag (Left)"};
    case CoachMoment::kBrokeAtHookSet:
      return {"He broke the line at the hook set - a stronger line or a steel leader holds",
              "Broke off: a stronger line would hold"};
    case CoachMoment::kSnagBroke:
      return {"The bottom snag broke the line - keep the rig off the bottom", "Snag broke it: keep the rig off bottom"};
    case CoachMoment::kRodPulledIn:
      return {"A heavy fish pulled the rod in - keep the rod in hand (Alt-S)",
              "Rod pulled in: keep it in hand (Alt-S)"};
  }
  return {"", nullptr};
}

void CoachSays(Shell& shell, CoachMoment moment) {
  const CoachText text = CoachTextOf(moment);
  // A missing short text is passed on as an empty string, so ShowAidLine gets no null pointer from
  // here.
  ShowAidLine(shell, text.Long, text.Short != nullptr ? text.Short : "");
}

void CoachStops(Shell& shell) { EraseAidLine(shell); }

// The order of the tests is the priority. A hooked fish hides the other moments, stolen bait goes
// before a bite, and an empty hole is mentioned last.
std::optional<CoachMoment> RetrieveMoment(const RetrieveContext& context) {
  const SpotState& spot = context.Spot;
  if (spot.Rig.HookedSlot != 0) {
    const int test = RigLineTest(context.Catalog, context.Session.Rig);
    // With a 20-pound test the warning starts at a shown force of 15 (0.75 * 20). Without test >
    // 0, a line test of 0 would make the threshold 0 and a force of 0 would already count as near
    // breaking.
    const bool nearBreaking = test > 0 && context.Cast.ShownForce >= kNearBreaking * test;
    return nearBreaking ? CoachMoment::kEaseOff : CoachMoment::kFishOn;
  }
  // Both conditions are needed: a hook that is bare for some other reason than a theft gets no
  // message.
  if (context.Session.Rig.RigBait == 0 && spot.BaitStolen) return CoachMoment::kBaitGone;
  if (context.Fight.BiteShown) return CoachMoment::kBite;
  if (spot.Stock <= 0) return CoachMoment::kFishedOut;
  return std::nullopt;
}

void CoachRetrieveTurn(RetrieveContext& context) {
  // Leaves before showing or erasing, so a silent coach does not touch what stands on the aid
  // line.
  if (!context.Shell.Aid.Speaking) return;
  if (const auto moment = RetrieveMoment(context))
    CoachSays(context.Shell, *moment);
  else
    CoachStops(context.Shell);
}

CoachMoment GotOffMoment(int hole, double lineOut) {
  // The hole is tested before the distance, so at hole 3 a fish lost at 5 feet is still put down
  // to the hole. Elsewhere 12.9 feet counts as close in, and exactly 13 as a long fight.
  if (hole == kLooseHookHole) return CoachMoment::kThrewHookAtThisHole;
  return lineOut < kCloseIn ? CoachMoment::kThrewHookClose : CoachMoment::kThrewHook;
}

CoachMoment LineBrokeMoment(bool dragStuck, int lineOnReel, double lineOut) {
  // A stuck drag explains the break even when the spool is empty too, so it is tested first. After
  // that, 60 feet on the reel with 60 out gives the empty spool, while 61 on the reel gives too
  // much pull.
  if (dragStuck) return CoachMoment::kDragStuck;
  return lineOnReel <= lineOut ? CoachMoment::kSpoolEmpty : CoachMoment::kTooMuchPull;
}

}  // namespace trollwick
