// Reading and writing a character's .C2 file, and the file name a new character gets.
#pragma once

#include <string>
#include <string_view>

#include "characters/character.h"
#include "shell/shell.h"

namespace trollwick {

// The first 8 characters of the name, each blank or character a file name cannot hold
// (a path separator, a dot, a wildcard...) made "_", followed by ".C2".
std::string CharacterFileName(std::string_view name);
// Where the character's saves go: the file it was opened from or created as, after Path.
std::string CharacterFilePath(const Character& character);

// Reads the 1009 bytes of the file open on the data channel and closes it; the stored
// file name is kept as it is, for the file, and changes nothing about where saves go.
// A file shorter than 1009 bytes is no character: false, and the character is untouched.
bool LoadCharacter(Shell& shell, Character& character);
// Writes the file in one piece: a failed write leaves the previous file as it was.
void SaveCharacter(Shell& shell, const Character& character);

}  // namespace trollwick
