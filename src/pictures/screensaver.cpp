#include "pictures/screensaver.h"

#include <cstdlib>

#include "shell/clock_ticks.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

constexpr int kNoMinute = 70;        // no clock shows it, so the first pass sets up fish
constexpr int kFrameHundredths = 8;  // a frame at most every 9 hundredths
constexpr int kTopOfWater = 16;      // rows above it hold the prompt
constexpr int kScreenHoles = 12;
constexpr int kTurnOffScreen = 200;  // how far off the screen a fish swims before it turns

const SpeciesRecord& SpeciesOf(const Catalog& catalog, int species) {
  static const SpeciesRecord kNone{};
  return SpeciesTable::Contains(species) ? catalog.SpeciesTable[species] : kNone;
}

void FillRows(Platform& pc, int first, int colour) {
  pc.SetColor(colour);
  for (int y = first; y <= pc.MaxY(); ++y) pc.Line(0, y, pc.MaxX(), y);
}

void DrawPrompt(Platform& pc) {
  pc.SetColor(0);
  pc.OutTextXY((pc.MaxX() - 216) / 2, 0, "Press any key for main menu");
}

// The whole screen in water with the prompt on top; on two pages both are filled and the
// second is left in view.
void DrawWater(SceneContext& scene) {
  Shell& shell = scene.Fish.Shell;
  Platform& pc = shell.Pc;
  const ScreenState& screen = shell.Screen;
  const int water = scene.Fish.Pictures.WaterColour;
  if (!screen.TwoPages) {
    FillRows(pc, 0, water);
    DrawPrompt(pc);
    return;
  }
  pc.SetVisualPage(screen.OtherPage);
  pc.SetActivePage(screen.DrawPage);
  FillRows(pc, 0, water);
  DrawPrompt(pc);
  pc.SetVisualPage(screen.DrawPage);
  pc.SetActivePage(screen.OtherPage);
  FillRows(pc, 0, water);
  DrawPrompt(pc);
  pc.SetVisualPage(screen.OtherPage);
}

void RefillWater(SceneContext& scene) {
  Shell& shell = scene.Fish.Shell;
  Platform& pc = shell.Pc;
  const int water = scene.Fish.Pictures.WaterColour;
  if (!shell.Screen.TwoPages) {
    FillRows(pc, kTopOfWater, water);
    return;
  }
  for (int page : {shell.Screen.DrawPage, shell.Screen.OtherPage}) {
    pc.SetActivePage(page);
    FillRows(pc, kTopOfWater, water);
  }
}

// Every minute the fish of the next hole come in.
void NextHolesFish(SceneContext& scene) {
  Shell& shell = scene.Fish.Shell;
  Platform& pc = shell.Pc;
  const ScreenState& screen = shell.Screen;
  RefillWater(scene);
  scene.CurrentHole = scene.CurrentHole >= kScreenHoles || scene.CurrentHole < 0 ? 1 : scene.CurrentHole + 1;
  if (screen.TwoPages) pc.SetActivePage(screen.DrawPage);
  FreeFishImages(scene.Fish.Pictures);
  CreateSceneFishes(scene, kSceneFish);
  if (screen.TwoPages) pc.SetActivePage(screen.OtherPage);
  const int a = screen.OtherPage + 1;
  for (int slot = 1; slot <= kSceneFish; ++slot) {
    if (!scene.Fish.Pictures.LoadedFishPictures.test(std::size_t(slot))) continue;
    const FishSlot& fish = scene.Fish.Slots[slot];
    PutFishImage(scene.Fish, slot, fish.ScreenX[a], fish.ScreenY[a], kFishAsStored);
  }
}

// Waits for the next frame's time, or for a key.
void WaitForFrame(Platform& pc, int lastHundredths) {
  for (;;) {
    const TimeOfDay now = pc.GetTime();
    if (now.Hundredths - lastHundredths > kFrameHundredths || now.Hundredths < lastHundredths) return;
    if (pc.WaitForKeyUntil(AtHundredths(now, lastHundredths + kFrameHundredths + 1))) return;
  }
}

bool Loaded(const SceneContext& scene, int slot) {
  return scene.Fish.Pictures.LoadedFishPictures.test(std::size_t(slot));
}

int DriftDown(SceneContext& scene, int y) {
  Shell& shell = scene.Fish.Shell;
  const int mode = shell.Screen.GraphicsActive;
  y += mode == kHercules || mode == kVga ? shell.Rng.Random(5) - 2 : shell.Rng.Random(3) - 1;
  const int largestY = shell.Pc.MaxY();
  if (y < kTopOfWater) return kTopOfWater;
  if (y > largestY) return largestY - 10;
  return y;
}

int ImageFor(const FishSlot& fish) { return fish.Speed < 0 ? kFishMirrored : kFishAsStored; }

