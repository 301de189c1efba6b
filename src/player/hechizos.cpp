/*
 * Keeps the spell book as parallel columns that share a slot number, and turns touches into
 * choosing and moving spells. A first tap chooses a spell and opens a short window; a second tap
 * on the same slot within it starts a move, and the next tap on a cell drops the spell there. The
 * chosen spell is held by its number, not its slot, and the L key arms the player to cast it. Two
 * pages share one strip, and a separate button flips between them.
 */
#include "game/hechizos.h"

#include <utility>

#include "art/hud_hechizos.h"
#include "data/hechizos_tabla.h"
#include "game/controllers.h"
#include "game/paneles.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "game/pj.h"
#include "runtime/input.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr int kMago = 7;
constexpr double kVentanaDobleToque = 15;
constexpr int kSlotsPorPagina = 10, kColumnas = 5;
// Where the page and its cells lie in the second viewport.
constexpr double kFondoX = 121, kFondoY = 8;
constexpr double kNombreX = 153, kNombreY = 20, kMarcaX = 154, kMarcaY = 24;
constexpr double kAnchoCelda = 64, kAltoCelda = 32, kSeparacionLineas = 9;
constexpr double kPaginaDelBotonX = 87;

bool algunToqueAbajo(const rt::Input& in) {
  for (int p = 0; p < 5; ++p)
    if (in.touch(p).down) return true;
  return false;
}

// Claims the touch point while a handler runs, so the keys and the map leave it alone.
template <class Accion>
void conPuntoTomado(rt::Runtime& r, int d, Accion accion) {
  auto* dev = r.the<control_devices>();
  // The claim lasts only for the call and is released right after it, so the action must do its
  // work at once.
  if (dev) dev->devicesL[static_cast<size_t>(d)] = true;
  accion();
  if (dev) dev->devicesL[static_cast<size_t>(d)] = false;
}

bool inventarioVisible(rt::Runtime& r) {
  auto* inv = r.the<inventario>();
  return inv && inv->visible;
}

}  // namespace

void hechizos::fields(rt::Fields& f) {
  f("maximoHechizos", maximoHechizos)("indiceHechizos", indiceHechizos)(
      "nombreHechizos", nombreHechizos)("tipoHechizos", tipoHechizos)("manaHechizos", manaHechizos)(
      "energiaHechizos", energiaHechizos)("skillHechizos", skillHechizos)(
      "efectoMinHechizos", efectoMinHechizos)("efectoMaxHechizos", efectoMaxHechizos)(
      "palabrasMagicasHechizos", palabrasMagicasHechizos)("seleccionado", seleccionado)(
      "moviendoHechizo", moviendoHechizo)("posHechizoAMover", posHechizoAMover)(
      "dobleClic", dobleClic)("posDobleClic", posDobleClic)("primerPanel", primerPanel);
}

// A slot number outside the book is ignored. A spell number without a row empties the slot, and -1
// in the index column is the mark of an empty slot that the other methods test.
void hechizos::llenarSlot(int s, int n) {
  if (s < 0 || s >= kSlotsHechizos) return;
  const data::FilaHechizo* fila = data::filaHechizo(n);
  indiceHechizos[s] = fila ? n : -1;
  nombreHechizos[s] = fila ? fila->nombre : "";
  tipoHechizos[s] = fila ? fila->tipo : "";
  manaHechizos[s] = fila ? fila->mana : 0;
  energiaHechizos[s] = fila ? fila->energia : 0;
  skillHechizos[s] = fila ? fila->skill : 0;
  efectoMinHechizos[s] = fila ? fila->efectoMin : 0;
  efectoMaxHechizos[s] = fila ? fila->efectoMax : 0;
  palabrasMagicasHechizos[s] = fila ? fila->palabras : "";
}

// Asking for -1 finds the lowest empty slot, which is how a new spell gets its place.
int hechizos::slotDe(int n) const {
  for (int s = 0; s < kSlotsHechizos; ++s)
    if (indiceHechizos[s] == n) return s;
  return -1;
}

// The book's cells are two of the inventory's side by side, over the same strip.
int hechizos::slotBajo(double tx, double ty) const {
  // The namespace qualifier is needed: without it the call would resolve to this method and
  // recurse without end.
  int celda = game::slotBajo(tx, ty);
  if (celda < 0) return -1;
  // Inventory cell 13 is in row 1, and its column 3 halves to 1, so it gives slot 6 on the first
  // page and 16 on the second.
  int fila = celda / 10, columna = (celda % 10) / 2;
  return kColumnas * fila + columna + (primerPanel ? 0 : kSlotsPorPagina);
}

