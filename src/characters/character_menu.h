// Creating a character, choosing one for a player, and its lifetime statistics.
#pragma once

#include "catalog/catalog.h"
#include "characters/characters_state.h"
#include "shell/shell.h"

namespace trollwick {

// "4. Create New Character": asks name and path and saves the new character.
void CreateCharacter(Shell& shell, CharactersState& characters);
// Lets the player choose a .C2 file and loads it with a fresh session record; on cancel
// or a file that will not open, AbortFlag is 69 and the player's slot stays empty.
void SelectCharacter(Shell& shell, CharactersState& characters, int player);
void ShowCharacterStatistics(Shell& shell, const Catalog& catalog, const Character& character);

}  // namespace trollwick
