// The ways through the game that scenario tests and replays take, as key scripts from the
// title screen, and the character they are taken with.
#pragma once

#include <string>

#include "rigged_character.h"

namespace trollwick::routes {

using setup::RiggedCharacter;
using setup::WriteCharacterFile;

// The title screen's "1. Run TROLLWICK II", to the main menu; on a graphics display a key
// leaves the fish scene shown on the way.
inline std::string ToTheMainMenu(int displayMode = 0) { return displayMode == 0 ? "{Enter}" : "{Enter}x"; }
// From the main menu: "Go Fishin'", relaxing mode, the first character of the list as
// player 1, "Fish at" its world, the session length offered (2 hours), and a key past the
// special regulations: the map of the character's world.
inline constexpr char kFromTheMainMenuToTheMap[] = "1{Enter}1{Enter}1{Enter}1{Enter}{Enter}x";
inline std::string ToTheMap(int displayMode = 0) { return ToTheMainMenu(displayMode) + kFromTheMainMenuToTheMap; }
// From the start square of City Park Lake up the pier to the hole at its end.
inline constexpr char kUpThePier[] = "{Right}{Up}{Up}{Up}{Up}";
// Yes to fishing the hole, and past its picture to the hole menu.
inline constexpr char kIntoTheHole[] = "y{Enter}";
// From the hole menu: the starting kit's casting rod, its spincast reel, the 10 lb line
// and a nightcrawler, then back to the hole menu.
inline constexpr char kRigTheStartingKit[] =
    "3{Enter}3{Enter}{Enter}5{Enter}{Enter}2{Enter}{Down}{Down}{Down}{Down}{Enter}1{Enter}{Enter}7{Enter}";
// From the hole menu, a cast straight out from where the angler stands.
inline constexpr char kCastStraightOut[] = "1{Enter}{Enter}x";
// From the main menu, "Create New Character" under a name, in this directory.
inline std::string NewCharacterNamed(const std::string& name) { return "4{Enter}" + name + "{Enter}{Enter}"; }
// From the main menu: "Visit Store" with the first character, "Buy Stuff", and its baits.
inline constexpr char kToTheStoresBait[] = "3{Enter}1{Enter}2{Enter}1{Enter}";
// In a store's list, one of its first item.
inline constexpr char kBuyOneOfTheFirst[] = "1{Enter}1{Enter}";
// From the main menu, "View Records"; from there, "The Top 20".
inline constexpr char kToTheRecords[] = "6{Enter}";
inline constexpr char kTheTop20[] = "1{Enter}";
// From the main menu: "Go Fishin'", a tournament, ready, two players (the first and the
// second character of the list), to the question of its world.
inline constexpr char kToATwoPlayerTournament[] = "1{Enter}2{Enter}y{Enter}1{Enter}2{Enter}";
// The world offered first, its options as they stand, one hour, and a key past the
// regulations: the first player is named.
inline constexpr char kStartTheTournament[] = "{Enter}{Esc}1{Enter}x";

}  // namespace trollwick::routes
