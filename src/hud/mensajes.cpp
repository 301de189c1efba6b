/*
 * Places a floating note on the entity it will follow and links the two by id, falling back to the
 * player.
 */
#include "hud/mensajes.h"

#include "runtime/kinds.h"
#include "runtime/runtime.h"

namespace game {

void registerMensajesKinds(rt::KindRegistry& k) {
  k.add<msj_basic>();
  k.add<INFO>();
}

INFO* mostrarInfo(const std::string& texto, double color, double tiempo, rt::Instance* padre) {
  rt::Runtime& r = rt::Runtime::current();
  if (!padre) padre = r.firstOf(kinds::pj, false);
  double x = padre ? padre->x : 0, y = padre ? padre->y : 0;
  auto* info = r.create<INFO>(x, y);
  info->texto = texto;
  info->color = color;
  info->tiempo = tiempo;
  // With no player either, the note stays unattached at 0, 0.
  info->padre = padre ? padre->id : -1;
  return info;
}

}  // namespace game
