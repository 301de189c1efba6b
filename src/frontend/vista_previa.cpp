#include "frontend/vista_previa.h"

#include <string_view>

#include "art/frontend_seleccion.h"
#include "data/dibujos_personaje.h"
#include "frontend/claves_partida.h"
#include "game/ini_access.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr const char* kCuerpoMuerto = "spr_muerto";
constexpr const char* kCabezaMuerto = "spr_cabeza_muerto";
constexpr int kCascoMin = 93, kCascoMax = 97, kEscudoMin = 98, kEscudoMax = 100;

// A sprite by name, -1 when no sprite bears it (so a bad name in a save shows nothing).
int dibujo(std::string_view nombre) {
  const rt::SpriteBank& s = rt::Runtime::current().sprites();
  return !nombre.empty() && s.has(nombre) ? s.number(nombre) : -1;
}

// The row of the slot file that is open.
filaPJ leerFila(rt::Runtime& r) {
  filaPJ f;
  f.llena = true;
  // Read as the load reads them, so the picture shows the character the slot plays.
  auto numero = [&r](const char* clave) { return static_cast<int>(leerClavePJ(r, clave)); };
  const int arma = numero("armaActual"), escudo = numero("escudoActual"),
            casco = numero("cascoActual"), ropa = numero("ropaActual");
  f.nombre = readS(r, "obj_pj", "nombre", kNombreReservado);
  f.nroRaza = numero("nroRaza");
  const int genero = numero("genero");
  const bool desnudo = numero("desnudo") == 1;
  const bool muerto = numero("muerto") == 1;
  const std::string cabeza = readS(r, "obj_pj", "sprCabeza", "spr_cabeza_1");
  f.pk = numero("pk");

  if (muerto) {  // a ghost shows nothing it carries
    f.fantasma = true;
    f.sprCabeza = dibujo(kCabezaMuerto);
    f.imgRopa = dibujo(kCuerpoMuerto);
    return f;
  }
  f.sprCabeza = dibujo(cabeza);
  if (casco >= kCascoMin && casco <= kCascoMax) f.imgCasco = dibujo(data::dibujoDeCasco(casco));
  if (escudo >= kEscudoMin && escudo <= kEscudoMax)
    f.imgEscudo = dibujo(data::dibujoDeEscudo(escudo));
  if (arma >= 0) f.imgArma = dibujo(data::dibujoDeArma(arma));
  if (!desnudo && ropa != -1)
    f.imgRopa = dibujo(data::cuerpoDeRopa(ropa));
  else
    f.imgRopa = dibujo(data::cuerpoDesnudo(f.nroRaza, genero));
  return f;
}

}  // namespace

void cargarPJs(DatosPJ& datosPJ, int nroPartida) {
  if (nroPartida < 1 || nroPartida > kPartidas) return;
  rt::Runtime& r = rt::Runtime::current();
  if (!abrirPartida(r, archivoPartida(nroPartida))) return;
  filaPJ fila = leerFila(r);
  cerrarPartida(r);
  datosPJ[nroPartida] = std::move(fila);
}

void dibujarPJ(const DatosPJ& datosPJ, int nroPartida) {
  if (nroPartida < 1 || nroPartida > kPartidas || !existePartida(nroPartida)) return;
  const filaPJ& f = datosPJ[nroPartida];
  if (!f.llena) return;
  rt::Runtime& r = rt::Runtime::current();
  rt::Canvas& c = r.canvas();
  const double x = art::seleccion::kFigureX[nroPartida], y = art::seleccion::kFigureY[nroPartida];
  const bool baja = data::razaBaja(f.nroRaza);
  const double dyCabeza = baja ? -28 : -36, dyArma = baja ? 4 : 0;

  if (f.imgRopa >= 0) c.sprite(f.imgRopa, 0, x, y, 1, 1, 0, rt::kWhite, f.fantasma ? 0.5 : 1);
  if (f.sprCabeza >= 0) {
    if (f.fantasma)
      c.sprite(f.sprCabeza, 0, x, y - 27, 1, 1, 0, rt::kWhite, 0.5);
    else
      c.sprite(f.sprCabeza, 0, x, y + dyCabeza);
  }
  if (f.imgCasco >= 0) c.sprite(f.imgCasco, 0, x, y + dyCabeza);
  if (f.imgArma >= 0) c.sprite(f.imgArma, 0, x, y + dyArma);
  if (f.imgEscudo >= 0) c.sprite(f.imgEscudo, 0, x, y);

  // The name keeps to its band under the figure: a smaller size when it is too long for the
  // 8-point one (a damaged slot's marker name), narrowed at the smallest size as a last resort.
  rt::Font fuente = rt::Font::Bold5;
  for (rt::Font tamano : {rt::Font::Bold8, rt::Font::Bold7, rt::Font::Bold6}) {
    c.setFont(tamano);
    if (c.textWidth(f.nombre) <= art::seleccion::kNameMaxW) {
      fuente = tamano;
      break;
    }
  }
  c.setFont(fuente);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Top);
  c.setAlpha(1);
  c.setColor(rt::kBlack);
  c.textNarrowed(x + 1, y + 1, f.nombre, art::seleccion::kNameMaxW);
  c.setColor(f.pk == 1 ? kColorCriminal : kColorCiudadano);
  c.textNarrowed(x, y + 2, f.nombre, art::seleccion::kNameMaxW);
}

}  // namespace game
