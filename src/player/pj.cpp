/*
 * Sets up a new player from the choices made at creation, hands its state by name to `rt::Fields`,
 * and clears away its creatures. Creation depends on order: race and class pick the table rows,
 * the race bonus goes onto the attributes, and only then are health and mana worked out from them.
 * The alarms started there carry the player on afterwards, since `onAlarm` sets the animation,
 * energy and hunger ones again each time they fire.
 */
#include "game/pj.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "art/masks.h"
#include "data/clases.h"
#include "data/dibujos_personaje.h"
#include "data/razas.h"
#include "game/hooks.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// Cuts `v` toward zero and falls back to row 0 when the result lies outside 0 to n - 1, which
// keeps the table lookups in bounds: with n = 5, 4.9 gives 4, while 5 and -1 give 0.
int indiceValido(double v, int n) {
  int i = static_cast<int>(v);
  return i >= 0 && i < n ? i : 0;
}

}  // namespace

void pj::calcularTablas() {
  // Levels count from 1, so slot 0 of both tables is left as it was. `expLvl` has `modExp`
  // multiplied in, so a later change of `modExp` shows only after another call.
  for (int n = 1; n <= data::kNivelMax; ++n) {
    skillsNaturales[n] = data::skillNatural(n);
    expLvl[n] = modExp * data::kExpBase[n];
  }
  // Five walk frames for each direction code of `orientar`: direction 2, frame 3 is image 5 * 2 +
  // 3 = 13.
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < 5; ++f) index[d][f] = 5 * d + f;
}

// Rounded down: Constitution 18 gives 35, and 20 gives 700 / 18 = 38.9, so 38.
double saludInicial(double constitucion) { return std::floor(35 * constitucion / 18); }

// The class gives the base; the race's two lowest Intelligence rolls take 4 or 2 off it.
double manaInicial(int clase, int nroRaza, double inteligencia) {
  int c = indiceValido(clase, data::kClases), r = indiceValido(nroRaza, data::kRazas);
  double mana = data::kManaBaseClase[c];
  // A negative base means no mana at all, whatever the Intelligence.
  if (mana < 0) return 0;
  const int* valores = data::kInteligenciaRaza[r];
  double resta = inteligencia == valores[0] ? 4 : inteligencia == valores[1] ? 2 : 0;
  // The cut is skipped when it exceeds the base: a base of 3 facing a cut of 4 stays 3.
  if (resta > 0 && mana >= resta) mana -= resta;
  return std::max(0.0, mana);
}

void pj::onCreate() {
  EleccionesCreacion elegido = hooks().tomarEleccionesDeCreacion(rt());
  nombre = elegido.nombre;
  image_speed = 0;                         // the walk turns the body's frames
  mask_index = art::kSprMascaraPersonaje;  // the cell box, whatever the clothes

  xInicio = x;
  yInicio = y;
  // The search for a free cell waits for this alarm, on which `onAlarm` calls `reubicar`.
  alarm[kAlarmaReubicar] = 1;

  genero = elegido.genero;
  nroRaza = elegido.nroRaza;
  raza = data::kNombresRaza[indiceValido(nroRaza, data::kRazas)];
  clase = elegido.clase;

  // Without dice the attributes keep the values they had; the race bonus is added either way. Both
  // steps must precede health and mana below, which read Constitution and Intelligence with the
  // bonus included.
  if (elegido.dados) std::copy(elegido.dados->begin(), elegido.dados->end(), atributos.begin());
  for (int a = 0; a < data::kAtributos; ++a)
    atributos[a] += data::kBonoRaza[indiceValido(nroRaza, data::kRazas)][a];

  if (elegido.skills) skills = *elegido.skills;

  calcularTablas();
  const data::ModificadoresClase& m = data::kModificadoresClase[indiceValido(clase, data::kClases)];
  modEvasion = m.evasion;
  modEvasionEscu = m.evasionEscu;
  modProbCuerpoACuerpo = m.probCuerpoACuerpo;
  modDanoCuerpoACuerpo = m.danoCuerpoACuerpo;
  modProbArco = m.probArco;
  modDanoArco = m.danoArco;

  sprCabeza = hooks().cabezaDeCreacion(rt(), *this);

  alarm[kAlarmaAnimacion] = 1;

  saludMax = saludInicial(atributos[data::kAtrConstitucion]);
  salud = saludMax;
  manaMax = manaInicial(static_cast<int>(clase), static_cast<int>(nroRaza),
                        atributos[data::kAtrInteligencia]);
  mana = manaMax;

  // The first energy tick comes almost at once; `onAlarm` then repeats it every 45.
  alarm[kAlarmaEnergia] = 1;
  intervaloHambreYSed = std::floor(rt().random().uniform(10800, 14400));
  alarm[kAlarmaHambre] = intervaloHambreYSed;
  xMeditando = x;
  yMeditando = y;

  // The sea's loop follows whether the player sails from the next frame on.
  if (rt::Instance* mar = rt().firstOf(kinds::sonido_mar, true)) mar->alarm[0] = 1;

  sprite_index = rt().sprites().number(
      data::cuerpoDesnudo(static_cast<int>(nroRaza), static_cast<int>(genero)));
}

