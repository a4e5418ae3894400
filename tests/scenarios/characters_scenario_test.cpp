/*
 * Plays a shopping trip through the game's menus, first in this process on a small hand-made
 * catalog, then on the built game's own data. Both tests type the keys that ShoppingTrip makes,
 * then decode the character file left on disk to compare its inventory and money, and look for the
 * inventory's lines in the snapshots. The second test has no fixed item to buy: ReadRealStore
 * first reads the real catalog and stock and picks one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "catalog/startup_data.h"
#include "characters/character.h"
#include "characters/inventory.h"
#include "characters/store.h"
#include "characters/tackle_fixture.h"
#include "game/startup.h"
#include "scenarios/scenario.h"
#include "shell/screen/keyboard.h"
#include "world/world_file.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::Scenario;

// A file of the wrong size fails the test but is still decoded: the copy stops at the shorter
// length, so a short file leaves zeros at the end and a long one cannot overrun the array.
Character SavedCharacter(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> data(std::istreambuf_iterator<char>(in), {});
  CharacterBytes bytes{};
  EXPECT_EQ(data.size(), bytes.size()) << file;
  std::copy_n(data.begin(), std::min(data.size(), bytes.size()), bytes.begin());
  Character c;
  DecodeCharacter(bytes, c);
  return c;
}

// The key that picks menu entry k.
std::string EntryKey(int k) { return k <= 9 ? std::to_string(k) : std::string(1, char('A' + k - 10)); }

// Create a character, shop for one item of a category, look at it in the inventory, leave.
std::string ShoppingTrip(const std::string& name, int category, int entry, int quantity, const std::string& rodAnswer) {
  // The keys answer a fixed series of prompts, so one question more or less sends the later keys
  // to the wrong place. A rod asks one thing more after the quantity, hence rodAnswer, which is
  // empty when there is no such question.
  return "4{Enter}" + name + "{Enter}{Enter}x" +  // create, and the key to return
         "3{Enter}1{Enter}{Enter}" +              // choose it, buy stuff
         EntryKey(category) + "{Enter}" + EntryKey(entry) + "{Enter}" + std::to_string(quantity) + "{Enter}" +
         rodAnswer + "x{Esc}" +                                     // the key after "You now have", leave the shop
         "1{Enter}" + EntryKey(category) + "{Enter}{Snap}x{Esc}" +  // the inventory
         "3{Enter}{Esc}";                                           // leave the store, then the game
}

TEST(CharactersScenario, MainMenuToTheStoreAndBackOnAHandMadeCatalog) {
  testing::TempDirectory directory;
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript(ShoppingTrip("Scenario Sam", kRodCategory, 1, 2, "n")), snaps);
  PcMachine machine(host, directory.Path());
  GameRandom random;
  Game game(machine, random);
  game.Catalog = testing::TackleCatalogFixture();
  const WorldState world = testing::StoreWorldFixture(1);
  machine.WriteFile(WorldFileName(1), WriteWorldFile(world, game.Catalog.WorldCheck[1], std::nullopt));
  RunMainMenu(game);
  EXPECT_TRUE(host.ScriptFinished());
  EXPECT_NE(snaps.str().find("2 Spinning Rod 125"), std::string::npos) << snaps.str();
  EXPECT_NE(snaps.str().find("1 Casting Rod 125"), std::string::npos);
  // The file is named after the first eight characters of the name; a space among them becomes an
  // underscore, as in Real_Rit.C2 below.
  const Character saved = SavedCharacter(directory.Path() / "Scenario.C2");
  EXPECT_EQ(saved.Inventory[141], 2);
  EXPECT_EQ(saved.Inventory[125], 1);
  // A new character's 47.0, less 20.0 for the two rods.
  EXPECT_EQ(saved.Money, 27.0);
  EXPECT_FALSE(game.Characters.Players[1].has_value());
  EXPECT_FALSE(game.Characters.PlayerSessions[1].has_value());
}

struct Purchase {
  int Category = 0;
  int Entry = 0;
  int Item = 0;
  std::int32_t Price = 0;
};

// The game's own catalog and the first item City Park Lake sells that a new character can
// afford, rods and the ferocious bait aside (they ask more questions).
struct RealStore {
  std::unique_ptr<Catalog> Tables = std::make_unique<Catalog>();
  std::optional<Purchase> Affordable;
};

RealStore ReadRealStore(const fs::path& gameDirectory) {
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript(""), snaps);
  PcMachine machine(host, gameDirectory);
  testing::ScriptedRandom random;
  Shell shell(machine, random);
  RealStore store;
  Catalog& catalog = *store.Tables;
  SetStartupDefaults(catalog);
  LoadStartupData(shell, catalog);
  WorldState world;
  world.WorldNumber = 1;
  if (!LoadWorldHeader(shell, catalog, world)) return store;
  CloseDataFile(shell);
  const std::bitset<256> stock = StoreStock(world);
  for (int c = 1; c <= kCategories && !store.Affordable; ++c) {
    if (c == kRodCategory) continue;
    // EntryKey has the digits 1 to 9 and then the letters A to Z for 10 to 35, so a later entry
    // could not be typed.
    for (int k = 1; k <= std::min(catalog.TackleCatalog.CategoryCount[c], 35) && !store.Affordable; ++k) {
      const int item = catalog.TackleCatalog.CategoryFirst[c] + k - 1;
      // Prices are in hundredths, so the 4700 below is the 47.00 a new character owns. Item
      // numbers above 255 lie outside the 256 bits of the stock and are passed over.
      const std::int32_t price = item <= 255 ? catalog.TackleCatalog.Items[item].Price : 0;
      if (item != kFerociousBait && item <= 255 && stock[std::size_t(item)] && price > 0 && price < 4700)
        store.Affordable = Purchase{c, k, item, price};
    }
  }
  return store;
}

TEST(CharactersScenario, TheRealGameCreatesShopsAndSaves) {
  Scenario game;
  ASSERT_TRUE(fs::exists(game.Directory() / "file04.tw2") && fs::exists(game.Directory() / "world1.tw2"))
      << "the build's game directory holds no catalog or City Park Lake";
  const RealStore store = ReadRealStore(game.Directory());
  ASSERT_TRUE(store.Affordable.has_value()) << "City Park Lake sells nothing a new character can afford";
  const Purchase& purchase = *store.Affordable;
  const Character before = NewCharacter("Real Rita", "Real_Rit.C2", "");
  // The leading {Enter} leaves the title screen, which the first test skips by calling RunMainMenu
  // directly.
  const auto result = game.Run("{Enter}" + ShoppingTrip("Real Rita", purchase.Category, purchase.Entry, 1, ""));
  EXPECT_EQ(result.Status, 0);
  const Character saved = SavedCharacter(game.Directory() / "Real_Rit.C2");
  EXPECT_EQ(saved.Inventory[purchase.Item], before.Inventory[purchase.Item] + 1);
  EXPECT_NEAR(saved.Money, 47.0 - purchase.Price / 100.0, 1e-9);
  for (const std::string& line : InventoryLines(*store.Tables, saved, purchase.Category))
    EXPECT_NE(result.Snaps.find(line), std::string::npos) << line << " in\n" << result.Snaps;
}

}  // namespace
}  // namespace trollwick
