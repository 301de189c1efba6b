#include "game/teclas.h"

#include "art/hud_teclas.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/mensajes.h"
#include "game/toques.h"
#include "game/inventario.h"
#include "game/hechizos.h"
#include "player/meditacion.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr rt::Color kGris{170, 170, 170};
constexpr int kAtacar = 17, kAgarrar = 65, kUsar = 85, kLanzar = 76;

rt::Runtime& run() { return rt::Runtime::current(); }

void preparar(rt::Instance& t, int sprite) {
  t.sprite_index = sprite;
  t.image_speed = 0;
  t.image_index = 0;
  t.image_blend = kGris;
  t.depth = kProfundidadTeclas;
}

// The keys that press a virtual key let it go as soon as no finger, down or lifted, lies on
// them; a lifted finger's last position still counts, so a tap keeps the key pressed until
// its handler has run.
bool algunPuntoSobre(const rt::Instance& t) {
  const rt::Input& in = run().input();
  for (int p = 0; p < 5; ++p)
    if (sobreDibujo(t, in.touch(p).roomX, in.touch(p).roomY)) return true;
  return false;
}

bool vivo() {
  pj* p = rt::the<pj>();
  return p && !p->muerto;
}

bool barraInventario() {
  auto* inv = run().the<inventario>();
  return !inv || inv->visible;
}

// A dead player may still take a boat or use the rune home: the selected item (the first slot
// holding its index) decides.
bool seleccionPermitidaMuerto() {
  auto* inv = run().the<inventario>();
  if (!inv) return false;
  if (inv->seleccionado < 0) return false;
  for (size_t i = 0; i < inv->indiceInv.size(); ++i) {
    if (inv->indiceInv[i] != inv->seleccionado) continue;
    const data::TipoItem tipo = inv->tipoInv[i];
    return tipo == data::TipoItem::Barca || tipo == data::TipoItem::Runa;
  }
  return false;
}

void mostrarMuerto() { mostrarInfo(rt::Runtime::current(), kTextoMuerto); }

template <class T>
void mostrar(bool v) {
  if (T* t = run().the<T>()) t->visible = v;
}

}  // namespace

void terminarTeclaVirtual(int codigo) {
  run().input().release(codigo);
  rt::Instance* tecla = nullptr;
  switch (codigo) {
    case kAtacar:
      if (auto* c = run().the<tecla_ctrl>()) {
        c->teclaApretada = false;
        tecla = c;
      }
      break;
    case kAgarrar: tecla = run().the<tecla_A>(); break;
    case kUsar: tecla = run().the<tecla_U>(); break;
    case kLanzar: tecla = run().the<tecla_lanzar>(); break;
    default: break;
  }
  if (tecla) tecla->alarm[0] = 2;
}

// --- attack -----------------------------------------------------------------------------------

void tecla_ctrl::onCreate() { preparar(*this, art::kSprTeclaCtrl); }

void tecla_ctrl::onStep() {
  rt::Input& in = rt().input();
  if (!algunPuntoSobre(*this)) {
    in.release(kAtacar);
    teclaApretada = false;
    image_index = 0;
    return;
  }
  nuevoToque(*this, [&] {
    if (!vivo()) return mostrarMuerto();
    teclaApretada = true;
    in.press(kAtacar);
    image_index = 1;
  });
}

void tecla_ctrl::onAlarm(int t) {
  if (t == 0) image_index = 0;
}

// --- pick up ----------------------------------------------------------------------------------

void tecla_A::onCreate() { preparar(*this, art::kSprTeclaA); }

void tecla_A::onStep() {
  rt::Input& in = rt().input();
  if (!algunPuntoSobre(*this)) {
    in.release(kAgarrar);
    image_index = 0;
    return;
  }
  nuevoToque(*this, [&] {
    if (!vivo()) return mostrarMuerto();
    in.press(kAgarrar);
    image_index = 1;
  });
}

void tecla_A::onAlarm(int t) {
  if (t == 0) image_index = 0;
}

// --- use --------------------------------------------------------------------------------------