void hechizos::onCreate() {
  visible = false;  // the inventory bar shows first
  depth = -9010;    // over the strip's plate, with the inventory
  for (int s = 0; s < kSlotsHechizos; ++s) llenarSlot(s, -1);
  // The class is read once here, so the mage's starting spell depends on the player existing
  // before the book.
  auto* p = rt().the<pj>();
  if (p && static_cast<int>(p->clase) == kMago) llenarSlot(0, data::hechizoDardoMagico);
}

void terminarMovimientoHechizo(rt::Runtime& r) {
  if (auto* libro = r.the<hechizos>()) libro->moviendoHechizo = false;
}

void hechizos::onAlarm(int t) {
  if (t == kAlarmaPosDobleClic) posDobleClic = -1;
  if (t == kAlarmaDobleClic) dobleClic = false;
}

void hechizos::onStep() {
  rt::Runtime& r = rt();
  const rt::Input& in = r.input();
  if (!algunToqueAbajo(in)) return;
  // Only a touch that began in this step counts, so a finger held down does not choose, move or
  // drop again.
  int d = elegirDeviceLibre();
  if (d < 0 || !in.touch(d).pressed) return;
  int slot = slotBajo(in.touch(d).roomX, in.touch(d).roomY);
  auto* p = r.the<pj>();
  bool vivo = p && !p->muerto;
  if (!dobleClic && visible && !moviendoHechizo) {
    if (vivo && slot >= 0) conPuntoTomado(r, d, [&] { tocarParaElegir(slot); });
  } else if (!dobleClic && visible) {
    dobleClic = false;
    alarm[kAlarmaDobleClic] = -1;
    seleccionado = -1;
    // A tap outside the cells clears the choice but leaves the move pending, so the page can be
    // flipped before the spell is dropped.
    if (slot >= 0) conPuntoTomado(r, d, [&] { soltar(slot); });
  } else if (dobleClic) {
    // Reached even with the book hidden, so that a window left open is still closed by the next
    // tap.
    segundoToque(slot);
  }
}

void hechizos::tocarParaElegir(int slot) {
  cerrarSkillsLibres(rt());
  dobleClic = true;
  // A countdown already running is not extended, so the window stays 15 frames from when it was
  // started.
  if (alarm[kAlarmaDobleClic] < 0) alarm[kAlarmaDobleClic] = kVentanaDobleToque;
  int n = indiceHechizos[slot];
  // Only a newly chosen spell records its slot for the double tap. Tapping the spell that is
  // already chosen clears the choice instead and records nothing.
  if (n != -1 && n != seleccionado) {
    seleccionado = n;
    posDobleClic = slot;
    alarm[kAlarmaPosDobleClic] = kVentanaDobleToque;
    return;
  }
  // The selected spell again, or an empty slot: nothing stays chosen, and an armed cast is off.
  seleccionado = -1;
  if (auto* p = rt().the<pj>()) p->atacaConHechizo = false;
}

void hechizos::soltar(int slot) {
  // The move ends whatever follows. Dropping on an empty slot moves the spell, and dropping on a
  // full one exchanges the two.
  moviendoHechizo = false;
  cerrarSkillsLibres(rt());
  int origen = posHechizoAMover;
  if (origen >= 0 && origen < kSlotsHechizos && indiceHechizos[origen] != -1)
    intercambiar(origen, slot);
}

void hechizos::segundoToque(int slot) {
  // Any second tap closes the window. A quick tap on another spell therefore clears the choice
  // without choosing the new one, which takes a further tap.
  dobleClic = false;
  alarm[kAlarmaDobleClic] = -1;
  auto* t = rt().the<tecla_T>();
  bool soltando = t && t->teclaApretada;
  if (!visible || soltando || slot < 0) return;
  cerrarSkillsLibres(rt());
  seleccionado = -1;
  if (indiceHechizos[slot] != -1 && slot == posDobleClic) {
    moviendoHechizo = true;
    posHechizoAMover = slot;
  }
}

// Each column must be exchanged, or a spell would keep the name, cost or effect of another. A new
// column has to be added here and in the slot filler.
void hechizos::intercambiar(int a, int b) {
  if (a == b) return;
  auto cambiar = [&](auto& columna) { std::swap(columna[a], columna[b]); };
  cambiar(indiceHechizos);
  cambiar(nombreHechizos);
  cambiar(tipoHechizos);
  cambiar(manaHechizos);
  cambiar(energiaHechizos);
  cambiar(skillHechizos);
  cambiar(efectoMinHechizos);
  cambiar(efectoMaxHechizos);
  cambiar(palabrasMagicasHechizos);
}

