#include "angler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string_view>

namespace trollwick::bot {

namespace {

constexpr std::string_view kName = "Bot";
// What the store sells as bait; everything else on the bait menu is a lure.
constexpr std::array<std::string_view, 11> kBaits{"Nightcrawlers", "Red Worms",     "Small Minnows", "Crickets",
                                                  "Crayfish",      "Large Shiners", "Leeches",       "Hellgrammites",
                                                  "Chicken Liver", "Dough Balls",   "Live Shrimp"};
// The live baits a newcomer reaches for first.
constexpr std::array<std::string_view, 4> kFavouriteBaits{"Nightcrawlers", "Small Minnows", "Red Worms", "Leeches"};
constexpr int kTurnsToWaitOnBait = 150;  // then reel in and try elsewhere
constexpr double kShortestLine = 70;     // feet on the reel; less, and a new spool is bought
constexpr int kCastsAtAHole = 25;        // then move on to another hole
constexpr int kCastsBeforeMoving = 8;    // then a few steps within the hole
constexpr int kDriftReach = 2;           // squares a current may carry a boat between two looks
constexpr int kCastsOnABait = 4;         // with every bait of the store, then the next one
constexpr int kBaitsBought = 10;         // of each bait, before the first session
constexpr int kHooksBought = 10;

// The map steps of the arrow keys up, down, left and right.
constexpr std::array<std::pair<int, int>, 4> kMapSteps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// What the map shows as ground to walk and as water to row.
constexpr std::u32string_view kLand = U"\"░▒=⌂_♣H▬";
constexpr std::u32string_view kWater = U"≈○⌠|H_↑↓→←";

// The angler on foot or in a boat.
bool IsAngler(char32_t glyph) { return glyph == U'☻' || glyph == U'▲'; }

bool IsBait(std::string_view name) { return std::find(kBaits.begin(), kBaits.end(), name) != kBaits.end(); }

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  text.erase(text.find_last_not_of(' ') + 1);
  return text.substr(first);
}

// The key that moves a menu's highlight to an item, then Enter.
std::string ChooseItem(int item) {
  std::string keys;
  if (item <= 9) {
    keys = std::to_string(item);
  } else if (item <= 35) {
    keys = std::string(1, char('a' + item - 10));
  } else {
    keys = "z";
    for (int i = 35; i < item; ++i) keys += "{Down}";
  }
  return keys + "{Enter}";
}

struct MenuEntry {
  int Item;
  std::string Name;
};

// The entries of a menu drawn from row 3 down, in one column or two (the second at column 41).
std::vector<MenuEntry> MenuEntries(const Screen& screen, bool twoColumns) {
  std::vector<MenuEntry> left, right;
  for (int row = 3; row <= 24; ++row) {
    const std::string l = Trim(screen.Text(1, row, twoColumns ? 40 : 80));
    if (l.empty()) break;
    left.push_back({int(left.size()) + 1, l});
  }
  if (twoColumns) {
    for (int row = 3; row <= 24; ++row) {
      const std::string r = Trim(screen.Text(41, row, 40));
      if (r.empty()) break;
      right.push_back({int(left.size() + right.size()) + 1, r});
    }
  }
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

std::vector<double> NumbersOn(const Screen& screen, int row, int fromCol, int toCol) {
  std::vector<double> numbers;
  const std::string text = screen.Text(fromCol, row, toCol - fromCol + 1);
  for (std::size_t i = 0; i < text.size();) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == '.' && i + 1 < text.size())) {
      std::size_t end = i;
      numbers.push_back(std::stod(text.substr(i), &end));
      i += end;
    } else {
      ++i;
    }
  }
  return numbers;
}

bool RowHasAny(const Screen& s, int row, std::initializer_list<std::string_view> parts) {
  const std::string line = s.Row(row);
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return line.find(p) != std::string::npos; });
}

// The coach's reasons for a fish lost, as its line on row 24 words them.
bool CoachExplainsALoss(const Screen& s) {
  return RowHasAny(s, 24,
                   {"threw the hook", "throw the hook", "Lost close in", "Long fights lose", "hooks: fight",
                    "drag was stuck", "Stuck drag", "spool ran empty", "Spool ran", "line's strength", "Too much pull",
                    "broke the line", "Broke off", "snag broke", "Snag broke", "pulled the rod", "Rod pulled in"});
}

// The coach's line on row 24: a hint, not a message that waits for a key.
bool CoachSpeaks(const Screen& s) {
  return CoachExplainsALoss(s) ||
         RowHasAny(s, 24,
                   {"Space now to set the hook", "bait is gone", "Bait gone", "Hold Enter to reel", "Ease off",
                    "Line near breaking", "fished out", "Fished out", "Press any key to start fishing", "low on line",
                    "Too little line", "Rig a new bait", "New bait:", "Bait has cost more", "Bait costs more"});
}

bool IsLostFish(const std::string& cause) {
  return cause == "got off" || cause == "line broke" || cause == "rod pulled in";
}

std::string MessageCause(const Screen& s) {
  if (s.Has("HE BROKE THE LINE!") || s.Has("The line broke!")) return "line broke";
  if (s.Has("HE GOT OFF")) return "got off";
  if (s.Has("You fail to set the hook!")) return "missed hook set";
  if (s.Has("He stole the bait!")) return "bait stolen";
  if (s.Has("The bait fell off!")) return "bait fell off";
  if (s.Has("swallowed the hook")) return "swallowed hook";
  if (s.Has("YOUR ROD GOT PULLED IN")) return "rod pulled in";
  if (s.Has("You lost the entire rig!") || s.Has("Hook, Line, and Sinker")) return "snag, rig lost";
  return {};
}

}  // namespace

