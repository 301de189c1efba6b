// Which picture a character wears: the naked body of each race and gender, the body of every
// garment, and the pictures of weapons, shields and helmets, by item index. "" when the item
// has none.
#pragma once

#include <string>

namespace data {

std::string cuerpoDesnudo(int nroRaza, int genero);
std::string cuerpoDeRopa(int item);
std::string dibujoDeArma(int item);
std::string dibujoDeEscudo(int item);
std::string dibujoDeCasco(int item);
// The shield a simulated player shows: 98 the turtle shell, anything else the iron one.
std::string dibujoDeEscudoPersona(int item);
// The fifteen weapons a simulated player carries; "" for any other.
std::string dibujoDeArmaPersona(int item);

// The short races stand lower: their head and weapon are drawn further down.
bool razaBaja(int nroRaza);

}  // namespace data
