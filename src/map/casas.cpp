/*
 * Builds town houses from tables of pieces placed relative to a marker, and strips a town for low
 * detail. crearCasa puts live instances and a floor tile into the running room and adds the
 * contents looked up by shop kind; agregarCasaDeRoom writes the same walls, hearth, roof and floor
 * into room data instead, without contents. Both read the same offsets, so a change to a wall or
 * the floor moves both sorts of house.
 */
#include "map/casas.h"

#include <array>
#include <string>

#include "game/controllers.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "map/obstacles.h"

namespace game {

namespace {

using K = PiezaCasa;

// Each block extends right and down from its top-left in 32-pixel cells: the third covers x - 192
// to x - 32 on the row at y - 16, the last starts at x + 32, and the 64 pixels between them are
// the doorway.
constexpr std::array<PiezaCasa, 7> kMuros = {{
    {kinds::bloqueo, -160, 16, 3, 1},
    {kinds::bloqueo, 32, 16},
    {kinds::bloqueo, -192, -16, 5, 1},
    {kinds::bloqueo, -192, -176, 1, 5},
    {kinds::bloqueo, 64, -176, 1, 6},
    {kinds::bloqueo, -160, -176, 7, 1},
    {kinds::bloqueo, 32, -16},
}};

constexpr PiezaCasa kHogar{kinds::hogar, -112, -112};
constexpr PiezaCasa kFragua{kinds::fragua, -96, -128};
// In a low-detail town the smith stands beside his forge, with no counter in the way.
constexpr PiezaCasa kHerreroSinMuebles{kinds::npc_herrero, -48, -80};

// A counter: its picture, and the walls along its front so nobody walks through it.
constexpr K kMostrador(int mesa) { return {mesa, -16, -112}; }
constexpr K kMuroMostrador{kinds::bloqueo, -64, -112, 3, 1};

struct Contenido {
  std::string_view tipoCasa;
  std::span<const PiezaCasa> piezas;
};

constexpr K kBanco[] = {{kinds::biblioteca_1, 16, -128},  {kinds::bloqueo, 0, -144},
                        {kinds::npc_banquero, -16, -112}, {kinds::cofre_cerrado, 0, -144},
                        kMostrador(kinds::mesa_1),        kMuroMostrador};
constexpr K kMagia[] = {{kinds::biblioteca_2, 16, -128}, {kinds::bloqueo, 0, -144},
                        {kinds::npc_mago, -16, -112},    {kinds::npc_hechizos, -48, -112},
                        kMostrador(kinds::mesa_2),       kMuroMostrador};
constexpr K kCarpinteria[] = {
    {kinds::npc_carpintero, -16, -112}, kMostrador(kinds::mesa_5), kMuroMostrador};
constexpr K kArmas[] = {
    {kinds::armas, 16, -112}, {kinds::bloqueo, 0, -144}, {kinds::npc_armas, -48, -80}};
constexpr K kArmaduras[] = {{kinds::npc_armaduras, -48, -80},
                            {kinds::npc_cascos_escudos, -16, -80}};
constexpr K kSastre[] = {{kinds::npc_sastre, -16, -112},
                         {kinds::npc_sastre_tunicas, -48, -112},
                         {kinds::npc_sastre_bajos, 16, -112},
                         kMostrador(kinds::mesa_4),
                         kMuroMostrador};
// Brings its own walls instead of the shared counter wall: two rows of five cells from x - 96 to x
// + 64, and a shorter one at y - 80.
constexpr K kProvisiones[] = {{kinds::repisa_copas, 0, -128},    {kinds::npc_comidas, -16, -112},
                              {kinds::npc_bebidas, 16, -112},    kMostrador(kinds::mesa_6),
                              {kinds::bloqueo, -96, -112, 5, 1}, {kinds::bloqueo, -96, -80, 2, 1},
                              {kinds::bloqueo, -96, -144, 5, 1}};
constexpr K kPociones[] = {{kinds::biblioteca_3, 16, -128},
                           {kinds::bloqueo, 0, -144},
                           {kinds::biblioteca_1, -48, -128},
                           {kinds::bloqueo, -64, -144},
                           {kinds::npc_pociones, -16, -112},
                           kMostrador(kinds::mesa_3),
                           kMuroMostrador};
constexpr K kHerreria[] = {kFragua, {kinds::npc_herrero, -16, -80}};
constexpr K kPesca[] = {{kinds::colgante_pez_1, 16, -128},
                        {kinds::colgante_pez_2, -32, -128},
                        {kinds::canias, 48, -112},
                        {kinds::bloqueo, 32, -144},
                        {kinds::npc_pescador, -16, -80}};

constexpr Contenido kContenidos[] = {
    {"banco", kBanco},
    {"magia", kMagia},
    {"carpinteria", kCarpinteria},
    {"armas", kArmas},
    {"armaduras", kArmaduras},
    {"sastre", kSastre},
    {"provisiones", kProvisiones},
    {"pociones", kPociones},
    {"herreria", kHerreria},
    {"pesca", kPesca},
};

// The name must match exactly; an unknown one gives an empty span, so the house is built without
// contents.
std::span<const PiezaCasa> contenidoDe(std::string_view tipoCasa) {
  for (const Contenido& c : kContenidos)
    if (c.tipoCasa == tipoCasa) return c.piezas;
  return {};
}

// A number outside 2 to 4 falls back to the first roof, so 0 or 7 still gives a roof.
constexpr int techoDeEstilo(int tipoTecho) {
  switch (tipoTecho) {
    case 2: return kinds::techo_2;
    case 3: return kinds::techo_3;
    case 4: return kinds::techo_4;
    default: return kinds::techo_1;
  }
}

// The scales are set only once the instance exists. With the marker at (320, 480) the first wall
// lands at (160, 496), stretched to three cells, 96 pixels. When nothing is created, the null is
// passed on.
rt::Instance* poner(rt::Instance& marcador, const PiezaCasa& p) {
  rt::Instance* i = marcador.rt().createKind(p.kind, marcador.x + p.dx, marcador.y + p.dy);
  if (i) {
    i->image_xscale = p.ancho;
    i->image_yscale = p.alto;
  }
  return i;
}

bool esPersonajeOFragua(const rt::Runtime& r, int kind) {
  return kind == kinds::fragua || r.kinds().isA(kind, kinds::npc_basic);
}

rt::Placement colocacion(const PiezaCasa& p, double x, double y) {
  rt::Placement out;
  out.kind = p.kind;
  out.x = x + p.dx;
  out.y = y + p.dy;
  out.xscale = p.ancho;
  out.yscale = p.alto;
  return out;
}

// The 224 pixels run from x - 160 to x + 64, exactly the gap between the side walls.
rt::Tile piso(int picture, double x, double y) {
  return rt::Tile{picture,
                  static_cast<int>(kPisoDesdeX),
                  static_cast<int>(kPisoDesdeY),
                  static_cast<int>(kPisoAncho),
                  static_cast<int>(kPisoAlto),
                  x + kPisoDx,
                  y + kPisoDy};
}

// Columns, roofs and walls go only when the room data or their kind marks them.
template <class T>
void quitarMarcados(rt::Runtime& r) {
  // The flag is a double, so 0.5 splits 0 from 1. A bloqueo starts at 0 and stays unless marked;
  // roofs and columns set themselves to 1 in onCreate.
  r.forEach<T>([&](T& i) {
    if (i.optimizable >= 0.5) r.destroy(&i);
  });
}

}  // namespace

std::span<const PiezaCasa> murosDeCasa() { return kMuros; }

void casa_p2::onCreate() {
  sprite_index = rt().sprites().number("spr_casa_p2");
  image_speed = 0;
}

// The roof kinds share this: the picture is found from the instance's own kind name, so a techo_3
// shows spr_techo_3, and a new roof kind needs a sprite named to match.
void techo_basic::onCreate() {
  sprite_index = rt().sprites().number("spr_" + std::string(rt().kinds().name(kindNumber())));
  image_speed = 0;
  depth = -293;
  visible = true;
  optimizable = 1;
}

void crearCasa(rt::Instance& marcador, int tipoTecho, std::string_view tipoCasa) {
  rt::Runtime& r = marcador.rt();
  poner(marcador, {kinds::casa_p2, 0, -144});
  poner(marcador, {techoDeEstilo(tipoTecho), 0, -16});
  for (const PiezaCasa& m : kMuros) poner(marcador, m);
  poner(marcador, kHogar);
  r.tiles().add(kCapaPisos, piso(r.sprites().number("spr_piso_casa"), marcador.x, marcador.y));

  auto* o = r.the<opciones>();
  // Without an opciones instance the town counts as full detail.
  bool pocoDetalle = o && o->opcionOptimizarCiudades >= 0.5;
  for (const PiezaCasa& p : contenidoDe(tipoCasa)) {
    if (!pocoDetalle) {
      poner(marcador, p);
    } else if (esPersonajeOFragua(r, p.kind)) {
      // The smith's usual spot at x - 16 is swapped for x - 48, nearer the forge; other keepers
      // stay where their table puts them.
      poner(marcador, p.kind == kinds::npc_herrero ? kHerreroSinMuebles : p);
    }
  }
}

void agregarCasaDeRoom(rt::RoomDef& def, double x, double y, int tipoTecho,
                       const rt::SpriteBank& sprites) {
  def.instances.push_back(colocacion({kinds::casa_p1, 0, -144}, x, y));
  def.instances.push_back(colocacion({techoDeEstilo(tipoTecho), 0, -16}, x, y));
  for (const PiezaCasa& m : kMuros) def.instances.push_back(colocacion(m, x, y));
  def.instances.push_back(colocacion(kHogar, x, y));
  int picture = sprites.number("spr_piso_casa");
  // The tile goes on the first layer at the floor depth and the function ends there, so anything
  // added below this loop would run only when no such layer exists.
  for (rt::TileLayerDef& layer : def.tileLayers)
    if (layer.depth == kCapaPisos) return layer.tiles.push_back(piso(picture, x, y));
  def.tileLayers.push_back(rt::TileLayerDef{kCapaPisos, {piso(picture, x, y)}});
}

void optimizarCiudad() {
  rt::Runtime& r = rt::Runtime::current();
  auto quitar = [&](std::initializer_list<int> lista) {
    for (int k : lista) r.forEachKind(k, [&](rt::Instance& i) { r.destroy(&i); });
  };
  // Trees create their blockers as separate instances, so both kinds are named; with only the
  // trees gone, blockers could stay behind.
  quitar({kinds::arbol_basic, kinds::bloqueo_arboles});
  quitar({kinds::cofre_abierto, kinds::cofre_cerrado, kinds::olla, kinds::balde, kinds::barril_1,
          kinds::barril_2});
  quitarMarcados<columna>(r);
  quitarMarcados<techo_basic>(r);
  quitar({kinds::vela, kinds::farol, kinds::cruz, kinds::planta, kinds::banco_iglesia, kinds::altar,
          kinds::organo});
  // The hearth and the forge are in none of these lists, so they stay, just as crearCasa keeps
  // them in low detail.
  quitar({kinds::mesa_1, kinds::mesa_2, kinds::mesa_3, kinds::mesa_4, kinds::mesa_5, kinds::mesa_6,
          kinds::biblioteca_1, kinds::biblioteca_2, kinds::biblioteca_3, kinds::armas,
          kinds::canias, kinds::repisa_copas, kinds::repisa_ollas, kinds::colgante_pez_1,
          kinds::colgante_pez_2});
  quitarMarcados<bloqueo>(r);
}

}  // namespace game
