/*
 * Runs the gathering jobs from the press that starts them to the tick that ends them. A new touch
 * on a site goes through puedeEmpezar to empezar, which sets the player's job flags and arms
 * kAlarmaTrabajo. tickDeTrabajo then picks the job from those flags, and each job hands out its
 * goods and re-arms the alarm, or calls terminar. All state between ticks lives in the player and
 * the inventory, so trabajando must be tested again after anything that may have ended the job.
 */
#include "jobs/trabajos.h"

#include <array>

#include "data/habilidades.h"
#include "data/trabajos.h"
#include "game/celda.h"
#include "game/flechas.h"
#include "game/inventario.h"
#include "game/mensajes.h"
#include "game/pj.h"
#include "game/skills_libres.h"
#include "game/sonido.h"
#include "game/toques.h"
#include "items/stock_inventario.h"
#include "map/props.h"
#include "player/nivel_pj.h"
#include "runtime/rounding.h"
#include "runtime/runtime.h"

namespace game {

namespace {

bool herramientaEquipada(const pj& p, int herramienta) {
  return p.trabajoEquipado && p.trabajoActual == herramienta && p.trabajoEnInv != -1;
}

bool esMineral(double item) { return data::fundicionDe(item) != nullptr; }

// This is the selected item's number, not its slot; -1 stands for no inventory.
int seleccionActual(rt::Runtime& r) {
  const inventario* inv = r.the<inventario>();
  return inv ? inv->seleccionado : -1;
}

// Beside the site: its area moved one cell to a side meets the player; never a diagonal.
bool alLado(rt::Runtime& r, const rt::Instance& sitio) {
  for (int d = 0; d < 4; ++d)
    if (r.placeMeeting(sitio, sitio.x + kDx[d] * kCelda, sitio.y + kDy[d] * kCelda, kinds::pj))
      return true;
  return false;
}

// The forge asks only for a selected ore. Whether there is enough is left to fundir, so too small
// a pile starts the job and ends it on the first tick.
bool puedeEmpezar(rt::Runtime& r, const pj& p, const rt::Instance& sitio, Sitio tipo) {
  if (!p.puedeMoverse || algunaFlechaApretada() || !alLado(r, sitio)) return false;
  switch (tipo) {
    case Sitio::Arbol: return herramientaEquipada(p, data::item::kHachaDeTalador);
    case Sitio::Veta: return herramientaEquipada(p, data::item::kPiqueteDeMinero);
    case Sitio::Fragua: return esMineral(seleccionActual(r));
  }
  return false;
}

void empezar(rt::Runtime& r, pj& p, const rt::Instance& sitio, Sitio tipo) {
  // Each flag is written, not only the chosen one, so a job left earlier cannot stay marked beside
  // the new one.
  p.trabajaTala = tipo == Sitio::Arbol;
  p.trabajaMineria = tipo == Sitio::Veta;
  p.trabajaFragua = tipo == Sitio::Fragua;
  p.trabajaPesca = false;
  p.trabajando = true;
  // Only a vein sets the ore; for other sites the cast gives null and indiceMineral keeps its old
  // value.
  if (auto* b = dynamic_cast<const bloqueo_minas*>(&sitio))
    p.indiceMineral = data::mineralDeVeta(b->tipo);
  cerrarSkillsLibres(r);
  mostrarInfo(r, "Trabajando");
  p.alarm[kAlarmaTrabajo] = data::kPrimerTickSitio;
}

void sonar(rt::Runtime& r, pj& p, int sonido) {
  r.runAs(&p, [&] { reproducirSonido(r, sonido, false, false); });
}

// The tick's own end; the fishing tick clears the kinds too.
void terminar(rt::Runtime& r, pj& p, bool conTipos) {
  p.trabajando = false;
  if (conTipos) p.trabajaTala = p.trabajaMineria = p.trabajaFragua = p.trabajaPesca = false;
  mostrarInfo(r, "Dejaste de trabajar");
  p.alarm[kAlarmaTrabajo] = -1;
}

// The yield comes from the skill as it was before this tick's gain. Goods that do not fit end the
// job without a skill roll, though the sound still plays.
void recolectar(rt::Runtime& r, pj& p, int item, int skill, int sonido, double proximo) {
  int n = data::kRendimientoTrabajo[data::bandaDeTrabajo(p.skills[skill])];
  if (agarrarPila(item, n))
    subirSkillPorUso(skill);
  else
    terminar(r, p, false);
  sonar(r, p, sonido);
  if (p.trabajando) p.alarm[kAlarmaTrabajo] = proximo;
}

void fundir(rt::Runtime& r, pj& p) {
  inventario* inv = r.the<inventario>();
  // The selection is read again on each tick, so choosing another ore changes what is smelted, and
  // choosing something else ends the job without a sound.
  const data::FundicionMineral* f = inv ? data::fundicionDe(inv->seleccionado) : nullptr;
  if (!f) return terminar(r, p, false);
  int s = inv->posSeleccionado;
  // Only the selected slot counts, not other piles of the same ore. If an ingot took 10, a slot of
  // 25 would give two, and the tick that finds 5 left would end the job.
  bool hayMineral = s >= 0 && s < kSlotsInv && inv->indiceInv[s] == f->mineral &&
                    inv->cantInv[s] >= f->porLingote;
  // Room for the ingot is checked before any ore is taken, so a full inventory loses nothing.
  if (hayMineral && tieneEspacioEnInv(f->lingote, 1)) {
    if (inv->cantInv[s] > f->porLingote)
      inv->cantInv[s] -= f->porLingote;
    else
      inv->quitarSlot(s);
    agarrarPila(f->lingote, 1);
  } else {
    terminar(r, p, false);
  }
  sonar(r, p, data::kSndFundicion);
  if (p.trabajando)
    p.alarm[kAlarmaTrabajo] =
        data::kIntervaloFundicion[data::bandaDeTrabajo(p.skills[data::kSkillMineria])];
}

// Returns the catch for each of the five fish. On a boat the amounts are scaled, a half going to
// the even number (2.5 gives 2), and the last fish needs the net; ashore only the first two
// remain. Each fish but the first may then be lost to its own draw.
std::array<int, 5> pesca(rt::Runtime& r, const pj& p, bool conRed) {
  std::array<int, 5> n = data::kPescaBase[data::bandaDeTrabajo(p.skills[data::kSkillPesca])];
  if (p.navega) {
    for (int& k : n) k = static_cast<int>(rt::roundHalfEven(k * data::kFactorPescaNavegando));
    if (!conRed) n[4] = 0;
  } else {
    n[2] = n[3] = n[4] = 0;
  }
  for (size_t k = 1; k < n.size(); ++k)
    if (r.random().chance(data::kPerdidaPesca[k - 1])) n[k] = 0;
  return n;
}

void pescar(rt::Runtime& r, pj& p) {
  bool conRed = herramientaEquipada(p, data::item::kRed);
  if (!conRed && !herramientaEquipada(p, data::item::kCania)) return;
  // Fishing is tied to the spot kept in posPescaX and posPescaY, so any move ends it.
  if (p.x != p.posPescaX || p.y != p.posPescaY) return terminar(r, p, true);
  std::array<int, 5> n = pesca(r, p, conRed);
  for (size_t k = 0; k < n.size(); ++k) {
    if (n[k] == 0) continue;
    // Fish already stored stay with the player when a later kind does not fit.
    if (!agarrarPila(data::kPeces[k], n[k])) {
      terminar(r, p, true);
      break;
    }
  }
  sonar(r, p, data::kSndPesca);
  // The skill roll happens even when nothing was caught or the catch did not fit.
  subirSkillPorUso(data::kSkillPesca);
  if (p.trabajando) p.alarm[kAlarmaTrabajo] = conRed ? data::kTickRed : data::kTickCania;
}

}  // namespace

void tocarSitio(rt::Instance& sitio, Sitio tipo) {
  rt::Runtime& r = sitio.rt();
  auto enSitio = [tipo](const rt::Instance& i, double x, double y) {
    // The forge answers on its drawn picture, the other sites anywhere in their box.
    return tipo == Sitio::Fragua ? sobreDibujo(i, x, y) : i.rt().box(i).contains(x, y);
  };
  nuevoToqueEn(sitio, enSitio, [&] {
    pj* p = r.the<pj>();
    if (p && puedeEmpezar(r, *p, sitio, tipo)) empezar(r, *p, sitio, tipo);
  });
}

void tickDeTrabajo(pj& p) {
  rt::Runtime& r = p.rt();
  if (!p.trabajando) return;
  // At most one job runs per tick, the first whose flag is set.
  if (p.trabajaTala)
    recolectar(r, p, data::item::kLena, data::kSkillTalar, data::kSndTala, data::kTickTala);
  else if (p.trabajaMineria && p.indiceMineral != -1)
    recolectar(r, p, p.indiceMineral, data::kSkillMineria, data::kSndMineria, data::kTickMineria);
  else if (p.trabajaFragua)
    fundir(r, p);
  else if (p.trabajaPesca)
    pescar(r, p);
}

void bloqueo_arboles::onStep() { tocarSitio(*this, Sitio::Arbol); }

void bloqueo_minas::onStep() { tocarSitio(*this, Sitio::Veta); }

}  // namespace game
