// A bot angler: it sees only the screen and answers with keys, as a player does. It
// makes a character, fishes sessions in relaxing mode and shops between them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen.h"

namespace trollwick::bot {

// How the angler fishes.
enum class Style {
  Bait,   // live bait under a bobber, the newcomer's way
  Lures,  // the lures of the kit, cast and reeled
  Store,  // every bait the world's store sells, bought before the first session and fished in turn
};

struct AnglerPlan {
  int Hours = 2;
  int Sessions = 1;
  Style Fishing = Style::Bait;
  bool BuyUpgrades = true;      // better rods, reels and line between sessions when affordable
  bool BetterKit = false;       // buys a better rod before the first session
  bool CharacterReady = false;  // its character file was written before play; none to create
  // A newcomer does what the instructions say and nothing more: it stays at the first hole
  // it reaches, sets the hook BiteDelay turns after BITE shows, and fights a fish by
  // pressing Space Pressure times whenever the line stops coming in and turning the
  // handle every ReelEvery turns.
  bool Newcomer = false;
  int BiteDelay = 0;
  int Pressure = 2;
  int ReelEvery = 1;
  int WaitOnBait = 0;  // turns a bait is left to fish before it is reeled in; 0: the bot's own
};

struct Catch {
  std::string Species;
  double Pounds = 0;
  int Points = 0;
  bool WithLure = false;
  std::string Bait;  // the bait or lure it took
  std::string Hole;
  double MostForce = 0;  // the most the force gauge showed while it was fought
};

// What the angler saw of one session.
struct SessionTally {
  int Casts = 0;
  int Bites = 0;
  int Hooked = 0;
  int Landed = 0;
  int FirstFishCast = 0;                 // the cast that landed the first fish, 0 for none
  std::map<std::string, int> Lost;       // by cause
  std::map<std::string, int> BrokeOff;   // the fish that broke the line, by species
  std::map<std::string, int> HoleCasts;  // casts, by the hole they were made at
  std::map<std::string, int> Troubles;   // casts that went wrong, by what happened
  double CastFeet = 0;                   // all the casts' lengths together
  std::vector<Catch> Catches;
  int Points = 0;
  double Earned = 0;      // dollars paid at the end
  double MoneyAfter = 0;  // dollars after the session's pay and shopping
  std::string Bought;     // what was bought after the session
  int LostExplained = 0;  // fish lost with the coach's reason on the screen beside the loss
  int BaitGoneTold = 0;   // casts on which the coach said the bait was gone while it fished
};

class Angler {
 public:
  Angler(AnglerPlan plan, std::uint32_t seed);

  // The keys for what the screen shows; empty when the angler is done and leaves.
  std::string Respond(const Screen& screen);
  const std::vector<SessionTally>& Sessions() const { return sessions_; }
  bool Done() const { return done_; }

 private:
  enum class Menu { None, Bait, Line, Rod, Reel, Misc, CastTarget, StoreItems };
  using Square = std::pair<int, int>;  // on the map, in steps from where every session starts

  std::string MainMenu();
  std::string HoleMenu(const Screen& screen);
  std::string RigMenu(const Screen& screen);
  std::string ItemMenu(const Screen& screen);
  std::string MoveWithinHole(const Screen& screen);
  std::string CastTarget(const Screen& screen);
  std::string Retrieve(const Screen& screen);
  std::string FightAsTold(double lineOut);
  std::string OnMap(const Screen& screen);
  std::optional<std::size_t> MapStep(bool inBoat) const;
  std::optional<std::size_t> StepToward(bool inBoat, const std::function<bool(Square)>& isGoal) const;
  char32_t SeenAt(Square at) const;
  bool IsShore(Square at) const;
  static constexpr int kBlock = 8;
  static Square BlockOf(Square at);
  bool NearLand(Square at) const;
  std::string AtHole();
  std::string StoreCategories();
  std::string StoreItems(const Screen& screen);
  std::string Buy(const std::string& name, int item);
  std::string Messages(const Screen& screen);
  // A text the game shows and the angler's answer to it: typed as it stands, or made by a
  // handler from the screen; a handler's empty answer passes to the next prompt.
  struct Prompt {
    std::string_view Text;
    std::string_view Answer;
    std::string (Angler::*Handler)(const Screen&, std::string_view text) = nullptr;
  };
  static const Prompt kQuestions[];
  static const Prompt kMessages[];
  std::string FirstPrompt(std::span<const Prompt> prompts, const Screen& screen);
  void ReadTotals(const Screen& screen);
  std::string SessionOver(const Screen& screen);
  static std::string LowestQuestion(const Screen& screen);
  std::string WhatBrokeTheLine(const Screen& screen, std::string_view);
  std::string LineBrokeInTheFight(const Screen& screen, std::string_view);
  std::string CastAgain(const Screen& screen, std::string_view);
  std::string CastMade(const Screen& screen, std::string_view);
  std::string FishCaught(const Screen& screen, std::string_view);
  std::string NoHook(const Screen& screen, std::string_view);
  std::string CastWentWrong(const Screen& screen, std::string_view text);
  std::string Noted(const Screen& screen, std::string_view text);
  std::string FishLost(const Screen& screen, std::string_view);
  std::string MoneyLeft(const Screen& screen, std::string_view);
  std::string HowMany(const Screen& screen, std::string_view);
  SessionTally& Current();
  std::string Pick(int item, Menu next);
  bool FishesBait() const { return plan_.Fishing != Style::Lures; }
  int TurnsToWaitOnBait() const;
  std::string LeastFishedBait(const std::vector<std::string>& owned) const;
  struct MiscChange {
    std::string Item;  // a part of its name on the misc menu
    bool Add = true;   // else taken off
  };
  std::optional<MiscChange> RigChange(const Screen& screen) const;

