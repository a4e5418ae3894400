// The eight records screens: plain 80x25 text in the current colours.
#include <cmath>
#include <cstdio>
#include <string>

#include "records/records_display.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

// The width is a minimum: a shorter number gets blanks on the left, which keeps the columns
// aligned, and a longer one runs past it. Fixed(7.5, 6, 2) gives two blanks and 7.50. Text that
// would overrun the 64-byte buffer is cut by snprintf.
std::string Fixed(double value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

// Printing through double with no decimals gives integers the same right alignment as the other
// values.
std::string Whole(long value, int width) { return Fixed(double(value), width, 0); }

// Text shorter than the length comes back whole, because substr stops at the end.
std::string Cut(std::string_view text, std::size_t length) { return std::string(text.substr(0, length)); }

// A species number from a file is checked before it names anything.
std::string SpeciesLabel(const RecordsView& view, int species, std::string_view none) {
  if (!SpeciesTable::Contains(species)) return std::string(none);
  return std::string(view.Catalog.SpeciesTable[species].Names[1]);
}

// Binds the view's catalog and user worlds, so the screens pass only the stored number.
std::string Label(const RecordsView& view, int world) {
  return WorldLabel(view.Catalog.TackleCatalog, view.UserWorlds, world);
}

void At(RecordsView& view, int col, int row, std::string_view text) { WriteAt(view.Shell, col, row, text); }

void ShowTop20(RecordsView& view) {
  At(view, 15, 1, "The 20 Heaviest Fish Of All Time!");
  At(view, 1, 2, " # Species            LB-OZ Len  Angler               World");
  for (int i = 1; i <= kTop20Ranks; ++i) {
    const TopEntry& e = view.Records.Top20[i];
    // The title and the heading take two rows, so rank 1 goes on row 3.
    const int row = i + 2;
    At(view, 1, row, Whole(i, 2) + "." + SpeciesLabel(view, e.Species, "Unknown"));
    At(view, 22, row, PoundsOunces(e.Weight));
    // A length of zero leaves the column blank instead of showing 0.0.
    if (e.Length > 0) At(view, 29, row, Fixed(e.Length, 4, 1));
    At(view, 34, row, e.Angler);
    At(view, 55, row, Label(view, e.World));
  }
}

struct BlockPlace {
  int Col, Row;
};

// Heading positions for the hour tables, 1 hour first: two blocks side by side from row 2, two
// more from row 14. ShowHourBlocks indexes this with the hour less one, so each hour up to
// kMaxSessionHours needs a place here.
constexpr BlockPlace kHourBlocks[] = {{1, 2}, {41, 2}, {1, 14}, {41, 14}};

// Works for both tables because each is indexed by hours and then rank, and their entries share
// Angler and World; valueText supplies the one column that differs.
template <typename Tables, typename ValueText>
void ShowHourBlocks(RecordsView& view, const Tables& tables, ValueText valueText) {
  for (int h = 1; h <= kMaxSessionHours; ++h) {
    const BlockPlace place = kHourBlocks[h - 1];
    At(view, place.Col, place.Row, std::to_string(h) + " Hour:");
    for (int j = 1; j <= kSessionRanks; ++j) {
      const auto& e = tables[h][j];
      const int row = place.Row + j;
      At(view, place.Col, row, valueText(e));
      // The cuts keep a block within its half of the screen: the right-hand one starts at column
      // 41, so its world name begins at 61 and its 19 characters end at 79.
      At(view, place.Col + 6, row, Cut(e.Angler, 12));
      At(view, place.Col + 20, row, Cut(Label(view, e.World), 19));
    }
  }
}

void ShowMostPoints(RecordsView& view) {
  At(view, 25, 1, "Most Points:");
  ShowHourBlocks(view, view.Records.MostPoints, [](const PointsEntry& e) { return Whole(e.Points, 5); });
}

void ShowMostFish(RecordsView& view) {
  At(view, 27, 1, "Most Fish:");
  ShowHourBlocks(view, view.Records.MostFish, [](const CountEntry& e) { return Whole(e.Count, 2); });
}

// The caller chooses the row, because the species run over two pages with different offsets.
void ShowSpeciesCount(RecordsView& view, int species, int row) {
  const CountEntry& e = view.Records.MostOfSpecies[species];
  At(view, 1, row, SpeciesLabel(view, species, ""));
  At(view, 25, row, Whole(e.Count, 2));
  At(view, 30, row, e.Angler);
  At(view, 54, row, Label(view, e.World));
}

void ShowMostOfSpecies(RecordsView& view) {
  // Species 1 to 21 fill rows 3 to 23, which leaves row 24 free for the prompt.
  for (int s = 1; s <= 21; ++s) ShowSpeciesCount(view, s, s + 2);
  At(view, 1, 24, "Press any key for more...");
  WaitKey(view.Shell);
  ClearScreen(view.Shell);
  // The second page has no heading, so species 22 starts on row 1.
  for (int s = 22; s <= kLastFirstFileSpecies; ++s) ShowSpeciesCount(view, s, s - 21);
  // The offset is two larger than in the loop above, so these species stand two rows higher than
  // that loop would put them.
  for (int s = kFirstSecondFileSpecies; s <= kRecordSpecies; ++s) ShowSpeciesCount(view, s, s - 23);
}

void ShowLineClasses(RecordsView& view) {
  // Indexed by line class less one, so the order must match LineClassRecords: class 1 is line over
  // 20 LB, class 8 the 2 LB line.
  static constexpr const char* kLabels[] = {"Over 20 LB:", "20 LB Line:", "14 LB Line:", "10 LB Line:",
                                            " 8 LB Line:", " 6 LB Line:", " 4 LB Line:", " 2 LB Line:"};
  At(view, 3, 3, "The IFGA (International Fishing Game Awards) Line Class Records:");
  At(view, 1, 5, "Class       Lbs-Oz Species           Angler          World");
  for (int i = 1; i <= kLineClasses; ++i) {
    const LineClassEntry& e = view.Records.LineClassRecords[i];
    const int row = i + 5;
    At(view, 1, row, kLabels[i - 1]);
    At(view, 13, row, PoundsOunces(e.Weight));
    At(view, 20, row, SpeciesLabel(view, e.Species, ""));
    At(view, 38, row, e.Angler);
    At(view, 54, row, Label(view, e.World));
  }
}

void ShowMostSpecies(RecordsView& view) {
  At(view, 22, 3, "Most Species in a Session:");
  for (int i = 1; i <= kMostSpeciesRanks; ++i) {
    const CountEntry& e = view.Records.MostSpecies[i];
    const int row = i + 5;
    At(view, 1, row, std::to_string(i) + ".");
    At(view, 5, row, Whole(e.Count, 2));
    At(view, 20, row, e.Angler);
    At(view, 50, row, Label(view, e.World));
  }
}

void ShowHallOfShame(RecordsView& view) {
  static constexpr const char* kLabels[] = {
      "Smallest Fish:",        "Fewest Fish:",     "Most \"Incidents\":", "Most Fish Getting Away:",
      "Lowest Hook-Setting %", "Most Items Lost:", "Most Bait Lost:",     "Most Line Lost (Feet):"};
  const HallOfShameRecord& shame = view.Records.HallOfShame;
  At(view, 23, 4, "Records You Won't Brag About!");
  At(view, 28, 6, "The Hall Of Shame!");
  // Labels and anglers share the slot number, and slot n stands on row n + 8. The values below are
  // placed one by one on rows 9 to 16 because their formats differ, so they must keep the order of
  // the labels.
  for (int slot = 1; slot <= kShameSlots; ++slot) {
    At(view, 1, slot + 8, kLabels[slot - 1]);
    At(view, 55, slot + 8, shame.ShameAnglers[slot]);
  }
  // Start columns and widths are paired so that the units digit falls in column 35: column 33 goes
  // with width 3, column 31 with width 5, and a percentage such as 50.0 starts at 34.
  At(view, 35, 9, Fixed(shame.SmallestFish, 4, 2) + "\"");
  At(view, 35, 10, std::to_string(shame.FewestFish));
  At(view, 34, 11, Whole(shame.MostIncidents, 2));
  At(view, 33, 12, Whole(shame.MostGotAway, 3));
  // The ratio is a fraction shown as a percentage, so 0.25 prints as 25.0.
  At(view, 34, 13, Fixed(shame.LowestHookRatio * 100, 4, 1));
  At(view, 33, 14, Whole(shame.MostItemsLost, 3));
  At(view, 33, 15, Whole(shame.MostBaitLost, 3));
  At(view, 31, 16, Whole(shame.MostLineLost, 5));
}

}  // namespace