Angler::Angler(AnglerPlan plan, std::uint32_t seed) : plan_(plan), random_(seed) {}

SessionTally& Angler::Current() {
  if (sessions_.empty()) sessions_.emplace_back();
  return sessions_.back();
}

std::string Angler::Pick(int item, Menu next) {
  menu_ = next;
  return ChooseItem(item);
}

std::string Angler::Respond(const Screen& s) {
  // A screen that keeps coming back unanswered is left with a key that leaves most screens.
  std::string key;
  for (int row : {1, 3, 4, 7, 11, 15, 22, 23, 24, 25}) key += s.Row(row);
  sameScreen_ = key == lastScreenKey_ ? sameScreen_ + 1 : 0;
  lastScreenKey_ = key;
  if (sameScreen_ > 2000) {
    done_ = true;
    return {};
  }
  if (s.Has("Press any key to begin the fishing session")) {
    sessions_.emplace_back();
    sessions_.back().MoneyAfter = money_;
    outOfTackle_ = false;
    noSinker_ = false;
    castsAtHole_ = 0;
    fished_.clear();  // the map seen is kept: every session starts on the same square
    at_ = {0, 0};
    step_.reset();
    earnedRead_ = false;
    return "x";
  }
  if (menu_ == Menu::CastTarget) return CastTarget(s);
  if (std::string m = Messages(s); !m.empty()) return m;
  if (s.Has("Line(Ft)") && s.Has("Force On")) return Retrieve(s);
  if (s.Has("Item Name") && s.Has("Price")) return StoreItems(s);
  // The misc menu's add-or-remove question stands beside the rig menu.
  const bool itemMenu = !s.Has("Back To Previous Menu") || (menu_ == Menu::Misc && s.Has("3. Cancel"));
  if (menu_ != Menu::None && menu_ != Menu::StoreItems && itemMenu) return ItemMenu(s);
  menu_ = Menu::None;
  if (s.Has("1. Run TROLLWICK II")) return "1{Enter}";
  if (s.Has("1. Go Fishin'")) return MainMenu();
  if (s.Has("Name Of New Character")) {
    if (s.Has("Path (A:")) return "{Enter}";
    created_ = true;
    return std::string(kName) + "{Enter}";
  }
  if (s.Has("1. Play in \"Relaxing\" Mode")) return "1{Enter}";
  if (s.Has("Select Player 1:")) return "1{Enter}";
  if (s.Has("Player: Bot") && s.Has("1. Fish at")) {
    if (shoppingCategory_ != 0 || !inSession_) {
      inSession_ = true;
      return "1{Enter}";
    }
    return "7{Enter}";
  }
  if (s.Has("Length of session in hours (1-4):")) return std::to_string(plan_.Hours) + "{Enter}";
  if (s.Has("Do you want to fish here now (Y/N):")) return AtHole();
  if (s.Has("Press <Enter> when ready")) return MoveWithinHole(s);
  if (s.Has("1. Cast/Recast") && s.Has("6. Exit Hole")) return HoleMenu(s);
  if (s.Has("1. Change Bait/Lure") && s.Has("7. Back To Previous Menu")) return RigMenu(s);
  if (s.Has("Welcome to")) return StoreCategories();
  if (s.Has("2. Buy Stuff At")) return shoppingCategory_ != 0 ? "2{Enter}" : "3{Enter}";
  if (s.Has("World:") && s.Has("Left:")) return OnMap(s);
  // Nothing asked: let the game go on, and press a key if it stands still waiting for one.
  return sameScreen_ >= 3 ? "x" : "{Wait 100}";
}

std::string Angler::MainMenu() {
  if (!created_) {
    // A better rod, and every bait of the store, before the first session.
    if (plan_.BetterKit) shoppingList_.push_back(6);
    if (plan_.Fishing == Style::Store) {
      shoppingList_.insert(shoppingList_.end(), {1, 4});  // and hooks, for the snags of the bottom
      needHooks_ = true;
    }
    shoppingCategory_ = shoppingList_.empty() ? 0 : shoppingList_.front();
    if (!plan_.CharacterReady) return "4{Enter}";
    created_ = true;
  }
  if (shoppingCategory_ != 0) return "3{Enter}";
  if (int(sessions_.size()) >= plan_.Sessions) {
    done_ = true;
    return "7{Enter}";
  }
  inSession_ = false;
  return "1{Enter}";
}

const Angler::Prompt Angler::kQuestions[] = {
    {"Press <Space> to continue", "{Space}"},
    {"Want this fish to count (Y/N):", "y"},
    {"Want to keep minnow for bait (Y/N):", "y"},
    {"Want to know what he was (Y/N):", "", &Angler::LineBrokeInTheFight},
    {"He was about", "", &Angler::WhatBrokeTheLine},
    {"Want to view depths (Y/N):", "n"},
    {"Are you sure you want to end now? (Y/N):", "y"},
    {"Your current bait will be lost!", "y"},
    {"Fish at night? (Y/N)", "n"},
    {"Rent a second boat? (Y/N)", "n"},
    {"Cast to same spot (Y/N):", "", &Angler::CastAgain},
};

