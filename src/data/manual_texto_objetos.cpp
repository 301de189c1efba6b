// Chapter 6: the items, every one of the catalogue but the faction garments (chapter 11), with
// its picture, description, value and requirements.
#include <string>
#include <vector>

#include "data/clases.h"
#include "data/habilidades.h"
#include "data/items.h"
#include "data/manual_texto_escritura.h"

namespace data::manual {

namespace {

// Indexed by class, in the same order as claseValida. The legend in paginaIntro spells these out
// by hand and has to change with them.
constexpr const char* kAbreviaturaClase[kClases] = {"Arq", "Ase", "Bar", "Caz", "Clé",
                                                    "Dru", "Gue", "Mag", "Pal"};
constexpr int kFichasPorPagina = 8;
constexpr int kPrimeraPaginaFichas = 47;

// Names whichever group is shorter, the classes that can use the item or those that can't. Of nine
// classes, three allowed gives "Solo: " and three names; seven allowed gives "No: " and the two
// left out.
std::string clasesDe(const DatosItem& d) {
  std::vector<int> si, no;
  for (int c = 0; c < kClases; ++c) (d.claseValida[size_t(c)] ? si : no).push_back(c);
  if (no.empty()) return "Todas las clases";
  if (si.empty()) return "Ninguna clase";
  // With equal sizes "Solo" wins. The next line repeats this test, and the two must stay the same
  // or the label would contradict the list.
  const std::vector<int>& lista = si.size() <= no.size() ? si : no;
  std::string s = si.size() <= no.size() ? "Solo: " : "No: ";
  for (size_t k = 0; k < lista.size(); ++k)
    s += (k ? " " : "") + std::string(kAbreviaturaClase[lista[k]]);
  return s;
}

// "Pide Magia 40"; "" for an item any level may use.
std::string requisitoDe(const DatosItem& d) {
  // The index check protects the lookup in kNombresSkill below; an item whose skill index is out
  // of range counts as having no requirement.
  if (d.skillRequeridoItem <= 0 || d.nroSkillItem < 0 || d.nroSkillItem >= kSkills) return "";
  return "Pide " + std::string(kNombresSkill[size_t(d.nroSkillItem)]) + " " +
         std::to_string(d.skillRequeridoItem);
}

// The items the chapter shows, in catalogue order.
std::vector<int> itemsDelCapitulo() {
  // Holds catalogue indices, not copies of the items; paginasFichas uses each one both for the
  // item's data and as its picture's frame.
  std::vector<int> v;
  for (int i = 0; i < kItems; ++i)
    if (!esPrendaDeFaccion(i)) v.push_back(i);
  return v;
}

void paginaIntro(Pluma& p) {
  p.en(46).titulo("Objetos");
  p.dibujo(kSprItems, 0,
           "Hay armas, ropas, cascos, escudos, comida, bebida, pociones, pergaminos, "
           "herramientas y materiales. Cada ficha de las páginas que siguen muestra el dibujo "
           "del objeto, lo que hace, su valor en monedas y quién puede usarlo.");
  p.seccion("Cómo leer las fichas");
  p.vineta(
      "Ataque 2/6: el daño mínimo y máximo del arma. Defensa 5/15: lo que resta la "
      "prenda a cada golpe, entre esos dos valores.");
  p.vineta("El valor es el precio base; tu Comercio mejora lo que pagás y cobrás.");
  p.vineta(
      "Clases: Arq arquero, Ase asesino, Bar bardo, Caz cazador, Clé clérigo, Dru "
      "druida, Gue guerrero, Mag mago, Pal paladín. \"Solo\" dice quién puede, \"No\" "
      "quién no.");
  p.vineta(
      "Las marcas del nombre dicen quién lo viste: (H/E) humanos y elfos, (E/G) enanos "
      "y gnomos, (EO) elfos oscuros, (M) solo mujeres; (M-H/E) mujeres humanas o elfas.");
}

// Writes one card per item, with k as the position in the chapter and i as the index in the
// catalogue. The two drift apart once a faction garment has been left out.
void paginasFichas(Pluma& p) {
  std::vector<int> items = itemsDelCapitulo();
  for (size_t k = 0; k < items.size(); ++k) {
    int i = items[k];
    // Positions 0 to 7 go to page 47 and 8 to page 48. Pages 47 to 69 hold 23 x 8 = 184 cards; the
    // 185th would land on page 70, which paginaVender writes.
    int pagina = kPrimeraPaginaFichas + int(k) / kFichasPorPagina;
    p.en(pagina);
    DatosItem d = configurarItem(i);
    datosDescripcion desc = descripcionItem(i);
    // Scrolls point to the magic chapter instead of showing their own description.
    std::string texto = esPergamino(i) ? "Enseña el hechizo (cap. 5)" : desc.textoDescripcion;
    std::vector<std::string> lineas = {texto, "Valor: " + numero(desc.valorItem) + " monedas"};
    // Added only when there is a requirement, so that other cards get no blank line.
    if (!requisitoDe(d).empty()) lineas.push_back(requisitoDe(d));
    lineas.push_back(clasesDe(d));
    p.ficha(kSprItems, i, d.nombreMostradoItem, std::move(lineas));
  }
}

void paginaVender(Pluma& p) {
  p.en(70).seccion("Comprar, vender y perder");
  p.vineta(
      "Cualquier comerciante compra cualquier objeto, salvo las ropas de facción, que no "
      "se venden.");
  p.vineta(
      "Las pilas llegan a 10000 unidades por casilla, en el inventario, en el banco y en "
      "el suelo.");
  p.vineta("Al morir soltás el inventario; las ropas de facción se quedan con vos.");
  p.vineta(
      "Lo que queda en el suelo se borra en la limpieza del mundo, que avisa con una "
      "cuenta atrás de quince segundos.");
  p.seccion("Objetos especiales");
  // 144 and 145 are frames of the item sheet, where the frame equals the catalogue index;
  // reordering the catalogue means changing both.
  p.dibujo(kSprItems, 144,
           "La barca te deja navegar por el océano; hace falta Navegación. Sobre el agua no se "
           "suelta nada al morir.");
  p.dibujo(kSprItems, 145,
           "La runa de resurrección te lleva a tu hogar, vivo o muerto. El hogar se elige "
           "con el sacerdote de cada ciudad.");
}

}  // namespace

// The calls follow the page order, and each part sets its own page before writing.
void escribirObjetos(Pluma& p) {
  paginaIntro(p);
  paginasFichas(p);
  paginaVender(p);
}

}  // namespace data::manual