// The pounds are truncated first because printing 3.75 with no decimals would round it up to 4;
// the part of a pound is left to Ounces.
std::string PoundsOunces(double weight) { return Fixed(std::trunc(weight), 3, 0) + "-" + Whole(Ounces(weight), 2); }

// A number without a case leaves the screen blank until a key is pressed.
void ShowRecordsScreen(RecordsView& view, int screen) {
  ClearScreen(view.Shell);
  switch (screen) {
    case 1: ShowTop20(view); break;
    case 3: ShowMostPoints(view); break;
    case 4: ShowMostFish(view); break;
    case 5: ShowMostOfSpecies(view); break;
    case 6: ShowLineClasses(view); break;
    case 7: ShowMostSpecies(view); break;
    case 8: ShowHallOfShame(view); break;
    default: break;
  }
  WaitKey(view.Shell);
}

void ShowBiggestOfSpecies(RecordsView& view, int species) {
  ClearScreen(view.Shell);
  // This check guards the table index below; a species without records gets an empty screen and
  // the key wait.
  if (HasSpeciesRecords(species)) {
    At(view, 20, 1, "The 5 Biggest " + SpeciesLabel(view, species, ""));
    At(view, 1, 2, " #   LB-OZ  Len(\")  Girth(\")    Angler               World");
    for (int i = 1; i <= kBiggestRanks; ++i) {
      const BiggestEntry& e = view.Records.BiggestOfSpecies[species][i];
      const int row = i + 2;
      At(view, 1, row, Whole(i, 2) + ".");
      At(view, 5, row, PoundsOunces(e.Weight));
      if (e.Length > 0) At(view, 13, row, Fixed(e.Length, 6, 2));
      // Girth is not stored but worked out from weight and length: 10 pounds at 31.6 inches gives
      // the square root of 250, shown as 15.81. The length test also keeps the division from a
      // zero divisor.
      if (e.Length > 0 && e.Weight > 0) At(view, 22, row, Fixed(std::sqrt(790 * e.Weight / e.Length), 5, 2));
      At(view, 33, row, e.Angler);
      // This table holds the world as text, so no number is looked up.
      At(view, 54, row, e.WorldText);
    }
  }
  WaitKey(view.Shell);
}

}  // namespace trollwick
