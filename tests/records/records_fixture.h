// Records whose every part holds values of its own, so a field out of place shows.
#pragma once

#include "records/records.h"

namespace trollwick::testing {

inline Records DistinctRecords() {
  Records r;
  // Weights fall with rank, from 28.75 at rank 1 to 5.0 at rank 20, while lengths rise, so swapped
  // ranks or swapped fields show.
  for (int i = 1; i <= kTop20Ranks; ++i)
    r.Top20[i] = TopEntry{std::uint8_t(i), 30.0 - i * 1.25, 20.5 + i, AnglerText("Top Angler " + std::to_string(i)), 2};
  // The weight s + 6 - i stays above zero for each of the five ranks; the lowest is 1 + 6 - 5 = 2.
  // Rank 1 of species 34 gives the 39 that tests look for.
  for (int s = 1; s <= kRecordSpecies; ++s)
    for (int i = 1; i <= kBiggestRanks; ++i)
      r.BiggestOfSpecies[s][i] =
          BiggestEntry{s + 6.0 - i, 10.0 + s, AnglerText("Big " + std::to_string(s) + "-" + std::to_string(i)),
                       WorldTextField("Heron Marsh")};
  for (int h = 1; h <= kMaxSessionHours; ++h)
    for (int j = 1; j <= kSessionRanks; ++j) {
      // Hour and rank both go into the number: hour 1, rank 1 is 990 points and hour 2, rank 3 is
      // 1970.
      r.MostPoints[h][j] = PointsEntry{std::uint16_t(h * 1000 - j * 10), AnglerText("Points " + std::to_string(j)), 3};
      r.MostFish[h][j] = CountEntry{std::uint8_t(h * 10 - j), AnglerText("Fish " + std::to_string(j)), 4};
    }
  // The count equals the species number, so a count read into the wrong species is seen at once.
  for (int s = 1; s <= kRecordSpecies; ++s) r.MostOfSpecies[s] = CountEntry{std::uint8_t(s), AnglerText("Most Of"), 5};
  for (int c = 1; c <= kLineClasses; ++c)
    r.LineClassRecords[c] = LineClassEntry{12.5 - c, std::uint8_t(c + 8), AnglerText("Line Man"), 20};
  for (int i = 1; i <= kMostSpeciesRanks; ++i)
    r.MostSpecies[i] = CountEntry{std::uint8_t(9 - i), AnglerText("Species"), 21};
  HallOfShameRecord& shame = r.HallOfShame;
  shame.SmallestFish = 1.5;
  shame.FewestFish = 3;
  shame.MostIncidents = 4;
  shame.MostGotAway = 12;
  shame.LowestHookRatio = 0.25;
  shame.MostItemsLost = 9;
  shame.MostBaitLost = 14;
  shame.MostLineLost = 400;
  for (int i = 1; i <= kShameSlots; ++i) shame.ShameAnglers[i] = "Shamed " + std::to_string(i);
  return r;
}

// As a file read gives them back: every text blank-padded to its field, and nothing for
// species 32 and 33, which neither file holds.
inline Records Padded(Records r) {
  // Generic because the text fields have different types. Going through a string also cuts a text
  // longer than the width.
  auto pad = [](auto& text, std::size_t width) {
    std::string s(text);
    s.resize(width, ' ');
    text = s;
  };
  for (auto& e : r.Top20) pad(e.Angler, 20);
  for (auto& species : r.BiggestOfSpecies)
    for (auto& e : species) {
      pad(e.Angler, 20);
      pad(e.WorldText, 25);
    }
  for (auto& hours : r.MostPoints)
    for (auto& e : hours) pad(e.Angler, 20);
  for (auto& hours : r.MostFish)
    for (auto& e : hours) pad(e.Angler, 20);
  for (auto& e : r.MostOfSpecies) pad(e.Angler, 20);
  for (auto& e : r.LineClassRecords) pad(e.Angler, 20);
  for (auto& e : r.MostSpecies) pad(e.Angler, 20);
  for (auto& a : r.HallOfShame.ShameAnglers) pad(a, 20);
  // Emptied after the padding, so their texts stay empty and do not become rows of blanks.
  for (int s : {32, 33}) {
    r.BiggestOfSpecies[s] = {};
    r.MostOfSpecies[s] = {};
  }
  return r;
}

}  // namespace trollwick::testing
