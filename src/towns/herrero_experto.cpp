#include "towns/herrero_experto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "data/items.h"
#include "game/hooks.h"
#include "game/ini_access.h"
#include "game/inventario.h"
#include "game/mensajes.h"
#include "game/pj.h"
#include "items/stock_inventario.h"
#include "runtime/clock.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr const char* kDesc =
    "¡Joven aprendíz! ¡Está dirigiéndose al herrero más excelso de estas tierras! Un experto en "
    "todo su esplendor, claro... Si deseas encargarme una protección única haz doble clic sobre "
    "mí (Se guardará la partida)";
constexpr const char* kDesc1 =
    "¿Acaso he dicho 'gratis'? Cobro un millón de monedas por el trabajo. Además, necesito 150 "
    "lingotes de cada material y de 5 legendarias Escamas de Ozgarth. Se dice que dicha bestia "
    "acecha en las profundidades de Dungeon Zerök...";
constexpr const char* kDesc2 = "¡No tienes espacio en tu inventario!";
constexpr const char* kDesc3 =
    "¿No te he dicho 'un día entero'? Aún no he terminado... vuelve más tarde";
constexpr const char* kDesc4 =
    "¡Excelente! Nadie podría hacer este trabajo mejor que yo... Vuelve mañana y tu protección "
    "estará lista. Me tomará un día entero";
constexpr const char* kDesc5 =
    "Un trabajo sublime... ¿Mejor terminación? ¡Imposible! Te lo advierto, cuida tu armadura con "
    "la vida. Estaré aquí para cuando me necesites nuevamente";
constexpr const char* kDesc6 = "¡He terminado el trabajo! (Se guardará la partida)";
constexpr const char* kNoSeGuardo = "No se pudo guardar la partida";

constexpr const char* kSeccion = "herrero";
constexpr double kSinFecha = -1;
constexpr double kDia = 86400;

// The price: each material in one slot with at least its amount, and the gold.
struct Material {
  int item;
  double cantidad;
};
constexpr std::array<Material, 4> kMateriales = {{{151, 150}, {152, 150}, {153, 150}, {163, 5}}};
constexpr double kPrecioOro = 1000000;

rt::Runtime& runtime() { return rt::Runtime::current(); }

std::string archivoDelJugador() {
  const pj* p = runtime().the<pj>();
  return archivoHerrero(p ? p->nombre : "");
}

// Both keys of the player's order file in one reading; a missing file is no order.
struct Pedido {
  bool hecho = false;
  double fecha = kSinFecha;
};
Pedido leerPedido() {
  rt::Runtime& r = runtime();
  const std::string archivo = archivoDelJugador();
  if (!r.storage().exists(archivo)) return {};
  abrirIni(r, archivo);
  Pedido p{read(r, kSeccion, "yaHizoElPedido", 0) > 0.5,
           read(r, kSeccion, "fechaDeTerminacion", kSinFecha)};
  cerrarIni(r);
  return p;
}

double ahora() { return static_cast<double>(runtime().clock().now()); }

// Where each material was taken from, so that a failed save can put it back as it was.
struct Toma {
  int slot = -1;
  bool vaciado = false;
};

}  // namespace

std::string archivoHerrero(std::string_view nombre) {
  std::string seguro;
  for (unsigned char c : nombre) {
    bool queda = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == ' ' || c == '-' || c == '_';
    if (queda) {
      seguro += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      seguro += hex;
    }
  }
  return "herrero-" + seguro + ".ini";
}

bool yaHizoPedidoHerrero() { return leerPedido().hecho; }

double fechaDeTerminacionHerrero() { return leerPedido().fecha; }

bool guardarPedidoHerrero(bool yaHizoElPedido, double fechaDeTerminacion) {
  rt::Runtime& r = runtime();
  abrirIni(r, archivoDelJugador());
  write(r, kSeccion, "yaHizoElPedido", yaHizoElPedido ? 1 : 0);
  write(r, kSeccion, "fechaDeTerminacion", fechaDeTerminacion);
  return cerrarIni(r);
}

bool tieneElementosArmaduraOzgarth() {
  const pj* p = runtime().the<pj>();
  if (!p || p->oro < kPrecioOro) return false;
  for (const Material& m : kMateriales)
    if (!tieneItemEnInv(m.item, m.cantidad)) return false;
  return true;
}

void descontarElementosArmaduraOzgarth() {
  for (const Material& m : kMateriales) descontarItemInv(m.item, m.cantidad);
  if (pj* p = runtime().the<pj>()) p->oro -= kPrecioOro;
}