const Angler::Prompt Angler::kMessages[] = {
    {"Your cast went", "", &Angler::CastMade},
    {"You catch a ", "", &Angler::FishCaught},
    {"You need a hook for that bait/lure!", "", &Angler::NoHook},
    {"Press any key", "x"},
    {"Nothing affordable selected", "x"},
    {"Try casting in the water!", "", &Angler::CastWentWrong},
    {"Your line gets tangled up!", "", &Angler::CastWentWrong},
    {"BACKLASH", "", &Angler::CastWentWrong},
    {"YOU HOOK YOURSELF", "", &Angler::CastWentWrong},
    {"Tree Bass", "", &Angler::CastWentWrong},
    {"bobber cracks", "", &Angler::CastWentWrong},
    {"Action seems to have terminated!", "", &Angler::Noted},
    {"YOU STEPPED OUT INTO THE WATER", "", &Angler::Noted},
    {"You cut the line", "", &Angler::Noted},
    {"Whew!", "", &Angler::Noted},
    {"a snag!", "", &Angler::Noted},
    {"HE BROKE THE LINE!", "", &Angler::FishLost},
    {"The line broke!", "", &Angler::FishLost},
    {"HE GOT OFF", "", &Angler::FishLost},
    {"You fail to set the hook!", "", &Angler::FishLost},
    {"He stole the bait!", "", &Angler::FishLost},
    {"The bait fell off!", "", &Angler::FishLost},
    {"swallowed the hook", "", &Angler::FishLost},
    {"YOUR ROD GOT PULLED IN", "", &Angler::FishLost},
    {"You lost the entire rig!", "", &Angler::FishLost},
    {"Hook, Line, and Sinker", "", &Angler::FishLost},
    {"You now have $", "", &Angler::MoneyLeft},
    {"Type of rod: Y=casting", "y"},
    {"Quantity (0-", "", &Angler::HowMany},
    {"You can't get that many", "{Wait 2500}"},
};

// Answers the questions and messages that may come up anywhere in a session: first the
// questions the game asks, then, once it is clear that a backlash's lines have gone, what
// it tells. In each table the first entry whose text the screen shows answers.
std::string Angler::Messages(const Screen& s) {
  ReadTotals(s);
  if (s.Has("Press any key to return to main")) return SessionOver(s);
  if (std::string answer = LowestQuestion(s); !answer.empty()) return answer;
  if (std::string answer = FirstPrompt(kQuestions, s); !answer.empty()) return answer;
  if (!s.Has("Whew!") && !s.Has("You cut the line")) lastTrouble_ = {};
  return FirstPrompt(kMessages, s);
}

std::string Angler::FirstPrompt(std::span<const Prompt> prompts, const Screen& s) {
  for (const Prompt& prompt : prompts) {
    if (!s.Has(prompt.Text)) continue;
    if (prompt.Handler == nullptr) return std::string(prompt.Answer);
    if (std::string answer = (this->*prompt.Handler)(s, prompt.Text); !answer.empty()) return answer;
  }
  return {};
}

// The pay and points of a session, read from its summary whenever it shows.
void Angler::ReadTotals(const Screen& s) {
  if (s.Has("earned you $") && !earnedRead_) {
    if (auto earned = s.NumberAfter("earned you $")) {
      earnedRead_ = true;
      Current().Earned = *earned;
      money_ += *earned;
      Current().MoneyAfter = money_;
    }
  }
  if (s.Has("Total Points:")) {
    if (auto points = s.NumberAfter("Total Points:")) Current().Points = int(*points);
  }
}

std::string Angler::SessionOver(const Screen& s) {
  if (s.Has("Press any key to return to main menu...")) {
    // The session is over; plan the shopping for the next.
    if (plan_.BuyUpgrades && int(sessions_.size()) < plan_.Sessions) {
      // Bait, a new spool when the line is cut short or gone, and a better rod.
      shoppingCategory_ = 1;
      shoppingList_ = {1, 6};
      baitsBought_.clear();
      if (outOfTackle_ || lineFeet_ < kShortestLine) shoppingList_.insert(shoppingList_.begin() + 1, 2);
      if (needHooks_ || needBobber_) shoppingList_.insert(shoppingList_.end() - 1, 4);
    }
  }
  return "x";
}

// Of the questions a summary screen may hold at once, the lowest is the one being asked.
std::string Angler::LowestQuestion(const Screen& s) {
  struct Question {
    std::string_view Text, Answer;
  };
  constexpr Question kStacked[] = {{"Do you wish to remain anonymous (Y/N):", "y"},
                                   {"Want a transcript of this session (Y/N):", "n"},
                                   {"Press <Enter> to continue", "{Enter}"}};
  int lowest = 0;
  std::string_view answer;
  for (const Question& q : kStacked)
    if (const auto row = s.RowOf(q.Text); row && *row > lowest) lowest = *row, answer = q.Answer;
  return std::string(answer);
}

std::string Angler::WhatBrokeTheLine(const Screen& s, std::string_view) {
  if (!s.Has("inches long!")) return {};
  if (const auto row = s.RowOf("He was about")) ++Current().BrokeOff[Trim(s.Row(*row - 1))];
  return "x";
}

// A fish broke the line in the fight; the rig the game may say is lost went with it.
std::string Angler::LineBrokeInTheFight(const Screen& s, std::string_view) {
  ++Current().Lost["line broke"];
  if (CoachExplainsALoss(s)) ++Current().LostExplained;
  rigLostWithTheLine_ = true;
  return "y";
}

std::string Angler::CastAgain(const Screen&, std::string_view) {
  const bool stay = plan_.Newcomer || (castsWithoutBite_ < 4 && castsAtHole_ < kCastsAtAHole);
  if (!stay) castsWithoutBite_ = 0;
  return stay ? "y" : "n";
}

std::string Angler::CastMade(const Screen& s, std::string_view) {
  SessionTally& t = Current();
  ++t.Casts;
  t.CastFeet += s.NumberAfter("Your cast went").value_or(0);
  ++castsAtHole_;
  respooled_ = false;
  ++baitCasts_[bait_];
  ++t.HoleCasts[hole_];
  turnsOnCast_ = 0;
  mostForce_ = 0;
  baitGoneTold_ = false;
  hooked_ = biteShown_ = hookSetTried_ = rigLostWithTheLine_ = false;
  return "x";
}