void tecla_U::onCreate() { preparar(*this, art::kSprTeclaU); }

int tecla_U::cuadroNormal() const { return barraInventario() ? 0 : 2; }

void tecla_U::onStep() {
  rt::Input& in = rt().input();
  if (!algunPuntoSobre(*this)) {
    in.release(kUsar);
    image_index = cuadroNormal();
    return;
  }
  // With the spell bar shown this spot is the cast key's: one tap never both casts and uses an
  // item the player cannot see.
  if (!barraInventario()) return;
  nuevoToque(*this, [&] {
    // A dead player with anything else selected gets neither a press nor a message.
    if (!vivo() && !seleccionPermitidaMuerto()) return;
    in.press(kUsar);
    image_index = 1;
  });
}

void tecla_U::onAlarm(int t) {
  if (t == 0) image_index = cuadroNormal();
}

// --- cast -------------------------------------------------------------------------------------

void tecla_lanzar::onCreate() {
  preparar(*this, art::kSprTeclaLanzar);
  depth = kProfundidadTeclas - 1;
  visible = false;  // the inventory bar shows first
}

void tecla_lanzar::onStep() {
  if (barraInventario()) return;
  rt::Input& in = rt().input();
  if (!algunPuntoSobre(*this)) {
    in.release(kLanzar);
    image_index = 0;
    return;
  }
  nuevoToque(*this, [&] {
    if (!vivo()) return mostrarMuerto();
    in.press(kLanzar);
    image_index = 1;
  });
}

void tecla_lanzar::onAlarm(int t) {
  if (t == 0) image_index = 0;
}

// --- the bar swap -----------------------------------------------------------------------------
// The two keys share one spot and trade places one frame after a press, so the key that comes
// into view never takes the touch that brought it.

void tecla_hechizos::onCreate() { preparar(*this, art::kSprTeclaHechizos); }

void tecla_hechizos::onStep() {
  auto* otra = rt().the<tecla_inventario>();
  if (!visible || (otra && otra->visible)) return;
  nuevoToque(*this, [&] {
    mostrar<inventario>(false);
    mostrar<hechizos>(true);
    mostrar<tecla_T>(false);
    mostrar<tecla_lanzar>(true);
    if (auto* u = rt().the<tecla_U>()) u->image_index = 2;
    alarm[0] = 1;
  });
}

void tecla_hechizos::onAlarm(int t) {
  if (t != 0) return;
  visible = false;
  mostrar<tecla_inventario>(true);
}

void tecla_inventario::onCreate() {
  preparar(*this, art::kSprTeclaInventario);
  visible = false;
}

void tecla_inventario::onStep() {
  auto* otra = rt().the<tecla_hechizos>();
  if (!visible || (otra && otra->visible)) return;
  nuevoToque(*this, [&] {
    mostrar<inventario>(true);
    mostrar<hechizos>(false);
    mostrar<tecla_T>(true);
    mostrar<tecla_lanzar>(false);
    if (auto* u = rt().the<tecla_U>()) u->image_index = 0;
    alarm[0] = 1;
  });
}

void tecla_inventario::onAlarm(int t) {
  if (t != 0) return;
  visible = false;
  mostrar<tecla_hechizos>(true);
}

// --- meditate ---------------------------------------------------------------------------------

void tecla_f6::onCreate() { preparar(*this, art::kSprTeclaF6); }

void tecla_f6::onStep() {
  pj* p = rt::the<pj>();
  image_index = p && p->meditando ? 1 : 0;
  nuevoToque(*this, [&] {
    if (!p) return;
    if (p->muerto) return mostrarMuerto();
    if (!p->puedeMoverse || algunaFlechaApretada()) {
      mostrarInfo(rt(), kTextoMeditarEnMovimiento);
      return;
    }
    rt().input().press(kTeclaMeditar);  // no handler takes it; the meditation lets it go
    if (teclaApretada)
      teclaApretada = false;  // meditation stops at the player's next step
    else if (p->mana < p->manaMax)
      teclaApretada = true;  // full mana: nothing to meditate for, and nothing to say
  });
}

}  // namespace game
