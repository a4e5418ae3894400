// The coach's lines: what a retrieve turn shows from the state of the cast, the likely
// reason given for a lost fish, and every line fitting the screens it is shown on.
#include "fishing/coach.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fish_fixture.h"
#include "fishing/bite_and_fight.h"

namespace trollwick {
namespace {

using testing::FishFixture;
using testing::NoHooks;

struct CoachFixture : FishFixture {
  CoachFixture() {
    // A test of 10 makes the forces in the table below easy to read: 7.5 is exactly three quarters
    // of what the line holds.
    catalog.LineTest[5] = 10;
    session.Rig = {125, 157, 239, 0, 1, 0, 0, 100, 75, 0};
    spot.Stock = 6;
  }
  // The context has to see later changes to the fixture: one test below builds it once, then
  // alters Aid and fight and expects the next call to notice. The fixture must therefore outlive
  // it.
  RetrieveContext Context() {
    return RetrieveContext{shell, catalog, hole,    character, session,
                           cast,  spot,    profile, Fish(),    GaugeContext{shell, catalog, name, name, session},
                           hooks, 1,       fight};
  }
  Character character = NewCharacter("Hal", "HAL.C2", "");
  PlayerSession session;
  CastState cast;
  SpotState spot;
  FightState fight;
  DepthProfile profile{};
  NoHooks hooks;
  std::string name = "Hal";
};

TEST(Coach, ARetrieveTurnSaysWhatTheCastsStateHides) {
  struct Case {
    const char* what;
    int hooked;
    double shownForce;  // on a 10 lb line
    bool stolen, bite;
    int stock;
    std::optional<CoachMoment> says;
  } cases[] = {
      {"a quiet cast", 0, 0, false, false, 6, std::nullopt},
      {"a felt bite", 0, 0, false, true, 6, CoachMoment::kBite},
      {"a stolen bait, felt or not", 0, 0, true, true, 6, CoachMoment::kBaitGone},
      {"a fish on", 3, 7.4, false, false, 5, CoachMoment::kFishOn},
      {"the line near its test", 3, 7.5, false, false, 5, CoachMoment::kEaseOff},
      {"a fished-out hole", 0, 0, false, false, 0, CoachMoment::kFishedOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh fixture for each row keeps a bite or an emptied rig from leaking into the next.
    CoachFixture f;
    f.spot.Rig.HookedSlot = c.hooked;
    f.cast.ShownForce = c.shownForce;
    f.spot.BaitStolen = c.stolen;
    if (c.stolen) f.session.Rig.RigBait = 0;
    f.fight.BiteShown = c.bite;
    f.spot.Stock = c.stock;
    EXPECT_EQ(RetrieveMoment(f.Context()), c.says);
  }
}

TEST(Coach, SpeaksOnlyToThePlayerItCoachesAndDrawsNothing) {
  CoachFixture f;
  f.pc.machine.SetTextMode(kTextMode80);
  f.fight.BiteShown = true;
  RetrieveContext context = f.Context();
  CoachRetrieveTurn(context);
  // The bite is already set, so only the silent Aid keeps the row blank.
  EXPECT_EQ(f.pc.Row(24), "");
  f.shell.Aid.Speaking = true;
  CoachRetrieveTurn(context);
  EXPECT_EQ(f.pc.Row(24), "Space now to set the hook");
  f.fight.BiteShown = false;  // the moment passes
  CoachRetrieveTurn(context);
  EXPECT_EQ(f.pc.Row(24), "");
  // The random source logs each draw asked of it. A draw made by the coach would shift every later
  // one and change the game for a coached player.
  EXPECT_TRUE(f.random.Log.empty());
}

TEST(Coach, ALostFishIsExplainedByItsLikelyReason) {
  EXPECT_EQ(GotOffMoment(3, 40), CoachMoment::kThrewHookAtThisHole);
  // With a first argument of 1 the second decides: 12.9 counts as close, 13 no longer does.
  EXPECT_EQ(GotOffMoment(1, 12.9), CoachMoment::kThrewHookClose);
  EXPECT_EQ(GotOffMoment(1, 13), CoachMoment::kThrewHook);
  EXPECT_EQ(LineBrokeMoment(true, 300, 40), CoachMoment::kDragStuck);
  // Equal lengths already mean an empty spool. In the row above, the true flag gives the stuck
  // drag as the reason although 300 is far from 40.
  EXPECT_EQ(LineBrokeMoment(false, 40, 40), CoachMoment::kSpoolEmpty);
  EXPECT_EQ(LineBrokeMoment(false, 300, 40), CoachMoment::kTooMuchPull);
}

// Rows of 80 characters hold every long form, rows of 40 every short form; a line with
// no short form is short itself.
TEST(Coach, EveryLineFitsItsScreens) {
  // The loop walks the enumerators as consecutive integers between these two, so a moment placed
  // outside them would go unchecked.
  for (int m = int(CoachMoment::kBite); m <= int(CoachMoment::kRodPulledIn); ++m) {
    const CoachText text = CoachTextOf(CoachMoment(m));
    EXPECT_GT(std::strlen(text.Long), 0u) << m;
    EXPECT_LE(std::strlen(text.Long), 80u) << text.Long;
    EXPECT_LE(std::strlen(text.Short != nullptr ? text.Short : text.Long), 40u) << text.Long;
  }
}

}  // namespace
}  // namespace trollwick
