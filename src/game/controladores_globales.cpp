/*
 * Hands out a fixed list of kind numbers as a view, without copying.
 */
#include "game/controladores_globales.h"

#include "data/kind_numbers.h"

namespace game {

std::span<const int> controladoresGlobales() {
  // Static, so the returned span never outlives the array it points to.
  static constexpr int kGlobales[] = {
      kinds::opciones,        kinds::control_vista,  kinds::control_opciones,
      kinds::control_devices, kinds::control_musica, kinds::sonido_mar,
      kinds::opcion_sonido,   kinds::opcion_musica,  kinds::control_notificacion_torneos,
  };
  return kGlobales;
}

}  // namespace game