// The fish turns round off the screen, keeps its new place, and now and then changes speed.
void FinishStep(SceneContext& scene, int slot, int x, int y, int index) {
  Shell& shell = scene.Fish.Shell;
  FishSlot& fish = scene.Fish.Slots[slot];
  if (x > shell.Pc.MaxX() + kTurnOffScreen || x < -kTurnOffScreen) fish.Speed = std::int16_t(-fish.Speed);
  fish.ScreenX[index] = std::int16_t(x);
  fish.ScreenY[index] = std::int16_t(y);
  if (shell.Rng.Random(64) >= 1) return;
  const SpeciesRecord& record = SpeciesOf(scene.Fish.Catalog, fish.Species);
  const int acceleration = record.RiseAcceleration();
  const int s = fish.Speed + shell.Rng.Random(2 * acceleration + 1) - acceleration;
  if (std::abs(s) <= record.MaxRiseSpeed()) fish.Speed = std::int16_t(s);
}

// A fish gets its images once its picture, even at double size, lies on the screen.
bool WhollyOnScreen(const SceneContext& scene, const FishSlot& fish, int x, int y) {
  if (fish.Species >= 44 || !PictureDir::Contains(fish.Picture) || x <= 0 || y <= 0) return false;
  const PictureDirEntry& entry = scene.Fish.Catalog.PictureDir[fish.Picture];
  const Platform& pc = scene.Fish.Shell.Pc;
  return x + 2 * entry.PicWidth < pc.MaxX() && y + 2 * entry.PicHeight < pc.MaxY();
}

// On one page each fish is erased and drawn again in place; a fish without images gets
// them once it is wholly on the screen.
void OnePageFrame(SceneContext& scene, int a, int b) {
  Shell& shell = scene.Fish.Shell;
  const int step = shell.Screen.GraphicsActive == kVga ? 2 : 1;
  for (int slot = 1; slot <= kSceneFish; ++slot) {
    FishSlot& fish = scene.Fish.Slots[slot];
    const int oldX = fish.ScreenX[a], oldY = fish.ScreenY[a];
    const int y = DriftDown(scene, oldY);
    const int x = oldX - fish.Speed * step;
    if (Loaded(scene, slot)) {
      PutFishImage(scene.Fish, slot, oldX, oldY, kWaterPatch);
    } else if (WhollyOnScreen(scene, fish, x, y)) {
      MakeFishImages(scene.Fish, slot, x, y);
    }
    if (Loaded(scene, slot)) PutFishImage(scene.Fish, slot, x, y, ImageFor(fish));
    FinishStep(scene, slot, x, y, b);
  }
}

// On two pages the hidden page erases what it showed two frames before and draws anew.
void TwoPageFrame(SceneContext& scene, int a, int b) {
  Shell& shell = scene.Fish.Shell;
  Platform& pc = shell.Pc;
  pc.SetVisualPage(shell.Screen.DrawPage);
  pc.SetActivePage(shell.Screen.OtherPage);
  for (int slot = 1; slot <= kSceneFish; ++slot) {
    const FishSlot& fish = scene.Fish.Slots[slot];
    if (Loaded(scene, slot)) PutFishImage(scene.Fish, slot, fish.ScreenX[a], fish.ScreenY[a], kWaterPatch);
  }
  for (int slot = 1; slot <= kSceneFish; ++slot) {
    FishSlot& fish = scene.Fish.Slots[slot];
    const int y = DriftDown(scene, fish.ScreenY[b]);
    const int x = fish.ScreenX[b] - fish.Speed * 2;
    if (Loaded(scene, slot)) PutFishImage(scene.Fish, slot, x, y, ImageFor(fish));
    FinishStep(scene, slot, x, y, a);
  }
}

}  // namespace

void Screensaver(SceneContext& scene) {
  Shell& shell = scene.Fish.Shell;
  Platform& pc = shell.Pc;
  ScreenState& screen = shell.Screen;
  scene.NightFishing = 0;
  OpenScreen(shell, kSceneScreen);
  scene.Fish.Pictures.WaterColour = screen.DisplayMode == kCga ? 1 : 3;
  DrawWater(scene);
  int lastMinute = kNoMinute;
  TimeOfDay now = pc.GetTime();
  while (!pc.KeyPressed()) {
    if (now.Minute == lastMinute) {
      WaitForFrame(pc, now.Hundredths);
    } else {
      NextHolesFish(scene);
      lastMinute = now.Minute;
    }
    now = pc.GetTime();
    const int a = screen.OtherPage + 1, b = screen.DrawPage + 1;
    if (screen.TwoPages)
      TwoPageFrame(scene, a, b);
    else
      OnePageFrame(scene, a, b);
    screen.DrawPage = 1 - screen.DrawPage;
    screen.OtherPage = 1 - screen.OtherPage;
  }
  // The whole key, so an arrow or function key leaves no scan code for the next screen.
  ReadKeyCode(shell);
  FreeFishImages(scene.Fish.Pictures);
}

}  // namespace trollwick
