/*
 * Decides what a faction leader answers to a double tap and grants a rank when it is earned.
 * accion compares the player's pk flag with the side the leader serves, and a mismatch ends in the
 * refusal. Otherwise enlistarseEnFaccion picks the words and the kill count by that same flag,
 * tests rank, kills and bag space in turn, and changes the player and the bag once all three have
 * passed.
 */
#include "towns/faccion.h"

#include <array>

#include "data/faccion.h"
#include "game/faccion.h"
#include "game/inventario.h"
#include "game/mensajes.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// A side's words: its top rank, its welcome, its rise and what it asks of each rank.
struct Bando {
  const char* maximo;
  const char* ingreso;
  const char* ascenso;
  // Indexed by the rank held before the rise, as kMuertesPorRango is, so text and threshold must
  // stay in step.
  std::array<const char*, data::kRangoMaximo> faltan;
};

constexpr Bando kLegion{
    "¡Ja! Ambicioso súbdito, tu rango en la Legión Oscura es el máximo",
    "¡Fiel súbdito! Has jurado lealtad a la Legión Oscura",
    "¡Fiel súbdito! Has subido de rango en la Legión Oscura",
    {"¡Escoria! Ve a cumplir con mi voluntad. Debes asesinar a al menos 50 ciudadanos para "
     "ingresar a la Legión Oscura",
     "¡Escoria! Ve a cumplir con mi voluntad. Debes asesinar a al menos 100 ciudadanos para subir "
     "de rango",
     "¡Escoria! Ve a cumplir con mi voluntad. Debes asesinar a al menos 200 ciudadanos para subir "
     "de rango"}};

constexpr Bando kArmada{
    "¡Felicitaciones! Tu rango en la Armada Imperial es el máximo",
    "¡Fiel Noble! Has jurado lealtad a la Armada Imperial",
    "¡Fiel Noble! Has subido de rango en la Armada Imperial",
    {"Noble... debes matar a al menos 50 criminales para ingresar a la Armada Imperial",
     "Noble... debes matar a al menos 100 criminales para subir de rango",
     "Noble... debes matar a al menos 200 criminales para subir de rango"}};

constexpr std::array<int, data::kRangoMaximo> kMuertesPorRango{
    data::kPrimerRango, data::kSegundoRango, data::kTercerRango};

constexpr const char* kSinLugar =
    "No tienes lugar en tu inventario. No puedo entregarte tu vestimenta...";

// A null bag gives -1 just as a full one does, so the caller's single slot test also keeps a
// missing bag from being dereferenced.
int primerSlotVacio(const inventario* inv) {
  if (!inv) return -1;
  for (int s = 0; s < kSlotsInv; ++s)
    if (inv->indiceInv[s] == -1) return s;
  return -1;
}

}  // namespace

std::string enlistarseEnFaccion(pj& p, inventario* inv) {
  const int slot = primerSlotVacio(inv);
  const bool legion = p.pk;
  const Bando& b = legion ? kLegion : kArmada;
  const int muertes = legion ? p.ciudadanosMatados : p.criminalesMatados;
  // Must come before the tables are read: a rank of kRangoMaximo would index past their end.
  if (p.rangoFaccion >= data::kRangoMaximo) return b.maximo;
  const int rango = p.rangoFaccion < 0 ? 0 : p.rangoFaccion;
  if (muertes < kMuertesPorRango[rango]) return b.faltan[rango];
  if (slot < 0) return kSinLugar;
  (legion ? p.esLegion : p.esArmada) = true;
  // Raised before elegirItemFaccion receives the player, so the garment is chosen with the new
  // rank in place. A rank of -1 counts as 0 and becomes 1, which gives the welcome; 1 becomes 2
  // and gives the rise.
  p.rangoFaccion = rango + 1;
  inv->llenarSlot(slot, elegirItemFaccion(p), 1);
  inv->equipadoInv[slot] = false;
  return p.rangoFaccion == 1 ? b.ingreso : b.ascenso;
}

void lider_faccion::accion() {
  rt::Runtime& r = rt();
  pj* p = r.first<pj>();
  if (!p) return;
  if (p->pk != sirveCriminales())
    mostrarMsg(*this, rechazo());
  else
    mostrarMsg(*this, enlistarseEnFaccion(*p, r.the<inventario>()));
}

std::string rey::saludo() const {
  return "Hola buen amigo, yo soy el Rey de estas tierras. Mi función es garantizar que todo "
         "marche bien y combatir toda manifestación del mal. Si deseas enlistarte en mis tropas "
         "haz doble clic sobre mí";
}

std::string Lord_Thek::saludo() const {
  return "¡Mortal! Si tienes la agallas para unirte a la Legión Oscura haz doble clic sobre mí";
}

}  // namespace game
