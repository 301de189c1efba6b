// Rooms: index, name, size, tile and background layers, placed instances and creation code.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/types.h"

namespace rt {

class Instance;

// One tile: a w x h cut of a tile picture (a sprite's frame 0) from (sx, sy), laid at (x, y).
// A tile without a picture (-1) draws nothing: it only marks its place for the tile look-ups.
struct Tile {
  int picture = -1;
  int sx = 0, sy = 0, w = 32, h = 32;
  double x = 0, y = 0;
};

// Tiles are grouped in layers named by their depth.
struct TileLayerDef {
  double depth = 0;
  std::vector<Tile> tiles;
};

struct BackgroundDef {
  int picture = -1;  // sprite number
  bool visible = true;
  bool tileX = true, tileY = true;
  double x = 0, y = 0;
  double hspeed = 0, vspeed = 0;  // accumulate each frame
  double alpha = 1;
  bool foreground = false;
  bool operator==(const BackgroundDef&) const = default;
};

// A view shows the room rectangle (x, y, w, h) in the port rectangle of the drawing surface.
struct View {
  bool visible = false;
  double x = 0, y = 0, w = 0, h = 0;
  RectI port;
  // Drawing offset of position and size added by screen shakes; queries never see it.
  double shakeX = 0, shakeY = 0, shakeW = 0, shakeH = 0;
  bool contains(double px, double py) const {  // edges included
    return px >= x && px <= x + w && py >= y && py <= y + h;
  }
  bool operator==(const View&) const = default;
};

struct Placement {
  int kind = -1;
  double x = 0, y = 0;
  // Field values applied right after the create handler, by field name ("roomTP", "xTP").
  std::vector<std::pair<std::string, double>> numbers;
  std::vector<std::pair<std::string, std::string>> texts;
  double xscale = 1, yscale = 1;
  // Further set-up right after the values (a house building its floor, say).
  std::function<void(Instance&)> setup;
};

// A placement of `kind` at (x, y) with no further values.
inline Placement placeAt(int kind, double x, double y) {
  Placement p;
  p.kind = kind;
  p.x = x;
  p.y = y;
  return p;
}

struct RoomDef {
  int index = -1;
  std::string name;
  int width = 640, height = 480;
  bool persistent = false;
  std::vector<TileLayerDef> tileLayers;
  std::vector<BackgroundDef> backgrounds;
  std::vector<Placement> instances;
  std::vector<View> views;  // at most 2: the main view and the fixed second viewport
  Color clearColor = kBlack;
  // The view follows this kind's first instance, clamped to `followArea` (the room when empty).
  int followKind = -1;
  RectI followArea;
  std::function<void()> creationCode;
  // Fills the layers and placements on first use, so start-up does not build every map.
  std::function<void(RoomDef&)> build;
  bool built = false;
};

}  // namespace rt
