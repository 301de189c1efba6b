/*
 * Ties the game to the runtime: kinds with their options, sprites with their painter, rooms with
 * their views and contents, and the controllers that exist before the first room. registerRooms
 * looks up a sprite number while it lays out the main menu, so the sprites have to be declared
 * before it runs. Front-end rooms get their contents at registration, while map rooms carry a
 * build callback that fills them later through the current runtime. programStart creates kinds
 * that registerKinds has registered, so it comes after it, and its last act is to go to the room
 * whose creation code seeds the generator and moves on.
 */
#include "app/game.h"

#include <algorithm>

#include "app/sprite_catalogue.h"

#include "art/sprites_base.h"
#include "animals/catalogo_animales.h"
#include "summons/invocado.h"
#include "creatures/catalogo.h"
#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "game/control_opciones.h"
#include "frontend/creacion_pj.h"
#include "frontend/borrado_partida.h"
#include "frontend/credits.h"
#include "frontend/main_menu.h"
#include "frontend/pantalla_opciones.h"
#include "frontend/pausa.h"
#include "frontend/seleccion_pj.h"
#include "frontend/splash.h"
#include "game/controllers.h"
#include "game/mensajes.h"
#include "game/opcion_sonido.h"
#include "items/suelo.h"
#include "jobs/fragua.h"
#include "runtime/runtime.h"
#include "simulated_players/nombres_ia.h"
#include "game/persona.h"
#include "frontend/notificacion_torneos.h"
#include "towns/cura.h"
#include "towns/herrero_experto.h"
#include "towns/faccion.h"
#include "towns/personajes_pueblo.h"
#include "map/casas.h"
#include "world/clima.h"
#include "world/control_musica.h"
#include "world/map_loader.h"
#include "map/obstacles.h"
#include "map/props.h"
#include "map/mapas_mundo.h"
#include "map/mobiliario.h"
#include "frontend/objetos_basicos.h"
#include "game/sonido_mar.h"

