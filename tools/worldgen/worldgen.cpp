// worldgen: writes the layout file of every map room (src/data/maps/rm_<n>.map).
//
// Re-run it from the repository root with:
//   cmake -S . -B build/worldgen -G Ninja && cmake --build build/worldgen --target worldgen
//   build/worldgen/tools/worldgen src/data/maps
// Add --overview to print a downscaled picture of the outdoor world first.
//
// The output is the same on every run: one fixed seed and our own hash noise. The outdoor maps
// are windows on one sampled world (FORMAT.md in the maps folder), the underground rooms are
// carved around their doors. Every constraint the game relies on is checked before anything
// is written; a broken one stops the program with a list of what failed and writes nothing.
// The written files are the source from then on and may be edited by hand, but a new run
// overwrites them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/room_table.h"
#include "data/world_grid.h"
#include "generators.h"

namespace worldgen {

std::string mapText(const Map& m, const std::string& header) {
  std::string s = header;
  s += "room " + data::roomName(m.room) + "\n";
  s += "size " + std::to_string(m.cols) + " " + std::to_string(m.rows) + "\n";
  s += "edges " + std::to_string(m.west) + " " + std::to_string(m.east) + " " +
       std::to_string(m.north) + " " + std::to_string(m.south) + "\n";
  s += "terrain\n";
  for (const std::string& row : m.terrain) s += row + "\n";
  s += "objects\n";
  for (const std::string& row : m.objects) s += row + "\n";
  for (const Teleport& t : m.teleports)
    s += "tp " + std::to_string(t.col) + " " + std::to_string(t.row) + " " +
         std::to_string(t.room) + " " + std::to_string(t.x) + " " + std::to_string(t.y) + " " +
         std::to_string(t.level) + "\n";
  for (const Vein& v : m.veins)
    s += "vein " + std::to_string(v.col) + " " + std::to_string(v.row) + " " + v.metal + " " +
         std::to_string(v.shape) + "\n";
  for (const House& h : m.houses) {
    s += (h.type.empty() ? "building " : "house ") + std::to_string(h.col) + " " +
         std::to_string(h.row) + " " + std::to_string(h.style);
    s += (h.type.empty() ? "" : " " + h.type) + "\n";
  }
  for (auto [c, r] : m.nooks) s += "nook " + std::to_string(c) + " " + std::to_string(r) + "\n";
  for (const Piece& p : m.pieces)
    s += "place " + p.kind + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
         (p.values.empty() ? "" : " " + p.values) + "\n";
  return s;
}

}  // namespace worldgen

namespace {

// Written beside the target and renamed over it, so a crash never leaves half a map.
bool writeAtomically(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

std::string headerOf(int room) {
  std::string h = "# " + data::roomName(room) + ": " + data::nombreRegion(room);
  int r, c;
  if (data::celdaDeRoom(room, r, c))
    h += ", grid row " + std::to_string(r) + " column " + std::to_string(c);
  h += "\n# Written by tools/worldgen; edit freely, but a new run overwrites this file.\n";
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir;
  bool overview = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--overview")
      overview = true;
    else
      outDir = a;
  }
  if (outDir.empty()) {
    std::fprintf(stderr, "usage: worldgen [--overview] OUTDIR\n");
    return 2;
  }
  std::vector<worldgen::Map> maps = worldgen::buildOutdoorMaps(overview);
  for (int room = data::kPrimerRoomDeMapa; room <= data::kTotalRooms; ++room)
    if (data::isUndergroundRoom(room)) maps.push_back(worldgen::buildUndergroundRoom(room));

  worldgen::furnishSettlements(maps);
  worldgen::openForests(maps);
  std::vector<std::string> problems = worldgen::checkMaps(maps);
  if (!problems.empty()) {
    for (const std::string& p : problems) std::fprintf(stderr, "worldgen: %s\n", p.c_str());
    std::fprintf(stderr, "worldgen: %zu problems, nothing written\n", problems.size());
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  for (const worldgen::Map& m : maps) {
    std::filesystem::path path = std::filesystem::path(outDir) / (data::roomName(m.room) + ".map");
    if (!writeAtomically(path, worldgen::mapText(m, headerOf(m.room)))) {
      std::fprintf(stderr, "worldgen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  std::printf("worldgen: wrote %zu maps to %s\n", maps.size(), outDir.c_str());
  return 0;
}