void hechizos::onKeyPress(int key) {
  if (key != rt::key::kL) return;
  auto* p = rt().the<pj>();
  // Arming needs a chosen spell and a player free to attack; otherwise the press has no effect,
  // but the virtual key is still released.
  if (p && seleccionado != -1 && p->puedeAtacar) p->atacaConHechizo = true;
  terminarTeclaVirtual(rt::key::kL);
}

void hechizos::onDraw() {
  if (!visible) return;
  rt::Runtime& r = rt();
  const rt::View& v = r.view(1);
  rt::Canvas& c = r.canvas();
  c.sprite(art::kSprFondoHechizos, 0, v.x + kFondoX, v.y + kFondoY, 1, 1, 0, rt::kWhite, 0.5);
  const int primero = primerPanel ? 0 : kSlotsPorPagina;
  // Slot 17 becomes 7 within its page, hence column 2 and row 1, and its name is drawn 128 pixels
  // right of and 32 below the first cell's.
  auto columna = [](int s) { return (s % kSlotsPorPagina) % kColumnas; };
  auto fila = [](int s) { return (s % kSlotsPorPagina) / kColumnas; };
  c.setFont(rt::Font::Bold7);
  c.setColor({255, 255, 255});
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  for (int s = primero; s < primero + kSlotsPorPagina; ++s) {
    if (indiceHechizos[s] == -1) continue;
    c.textExt(v.x + kNombreX + kAnchoCelda * columna(s), v.y + kNombreY + kAltoCelda * fila(s),
              nombreHechizos[s], kSeparacionLineas, kAnchoCelda);
  }
  c.setHAlign(rt::HAlign::Left);
  c.setVAlign(rt::VAlign::Top);
  auto marcar = [&](int sprite, int s) {
    c.sprite(sprite, 0, v.x + kMarcaX + kAnchoCelda * columna(s),
             v.y + kMarcaY + kAltoCelda * fila(s));
  };
  if (moviendoHechizo) {
    int s = posHechizoAMover;
    // The spell being moved may lie on the other page, and then no mark is drawn. The marks for
    // choice and skill are left out during a move.
    if (s >= primero && s < primero + kSlotsPorPagina) marcar(art::kSprMoviendoHechizo, s);
    return;
  }
  auto* p = r.the<pj>();
  const double magia = p ? p->skills[0] : 0;
  for (int s = primero; s < primero + kSlotsPorPagina; ++s) {
    if (indiceHechizos[s] == -1) continue;
    // A skill equal to the requirement is enough. Without a player the skill counts as 0, so
    // spells with a requirement above that are marked.
    if (skillHechizos[s] > magia) marcar(art::kSprHechizoInvalido, s);
    if (indiceHechizos[s] == seleccionado) marcar(art::kSprBordeHechizos, s);
  }
}

int agregarHechizo(int indiceItem) {
  auto* libro = rt::Runtime::current().the<hechizos>();
  int n = indiceItem - data::kPrimerPergamino;
  // Nothing changes when there is no book, when the item matches no spell or when the spell is
  // already known; a full book also returns 0 below.
  if (!libro || !data::filaHechizo(n) || libro->slotDe(n) >= 0) return 0;
  int libre = libro->slotDe(-1);
  if (libre < 0) return 0;
  libro->llenarSlot(libre, n);
  // Learning a spell drops the current choice.
  libro->seleccionado = -1;
  return 1;
}

void cambiar_vista_hechizos::onCreate() {
  sprite_index = art::kSprCambiarVistaHechizos;
  image_speed = 0;
  depth = kProfundidadTeclas;
}

void cambiar_vista_hechizos::onStep() {
  rt::Runtime& r = rt();
  auto* libro = r.the<hechizos>();
  const bool inventarioOculto = !inventarioVisible(r);
  visible = inventarioOculto;
  image_index = !libro || libro->primerPanel ? 0 : 1;
  // One pixel above where the room puts it, level with the inventory's move button.
  x = r.view(1).x + kPaginaDelBotonX;
  // The position is set before the touch is tested, because the button's box has to follow the
  // second view.
  y = ystart - 1;
  int d = elegirDeviceLibre();
  if (d < 0) return;
  const rt::TouchPoint& t = r.input().touch(d);
  if (!t.pressed || !r.box(*this).contains(t.roomX, t.roomY)) return;
  conPuntoTomado(r, d, [&] {
    // With the inventory showing, the touch is claimed but the page stays as it was.
    if (inventarioOculto && libro) libro->primerPanel = !libro->primerPanel;
  });
}

}  // namespace game
