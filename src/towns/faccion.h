// The two faction leaders: the king enlists citizens into the Armada Imperial, Lord Thek
// criminals into the Legión Oscura, one rank per double tap once the player has killed enough
// of the other side, each rank with its garment.
#pragma once

#include <string>

#include "towns/personajes_pueblo.h"

namespace game {

class pj;
class inventario;

// The leader's answer to the player's current side: it may raise the rank, set the side's flag
// and put the rank's garment, unequipped, into the first empty slot of the bag.
std::string enlistarseEnFaccion(pj& p, inventario* inv);

class lider_faccion : public personaje_pueblo {
 protected:
  // The side it serves, and its answer to the other one.
  virtual bool sirveCriminales() const = 0;
  virtual const char* rechazo() const = 0;
  void accion() override;
};

class rey : public lider_faccion {
  RT_KIND(rey, npc_basic, kinds::rey)
 protected:
  Figura figura() const override { return {"spr_cuerpo_rey", "spr_cabeza_1", 1, -36}; }
  std::string saludo() const override;
  bool sirveCriminales() const override { return false; }
  const char* rechazo() const override { return "¡Largo criminal! ¡No eres bienvenido aquí!"; }
};

class Lord_Thek : public lider_faccion {
  RT_KIND(Lord_Thek, npc_basic, kinds::Lord_Thek)
 protected:
  Figura figura() const override { return {"spr_cuerpo_lord_thek", "", 0, 0}; }
  std::string saludo() const override;
  bool sirveCriminales() const override { return true; }
  const char* rechazo() const override { return "¡Asqueroso mortal! ¡Largo de mi vista!"; }
};

}  // namespace game
