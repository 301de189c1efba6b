#include "hud/pausa.h"

#include <vector>

#include "art/hud_teclas.h"
#include "hud/opcion_sonido.h"
#include "player/alinear_pj.h"
#include "player/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// The controllers that run through a pause: the options, the view, the touch points, the music
// and the switches.
constexpr int kSiempreActivos[] = {
    kinds::opciones,      kinds::control_vista, kinds::control_opciones,
    kinds::control_devices, kinds::control_musica, kinds::sonido_mar,
    kinds::opcion_sonido, kinds::opcion_musica, kinds::control_notificacion_torneos,
};

constexpr double kProfundidadPausa = -11000;  // over the overlay and the floating texts
constexpr double kAnchoPlaca = 120, kAltoPlaca = 40;

}  // namespace

void pausa::onCreate() {
  depth = kProfundidadPausa;
  rt().audio().pauseAll();
  dormirMundo();
}

// Whatever woke up since (a save reactivates every instance) goes back to sleep.
void pausa::onBeginStep() { dormirMundo(); }

void pausa::dormirMundo() {
  std::vector<rt::InstanceId> despiertos{id};
  for (int k : kSiempreActivos)
    rt().forEachKind(k, [&](rt::Instance& i) { despiertos.push_back(i.id); }, true);
  rt().deactivateAllExcept(despiertos);
}

// A press of point 0 anywhere is handled one frame later.
void pausa::onStep() {
  if (rt().input().touch(0).pressed) alarm[0] = 1;
}

void pausa::onAlarm(int t) {
  if (t == 0) reanudar();
}

void pausa::reanudar() {
  if (musicaActivada()) rt().audio().resumeAll();
  rt().reactivateAll();
  // The player goes back onto its cell, so the walk starts clean.
  if (auto* p = rt().the<pj>()) rt().runAs(p, [&] { alinearPJ(*p); });
  rt().destroy(this);
}

void pausa::onDraw() {
  const rt::View& v = rt().view(0);
  double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
  rt::Canvas& c = rt().canvas();
  // The keys and bars sleep and draw nothing: the strip shows its bare plate, not the tiles.
  c.sprite(art::kSprFranjaHud, 0, art::keys::kStripX, art::keys::kStripY);
  c.setColor({30, 26, 42});
  c.setAlpha(0.85);
  c.rect(cx - kAnchoPlaca / 2, cy - kAltoPlaca / 2, cx + kAnchoPlaca / 2, cy + kAltoPlaca / 2);
  c.setAlpha(1);
  c.setColor({14, 12, 20});
  c.rect(cx - kAnchoPlaca / 2, cy - kAltoPlaca / 2, cx + kAnchoPlaca / 2, cy + kAltoPlaca / 2, true);
  c.setFont(rt::Font::Bold11);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  c.setColor({255, 248, 232});
  c.text(cx, cy, kTextoPausa);
}

void registerPausaKinds(rt::KindRegistry& k) { k.add<pausa>(); }

}  // namespace game