int progresoPedido(double fecha, double ahoraMismo) {
  if (fecha == kSinFecha) return 100;  // an order without a date is as good as done
  const double faltan = fecha - ahoraMismo;
  const double p = 100 - std::floor(faltan * 100 / kDia);
  return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

void npc_herrero_experto::onCreate() {
  desc = kDesc;  // the base class reads the greeting through saludo()
  personaje_pueblo::onCreate();
  desc1 = kDesc1;
  desc2 = kDesc2;
  desc3 = kDesc3;
  desc4 = kDesc4;
  desc5 = kDesc5;
  desc6 = kDesc6;
}

void npc_herrero_experto::fields(rt::Fields& f) {
  personaje_pueblo::fields(f);
  f("desc1", desc1)("desc2", desc2)("desc3", desc3)("desc4", desc4)("desc5", desc5)("desc6", desc6);
  f("yaHizoElPedido", yaHizoElPedido)("fechaDeTerminacion", fechaDeTerminacion);
}

void npc_herrero_experto::tocado(int /*device*/) {
  const Pedido p = leerPedido();
  yaHizoElPedido = p.hecho;
  fechaDeTerminacion = p.fecha;
}

std::string npc_herrero_experto::textoToque() const {
  if (!yaHizoElPedido) return desc;
  if (fechaDeTerminacion == kSinFecha || ahora() < fechaDeTerminacion)
    return desc3 + " (" + std::to_string(progresoPedido(fechaDeTerminacion, ahora())) + "%)";
  return desc6;
}

void npc_herrero_experto::accion() {
  if (!yaHizoElPedido)
    encargar();
  else if (ahora() >= fechaDeTerminacion)
    entregar();
  // Still at work: a double tap says nothing.
}

// The goods have changed hands: the game is saved, and only then the order written. When either
// fails, `deshacer` puts the goods back; a save already made is made again without them, so the
// saved game and the order file never disagree.
template <class Deshacer>
bool npc_herrero_experto::guardarYAnotar(pj& p, bool pedido, double fecha, Deshacer deshacer) {
  if (!hooks().guardarPartida(rt(), p.nombre)) {
    deshacer();
    return false;
  }
  if (!guardarPedidoHerrero(pedido, fecha)) {
    deshacer();
    hooks().guardarPartida(rt(), p.nombre);
    return false;
  }
  return true;
}

// The price is taken and the game saved with it gone; only then is the order written. A save
// that fails puts every unit and coin back where it was.
void npc_herrero_experto::encargar() {
  pj* p = rt().the<pj>();
  inventario* inv = rt().the<inventario>();
  if (!p || !inv || !tieneElementosArmaduraOzgarth()) {
    mostrarMsg(*this, desc1);
    return;
  }
  std::array<Toma, kMateriales.size()> tomas;
  for (size_t k = 0; k < kMateriales.size(); ++k) {
    tomas[k].slot = slotConItem(kMateriales[k].item, kMateriales[k].cantidad);
    tomas[k].vaciado = inv->cantInv[tomas[k].slot] == kMateriales[k].cantidad;
  }
  const int seleccionado = inv->seleccionado, posSeleccionado = inv->posSeleccionado;
  descontarElementosArmaduraOzgarth();
  const double fin = static_cast<double>(rt::Clock::addDay(rt().clock().now()));
  auto devolver = [&] {
    for (size_t k = 0; k < kMateriales.size(); ++k) {
      const Toma& t = tomas[k];
      if (t.vaciado)
        inv->llenarSlot(t.slot, kMateriales[k].item, kMateriales[k].cantidad);
      else
        inv->cantInv[t.slot] += static_cast<int>(kMateriales[k].cantidad);
    }
    inv->seleccionado = seleccionado;
    inv->posSeleccionado = posSeleccionado;
    p->oro += kPrecioOro;
    mostrarMsg(*this, kNoSeGuardo);
  };
  if (!guardarYAnotar(*p, true, fin, devolver)) return;
  yaHizoElPedido = true;
  fechaDeTerminacion = fin;
  mostrarMsg(*this, desc4);
}

// The armour goes into the bag and the game is saved with it; only then is the order cleared.
// A save that fails takes the armour back out.
void npc_herrero_experto::entregar() {
  pj* p = rt().the<pj>();
  inventario* inv = rt().the<inventario>();
  if (!p || !inv) return;
  const int armadura = data::elegirArmaduraOzgarth(
      static_cast<int>(p->clase), static_cast<int>(p->nroRaza), static_cast<int>(p->genero));
  if (!tieneEspacioEnInv(armadura, 1)) {
    mostrarMsg(*this, desc2);
    return;
  }
  const auto antes = inv->cantInv;
  const auto indicesAntes = inv->indiceInv;
  agarrarItemForzado(armadura);
  mostrarMsg(*this, desc5);
  auto quitar = [&] {
    for (int s = 0; s < kSlotsInv; ++s) {
      if (inv->indiceInv[s] == indicesAntes[s] && inv->cantInv[s] == antes[s]) continue;
      if (indicesAntes[s] == -1)
        inv->vaciarSlot(s);
      else
        inv->cantInv[s] = antes[s];
      break;
    }
    mostrarMsg(*this, kNoSeGuardo);
  };
  if (!guardarYAnotar(*p, false, kSinFecha, quitar)) return;
  yaHizoElPedido = false;
  fechaDeTerminacion = kSinFecha;
}

}  // namespace game