namespace game {

namespace {
// These take the registry's default options: neither singleton nor staticIndexed is asked for,
// unlike the globals and the obstacles in registerKinds.
void registerFurniture(rt::KindRegistry& k) {
  k.add<biblioteca_1>();
  k.add<biblioteca_2>();
  k.add<biblioteca_3>();
  k.add<cofre_cerrado>();
  k.add<cofre_abierto>();
  k.add<olla>();
  k.add<balde>();
  k.add<barril_1>();
  k.add<barril_2>();
  k.add<mesa_1>();
  k.add<mesa_2>();
  k.add<mesa_3>();
  k.add<mesa_4>();
  k.add<mesa_5>();
  k.add<mesa_6>();
  k.add<armas>();
  k.add<canias>();
  k.add<repisa_copas>();
  k.add<repisa_ollas>();
  k.add<colgante_pez_1>();
  k.add<colgante_pez_2>();
  k.add<cruz>();
  k.add<planta>();
  k.add<banco_iglesia>();
  k.add<altar>();
  k.add<organo>();
  k.add<cacto>();
  k.add<huesos>();
  k.add<juncos>();
  k.add<arbusto_helado>();
  k.add<maleza>();
  k.add<fuente>();
  k.add<estatua>();
  k.add<pozo>();
}

void registerTownsfolk(rt::KindRegistry& k) {
  k.add<npc_banquero>();
  k.add<npc_mago>();
  k.add<npc_hechizos>();
  k.add<npc_carpintero>();
  k.add<npc_armas>();
  k.add<npc_armaduras>();
  k.add<npc_cascos_escudos>();
  k.add<npc_sastre>();
  k.add<npc_sastre_tunicas>();
  k.add<npc_sastre_bajos>();
  k.add<npc_comidas>();
  k.add<npc_bebidas>();
  k.add<npc_pociones>();
  k.add<npc_herrero>();
  k.add<npc_pescador>();
  k.add<npc_cura>();
  k.add<rey>();
  k.add<Lord_Thek>();
  k.add<npc_herrero_experto>();
}
}  // namespace

void registerKinds(rt::KindRegistry& k) {
  installHooks();
  // programStart creates one instance of each of the nine kinds registered with this option, so a
  // new global controller needs a line here and a create call there.
  const rt::KindRegistry::Options global{.singleton = true};
  k.add<opciones>(global);
  k.add<control_vista>(global);
  k.add<control_opciones>(global);
  k.add<control_devices>(global);
  k.add<control_musica>(global);
  k.add<sonido_mar>(global);
  k.add<opcion_sonido>(global);
  k.add<opcion_musica>(global);
  k.add<control_notificacion_torneos>(global);

  k.add<control_Vantrel>();
  k.add<control_menu_principal>();
  k.add<boton_menu>();
  k.add<menu_crearPJ>();
  k.add<menu_seleccionarPJ>();
  k.add<menu_opciones>();
  k.add<menu_creditos>();
  k.add<menu_salir>();
  k.add<menu_donar>();
  k.add<control_creditos>();
  k.add<volverAMenu>();
  registerCreationKinds(k);
  registerSeleccionKinds(k);
  registerPantallaOpciones(k);

  // Fit only for kinds that stay where they are placed, since they are looked up through the
  // static grid.
  const rt::KindRegistry::Options obstacle{.staticIndexed = true};
  k.add<bloque_basic>(obstacle);
  k.add<bloqueo>(obstacle);
  k.add<bloque>(obstacle);
  k.add<bloqueo_agua>(obstacle);
  k.add<bloqueo_tierra>(obstacle);
  k.add<telep>(obstacle);
  k.add<tp>(obstacle);
  k.add<tile_invalido>(obstacle);
  k.add<bloqueo_polo_entrada>(obstacle);
  k.add<bloqueo_polo_salida>(obstacle);
  // Trees and veins wait for a tap that starts a job.
  const rt::KindRegistry::Options sitio{.staticIndexed = true, .stepsOnPress = true};
  k.add<bloqueo_arboles>(sitio);
  // Trees never move either: the player finds the ones over it in the static grid. A faded
  // tree draws its outline inside its own picture, so trees out of sight still cost nothing.
  rt::KindRegistry::Options arbol = obstacle;
  // `arbol` is a copy, so this flag reaches the three tree kinds and leaves the options of the
  // other obstacles as they were.
  arbol.drawsInsideSprite = true;
  k.add<arbol_basic>(arbol);
  k.add<arbol_1>(arbol);
  k.add<arbol_20>(arbol);
  k.add<cartel_Ringville>();
  k.add<casa_p1>();
  k.add<columna>();
  k.add<hogar>();
  k.add<vela>();
  k.add<farol>();
  k.add<minas>();
  k.add<bloqueo_minas>(sitio);
  k.add<casa_p2>();
  k.add<techo_basic>();
  k.add<techo_1>();
  k.add<techo_2>();
  k.add<techo_3>();
  k.add<techo_4>();
  k.add<casa>();
  registerFurniture(k);
  k.add<fragua>();
  k.add<npc_basic>();
  k.add<persona>();
  registerCriaturas(k);
  registerAnimales(k);
  registerInvocados(k);
  registerCriaturaDePrueba(k);
  registerTownsfolk(k);
  // A singleton as well, but not one of those programStart creates.
  k.add<mapas_mundo>({.singleton = true});
  registerPlaySetKinds(k);
  registerMensajesKinds(k);
  registerPausaKinds(k);
  registerClimaKinds(k);
  k.add<item_basic>();
  k.add<item>();
  k.add<oro>();
}

// Used on the game's bank and on the worker's private ones. The painter set here takes no lock:
// BackgroundSprites calls this on the game's bank first and then replaces the painter with one
// that locks, so calling it again on that bank would put the unlocked one back.
void declareSprites(rt::SpriteBank& bank) {
  for (const SpriteEntry& e : spriteCatalogue()) bank.declare(e.name, e.number, e.family);
  bank.setFamilyPainter([](rt::SpriteBank& b, int family) { art::spriteFamilies()[family](b); });
  bank.setPlaceholder(art::kSprPlaceholder);
}

void registerSprites(rt::SpriteBank& sprites) { declareSprites(sprites); }

namespace {
// The single view covers the whole room and its viewport has the same size, so nothing is scaled
// or scrolled and the positions in layFrontEnd are also positions on the surface.
rt::RoomDef frontEndRoom(int index) {
  rt::RoomDef def;
  def.index = index;
  def.name = data::roomName(index);
  def.width = data::kFrontEndWidth;
  def.height = data::kFrontEndHeight;
  rt::View main{true, 0, 0, double(def.width), double(def.height), {0, 0, def.width, def.height}};
  def.views = {main};
  return def;
}

// Nothing of a map lies at y 2400 or below: the fixed strip of on-screen keys shows there.
constexpr int kAlturaMapa = 2400;

// The main view (640 x 304) follows the player over the map area; the fixed second viewport
// shows the strip at y 2400 to 2480 in the surface's bottom 80 rows.
rt::RoomDef mapRoom(int index) {
  rt::RoomDef def;
  def.index = index;
  def.name = data::roomName(index);
  def.width = data::kMapWidth;
  def.height = data::kMapHeight;
  rt::View main{true, 0, 0, 640, 304, {0, 0, 640, 304}};
  // The viewports stack without overlapping: rows 0 to 303 show the map and rows 304 to 383 the
  // strip. The strip's source y has to stay equal to kAlturaMapa.
  rt::View strip{true, 0, 2400, 640, 80, {0, 304, 640, 80}};
  def.views = {main, strip};
  def.followKind = kinds::pj;
  def.clearColor = {20, 24, 32};
  // Captures nothing: the sprites and kinds are taken from the runtime that is current when the
  // callback runs. A room whose name has no map gets no contents here, but still gets its follow
  // area.
  def.build = [](rt::RoomDef& d) {
    if (auto mapa = mapaDeRoom(d.name))
      construirRoom(d, *mapa, rt::Runtime::current().sprites(), &rt::Runtime::current().kinds());
    // Ends the area at row 2400, or at the room's own height if that is less: a height of 3000
    // gives 2400, one of 1200 stays 1200. The strip of keys is thus outside the area to follow.
    d.followArea = {0, 0, d.width, std::min(d.height, kAlturaMapa)};
  };
  return def;
}

// The front-end screens: what each places. The screens still to be built carry the back
// button only.
void layFrontEnd(rt::Runtime& rt, rt::RoomDef& def) {
  using namespace data;
  switch (def.index) {
    case kRmInicio:
      // Only stored here; it runs with the room. The seeding comes before the names file is made,
      // so whatever that step draws comes from a seeded generator. randomizar also asks for the
      // next room, yet the file is still made, as the call follows in the same function.
      def.creationCode = [] {
        rt::Runtime::current().platform().setPowerSaving(false);
        randomizar();
        crearArchivoNombresIA();
      };
      break;
    case kRmVantrel: def.instances = {rt::placeAt(kinds::control_Vantrel, 300, 180)}; break;
    case kRmMenuPrincipal: {
      rt::BackgroundDef fondo;
      // The name is resolved once, at registration; afterwards the background holds only the
      // number.
      fondo.picture = rt.sprites().number("spr_fondo_menu");
      fondo.tileX = fondo.tileY = false;
      def.backgrounds = {fondo};
      // The five main entries share x 300 and stand 40 pixels apart, from y 134 to y 294; the
      // sixth button lies apart, at the lower right.
      def.instances = {rt::placeAt(kinds::control_menu_principal, 0, 0),
                       rt::placeAt(kinds::menu_crearPJ, 300, 134),
                       rt::placeAt(kinds::menu_seleccionarPJ, 300, 174),
                       rt::placeAt(kinds::menu_opciones, 300, 214),
                       rt::placeAt(kinds::menu_creditos, 300, 254),
                       rt::placeAt(kinds::menu_salir, 300, 294),
                       rt::placeAt(kinds::menu_donar, 570, 330)};
      break;
    }
    case kRmCreditos: def.instances = {rt::placeAt(kinds::control_creditos, 0, 0)}; break;
    case kRmOpciones: layPantallaOpciones(def); break;
    case kRmCrearPJ:
    // One function lays out both rooms; def.index lets it tell which one it was given.
    case kRmNombrePJ: layCreationRooms(rt, def); break;
    case kRmSeleccionarPJ: laySeleccionRoom(def); break;
    default: def.instances = {rt::placeAt(kinds::volverAMenu, 40, 28)};
  }
}
}  // namespace

// Adds one room for each index, in rising order. A front-end definition is laid out before it is
// added, because layFrontEnd writes into the local `def`.
void registerRooms(rt::Runtime& rt) {
  for (int i = 0; i < data::kRoomCount; ++i) {
    if (!data::isFrontEndRoom(i)) {
      rt.addRoom(mapRoom(i));
      continue;
    }
    rt::RoomDef def = frontEndRoom(i);
    layFrontEnd(rt, def);
    rt.addRoom(def);
  }
}

namespace {
// What a stopped run left half done in the storage folder is put right before anything reads it.
void repararCarpeta(rt::Runtime& rt) {
  rt::Storage& st = rt.storage();
  // Said once here and on the main menu; saves and option switches then fail quietly.
  if (std::string problema = st.problem(); !problema.empty()) {
    // The repairs below change files themselves, so they are skipped when the folder cannot be
    // written.
    rt.log().line("no se puede guardar en la carpeta de datos: " + problema);
    return;
  }
  if (int n = st.removeStaleTemps())
    rt.log().line("archivos temporales sin terminar quitados: " + std::to_string(n));
  // The presence of kArchivoBorrado marks a deletion that was begun and not finished. It is
  // carried forward, not undone, and the log says whether it reached its end.
  if (st.missing(kArchivoBorrado)) return;
  rt.log().line(terminarBorradoInterrumpido(st) ? "borrado de partida interrumpido: terminado"
                                                : "borrado de partida interrumpido: sin terminar");
}
}  // namespace

void programStart(rt::Runtime& rt) {
  repararCarpeta(rt);
  // The nine global controllers, the switches before the music and the sea that read them.
  rt.create<opciones>(0, 0);
  rt.create<control_vista>(0, 0);
  rt.create<control_opciones>(0, 0);
  rt.create<control_devices>(0, 0);
  rt.create<opcion_sonido>(0, 0);
  rt.create<opcion_musica>(0, 0);
  rt.create<control_musica>(0, 0);
  rt.create<sonido_mar>(0, 0);
  rt.create<control_notificacion_torneos>(0, 0);
  // Comes last so that the first room finds every global controller already in place.
  rt.goToRoom(data::kRmInicio);
}

void randomizar() {
  rt::Runtime& r = rt::Runtime::current();
  // Seeds before asking for the room change, so the next room starts with the generator already
  // seeded.
  r.random().randomize(r.clock().now());
  r.goToNextRoom();
}

}  // namespace game
