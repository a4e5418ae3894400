/*
 * Empties one player's slot, letting the file go after the character.
 */
#include "characters/characters_state.h"

namespace trollwick {

void ReleasePlayer(CharactersState& characters, int player) {
  characters.PlayerSessions[player].reset();
  characters.Players[player].reset();
  characters.Holds[player].LetGo();
}

}  // namespace trollwick
