/*
 * Turns race and gender, or an item index, into a sprite name; garments, weapons, shields and
 * helmets are read from the item's catalogue row.
 */
#include "data/dibujos_personaje.h"

#include "data/items.h"

namespace data {

bool razaBaja(int nroRaza) { return nroRaza == 3 || nroRaza == 4; }

// Race 2 with gender 1 gives "spr_cuerpo_negro_m". Unlisted races fall to "alto" and any gender
// but 1 to "_h", so a name always results.
std::string cuerpoDesnudo(int nroRaza, int genero) {
  const char* tipo = nroRaza == 2 ? "negro" : razaBaja(nroRaza) ? "bajo" : "alto";
  return std::string("spr_cuerpo_") + tipo + (genero == 1 ? "_m" : "_h");
}

std::string cuerpoDeRopa(int item) { return filaItem(item).cuerpo; }

std::string dibujoDeArma(int item) { return filaItem(item).arma; }

std::string dibujoDeArmaPersona(int item) {
  return tieneRasgo(item, kArmaDePersona) ? dibujoDeArma(item) : "";
}

std::string dibujoDeEscudo(int item) { return filaItem(item).escudo; }

std::string dibujoDeEscudoPersona(int item) {
  return item == item::kEscudoDeTortuga ? dibujoDeEscudo(item::kEscudoDeTortuga)
                                        : dibujoDeEscudo(item::kEscudoDeHierro);
}

std::string dibujoDeCasco(int item) { return filaItem(item).casco; }

}  // namespace data
