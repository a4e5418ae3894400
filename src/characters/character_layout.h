// The byte layout of a character's 1009-byte .C2 file, walked by a LayoutReader (loading)
// or a LayoutWriter (saving, the data tool, the test set-ups), so the two cannot
// disagree about a byte. Names are blank-padded and kept with their blanks, the mapped
// fields are coded, integers are stored low byte first.
#pragma once

#include "catalog/layout_streams.h"
#include "characters/character.h"

namespace trollwick {

template <class Io, class C>
void WalkCharacterFile(Io& io, C& character) {
  io.FixedText(character.Name, int(kNameLength));
  io.FixedText(character.FileName, int(kFileNameLength));
  io.Coded(character.World);
  for (auto& caught : character.FishCaught) io.Word(caught);
  io.Long(character.TotalPoints);
  io.Word(character.HoursFished);
  io.Real(character.Money);
  for (auto& count : character.Inventory) io.Coded(count);
  for (auto& choice : character.SpeciesNameChoice) io.Raw(choice);
  for (auto& stock : character.HoleStock) io.Coded(stock);
}

}  // namespace trollwick
