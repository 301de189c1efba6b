// Particles, as small as the weather needs: systems owned by an instance, drawn at a depth.
#pragma once

#include <map>
#include <vector>

#include "runtime/types.h"

namespace rt {

class Canvas;
class Random;

struct ParticleType {
  int sprite = -1;  // -1: a filled square of `size` px
  Color color = kWhite;
  double size = 2;
  double xscale = 1, yscale = 1;
  int life = 60;  // frames, exact
  double speedMin = 1, speedMax = 2;
  double alphaMax = 1;  // alpha rises 0 -> max -> 0 over the life
};

class Particles {
 public:
  int createSystem(InstanceId owner, double depth);
  void destroySystem(int system);
  void destroyOwnedBy(InstanceId owner);
  int addType(const ParticleType& type);
  // n particles at (x, y), or spread evenly over the rectangle, moving along `direction`.
  void burst(int system, int type, double x, double y, int n, double direction, Random& rng);
  void burstRect(int system, int type, double x1, double y1, double x2, double y2, int n,
                 double direction, Random& rng);
  int count(int system) const;
  bool exists(int system) const;
  double depth(int system) const;
  InstanceId owner(int system) const;
  std::vector<int> systems() const;
  // Moves and ages the particles of one system (the runtime skips deactivated owners).
  void step(int system);
  void draw(int system, Canvas& canvas) const;
  void clear();

 private:
  struct P {
    double x, y, vx, vy;
    int type, age;
  };
  struct System {
    InstanceId owner;
    double depth;
    std::vector<P> ps;
  };
  const System* find(int s) const;
  System* find(int s);
  std::vector<ParticleType> types_;
  // Only the living systems: a destroyed one is gone, so that a long play's room changes, each
  // ending some systems and starting others, never leave a growing list to scan.
  std::map<int, System> systems_;
  int nextSystem_ = 0;  // numbers are never given twice
};

}  // namespace rt
