/*
 * Runs the name keyboard: a new press becomes a key number in teclaEn, and presionarTecla edits
 * the name or calls listo. That either shows a timed refusal or hands the name to nombrePJ and
 * changes room. Key numbers run row by row from the top left, and the labels, the touch test and
 * the highlight all rely on that numbering.
 */
#include "frontend/nombre_pj.h"

#include <cmath>

#include "art/frontend_creation.h"
#include "data/room_table.h"
#include "frontend/creacion_botones.h"
#include "runtime/runtime.h"

namespace game {

namespace {
namespace lay = art::creation;

// Keys 0 to 25 are capitals and 26 to 51 small letters; then come 52 to 56 for space, 57 to 61 for
// erase and 62 to 64 for done. Key 27, for example, gives 'a' + 1 = 'b'.
constexpr int kPrimeraEspacio = 52, kPrimeraBorrar = 57, kPrimeraListo = 62;
constexpr int kFramesResaltada = 6;

std::string letraDeTecla(int t) {
  if (t < 26) return std::string(1, char('A' + t));
  if (t < kPrimeraEspacio) return std::string(1, char('a' + t - 26));
  if (t < kPrimeraBorrar) return "Espacio";
  if (t < kPrimeraListo) return "Borrar";
  return "Listo";
}

// The rectangle of a key's face; the three wide keys light as a whole.
void caraDeTecla(int t, int& x0, int& w) {
  int col = t % lay::kKeyColumns;
  // A wide key spans several key numbers of the last row. Key 59 gives first 5 and count 5, so the
  // whole erase key lights whichever of its cells was pressed.
  if (t >= kPrimeraEspacio) {
    int first = t < kPrimeraBorrar ? 0 : t < kPrimeraListo ? 5 : 10;
    int count = t < kPrimeraListo ? 5 : 3;
    x0 = lay::kKeysLeft + first * lay::kKeySize;
    w = count * lay::kKeySize;
    return;
  }
  x0 = lay::kKeysLeft + col * lay::kKeySize;
  w = lay::kKeySize;
}
}  // namespace

int teclaEn(double x, double y, int anchoPantalla) {
  const double dx = x - lay::kKeysLeft, dy = y - lay::kKeysTop;
  const int alto = lay::kKeyRows * lay::kKeySize;
  // The right limit mirrors the left margin, so it depends on the screen width and may lie beyond
  // the last column; col is checked again for that reason.
  if (dx < 0 || x > anchoPantalla - lay::kKeysLeft || dy < 0 || dy > alto) return -1;
  const int col = static_cast<int>(std::floor(dx / lay::kKeySize));
  if (col >= lay::kKeyColumns) return -1;
  // ceil - 1 gives a bottom edge to the row above it: dy of exactly two key sizes is row 1. At dy
  // 0 it would give row -1, so the first row is handled apart.
  const int fila = dy <= lay::kKeySize ? 0 : static_cast<int>(std::ceil(dy / lay::kKeySize)) - 1;
  return lay::kKeyColumns * fila + col;
}

std::string recortarNombre(std::string_view nombre) {
  while (!nombre.empty() && nombre.front() == ' ') nombre.remove_prefix(1);
  while (!nombre.empty() && nombre.back() == ' ') nombre.remove_suffix(1);
  return std::string(nombre);
}

bool nombreEnUso(std::string_view nombre) {
  for (int n = 1; n <= kPartidas; ++n)
    if (nombreEnPartida(n, " ") == nombre) return true;  // " " is no one's name
  return false;
}

void room_nombre::onCreate() {
  nombre.clear();
  dibuja = 0;
  for (int t = 0; t < kTeclas; ++t) letras[t] = letraDeTecla(t);
}

void room_nombre::onStep() {
  // Counted down before the touch is read, so a key pressed in this step starts with its full
  // time.
  if (framesResaltada_ > 0 && --framesResaltada_ == 0) resaltada_ = -1;
  const rt::TouchPoint& p = rt().input().touch(0);
  if (!p.pressed) return;
  // A press off the keyboard arrives as -1, which presionarTecla turns away.
  presionarTecla(teclaEn(p.roomX, p.roomY, rt().roomWidth()));
}

bool room_nombre::presionarTecla(int tecla) {
  if (tecla < 0 || tecla >= kTeclas) return false;
  resaltada_ = tecla;
  framesResaltada_ = kFramesResaltada;
  const std::string& letra = letras[tecla];
  // At 15 characters letters and spaces add nothing, though their keys still light; erase and done
  // go on working.
  const bool cabe = nombre.size() < size_t(kLargoMaximoNombre);
  if (letra == "Espacio") {
    if (cabe) nombre += ' ';
  } else if (letra == "Borrar") {
    if (!nombre.empty()) nombre.pop_back();
  } else if (letra == "Listo") {
    listo();
  } else if (cabe) {
    nombre += letra;
  }
  return true;
}

void room_nombre::listo() {
  // Trimmed before the checks and stored back, so the comparison, the screen and the creation
  // screen all use the same text.
  nombre = recortarNombre(nombre);
  if (nombre == kNombreReservado || nombreEnUso(nombre)) {
    dibuja = 1;
    // Another refusal sets the alarm anew, so the message stays its full 80 frames from the last
    // one.
    alarm[0] = kFramesNombreRechazado;
    return;
  }
  if (auto* campo = rt::the<nombrePJ>()) campo->nombre = nombre;
  rt().goToRoom(data::kRmCrearPJ);
}

void room_nombre::onAlarm(int timer) {
  if (timer == 0) dibuja = 0;
}

void room_nombre::onDraw() {
  rt::Canvas& c = rt().canvas();
  if (resaltada_ >= 0) {
    int x0 = 0, w = 0;
    caraDeTecla(resaltada_, x0, w);
    const int y0 = lay::kKeysTop + (resaltada_ / lay::kKeyColumns) * lay::kKeySize;
    c.setColor(rt::Color{255, 248, 232});
    // The light fades with the count: 6 frames left give 0.25 and 3 give 0.125. Multiplying by
    // 0.25 first keeps the division out of integers.
    c.setAlpha(0.25 * framesResaltada_ / kFramesResaltada);
    c.rect(x0 + 2, y0 + 2, x0 + w - 3, y0 + lay::kKeySize - 3);
    // Put back to opaque, or the name below would be drawn with the highlight's alpha.
    c.setAlpha(1);
  }
  c.setFont(rt::Font::Regular18);
  c.setColor(rt::Color{255, 255, 255});
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  c.text(300, 300, nombre);
  if (dibuja != 1) return;
  c.setFont(rt::Font::Bold8);
  c.setColor(rt::Color{255, 0, 0});
  c.setVAlign(rt::VAlign::Bottom);
  c.text(rt().roomWidth() / 2.0, rt().roomHeight() - 2, kTextoNombreRechazado);
}

}  // namespace game