  AnglerPlan plan_;
  std::mt19937 random_;
  std::vector<SessionTally> sessions_;
  bool created_ = false;
  bool done_ = false;
  bool inSession_ = false;
  Menu menu_ = Menu::None;
  // Fishing state.
  bool hooked_ = false;
  bool biteShown_ = false;
  bool hookSetTried_ = false;  // since the last bite
  int biteTurns_ = 0;          // turns BITE has shown, up to the hook set
  int spacesOwed_ = 0;         // the newcomer's pressure still to press
  double lastLineOut_ = 0;     // at the newcomer's last turn of the handle
  double mostForce_ = 0;       // shown in this fight
  bool baitGoneTold_ = false;  // on this cast
  int turnsOnCast_ = 0;
  int castsWithoutBite_ = 0;
  int castsAtHole_ = 0;
  double lineTest_ = 10;
  double lineFeet_ = 100;
  std::string hole_;                      // the hole fished, as its menu names it
  std::string bait_;                      // on the rig, as the hole menu last showed it
  std::map<std::string, int> baitCasts_;  // casts with each bait, over all sessions
  bool changeBait_ = false;               // the next rig menu changes the bait
  int baitChangedAt_ = -1;                // the hole's cast count when it was last changed
  bool leaveHole_ = false;
  bool outOfTackle_ = false;
  bool needHooks_ = false;
  bool changeLine_ = false;  // the next rig menu puts a new spool on the reel
  bool lineShort_ = false;   // a cast refused for too little line on the reel
  bool respooled_ = false;   // since the last cast
  bool needBobber_ = false;  // the last bobber was lost
  bool noSinker_ = false;    // none left this session
  bool onBottom_ = false;    // the store style fishes the bottom, without a bobber, in turn
  MiscChange miscChange_;
  bool wantToMove_ = false;
  int movedAt_ = 0;
  // What the angler has seen of the map.
  std::map<Square, char32_t> seen_;
  Square at_{0, 0};
  std::optional<std::size_t> step_;  // the map step just typed, until its outcome is seen
  bool boarding_ = false;
  Square boardedAt_{0, 0};
  bool exiting_ = false;         // "E" typed to leave the boat
  std::set<Square> landBlocks_;  // the blocks of the map where land was seen
  std::set<Square> noExit_;      // where the game would not let the boat be left
  std::set<Square> boatsLeft_;   // boats left on a lake done with
  std::set<Square> fished_;      // the holes fished this session
  std::set<Square> everFished_;  // and in any session: the others come first
  std::string lastCause_;
  bool rigLostWithTheLine_ = false;  // a fish broke the line this cast: a rig lost is no snag
  std::string_view lastTrouble_;
  std::string lastScreenKey_;
  int sameScreen_ = 0;
  // Shopping state.
  int shoppingCategory_ = 0;  // 0 when nothing is left to buy this time
  std::vector<int> shoppingList_;
  std::set<std::string> baitsBought_;  // on this visit to the store
  std::string buying_;                 // the item whose quantity the store asks for
  double money_ = 47.0;                // a new character's money
  bool earnedRead_ = false;
  std::set<std::string> owned_;
};

}  // namespace trollwick::bot