// Pairs each member with a name, and the calls chain because each returns something callable in
// the same way. A member added to the player does not reach `f` until it is listed here; the
// alarms and the position are not in this list.
void pj::fields(rt::Fields& f) {
  f("nombre", nombre)("genero", genero)("nroRaza", nroRaza)("raza", raza)("clase", clase)(
      "sprCabeza", sprCabeza);
  f("atributos", atributos)("skills", skills)("skillsLibres", skillsLibres)("skillsNaturales",
                                                                            skillsNaturales);
  f("nivel", nivel)("nivelMax", nivelMax)("experiencia", experiencia)("modExp", modExp)("expLvl",
                                                                                        expLvl);
  f("saludMax", saludMax)("salud", salud)("manaMax", manaMax)("mana", mana)(
      "energiaMax", energiaMax)("energia", energia)("hambreMax", hambreMax)("sedMax", sedMax)(
      "hambre", hambre)("sed", sed)("intervaloHambreYSed", intervaloHambreYSed);
  f("oro", oro)("oroMax", oroMax)("modOro", modOro);
  f("danoMin", danoMin)("danoMax", danoMax)("modDanoLvl", modDanoLvl)("modEvasion", modEvasion)(
      "modEvasionEscu", modEvasionEscu)("modProbCuerpoACuerpo", modProbCuerpoACuerpo)(
      "modDanoCuerpoACuerpo", modDanoCuerpoACuerpo)("modProbArco", modProbArco)(
      "modDanoArco", modDanoArco)("intervaloGolpe", intervaloGolpe)(
      "intervaloHechizo", intervaloHechizo)("puedeAtacar", puedeAtacar)(
      "defendidoConEscudo", defendidoConEscudo)("atacaConArco", atacaConArco)("atacaConHechizo",
                                                                              atacaConHechizo);
  f("armaActual", armaActual)("armaEnInv", armaEnInv)("flechaActual", flechaActual)(
      "flechaEnInv", flechaEnInv)("escudoActual", escudoActual)("escudoEnInv", escudoEnInv)(
      "cascoActual", cascoActual)("cascoEnInv", cascoEnInv)("laudActual", laudActual)(
      "laudEnInv", laudEnInv)("laudEquipado", laudEquipado)("ropaActual", ropaActual)(
      "ropaEnInv", ropaEnInv)("ropaIndexada", ropaIndexada)("trabajoActual", trabajoActual)(
      "trabajoEnInv", trabajoEnInv)("trabajoEquipado", trabajoEquipado);
  f("trabajando", trabajando)("trabajaTala", trabajaTala)("trabajaMineria", trabajaMineria)(
      "trabajaFragua", trabajaFragua)("trabajaPesca", trabajaPesca)("indiceMineral", indiceMineral)(
      "posPescaX", posPescaX)("posPescaY", posPescaY);
  f("muerto", muerto)("desnudo", desnudo)("invisible", invisible)("meditando", meditando)(
      "xMeditando", xMeditando)("yMeditando", yMeditando)("inmovilizado", inmovilizado)(
      "envenenado", envenenado)("veneno", veneno)("encerrado", encerrado)("navega", navega)(
      "teletransporta", teletransporta)("estaEnPolo", estaEnPolo)(
      "dicePalabrasMagicas", dicePalabrasMagicas)("palabrasMagicas", palabrasMagicas);
  f("pk", pk)("puntosPK", puntosPK)("ciudadanosMatados", ciudadanosMatados)(
      "criminalesMatados", criminalesMatados)("esArmada", esArmada)("esLegion", esLegion)(
      "rangoFaccion", rangoFaccion)("insigniaPionero", insigniaPionero);
  f("roomRuna", roomRuna)("xRuna", xRuna)("yRuna", yRuna);
  f("criaturasHijas", criaturasHijas)("criaturasInvocadas", criaturasInvocadas);
  f("maximoDopa", maximoDopa)("dopaFuerza", dopaFuerza)("dopaAgilidad", dopaAgilidad)(
      "tiempoDopaMax", tiempoDopaMax)("tiempoDopa", tiempoDopa);
  f("spd", spd)("spdUltimoPaso", spdUltimoPaso)("pasosMax", pasosMax)("pasos", pasos)(
      "puedeMoverse", puedeMoverse)("xInicio", xInicio)("yInicio", yInicio)(
      "ultimaTecla", ultimaTecla)("direccion", direccion)("frame", frame)("index", index);
  f("idCuadroDestino", idCuadroDestino)("alinear", alinear);
}

// In both tables -1 marks a slot with no creature present. A summon's slot holds nothing but its
// id, so it is gone for good, while a pet loses only `kMascotaId`: its object and stored health
// stay, and the pet spell, which looks at `kMascotaObjeto`, still finds it.
void pj::quitarCriaturasPresentes() {
  for (double& s : criaturasInvocadas) {
    if (s != -1) rt().destroy(static_cast<rt::InstanceId>(s));
    s = -1;
  }
  for (auto& pet : criaturasHijas) {
    if (pet[kMascotaId] != -1) rt().destroy(static_cast<rt::InstanceId>(pet[kMascotaId]));
    pet[kMascotaId] = -1;
  }
}

}  // namespace game
