/*
 * Compares one player's catches and session totals with the all-time records and writes each new
 * record straight into context.Records, so every check sees what the earlier ones stored. The
 * ranked tables go through RankOf and InsertAtRank, while line classes, species counts and the
 * hall of shame keep a single holder that is overwritten. Ordinary records are announced; shame
 * records lead to AskAnonymity, which decides the name stored. With context.Again set the same
 * checks run without output or questions.
 */
#include "records/record_checks.h"

#include <algorithm>
#include <string>

#include "catalog/catalog_species.h"
#include "records/ranked_insertion.h"
#include "shell/screen/keyboard.h"

namespace trollwick {

namespace {

constexpr int kMaxStoredPoints = 65535;

// The result is exactly width characters: "Ann" at width 5 gains two blanks, and a longer text
// loses its tail.
std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text.substr(0, width));
  padded.resize(width, ' ');
  return padded;
}

// Cut to 20 characters to fit AnglerText, although announcements show up to kNameLength of the
// name.
AnglerText AnglerOf(const RecordHolder& player) { return AnglerText(Padded(player.Character.Name, 20)); }

std::uint8_t WorldOf(const RecordCheckContext& context) { return std::uint8_t(context.World.WorldNumber); }

// The name as the character file stores it, blank-padded to 25.
void Announce(RecordCheckContext& context, const RecordHolder& player, std::string_view what) {
  // The records are already updated by the time this is called, so a repeated check differs only
  // in its silence.
  if (context.Again) return;
  context.Shell.Pc.WriteLine(Padded(player.Character.Name, kNameLength) + std::string(what));
}

void AnnounceRank(RecordCheckContext& context, const RecordHolder& player, std::string_view what, int rank) {
  Announce(context, player, std::string(what) + std::to_string(rank) + " !");
}

void CheckTop20(RecordCheckContext& context, const RecordHolder& player, const CatchRecord& fish, int s) {
  auto& table = context.Records.Top20;
  // A tie ranks below its equals: with 30, 20, 20 at the top and a lighter last entry, a fish of
  // 20 takes rank 4. Rank 0 leaves the table alone.
  const int rank = RankOf(table, fish.Weight, [](const TopEntry& e) { return e.Weight; });
  if (rank == 0) return;
  InsertAtRank(table, rank, TopEntry{std::uint8_t(s), fish.Weight, fish.Length, AnglerOf(player), WorldOf(context)});
  AnnounceRank(context, player, " broke a Top 20 Record, rank: ", rank);
}

void CheckBiggestOfSpecies(RecordCheckContext& context, const RecordHolder& player, const CatchRecord& fish, int s) {
  // Also keeps s within the table's 1-44 before it is used as an index. Species 32 and 33 stop
  // here but can still enter the Top 20.
  if (!HasSpeciesRecords(s)) return;
  auto& table = context.Records.BiggestOfSpecies[s];
  const int rank = RankOf(table, fish.Weight, [](const BiggestEntry& e) { return e.Weight; });
  if (rank == 0) return;
  InsertAtRank(table, rank, BiggestEntry{fish.Weight, fish.Length, AnglerOf(player), BiggestWorldText(context.World)});
  AnnounceRank(context, player, " broke a Biggest Of Species Record, rank: ", rank);
}

void CheckLineClass(RecordCheckContext& context, const RecordHolder& player, const CatchRecord& fish, int s) {
  const int lineClass = LineClassOf(context.LineTest, fish.LineTest);
  if (lineClass == 0) return;  // a line test the game does not sell has no class
  LineClassEntry& entry = context.Records.LineClassRecords[lineClass];
  // An equal weight leaves the earlier holder in place.
  if (!(fish.Weight > entry.Weight)) return;
  entry = LineClassEntry{fish.Weight, std::uint8_t(s), AnglerOf(player), WorldOf(context)};
  Announce(context, player, " broke the IFGA record for " + std::to_string(fish.LineTest) + " class line!");
}

// The value to rank is passed apart from the entry to store, because the two can differ: points
// are ranked in full but stored capped.
template <typename Entry, int N, typename Value, typename ValueOf>
void CheckSessionTable(RecordCheckContext& context, const RecordHolder& player, Table<Entry, 1, N>& table, Value v,
                       ValueOf valueOf, Entry entry, std::string_view what) {
  const int rank = RankOf(table, v, valueOf);
  if (rank == 0) return;
  InsertAtRank(table, rank, entry);
  Announce(context, player, what);
}

void CheckMostOfEachSpecies(RecordCheckContext& context, const RecordHolder& player) {
  for (int s = 1; s <= kRecordSpecies; ++s) {
    if (!HasSpeciesRecords(s)) continue;
    const std::uint8_t count = player.Stats.CountBySpecies[s];
    CountEntry& entry = context.Records.MostOfSpecies[s];
    // Strictly more is needed, so a count of 0 never sets a record and a tie keeps the holder.
    if (count <= entry.Count) continue;
    entry = CountEntry{count, AnglerOf(player), WorldOf(context)};
    Announce(context, player, " broke a Most Of A Species Record!");
  }
}

// The caller decides beaten, since some slots record a low and others a high. The value is stored
// first; AskAnonymity then fills in the name for the same slot.
template <typename Stored, typename Value>
void CheckShame(RecordCheckContext& context, const RecordHolder& player, int slot, Stored& stored, Value v,
                bool beaten) {
  if (!beaten) return;
  stored = Stored(v);
  AskAnonymity(context, player, slot);
}

