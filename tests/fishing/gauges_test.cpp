/*
 * Checks the play screen's gauges by drawing them on a test PC and reading whole text rows back.
 * DrawGauges prints the labels, the rig and the values; each Update function then changes one
 * value and notes in GaugeShadows what it printed. The depth gauge uses its shadow to skip a
 * repeat, so a drawing and the updates after it must be given the same shadows.
 */
#include "fishing/gauges.h"

#include <gtest/gtest.h>

#include "characters/tackle_fixture.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

struct GaugeFixture {
  GaugeFixture() {
    // Rod 141 has a name of its own only to prove that it is not shown: the gauge takes the name
    // of item 125, 16 lower.
    catalog.TackleCatalog.Items[141].Name = "Spinning Slot Name";
    catalog.TackleCatalog.Items[125].Name = "A Very Long Rod Name Indeed";
    session.Rig.RigRod = 141;
    session.Rig.RigReel = 157;
    session.Rig.RigLine = 236;
    session.Rig.RigBait = 26;
    session.TimeLeft = 44.7;
  }
  GaugeContext Context() { return GaugeContext{pc.shell, catalog, name, hole, session}; }

  TestPc pc;
  Catalog catalog = testing::TackleCatalogFixture();
  std::string name = "Gus";
  std::string hole = "Lily Pads";
  PlayerSession session;
  GaugeShadows shadows;
};

// Fractions of the line out and the time are dropped: 123.9 shows 123 and 44.7 shows 44. The depth
// reading of 60 is not printed here; DepthShown is left at kDepthUnshown, so the next UpdateDepth
// prints whatever it is given within range.
TEST(Gauges, DrawnWithTheirLabelsValuesAndTheRig) {
  GaugeFixture f;
  GaugeContext context = f.Context();
  DrawGauges(context, f.shadows, GaugeReadings{123.9, 60, 75, 40, 3.25});
  const std::pair<int, std::string> rows[] = {
      {1, "Player: Gus                      F1 Help"},
      {2, "                                Line(Ft)"},
      {3, "                                 Out Dep"},
      {4, "                                 123"},
      {7, "                                 75   40"},
      {9, "                                Force On"},
      {10, "                                Line, Lb"},
      {11, "                                   3.2"},
      {15, "                                  44"},
      {18, "                                A Very Long Rod"},  // a spinning rod by its casting twin
      {19, "                                Reel 157"},
      {21, "                                Lure 26"},
      {25, "         Lily Pads"},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(f.pc.Row(row), text) << row;
  EXPECT_EQ(f.shadows.DepthShown, kDepthUnshown);
}

TEST(Gauges, AnUpdateErasesTheShadowAndShowsTheValue) {
  GaugeFixture f;
  UpdateLineOut(f.pc.shell, f.shadows, 87.6);
  // The 87 ends in column 36, where a drawn 123 ends too, so a longer old number has to be erased
  // first or its leading digit would stay.
  EXPECT_EQ(f.pc.Row(4), "                                  87");
  EXPECT_EQ(f.shadows.LineOutShown, 87);
  UpdateForce(f.pc.shell, f.shadows, 12.34);
  EXPECT_EQ(f.pc.Row(11), "                                  12.3");
  UpdateDragSet(f.pc.shell, f.shadows, 100);
  UpdateEffectiveDrag(f.pc.shell, f.shadows, 9);
  EXPECT_EQ(f.pc.Row(7), "                                100    9");
  EXPECT_EQ(f.pc.Devices().Text.Cell(36, 4).Attribute, 7);
}

TEST(Gauges, DepthAfterRedrawingAndBeyondTheGauge) {
  struct Case {
    int shownBefore;
    bool redrawn;
    double rigDepth;
    int shownAfter;
  };
  const Case cases[] = {
      {5, false, 60, 5},                           // unchanged: not printed again
      {5, true, 60, 5},                            // after a redraw it is printed again
      {5, false, 3046, 253}, {5, false, 3047, 5},  // too deep for the gauge: frozen
      {5, false, -1, 5},
  };
  for (const Case& c : cases) {
    GaugeFixture f;
    f.shadows.DepthShown = c.shownBefore;
    if (c.redrawn) {
      GaugeContext context = f.Context();
      DrawGauges(context, f.shadows, {});
    }
    UpdateDepth(f.pc.shell, f.shadows, c.rigDepth);
    EXPECT_EQ(f.shadows.DepthShown, c.shownAfter) << c.rigDepth;
    // The line out shares this row but ends in column 36, so only a printed depth makes the row
    // longer than 37.
    const bool printed = f.pc.Row(4).size() > 37;
    EXPECT_EQ(printed, c.redrawn || c.shownAfter != c.shownBefore) << c.rigDepth;
  }
}

TEST(RigGaugeName, CutToTheDisplaysWidth) {
  Catalog catalog = testing::TackleCatalogFixture();
  catalog.TackleCatalog.Items[30].Name = "Jitterbug Deluxe Lure";
  EXPECT_EQ(RigGaugeName(catalog, 30, false, kCga), "Jitterbu");
  EXPECT_EQ(RigGaugeName(catalog, 30, false, kEga), "Jitterbug Deluxe");
  EXPECT_EQ(RigGaugeName(catalog, 0, false, kEga), "");
}

}  // namespace
}  // namespace trollwick