std::string Angler::FishCaught(const Screen& s, std::string_view) {
  SessionTally& t = Current();
  Catch c;
  const auto row = s.RowOf("You catch a ");
  std::string name = s.Row(*row);
  name = Trim(name.substr(name.find("You catch a ") + 12));
  for (std::string_view prefix : {"TROPHY ", "TINY "})
    if (name.starts_with(prefix)) name = Trim(name.substr(prefix.size()));
  while (!name.empty() && name.back() == '!') name.pop_back();
  c.Species = name;
  if (const auto w = s.RowOf("Weight:")) {
    const std::vector<double> n = NumbersOn(s, *w, 1, 80);
    const bool hasPounds = s.Row(*w).find("pound") != std::string::npos;
    c.Pounds = hasPounds && n.size() >= 2 ? n[0] + n[1] / 16 : (n.empty() ? 0 : n.back() / 16);
  }
  if (auto p = s.NumberAfter("Point value:")) c.Points = int(*p);
  c.WithLure = !bait_.empty() && !IsBait(bait_);
  c.Bait = bait_;
  c.Hole = hole_;
  c.MostForce = mostForce_;
  if (name.find("Turtle") == std::string::npos && !s.Has("not a fish")) {
    t.Catches.push_back(c);
    ++t.Landed;
    if (t.FirstFishCast == 0) t.FirstFishCast = t.Casts;
  }
  hooked_ = false;
  return "x";
}

std::string Angler::NoHook(const Screen&, std::string_view) {
  outOfTackle_ = needHooks_ = true;
  return "x";
}

// A cast that went wrong counts as a cast, once however long its message stays.
std::string Angler::CastWentWrong(const Screen&, std::string_view text) {
  if (lastTrouble_ != text) {
    ++Current().Casts;
    ++Current().Troubles[std::string(text)];
  }
  lastTrouble_ = text;
  return "x";
}

std::string Angler::Noted(const Screen&, std::string_view text) {
  if (text == "Action seems to have terminated!") leaveHole_ = true;
  lastTrouble_ = text;
  return "x";
}

// A fish or a rig lost is told on the retrieve screen too, which answers it itself.
std::string Angler::FishLost(const Screen& s, std::string_view) { return s.Has("Line(Ft)") ? "" : "x"; }

std::string Angler::MoneyLeft(const Screen& s, std::string_view) {
  money_ = s.NumberAfter("You now have $").value_or(money_);
  if (!sessions_.empty()) sessions_.back().MoneyAfter = money_;
  return "x";
}

std::string Angler::HowMany(const Screen& s, std::string_view) {
  const double most = s.NumberAfter("Quantity (0-").value_or(0);
  const double wanted = IsBait(buying_)      ? (plan_.Fishing == Style::Store ? kBaitsBought : 20)
                        : buying_ == "Hooks" ? kHooksBought
                                             : 1;
  return std::to_string(int(std::min(most, wanted))) + "{Enter}";
}

std::string Angler::HoleMenu(const Screen& s) {
  if (auto left = s.NumberAfter("Left:")) {
    if (*left <= 0) return "6{Enter}";
  }
  const bool done = outOfTackle_ || (!plan_.Newcomer && (leaveHole_ || castsAtHole_ >= kCastsAtAHole));
  if (done) {
    leaveHole_ = true;
    return "6{Enter}";
  }
  if (!plan_.Newcomer && castsAtHole_ > 0 && castsAtHole_ % kCastsBeforeMoving == 0 && castsAtHole_ != movedAt_) {
    movedAt_ = castsAtHole_;
    wantToMove_ = true;
    return "2{Enter}";
  }
  // Too little line left to cast: a new spool onto the reel, or the session is over.
  if (lineShort_) {
    lineShort_ = false;
    if (respooled_) {
      outOfTackle_ = true;
      return "6{Enter}";
    }
    respooled_ = changeLine_ = true;
    return "3{Enter}";
  }
  const bool rigged = !s.Has("None selected") && !s.Has("Line: \n");
  if (!rigged || RigChange(s)) return "3{Enter}";
  if (const auto row = s.RowOf("Line: ")) {
    const std::vector<double> n = NumbersOn(s, *row, 1, 80);
    if (n.size() >= 2) lineFeet_ = n[0], lineTest_ = n[1];
  }
  if (const auto row = s.RowOf("Hole: ")) hole_ = Trim(s.Text(7, *row, 27));
  if (const auto row = s.RowOf("Bait/Lure: ")) {
    bait_ = Trim(s.Row(*row).substr(s.Row(*row).find(": ") + 2));
  }
  // The store's baits in turn: a fresh one at each hole and every few casts.
  if (plan_.Fishing == Style::Store && castsAtHole_ % kCastsOnABait == 0 && castsAtHole_ != baitChangedAt_) {
    baitChangedAt_ = castsAtHole_;
    changeBait_ = true;
    onBottom_ = !onBottom_;  // and under a bobber and on the bottom in turn
    return "3{Enter}";
  }
  menu_ = Menu::CastTarget;
  return "1{Enter}";
}

std::string Angler::RigMenu(const Screen& s) {
  auto missing = [&](std::string_view label) {
    const auto row = s.RowOf(label);
    return !row || s.Row(*row).find("None selected") != std::string::npos;
  };
  const bool missingAny = missing("Rod: ") || missing("Reel: ") || missing("Line: ") || missing("Bait/Lure: ");
  if (missingAny && outOfTackle_) return "7{Enter}";
  if (missing("Rod: ")) return Pick(3, Menu::Rod);
  if (missing("Reel: ")) return Pick(5, Menu::Reel);
  if (missing("Line: ") || changeLine_) {
    changeLine_ = false;
    return Pick(2, Menu::Line);
  }
  if (missing("Bait/Lure: ") || changeBait_) {
    changeBait_ = false;
    return Pick(1, Menu::Bait);
  }
  if (const auto change = RigChange(s)) {
    miscChange_ = *change;
    return Pick(4, Menu::Misc);
  }
  return "7{Enter}";
}

