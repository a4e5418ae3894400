// A landed fish told to the angler: what it is, its length, weight and points; whether it
// counts, a minnow kept for bait, and the catch added to the session's tally.
#pragma once

#include <string>

#include "characters/character.h"
#include "characters/player_session.h"
#include "fishing/catch_points.h"
#include "pictures/fish_pictures.h"

namespace trollwick {

// What the evaluation of a landed fish reads and changes.
struct CatchContext {
  FishPictureContext& Fish;  // the screen, the catalog, the hole's slots and their pictures
  trollwick::Character& Character;
  PlayerSession& Session;
  const CatchRules& Rules;
  int CurrentHole = 0;
  bool NightFishing = false;
  std::string FightLine;  // the fight's length on row 23, erased with the landing lines
};

// "TROPHY " over the middle of the species' large sizes, "TINY " under the middle of the
// small ones; " Black " follows for the black variant.
std::string CatchPrefix(const SpeciesRecord& species, double length, int picture);
// The four lines of the catch: name, length, weight and points.
void CatchLines(Shell& shell, const std::string& name, double length, double weight, int points);
// The black variant, whatever size of picture it has, scores as its own species.
int ScoringSpecies(const FishSlot& fish);

// The fish in the slot has been landed (never a snag or a turtle).
void EvaluateCatch(CatchContext& context, int slot, int surfaceLine);

}  // namespace trollwick
