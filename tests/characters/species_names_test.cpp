/*
 * Checks the species menus and the names they show by typing scripted keys and reading back what
 * was drawn. The list tests leave the menu with Esc and inspect the text it left behind, while the
 * name tests follow a player's choice into the character file. In the fixture species n is called
 * Fish n, Fish n b or Fish n c for choices 1, 2 and 3.
 */
#include "characters/species_names.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"
#include "tackle_fixture.h"

namespace trollwick {
namespace {

using testing::TestPc;

struct ListCase {
  int Kind;
  int Entries;
  const char* First;
  const char* Last;
  int LastSpecies;
};

class SpeciesLists : public ::testing::TestWithParam<ListCase> {};

// TextLines still holds the list after Esc has made ChooseSpecies return 0. Kind 2 is shown with
// player 2's own choices, hence Fish 44 c in that case.
TEST_P(SpeciesLists, EntriesOfEachKind) {
  const ListCase& c = GetParam();
  Catalog catalog = testing::TackleCatalogFixture();
  SetIdentitySpeciesMap(catalog);
  // Set after the identity map, which would overwrite it; entry 32 now leads to species 40.
  catalog.SpeciesMap[32] = 40;  // a world's own map
  CharactersState characters;
  characters.Players[2] = NewCharacter("Two", "TWO.C2", "");
  characters.Players[2]->SpeciesNameChoice[44] = 3;
  TestPc pc("{Esc}");
  EXPECT_EQ(ChooseSpecies(pc.shell, catalog, characters, c.Kind), 0);
  EXPECT_EQ(SpeciesListLength(c.Kind), c.Entries);
  EXPECT_EQ(pc.shell.Screen.TextLines[1], c.First);
  EXPECT_EQ(pc.shell.Screen.TextLines[c.Entries], c.Last);
  EXPECT_EQ(SpeciesOfEntry(catalog, c.Kind, c.Entries), c.LastSpecies);
  EXPECT_EQ(pc.Row(1), "Which Species (Press ESC to cancel / return to prev. menu):");
}

// Kind 65 runs from 34 to 44, so 44 - 34 + 1 = 11 entries; kind 100 leaves two out of 44.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpeciesLists,
    ::testing::Values(ListCase{0, 31, "Fish 1", "Fish 31", 31}, ListCase{2, 44, "Fish 1", "Fish 44 c", 44},
                      ListCase{47, 32, "Fish 1", "Fish 40", 40}, ListCase{65, 11, "Fish 34", "Fish 44", 44},
                      ListCase{100, 42, "Fish 1", "Fish 44", 44}, ListCase{255, 44, "Fish 1", "Fish 44", 44}),
    [](const auto& info) { return "Kind" + std::to_string(info.param.Kind); });

TEST(SpeciesLists, Without32And33SkipsThem) {
  Catalog catalog = testing::TackleCatalogFixture();
  EXPECT_EQ(SpeciesOfEntry(catalog, kWithout32And33, 31), 31);
  EXPECT_EQ(SpeciesOfEntry(catalog, kWithout32And33, 32), 34);
}

TEST(SpeciesLists, MapNamingNoSpeciesShowsNoName) {
  Catalog catalog = testing::TackleCatalogFixture();
  SetIdentitySpeciesMap(catalog);
  // 200 has no name in the fixture; its line stays in place but blank.
  catalog.SpeciesMap[5] = 200;
  CharactersState characters;
  TestPc pc("{Esc}");
  ChooseSpecies(pc.shell, catalog, characters, kMappedSlots);
  EXPECT_EQ(pc.shell.Screen.TextLines[5], "");
}

TEST(ShownSpeciesName, StoredChoiceOutsideOneToThreeShowsTheFirst) {
  const Catalog catalog = testing::TackleCatalogFixture();
  Character c = NewCharacter("X", "X.C2", "");
  c.SpeciesNameChoice[7] = 2;
  c.SpeciesNameChoice[8] = 26;
  EXPECT_EQ(ShownSpeciesName(catalog.SpeciesTable, c, 7), "Fish 7 b");
  EXPECT_EQ(ShownSpeciesName(catalog.SpeciesTable, c, 8), "Fish 8");
}

struct ModifyCase {
  const char* Keys;
  int Species;
  int Before;
  int After;
};

class ModifySpecies : public ::testing::TestWithParam<ModifyCase> {};

TEST_P(ModifySpecies, ChoiceIsKeptAndTheCharacterSaved) {
  const ModifyCase& c = GetParam();
  const Catalog catalog = testing::TackleCatalogFixture();
  CharactersState characters;
  characters.Players[1] = NewCharacter("Namer", "NAMER.C2", "");
  characters.Players[1]->SpeciesNameChoice[c.Species] = std::uint8_t(c.Before);
  TestPc pc(c.Keys);
  ModifySpeciesNames(pc.shell, catalog, characters, 1);
  EXPECT_EQ(characters.Players[1]->SpeciesNameChoice[c.Species], c.After);
  const auto saved = pc.machine.ReadFile("NAMER.C2", testing::kWholeFile);
  ASSERT_TRUE(saved.has_value());
  // The choices lie one byte per species from offset 433, so species 11 is at 443. The file is
  // written even when Esc is the only key.
  EXPECT_EQ((*saved)[433 + c.Species - 1], c.After);
}

// Esc in the name menu resets the choice to 1, while Esc in the species menu changes nothing. B
// picks entry 11. The Down case shows that the bar opens on the current name: from 2 it moves to
// 3.
INSTANTIATE_TEST_SUITE_P(Keys, ModifySpecies,
                         ::testing::Values(ModifyCase{"3{Enter}3{Enter}{Esc}", 3, 1, 3},
                                           ModifyCase{"3{Enter}{Esc}{Esc}", 3, 2, 1}, ModifyCase{"{Esc}", 5, 2, 2},
                                           ModifyCase{"B{Enter}{Enter}{Esc}", 11, 9, 1},
                                           ModifyCase{"5{Enter}{Down}{Enter}{Esc}", 5, 2, 3}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace trollwick