// What the rig on the screen lacks: a bobber to fish under, or, on the bottom, its bobber
// off and a sinker on.
std::optional<Angler::MiscChange> Angler::RigChange(const Screen& s) const {
  if (!FishesBait()) return std::nullopt;
  // The float on the rig, by its name ("Plastic Bobber at 47 inches").
  std::string bobber;
  for (std::string_view shown : {"Bobber at", "Float at"})
    if (const auto row = s.RowOf(shown)) bobber = Trim(s.Row(*row).substr(0, s.Row(*row).find(" at ")));
  if (onBottom_ && !bobber.empty()) return MiscChange{bobber, false};
  if (onBottom_ && !s.Has("Weight (OZ):") && !noSinker_) return MiscChange{"Sinker", true};
  if (!onBottom_ && bobber.empty() && !needBobber_) return MiscChange{"Bobber", true};
  return std::nullopt;
}

// A menu of items the angler asked for: the best it owns, or Esc.
std::string Angler::ItemMenu(const Screen& s) {
  const Menu menu = menu_;
  menu_ = Menu::None;
  if (menu == Menu::Misc) {
    if (s.Has("1. Add") && s.Has("3. Cancel")) {
      menu_ = Menu::Misc;
      return miscChange_.Add ? "1{Enter}" : "2{Enter}";
    }
    if (s.Has("Bobber length in inches")) return "{Enter}";
    const std::string& wanted = miscChange_.Item;
    for (const MenuEntry& e : MenuEntries(s, false))
      if (e.Name.find(wanted) != std::string::npos && e.Name != "Not Available") {
        if (miscChange_.Add && wanted == "Bobber") menu_ = Menu::Misc;  // the depth question follows
        return ChooseItem(e.Item);
      }
    // None left: fished without one until the store sells another.
    if (wanted == "Bobber") needBobber_ = true;
    if (wanted == "Sinker") noSinker_ = true;
    return "{Esc}";
  }
  const auto entries = MenuEntries(s, menu == Menu::Bait);
  std::vector<MenuEntry> owned;
  for (const MenuEntry& e : entries)
    if (e.Name != "Not Available") owned.push_back(e);
  if (owned.empty()) {
    outOfTackle_ = true;  // nothing left to fish with: the session is over
    return "{Esc}";
  }
  if (menu == Menu::Bait) {
    std::vector<MenuEntry> choices;
    for (const MenuEntry& e : owned)
      if (IsBait(e.Name) == FishesBait()) choices.push_back(e);
    if (choices.empty()) choices = owned;
    if (plan_.Fishing == Style::Store) {
      std::vector<std::string> names;
      for (const MenuEntry& e : choices) names.push_back(e.Name);
      const std::string next = LeastFishedBait(names);
      for (const MenuEntry& e : choices)
        if (e.Name == next) return ChooseItem(e.Item);
    }
    if (plan_.Fishing == Style::Bait) {
      for (std::string_view favourite : kFavouriteBaits)
        for (const MenuEntry& e : choices)
          if (e.Name == favourite) return ChooseItem(e.Item);
    }
    // Lures: a different one now and then, as an angler tries what works.
    std::uniform_int_distribution<std::size_t> any(0, choices.size() - 1);
    return ChooseItem(choices[any(random_)].Item);
  }
  // The best rod, reel or line is the last one owned.
  return ChooseItem(owned.back().Item);
}

// Of the baits owned, the one cast least so far; the one on the rig only when it is the last.
std::string Angler::LeastFishedBait(const std::vector<std::string>& owned) const {
  std::string best;
  int fewest = 0;
  for (const std::string& name : owned) {
    const auto found = baitCasts_.find(name);
    const int casts = found == baitCasts_.end() ? 0 : found->second;
    if (name == bait_ && owned.size() > 1) continue;
    if (best.empty() || casts < fewest) best = name, fewest = casts;
  }
  return best;
}

// In a hole's view: stays where it came in, or walks along the bank or dock to fresh water.
std::string Angler::MoveWithinHole(const Screen& s) {
  if (!wantToMove_) return "{Enter}";
  wantToMove_ = false;
  int ac = 0, ar = 0;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c)
      if (IsAngler(s.At(c + 5, r + 2))) ac = c, ar = r;
  auto dry = [&](int c, int r) {
    const char32_t g = s.At(c + 5, r + 2);
    return c >= 1 && c <= 10 && r >= 1 && r <= 10 && (g == U'=' || g == U'"' || g == U'░' || g == U'▒' || g == U'_');
  };
  if (ac == 0) return "{Enter}";
  // A few steps one way along the dry cells, the way with room to go.
  constexpr std::array<std::pair<int, int>, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  constexpr std::array<std::string_view, 4> kKeys{"{Left}", "{Right}", "{Up}", "{Down}"};
  std::vector<std::size_t> ways;
  for (std::size_t k = 0; k < kSteps.size(); ++k)
    if (dry(ac + kSteps[k].first, ar + kSteps[k].second)) ways.push_back(k);
  if (ways.empty()) return "{Enter}";
  std::uniform_int_distribution<std::size_t> any(0, ways.size() - 1);
  const std::size_t k = ways[any(random_)];
  std::string keys;
  for (int c = ac + kSteps[k].first, r = ar + kSteps[k].second, n = 0; n < 3 && dry(c, r);
       c += kSteps[k].first, r += kSteps[k].second, ++n)
    keys += kKeys[k];
  return keys + "{Enter}";
}

