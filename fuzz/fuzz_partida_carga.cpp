// The fast variant of fuzz_partida: any bytes as a save slot must show on the selection screen
// and load without a crash into a play set whose every value lies in its domain; it stops there,
// with no room built, no frame played and no synced write, so a long run reaches millions of
// inputs. The game runs on sprites of the right names, sizes and masks but no pixels: a
// painted bank is most of the heap that every leak check would scan.
#include <cstdint>
#include <fstream>
#include <vector>

#include "app/game.h"
#include "frontend/cargas.h"
#include "frontend/objetos_basicos.h"
#include "frontend/vista_previa.h"
#include "game/controladores_globales.h"
#include "platform/headless/bare_runtime.h"
#include "revisar_partida.h"

namespace {

// Every sprite of the game as its shape alone: a load reads names and sizes, never pixels.
void formasDeLosSprites(rt::SpriteBank& formas) {
  rt::SpriteBank pintados;
  game::registerSprites(pintados);
  for (int n : pintados.numbers()) {
    const rt::Sprite* s = pintados.get(n);
    rt::Sprite& f = formas.add(s->name, n, s->w, s->h, s->xorigin, s->yorigin);
    f.maskLeft = s->maskLeft;
    f.maskTop = s->maskTop;
    f.maskRight = s->maskRight;
    f.maskBottom = s->maskBottom;
    f.frames.assign(s->frames.size(), rt::Image{});
  }
  formas.setPlaceholder(pintados.placeholder());
}

platform::BareRuntime& juego() {
  static platform::BareRuntime* g = [] {
    auto* b = new platform::BareRuntime;
    game::registerKinds(b->kinds);
    formasDeLosSprites(b->sprites);
    rt::Runtime& r = b->start();
    game::registerRooms(r);
    game::programStart(r);
    r.settle();
    r.collect();
    return b;
  }();
  return *g;
}

// The play set goes as it came, leaving the global controllers for the next input.
void quitarPlaySet(rt::Runtime& r) {
  std::vector<rt::Instance*> quitar;
  for (rt::Instance* i : r.instances()) {
    bool global = false;
    for (int k : game::controladoresGlobales()) global = global || r.isA(*i, k);
    if (!global) quitar.push_back(i);
  }
  for (rt::Instance* i : quitar) r.destroy(i);
  r.collect();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::BareRuntime& g = juego();
  rt::Runtime& r = g.r();
  {
    // Written plainly: the target is the reading, and a synced write would cost more than it.
    std::ofstream(g.dir.path() + "/partida1.ini", std::ios::binary | std::ios::trunc)
        << fuzz::archivoDeLaEntrada(data, size);
  }
  game::DatosPJ filas;
  game::cargarPJs(filas, 1);
  check(filas[1].llena && filas[1].nroRaza >= 0 && filas[1].nroRaza <= 4);
  check(filas[1].pk == 0 || filas[1].pk == 1);
  game::crearObjetosBasicos(1);
  fuzz::revisarPartida(r, false);
  quitarPlaySet(r);
  check(r.countKind(kinds::pj) == 0);
  r.log().clear();  // unknown names from the input, one line each: not kept between inputs
  return 0;
}
