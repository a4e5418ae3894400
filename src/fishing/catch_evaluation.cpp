// A landed fish shown, valued, counted and recorded.
#include "fishing/catch_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "characters/species_names.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "world/messages.h"

namespace trollwick {

namespace {

constexpr int kBlackPicture = 32;  // the black variant's large and small pictures are 32 and 64
constexpr int kPictureX = 10;
// A daily limit of this or more is read as no limit.
constexpr int kNoLimit = 99;

bool IsBlackPicture(int picture) { return picture == kBlackPicture || picture == 2 * kBlackPicture; }

// The format must take exactly one double; text beyond 31 characters is cut off.
std::string Formatted(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string WeightText(double weight) {
  std::string pounds;
  const long p = long(std::trunc(weight));
  // Pounds are cut to a whole number and left out below one pound, so a light fish shows ounces
  // alone.
  if (weight >= 1) pounds = Formatted("%3.0f", double(p)) + (p == 1 ? " pound, " : " pounds, ");
  const int ounces = Ounces(weight);
  return "Weight: " + pounds + Formatted("%2.0f", ounces) + (ounces == 1 ? " ounce!" : " ounces!");
}

// Called twice for a catch, with the same slot and surface line, so that the second call covers
// what the first one drew.
void ShowFish(CatchContext& context, int slot, int surfaceLine, bool erase) {
  if (context.Fish.Shell.Screen.GraphicsActive == 0) return;
  if (context.Fish.Pictures.LoadedFishPictures[std::size_t(slot)])
    PutFishImage(context.Fish, slot, kPictureX, surfaceLine, erase ? kWaterPatch : kFishAsStored);
  else
    DrawFishPicture(context.Fish, slot, erase, kPictureX, surfaceLine);
}

void AnnounceUnusual(Shell& shell, const Catalog& catalog, int species, const std::string& fightLine) {
  const bool unusual = species >= 1 && species <= kSpeciesCount && catalog.UnusualSpecies[std::size_t(species)];
  if (unusual) ShowFishingMessage(shell, Message::kUnusualSpecies, 24, 7);
  // The key is awaited for an ordinary fish too, since the landing message and fight line stay up
  // until then.
  WaitKey(shell);
  if (unusual) ShowFishingMessage(shell, Message::kUnusualSpecies, 24, 0);
  ShowFishingMessage(shell, Message::kLanded, 22, 0);
  PrintAt(shell, 1, 23, 0, 0, fightLine);
}

// Only a tournament without culling lets the angler keep a limited fish from counting.
bool AskWhetherItCounts(Shell& shell, const CatchRules& rules, int species, int points) {
  if (rules.Mode != 1 || rules.Culling != 0 || points <= 0) return true;
  // The species is checked before it indexes the limits; one outside the table counts without a
  // question.
  if (species < 1 || species > kSpeciesCount || rules.DailyLimit[species] >= kNoLimit) return true;
  ShowFishingMessage(shell, Message::kAskFishCounts, 22, 7);
  const bool counts = AskYesNo(shell);
  ShowFishingMessage(shell, Message::kAskFishCounts, 22, 0);
  return counts;
}

void OfferMinnow(Shell& shell, Character& character, double length) {
  ShowFishingMessage(shell, Message::kAskKeepMinnow, 23, 7);
  if (AskYesNo(shell)) {
    // A minnow of exactly 5 inches is still a small one.
    const int bait = length > 5 ? kLargeMinnowBait : kSmallMinnowBait;
    // At 255 the minnow is accepted but the count stays as it is.
    if (character.Inventory[bait] < 255) ++character.Inventory[bait];
  }
  ShowFishingMessage(shell, Message::kAskKeepMinnow, 23, 0);
}

int LineTestOf(const Catalog& catalog, int line) {
  const int entry = line - kFirstLineItem + 1;
  return LineTest::Contains(entry) ? catalog.LineTest[entry] : 0;
}

// Takes the species to score, which for a black variant is not the one in the slot.
void RecordCatch(CatchContext& context, const FishSlot& fish, int species) {
  PlayerSession& session = context.Session;
  if (session.CatchCount >= kMaxCatches) return;  // a full tally keeps its 99 fish
  // The count goes up first, so records fill from index 1 and CatchCount is the index of the
  // latest.
  CatchRecord& record = session.Catches[++session.CatchCount];
  record.Species = std::uint8_t(species);
  // Clamped because the record holds a single byte: 300.7 minutes is stored as 255 and does not
  // wrap round.
  record.MinutesLeft = std::uint8_t(std::clamp(std::trunc(session.TimeLeft), 0.0, 255.0));
  record.Length = fish.Length;
  record.Weight = fish.Weight;
  record.Bait = session.Rig.RigBait;
  record.Hole = std::uint8_t(std::clamp(context.CurrentHole, 0, 255));
  record.LineTest = std::uint8_t(std::clamp(LineTestOf(context.Fish.Catalog, session.Rig.RigLine), 0, 255));
}

}  // namespace

std::string CatchPrefix(const SpeciesRecord& species, double length, int picture) {
  const auto& bounds = species.SizeBounds;
  std::string prefix;
  // Twice the length against the sum of two bounds tests their midpoint without halving. With
  // bounds 3 and 4 at 20 and 24, a fish over 22 inches is a trophy; one of exactly 22 gets no
  // prefix.
  if (2 * length > bounds[3] + bounds[4])
    prefix = "TROPHY ";
  else if (2 * length < bounds[1] + bounds[2])
    prefix = "TINY ";
  if (IsBlackPicture(picture)) prefix += " Black ";
  return prefix;
}

void CatchLines(Shell& shell, const std::string& name, double length, double weight, int points) {
  auto& lines = shell.Screen.TextLines;
  lines[1] = "You catch a " + name;
  lines[2] = "Length: " + Formatted("%5.1f", length) + " inches!";
  lines[3] = WeightText(weight);
  lines[4] = "Point value: " + std::to_string(points);
}

// The picture decides, whatever species the slot holds.
int ScoringSpecies(const FishSlot& fish) { return IsBlackPicture(fish.Picture) ? kBlackBassVariant : fish.Species; }

void EvaluateCatch(CatchContext& context, int slot, int surfaceLine) {
  Shell& shell = context.Fish.Shell;
  const Catalog& catalog = context.Fish.Catalog;
  const FishSlot& fish = context.Fish.Slots[slot];
  // Leaves before the water colour or the pages are touched, so there is nothing to restore.
  if (fish.Species < 1 || fish.Species > kSpeciesCount) return;
  const int savedWater = context.Fish.Pictures.WaterColour;
  // Holds for both the drawing and the erasing of the fish, and is put back at the end.
  if (context.NightFishing) context.Fish.Pictures.WaterColour = 0;
  // Unlike the water colour, the page choice is not restored on return.
  shell.Screen.DrawPage = 0;
  shell.Screen.OtherPage = 1;

  AnnounceUnusual(shell, catalog, fish.Species, context.FightLine);
  ShowFish(context, slot, surfaceLine, false);
  const SpeciesRecord& species = catalog.SpeciesTable[fish.Species];
  const std::string name = CatchPrefix(species, fish.Length, fish.Picture) +
                           std::string(ShownSpeciesName(catalog.SpeciesTable, context.Character, fish.Species));
  const int scoring = ScoringSpecies(fish);
  // Points follow the scoring species, while the name above keeps the slot's own species and marks
  // the variant by its prefix.
  const int points = CatchPoints(catalog, context.Rules, scoring, fish.Weight, fish.Length);
  CatchLines(shell, name, fish.Length, fish.Weight, points);
  PrintLines(shell, 4, 7);
  WaitKey(shell);
  PrintLines(shell, 4, 0);

  const bool counts = AskWhetherItCounts(shell, context.Rules, fish.Species, points);
  // Offered whether or not the fish counts, so a minnow can go into the bag and the tally both.
  if (fish.Species == kMinnow) OfferMinnow(shell, context.Character, fish.Length);
  if (counts) RecordCatch(context, fish, scoring);
  // Must come before the water colour is restored, so that the patch is made under the same colour
  // as the picture.
  ShowFish(context, slot, surfaceLine, true);
  context.Fish.Pictures.WaterColour = savedWater;
}

}  // namespace trollwick
