/*
 * Checks the tackle store from the bottom up: what a world stocks, how much of an item can be
 * bought, then the buying screens and the whole visit with its save. The pure functions are tested
 * with tables, the screens with scripted keys that often run out on purpose so that the last
 * screen can be read. A character starts with $47.00 and one casting rod in slot 125, and the
 * expected sums follow from that. Random draws are scripted because they set how much ferocious
 * bait is on sale.
 */
#include "characters/store.h"

#include <gtest/gtest.h>

#include "characters/character_file.h"
#include "support/test_pc.h"
#include "tackle_fixture.h"
#include "world/world_file.h"

namespace trollwick {
namespace {

using testing::TestPc;

// Runs a screen whose key script may end in the middle of it. The end of the script arrives as
// ProgramEnd and is swallowed here, which leaves the last screen to be checked; other exceptions
// still fail the test.
template <typename Screen>
void UntilKeysRunOut(Screen screen) {
  try {
    screen();
  } catch (const ProgramEnd&) {
  }
}

TEST(StoreStock, CityParkLakeAlwaysSellsTheReadoutAndTicket204) {
  for (const int number : {1, 2}) {
    // Both items are taken out of the world's set, so in world 1 only the store's own rule can put
    // them back.
    const WorldState world = testing::StoreWorldFixture(number, {189, 204});
    const std::bitset<256> stock = StoreStock(world);
    EXPECT_EQ(stock[189], number == 1);
    EXPECT_EQ(stock[204], number == 1);
    EXPECT_TRUE(stock[125]);
  }
}

struct DrawCase {
  int World;
  std::vector<double> Reals;
  int Stock;
};

// The count of draws matters as much as the stock: the draw that ends the run is used up too. In
// world 5, 0.1 and 0.39 count and 0.4 stops, giving 2 from three draws; in world 2, 0.39 already
// stops.
TEST(SpecialBaitStock, DrawsBelowPBeforeTheFirstAtOrAbove) {
  const std::vector<DrawCase> cases{
      {5, {0.1, 0.39, 0.4}, 2}, {2, {0.1, 0.39}, 1}, {1, {0.2}, 0}, {5, {0.5}, 0}, {3, {0.0, 0.0, 0.19, 0.7}, 3}};
  for (const DrawCase& c : cases) {
    testing::ScriptedRandom random;
    random.Reals.assign(c.Reals.begin(), c.Reals.end());
    EXPECT_EQ(SpecialBaitStock(random, c.World), c.Stock);
    EXPECT_EQ(random.Draws, int(c.Reals.size()));
  }
}

TEST(OpenShelves, FerociousBaitOnlyWhileThereIsSome) {
  testing::ScriptedRandom random;
  random.Reals = {0.1, 0.9};
  StoreShelves shelves = OpenShelves(random, testing::StoreWorldFixture(2));
  EXPECT_EQ(shelves.SpecialBaitStock, 1);
  EXPECT_TRUE(shelves.StoreStock[8]);
  random.Reals = {0.9};
  shelves = OpenShelves(random, testing::StoreWorldFixture(2));
  EXPECT_FALSE(shelves.StoreStock[8]);
  // The counter runs on from the earlier calls, so it is cleared before checking that none is
  // drawn.
  random.Draws = 0;
  shelves = OpenShelves(random, testing::StoreWorldFixture(2, {8}));
  EXPECT_EQ(random.Draws, 0);  // no draw when the world does not sell it
}

TEST(MostBuyable, SmallestOfRoomMoneyAndStock) {
  struct Case {
    double Money;
    int Owned;
    int Item;
    int Price;
    int Stock;
    int Most;
  };
  // With $47.00 at $10.00 the money allows 4; owning 253 leaves room for 255 - 253 = 2; three
  // ferocious baits cap the $5.00 item at 3. A stock of 0 does not limit item 125, a cent item
  // stops at 255, and a price of 0 gives 0.
  const std::array<Case, 6> cases{{{47.0, 0, 125, 1000, 0, 4},
                                   {47.0, 253, 125, 1000, 0, 2},
                                   {47.0, 0, 8, 500, 3, 3},
                                   {10.01, 0, 125, 1000, 0, 1},
                                   {1000.0, 0, 1, 1, 0, 255},
                                   {47.0, 0, 125, 0, 0, 0}}};
  for (const Case& c : cases) {
    Character character = NewCharacter("X", "X.C2", "");
    character.Money = c.Money;
    character.Inventory[c.Item] = std::uint8_t(c.Owned);
    StoreShelves shelves;
    shelves.SpecialBaitStock = std::uint8_t(c.Stock);
    EXPECT_EQ(MostBuyable(character, shelves, c.Item, c.Price), c.Most) << c.Money << " item " << c.Item;
  }
}

// Blanks in front are accepted, but text after the digits makes the whole entry 0. 300 is held to
// 255, while a number too long to read counts as 0.
TEST(TypedQuantity, WholeNumbersHeldToAByte) {
  const std::array<std::pair<const char*, int>, 8> cases{
      {{"abc", 0}, {"", 0}, {"300", 255}, {"-4", 0}, {"  7", 7}, {"7x", 0}, {"255", 255}, {"99999999999999999999", 0}}};
  for (const auto& [typed, quantity] : cases) EXPECT_EQ(TypedQuantity(typed), quantity) << typed;
}

// The 2-second pause after a refused quantity, in the virtual clock's microseconds.
constexpr std::int64_t kRefusalPause = 2'000'000;

class BuyTackleTest : public ::testing::Test {
 protected:
  // Each call starts a new machine with its own screen, clock and draws, so Now() measures this
  // visit alone. The character, catalog and world carry over from one call to the next.
  void Buy(const std::string& keys) {
    pc = std::make_unique<TestPc>(keys);
    pc->random.Reals.assign(reals.begin(), reals.end());
    UntilKeysRunOut([&] { BuyTackle(pc->shell, catalog, world, character); });
  }
  Catalog catalog = testing::TackleCatalogFixture();
  WorldState world = testing::StoreWorldFixture(1);
  Character character = NewCharacter("Shopper", "SHOP.C2", "");
  // One draw of 0.9 leaves no ferocious bait on sale.
  std::vector<double> reals{0.9};
  std::unique_ptr<TestPc> pc;
};

// The rod costs exactly the $10.00 in hand and is still refused; a cent more would buy it, as the
// 10.01 row of MostBuyable shows.
TEST_F(BuyTackleTest, ExactMoneyBuysNothing) {
  character.Money = 10.0;
  Buy("6{Enter}1{Enter}");
  EXPECT_EQ(pc->Row(24), "Nothing affordable selected...");
  EXPECT_EQ(character.Money, 10.0);
}

TEST_F(BuyTackleTest, NothingOrAnUnstockedItemBuysNothing) {
  // Rod 126 is the second of its category, so choice 2 picks it and row 7 shows it.
  world = testing::StoreWorldFixture(2, {126});
  for (const char* keys : {"6{Enter}2{Enter}", "6{Enter}{Enter}", "6{Enter}{Esc}"}) {
    Buy(keys);
    EXPECT_EQ(pc->Row(24), "Nothing affordable selected...") << keys;
    EXPECT_EQ(pc->Row(7), "Not Available");
  }
}

TEST_F(BuyTackleTest, MoreThanTheMostIsRefused) {
  // The keys end at the prompt, which leaves the limit 4 on the screen and buys nothing.
  Buy("6{Enter}1{Enter}");
  EXPECT_EQ(pc->Row(23), "Quantity (0-4):");
  Buy("6{Enter}1{Enter}9{Enter}");
  EXPECT_GE(pc->host.Now(), kRefusalPause);
  EXPECT_EQ(character.Money, 47.0);
  EXPECT_EQ(character.Inventory[125], 1);
}

TEST_F(BuyTackleTest, QuantitiesThatBuyNothing) {
  // 300 is read as 255, which is over the limit of 4; the others come to 0.
  for (const char* typed : {"abc", "", "-4", "0", "300"}) {
    Buy(std::string("6{Enter}1{Enter}") + typed + "{Enter}");
    EXPECT_EQ(character.Money, 47.0) << typed;
    EXPECT_EQ(character.Inventory[125], 1);
    EXPECT_EQ(character.Inventory[141], 0);
  }
}

// A spinning rod goes 16 slots higher, to 141. The two visits share one character: 47 - 2 * 10 =
// 27, then 27 - 10 = 17.
TEST_F(BuyTackleTest, RodsGoToTheSlotTheAnswerNames) {
  Buy("6{Enter}1{Enter}2{Enter}n");
  EXPECT_EQ(pc->Row(23).substr(39), "Type of rod: Y=casting, N=spinning");
  EXPECT_EQ(pc->Row(24), "You now have $  27.00");
  EXPECT_EQ(character.Inventory[141], 2);
  EXPECT_EQ(character.Inventory[125], 1);
  Buy("6{Enter}1{Enter}1{Enter}y");
  EXPECT_EQ(character.Inventory[125], 2);
  EXPECT_EQ(character.Money, 17.0);
}

TEST_F(BuyTackleTest, SpinningSlotDoesNotPass255) {
  character.Money = 100.0;
  // 254 + 2 would be 256, more than a byte holds, so the whole purchase is refused and no money is
  // taken.
  character.Inventory[141] = 254;
  Buy("6{Enter}1{Enter}2{Enter}n");
  EXPECT_GE(pc->host.Now(), kRefusalPause);
  EXPECT_EQ(character.Inventory[141], 254);
  EXPECT_EQ(character.Money, 100.0);
}

TEST_F(BuyTackleTest, FerociousBaitStockShrinksAsBought) {
  reals = {0.1, 0.1, 0.1, 0.9};  // three on sale
  // Two at $5.00 leave 47 - 10 = 37. The x dismisses the message, and category 1 is opened again
  // to show the one that remains.
  Buy("1{Enter}8{Enter}2{Enter}x1{Enter}");
  EXPECT_EQ(character.Inventory[8], 2);
  EXPECT_EQ(character.Money, 37.0);
  EXPECT_EQ(pc->Row(13).substr(25), "Only   $5.00!        Number Available: 1");
}

TEST_F(BuyTackleTest, FerociousBaitStockLimitsTheMost) {
  reals = {0.1, 0.9};
  Buy("1{Enter}8{Enter}");
  EXPECT_EQ(pc->Row(23), "Quantity (0-1):");
  Buy("1{Enter}8{Enter}2{Enter}");
  EXPECT_GE(pc->host.Now(), kRefusalPause);
  EXPECT_EQ(character.Inventory[8], 0);
}

TEST_F(BuyTackleTest, NoFerociousBaitDrawnShowsNotAvailable) {
  Buy("1{Enter}");
  EXPECT_EQ(pc->Row(13), "Not Available");
  EXPECT_EQ(pc->Row(12), "Bait 7                       $   1.00");
}

// The fixture's first rod is 66 inches, printed as 5- 6. The first reel's capacity is 4000 divided
// by the line test: 1000 at 4 and 400 at 10.
TEST_F(BuyTackleTest, RodReelAndTripColumns) {
  Buy("6{Enter}");
  EXPECT_EQ(pc->Row(4).substr(46), "Length     Line Range");
  EXPECT_EQ(pc->Row(6), "Rod 125                      $  10.00          5- 6         4-12");
  Buy("7{Enter}");
  EXPECT_EQ(pc->Row(5).substr(39), "Type                Min       Max");
  EXPECT_EQ(pc->Row(6), "Reel 157                     $  15.00  Spinning       1000/ 4    400/10");
  EXPECT_EQ(pc->Row(14).substr(54), "16000/ 4  6400/10");  // reel 9 holds 64000 / test
  Buy("8{Enter}");
  EXPECT_EQ(pc->Row(6).substr(49), "Fish only once");  // ticket to world 2
  EXPECT_EQ(pc->Row(8).substr(49), "Base world");      // to world 4
}

TEST_F(BuyTackleTest, LongCategoryPricesBesideTheirColumn) {
  catalog.TackleCatalog.CategoryCount[4] = 20;
  // The category now runs from 181 to 200. The fixture covers items up to 189, so the rest need a
  // name, a price and a place in the world's stock. Ten items fill rows 6 to 15, and 191 starts
  // the second column.
  for (int item = 190; item <= 200; ++item) {
    catalog.TackleCatalog.Items[item].Name = "Misc " + std::to_string(item);
    catalog.TackleCatalog.Items[item].Price = 50;
    world.WorldItemSet.set(std::size_t(item));
  }
  Buy("4{Enter}");
  EXPECT_EQ(pc->Row(5).substr(40), "Item Name                    Price");
  EXPECT_EQ(pc->Row(15), "Misc 190                     $   0.50   Misc 200                     $   0.50");
  EXPECT_EQ(pc->Row(6).substr(40), "Misc 191                     $   0.50");
  EXPECT_EQ(pc->Row(16).substr(40), "Nothing");
}

class VisitStoreTest : public ::testing::Test {
 protected:
  // Writes the world file first, then passes in a world that has only its number, so the names and
  // stock on the screen must come from the file.
  void Visit(const std::string& keys) {
    pc = std::make_unique<TestPc>(keys);
    pc->random.Reals = {0.9};
    if (withWorldFile) {
      const std::vector<std::uint8_t> file = WriteWorldFile(world, catalog.WorldCheck[1], std::nullopt);
      pc->machine.WriteFile(WorldFileName(1), file);
    }
    WorldState loaded;
    loaded.WorldNumber = 1;
    UntilKeysRunOut([&] { VisitStore(pc->shell, catalog, loaded, character); });
  }
  bool withWorldFile = true;
  Catalog catalog = testing::TackleCatalogFixture();
  WorldState world = testing::StoreWorldFixture(1);
  Character character = NewCharacter("Visitor", "VISIT.C2", "");
  std::unique_ptr<TestPc> pc;
};

TEST_F(VisitStoreTest, FrontShowsWorldAndStoreAndSavesOnLeaving) {
  // Buys one casting rod, dismisses the message, leaves the tackle list and takes entry 3 of the
  // front, which saves. The front is then the last screen drawn.
  Visit("2{Enter}6{Enter}1{Enter}1{Enter}y{Space}{Esc}3{Enter}");
  const auto saved = pc->machine.ReadFile("VISIT.C2", testing::kWholeFile);
  ASSERT_TRUE(saved.has_value());
  CharacterBytes bytes{};
  std::copy_n(saved->begin(), bytes.size(), bytes.begin());
  Character back;
  DecodeCharacter(bytes, back);
  EXPECT_EQ(back.Inventory[125], 2);
  EXPECT_EQ(back.Money, 37.0);
  EXPECT_EQ(pc->Row(5).substr(9), "Name: Visitor");
  EXPECT_EQ(pc->Row(6).substr(9), "You are at the following world: Test Lake");
  EXPECT_EQ(pc->Row(12).substr(19), "2. Buy Stuff At Test Tackle Shop");
}

TEST_F(VisitStoreTest, InventoryFromTheFront) {
  Visit("1{Enter}6{Enter}");
  EXPECT_EQ(pc->Row(2), "1 Casting Rod 125");
}

TEST_F(VisitStoreTest, NoWorldFileNoStoreAndNoSave) {
  // With no file the store shows its message and returns without writing the character.
  withWorldFile = false;
  Visit("xy");
  EXPECT_NE(pc->Screen().find("Need world file for store; put in directory with .EXE file!"), std::string::npos);
  EXPECT_FALSE(pc->machine.FileExists("VISIT.C2"));
}

}  // namespace
}  // namespace trollwick
