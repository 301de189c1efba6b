#include "frontend/guardado.h"

#include <string>
#include <utility>

#include "frontend/claves_partida.h"
#include "game/ini_access.h"
#include "frontend/partidas.h"
#include "game/inventario.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "towns/banco.h"

namespace game {

namespace {

pj* elPJ() { return dynamic_cast<pj*>(rt::Runtime::current().firstOf(kinds::pj, true)); }

// The slot the game was loaded from or last saved to, while it still holds this character (or
// a damaged name); else the character's own slot by name, else the lowest free one. 0 when all
// nine hold other characters, or when the game's slot cannot be read now: a slot that is there
// is never taken as free, so a character never ends in two slots. A slot whose name cannot be
// read matches no one and is never reused.
int elegirSlot(std::string_view nombrePJ) {
  const pj* p = elPJ();
  const int propia = p ? p->partidaPropia : 0;
  if (propia >= 1 && propia <= kPartidas) {
    switch (estadoPartida(propia)) {
      case EstadoPartida::Ilegible: return 0;
      case EstadoPartida::Legible: {
        const std::string nombre = nombreEnPartida(propia, "");
        if (nombre == nombrePJ || nombre.empty()) return propia;
        break;
      }
      case EstadoPartida::Libre: break;
    }
  }
  for (int n = 1; n <= kPartidas; ++n)
    if (nombreEnPartida(n, " ") == nombrePJ) return n;
  for (int n = 1; n <= kPartidas; ++n)
    if (estadoPartida(n) == EstadoPartida::Libre) return n;
  return 0;
}

void escribirSeccion(const SeccionPartida& s) {
  rt::Runtime& r = rt::Runtime::current();
  rt::Instance* i = r.firstOf(s.kind, true);
  if (!i) return;
  escribirClaves(*i, s);
}

// Chooses the slot and copies the game into its open text; 0 when it may not save.
int prepararGuardado(std::string_view nombrePJ) {
  // The reserved name marks a damaged slot; a character never saves under it.
  if (nombrePJ == kNombreReservado) return 0;
  rt::Runtime& r = rt::Runtime::current();
  // The slots are read as the save under way leaves them, so one character never ends in two.
  r.worker().waitIdle();
  int n = elegirSlot(nombrePJ);
  if (n == 0) return 0;
  // Opened in place: every key of the earlier save, and any key the game does not write, stays.
  abrirPartidaParaGuardar(r, archivoPartida(n));
  write(r, "room", "room", r.room());
  for (const SeccionPartida& s : seccionesPartida()) escribirSeccion(s);
  guardarInventario();
  guardarHechizos();
  guardarBanco();
  return n;
}

}  // namespace

void empezarGuardarPartida(std::string_view nombrePJ, std::function<void(bool)> alTerminar) {
  int n = prepararGuardado(nombrePJ);
  if (n == 0) return alTerminar(false);
  rt::Runtime& r = rt::Runtime::current();
  const pj* p = elPJ();
  const rt::InstanceId idPJ = p ? p->id : rt::kNoone;
  cerrarPartidaEnSegundoPlano(r, [&r, n, idPJ, alTerminar = std::move(alTerminar)](bool hecho) {
    if (pj* q = r.get<pj>(idPJ); q && hecho) q->partidaPropia = n;
    alTerminar(hecho);
  });
}

int guardarPartida(std::string_view nombrePJ) {
  int n = prepararGuardado(nombrePJ);
  if (n == 0 || !cerrarPartida(rt::Runtime::current())) return 0;
  if (pj* p = elPJ()) p->partidaPropia = n;
  return 1;
}

void guardarInventario() {
  rt::Runtime& r = rt::Runtime::current();
  auto* inv = r.the<inventario>();
  if (!inv) return;
  for (int s = 0; s < kSlotsInv; ++s) {
    write(r, "obj_inventario", claveIndexada("indiceInv", s), inv->indiceInv[s]);
    write(r, "obj_inventario", claveIndexada("cantInv", s), inv->cantInv[s]);
    write(r, "obj_inventario", claveIndexada("equipadoInv", s), inv->equipadoInv[s]);
  }
}

void guardarHechizos() {
  rt::Runtime& r = rt::Runtime::current();
  auto* libro = r.the<hechizos>();
  if (!libro) return;
  for (int s = 0; s < kSlotsHechizos; ++s)
    write(r, "obj_hechizos", claveIndexada("indiceHechizos", s), libro->indiceHechizos[s]);
}

void guardarBanco() {
  rt::Runtime& r = rt::Runtime::current();
  auto* b = r.the<banco>();
  if (!b) return;
  for (int s = 0; s < kSlotsBanco; ++s) {
    write(r, "obj_banco", claveIndexada("indiceNpc", s), b->indiceNpc[s]);
    write(r, "obj_banco", claveIndexada("cantNpc", s), b->cantNpc[s]);
    writeS(r, "obj_banco", claveIndexada("nombreNpc", s), b->nombreNpc[s]);
  }
}

}  // namespace game
