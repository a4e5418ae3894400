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
// True when a stored file name names a file in its own directory only.
bool IsPlainFileName(std::string_view fileName);
// The name the file is opened by: FileName without its trailing blanks, after Path.
std::string CharacterFilePath(const Character& character);

// Reads the 1009 bytes of the file open on the data channel and closes it. A stored file
// name that would lead out of the directory is not taken: the name it was opened by stays.
void LoadCharacter(Shell& shell, Character& character);
// Writes the file in one piece: a failed write leaves the previous file as it was.
void SaveCharacter(Shell& shell, const Character& character);

}  // namespace trollwick
