// The rules of tackle the rig and the store share, and the inventory screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "characters/character.h"
#include "shell/shell.h"

namespace trollwick {

inline constexpr int kItemCount = 256;
inline constexpr int kMaxCount = 255;  // counts are bytes

inline constexpr int kBackToPreviousMenu = 10;

std::string_view CategoryMenuText(int category);
// The category menu: 1-9 a category, 10 "Back To Previous Menu", 0 Esc.
int ChooseItemCategory(Shell& shell, int initialChoice);

bool NeedsHook(int item);
// Feet of line of the given test that reel k holds; 0 for a reel or test it cannot use.
std::int32_t ReelCapacity(const Catalog& catalog, int reel, int lineTest);

// The lines the inventory screen shows for a category, in order.
std::vector<std::string> InventoryLines(const Catalog& catalog, const Character& character, int category);
void ShowInventory(Shell& shell, const Catalog& catalog, const Character& character);

// Room left in an item's count; 0 for a number that is no item.
int RoomFor(const Character& character, int item);
// Gives items back (from the rig, at the end of a session): a count is a byte, so what
// would pass 255 is lost.
void ReturnToInventory(Character& character, int item, int count);

}  // namespace trollwick
