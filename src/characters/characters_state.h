// The characters loaded for players 1-4 and their session records, made together when a
// character is chosen and released by the flow that chose it.
#pragma once

#include <optional>

#include "characters/angler_notes.h"
#include "characters/character.h"
#include "characters/player_session.h"
#include "platform/platform.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr int kMaxPlayers = 4;

struct CharactersState {
  Table<std::optional<Character>, 1, kMaxPlayers> Players;
  Table<std::optional<PlayerSession>, 1, kMaxPlayers> PlayerSessions;
  // Each loaded character's file, kept from other games on the same files while in play.
  Table<FileHold, 1, kMaxPlayers> Holds;
  AnglerNotes Notes;                                // read as a session starts, when an aid needs them
  Table<SessionNotes, 1, kMaxPlayers> PlayerNotes;  // each player's, while a session runs
};

// Releases a player's session record and character, and lets its file go.
void ReleasePlayer(CharactersState& characters, int player);

}  // namespace trollwick