void CheckHallOfShame(RecordCheckContext& context, const RecordHolder& player) {
  HallOfShameRecord& shame = context.Records.HallOfShame;
  const PlayerSession& session = player.Session;
  // Once 0 is stored, no later session can go lower.
  CheckShame(context, player, 2, shame.FewestFish, session.CatchCount, session.CatchCount < shame.FewestFish);
  CheckShame(context, player, 3, shame.MostIncidents, session.IncidentState,
             session.IncidentState > shame.MostIncidents);
  CheckShame(context, player, 4, shame.MostGotAway, session.FishGotAway, session.FishGotAway > shame.MostGotAway);
  // Without an attempt there is no ratio, and the division would be by zero. With 3 sets in 12
  // tries the ratio is 0.25, which beats a stored 0.3.
  if (session.HookSetTries > 0) {
    const double ratio = double(session.HookSetsMade) / double(session.HookSetTries);
    CheckShame(context, player, 5, shame.LowestHookRatio, ratio, ratio < shame.LowestHookRatio);
  }
  CheckShame(context, player, 6, shame.MostItemsLost, session.ItemsLost, session.ItemsLost > shame.MostItemsLost);
  CheckShame(context, player, 7, shame.MostBaitLost, session.BaitLost, session.BaitLost > shame.MostBaitLost);
  CheckShame(context, player, 8, shame.MostLineLost, session.LineLostFeet, session.LineLostFeet > shame.MostLineLost);
}

}  // namespace

int LineClassOf(const LineTest& lineTest, int poundTest) {
  if (poundTest > 20) return 1;
  // Class and index run in opposite directions and add up to 9: a match at lineTest[5] is class 4.
  // If two entries were equal, the lower class would win.
  for (int c = 2; c <= kLineClasses; ++c)
    if (lineTest[9 - c] == poundTest) return c;
  return 0;
}

WorldTextField BiggestWorldText(const WorldState& world) {
  const std::string name = Padded(world.WorldName, 24);
  // Either way one character joins the 24 of the name: a star in front for a user world, a blank
  // behind for others.
  return WorldTextField(IsUserWorld(world.WorldNumber) ? "*" + name : name + " ");
}

void CheckPlayerRecords(RecordCheckContext& context, const RecordHolder& player) {
  // Catches of one session compete with each other: of two equal fish, the second ranks below the
  // first.
  for (int k = 1; k <= player.Session.CatchCount; ++k) CheckCatchRecords(context, player, k);
  CheckSessionRecords(context, player);
}

void CheckCatchRecords(RecordCheckContext& context, const RecordHolder& player, int k) {
  // A number outside the counted catches is ignored, before it can index Catches.
  if (k < 1 || k > player.Session.CatchCount) return;
  const CatchRecord& fish = player.Session.Catches[k];
  const int s = ScoredSpecies(fish.Species);
  CheckTop20(context, player, fish, s);
  CheckBiggestOfSpecies(context, player, fish, s);
  CheckLineClass(context, player, fish, s);
  HallOfShameRecord& shame = context.Records.HallOfShame;
  // Each new low asks again: with 8 inches stored, catches of 9, 7 and 5 ask twice, and the second
  // answer stands.
  CheckShame(context, player, 1, shame.SmallestFish, fish.Length, fish.Length < shame.SmallestFish);
}

void CheckSessionRecords(RecordCheckContext& context, const RecordHolder& player) {
  const AnglerText angler = AnglerOf(player);
  const std::uint8_t world = WorldOf(context);
  const int h = context.SessionHours;
  // Other session lengths have no table of their own and skip fish and points; the checks below
  // still run.
  if (h >= 1 && h <= kMaxSessionHours) {
    const std::uint8_t count = player.Session.CatchCount;
    CheckSessionTable(
        context, player, context.Records.MostFish[h], count, [](const CountEntry& e) { return e.Count; },
        CountEntry{count, angler, world}, " broke a Most Fish Record!");
    // Points beyond what the file can hold are kept as the most it can hold.
    const std::int32_t points = std::max<std::int32_t>(player.Stats.SessionPoints, 0);
    const auto stored = std::uint16_t(std::min<std::int32_t>(points, kMaxStoredPoints));
    // Ranks by the full points: 70000 is compared as 70000 and stored as 65535. Negative totals
    // were raised to 0, which beats no entry.
    CheckSessionTable(
        context, player, context.Records.MostPoints[h], points,
        [](const PointsEntry& e) { return std::int32_t(e.Points); }, PointsEntry{stored, angler, world},
        " broke a Most Points Record!");
  }
  const std::uint8_t species = player.Stats.SpeciesCaught;
  CheckSessionTable(
      context, player, context.Records.MostSpecies, species, [](const CountEntry& e) { return e.Count; },
      CountEntry{species, angler, world}, " broke a Most Species Record!");
  CheckMostOfEachSpecies(context, player);
  CheckHallOfShame(context, player);
}

void AskAnonymity(RecordCheckContext& context, const RecordHolder& player, int slot) {
  // Null when the caller keeps no answers; a repeated check then falls back to anonymous.
  std::optional<bool>* kept = context.Answers != nullptr ? &(*context.Answers)[player.Player][slot] : nullptr;
  bool anonymous = true;
  if (context.Again) {
    if (kept != nullptr) anonymous = kept->value_or(true);
  } else {
    Shell& shell = context.Shell;
    shell.Pc.WriteLine("You set a \"Record you won't brag about!\"");
    shell.Pc.WriteLine("Do you wish to remain anonymous (Y/N):");
    anonymous = AskYesNo(shell);
    // Saved for a later check with Again set, which reads it instead of asking.
    if (kept != nullptr) *kept = anonymous;
  }
  // Both texts are 20 characters, blanks included, so the column keeps its width.
  context.Records.HallOfShame.ShameAnglers[slot] = anonymous ? AnglerText("Anonymous!          ") : AnglerOf(player);
}

}  // namespace trollwick
