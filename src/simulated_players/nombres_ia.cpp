/*
 * Seeds the names file from the built-in table once, then names each new persona by drawing rows
 * of that file at random until one fits. The persona's look and alignment are not fixed during the
 * search: they change as draws fail, so that some row can match. When the draws run out, the
 * built-in table supplies both name and look.
 */
#include "simulated_players/nombres_ia.h"

#include <array>
#include <string>

#include "data/nombres_ia_tabla.h"
#include "game/ini_access.h"
#include "game/persona.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "simulated_players/creacion_persona.h"
#include "simulated_players/personas_mundo.h"

namespace game {

namespace {

constexpr int kFilasSorteadasIA = 120;  // a quarter of the draws land past the stored rows
constexpr int kIntentosPorAspecto = 20;
constexpr int kNivelSoloCiudadanos = 12;

std::string claveNombreIA(int fila, int columna) {
  return "nombresIA[" + std::to_string(fila) + ", " + std::to_string(columna) + "]";
}

struct FilaNombreLeida {
  std::string nombre;
  int sprCabeza = -1;  // -1 when the text names no head sprite
  int clase = 0, pk = 0;
};

// The rows of the open file, read once: the search then draws among them many times.
std::array<FilaNombreLeida, kFilasSorteadasIA> leerFilasNombresIA(rt::Runtime& r) {
  std::array<FilaNombreLeida, kFilasSorteadasIA> filas;
  const rt::SpriteBank& s = r.sprites();
  for (int i = 0; i < kFilasSorteadasIA; ++i) {
    FilaNombreLeida& f = filas[static_cast<size_t>(i)];
    // A row the file lacks reads as "Bot", a name the search refuses, so draws past the stored
    // rows only use up attempts.
    f.nombre = readS(r, kSeccionNombresIA, claveNombreIA(i, 0), "Bot");
    std::string cabeza = readS(r, kSeccionNombresIA, claveNombreIA(i, 1), "spr_cabeza_1");
    // An unknown head is looked up anyway, so that the log names it.
    const int sprite = s.number(cabeza);
    f.sprCabeza = s.has(cabeza) ? sprite : -1;
    f.clase = static_cast<int>(read(r, kSeccionNombresIA, claveNombreIA(i, 2), 0));
    f.pk = static_cast<int>(read(r, kSeccionNombresIA, claveNombreIA(i, 3), 0));
  }
  return filas;
}

// Without a personas_mundo no name counts as taken.
bool nombreEnUsoIA(rt::Runtime& r, const std::string& nombre) {
  const auto* m = r.the<personas_mundo>();
  return m && m->nombreEnUso(nombre);
}

// Race and gender are derived from the head, so they must be rewritten with it or the persona
// would mix two looks.
void tomarFilaNombreIA(persona& ia, const data::FilaNombreIA& f) {
  ia.clase = f.clase;
  ia.pk = f.pk != 0;
  ia.sprCabeza = kSpriteCabezaIA + f.cabeza;
  ia.nroRaza = razaDeCabezaIA(f.cabeza);
  ia.genero = generoDeCabezaIA(f.cabeza);
}

// When the file cannot give a name: the built-in row of its class and head, or else the first
// free row, whose look it then takes.
std::string nombreDeLaTabla(rt::Runtime& r, persona& ia) {
  // At level 12 or less the rows of criminals are refused in both passes below.
  const bool soloCiudadanos = leerNivelPJ(r) <= kNivelSoloCiudadanos;
  auto sirve = [&](const data::FilaNombreIA& f) {
    return !nombreEnUsoIA(r, f.nombre) && (f.pk == 0 || !soloCiudadanos);
  };
  // Alignment is not compared here, so this pass keeps class and head but may change pk.
  for (const auto& f : data::kNombresIA)
    if (sirve(f) && f.clase == ia.clase && kSpriteCabezaIA + f.cabeza == ia.sprCabeza) {
      tomarFilaNombreIA(ia, f);
      return f.nombre;
    }
  for (const auto& f : data::kNombresIA)
    if (sirve(f)) {
      tomarFilaNombreIA(ia, f);
      return f.nombre;
    }
  // Every usable row is taken: the name may then repeat, and the look stays as it was.
  return "Bot";
}

}  // namespace

void crearArchivoNombresIA() {
  rt::Runtime& r = rt::Runtime::current();
  if (r.storage().exists(kArchivoNombresIA)) return;
  abrirIni(r, kArchivoNombresIA);
  for (int i = 0; i < data::kFilasNombresIA; ++i) {
    const data::FilaNombreIA& f = data::kNombresIA[static_cast<size_t>(i)];
    writeS(r, kSeccionNombresIA, claveNombreIA(i, 0), f.nombre);
    writeS(r, kSeccionNombresIA, claveNombreIA(i, 1), "spr_cabeza_" + std::to_string(f.cabeza));
    write(r, kSeccionNombresIA, claveNombreIA(i, 2), f.clase);
    write(r, kSeccionNombresIA, claveNombreIA(i, 3), f.pk);
  }
  cerrarIni(r);
}

std::string elegirNombreIA(persona& ia) {
  rt::Runtime& r = ia.rt();
  abrirIni(r, kArchivoNombresIA);
  const auto filas = leerFilasNombresIA(r);
  cerrarIni(r);
  const int nivel = leerNivelPJ(r);
  int intentos = 0;
  for (int sorteo = 0; sorteo < kMaxSorteosNombreIA; ++sorteo) {
    const FilaNombreLeida& f =
        filas[static_cast<size_t>(r.random().integer(0, kFilasSorteadasIA - 1))];
    ++intentos;
    bool choca = nombreEnUsoIA(r, f.nombre);
    // A clash changes the persona at once, other misses only on the twentieth draw. At level 13,
    // twenty draws without a clash flip pk and restart the count, and twenty more flip it back; at
    // level 12 they draw a new look instead.
    if (choca || intentos >= kIntentosPorAspecto) {
      if (choca || nivel <= kNivelSoloCiudadanos)
        sortearAspectoIA(ia);
      else
        ia.pk = !ia.pk;
      intentos = 0;
    }
    // Compared after the change above, so the row just drawn may already fit the new look. A
    // stored pk other than 0 or 1 never matches.
    if (f.nombre != "Bot" && !choca && f.sprCabeza == ia.sprCabeza && f.clase == ia.clase &&
        f.pk == static_cast<int>(ia.pk))
      return f.nombre;
  }
  return nombreDeLaTabla(r, ia);
}

}  // namespace game
