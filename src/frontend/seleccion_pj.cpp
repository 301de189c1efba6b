/*
 * Runs the character selection screen around one controller, which holds the chosen slot and the
 * rows read from the nine files. Slot buttons set the choice; play, delete and restore then act on
 * it. Deleting takes two presses: the first creates a confirming area over the delete button, the
 * second lands on that area. In tournament mode, taken from a pending notice when the controller
 * is created, only eligible slots can be chosen and playing first moves the character to the
 * tournament. Messages and the armed delete lapse by alarm.
 */
#include "frontend/seleccion_pj.h"
#include "towns/herrero_experto.h"

#include <string>
#include <utility>

#include "art/frontend_seleccion.h"
#include "data/room_table.h"
#include "frontend/backups.h"
#include "frontend/borrado_partida.h"
#include "frontend/cargas.h"
#include "game/ini_access.h"
#include "runtime/kinds.h"
#include "runtime/room.h"
#include "runtime/runtime.h"

namespace game {

namespace {

namespace laySeleccion = art::seleccion;

constexpr rt::Color kRojoMensaje{255, 0, 0};
constexpr double kInterlineado = 10;
// Relative to a slot button's point: where its refusal shows, and the width it wraps at.
constexpr double kErrorDx = 44, kErrorDy = 5, kErrorAncho = 89;

rt::Runtime& runtime() { return rt::Runtime::current(); }
control_seleccionarPJ* controlSeleccion() { return runtime().the<control_seleccionarPJ>(); }
control_notificacion_torneos* torneos() { return runtime().the<control_notificacion_torneos>(); }

// Gives -1 for a name the bank lacks, instead of asking for its number.
int numeroSprite(const char* nombre) {
  const rt::SpriteBank& s = runtime().sprites();
  return s.has(nombre) ? s.number(nombre) : -1;
}

// Every message of this screen: red, bold 7, centred on its point, 10 pixels a line.
void mensaje(double x, double y, const char* texto, double ancho) {
  rt::Canvas& c = runtime().canvas();
  c.setFont(rt::Font::Bold7);
  c.setColor(kRojoMensaje);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  c.textExt(x, y, texto, kInterlineado, ancho);
}

void quitarRestaurar() { runtime().destroyAll<restaurar_PJ>(); }

void desarmarBorrado() {
  if (auto* b = runtime().the<seleccionarPJ_borrar>()) b->desarmar();
}

// Each slot button takes its flag again: the characters a delete moved are judged anew.
void refrescarElegibles() {
  // The flags count from 0 and the slots from 1: slot 3 takes entry 2.
  auto* t = torneos();
  if (!t) return;
  for (int n = 1; n <= kPartidas; ++n)
    if (auto* b = botonRanura(n)) b->elegible = t->PJsAptosParaTorneo[n - 1] == 1;
}

// Slot n's file and backup go; every later one moves down a number, gaps included.
void borrarArchivos(int n, const filaPJ& fila) {
  // The herrero file is found through the character's name, so `fila` must still be the row read
  // before the delete; an empty row has no name to use.
  borrarPartida(runtime().storage(), n, fila.llena ? archivoHerrero(fila.nombre) : "");
}

// Expands 0 to 8 into the kinds for slots 1 to 9, one add for each.
template <int... N>
void registrarRanuras(rt::KindRegistry& k, const rt::KindRegistry::Options& o,
                      std::integer_sequence<int, N...>) {
  (k.add<seleccionarPJ_ranura<N + 1>>(o), ...);
}

}  // namespace

// --- the controller ---------------------------------------------------------------------------

void control_seleccionarPJ::onCreate() {
  depth = 10;  // the highlight and the figures lie under the buttons and their messages
  auto* t = torneos();
  modoTorneo = t && t->recibioNotificacion;
  // -1 means no slot is chosen.
  elegido = -1;
  datosPJ = DatosPJ{};
  for (int n = 1; n <= kPartidas; ++n) cargarPJs(datosPJ, n);
  if (modoTorneo && t) {
    // The notice is used up here, so a controller created later does not enter the mode again
    // without a new one.
    t->recibioNotificacion = false;
    // Already on the screen, a request for it would rebuild it and lose the mode.
    if (rt().room() != data::kRmSeleccionarPJ) rt().goToRoom(data::kRmSeleccionarPJ);
  }
}

void control_seleccionarPJ::onDraw() {
  if (rt().room() != data::kRmSeleccionarPJ) return;
  const int n = static_cast<int>(elegido);
  if (n >= 1 && n <= kPartidas)
    rt().canvas().sprite(numeroSprite("spr_PJ_seleccionado"), 0, laySeleccion::slotX(n),
                         laySeleccion::slotY(n));
  // Drawn after the highlight, so the chosen character stands on top of it.
  for (int k = 1; k <= kPartidas; ++k) dibujarPJ(datosPJ, k);
}

int control_seleccionarPJ::partidaElegida() const {
  const int n = static_cast<int>(elegido);
  // The comparison with `elegido` rejects fractions: 2.5 becomes 2, which differs. The file is
  // looked for last and on every call, so a choice stops counting as soon as its file is gone.
  return n >= 1 && n <= kPartidas && n == elegido && existePartida(n) ? n : -1;
}

void control_seleccionarPJ::borrarElegido() {
  const int n = partidaElegida();
  if (n < 0) return;
  if (auto* b = rt().the<seleccionarPJ_borrar>()) b->alarm[0] = -1;
  // Must come before the rows are read again, since it needs the deleted character's name.
  borrarArchivos(n, datosPJ[n]);
  // All rows are read again because later files change number: after deleting slot 3, the former
  // slot 4 is slot 3.
  for (int k = 1; k <= kPartidas; ++k) cargarPJs(datosPJ, k);
  if (modoTorneo) {
    // The flags are recalculated first; the buttons then copy them.
    recalcularAptosParaTorneo();
    refrescarElegibles();
  }
  desarmarBorrado();
  quitarRestaurar();
}

void control_seleccionarPJ::jugarElegido() {
  const int n = partidaElegida();
  if (n < 0) return;
  if (modoTorneo) {
    // The saved room and position are replaced before cargarPartida, so the game opens at the
    // tournament.
    if (abrirPartida(rt(), archivoPartida(n))) {
      write(rt(), "room", "room", kRoomTorneo);
      write(rt(), "obj_pj", "x", kXTorneo);
      write(rt(), "obj_pj", "y", kYTorneo);
      cerrarPartida(rt());
    }
    terminarModoTorneo();
  }
  cargarPartida(n);
}

// The buttons keep their own `elegible` copies, which no longer matter: outside the mode every
// slot is accepted.
void control_seleccionarPJ::terminarModoTorneo() {
  modoTorneo = false;
  if (auto* t = torneos()) t->PJsAptosParaTorneo.fill(0);
}

// --- the slot buttons ---------------------------------------------------------------------------

boton_ranura_PJ* botonRanura(int n) {
  if (n < 1 || n > kPartidas) return nullptr;
  // Relies on the nine slot kinds having consecutive numbers, and on each deriving from
  // boton_ranura_PJ for the cast. Slot 3 is seleccionarPJ_1 + 2. Null when the button does not
  // exist.
  return static_cast<boton_ranura_PJ*>(runtime().firstOf(kinds::seleccionarPJ_1 + n - 1, true));
}

void boton_ranura_PJ::onCreate() {
  sprite_index = numeroSprite("spr_mascara_ranura_PJ");
  image_speed = 0;
  auto* t = torneos();
  elegible = t && t->PJsAptosParaTorneo[ranura() - 1] == 1;
  dibujarErrorElegible = false;
}

void boton_ranura_PJ::onTouchPressed() {
  // Any slot press, even a refused one, withdraws a pending delete, so a confirmation cannot fall
  // on a character chosen after it was asked.
  desarmarBorrado();
  auto* c = controlSeleccion();
  if (!c) return;
  if (elegible || !c->modoTorneo) {
    const int n = ranura();
    // An empty slot can be chosen too; partidaElegida then turns it down because it has no file.
    c->elegido = n;
    quitarRestaurar();
    const filaPJ& fila = c->datosPJ[n];
    if (fila.llena && fila.nombre == kNombreReservado)
      rt().create<restaurar_PJ>(x, y + laySeleccion::kRestoreDy);
    return;
  }
  // A refusal leaves the earlier choice as it was.
  dibujarErrorElegible = true;
  alarm[0] = kFramesMensajeSeleccion;
}

void boton_ranura_PJ::onAlarm(int timer) {
  if (timer == 0) dibujarErrorElegible = false;
}

void boton_ranura_PJ::onDraw() {
  if (dibujarErrorElegible) mensaje(x + kErrorDx, y + kErrorDy, kTextoNivelMenor, kErrorAncho);
}

// --- play, delete, back, restore
// ------------------------------------------------------------------

void seleccionarPJ_elegir::onCreate() {
  sprite_index = numeroSprite("spr_seleccionarPJ_elegir");
  image_speed = 0;
}

void seleccionarPJ_elegir::onStep() {
  auto* c = controlSeleccion();
  // Checked on each step, so the picture follows choices and deletes without being told: frame 1
  // when there is a file to play, otherwise 0.
  image_index = c && c->partidaElegida() > 0 ? 1 : 0;
}

void seleccionarPJ_elegir::onTouchPressed() {
  if (auto* c = controlSeleccion()) c->jugarElegido();
}

void seleccionarPJ_borrar::onCreate() {
  sprite_index = numeroSprite("spr_mascara_borrar_PJ");
  image_speed = 0;
  confirmado = false;
}

void seleccionarPJ_borrar::onTouchPressed() {
  if (confirmado) return;  // the confirming area takes this touch
  auto* c = controlSeleccion();
  if (!c || c->partidaElegida() < 0) return;
  confirmado = true;
  alarm[0] = kFramesMensajeSeleccion;
  // Both prompts are drawn at the same point, so the back button's warning must go before this one
  // shows.
  if (auto* v = rt().the<seleccionarPJ_volver>()) v->ocultarAviso();
  if (!rt().exists<seleccionarPJ_confirmar_borrar>())
    rt().create<seleccionarPJ_confirmar_borrar>(x, y);
}

void seleccionarPJ_borrar::onAlarm(int timer) {
  // With no confirmation in time, the delete is called off and its area removed.
  if (timer == 0) desarmar();
}

void seleccionarPJ_borrar::onDraw() {
  if (confirmado)
    mensaje(laySeleccion::kPromptX, laySeleccion::kPromptY, kTextoConfirmarBorrado,
            laySeleccion::kPromptWrap);
}

// Flag, alarm and confirming area go together: a leftover area would still delete on a press, and
// a leftover alarm could cut the next prompt short.
void seleccionarPJ_borrar::desarmar() {
  confirmado = false;
  alarm[0] = -1;
  rt().destroyAll<seleccionarPJ_confirmar_borrar>();
}

void seleccionarPJ_confirmar_borrar::onCreate() {
  sprite_index = numeroSprite("spr_mascara_borrar_PJ");
  image_speed = 0;
}

void seleccionarPJ_confirmar_borrar::onTouchPressed() {
  // No further question is asked; borrarElegido also removes this area by disarming the delete
  // button.
  if (auto* c = controlSeleccion()) c->borrarElegido();
}

void seleccionarPJ_volver::onCreate() {
  sprite_index = numeroSprite("spr_mascara_volver_PJ");
  image_speed = 0;
  dibujaWarningModoTorneo = false;
}

void seleccionarPJ_volver::onTouchPressed() {
  auto* c = controlSeleccion();
  // In tournament mode the first press only warns, and a second one while the warning shows
  // leaves. Outside it the first press leaves.
  if (c && c->modoTorneo && !dibujaWarningModoTorneo) {
    dibujaWarningModoTorneo = true;
    alarm[0] = kFramesMensajeSeleccion;
    desarmarBorrado();
    return;
  }
  ocultarAviso();
  rt().goToRoom(data::kRmMenuPrincipal);
  if (c) {
    // Leaving turns the tournament down: the mode ends and the eligibility flags are cleared.
    c->terminarModoTorneo();
    c->elegido = -1;
  }
}

void seleccionarPJ_volver::onAlarm(int timer) {
  if (timer == 0) dibujaWarningModoTorneo = false;
}

void seleccionarPJ_volver::onDraw() {
  if (dibujaWarningModoTorneo)
    mensaje(laySeleccion::kPromptX, laySeleccion::kPromptY, kTextoRechazarTorneo,
            laySeleccion::kPromptWrap);
}

void seleccionarPJ_volver::ocultarAviso() {
  dibujaWarningModoTorneo = false;
  alarm[0] = -1;
}

void restaurar_PJ::onCreate() {
  sprite_index = numeroSprite("spr_restaurar_PJ");
  image_speed = 0;
}

void restaurar_PJ::onTouchPressed() {
  auto* c = controlSeleccion();
  if (!c) return;
  const int n = static_cast<int>(c->elegido);
  // When the restore fails the button stays, so it can be pressed again.
  if (n < 1 || n > kPartidas || !restaurarPartida(n)) return;
  // One row is enough here, as a restore moves no other slot.
  cargarPJs(c->datosPJ, n);
  rt().destroy(this);
}

// --- registration and layout ------------------------------------------------------------------

void registerSeleccionKinds(rt::KindRegistry& k) {
  // One of each on the screen: listed with their fields in the driver's dump.
  const rt::KindRegistry::Options uno{.singleton = true};
  k.add<control_seleccionarPJ>(uno);
  registrarRanuras(k, uno, std::make_integer_sequence<int, kPartidas>{});
  k.add<seleccionarPJ_elegir>(uno);
  k.add<seleccionarPJ_borrar>(uno);
  k.add<seleccionarPJ_confirmar_borrar>(uno);
  k.add<seleccionarPJ_volver>(uno);
  k.add<restaurar_PJ>(uno);
}

void laySeleccionRoom(rt::RoomDef& def) {
  // The picture is looked up when the room is first entered, once every sprite is painted.
  def.build = [](rt::RoomDef& d) {
    rt::BackgroundDef fondo;
    fondo.picture = numeroSprite("bck_seleccionarPJ");
    fondo.tileX = fondo.tileY = false;
    d.backgrounds = {fondo};
  };
  // The confirming area and the restore button are not placed; presses create them when needed.
  def.instances = {rt::placeAt(kinds::control_seleccionarPJ, 0, 0)};
  // The buttons stand at the same points the controller uses for the highlight.
  for (int n = 1; n <= kPartidas; ++n)
    def.instances.push_back(rt::placeAt(kinds::seleccionarPJ_1 + n - 1, laySeleccion::slotX(n),
                                        laySeleccion::slotY(n)));
  def.instances.push_back(
      rt::placeAt(kinds::seleccionarPJ_elegir, laySeleccion::kPlayX, laySeleccion::kPlayY));
  def.instances.push_back(
      rt::placeAt(kinds::seleccionarPJ_borrar, laySeleccion::kDeleteX, laySeleccion::kDeleteY));
  def.instances.push_back(
      rt::placeAt(kinds::seleccionarPJ_volver, laySeleccion::kBackX, laySeleccion::kBackY));
}

}  // namespace game
