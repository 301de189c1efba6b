// Chapters 9, 10 and 11: the towns and their services, the jobs and trades, and the factions
// with every faction garment.
#include <string>

#include "data/clases.h"
#include "data/items.h"
#include "data/manual_texto_escritura.h"
#include "data/room_table.h"
#include "data/world_grid.h"

namespace data::manual {

namespace {

// Both constants go into each card that comerciante writes, so changing either one alters all
// fourteen shopkeepers at once. The banker is drawn with dibujo and doesn't use them.
constexpr const char* kCabezaComerciante = "spr_cabeza_comerciantes";
constexpr int kAltoCabeza = 36;

// Supplies the arguments the shopkeeper cards share, so a call gives just the body sprite, the
// trade and the text. vende is taken by value because callers pass a braced list; the vector made
// from it is moved into ficha and must not be read afterwards. The text is broken by hand: each
// element is a piece of one sentence, not a separate ware.
void comerciante(Pluma& p, const char* cuerpo, const char* nombre, std::vector<std::string> vende) {
  p.ficha(cuerpo, 0, nombre, std::move(vende), kCabezaComerciante, kAltoCabeza);
}

// Writes pages 87 to 90. Each en call names a page by its absolute number and the calls after it
// belong to that page, so moving a block means moving or renumbering its en call. Cross-references
// elsewhere in the manual are plain digits inside the text and don't follow a renumbering.
void paginasCiudades(Pluma& p) {
  p.en(87).titulo("Ciudades y servicios");
  // Three names are looked up by room number and Duhmundorth is typed in, which makes the four
  // cities the sentence promises. A renamed region therefore updates three of them but not the
  // fourth. The std::string around the first literal makes each + a string concatenation, whatever
  // nombreRegion returns.
  p.parrafo(std::string("Cuatro ciudades dan refugio: ") + nombreRegion(83) + ", " +
            nombreRegion(28) + ", " + nombreRegion(49) +
            " y Duhmundorth, la corte del rey. En "
            "ellas y en el templo imperial nadie puede atacar.");
  p.parrafo(
      "Tocá a un personaje del pueblo para leer su saludo; tocalo dos veces seguidas "
      "para su servicio.");
  p.seccion("Los comerciantes");
  comerciante(p, "spr_cuerpo_armas", "Armero", {"Dagas, espadas, hachas", "y el sable."});
  comerciante(p, "spr_cuerpo_armaduras", "Armadurero",
              {"Armaduras de cuero, mallas,", "cazador y placas."});
  comerciante(p, "spr_cuerpo_cascos_escudos", "Cascos y escudos",
              {"Casco de hierro y escudos", "de tortuga y de hierro."});
  comerciante(p, "spr_cuerpo_carpintero", "Carpintero",
              {"Arcos, flechas, hacha de", "talador y serrucho."});

  p.en(88).seccion("Más comerciantes");
  comerciante(p, "spr_cuerpo_sastre", "Sastre",
              {"Ropas y vestidos para las", "razas altas; costurero."});
  comerciante(p, "spr_cuerpo_sastre_tunicas", "Sastre de túnicas",
              {"Las túnicas de magos,", "monjes y clérigos."});
  comerciante(p, "spr_cuerpo_sastre_bajos", "Sastre de enanos", {"Ropas para enanos", "y gnomos."});
  comerciante(p, "spr_cuerpo_mago", "Mago",
              {"Bastones, el sombrero de", "principiante y la runa."});
  comerciante(p, "spr_cuerpo_hechizos", "Vendedor de hechizos",
              {"Los veinte pergaminos", "de hechizos."});
  comerciante(p, "spr_cuerpo_pescador", "Pescador", {"Pescados, caña y", "red de pesca."});
  comerciante(p, "spr_cuerpo_comidas", "Provisiones", {"Pan, frutas, carne,", "queso y pasteles."});
  comerciante(p, "spr_cuerpo_bebidas", "Taberna", {"Agua, cerveza, vino", "y jugo de frutas."});

  p.en(89).seccion("Comerciar");
  comerciante(p, "spr_cuerpo_pociones", "Alquimista",
              {"Las pociones roja, azul,", "violeta y las raras."});
  comerciante(p, "spr_cuerpo_herrero", "Herrero", {"Piquete de minero y", "martillo de herrero."});
  p.parrafo(
      "El panel de comercio muestra a la izquierda lo que vende el comerciante y a la "
      "derecha tu inventario. Tocá un objeto para ver su precio y si podés usarlo; "
      "compralo o vendelo con los botones. Comercio mejora los precios en las dos "
      "direcciones. Los comerciantes nunca se quedan sin mercadería.");
  p.seccion("El banco");
  // The bank's promises are repeated in other chapters: page 35 lists it among what survives death
  // and page 14 among what is saved. The three texts have to change together.
  p.dibujo("spr_cuerpo_banquero", 0,
           "Tocá dos veces al banquero para abrir tu cuenta: veinte casillas que comparten "
           "todos los bancos del mundo. Lo que dejás en una ciudad lo retirás en otra, y el "
           "banco se guarda con tu partida. Nada de lo que está en el banco se pierde al morir.");

  p.en(90).seccion("El sacerdote");
  // The home chosen with this gesture is where the resurrection rune takes the player on page 35.
  p.parrafo(
      "Un doble toque sobre el sacerdote resucita a los muertos y cura a los vivos, "
      "gratis, también el veneno. Mantené el dedo sobre él un segundo para que su ciudad "
      "sea tu hogar: allí te lleva la runa de resurrección.");
  // Page 36 states the same interval and the same single point per punishment, and adds that a
  // sentence for murder is not cleared. Both texts are typed, so a change in the rule has to be
  // made twice.
  p.parrafo(
      "Mientras un criminal esté a su vista, el sacerdote lo castiga con el Apocalipsis "
      "cada cinco segundos; cada castigo borra un punto de condena.");
  p.seccion("El herrero experto");
  p.parrafo(
      "Hace la armadura legendaria de Ozgarth, la mejor del juego, a la medida de tu "
      "clase, raza y sexo. Pide un millón de monedas y escamas del dragón Ozgarth, y "
      "tarda un día entero, de verdad, en terminarla. Volvé al día siguiente a buscarla.");
  p.seccion("Los líderes de las facciones");
  p.parrafo(
      "El rey de Duhmundorth recluta a los ciudadanos para la Armada Imperial. Lord Thek "
      "recluta a los criminales para la Legión Oscura (capítulo 11).");
}

// Writes pages 91 to 94. Tool and material names come from nombreItem, so a renamed item shows up
// here by itself. The articles in front of them are typed, so a new name of another gender needs
// its sentence edited too.
void paginasOficios(Pluma& p) {
  p.en(91).titulo("Oficios");
  p.parrafo(
      "Con la herramienta en la mano, tu personaje trabaja solo hasta que camines o se "
      "le acabe la energía. Cada tanto gana lo que saca y puede subir su habilidad.");
  p.seccion("Recolectar");
  // The id 147 serves twice: dibujo uses it to pick the picture and nombreItem to print the name,
  // so the two agree while both calls keep the same number. Item 146, the yield, appears again as
  // the carpenter's material on page 93.
  p.dibujo(kSprItems, 147,
           "Talar: equipá el " + nombreItem(147) + " y tocá un árbol. Sacás " + nombreItem(146) +
               "; cuanto más Talar, más por vez.");
  p.dibujo(kSprItems, 154,
           "Minería: con el " + nombreItem(154) +
               ", tocá una veta en las minas. Hay vetas de "
               "hierro, plata y oro.");
  p.dibujo(kSprItems, 155,
           "Pesca: con la " + nombreItem(155) + " o la " + nombreItem(156) +
               ", tocá el agua. La red saca más peces a la vez.");

  p.en(92).seccion("Fundir");
  p.dibujo("spr_fragua", 0,
           "Con minerales en el inventario, tocá la fragua junto al herrero: se funden en "
           "lingotes de hierro, plata u oro. Minería decide cuántos pide cada lingote.");
  p.seccion("Dónde están las minas");
  p.columnas({22, 250});
  // Builds the list from the room names, so a new mine below room 165 needs no edit here. The test
  // is a case-sensitive substring match: a room whose region name lacks "Minas" is skipped, even
  // if it is a mine.
  for (int room = 0; room < 165; ++room) {
    std::string n = nombreRegion(room);
    if (n.find("Minas") == std::string::npos) continue;
    // celdaDeRoom is called for what it puts in f and c, which the map name below needs. Starting
    // them at -1 gives them a defined value even if it sets neither.
    int f = -1, c = -1;
    celdaDeRoom(room, f, c);
    // The parentheses around the choice are needed: + binds tighter than ?:, so without them the
    // text joined so far would become part of the condition.
    p.fila(obtenerNombreMapa(room, f, c, -1) + "|" +
           (isUndergroundRoom(room) ? "bajo tierra" : "entrada al aire libre"));
  }

  p.en(93).seccion("Fabricar");
  p.parrafo(
      "Con la herramienta de un oficio en la mano, usala para abrir el panel de "
      "fabricación: lista lo que podés hacer con tu habilidad y los materiales que pide "
      "cada objeto.");
  // The four values here match the four cells, separated by "|", in the header and in each row
  // below; a new column has to be added in all of them.
  p.columnas({22, 110, 200, 310});
  p.cabecera("Oficio|Habilidad|Herramienta|Materiales");
  p.fila("Carpintería|Carpintería|" + nombreItem(157) + "|" + nombreItem(146));
  p.fila("Herrería|Herrería|" + nombreItem(158) + "|Lingotes");
  p.fila("Sastrería|Sastrería|" + nombreItem(159) + "|Pieles");
  p.espacio();
  p.vineta("El carpintero hace arcos, flechas y otros objetos de madera.");
  p.vineta(
      "El herrero forja armas, armaduras, cascos y escudos con lingotes de hierro, plata "
      "y oro.");
  p.vineta("El sastre cose ropas y túnicas con pieles.");
  p.vineta("Cada oficio abre nuevas recetas a medida que sube su habilidad.");

  p.en(94).seccion("Consejos de oficio");
  p.parrafo(
      "Los oficios son la manera más segura de ganar oro: la leña, los minerales, los "
      "lingotes y los pescados se venden en cualquier ciudad.");
  p.vineta("Trabajar cansa: llevá comida y bebida.");
  p.vineta("Las minas tienen criaturas propias: no bajes sin armas.");
  p.vineta("Guardá en el banco lo que no vas a usar: el inventario se llena rápido.");
  p.seccion("Subir por oficio");
  p.parrafo(
      "Cada vez que el trabajo da fruto, la habilidad del oficio puede subir un punto, "
      "siempre hasta el tope de tu nivel (página 28).");
}

// Who wears the faction garments from item `desde` on: the class group of each block of 12.
const char* grupoDePrenda(int i) {
  // Each test relies on the ones before it, so their order matters: 175 gives the first group, 176
  // the second and 200 falls through to the last. There is no range check, so an id below 164 or
  // above 211 still gets a group, though it is no faction garment.
  if (i < 176) return "Bar Clé Dru";
  if (i < 188) return "Arq Gue";
  if (i < 200) return "Mag";
  return "Ase Caz Pal";
}

// The faction garments, as the catalogue gives them; the short races' twin (E/G) of each
// garment is the next item and has the same defence.
void tablaPrendas(Pluma& p, int desde, int hasta) {
  p.columnas({22, 230, 320});
  p.cabecera("Prenda (y su versión E/G)|Defensa|Clases");
  // The step of two skips the twins, so desde must be the id of a tall-race garment. From 164 to
  // 187 the loop prints 164, 166 and so on up to 186, twelve rows; hasta itself is a twin and gets
  // no row.
  for (int i = desde; i <= hasta; i += 2) {
    // The text is copied into a string of its own, so it stays valid after the returned
    // description is gone. The next line keeps what precedes " (": "A (B)" would give "A". If
    // there is no " (", find returns npos and substr keeps the whole text.
    std::string d = descripcionItem(i).textoDescripcion;
    p.fila(nombreItem(i) + "|" + d.substr(0, d.find(" (")) + "|" + grupoDePrenda(i));
  }
}

void paginasFacciones(Pluma& p) {
  p.en(95).titulo("Facciones");
  p.parrafo(
      "Dos facciones premian a quien mata aventureros del bando contrario. La Armada "
      "Imperial recibe a los ciudadanos; la Legión Oscura, a los criminales.");
  p.seccion("Enlistarse y subir");
  p.vineta("Tocá dos veces al rey (ciudadanos) o a Lord Thek (criminales).");
  // These three figures are typed again in the loop that fills page 99, so both places have to
  // agree.
  p.vineta(
      "El primer rango pide 50 muertes del otro bando, el segundo 100 y el tercero 200. "
      "Las muertes no se gastan: cuentan para siempre.");
  p.vineta("Cada rango te da una prenda de la facción, elegida por tu clase y tu talla.");
  p.vineta("Cuentan las muertes que hacés vos, tus mascotas y tu elemental de fuego.");
  p.vineta("Si cambiás de bando, seguís desde el rango que tenías.");
  p.parrafo(
      "Tu nombre y tu barca muestran la facción. Las prendas de facción no se venden y "
      "no se pierden al morir.");

  p.en(96).seccion("Las prendas por clase");
  p.columnas({22, 190});
  p.cabecera("Clases|Prenda");
  // Each id is the first of its class block, so the four rows show four different groups: 176
  // gives "Arq Gue" and 164 gives "Bar Clé Dru". The std::string is required, because
  // grupoDePrenda returns a plain pointer and C++ can't add a literal to that.
  for (int i : {176, 200, 164, 188}) p.fila(std::string(grupoDePrenda(i)) + "|" + nombreItem(i));
  p.espacio();
  p.parrafo(
      "Cada prenda tiene su versión (E/G) para enanos y gnomos. La 3° jerarquía es la "
      "del primer rango; la 1° jerarquía, la del tercero.");
  p.seccion("Los aventureros de facción");
  p.parrafo(
      "Los aventureros también tienen rango y visten las mismas prendas. Uno con "
      "armadura de la Legión es un criminal peligroso; uno de la Armada te ayudará "
      "contra ellos.");

  p.en(97).seccion("Las prendas de facción (I)");
  // The 48 garment ids are split evenly over two pages: this half covers the first two class
  // groups, and page 98 the other two.
  tablaPrendas(p, 164, 187);
  p.espacio();
  p.parrafo("Las defensas son el mínimo y el máximo que resta la prenda a cada golpe.");
  p.en(98).seccion("Las prendas de facción (II)");
  tablaPrendas(p, 188, 211);
  p.en(99).seccion("Tu prenda, rango por rango");
  p.parrafo(
      "La prenda de cada rango depende de tu bando, tu clase y tu talla. Para una raza "
      "alta:");
  p.columnas({22, 150, 280});
  p.cabecera("Rango|Armada Imperial|Legión Oscura");
  // Rank and hierarchy run in opposite directions, hence 4 - rango: rank 1 gives 50 deaths and "3°
  // Jerarquía", rank 3 gives 200 deaths and "1° Jerarquía". Both faction columns get the same
  // text.
  for (int rango = 1; rango <= 3; ++rango)
    p.fila(std::to_string(rango) + "° (" +
           std::to_string(rango == 1   ? 50
                          : rango == 2 ? 100
                                       : 200) +
           " muertes)|" + std::to_string(4 - rango) + "° Jerarquía|" + std::to_string(4 - rango) +
           "° Jerarquía");
  p.espacio();
  p.parrafo("Los enanos y gnomos reciben la misma prenda en su versión (E/G).");
}

}  // namespace

// The three calls cover pages 87 to 99 in ascending order. The page functions are local to this
// file, so a new one reaches the manual only if it is called from here.
void escribirCiudades(Pluma& p) {
  paginasCiudades(p);
  paginasOficios(p);
  paginasFacciones(p);
}

}  // namespace data::manual
