// The gauges down the right of the fishing screen: line out, depth, drag, force, time
// and the rig. Each value is printed again in black before its new value is shown, so
// every gauge keeps a shadow of what it shows.
#pragma once

#include <string>

#include "catalog/catalog.h"
#include "characters/player_session.h"
#include "shell/shell.h"

namespace trollwick {

inline constexpr int kDepthUnshown = 255;

struct GaugeShadows {
  int LineOutShown = 0;
  int DepthShown = kDepthUnshown;
  int DragShown = 0;
  int EffectiveDragShown = 0;
  double ForceShown = 0;
};

// What the gauges show; the fishing loop keeps the values.
struct GaugeReadings {
  double LineOut = 0;   // feet
  double RigDepth = 0;  // inches
  int DragSetting = 0;
  int EffectiveDrag = 0;
  double ShownForce = 0;  // pounds
};

struct GaugeContext {
  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  const std::string& PlayerName;
  const std::string& HoleName;
  const PlayerSession& Session;
};

// All labels and values; the depth is printed by the next update.
void DrawGauges(GaugeContext& context, GaugeShadows& shadows, const GaugeReadings& readings);
void UpdateLineOut(Shell& shell, GaugeShadows& shadows, double lineOut);
// A rig deeper than the gauge can show keeps the last depth shown.
void UpdateDepth(Shell& shell, GaugeShadows& shadows, double rigDepth);
void UpdateDragSet(Shell& shell, GaugeShadows& shadows, int dragSetting);
void UpdateEffectiveDrag(Shell& shell, GaugeShadows& shadows, int effectiveDrag);
void UpdateForce(Shell& shell, GaugeShadows& shadows, double force);
// The four rig names of the gauge, cut to the width the display leaves them.
std::string RigGaugeName(const Catalog& catalog, int item, bool spinningRod, int displayMode);

}  // namespace trollwick