std::string Angler::CastTarget(const Screen& s) {
  menu_ = Menu::None;
  if (s.Has("Use more line!")) {  // the cast was refused; the message waits for a key
    lineShort_ = true;
    return "x";
  }
  // The hole's 10 x 10 cells from column 6, row 3; the angler and the blinking target.
  int ac = 0, ar = 0;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c)
      if (IsAngler(s.At(c + 5, r + 2))) ac = c, ar = r;
  if (ac == 0) return "{Esc}";
  const int tc = ac >= 6 ? ac - 1 : ac + 1;
  const int tr = ar >= 6 ? ar - 1 : ar + 1;
  // Open water two or three cells out, away from the cover that snags.
  std::vector<std::pair<int, int>> cells;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      const int d = std::max(std::abs(c - ac), std::abs(r - ar));
      // A newcomer casts straight out, as taught: two cells or more off the bank it stands on.
      const bool outFromTheBank = (ar != 1 && ar != 10) || std::abs(r - ar) >= 2;
      if (d >= 2 && d <= 3 && s.At(c + 5, r + 2) == U'≈' && (!plan_.Newcomer || outFromTheBank))
        cells.emplace_back(c, r);
    }
  if (cells.empty()) cells.emplace_back(tc, tr);
  std::uniform_int_distribution<std::size_t> any(0, cells.size() - 1);
  const auto [c, r] = cells[any(random_)];
  std::string keys;
  for (int i = tc; i < c; ++i) keys += "{Right}";
  for (int i = tc; i > c; --i) keys += "{Left}";
  for (int i = tr; i < r; ++i) keys += "{Down}";
  for (int i = tr; i > r; --i) keys += "{Up}";
  return keys + "{Enter}";
}

std::string Angler::Retrieve(const Screen& s) {
  SessionTally& t = Current();
  ++turnsOnCast_;
  const bool bite = s.Text(1, 25, 10).find("BITE") != std::string::npos;
  if (s.Has("You fail to set the hook!") || s.Has("nothing at the end of your line")) hookSetTried_ = false;
  if (s.Has("You set the hook! He's on!") && !hooked_) {
    hooked_ = true;
    ++t.Hooked;
  }
  const bool baitGone = RowHasAny(s, 24, {"bait is gone", "Bait gone"});
  if (baitGone && !baitGoneTold_) {
    baitGoneTold_ = true;
    ++t.BaitGoneTold;
  }
  if (std::string cause = MessageCause(s); !cause.empty()) {
    // The message stands until a key is pressed, and may be seen more than once.
    const bool partOfTheBreak = cause == "snag, rig lost" && rigLostWithTheLine_;
    if (cause != lastCause_ && !partOfTheBreak) ++t.Lost[cause];
    if (cause != lastCause_ && IsLostFish(cause) && CoachExplainsALoss(s)) ++t.LostExplained;
    lastCause_ = cause;
    hooked_ = false;
    return "x";
  }
  lastCause_.clear();
  // A message that stays while time stands still is waiting for a key.
  const std::string message = Trim(s.Row(22) + s.Row(23) + (CoachSpeaks(s) ? "" : s.Row(24)));
  if (sameScreen_ >= 2 && !message.empty() && !hooked_) return "x";
  if (bite && !biteShown_) {
    ++t.Bites;
    castsWithoutBite_ = 0;
  }
  biteShown_ = bite;
  auto gauge = [&](std::string_view label, std::size_t index) {
    const auto row = s.RowOf(label);
    if (!row) return 0.0;
    const std::vector<double> n = NumbersOn(s, *row + 1, 30, 50);
    return index < n.size() ? n[index] : 0.0;
  };
  const double dragSet = gauge("Set  Eff", 0);
  const double force = gauge("Line, Lb", 0);
  const double lineOut = gauge("Dep", 0);
  // The hook-set message may be gone by the next look; a pull on the line tells, and so
  // does a reel that will not let the rig be wound in.
  if (!hooked_ && ((hookSetTried_ && force > 0.2) || turnsOnCast_ > TurnsToWaitOnBait() + 5)) {
    hooked_ = true;
    ++t.Hooked;
  }
  if (hooked_) mostForce_ = std::max(mostForce_, force);
  if (hooked_ && plan_.Newcomer) return FightAsTold(lineOut);
  if (hooked_) {
    // Fight by the force on the line: ease the drag near the breaking point, pull when it is slack.
    if (force > 0.85 * lineTest_ && dragSet > 30) return "{Down}";
    // A hard-pulling fish is worked with the reel: it gains only once the fish tires.
    if (force > 0.7 * lineTest_) return "{Enter}";
    if (force < 0.3 * lineTest_ && dragSet < 70) return "{Up}";
    if (force < 0.4 * lineTest_ && turnsOnCast_ % 3 == 0) return "{Space}";
    return "{Enter}";
  }
  if (baitGone && plan_.Newcomer && !hooked_) return "{Esc}";  // as the coach says: reel in and rebait
  if (!bite) biteTurns_ = 0;
  if (bite && plan_.Newcomer && biteTurns_++ < plan_.BiteDelay) return "{Wait 1}";
  if (bite) {
    hookSetTried_ = true;
    spacesOwed_ = plan_.Pressure;
    lastLineOut_ = lineOut;
    return "{Space}";
  }
  // A lure is reeled all the way: the turn that finds no line left ends the cast.
  if (plan_.Fishing == Style::Lures) return turnsOnCast_ % plan_.ReelEvery == 0 ? "{Enter}" : "{Wait 1}";
  if (turnsOnCast_ > TurnsToWaitOnBait()) {
    ++castsWithoutBite_;
    return "{Esc}";
  }
  // Now and then a turn of the handle, to move the bait.
  return turnsOnCast_ % 20 == 0 ? "{Enter}" : "{Wait 1}";
}

