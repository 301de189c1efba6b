// Chapters 4 and 5: combat, and magic with every spell of the spell table.
#include <string>

#include "data/clases.h"
#include "data/hechizos_tabla.h"
#include "data/items.h"
#include "data/manual_texto_escritura.h"

namespace data::manual {

namespace {

// A table of items: name, the figure of its description, its value.
void tablaDeItems(Pluma& p, std::initializer_list<int> items) {
  // Three values for the three cells of each row. Unlike the garment table of the factions
  // chapter, this one prints the description text whole, so a long description takes up more of
  // the middle column.
  p.columnas({22, 200, 320});
  p.cabecera("Objeto|Cifras|Valor");
  for (int i : items) {
    // The description is fetched once per row and kept, since both the figures and the price come
    // from it.
    datosDescripcion d = descripcionItem(i);
    p.fila(nombreItem(i) + "|" + d.textoDescripcion + "|" + numero(d.valorItem));
  }
}

// Writes pages 29 to 31. The figures in these paragraphs are typed text, not read from the combat
// rules, so a change of balance in the game has to be copied here by hand.
void paginasGolpes(Pluma& p) {
  p.en(29).titulo("Combate");
  p.dibujo("spr_tecla_ctrl", 1,
           "Para atacar, mirá hacia la criatura (caminá un paso hacia ella) y tocá Atacar. El "
           "golpe alcanza solo la casilla de al lado, hacia donde mirás.");
  // The cost of 12 also appears in the Atacar card on page 3, and the message in quotes is a typed
  // copy of what the player sees. All of them need editing if the cost changes.
  p.vineta("Cada golpe cuesta 12 de energía. Con menos verás \"¡Energía menor a 12!\".");
  p.vineta(
      "Después de un golpe hay que esperar un momento antes del siguiente; después de "
      "una flecha o un hechizo, un poco menos.");
  p.vineta("Atacar te hace visible si estabas invisible, y no se puede atacar meditando.");
  p.seccion("Experiencia");
  p.parrafo(
      "Cada golpe que acierta te da una parte de la experiencia que le queda a la "
      "criatura, proporcional al daño: quien más pega, más aprende. Las criaturas "
      "domadas o invocadas no dan experiencia.");

  p.en(30).seccion("Acertar");
  p.parrafo(
      "La chance de fallar baja con Combate con Armas y con tu Agilidad, sube con la "
      "evasión del blanco y depende del factor de golpe de tu clase (página 17). Un "
      "fallo muestra \"¡Fallás!\".");
  p.seccion("Defenderse");
  p.parrafo(
      "Tácticas de Combate te hace esquivar; con escudo, Defensa con Escudos bloquea "
      "(\"¡Defendido con escudo!\"). Ropa, casco y escudo restan su defensa a cada golpe, "
      "y los sombreros de mago restan daño a los hechizos.");
  p.seccion("El daño");
  // As the text gives it, Strength 18 is the neutral point: 18 / 18 leaves the damage as it is,
  // while 9 would halve it and 36 double it, with 1 as the floor.
  p.parrafo(
      "El daño sale al azar entre el mínimo y el máximo de tu arma, crece con tu nivel y "
      "se multiplica por tu Fuerza dividida por 18; nunca es menos de 1. Un asesino con "
      "daga pega un 25 % más y a veces apuñala, con más del triple de daño.");
  p.parrafo(
      "Cada golpe puede subir un punto Combate con Armas (o Apuñalar), con una chance "
      "del 35 %, hasta el tope de tu nivel.");

  p.en(31).seccion("Armas cuerpo a cuerpo");
  // The ids are listed one by one and the rows keep this order. Items 18 to 20 are left out here
  // because they belong to the staffs on page 33.
  tablaDeItems(p, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
}

void paginasArcoYDefensa(Pluma& p) {
  p.en(32).seccion("Arcos y flechas");
  p.parrafo(
      "Equipá un arco y flechas. Tocá Atacar para apuntar y luego tocá al blanco: la "
      "flecha vuela hasta él. Cada disparo gasta una flecha. Arquería sube el acierto y "
      "el daño.");
  // The ids are not a plain range: 28 is absent and 217 stands far from the rest, so a loop from
  // first to last would print a different table.
  tablaDeItems(p, {21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 217});
  // A gap is added by hand wherever a paragraph or bullet follows a table. Where a section heading
  // comes next, as after the shields on page 33, there is none.
  p.espacio();
  p.parrafo("La flecha paralizante deja quieto al blanco; la incendiaria quema.");

  p.en(33).seccion("Cascos y escudos");
  tablaDeItems(p, {93, 94, 95, 96, 97, 98, 99, 100});
  p.seccion("Bastones y laúd");
  p.parrafo("Su poder mágico multiplica el daño de tus hechizos.");
  // This list mixes distant ids as well, because it groups items by what they do for spells; the
  // rows appear in the order written.
  tablaDeItems(p, {18, 19, 20, 227, 140});
}

void paginasEstados(Pluma& p) {
  p.en(34).seccion("Energía, hambre y sed");
  p.parrafo(
      "Golpear, trabajar y lanzar cuestan energía. Se recupera sola mientras tengas "
      "comida y bebida en el cuerpo y estés vestido: desnudo no descansás.");
  p.seccion("Veneno");
  // The three cures named here are described in other places too: the spell in the magic chapter,
  // the violet potion with the alchemist on page 89 and the priest on page 90.
  p.parrafo(
      "Escorpiones, arañas y viudas negras envenenan. El veneno quita salud cada cinco "
      "segundos hasta que lo cures con el hechizo Curar Veneno, la poción violeta o el "
      "sacerdote. Se avisa en verde.");
  p.seccion("Parálisis e inmovilización");
  p.parrafo(
      "Algunos hechiceros te dejan clavado en el lugar. Podés seguir atacando y usando "
      "objetos, pero no caminar. Se quita con Remover Parálisis o la poción negra, que "
      "cuesta un tercio de tu vida.");
  p.seccion("Invisibilidad");
  p.parrafo(
      "Invisible, las criaturas y los aventureros no te ven. Dura medio minuto, o hasta "
      "que ataques. Al terminar verás \"¡Visible!\".");

  p.en(35).seccion("La muerte");
  // The bullets below are the exceptions to this paragraph. Page 97's garments are among them, and
  // page 95 repeats that they are not lost at death.
  p.dibujo("spr_muerto", 0,
           "Cuando tu salud llega a cero, tu personaje muere: queda como un fantasma, desnudo, "
           "y suelta lo que lleva en el inventario, casilla por casilla, alrededor del lugar "
           "donde cayó.");
  p.vineta("Se conserva el oro de la bolsa, las ropas de facción y el banco.");
  p.vineta(
      "Las criaturas invocadas desaparecen y las mascotas se retiran hasta que vuelvas a "
      "llamarlas.");
  p.vineta("Navegando, no soltás nada al agua.");
  p.seccion("Volver a la vida");
  p.parrafo(
      "Caminá como fantasma hasta un sacerdote y tocalo dos veces: te resucita gratis, "
      "seas ciudadano o criminal. Con la runa de resurrección volvés al instante a tu "
      "hogar, donde está su sacerdote.");
  p.parrafo(
      "Después, volvé rápido a juntar tus cosas: la limpieza del mundo barre el suelo "
      "cada tanto.");
}

void paginasAlineacion(Pluma& p) {
  p.en(36).seccion("Ciudadanos y criminales");
  // There are two kinds of sentence here, and the rest of the page depends on the difference: the
  // 5 to 7 points from an attack can be worked off with the priests, while the one for a killing
  // stays for good.
  p.parrafo(
      "Empezás como ciudadano. Si atacás a un aventurero ciudadano te volvés criminal "
      "con 5 a 7 puntos de condena; si lo matás, la condena es para siempre.");
  p.vineta(
      "El seguro (botón de la vista) no te deja atacar ciudadanos mientras esté "
      "encendido: \"Desactivá el seguro para atacar ciudadanos\".");
  p.vineta(
      "En las ciudades y en el templo imperial nadie puede atacar: \"¡No podés atacar "
      "en una zona segura!\".");
  p.vineta("Un miembro de la Armada Imperial no puede atacar ciudadanos.");
  p.seccion("Borrar la condena");
  p.parrafo(
      "Los sacerdotes castigan a los criminales con el Apocalipsis cada cinco segundos "
      "mientras estén a la vista. Cada castigo te quita un punto de condena; al llegar a "
      "cero volvés a ser ciudadano. Una condena por asesinato no se borra.");
  p.parrafo("Los criminales pueden enlistarse en la Legión Oscura (capítulo 11).");

  p.en(37).seccion("Los otros aventureros");
  p.parrafo(
      "Los aventureros que recorren el mundo pelean como vos: cuerpo a cuerpo, con arco "
      "o con magia. Toman pociones, se inmovilizan unos a otros y juntan lo que cae.");
  p.vineta("Si los molestás, se enojan y te lo dicen; al tercer aviso, atacan.");
  p.vineta("Los criminales atacan a los ciudadanos, y los ciudadanos a los criminales.");
  p.vineta("Matar aventureros del otro bando cuenta para tu facción.");
  p.vineta("Un aventurero muerto deja su bolsa en el suelo.");
  p.seccion("Consejo");
  p.parrafo(
      "Al principio, evitá a los aventureros criminales de nivel alto: te siguen de un "
      "mapa a otro. Un pueblo es el mejor refugio.");
}

// --- magic ------------------------------------------------------------------------------------

std::string efectoDe(int n, const FilaHechizo& h) {
  // Copying the type into a std::string makes each == below compare the characters; between two
  // plain C strings it would compare addresses. The types with a text of their own return early,
  // and what remains is taken to be a summoning and told apart by spell number.
  std::string tipo = h.tipo;
  if (tipo == "negro") return "Daño: " + numero(h.efectoMin) + " a " + numero(h.efectoMax);
  if (tipo == "curacion") return "Cura: " + numero(h.efectoMin) + " a " + numero(h.efectoMax);
  if (tipo == "curar veneno") return "Cura el veneno";
  if (tipo == "remover") return "Quita la parálisis";
  if (tipo == "invisibilidad") return "Te vuelve invisible";
  // This test is by spell number and has to come before the "paralisis" one. If the immobilising
  // spell carries that same type, the later test would otherwise claim it and print the paralysis
  // text.
  if (n == hechizoInmovilizar) return "Inmoviliza al blanco";
  if (tipo == "paralisis") return "Paraliza al blanco";
  switch (n) {
    case hechizoLlamadoALaNaturaleza: return "Invoca lobos";
    case hechizoInvocarZombies: return "Invoca zombies";
    case hechizoInvocarElementalDeAgua: return "Invoca un elemental de agua";
    case hechizoInvocarElementalDeTierra: return "Invoca un elemental de tierra";
    case hechizoInvocarElementalDeFuego: return "Invoca un elemental de fuego";
    case hechizoInvocarMascotas: return "Llama o despide mascotas";
    // A spell whose type is not handled above also ends up here and is labelled a summoning, so a
    // new kind of spell needs its own branch before the switch.
    default: return "Invocación";
  }
}

std::string objetivoDe(const FilaHechizo& h) {
  // Whatever is neither Lanzador nor Hostil is shown as cast on a tile, so a further target kind
  // would silently get that wording.
  std::string o = h.objetivo == ObjetivoHechizo::Lanzador ? "Sobre vos"
                  : h.objetivo == ObjetivoHechizo::Hostil ? "Sobre un blanco"
                                                          : "En una casilla";
  // regla holds one value, so at most one of the two suffixes is added. A hostile spell under the
  // staff rule reads "Sobre un blanco · Mago: báculo"; under other rules the target stands alone.
  if (h.regla == ReglaClase::Baculo) o += " · Mago: báculo";
  if (h.regla == ReglaClase::Druida) o += " · Solo druida";
  return o;
}

// Writes pages 38 to 43: the introduction, one card per spell, then a summary table. Cards and
// table both read kTablaHechizos, so they can't disagree about costs.
void paginasMagia(Pluma& p) {
  p.en(38).titulo("Magia y hechizos");
  p.dibujo(kSprItems, kPrimerPergamino,
           "Cada hechizo se aprende leyendo su pergamino, que se compra a los magos de las "
           "ciudades. Usalo desde el inventario y el hechizo pasa a tu libro.");
  p.vineta("Lanzar cuesta maná y energía, y pide un mínimo de la habilidad Magia.");
  p.vineta("Tu personaje pronuncia las palabras del hechizo al lanzarlo.");
  p.vineta(
      "El daño de un hechizo de ataque sale entre su mínimo y su máximo, se multiplica "
      "por 2,3 y por el poder mágico de tu báculo o laúd.");
  p.vineta(
      "Los magos necesitan un báculo en la mano para los hechizos más fuertes. Los "
      "druidas tienen hechizos propios; para los elementales de tierra y de fuego, "
      "además, el Báculo Delideral.");
  p.vineta("Lanzar puede subir un punto de Magia. Entre hechizo y hechizo hay una pausa.");
  // The count of twenty is typed here and again with the spell seller on page 88, whereas the
  // loops below run to kHechizos.
  p.parrafo(
      "Las páginas siguientes muestran los veinte hechizos. Para el maná, mirá el "
      "capítulo 1: meditar.");

  // The index n is the table row, the number compared with the hechizo constants in efectoDe, and
  // the offset of the scroll from kPrimerPergamino. Rows, constants and scroll items must
  // therefore keep the same order; inserting a row in just one of them would pair spells with the
  // wrong scroll or effect.
  for (int n = 0; n < kHechizos; ++n) {
    const FilaHechizo& h = kTablaHechizos[size_t(n)];
    // Six cards per page: n = 5 gives 39 + 0 = 39, and n = 6 gives 39 + 1 = 40. Twenty spells end
    // on page 42. A 25th, n = 24, would land on page 43, where the summary table goes.
    p.en(39 + n / 6);
    // The heading is written just for the first card of each page, when n is a multiple of six.
    if (n % 6 == 0) p.seccion(n == 0 ? "Los hechizos" : "Los hechizos (sigue)");
    // Reads the first character to see whether the spell has words, so palabras may be empty but
    // must never be null.
    std::string palabras = *h.palabras ? std::string("«") + h.palabras + "»" : "Sin palabras";
    p.ficha(kSprItems, kPrimerPergamino + n, h.nombre,
            {"Maná " + numero(h.mana) + " · Energía " + numero(h.energia),
             "Requiere Magia " + numero(h.skill), efectoDe(n, h), palabras, objetivoDe(h)});
  }

  p.en(43).columnas({22, 178, 214, 266, 306});
  p.cabecera("Hechizo|Maná|Energía|Magia|Pergamino");
  for (int n = 0; n < kHechizos; ++n) {
    const FilaHechizo& h = kTablaHechizos[size_t(n)];
    // The price is not part of the spell row; it is the value of the scroll item with the matching
    // offset.
    p.fila(std::string(h.nombre) + "|" + numero(h.mana) + "|" + numero(h.energia) + "|" +
           numero(h.skill) + "|" + numero(descripcionItem(kPrimerPergamino + n).valorItem));
  }
}

// Writes pages 44 and 45, which explain use rather than list data. Apart from the last bullet,
// their spell names are typed, so a name changed in the table has to be changed here as well.
void paginasMagiaUso(Pluma& p) {
  p.en(44).seccion("Lanzar paso a paso");
  p.vineta("Tocá la tecla del libro: la barra muestra tus hechizos.");
  p.vineta("Tocá el hechizo que querés. Si no podés lanzarlo, se ve tachado.");
  p.vineta("Tocá Lanzar. Los hechizos sobre vos se lanzan enseguida.");
  p.vineta(
      "Para los demás, tocá al blanco o la casilla libre donde aparecerá la invocación. "
      "El blanco tiene que estar a la vista.");
  p.seccion("Invocaciones");
  p.parrafo(
      "Los lobos, los zombies y los elementales pelean a tu lado un minuto y medio y "
      "después se van. Si cambiás de mapa, desaparecen. Tenés como mucho tres criaturas "
      "a la vez.");
  p.parrafo(
      "Invocar Mascotas no crea nada: llama a las mascotas que domaste y que dejaste "
      "atrás, o las despide si ya están con vos.");
  p.seccion("Resistencia Mágica");
  p.parrafo(
      "Los hechiceros enemigos también lanzan. Resistencia Mágica y los sombreros de "
      "mago te protegen de su daño.");

  p.en(45).seccion("El maná");
  p.parrafo(
      "El maná no vuelve solo: hay que meditar o tomar pociones azules, que devuelven "
      "un 15 % del máximo.");
  p.vineta("Meditá en un lugar seguro: mientras meditás no podés pelear.");
  p.vineta(
      "Tu maná máximo crece con cada nivel según tu raza, tu clase y tu Inteligencia "
      "(página 22).");
  p.vineta("Arqueros y guerreros no usan maná: sus hechizos son sus flechas y su espada.");
  p.seccion("Qué hechizos aprender primero");
  p.vineta("Dardo Mágico y Curar Heridas Leves se lanzan con muy poca Magia.");
  p.vineta("Curar Veneno te salva en el desierto y en los bosques místicos.");
  p.vineta("Flecha Mágica y Flecha Eléctrica son el ataque del mago intermedio.");
  p.vineta("Llamado a la Naturaleza te da compañía barata para cazar.");
  // The constant is used directly as a table index, which again relies on the constants following
  // the row order. Name, skill and mana follow the table, but the claim that this is the strongest
  // spell is typed and has to be checked if the balance changes.
  const FilaHechizo& apocalipsis = kTablaHechizos[hechizoApocalipsis];
  p.vineta(std::string(apocalipsis.nombre) + " es el hechizo más fuerte: pide " +
           numero(apocalipsis.skill) + " de Magia y " + numero(apocalipsis.mana) + " de maná.");
}

}  // namespace

// Covers pages 29 to 37. Magic has its own entry point below because it is a separate chapter, so
// a caller that wants both has to call both.
void escribirCombate(Pluma& p) {
  paginasGolpes(p);
  paginasArcoYDefensa(p);
  paginasEstados(p);
  paginasAlineacion(p);
}

// Covers pages 38 to 45, directly after the combat pages.
void escribirMagia(Pluma& p) {
  paginasMagia(p);
  paginasMagiaUso(p);
}

}  // namespace data::manual
