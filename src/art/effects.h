// The one-shot animations over characters: the level-up burst, the arrival shimmer, the heals
// and the spells on their targets. Each is light rather than matter: a soft glow built up in a
// buffer of intensities and laid down in palette shades whose opacity falls off at the rims,
// so the character under it stays readable. Bindings (chains, rings) are solid metal and magic.
//
// They take the fixed numbers 9900 to 9939. Every origin sits at the feet of a character drawn
// from (16, 46) of its 32 x 48 picture, so an animation at a character's position centres on it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstEffectSprite = 9900;
constexpr int kLastEffectSprite = 9939;

constexpr int kSprEfectoSubirLvl = 9900;      // "spr_efecto_subir_lvl", golden rising ring
constexpr int kSprEfectoLogin = 9901;         // "spr_efecto_login", pale blue column
constexpr int kSprCurarVeneno = 9902;         // "spr_curar_veneno", green swirl
constexpr int kSprCurarHeridasLeves = 9903;   // "spr_curar_heridas_leves", warm motes, ring
constexpr int kSprCurarHeridasGraves = 9904;  // "spr_curar_heridas_graves", a shower of them
constexpr int kSprDardoMagico = 9905;         // "spr_dardo_magico", violet-white impact
constexpr int kSprFlechaMagica = 9906;        // "spr_flecha_magica", violet burst
constexpr int kSprFlechaElectrica = 9907;     // "spr_flecha_electrica", crackling blue burst
constexpr int kSprMisilMagico = 9908;         // "spr_misil_magico", orange-gold blast
constexpr int kSprTormentaDeFuego = 9909;     // "spr_tormenta_de_fuego", flames
constexpr int kSprDescargaElectrica = 9910;   // "spr_descarga_electrica", lightning
constexpr int kSprApocalipsis = 9911;         // "spr_apocalipsis", dark red explosion
constexpr int kSprParalizar = 9912;           // "spr_paralizar", binding rings
constexpr int kSprInmovilizar = 9913;         // "spr_inmovilizar", chains

void paintEffectSprites(rt::SpriteBank& bank);

namespace fx {

// The spells laid over a person paint in a 48 x 64 frame: its middle column and the row of
// the person's feet.
inline constexpr double kPersonCx = 24, kPersonFeet = 56;

// Light added up over a frame, then laid onto the picture in the shades of a ramp.
class Glow {
 public:
  Glow(int w, int h) : w_(w), h_(h), v_(static_cast<size_t>(w) * h, 0.0) {}
  void add(int x, int y, double v);
  // A soft round spot: full at the centre, nothing at radius r.
  void dot(double cx, double cy, double r, double v);
  // A soft stroke of half-width r between two points.
  void stroke(double x0, double y0, double x1, double y1, double r, double v);
  // An elliptical band of half-thickness `t` around (cx, cy); `from`..`to` in turns (0 east,
  // 0.25 south) limits it to an arc.
  void ring(double cx, double cy, double rx, double ry, double t, double v, double from = 0,
            double to = 1);
  double at(int x, int y) const;
  // Intensity 0..1 picks a shade of `ramp` (dark to light) by ordered dither; the faint rims
  // come out translucent.
  void paint(rt::Image& img, std::span<const uint32_t> ramp) const;

 private:
  int w_, h_;
  std::vector<double> v_;
};

// Lays a palette colour on a pixel unmixed, keeping the stronger opacity of the two.
void plot(rt::Image& img, int x, int y, uint32_t colour);
// A four-pointed star of light with arms `arm` long: a white core and tinted tips.
void sparkle(rt::Image& img, int x, int y, int arm, uint32_t tip);
// A jagged bolt from (x0, y0) to (x1, y1) in `steps` kinks, as light into the glow.
void bolt(Glow& g, double x0, double y0, double x1, double y1, int steps, double jag, uint32_t seed,
          double width, double v);
// Where a frame stands in its animation, from just after 0 to just before 1: every frame,
// the first and last too, shows something.
inline double progress(int frame, int frames) { return frames > 0 ? (frame + 0.5) / frames : 0.0; }

void paintLevelUp(rt::Image& img, int frame, int frames);
void paintArrival(rt::Image& img, int frame, int frames);
void paintPoisonCure(rt::Image& img, int frame, int frames);
void paintLightHeal(rt::Image& img, int frame, int frames);
void paintHeavyHeal(rt::Image& img, int frame, int frames);
void paintDartBurst(rt::Image& img, int frame, int frames);
void paintVioletBurst(rt::Image& img, int frame, int frames);
void paintElectricBurst(rt::Image& img, int frame, int frames);
void paintMissileBurst(rt::Image& img, int frame, int frames);
void paintFirestorm(rt::Image& img, int frame, int frames);
void paintLightning(rt::Image& img, int frame, int frames);
void paintApocalypse(rt::Image& img, int frame, int frames);
void paintBindingRings(rt::Image& img, int frame, int frames);
void paintChains(rt::Image& img, int frame, int frames);

}  // namespace fx

}  // namespace art
