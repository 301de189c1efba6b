// Chapters 2 and 3: races and classes, attributes and skills, written from their tables.
#include <string>

#include "data/clases.h"
#include "data/ganancias_nivel.h"
#include "data/habilidades.h"
#include "data/manual_texto_escritura.h"
#include "data/niveles.h"
#include "data/razas.h"

namespace data::manual {

namespace {

// A negative number brings its own minus from to_string, and zero gets no sign: 2, 0 and -1 give
// "+2", "0" and "-1".
std::string conSigno(int v) { return (v > 0 ? "+" : "") + std::to_string(v); }

// A class modifier as the guide shows it: "x1,05".
std::string factor(double v) {
  // numero writes a decimal point, which the loop turns into the comma used in Spanish; a whole
  // number has none and passes unchanged.
  std::string s = numero(v);
  for (char& c : s)
    if (c == '.') c = ',';
  return "x" + s;
}

// The body a race's character wears, to show it on its card.
const char* cuerpoDeRaza(int r) {
  // Race 2 is tested first because it has a body of its own. From 3 on come the short races, the
  // same limit that paginasRazas uses for "Talla baja".
  if (r == 2) return "spr_cuerpo_negro_h";
  return r >= 3 ? "spr_cuerpo_bajo_h" : "spr_cuerpo_alto_h";
}

// An item that shows what a class is about.
constexpr int kEmblemaClase[kClases] = {21, 0, 140, 23, 39, 43, 8, 97, 100};

// Classes share columns of the mana table through their group. A negative group means a class
// without mana and must be caught before it is used as an index.
std::string manaDeClase(int c, int raza) {
  int grupo = kGrupoManaClase[c];
  if (grupo < 0) return "sin maná";
  return std::to_string(kManaPorNivel[raza][grupo]) + " de maná por nivel";
}

// Page 15 has the table of bonuses and page 16 a card per race, both in the order of kNombresRaza.
void paginasRazas(Pluma& p) {
  p.en(15).titulo("Razas y clases");
  p.parrafo(
      "Tu raza suma o resta a los cinco atributos que tiraste con los dados; tu clase "
      "decide cómo peleás y cuánto maná tenés. Las dos se eligen al crear el personaje y "
      "no cambian nunca.");
  p.seccion("Bonos de raza");
  p.columnas({22, 110, 170, 230, 290, 350});
  p.cabecera("Raza|Fuerza|Agilidad|Intelig.|Carisma|Const.");
  for (int r = 0; r < kRazas; ++r) {
    // The row starts with the name and gains one "|" field per attribute, so the header needs a
    // title for each of them, in the order of kBonoRaza's columns.
    std::string fila = kNombresRaza[size_t(r)];
    for (int a = 0; a < kAtributos; ++a) fila += "|" + conSigno(kBonoRaza[r][a]);
    p.fila(fila);
  }
  p.espacio();
  p.parrafo(
      "Los enanos y los gnomos son de talla baja: usan las ropas y armaduras marcadas "
      "(E/G). Humanos y elfos visten las marcadas (H/E); los elfos oscuros tienen "
      "algunas propias, marcadas (EO).");

  p.en(16).seccion("Las cinco razas");
  for (int r = 0; r < kRazas; ++r) {
    // Shows the range from the first to the third value of the race's row; the middle one is the
    // "del medio" that the paragraph below speaks of.
    std::string fuertes, intel = std::to_string(kInteligenciaRaza[r][0]) + " a " +
                                 std::to_string(kInteligenciaRaza[r][2]);
    // Class 7 is the mage, as the label says; the number has to follow the order of the classes if
    // that ever changes.
    p.ficha(cuerpoDeRaza(r), 0, kNombresRaza[size_t(r)],
            {"Inteligencia: " + intel, "Mago: " + manaDeClase(7, r),
             r >= 3 ? "Talla baja" : "Talla alta"});
  }
  p.parrafo(
      "La inteligencia que dan los dados decide cuánto maná ganás al subir de nivel: con "
      "la más baja de tu raza perdés 4 puntos por nivel, con la del medio 2.");
}

// Page 17 compares the classes in a table, while pages 18 and 19 carry their cards, with a note
// and advice added below.
void paginasClases(Pluma& p) {
  p.en(17).seccion("Las clases en combate");
  p.parrafo(
      "Cada clase multiplica sus posibilidades de esquivar, de bloquear con escudo y de "
      "pegar y hacer daño cuerpo a cuerpo o con arco. Más de 1 es mejor que lo común.");
  p.columnas({22, 90, 148, 206, 264, 322, 370});
  p.cabecera("Clase|Evasión|Escudo|Golpe|Daño|Arco|D. arco");
  for (int c = 0; c < kClases; ++c) {
    const ModificadoresClase& m = kModificadoresClase[c];
    // Seven fields for the seven edges above. Their order must follow the header by hand, since
    // nothing ties a modifier to its title.
    p.fila(std::string(kNombresClase[size_t(c)]) + "|" + factor(m.evasion) + "|" +
           factor(m.evasionEscu) + "|" + factor(m.probCuerpoACuerpo) + "|" +
           factor(m.danoCuerpoACuerpo) + "|" + factor(m.probArco) + "|" + factor(m.danoArco));
  }
  p.espacio();
  p.parrafo(
      "Arqueros y guerreros son clases guerreras, sin maná. Asesinos, cazadores y "
      "paladines son semiguerreras: pelean bien y lanzan algo de magia. Bardos, clérigos, "
      "druidas y magos viven de sus hechizos.");

  for (int c = 0; c < kClases; ++c) {
    // Classes 0 to 5 fill page 18 and 6 to 8 go to page 19, which leaves room there for the advice
    // written after the loop.
    p.en(c < 6 ? 18 : 19);
    // A negative base marks a class without mana; a base of 0 would still print "Maná inicial: 0".
    std::string mana =
        kManaBaseClase[c] < 0 ? "Sin maná" : "Maná inicial: " + std::to_string(kManaBaseClase[c]);
    // The emblem is an item index used as a frame of the item sheet. Race 0, the human, serves as
    // the example for the mana per level.
    p.ficha(kSprItems, kEmblemaClase[c], kNombresClase[size_t(c)],
            {"Salud por nivel: " + std::to_string(kSaludPorNivel[c]), mana,
             "Humano: " + manaDeClase(c, 0)});
  }
  // The loop leaves the pen on page 19, so the note on initial mana has to go back to page 18 to
  // stand below the first six cards. The advice then returns to 19.
  p.en(18);
  p.parrafo("El maná inicial es la base de la clase; la raza y la inteligencia le quitan algo.");
  p.en(19).seccion("Consejos por clase");
  p.vineta("Arquero: el mejor con arco. Llevá muchas flechas y pelea a distancia.");
  p.vineta(
      "Asesino: una daga en su mano pega un 25 % más y puede apuñalar, con el triple de "
      "daño. Subí Apuñalar.");
  p.vineta("Bardo: con el laúd equipado sus hechizos pegan más fuerte.");
  p.vineta("Cazador: buen arquero y buen luchador; resiste bien.");
}

// Continues the class advice on page 20, then gives the health table on 21 and the mana and
// constitution tables on 22.
void paginasConsejos(Pluma& p) {
  p.en(20).seccion("Más consejos por clase");
  p.vineta("Clérigo: cura y golpea con magia; el escudo no es lo suyo.");
  p.vineta(
      "Druida: el único que invoca elementales de tierra y de fuego y que recupera a sus "
      "mascotas con un hechizo. Doma animales mejor que nadie.");
  p.vineta("Guerrero: el que más golpea cuerpo a cuerpo y el que más salud gana por nivel.");
  p.vineta("Mago: el mayor maná del juego. Sus hechizos más fuertes piden un báculo en la mano.");
  p.vineta("Paladín: mezcla de guerrero y sacerdote; pega bien y lanza curaciones.");
  p.seccion("Elegir bien");
  p.parrafo(
      "Para empezar, un guerrero o un paladín perdonan más errores. Un mago empieza "
      "frágil pero termina siendo el más temido. Los druidas brillan con sus mascotas.");
  p.seccion("Sexo");
  p.parrafo("Hombres y mujeres pelean igual. Algunas ropas son solo para mujeres, marcadas (M).");

  p.en(21).seccion("Salud al subir de nivel");
  p.parrafo(
      "Cada nivel suma la salud de tu clase y, según tu Constitución, a veces un punto "
      "más o uno menos.");
  p.columnas({22, 140, 240});
  p.cabecera("Clase|Salud por nivel|Clase guerrera");
  // The warrior column is decided by index: 0 and 6 are archer and warrior, 1, 3 and 8 assassin,
  // hunter and paladin. It must agree with the paragraph on page 17 and with the order of the
  // classes.
  for (int c = 0; c < kClases; ++c)
    p.fila(std::string(kNombresClase[size_t(c)]) + "|" + std::to_string(kSaludPorNivel[c]) + "|" +
           (c == 0 || c == 6               ? "sí"
            : (c == 1 || c == 3 || c == 8) ? "semi"
                                           : "no"));

  p.en(22).seccion("Maná al subir de nivel");
  p.columnas({22, 110, 200, 270, 330});
  p.cabecera("Raza|Ase/Caz/Pal|Bar/Clé|Druida|Mago");
  // One column per mana group, not per class. The header names the classes of groups 0 to 3 in
  // that order, so moving a class to another group in kGrupoManaClase means editing the header
  // too.
  for (int r = 0; r < kRazas; ++r) {
    std::string fila = kNombresRaza[size_t(r)];
    for (int g = 0; g < 4; ++g) fila += "|" + std::to_string(kManaPorNivel[r][g]);
    p.fila(fila);
  }
  p.espacio();
  p.parrafo(
      "Arqueros y guerreros no tienen maná. A esos valores se les resta la penalidad de "
      "tu Inteligencia: 4 con la más baja de tu raza, 2 con la del medio, nada con la más "
      "alta.");
  p.seccion("Constitución");
  p.columnas({22, 140});
  p.cabecera("Constitución|Chance de salud extra");
  // k is the distance from the lowest constitution and the upper end is included, so kChancesVida
  // needs max - min + 1 entries. They are in tenths: an entry of 3 prints "30 %".
  for (int k = 0; k <= kConstitucionMax - kConstitucionMin; ++k)
    p.fila(std::to_string(kConstitucionMin + k) + "|" + numero(kChancesVida[k] * 10) + " %");
}

// Lays the levels out in three pairs of columns that read downwards, so that the whole table fits
// on one page.
void paginaExperiencia(Pluma& p) {
  p.en(23).seccion("Experiencia por nivel");
  p.parrafo(
      "La experiencia que completa cada nivel. Se gana golpeando: cada golpe da una parte "
      "de la experiencia de la criatura, según el daño que le hacés.");
  p.columnas({22, 60, 150, 188, 278, 316});
  p.cabecera("Nivel|Experiencia|Nivel|Experiencia|Nivel|Experiencia");
  // Sixteen rows by three pairs give 48 places; a kNivelMax above that would leave the last levels
  // out of the table.
  constexpr int kFilas = 16;
  for (int f = 0; f < kFilas; ++f) {
    std::string fila;
    for (int g = 0; g < 3; ++g) {
      // The first row shows levels 1, 17 and 33, and the last one 16, 32 and 48.
      int nivel = 1 + f + g * kFilas;
      if (g > 0) fila += "|";
      // The top level has no next one to reach, so it prints "máximo" without reading kExpBase.
      // Places beyond it add a lone "|", two empty fields that keep the row at six.
      if (nivel < kNivelMax)
        fila += std::to_string(nivel) + "|" + numero(kExpBase[nivel]);
      else if (nivel == kNivelMax)
        fila += std::to_string(nivel) + "|máximo";
      else
        fila += "|";
    }
    p.fila(fila);
  }
}

void paginasAtributos(Pluma& p) {
  p.en(24).titulo("Atributos y habilidades");
  p.parrafo(
      "Los cinco atributos salen de los dados (más el bono de la raza) y no cambian con "
      "los niveles; solo las pociones amarilla y verde los suben por un rato.");
  // One text per attribute, in the order of kNombresAtributo. The array takes its size from this
  // list, so the compiler would not notice if kAtributos grew past it and the loop read beyond the
  // end.
  const char* efectos[] = {
      "multiplica el daño de tus golpes (18 es lo justo). La poción verde la sube.",
      "te hace acertar más golpes. La poción amarilla la sube.",
      "decide el maná que ganás en cada nivel.",
      "el encanto de tu personaje; se lee en tus estadísticas.",
      "da la chance de un punto de salud extra en cada nivel."};
  for (int a = 0; a < kAtributos; ++a)
    p.vineta(std::string(kNombresAtributo[size_t(a)]) + ": " + efectos[a]);
  p.seccion("Habilidades");
  p.parrafo(
      "Las dieciocho habilidades van de 0 a 100 y suben con el uso: cada vez que pegás, "
      "talás o lanzás, hay una chance de ganar un punto. Al crear el personaje repartís "
      "diez puntos; al subir de nivel recibís puntos libres para gastar donde quieras.");
}

void paginasHabilidades(Pluma& p) {
  // Parallel to kNombresSkill. An extra text fails to compile, but a missing one leaves a null
  // pointer, and adding that to a string below is undefined behaviour.
  const char* uso[kSkills] = {
      "el poder de tus hechizos y cuáles podés lanzar.",
      "esquivar golpes cuerpo a cuerpo.",
      "acertar con armas cuerpo a cuerpo.",
      "cuánto maná recuperás meditando.",
      "la chance de apuñalar con una daga.",
      "cuánta leña sacás de cada árbol.",
      "bloquear golpes con el escudo equipado.",
      "cuántos peces sacás con caña o red.",
      "cuántos minerales sacás de cada veta y fundir lingotes.",
      "fabricar arcos, flechas y objetos de madera.",
      "forjar armas, armaduras, cascos y escudos.",
      "domar animales salvajes como mascotas.",
      "acertar y dañar con arco.",
      "pelear con los puños, sin arma.",
      "manejar una barca: hace falta 70 para navegar.",
      "coser ropas y túnicas.",
      "mejores precios al comprar y vender.",
      "resistir los hechizos que te lanzan.",
  };
  for (int s = 0; s < kSkills; ++s) {
    // Six skills to a page: 0 to 5 on page 25, 6 to 11 on 26 and 12 to 17 on 27. A nineteenth
    // would spill onto page 28, which paginaTopes writes.
    p.en(25 + s / 6);
    if (s % 6 == 0) p.seccion(s == 0 ? "Las habilidades, una por una" : "Habilidades (sigue)");
    p.vineta(std::string(kNombresSkill[size_t(s)]) + ": " + uso[s]);
  }
  // These notes go back to each page after the loop, so they stand below its six skills.
  p.en(25).parrafo("Magia, Meditar y Resistencia Mágica son para quien vive de los hechizos.");
  p.en(26).parrafo("Talar, Pesca y Minería son oficios de recolección (capítulo 10).");
  p.en(27).parrafo("Comercio sirve a todos: cada punto abarata lo que comprás.");
}

// Same downward layout as paginaExperiencia, with fourteen rows: the first shows levels 1, 15 and
// 29.
void paginaTopes(Pluma& p) {
  p.en(28).seccion("Hasta dónde sube cada habilidad");
  p.parrafo(
      "Con el uso, una habilidad sube solo hasta el tope de tu nivel. Los puntos libres "
      "no tienen tope.");
  p.columnas({22, 70, 130, 178, 238, 286, 346});
  p.cabecera("Nivel|Tope|Nivel|Tope|Nivel|Tope");
  for (int f = 0; f < 14; ++f) {
    std::string fila;
    for (int g = 0; g < 3; ++g) {
      int nivel = 1 + f + g * 14;
      if (g > 0) fila += "|";
      // Levels up to 40 take their cap from skillNatural. The place of 41 holds a fixed closing
      // entry, and that of 42, in the last row, stays as two empty fields.
      if (nivel <= 40)
        fila += std::to_string(nivel) + "|" + numero(skillNatural(nivel));
      else if (nivel == 41)
        fila += "40 y más|100";
      else
        fila += "|";
    }
    p.fila(fila);
  }
  p.espacio();
  p.parrafo("Los puntos libres se reparten con las flechas del panel de habilidades.");
}

}  // namespace

// The parts cover separate pages from 15 to 28, in reading order. Each chooses its page before
// writing, so one can be changed without moving the others as long as it keeps to its own pages.
void escribirPersonaje(Pluma& p) {
  paginasRazas(p);
  paginasClases(p);
  paginasConsejos(p);
  paginaExperiencia(p);
  paginasAtributos(p);
  paginasHabilidades(p);
  paginaTopes(p);
}

}  // namespace data::manual