int Angler::TurnsToWaitOnBait() const { return plan_.WaitOnBait > 0 ? plan_.WaitOnBait : kTurnsToWaitOnBait; }

// With a fish on, as the instructions tell it: pressure with Space, then turns of the
// handle; when a turn brings no line in, more pressure.
std::string Angler::FightAsTold(double lineOut) {
  if (spacesOwed_ > 0) {
    --spacesOwed_;
    return "{Space}";
  }
  if (turnsOnCast_ % plan_.ReelEvery != 0) return "{Wait 1}";
  if (lineOut >= lastLineOut_) spacesOwed_ = plan_.Pressure;
  lastLineOut_ = lineOut;
  return "{Enter}";
}

// Arrived on a hole's square: fishes it unless it was fished already this session.
std::string Angler::AtHole() {
  if (step_) at_ = {at_.first + kMapSteps[*step_].first, at_.second + kMapSteps[*step_].second};
  step_.reset();
  if (fished_.contains(at_)) return "n";
  fished_.insert(at_);
  everFished_.insert(at_);
  leaveHole_ = false;
  castsAtHole_ = 0;
  return "y";
}

// The map view: 16 x 10 squares from column 6, row 3, the player always on the square
// (8, 5). The angler remembers what it has seen of the map, in steps from where the
// session started, and walks or rows to the nearest hole it has not fished this session:
// on foot while one is in reach over land, else by a rowboat at the shore, else out to
// where it has not looked yet.
std::string Angler::OnMap(const Screen& s) {
  if (auto left = s.NumberAfter("Left:")) {
    if (*left <= 0) return "{Wait 1000}";
  }
  const char32_t marker = s.At(13, 7);
  if (!IsAngler(marker)) return "{Wait 100}";
  if (outOfTackle_) return "D";
  const bool inBoat = marker == U'▲';
  // The squares of the view that differ from what was seen there, were the angler moved by (dx, dy).
  auto differences = [&](int dx, int dy) {
    int differ = 0;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 16; ++c) {
        const auto known = seen_.find({at_.first + dx + c - 8, at_.second + dy + r - 5});
        if ((c != 8 || r != 5) && known != seen_.end() && known->second != s.At(c + 5, r + 2)) ++differ;
      }
    return differ;
  };
  // Where the view shows the angler now: the step typed, or no move, or where a river's
  // current has carried the boat, whichever matches what was seen before best (in open
  // water they look alike, and the step typed is taken).
  {
    // A step that went through names its direction on the message line.
    constexpr std::array<std::string_view, 4> kWords{"North", "South", "West", "East"};
    std::vector<std::pair<int, int>> moves;
    if (step_ && s.Row(22).find(kWords[*step_]) != std::string::npos) moves.push_back(kMapSteps[*step_]);
    for (int reach = 0; reach <= kDriftReach; ++reach)
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
          if (std::max(std::abs(dx), std::abs(dy)) == reach) moves.emplace_back(dx, dy);
    std::pair<int, int> best = moves.front();
    int fewest = differences(best.first, best.second);
    for (const auto& [dx, dy] : moves)
      if (const int d = differences(dx, dy); d < fewest) best = {dx, dy}, fewest = d;
    at_ = {at_.first + best.first, at_.second + best.second};
    step_.reset();
  }
  if (exiting_) {
    exiting_ = false;
    if (inBoat) {
      noExit_.insert(at_);
    } else {
      boatsLeft_.insert(at_);
      boatsLeft_.insert(boardedAt_);  // where it is waiting when the next session starts
    }
  }
  if (boarding_) {
    boarding_ = false;
    if (!inBoat) seen_[at_] = U'"';  // no boat to board after all
  }
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 16; ++c)
      if (c != 8 || r != 5) {
        const Square at{at_.first + c - 8, at_.second + r - 5};
        seen_[at] = s.At(c + 5, r + 2);
        if (kLand.find(seen_[at]) != std::u32string_view::npos) landBlocks_.insert(BlockOf(at));
      }
  if (const auto under = seen_.find(at_); !inBoat && under != seen_.end() && under->second == U'▬') {
    seen_[at_] = U'≈';  // the boat's landing once it is boarded
    boarding_ = true;
    boardedAt_ = at_;
    return "E";
  }
  std::optional<std::size_t> step = MapStep(inBoat);
  // A lake seen and fished all over: the boat is left at a shore, to walk on from there.
  if (!step && inBoat) {
    if (IsShore(at_)) {
      exiting_ = true;
      return "E";
    }
    step = StepToward(inBoat, [&](Square q) { return IsShore(q); });
  }
  if (!step) {
    fished_.clear();  // every hole in reach fished: go round them again
    return "{Wait 1000}";
  }
  step_ = step;
  constexpr std::array<std::string_view, 4> kKeys{"{Up}", "{Down}", "{Left}", "{Right}"};
  return std::string(kKeys[*step]);
}

char32_t Angler::SeenAt(Square at) const {
  const auto known = seen_.find(at);
  return known == seen_.end() ? U' ' : known->second;
}

// Open water beside land, where a boat may be left unless the game said it may not.
bool Angler::IsShore(Square at) const {
  if (noExit_.contains(at) || SeenAt(at) != U'≈') return false;
  for (const auto& [dx, dy] : kMapSteps)
    if (kLand.find(SeenAt({at.first + dx, at.second + dy})) != std::u32string_view::npos) return true;
  return false;
}

