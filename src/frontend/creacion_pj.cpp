#include "frontend/creacion_pj.h"

#include <functional>

#include "art/frontend_creation.h"
#include "data/room_table.h"
#include "frontend/cabeza_pj.h"
#include "frontend/creacion_botones.h"
#include "frontend/creacion_dados.h"
#include "frontend/creacion_selectores.h"
#include "frontend/creacion_skills.h"
#include "frontend/nombre_pj.h"
#include "runtime/kinds.h"
#include "runtime/room.h"
#include "runtime/runtime.h"

namespace game {

void registerCreationKinds(rt::KindRegistry& k) {
  // The single controls are listed with the play set in the driver's dump.
  const rt::KindRegistry::Options uno{.singleton = true};
  k.add<flecha_clase_izq>(uno);
  k.add<flecha_clase_der>(uno);
  k.add<flecha_raza_izq>(uno);
  k.add<flecha_raza_der>(uno);
  k.add<flecha_sexo_izq>(uno);
  k.add<flecha_sexo_der>(uno);
  k.add<dados>(uno);
  k.add<skills>(uno);
  k.add<flecha_skills_izq>();
  k.add<flecha_skills_der>();
  k.add<nombrePJ>(uno);
  k.add<cabezaPJ>(uno);
  k.add<flecha_cabeza_arriba>(uno);
  k.add<flecha_cabeza_abajo>(uno);
  k.add<crearPJ>(uno);
  k.add<room_nombre>(uno);
  k.add<control_crearPJ>();
}

namespace {

// The picture is looked up when the room is first entered, once every sprite is painted.
std::function<void(rt::RoomDef&)> conFondo(const char* nombre) {
  return [nombre](rt::RoomDef& d) {
    const rt::SpriteBank& bank = rt::Runtime::current().sprites();
    rt::BackgroundDef f;
    f.picture = bank.has(nombre) ? bank.number(nombre) : -1;
    f.tileX = f.tileY = false;
    d.backgrounds = {f};
  };
}
}  // namespace

void layCreationRooms(rt::Runtime&, rt::RoomDef& def) {
  namespace lay = art::creation;
  if (def.index == data::kRmCrearPJ) {
    def.build = conFondo("spr_fondo_crearPJ");
    def.instances = {rt::placeAt(kinds::control_crearPJ, 0, 0),
                     rt::placeAt(kinds::volverAMenu, lay::kBackX, lay::kBackY)};
  } else if (def.index == data::kRmNombrePJ) {
    // No way back but "Listo": the screen ends only with a name accepted.
    def.build = conFondo("spr_fondo_nombrePJ");
    def.instances = {rt::placeAt(kinds::room_nombre, 0, 0)};
  }
}

}  // namespace game
