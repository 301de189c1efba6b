// The expert smith of Duhmundorth: for one million gold, 150 ingots of each metal and five
// Ozgarth scales he makes the legendary armour, which takes one whole day on the device's clock.
// The order lives in a small file of its own per character, beside the saves.
#pragma once

#include <string>
#include <string_view>

#include "towns/personajes_pueblo.h"

namespace game {

class pj;

// The order file of a character. The name is made safe for a file name: letters, digits,
// blanks, '-' and '_' stay, every other byte becomes "%XX", so no name reaches outside the
// storage folder and two names never share a file.
std::string archivoHerrero(std::string_view nombre);

// The order of the player now in play, read from its file: no file means no order.
bool yaHizoPedidoHerrero();
double fechaDeTerminacionHerrero();  // -1 when none
// Writes the order file of the player now in play; false when it could not be written.
bool guardarPedidoHerrero(bool yaHizoElPedido, double fechaDeTerminacion);
// Whether the player holds the price: each material in one slot, and the gold.
bool tieneElementosArmaduraOzgarth();
void descontarElementosArmaduraOzgarth();
// The work done of a day-long order due at `fecha`, seen at `ahora`, in whole percent (0..100).
int progresoPedido(double fecha, double ahora);

class npc_herrero_experto : public personaje_pueblo {
  RT_KIND(npc_herrero_experto, npc_basic, kinds::npc_herrero_experto)
 public:
  std::string desc1, desc2, desc3, desc4, desc5, desc6;
  bool yaHizoElPedido = false;     // copies of the order file, read at every touch
  double fechaDeTerminacion = -1;  // the clock's date-time, as a number

  void onCreate() override;
  void fields(rt::Fields& f) override;

 protected:
  Figura figura() const override { return {"spr_cuerpo_herrero_experto", "spr_cabeza_5", 0, -35}; }
  std::string saludo() const override { return desc; }
  std::string textoToque() const override;
  void tocado(int device) override;
  void accion() override;

 private:
  void encargar();
  void entregar();
  template <class Deshacer>
  bool guardarYAnotar(pj& p, bool pedido, double fecha, Deshacer deshacer);
};

}  // namespace game
