#include "data/dibujos_personaje.h"

namespace data {

namespace {
std::string numerado(const char* base, int n) { return std::string(base) + std::to_string(n); }
}  // namespace

bool razaBaja(int nroRaza) { return nroRaza == 3 || nroRaza == 4; }

std::string cuerpoDesnudo(int nroRaza, int genero) {
  const char* tipo = nroRaza == 2 ? "negro" : razaBaja(nroRaza) ? "bajo" : "alto";
  return std::string("spr_cuerpo_") + tipo + (genero == 1 ? "_m" : "_h");
}

std::string cuerpoDeRopa(int item) {
  if (item >= 33 && item <= 44) return numerado("spr_tunica_", item - 32);
  if (item >= 45 && item <= 71) return numerado("spr_ropa_", item - 44);
  if (item >= 72 && item <= 92) return numerado("spr_armadura_", item - 71);
  switch (item) {
    case 212: return "spr_armadura_22";
    case 213: return "spr_armadura_23";
    case 214: return "spr_armadura_25";  // these two are crossed
    case 215: return "spr_armadura_24";
    case 216: return "spr_armadura_26";
    default: break;
  }
  if (item >= 222 && item <= 226) return numerado("spr_armadura_", item - 195);
  if (item >= 164 && item <= 211) {
    // Four sets of twelve: in each, pairs by rank, Armada first; the odd item of a pair is the
    // short races' and takes the picture twelve further on.
    int r = item - 164, bloque = r / 12, w = r % 12;
    int n = 3 * bloque + (w % 6) / 2 + 1 + (w % 2 == 1 ? 12 : 0);
    return numerado(w < 6 ? "spr_armada_" : "spr_legion_", n);
  }
  return "";
}

std::string dibujoDeArma(int item) {
  if (item == 0 || item == 1) return "spr_arma_1";
  if (item == 2) return "spr_arma_2";
  if (item == 3 || item == 4) return "spr_arma_3";
  if (item == 5) return "spr_arma_4";
  if (item == 6) return "spr_arma_5";
  if (item == 7 || item == 8) return "spr_arma_6";
  if (item >= 9 && item <= 27) return numerado("spr_arma_", item - 2);
  if (item == 227) return "spr_arma_26";
  return "";
}

std::string dibujoDeArmaPersona(int item) {
  bool conocida = (item >= 8 && item <= 14) || item == 18 || item == 19 || (item >= 21 && item <= 26);
  return conocida ? dibujoDeArma(item) : "";
}

std::string dibujoDeEscudo(int item) {
  if (item >= 98 && item <= 100) return numerado("spr_escudo_", item - 97);
  return "";
}

std::string dibujoDeEscudoPersona(int item) { return item == 98 ? "spr_escudo_1" : "spr_escudo_2"; }

std::string dibujoDeCasco(int item) {
  if (item >= 93 && item <= 97) return numerado("spr_casco_", item - 92);
  return "";
}

}  // namespace data
