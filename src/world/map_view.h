// Drawing the map around a player and the 10 x 10 grid of a hole or rapids run: one
// character per tile on a text screen, pre-drawn 16 x 16 tile images with animated water
// on graphics displays.
#pragma once

#include <functional>

#include "catalog/catalog.h"
#include "shell/shell.h"
#include "world/world_model.h"

namespace trollwick {

// What every view needs: the screen, the terrain and pictures, and the loaded world.
struct MapViewContext {
  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  WorldState& World;
  bool NightFishing = false;
};

// A hole's sign at a text cell, as the map shows holes: the yellow H on the text screen, the
// hole's picture on both pages of a graphics screen.
void DrawHoleSign(MapViewContext& view, int col, int row);

// The displayed water code of water code c (36..59) in animation phase p (0..3).
int WaterFrame(int code, int phase);
// Phases of the map (from the clock's seconds) and of the grid (from its hundredths).
int MapWaterPhase(int code, int seconds);
// The hole grid's fast water moves on every tick of this many hundredths, its slow water
// on every second tick.
inline constexpr double kGridTickHundredths = 12.5;
// Which of the four ticks of the grid's water the clock is in.
int GridPhase(Platform& pc);
int GridWaterPhase(int code, int hundredths);

// Draws tile picture `code` with its top-left at (px, py); shift 1..100 scrolls it
// horizontally, 101..255 vertically by shift - 100 pixels.
void DrawTilePicture(trollwick::Shell& shell, const Catalog& catalog, int px, int py, int code, int shift);
// Makes TileImage[1..127] and WalkerOnWater once per run, on a graphics screen.
void PrepareTileImages(MapViewContext& view);
// A marker's image on the square whose code is `under`: an angler on foot (99, 100)
// who stands in water is drawn over water rather than on his own grass.
const GraphicsImage& MarkerImage(const WorldState& world, int marker, int under);
// The text attribute of a marker: over water it takes the water's background.
std::uint8_t MarkerAttribute(const Catalog& catalog, int marker, int under);

// The map around (x, y) with the player's boat or walker marker at its centre.
void DrawMapView(MapViewContext& view, int x, int y, bool inBoat);
// After a full-screen interruption: clears the screen, draws the view on every page,
// then the caller's status lines.
void RedrawMapView(MapViewContext& view, int x, int y, bool inBoat, const std::function<void()>& statusLines);
// The cells of a grid: source 0 the hole `currentHole`, source k rapids run k.
const CellGrid& GridCells(const WorldState& world, int source, int currentHole);
// The grid with the angler's marker at (column, row).
void DrawGridView(MapViewContext& view, const CellGrid& cells, int column, int row, bool inBoat);

}  // namespace trollwick
