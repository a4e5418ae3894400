/*
 * Checks two terrain lookups against tables of known answers: the group a habitat code belongs to,
 * and the boat found at the shore after a landing.
 */
#include "catalog/terrain.h"

#include <gtest/gtest.h>

#include <utility>

namespace trollwick {
namespace {

TEST(HabitatGroup, CodesAndTheirGroups) {
  const std::pair<int, int> cases[] = {{32, 32}, {33, 33}, {35, 33}, {36, 36}, {47, 36}, {48, 48}, {59, 48},
                                       {60, 60}, {62, 60}, {63, 63}, {65, 63}, {66, 66}, {72, 72}, {74, 72}};
  for (const auto& [code, group] : cases) EXPECT_EQ(HabitatGroup(code), group) << code;
}

TEST(BoatLeftAt, ALandingGivesBackTheBoatBoardedThereElseARowboat) {
  // Landings 30 to 33 share boat 26; 34 and 35 give 27 and 28.
  const std::pair<int, int> cases[] = {{30, 26}, {32, 26}, {33, 26}, {34, 27}, {35, 28}};
  for (const auto& [landing, shore] : cases) {
    EXPECT_EQ(BoatLeftAt(landing), shore) << landing;
    EXPECT_TRUE(kBoatsAtShore.Contains(shore)) << landing;
  }
}

}  // namespace
}  // namespace trollwick
