/*
 * Turns the notes on each character into lines of text and back, and updates them around a
 * session. A line is checked as a whole, so it gives a complete note or none. StartSessionNotes
 * copies what is known into a SessionNotes, and EndSessionNotes puts the result back into the map,
 * which reaches the disk when WriteAnglerNotes is called. Notes are found through AnglerKey, so
 * lookups and updates have to build their key there.
 */
#include "characters/angler_notes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "characters/character_file.h"

namespace trollwick {

namespace {

constexpr char kHeader[] =
    "# TROLLWICK: sessions played and the last rig of each character, by its file\n"
    "# sessions rod reel line bait bobber bobber-depth misc weight-in-eighths-of-an-ounce file\n";

// Far more characters than any player keeps; a longer file is read that far.
constexpr std::size_t kMostNotesBytes = 1 << 20;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The item numbers a rig may hold, each where it belongs; 0 is none.
bool ValidRig(const Rig& rig, int eighths) {
  const auto noneOr = [](int item, int low, int high) { return item == 0 || InRange(item, low, high); };
  return noneOr(rig.RigRod, kFirstCastingRod, kFirstSpinningRod + 15) && noneOr(rig.RigReel, kFirstReelItem, 180) &&
         noneOr(rig.RigLine, kFirstLineItem, 255) && noneOr(rig.RigBait, 1, kFirstLureItem + 22) &&
         (rig.RigBobber == 0 || rig.RigBobber == kPlainBobber || rig.RigBobber == kKeenBobber) &&
         (rig.RigMisc == 0 || rig.RigMisc == kMiscRigItem) && InRange(rig.BobberDepth, 0, 72) &&
         InRange(eighths, 0, 80);
}

// The nine numbers come first and the rest of the line is the file, so a path with blanks in it
// stays whole. A number too large for an int fails the read and drops the line.
std::optional<std::pair<std::string, AnglerNote>> ParseLine(const std::string& line) {
  std::istringstream in(line);
  int sessions = 0, rod = 0, reel = 0, lineItem = 0, bait = 0, bobber = 0, depth = 0, misc = 0, eighths = 0;
  if (!(in >> sessions >> rod >> reel >> lineItem >> bait >> bobber >> depth >> misc >> eighths)) return std::nullopt;
  std::string key;
  std::getline(in >> std::ws, key);
  if (key.empty() || sessions < 0) return std::nullopt;
  // This has to come before the casts to bytes below: 256 would turn into 0 and pass for an empty
  // place.
  for (const int item : {rod, reel, lineItem, bait, bobber, depth, misc})
    if (!InRange(item, 0, 255)) return std::nullopt;
  // The values go in the order of Rig's fields, where the bobber stands before the bait; in the
  // text the bait comes first.
  Rig rig{std::uint8_t(rod),
          std::uint8_t(reel),
          std::uint8_t(lineItem),
          std::uint8_t(bobber),
          std::uint8_t(bait),
          std::uint8_t(misc),
          eighths / 8.0,
          0,
          0,
          std::uint8_t(depth)};
  if (!ValidRig(rig, eighths)) return std::nullopt;
  AnglerNote note;
  // The cap leaves room for EndSessionNotes to add one without overflowing.
  note.Sessions = std::min(sessions, 1000000);
  // Four zeros stand for no rig at all, which is how FormatAnglerNotes writes a note without one.
  if (rod != 0 || reel != 0 || lineItem != 0 || bait != 0) note.LastRig = rig;
  return std::pair{key, note};
}

}  // namespace

std::string AnglerKey(const Character& character) {
  std::string key = CharacterFilePath(character);
  // A line break in the key would split its note over two lines of the file, so it becomes "?".
  for (char& c : key) c = c == '\n' || c == '\r' ? '?' : char(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

AnglerNotes ParseAnglerNotes(std::string_view text) {
  AnglerNotes notes;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // When two lines name the same file, the later one wins.
    if (auto entry = ParseLine(line)) notes[entry->first] = entry->second;
  }
  return notes;
}

std::string FormatAnglerNotes(const AnglerNotes& notes) {
  std::ostringstream out;
  out << kHeader;
  for (const auto& [key, note] : notes) {
    const Rig rig = note.LastRig.value_or(Rig{});
    // The item fields are bytes, which a stream would print as characters; hence the int casts.
    // The weight goes out in eighths: 1.375 ounces is written as 11 and read back as 11 / 8.0.
    out << note.Sessions << ' ' << int(rig.RigRod) << ' ' << int(rig.RigReel) << ' ' << int(rig.RigLine) << ' '
        << int(rig.RigBait) << ' ' << int(rig.RigBobber) << ' ' << int(rig.BobberDepth) << ' ' << int(rig.RigMisc)
        << ' ' << std::lround(rig.RigWeight * 8) << ' ' << key << '\n';
  }
  return out.str();
}

AnglerNotes ReadAnglerNotes(Platform& pc) {
  const auto bytes = pc.ReadFile(kAnglerNotesFile, kMostNotesBytes);
  if (!bytes) return {};
  return ParseAnglerNotes(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool WriteAnglerNotes(Platform& pc, const AnglerNotes& notes) {
  const std::string text = FormatAnglerNotes(notes);
  return pc.WriteFile(kAnglerNotesFile, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

int SessionsPlayed(const AnglerNotes& notes, const Character& character) {
  const auto found = notes.find(AnglerKey(character));
  return found != notes.end() ? found->second.Sessions : character.HoursFished;
}

SessionNotes StartSessionNotes(const AnglerNotes& notes, const Character& character) {
  SessionNotes session;
  session.SessionsBefore = SessionsPlayed(notes, character);
  if (const auto found = notes.find(AnglerKey(character)); found != notes.end())
    session.LastRig = found->second.LastRig;
  for (int bait = 1; bait <= kLastBaitItem; ++bait) session.BaitAtStart[bait] = character.Inventory[bait];
  return session;
}

void EndSessionNotes(AnglerNotes& notes, const Character& character, const SessionNotes& session) {
  AnglerNote& note = notes[AnglerKey(character)];
  // Counts on from the number taken at the start instead of adding to the stored one, so a
  // character new to the notes with 12 hours fished is entered with 13.
  note.Sessions = session.SessionsBefore + 1;
  // A session without a cast rig leaves the remembered one in place.
  if (session.LastRig) note.LastRig = session.LastRig;
}

}  // namespace trollwick
