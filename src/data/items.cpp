#include "data/items.h"

namespace data {

namespace tablas {

void ponerClases(DatosItem& item, unsigned mascara) {
  for (int c = 0; c < 9; ++c) item.claseValida[c] = static_cast<int>((mascara >> c) & 1u);
}

}  // namespace tablas

namespace {

bool enCatalogo(int i) { return i >= 0 && i < kItems; }

// Built once: every entry starts as the empty record and each table overrides its own items.
const tablas::Catalogo& catalogo() {
  static const tablas::Catalogo c = [] {
    tablas::Catalogo t{};
    tablas::ponerArmas(t);
    tablas::ponerRopas(t);
    tablas::ponerPrendasFaccion(t);
    tablas::ponerCascosEscudos(t);
    tablas::ponerPergaminos(t);
    tablas::ponerOtros(t);
    return t;
  }();
  return c;
}

const tablas::Descripciones& descripciones() {
  static const tablas::Descripciones d = [] {
    tablas::Descripciones t{};
    tablas::ponerPartesDescripcion(t);
    tablas::ponerFrases(t);
    tablas::ponerDefensaFaccion(t);
    return t;
  }();
  return d;
}

bool razaAdmitida(int razaItem, int nroRaza) {
  if (razaItem == -1 || razaItem == nroRaza) return true;
  switch (razaItem) {
    case 5: return nroRaza == 0 || nroRaza == 1 || nroRaza == 2;
    case 6: return nroRaza == 3 || nroRaza == 4;
    case 7: return nroRaza == 0 || nroRaza == 1;
    case 8: return nroRaza == 1 || nroRaza == 2;
    case 9: return nroRaza == 0 || nroRaza == 3 || nroRaza == 4;
    case 10: return nroRaza == 0 || nroRaza == 1 || nroRaza == 3 || nroRaza == 4;
    default: return false;
  }
}

bool claseAdmitida(const DatosItem& item, int clase) {
  return clase >= 0 && clase < 9 && item.claseValida[clase] == 1;
}

bool skillAlcanzado(const DatosItem& item, const std::array<double, 18>& skills) {
  if (item.skillRequeridoItem <= 0) return true;
  // A record naming no real skill cannot be met by any level.
  if (item.nroSkillItem < 0 || item.nroSkillItem >= 18) return false;
  return skills[item.nroSkillItem] >= item.skillRequeridoItem;
}

}  // namespace

DatosItem configurarItem(int indiceItem) {
  if (!enCatalogo(indiceItem)) return DatosItem{};
  return catalogo()[indiceItem];
}

std::string nombreItem(int indiceItem) {
  if (!enCatalogo(indiceItem)) return "";
  return catalogo()[indiceItem].nombreMostradoItem;
}

bool itemVendible(int indiceItem) { return !esPrendaDeFaccion(indiceItem); }

Usabilidad puedeUsarItem(const DatosItem& item, int nroRaza, int genero, int clase,
                         const std::array<double, 18>& skills) {
  if (!razaAdmitida(item.razaItem, nroRaza)) return Usabilidad::Raza;
  if (item.generoItem != -1 && item.generoItem != genero) return Usabilidad::Genero;
  if (!claseAdmitida(item, clase)) return Usabilidad::Clase;
  if (!skillAlcanzado(item, skills)) return Usabilidad::Skill;
  return Usabilidad::Usable;
}

int elegirArmaduraOzgarth(int clase, int nroRaza, int genero) {
  const bool enanoOGnomo = nroRaza == 3 || nroRaza == 4;
  // Bardo, Druida and Mago wear the tunic; every other class the armour.
  const bool tunica = clase == 2 || clase == 5 || clase == 7;
  if (tunica) return enanoOGnomo ? 226 : 225;
  if (enanoOGnomo) return 224;
  return genero == 1 ? 223 : 222;
}

datosDescripcion descripcionItem(int indiceItem) {
  if (!enCatalogo(indiceItem)) return {};
  const tablas::ParteDescripcion& p = descripciones()[indiceItem];
  if (!p.definida) return {};
  return {tablas::prefijoDescripcion(indiceItem) + p.parte, p.valor};
}

namespace tablas {

std::string prefijoDescripcion(int i) {
  if ((i >= 0 && i <= 17) || (i >= 21 && i <= 32 && i != 28)) return "Ataque: ";
  if ((i >= 18 && i <= 20) || i == 140 || i == 227) return "Poder mágico: ";
  if ((i >= 33 && i <= 95) || (i >= 98 && i <= 100) || (i >= 164 && i <= 216) ||
      (i >= 222 && i <= 226))
    return "Defensa: ";
  if (i == 96 || i == 97) return "Defensa mágica: ";
  if (i >= 101 && i <= 115) return "Puntos de hambre: ";
  if (i >= 116 && i <= 119) return "Puntos de sed: ";
  if (esPergamino(i)) return "Descripción detallada en manual";
  return "";
}

}  // namespace tablas

}  // namespace data
