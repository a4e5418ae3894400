// The retrieve's side view on graphics displays: the rod, the lure and the bobber moved
// each turn, and the fish drawn along the cast line.
#pragma once

#include "fishing/retrieve.h"
#include "pictures/side_view.h"
#include "world/world_model.h"

namespace trollwick {

// What the side view shows now, so that each turn can take it away again.
struct RetrieveView {
  SideView* View = nullptr;  // none: nothing is drawn (text screens, night fishing)
  const RigImages* Images = nullptr;
  int SurfaceY = 0;
  int BottomY = 0;
  int LowerLimit = 0;  // the lowest row the water may reach on this screen
  int LureX = 0, LureY = 0;
  int BobberX = 0, BobberY = 0;
  bool BobberTilted = false;
  bool BobberDrawn = false;
  int RodBend = 0;  // the rod as last drawn; 0: not drawn since the cast
  int RodLureX = 0, RodLureY = 0;
};

// The water, the surface and the rig where it landed.
void DrawCastSideView(RetrieveView& view, const Rig& rig, double castDistance, double sinkWeight);
void RedrawRod(RetrieveContext& context, RetrieveView& view);
void MoveRigOnSideView(RetrieveContext& context, RetrieveView& view);
void TakeRigOff(RetrieveContext& context, RetrieveView& view);
void PutRigBack(RetrieveContext& context, RetrieveView& view);
void DrawSlotOnSideView(RetrieveContext& context, RetrieveView& view, int slot);
// The rod as last drawn is taken away.
void EraseRod(RetrieveContext& context, RetrieveView& view);
// Alt-R: the rod shown or taken away.
void ToggleRod(RetrieveContext& context, RetrieveView& view);
// Reeled in past 127 feet: the far window shows feet 64..127 again.
void BackToNearWindow(RetrieveContext& context, RetrieveView& view);
// Alt-D: the depth finder the character owns is shown over the far window, or taken
// away again; graphics displays only.
void ToggleDepthFinder(RetrieveContext& context);
// A fish leaping: drawn in the air against a black sky for a moment.
bool DrawLeap(RetrieveContext& context, RetrieveView& view, int slot);
// After the key help: both windows of water, the lure and the bobber again.
void RedrawSideView(RetrieveContext& context, RetrieveView& view);

}  // namespace trollwick
