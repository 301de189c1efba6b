// Chapters 7 and 8: the creatures and the animals, each with its figures and the regions where
// it lives, as the catalogue and the spawn table give them; pets and summons.
#include <string>
#include <vector>

#include "data/criaturas.h"
#include "data/hechizos_tabla.h"
#include "data/items.h"
#include "data/manual_texto_escritura.h"
#include "data/room_table.h"
#include "data/tabla_spawn.h"
#include "data/world_grid.h"

namespace data::manual {

namespace {

// The region names, without repeats and in room order, of every room whose spawn row holds
// the kind; "Desierto (Minas Oro)" counts as its region, "Desierto".
std::vector<std::string> regionesDe(int kind) {
  // Stays empty when no spawn row holds the kind; callers pass the result to unidas, which puts a
  // phrase of their choice in its place.
  std::vector<std::string> nombres;
  // Rooms with an index below kPrimerRoomDeMapa are left out, so a row there would not add a
  // region.
  for (int room = kPrimerRoomDeMapa; room < kRoomCount; ++room)
    for (const EntradaSpawn& e : filaSpawn(room))
      if (e.kind == kind) {
        std::string n = nombreRegion(room);
        // When the name has no " (", find gives npos and substr keeps the whole name. The cut has
        // to come before the comparison below, or two rooms of one region with different notes
        // would be listed as two regions.
        n = n.substr(0, n.find(" ("));
        bool repetido = false;
        // A plain search through the names found so far keeps the order of first appearance, which
        // a sorted set would lose. It also covers a kind that stands twice in one row.
        for (const std::string& m : nombres) repetido = repetido || m == n;
        if (!repetido) nombres.push_back(n);
      }
  return nombres;
}

// Joins the names with ", " and no separator before the first: {"Bosque", "Desierto"} gives
// "Bosque, Desierto". An empty list gives vacio, so a card or a sentence never ends in a bare
// "Vive en".
std::string unidas(const std::vector<std::string>& v, const char* vacio) {
  if (v.empty()) return vacio;
  std::string s;
  for (size_t k = 0; k < v.size(); ++k) s += (k ? ", " : "") + v[k];
  return s;
}

// The one line of a card that depends on the family. The switch has no default, so a compiler that
// warns about unhandled enum values can point to a new family; without a case it would get the
// empty text at the end, and fichaDe would print a blank line.
std::string rasgoDe(const FilaCriatura& f) {
  switch (f.familia) {
    case Familia::Venenosa: return "Envenena: " + numero(f.veneno) + " por vez";
    case Familia::Hechicera:
      return "Hechizos: " + numero(f.danoHechizoMin) + " a " + numero(f.danoHechizoMax);
    case Familia::Fria: return "Criatura de las tierras heladas";
    case Familia::Marina: return "Vive en el mar";
    case Familia::Animal: return "Doma: " + numero(f.puntosDoma) + " puntos";
    case Familia::Melee: break;
  }
  return "";
}

// An item wins over gold: a creature with both an itemDrop and a positive factorOro shows just the
// item. Item 0 is a real item, so "no item" is a negative index and the test must stay >= 0.
std::string botinDe(const FilaCriatura& f) {
  if (f.itemDrop >= 0) return "Suelta: " + nombreItem(f.itemDrop);
  return f.factorOro > 0 ? "Suelta oro" : "No suelta nada";
}

// Builds the card's lines in a fixed order: health and experience, blow and evasion, family trait,
// loot, regions. Both the bestiary and the animal pages use it, so a change here shows in the two
// lists.
void fichaDe(Pluma& p, const FilaCriatura& f) {
  std::vector<std::string> lineas = {
      "Salud " + numero(f.saludMax) + " · Exp. " + numero(f.experiencia),
      "Golpe " + numero(danoMeleeMin(f)) + "-" + numero(danoMeleeMax(f)) + " · Evasión " +
          numero(f.evasion)};
  // Melee creatures have no trait; rasgoDe would return "" for them and leave an empty line in the
  // card.
  if (f.familia != Familia::Melee) lineas.push_back(rasgoDe(f));
  lineas.push_back(botinDe(f));
  // Walks through the spawn rows again for each card, so the regions follow the spawn table
  // without a list to keep by hand.
  lineas.push_back("Vive en: " + unidas(regionesDe(f.kind), "lugares especiales"));
  // objeto is the sprite's name without its "spr_" prefix. A null cabeza must become "" here,
  // because building a std::string from a null pointer is undefined behaviour.
  p.ficha(std::string("spr_") + f.objeto, 0, f.nombre, std::move(lineas), f.cabeza ? f.cabeza : "",
          int(f.altoCabeza));
}

// Writes the introduction on page 71 and then the cards of the non-animal creatures from page 72
// on, in catalogue order.
void paginasHostiles(Pluma& p) {
  p.en(71).titulo("Criaturas");
  p.dibujo("spr_npc_esqueleto", 0,
           "Fuera de las ciudades, el mundo está lleno de criaturas que te atacan en cuanto te "
           "ven. Cada mapa tiene las suyas, y cuando matás una, otra igual aparece enseguida en "
           "algún lugar del mismo mapa.");
  p.seccion("Familias");
  p.vineta("Las de cuerpo a cuerpo se acercan casilla por casilla y muerden o golpean.");
  p.vineta("Las venenosas envenenan con cada golpe: llevá pociones violetas.");
  p.vineta("Las hechiceras lanzan hechizos de lejos. Algunas paralizan.");
  p.vineta("Las de las tierras heladas son enormes y aguantan muchísimo.");
  p.seccion("Cómo leer las fichas");
  p.parrafo("Salud, experiencia, golpe (antes de tu defensa), evasión, botín y regiones.");
  // Counts the cards written, not the catalogue rows, so the animals skipped below leave no holes
  // in the pages.
  int k = 0;
  for (const FilaCriatura& f : catalogoCriaturas()) {
    if (f.familia == Familia::Animal) continue;
    // Six cards to a page: k 0 to 5 go to page 72, k 6 to page 73. Pages 72 to 77 hold 36 cards; a
    // 37th would have k / 6 = 6 and land on page 78, where the animals begin.
    p.en(72 + k / 6);
    // The first card of each page gets a heading above it, so this must run after en has chosen
    // the page and before fichaDe.
    if (k % 6 == 0) p.seccion(k == 0 ? "Bestiario" : "Bestiario (sigue)");
    fichaDe(p, f);
    ++k;
  }
}

// Counterpart of paginasHostiles: the same loop with the family test reversed, so a catalogue row
// appears in one of the two lists and not in both.
void paginasAnimales(Pluma& p) {
  p.en(78).titulo("Animales y mascotas");
  p.dibujo("spr_npc_lobo", 0,
           "Los animales salvajes también muerden, pero un druida puede domarlos y llevarlos "
           "como mascotas: lo siguen, lo defienden y le pasan la experiencia que ganan.");
  p.seccion("Domar");
  p.vineta("Solo los druidas doman. Tocá dos veces seguidas al animal.");
  p.vineta(
      "La chance depende de tu habilidad Domar Animales frente a los puntos de doma del "
      "animal; cada intento puede subir la habilidad.");
  p.vineta("Podés tener hasta tres mascotas a la vez.");
  p.vineta("Un doble toque sobre tu mascota la libera.");
  p.vineta("Las criaturas hostiles no se doman: \"¡No podés domar a esta criatura!\".");
  int k = 0;
  for (const FilaCriatura& f : catalogoCriaturas()) {
    if (f.familia != Familia::Animal) continue;
    // Cards 0 to 5 go to page 79 and 6 to 11 to page 80. A thirteenth animal would fall on page
    // 81, among the advice of paginasMascotas.
    p.en(79 + k / 6);
    if (k % 6 == 0) p.seccion(k == 0 ? "Los animales" : "Los animales (sigue)");
    fichaDe(p, f);
    ++k;
  }
  // Choosing page 80 again makes the note land there even if the cards ended on page 79. The pen
  // appends, so it comes below the cards already written.
  p.en(80).parrafo(
      "Las pieles de lobo, de oso pardo y de oso polar sirven al sastre y se "
      "venden bien.");
}

// Most of these rules are fixed sentences, not values read from tables: the ninety seconds of a
// summons, for instance, must be changed by hand if the game's rule changes.
void paginasMascotas(Pluma& p) {
  p.en(81).seccion("Vivir con mascotas");
  p.parrafo(
      "Una mascota te sigue a pocos pasos. Cuando algo está por morderte, va a por él; "
      "la experiencia que gana es para vos.");
  p.vineta(
      "Al cambiar de mapa, las mascotas se quedan atrás; no las perdés: el hechizo "
      "Invocar Mascotas las trae de nuevo, con la salud que tenían.");
  p.vineta("Se guardan con tu partida.");
  p.vineta("Si una mascota muere, su lugar queda libre para domar otra.");
  p.vineta("Al morir vos, tus mascotas se retiran hasta que las vuelvas a llamar.");
  p.seccion("Las invocaciones");
  p.parrafo(
      "Las criaturas invocadas no son mascotas: aparecen en una casilla libre cerca "
      "tuyo, pelean a tu lado un minuto y medio y se van. Si cambiás de mapa o morís, "
      "desaparecen. No dan experiencia a nadie que las mate.");

  p.en(82).seccion("Hechizos de invocación");
  // The pen remembers these edges and copies them into each cabecera and fila until the next
  // columnas, so this call must come before the header.
  p.columnas({22, 190, 232, 280});
  p.cabecera("Hechizo|Maná|Magia|Quién");
  // Takes the summoning spells as one unbroken run of indices, both ends included. A spell of
  // another sort placed between them in the table would show up here too.
  for (int n = hechizoLlamadoALaNaturaleza; n <= hechizoInvocarMascotas; ++n) {
    const FilaHechizo& h = kTablaHechizos[size_t(n)];
    // Only two class rules have wording of their own; any other value of regla prints "cualquier
    // clase", so a new restriction needs its own branch here.
    std::string quien = h.regla == ReglaClase::Druida   ? "solo druidas"
                        : h.regla == ReglaClase::Baculo ? "magos con báculo, y otros"
                                                        : "cualquier clase";
    // The fields are split by "|" and must match the header in number and order: name, mana,
    // skill, who.
    p.fila(std::string(h.nombre) + "|" + numero(h.mana) + "|" + numero(h.skill) + "|" + quien);
  }
  p.espacio();
  p.vineta("Llamado a la Naturaleza trae lobos; Invocar Zombies, muertos vivos.");
  p.vineta(
      "Los elementales de agua, tierra y fuego son los invocados más fuertes. Los de "
      "tierra y fuego piden además el Báculo Delideral.");
  p.vineta("Lo que mata tu elemental de fuego cuenta para tu facción.");

  p.en(83).seccion("Consejos para druidas");
  p.parrafo(
      "Empezá domando hormigas y ratas: piden pocos puntos y suben tu habilidad. Con "
      "Domar Animales alto, un oso pardo o un tigre son compañeros temibles.");
  p.parrafo(
      "Tres mascotas y una invocación pelean a la vez: vos podés quedarte atrás, "
      "curando con Curar Heridas.");
  p.parrafo(
      "Las mascotas grandes tardan en seguirte por pasillos estrechos: esperalas antes "
      "de cruzar a otro mapa.");
}

// Unlike the cards, which go by familia, these tables choose rows by the domable and marina flags,
// so a creature's flags and its family have to agree for the lists to match.
void paginasTablasAnimales(Pluma& p) {
  p.en(84).seccion("Tabla de doma");
  p.columnas({22, 130, 210, 270, 320});
  p.cabecera("Animal|Doma|Salud|Exp.|Suelta");
  for (const FilaCriatura& f : catalogoCriaturas()) {
    if (!f.domable) continue;
    // A negative itemDrop must not reach nombreItem, hence "nada" in its place.
    p.fila(std::string(f.nombre) + "|" + numero(f.puntosDoma) + "|" + numero(f.saludMax) + "|" +
           numero(f.experiencia) + "|" + (f.itemDrop >= 0 ? nombreItem(f.itemDrop) : "nada"));
  }
  p.espacio();
  p.parrafo("Un animal muerto en estado salvaje deja a lo sumo su objeto; nunca oro.");

  p.en(85).seccion("Dónde encontrar cada animal");
  // Replaces the five edges of the taming table, which the pen would otherwise still apply to
  // these two-field rows.
  p.columnas({22, 110});
  p.cabecera("Animal|Regiones");
  for (const FilaCriatura& f : catalogoCriaturas())
    if (f.domable)
      p.fila(std::string(f.nombre) + "|" + unidas(regionesDe(f.kind), "en pocos lugares"));

  p.en(86).seccion("Criaturas del mar");
  p.parrafo(
      "Con una barca y Navegación podés cruzar el océano. Allí esperan las criaturas "
      "marinas, lejos de la costa.");
  // Sea creatures are written as bullets, one sentence each, so no columns are needed; "el océano"
  // stands in when no spawn row holds the creature.
  for (const FilaCriatura& f : catalogoCriaturas())
    if (f.marina)
      p.vineta(std::string(f.nombre) + ": salud " + numero(f.saludMax) + ", experiencia " +
               numero(f.experiencia) + ". Vive en " + unidas(regionesDe(f.kind), "el océano") +
               ".");
  p.parrafo("Muertas en el agua, no dejan nada: se hunden.");
}

}  // namespace

// Each part chooses its own page first, so none depends on where the previous one left the pen.
// Lines are appended, though: calling this twice on the same pages would print the chapter double.
void escribirCriaturas(Pluma& p) {
  paginasHostiles(p);
  paginasAnimales(p);
  paginasMascotas(p);
  paginasTablasAnimales(p);
}

}  // namespace data::manual
