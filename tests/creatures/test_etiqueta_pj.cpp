// The player's name, faction tag and pioneer badge hang over the cell below the player: a
// creature standing there is drawn over them, whole, whatever it is and however it came there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "campo.h"
#include "game/controllers.h"
#include "harness/images.h"

namespace {

struct BajoLaEtiqueta {
  const char* nombre;
  int kind;
  double dx;        // from the player's column, on the row below
  bool etiqueta;    // wears a faction tag and the pioneer badge
  bool mascota;     // tamed, following the player
  double profundo;  // the depth it had before (0: fresh; above the player's otherwise)
};

const BajoLaEtiqueta kBajoLaEtiqueta[] = {
    {"a rooster just placed", kinds::npc_gallo, 0, false, false, 0},
    {"a rooster that was sorted above the player", kinds::npc_gallo, 0, true, false, 64},
    {"a pet rooster under the tag and badge", kinds::npc_gallo, 0, true, true, 0},
    {"a snake below and left, under the long tag", kinds::npc_serpiente, -32, true, false, 40},
    {"an ant below and right", kinds::npc_hormiga, 32, true, false, 0},
};

TEST(EtiquetaDelPJ, NeverHidesACreatureOnTheCellBelow) {
  for (const BajoLaEtiqueta& caso : kBajoLaEtiqueta) {
    SCOPED_TRACE(caso.nombre);
    prueba::Campo c(53);
    c.s.frames(120);  // past the arrival's glow
    c.vaciar();
    game::pj& p = *c.p;
    c.s.rt().the<game::opciones>()->opcionInsigniaPionero = 1;
    game::criatura* bicho = c.ponerDe(caso.kind, caso.dx, 32);
    ASSERT_NE(bicho, nullptr);
    bicho->inmovilizado = true;
    bicho->domado = caso.mascota;
    bicho->depth = p.depth + caso.profundo;
    // The same frame twice, with the labels and without them.
    auto cuadro = [&](bool conEtiquetas) {
      p.nombre = conEtiquetas ? "Talvenor" : "";
      p.esArmada = caso.etiqueta && conEtiquetas;
      p.insigniaPionero = caso.etiqueta && conEtiquetas;
      return c.s.renderRegion(p.x - 320, p.y - 152, 640, 304);
    };
    const rt::Image con = cuadro(true), sin = cuadro(false);
    const rt::View& v = c.s.rt().view(0);

    // Where the creature's picture fell, from its own draw command.
    const rt::DrawCmd* suyo = nullptr;
    for (const rt::DrawCmd& cmd : c.s.rt().canvas().commands())
      if (cmd.owner == bicho->id && cmd.type == rt::DrawCmd::Sprite && !suyo) suyo = &cmd;
    ASSERT_NE(suyo, nullptr);
    ASSERT_EQ(suyo->xscale, 1);
    const rt::Sprite& spr = *c.s.rt().sprites().get(suyo->sprite);
    const rt::Image& img = spr.frames.at(size_t(suyo->frame) % spr.frames.size());
    const int x0 = int(std::lround(suyo->x - spr.xorigin - v.x));
    const int y0 = int(std::lround(suyo->y - spr.yorigin - v.y));
    int solidos = 0, tapados = 0, alrededor = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const int px = x0 + x, py = y0 + y;
        ASSERT_TRUE(px >= 0 && py >= 0 && px < con.w && py < con.h);
        const bool difiere = con.at(px, py) != sin.at(px, py);
        if (harness::opaque(img.at(x, y))) {
          ++solidos;
          tapados += difiere;
        } else {
          alrededor += difiere;
        }
      }
    EXPECT_GT(alrededor, 0) << "the labels must show within the creature's picture to count";
    EXPECT_EQ(tapados, 0) << "of " << solidos << " solid pixels of the creature";
  }
}

}  // namespace
