// The item numbers the game gives a fixed role, and the tackle categories; the catalog
// files follow them.
#pragma once

namespace trollwick {

// Baits are items 1 up to the bait category's count (at most 24); lure l is item 24 + l.
inline constexpr int kSmallMinnowBait = 3;  // what a caught minnow becomes, by its length
inline constexpr int kPinchingBait = 5;
inline constexpr int kLargeMinnowBait = 6;
inline constexpr int kFerociousBait = 8;  // the store sells it only a few at a time
inline constexpr int kLastBaitItem = 24;
inline constexpr int kFirstLureItem = 25;
// Baits and lures up to this one need a hook, and one lure past it.
inline constexpr int kLastItemNeedingHook = 29;
inline constexpr int kLureNeedingHook = 42;

inline constexpr int kMotorItem = 121;  // the 10 HP motor, the only one small-motor worlds allow
inline constexpr int kJetMotorItem = 122;
inline constexpr int kBigBoatItem = 123;

// Rod r is item 124 + r, listed once at its casting number; its spinning version lies
// kSpinningOffset above.
inline constexpr int kFirstCastingRod = 125;
inline constexpr int kSpinningOffset = 16;
inline constexpr int kFirstSpinningRod = kFirstCastingRod + kSpinningOffset;
inline constexpr int kFirstReelItem = 157;  // reel r is item 156 + r

inline constexpr int kHookItem = 181;
inline constexpr int kLightWeight = 182;  // 1/8 ounce
inline constexpr int kHeavyWeight = 183;  // 1/2 ounce
inline constexpr int kPlainBobber = 184;
inline constexpr int kKeenBobber = 185;  // shows a bite better
inline constexpr int kMiscRigItem = 186;
inline constexpr int kNightFishingItem = 187;
inline constexpr int kSecondBoatItem = 188;
inline constexpr int kCoordinateFinder = 189;  // shows the position on the map

// Trip tickets: 197-203 lead to worlds 2-8, 204-209 to worlds 20-25, named after them.
inline constexpr int kFirstTripTicket = 197;
inline constexpr int kWorld20Ticket = 204;  // sold at City Park Lake whatever its stock

inline constexpr int kSunglasses = 229;  // the angler sees a little deeper into the water
inline constexpr int kLcr = 230;         // the depth finder
inline constexpr int kSoaLcr = 231;      // the fish finder, which also charts the hole

inline constexpr int kFirstLineItem = 235;  // line k is item 234 + k; a unit is 100 feet

// The items of rod r (casting and spinning), reel r and line k, all from 1.
constexpr int CastingRodItem(int r) { return kFirstCastingRod - 1 + r; }
constexpr int SpinningRodItem(int r) { return kFirstSpinningRod - 1 + r; }
constexpr int ReelItem(int r) { return kFirstReelItem - 1 + r; }
constexpr int LineItem(int k) { return kFirstLineItem - 1 + k; }

// The trip ticket to a built-in world; 0 for City Park Lake and the worlds no ticket leads to.
constexpr int TripItem(int world) {
  if (world >= 2 && world <= 8) return kFirstTripTicket - 2 + world;
  if (world >= 20 && world <= 25) return kWorld20Ticket - 20 + world;
  return 0;
}

// The tackle categories, as the inventory and the store list them.
inline constexpr int kBaitCategory = 1;
inline constexpr int kLineCategory = 2;
inline constexpr int kLureCategory = 3;
inline constexpr int kRodCategory = 6;
inline constexpr int kReelCategory = 7;
inline constexpr int kTripCategory = 8;

}  // namespace trollwick
