/*
 * Simulates particle systems kept in a map by number, whose particles refer to a shared list of
 * types by index. A type has to be added before a burst can use it; a burst gives each particle a
 * fixed velocity, and each step moves, ages and expires them. Calls naming an unknown system do
 * nothing or return a neutral value.
 */
#include "runtime/particles.h"

#include <cmath>
#include <numbers>

#include "runtime/canvas.h"
#include "runtime/random.h"

namespace rt {

int Particles::createSystem(InstanceId owner, double depth) {
  const int s = nextSystem_++;
  systems_[s] = {owner, depth, {}};
  return s;
}

void Particles::destroySystem(int s) { systems_.erase(s); }

void Particles::destroyOwnedBy(InstanceId owner) {
  std::erase_if(systems_, [owner](const auto& s) { return s.second.owner == owner; });
}

const Particles::System* Particles::find(int s) const {
  auto it = systems_.find(s);
  return it == systems_.end() ? nullptr : &it->second;
}

Particles::System* Particles::find(int s) {
  auto it = systems_.find(s);
  return it == systems_.end() ? nullptr : &it->second;
}

int Particles::addType(const ParticleType& t) {
  types_.push_back(t);
  return static_cast<int>(types_.size()) - 1;
}

void Particles::burst(int s, int type, double x, double y, int n, double direction, Random& rng) {
  // The zero-size rectangle still costs two random draws per particle for its position, so a
  // shortcut here would shift later random results.
  burstRect(s, type, x, y, x, y, n, direction, rng);
}

void Particles::burstRect(int s, int type, double x1, double y1, double x2, double y2, int n,
                          double direction, Random& rng) {
  System* sys = find(s);
  if (!sys || type < 0 || type >= static_cast<int>(types_.size())) return;
  const ParticleType& t = types_[type];
  // Direction 90 at speed 2 gives a vx of about 0 and a vy of -2, upward.
  double rad = direction * std::numbers::pi / 180.0;
  for (int i = 0; i < n; ++i) {
    double px = x1 + (x2 - x1) * rng.unit();
    double py = y1 + (y2 - y1) * rng.unit();
    double sp = rng.uniform(t.speedMin, t.speedMax);
    // Degrees counter-clockwise with y pointing down on screen.
    sys->ps.push_back({px, py, std::cos(rad) * sp, -std::sin(rad) * sp, type, 0});
  }
}

int Particles::count(int s) const {
  const System* sys = find(s);
  return sys ? static_cast<int>(sys->ps.size()) : 0;
}
bool Particles::exists(int s) const { return find(s) != nullptr; }
double Particles::depth(int s) const {
  const System* sys = find(s);
  return sys ? sys->depth : 0;
}
InstanceId Particles::owner(int s) const {
  const System* sys = find(s);
  return sys ? sys->owner : kNoone;
}

// Returns a copy in ascending number order, so a caller may destroy systems while walking it.
std::vector<int> Particles::systems() const {
  std::vector<int> out;
  out.reserve(systems_.size());
  for (const auto& [s, sys] : systems_) out.push_back(s);
  return out;
}

void Particles::step(int s) {
  System* sys = find(s);
  if (!sys) return;
  auto& ps = sys->ps;
  for (auto& p : ps) {
    p.x += p.vx;
    p.y += p.vy;
    ++p.age;
  }
  // Tested after ageing: with life 60 a particle goes in its 60th step.
  std::erase_if(ps, [&](const P& p) { return p.age >= types_[p.type].life; });
}

void Particles::draw(int s, Canvas& canvas) const {
  const System* sys = find(s);
  if (!sys) return;
  for (const auto& p : sys->ps) {
    const ParticleType& t = types_[p.type];
    // Fades in over the first half of the life and out over the second.
    double half = t.life / 2.0;
    // With life 60 and alphaMax 1, age 0 gives 0, 15 gives 0.5, 30 gives 1 and 45 gives 0.5.
    double a = t.alphaMax * (p.age < half ? p.age / half : (t.life - p.age) / half);
    if (t.sprite >= 0) {
      canvas.sprite(t.sprite, 0, p.x, p.y, t.xscale, t.yscale, 0, t.color, a);
    } else {
      // Colour and alpha are canvas state that outlives this call, so both are saved and put back.
      Color c = canvas.color();
      double ca = canvas.alpha();
      canvas.setColor(t.color);
      canvas.setAlpha(a);
      canvas.rect(p.x, p.y, p.x + t.size * t.xscale - 1, p.y + t.size * t.yscale - 1);
      canvas.setColor(c);
      canvas.setAlpha(ca);
    }
  }
}

void Particles::clear() {
  // Types go together with the systems because particles index them; numbering of both restarts at
  // 0.
  systems_.clear();
  types_.clear();
  nextSystem_ = 0;
}

}  // namespace rt
