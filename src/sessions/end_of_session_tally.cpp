// The catches of a session counted and scored, and the rig taken apart.
#include <algorithm>
#include <cmath>

#include "sessions/end_of_session.h"

namespace trollwick {

namespace {

// Counts are bytes: they stop at 255 instead of wrapping to nothing.
void AddItem(Character& character, int item, int count) {
  if (item < 1 || item > 255 || count <= 0) return;
  character.Inventory[item] = std::uint8_t(std::min(255, character.Inventory[item] + count));
}

// A catch of species sp, the black variant standing with species 30.
bool OfSpecies(const CatchRecord& fish, int sp) {
  return fish.Species == sp || (sp == kBlackBass && fish.Species == kBlackBassVariant);
}

// The lightest fish of the species among catches 1..s that still weighs something; the
// later of equals. 0 when none.
int LightestSoFar(const PlayerSession& session, int s, int sp) {
  int lightest = 0;
  for (int k = s; k >= 1; --k) {
    const CatchRecord& fish = session.Catches[k];
    if (!OfSpecies(fish, sp) || !(fish.Weight > 0)) continue;
    if (lightest == 0 || session.Catches[lightest].Weight > fish.Weight) lightest = k;
  }
  return lightest;
}

}  // namespace

void ReturnRig(Shell& shell, Character& character, PlayerSession& session) {
  const Rig& rig = session.Rig;
  for (int item : {rig.RigRod, rig.RigReel, rig.RigBobber, rig.RigMisc}) AddItem(character, item, 1);
  if (rig.RigReel != 0 && rig.LineOnReel != 0) {
    int spools = rig.LineOnReel / 100;
    if (shell.Rng.Random(100) <= rig.LineOnReel % 100) ++spools;
    AddItem(character, rig.RigLine, spools);
  }
  if (rig.RigBait > kLastBaitItem) {
    AddItem(character, rig.RigBait, 1);
  } else if (rig.RigBait != 0 && session.ItemsLost < 255) {
    ++session.ItemsLost;
  }
}

void ApplyDailyLimits(const SessionSettings& settings, PlayerSession& session, SessionStats& stats) {
  for (int s = 1; s <= std::min<int>(session.CatchCount, kMaxCatches); ++s) {
    CatchRecord& fish = session.Catches[s];
    const int sp = ScoredSpecies(fish.Species);
    if (sp < 1 || sp > kSpecies) continue;
    if (stats.CountBySpecies[sp] == 0) ++stats.SpeciesCaught;
    ++stats.CountBySpecies[sp];  // at most 99 catches: never wraps
    if (stats.CountBySpecies[sp] <= settings.DailyLimit[sp]) continue;
    if (settings.Culling == 0) {
      fish.Weight = 0;
    } else if (const int lightest = LightestSoFar(session, s, sp); lightest != 0) {
      session.Catches[lightest].Weight = 0;
    }
  }
}

void ScoreCatches(const Catalog& catalog, const SessionSettings& settings, const PlayerSession& session,
                  SessionStats& stats) {
  for (int s = 1; s <= std::min<int>(session.CatchCount, kMaxCatches); ++s) {
    const CatchRecord& fish = session.Catches[s];
    stats.SessionPoints += CatchPoints(catalog, settings, fish.Species, fish.Weight, fish.Length);
    if (fish.Weight > stats.BiggestWeight) stats.BiggestWeight = fish.Weight;
  }
}

}  // namespace trollwick
