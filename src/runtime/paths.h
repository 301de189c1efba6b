// Paths: a polyline an instance can follow, placed relative to where it starts.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rt {

struct PathDef {
  std::string name;
  std::vector<std::pair<double, double>> points;
  bool closed = false;
};

class Paths {
 public:
  int add(PathDef def);
  const PathDef* get(int index) const;
  int find(const std::string& name) const;  // -1 when unknown
  double length(int index) const;
  // The point at position t in [0, 1] along the path, by length.
  std::pair<double, double> pointAt(int index, double t) const;

 private:
  std::vector<PathDef> defs_;
};

}  // namespace rt