// The map in blocks of squares, and whether land was seen in a square's block or the eight
// around it: a boat explores no further out, since beyond a map's edge its edge squares
// repeat for ever.
Angler::Square Angler::BlockOf(Square at) {
  auto block = [](int v) { return v >= 0 ? v / kBlock : (v + 1) / kBlock - 1; };
  return {block(at.first), block(at.second)};
}

bool Angler::NearLand(Square at) const {
  const Square b = BlockOf(at);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (landBlocks_.contains({b.first + dx, b.second + dy})) return true;
  return false;
}

// The first step of the shortest way over remembered squares to the nearest square that
// is a goal.
std::optional<std::size_t> Angler::StepToward(bool inBoat, const std::function<bool(Square)>& isGoal) const {
  const std::u32string_view passable = inBoat ? kWater : kLand;
  std::map<Square, std::size_t> firstStep;
  std::vector<Square> queue{at_};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const Square here = queue[i];
    for (std::size_t k = 0; k < kMapSteps.size(); ++k) {
      const Square next{here.first + kMapSteps[k].first, here.second + kMapSteps[k].second};
      if (next == at_ || firstStep.contains(next) || passable.find(SeenAt(next)) == std::u32string_view::npos) continue;
      firstStep[next] = i == 0 ? k : firstStep[here];
      if (isGoal(next)) return firstStep[next];
      queue.push_back(next);
    }
  }
  return std::nullopt;
}

// The first step to the nearest goal: a hole never fished, then (on foot) a boat not left
// for good, then the edge of what has been seen, then a hole not fished this session.
std::optional<std::size_t> Angler::MapStep(bool inBoat) const {
  if (auto step = StepToward(inBoat, [&](Square q) { return SeenAt(q) == U'H' && !everFished_.contains(q); }))
    return step;
  if (!inBoat)
    if (auto step = StepToward(inBoat, [&](Square q) { return SeenAt(q) == U'▬' && !boatsLeft_.contains(q); }))
      return step;
  if (auto step = StepToward(inBoat, [&](Square q) {
        if (inBoat && !NearLand(q)) return false;  // out of sight of land: maybe off the map
        for (const auto& [dx, dy] : kMapSteps)
          if (!seen_.contains({q.first + dx, q.second + dy})) return true;
        return false;
      }))
    return step;
  return StepToward(inBoat, [&](Square q) { return SeenAt(q) == U'H' && !fished_.contains(q); });
}

std::string Angler::StoreCategories() {
  if (shoppingList_.empty()) {
    shoppingCategory_ = 0;
    return "{Esc}";
  }
  shoppingCategory_ = shoppingList_.front();
  shoppingList_.erase(shoppingList_.begin());
  menu_ = Menu::StoreItems;
  return std::to_string(shoppingCategory_) + "{Enter}";
}

// Buys the next better rod or reel, or bait to last the next session.
std::string Angler::StoreItems(const Screen& s) {
  menu_ = Menu::None;
  struct Offer {
    int Item;
    std::string Name;
    double Price;
  };
  std::vector<Offer> offers;
  for (int row = 6; row <= 22; ++row) {
    for (int col : {1, 41}) {
      const std::string name = Trim(s.Text(col, row, 28));
      const auto price = s.NumberAt(col + 29, row, 8);
      if (name.empty() || name == "Not Available" || name == "Nothing" || !price) continue;
      offers.push_back({col == 1 ? row - 5 : 0, name, *price});
    }
  }
  const std::string nothing = "{Esc}";
  const double money = money_;
  // A spool of the line on the reel, or hooks, or a bobber.
  if (shoppingCategory_ == 2 || shoppingCategory_ == 4) {
    const std::string line = std::to_string(int(lineTest_)) + " Lb Test Line";
    for (const Offer& o : offers) {
      const bool wanted = shoppingCategory_ == 2
                              ? o.Name == line
                              : (o.Name == "Hooks" && needHooks_) || (o.Name == "Plastic Bobber" && needBobber_);
      if (!wanted || o.Item <= 0 || o.Price >= money) continue;
      if (shoppingCategory_ == 2) {
        lineFeet_ = 100;
      } else {
        (o.Name == "Hooks" ? needHooks_ : needBobber_) = false;
        if (needHooks_ || needBobber_) shoppingList_.insert(shoppingList_.begin(), 4);  // the other, next
      }
      return Buy(o.Name, o.Item);
    }
    return nothing;
  }
  if (shoppingCategory_ == 1 && plan_.Fishing == Style::Store) {
    // Each bait on the shelves in turn, coming back to the bait counter for the next.
    for (const Offer& o : offers)
      if (o.Item > 0 && IsBait(o.Name) && o.Price < money && baitsBought_.insert(o.Name).second) {
        shoppingList_.insert(shoppingList_.begin(), 1);
        return Buy(o.Name, o.Item);
      }
    return nothing;
  }
  if (shoppingCategory_ == 1) {
    for (const Offer& o : offers)
      if (o.Name == "Nightcrawlers" && o.Item > 0) return Buy(o.Name, o.Item);
    return nothing;
  }
  // Rods: the cheapest one better than the starter's that is affordable and takes the
  // line on the reel.
  for (const Offer& o : offers) {
    if (o.Item <= 1 || owned_.contains(o.Name) || o.Price >= money) continue;
    const std::vector<double> range = NumbersOn(s, o.Item + 5, 60, 66);
    if (range.size() == 2 && (range[0] > lineTest_ || range[1] < lineTest_)) continue;
    owned_.insert(o.Name);
    return Buy(o.Name, o.Item);
  }
  return nothing;
}

// Chooses an item on the store's shelves; the quantity question follows.
std::string Angler::Buy(const std::string& name, int item) {
  buying_ = name;
  if (!sessions_.empty()) sessions_.back().Bought += name + " ";
  return ChooseItem(item);
}

}  // namespace trollwick::bot
