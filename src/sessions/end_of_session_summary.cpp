// One player's summary of the session, on the screen or as the transcript file.
#include <cstdio>

#include "characters/species_names.h"
#include "characters/text_format.h"
#include "sessions/end_of_session.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

// Writes one player's results line by line into a SummaryOutput, so that the same routine serves
// the screen and the transcript while the output decides what a pause or the catch window means.
// SessionSummary takes the counts and points from the SessionStats it is handed, so these must be
// filled in before the call. TranscriptText runs it against an output that gathers everything in
// one string, and TranscriptFileName builds a file name from the character's own file.
constexpr int kCatchLinesPerPage = 19;

std::string Fitted(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

std::string Decimal(double value, int width) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.1f", width, value);
  return text;
}

// A hole number the world does not hold gives an empty name, which Fitted then pads to a blank
// column.
std::string HoleName(const WorldState& world, int hole) {
  return world.Holes.Contains(hole) ? world.Holes[hole].Name.Str() : std::string();
}

std::string CatchLine(SessionContext& context, const Character& character, const CatchRecord& fish) {
  // The variant is listed under the black bass name, while the points further down are still
  // worked out from the species as recorded.
  const int sp = fish.Species == kBlackBassVariant ? kBlackBass : fish.Species;
  const std::string_view name =
      sp >= 1 && sp <= kSpecies ? ShownSpeciesName(context.Catalog.SpeciesTable, character, sp) : "";
  const auto& items = context.Catalog.TackleCatalog.Items;
  const std::string bait = items.Contains(fish.Bait) ? items[fish.Bait].Name.Str() : std::string();
  const int points = CatchPoints(context.Catalog, *context.Sessions.Settings, fish.Species, fish.Weight, fish.Length);
  // The first column is the time since the start: in a 3-hour session a fish caught with 150
  // minutes left shows 180 - 150 = 30. The cast drops the fraction of a pound, which the ounces
  // then show.
  return WidthText(context.Sessions.SessionHours * 60 - fish.MinutesLeft, 3) + " " + Fitted(name, 16) + " " +
         Decimal(fish.Length, 5) + " " + WidthText(long(fish.Weight), 3) + "-" + WidthText(Ounces(fish.Weight), 2) +
         " " + WidthText(points, 5) + " " + WidthText(fish.LineTest, 2) + " " +
         Fitted(HoleName(context.World, fish.Hole), 18) + " " + bait.substr(0, 16);
}

void CatchList(SessionContext& context, const Character& character, const PlayerSession& session, SummaryOutput& out) {
  out.WriteLine("Time Species         Len\"  Lbs-Oz   Pts LT Hole               Bait/Lure");
  out.CatchWindow(true);
  // The cap keeps the index within the catch table even if the count is higher.
  for (int i = 1; i <= std::min<int>(session.CatchCount, kMaxCatches); ++i) {
    out.WriteLine(CatchLine(context, character, session.Catches[i]));
    if (i % kCatchLinesPerPage == 0) out.Pause();
  }
}

void Losses(const PlayerSession& session, int incidents, SummaryOutput& out) {
  if (incidents > 0) out.WriteLine("Incidents: " + std::to_string(incidents));
  out.WriteLine("Bait Lost: " + std::to_string(session.BaitLost));
  out.WriteLine("Items Lost: " + std::to_string(session.ItemsLost));
  out.WriteLine("Line Lost: " + std::to_string(session.LineLostFeet) + " Feet");
  out.WriteLine(std::to_string(session.FishGotAway) + " fish got away!");
  // Without a try the line is left out, which also avoids dividing by zero. 3 sets in 4 tries give
  // 75.0.
  if (session.HookSetTries > 0) {
    out.Write("Hook setting %: " + std::to_string(session.HookSetsMade) + "/" + std::to_string(session.HookSetTries) +
              " = " + Decimal(session.HookSetsMade * 100.0 / session.HookSetTries, 5) + "%");
  }
}

// The transcript: DOS lines, no pauses.
class FileSummary final : public SummaryOutput {
 public:
  void Write(std::string_view text) override { text_ += text; }
  void WriteLine(std::string_view text) override { (text_ += text) += "\r\n"; }
  void Pause() override {}
  void CatchWindow(bool) override {}
  std::string Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

void SessionSummary(SessionContext& context, int player, const SessionStats& stats, SummaryOutput& out) {
  const Character& character = *context.Characters.Players[player];
  const PlayerSession& session = *context.Characters.PlayerSessions[player];
  const WorldState& world = context.World;
  out.WriteLine("Angler: " + character.Name.Str());
  // The name is cut to 24 characters before the suffix is added, so the suffix cannot be cut off.
  out.WriteLine("World: " + world.WorldName.Str().substr(0, 24) + (world.WorldNumber == 5 ? "r" : ""));
  out.WriteLine("Hours Fished: " + std::to_string(context.Sessions.SessionHours));
  if (session.CatchCount == 0) {
    out.WriteLine("You got skunked! What a shame!");
  } else {
    CatchList(context, character, session, out);
  }
  out.WriteLine("You caught: " + std::to_string(session.CatchCount) + " fish of " +
                std::to_string(stats.SpeciesCaught) + " species!");
  out.WriteLine("Total Points: " + std::to_string(stats.SessionPoints));
  out.Pause();
  out.WriteLine("Numbers of Fish Caught:");
  for (int s = 1; s <= kSpecies; ++s) {
    if (stats.CountBySpecies[s] == 0) continue;
    out.WriteLine(std::string(ShownSpeciesName(context.Catalog.SpeciesTable, character, s)) +
                  std::to_string(stats.CountBySpecies[s]));
  }
  out.Pause();
  Losses(session, session.IncidentState, out);
  out.Pause();
  // Reached with no catches too, so an output must accept this call without an opening one before
  // it.
  out.CatchWindow(false);
}

std::string TranscriptText(SessionContext& context, int player, const SessionStats& stats) {
  FileSummary file;
  SessionSummary(context, player, stats, file);
  return file.Text();
}

std::string TranscriptFileName(const Character& character) {
  // From the file the character came from: the name stored inside may be anything.
  std::string name = character.OpenedFile.Str();
  // For a name of nothing but spaces the search gives npos, and npos + 1 is 0, so the whole name
  // is erased.
  name.erase(name.find_last_not_of(' ') + 1);
  // The dot is looked for from the second-to-last character back.
  std::size_t dot = std::string::npos;
  // The size test keeps size() - 2 from wrapping below zero. A dot in last place is not found, so
  // "JOE." counts as having none.
  if (name.size() >= 2) dot = name.find_last_of('.', name.size() - 2);
  // The stem keeps its dot: "JOE.CHR" with 1234 hours fished gives "JOE.234", and with 1005 hours
  // "JOE.5", as no zeros are filled in. Without a dot the name is the number alone.
  const std::string stem = dot == std::string::npos ? std::string() : name.substr(0, dot + 1);
  return stem + std::to_string(character.HoursFished % 1000);
}

}  // namespace trollwick
