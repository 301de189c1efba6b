// The one-shot animations that mark events on a character (the level-up burst, the arrival
// flash, the spells on their targets) and the screen shake that gives a blow its punch.
//
// An animation follows its character, plays its picture once at a fixed speed and opacity and
// removes itself at the picture's end, so it lives frames / speed game frames. All of them are
// one class told apart by a row of a table; each kind is that class under its own number.
//
// The shake never touches the view's position or size: it adds to the view's drawing offset,
// which only the renderer sees, and takes back exactly what it added.
#pragma once

#include <cstddef>

#include "art/effects.h"
#include "art/meditacion.h"
#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace rt {
class KindRegistry;
}

namespace game {

// Registers every animation kind and the shake.
void registerEfectosKinds(rt::KindRegistry& k);

// Whom an animation keeps to.
enum class Seguimiento {
  Jugador,        // always the player; its depth is fixed when it is made
  PadreOJugador,  // `padre`, the player when none is given
  Padre,          // `padre` once its creator sets it; without one it stays where it was made
};

struct DatosAnimacion {
  int kind;
  const char* nombre;
  int sprite;
  double velocidad;  // picture frames per game frame
  double alfa;
  Seguimiento seguimiento;
};

// The spells that hurt flash bright enough to read over grass and over their target; the heals
// stay softer so the character under them remains readable.
inline constexpr DatosAnimacion kAnimaciones[] = {
    {kinds::efecto_subir_lvl, "efecto_subir_lvl", art::kSprEfectoSubirLvl, 0.45, 0.75,
     Seguimiento::Jugador},
    {kinds::efecto_login, "efecto_login", art::kSprEfectoLogin, 0.45, 0.5,
     Seguimiento::PadreOJugador},
    {kinds::curar_veneno, "curar_veneno", art::kSprCurarVeneno, 0.4, 0.35, Seguimiento::Padre},
    {kinds::curar_heridas_leves, "curar_heridas_leves", art::kSprCurarHeridasLeves, 0.4, 0.7,
     Seguimiento::Padre},
    {kinds::curar_heridas_graves, "curar_heridas_graves", art::kSprCurarHeridasGraves, 0.4, 0.5,
     Seguimiento::Padre},
    {kinds::dardo_magico, "dardo_magico", art::kSprDardoMagico, 0.4, 0.7, Seguimiento::Padre},
    {kinds::flecha_magica, "flecha_magica", art::kSprFlechaMagica, 0.4, 0.55, Seguimiento::Padre},
    {kinds::flecha_electrica, "flecha_electrica", art::kSprFlechaElectrica, 0.4, 0.65,
     Seguimiento::Padre},
    {kinds::misil_magico, "misil_magico", art::kSprMisilMagico, 0.4, 0.8, Seguimiento::Padre},
    {kinds::tormenta_de_fuego, "tormenta_de_fuego", art::kSprTormentaDeFuego, 0.4, 0.9,
     Seguimiento::Padre},
    {kinds::descarga_electrica, "descarga_electrica", art::kSprDescargaElectrica, 0.4, 0.75,
     Seguimiento::Padre},
    {kinds::apocalipsis, "apocalipsis", art::kSprApocalipsis, 0.4, 0.8, Seguimiento::Padre},
    {kinds::paralizar, "paralizar", art::kSprParalizar, 0.4, 0.6, Seguimiento::Padre},
    {kinds::inmovilizar, "inmovilizar", art::kSprInmovilizar, 0.4, 0.6, Seguimiento::Padre},
    {kinds::invisibilidad, "invisibilidad", art::kSprInvisibilidad, 0.45, 0.5, Seguimiento::Padre},
};

// The row of an animation kind; nullptr for any other kind.
constexpr const DatosAnimacion* datosAnimacion(int kind) {
  for (const DatosAnimacion& d : kAnimaciones)
    if (d.kind == kind) return &d;
  return nullptr;
}

// Drawn this far in front of the player when made, and of `padre` while following it.
constexpr double kDelanteAlCrear = 5, kDelanteDelPadre = 2;

class Animacion : public rt::Instance {
 public:
  rt::InstanceOrPlayer padre;  // none until its creator sets it

  void onCreate() override;
  void onEndStep() override;
  void onAnimationEnd() override;
  void fields(rt::Fields& f) override { f("padre", padre); }

  const DatosAnimacion& datos() const;
  // The character it keeps to now, or nullptr (none given, or gone).
  rt::Instance* seguido() const;
  // Moves onto that character (and takes its depth), or stays put without one.
  void seguir();
};

template <int Kind>
class AnimacionDe : public Animacion {
  static_assert(datosAnimacion(Kind) != nullptr, "an animation kind needs its row");

 public:
  using Parent = rt::Instance;
  static constexpr int kKind = Kind;
  static constexpr const char* kName = datosAnimacion(Kind)->nombre;
  int kindNumber() const override { return kKind; }
};

using efecto_subir_lvl = AnimacionDe<kinds::efecto_subir_lvl>;
using efecto_login = AnimacionDe<kinds::efecto_login>;
using curar_veneno = AnimacionDe<kinds::curar_veneno>;
using curar_heridas_leves = AnimacionDe<kinds::curar_heridas_leves>;
using curar_heridas_graves = AnimacionDe<kinds::curar_heridas_graves>;
using dardo_magico = AnimacionDe<kinds::dardo_magico>;
using flecha_magica = AnimacionDe<kinds::flecha_magica>;
using flecha_electrica = AnimacionDe<kinds::flecha_electrica>;
using misil_magico = AnimacionDe<kinds::misil_magico>;
using tormenta_de_fuego = AnimacionDe<kinds::tormenta_de_fuego>;
using descarga_electrica = AnimacionDe<kinds::descarga_electrica>;
using apocalipsis = AnimacionDe<kinds::apocalipsis>;
using paralizar = AnimacionDe<kinds::paralizar>;
using inmovilizar = AnimacionDe<kinds::inmovilizar>;
using invisibilidad = AnimacionDe<kinds::invisibilidad>;

// Makes the animation `kind` on `padre` (at its position, following it from this frame on);
// nullptr for a kind that is no animation.
Animacion* crearAnimacion(int kind, rt::Instance& padre);

// The screen shake: alternate moves of the main view's drawing offset, up-left and smaller,
// then down-right and larger, each held `intervalo` frames, one frame apart.
class vibracion : public rt::Instance {
  RT_KIND(vibracion, rt::Instance, kinds::vibracion)
 public:
  double pixHor = 0, pixVer = 0;
  double maxMovimientos = 4;
  double movimientos = 0;
  double caso = 0;
  double intervalo = 2;

  void onCreate() override;
  void onAlarm(int timer) override;
  void onDestroy() override;
  void fields(rt::Fields& f) override {
    f("pixHor", pixHor)("pixVer", pixVer)("maxMovimientos", maxMovimientos)(
        "movimientos", movimientos)("caso", caso)("intervalo", intervalo);
  }

 private:
  // Adds the current move to the offset (+1) or takes it back (-1).
  void aplicar(int sentido);
  bool movida_ = false;  // a move is on the offset now
};

// The view size one shake step is measured in: a step per 125 pixels of width and height.
constexpr double kPixelesPorPaso = 125;

// A shake of the screen, unless the vibration option is off.
void vibrarPantalla(rt::Runtime& r);

}  // namespace game
