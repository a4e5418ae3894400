// What the game remembers of each character beyond its file, kept in a small file of its
// own in the player's directory so the character file stays as it always was: how many
// sessions the character has played (the coach speaks to new ones) and the rig it cast
// last (quick rigging offers it again).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/catalog_tackle.h"
#include "characters/character.h"
#include "characters/player_session.h"
#include "platform/platform.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr char kAnglerNotesFile[] = "anglers.txt";

struct AnglerNote {
  int Sessions = 0;
  std::optional<Rig> LastRig;  // rod, reel, line, bait, bobber and its depth, misc item, weight
};

using AnglerNotes = std::map<std::string, AnglerNote>;  // by the character's file, upper case

// One player's notes while a session runs.
struct SessionNotes {
  int SessionsBefore = 0;
  std::optional<Rig> LastRig;  // the last rig cast, in this session or before
  Table<std::uint8_t, 1, kLastBaitItem> BaitAtStart;
};

std::string AnglerKey(const Character& character);
// Lines of "sessions rod reel line bait bobber depth misc eighths-of-an-ounce file";
// a line that does not read as one is left out.
AnglerNotes ParseAnglerNotes(std::string_view text);
std::string FormatAnglerNotes(const AnglerNotes& notes);
AnglerNotes ReadAnglerNotes(Platform& pc);
bool WriteAnglerNotes(Platform& pc, const AnglerNotes& notes);

// Sessions the character has played. One the notes do not know counts its hours fished,
// since every session lasts an hour at least: no character fished longer is taken for new.
int SessionsPlayed(const AnglerNotes& notes, const Character& character);
// The notes of a player as a session starts, and the notes after it.
SessionNotes StartSessionNotes(const AnglerNotes& notes, const Character& character);
void EndSessionNotes(AnglerNotes& notes, const Character& character, const SessionNotes& session);

}  // namespace trollwick
