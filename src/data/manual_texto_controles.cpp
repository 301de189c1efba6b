// Chapter 1: the controls and what the screen shows.
#include "data/manual_texto_escritura.h"

namespace data::manual {

namespace {

// Writes page 2, the first of the chapter and so the only one here with a titulo; the other pages
// open with a seccion.
void paginaFlechas(Pluma& p) {
  p.en(2).titulo("Controles y pantalla");
  p.parrafo(
      "Todo se juega con los dedos: hasta cinco toques a la vez. Cada control de la "
      "pantalla atiende un toque nuevo por vez, así que podés caminar con una mano y "
      "atacar o usar objetos con la otra.");
  p.seccion("Caminar");
  p.dibujo("spr_area_flechas", 0,
           "La cruz de flechas está abajo a la izquierda de la vista. Mantené el dedo sobre una "
           "flecha y tu personaje camina hacia ese lado, casilla por casilla. Solo una flecha "
           "empuja a la vez: el primer dedo que la toca es el que manda.");
  p.vineta(
      "Si deslizás el dedo a otra flecha sin levantarlo, el personaje gira y sigue "
      "caminando hacia el nuevo lado.");
  p.vineta(
      "Al cruzar el borde de un mapa la flecha sigue apretada un instante, para que entres "
      "al mapa vecino sin frenar.");
  p.vineta(
      "Caminar cierra los paneles abiertos: el teclado numérico, este manual, las "
      "opciones y el panel de oficios.");
}

// The six cards hold text already cut into short pieces, while a parrafo receives its text as one
// string. When editing a card, rebreak the pieces by hand and keep them about as short as their
// neighbours.
void paginaTeclas(Pluma& p) {
  p.en(3).seccion("La franja de teclas");
  p.parrafo("Una franja fija, debajo de la vista, guarda las teclas de acción.");
  // The energy cost is stated again on page 29, together with the message shown when there is too
  // little.
  p.ficha("spr_tecla_ctrl", 0, "Atacar",
          {"Golpea a quien está en la", "casilla que mirás.", "Cuesta 12 de energía."});
  p.ficha("spr_tecla_A", 0, "Agarrar",
          {"Levanta el oro o el objeto", "que está bajo tus pies.", "Hasta 10000 por casilla."});
  // Usar and Lanzar each work on the bar that is showing, so the last piece of both cards names
  // it: objects for this one, spells for the next. The card after those explains how to switch
  // between the two bars.
  p.ficha("spr_tecla_U", 0, "Usar",
          {"Usa o equipa el objeto", "elegido en el inventario.", "Con la barra de objetos."});
  p.ficha("spr_tecla_lanzar", 0, "Lanzar",
          {"Prepara el hechizo elegido.", "Luego tocá al blanco.", "Con la barra de hechizos."});
  p.ficha("spr_tecla_hechizos", 0, "Libro o inventario",
          {"Cambia la barra de abajo", "entre tus hechizos y tus", "objetos."});
  p.ficha("spr_tecla_f6", 0, "Meditar",
          {"Enciende o apaga la", "meditación. Recupera maná", "quieto."});
}

// Writes page 4. The table pairs keys with the actions introduced on page 3, so an action renamed
// there should be renamed in these rows too.
void paginaTeclado(Pluma& p) {
  p.en(4).seccion("Con teclado");
  p.parrafo(
      "En una computadora las mismas acciones tienen su tecla. El teclado y la pantalla "
      "llegan a la misma acción, así que podés mezclarlos.");
  // Three values for three cells: the header and each row below carry exactly two "|" separators,
  // and an extra one inside a note would add a cell.
  p.columnas({22, 150, 260});
  p.cabecera("Tecla|Acción|Nota");
  p.fila("Flechas|Caminar|Como la cruz de flechas");
  p.fila("Control|Atacar|Solo con la tecla de la pantalla");
  p.fila("A|Agarrar|Oro u objeto bajo tus pies");
  p.fila("U|Usar|El objeto elegido");
  p.fila("L|Lanzar|El hechizo elegido");
  p.fila("F4|Pantalla completa|Entra y sale");
  p.fila("Escape|Salir|Termina el juego al instante");
  p.espacio();
  p.parrafo(
      "El mouse funciona como el primer dedo. La meditación y el cambio de barra solo se "
      "hacen desde la pantalla.");
  p.seccion("Cuidado con Escape");
  // Points at page 14, which paginaGuardar writes; the digit is plain text and must be corrected
  // by hand if that page moves.
  p.parrafo(
      "Escape cierra el programa sin preguntar ni guardar. Guardá tu partida desde la "
      "pausa antes de salir (ver la página 14).");
}

void paginaRetrato(Pluma& p) {
  p.en(5).seccion("El retrato y el nivel");
  p.dibujo("spr_cabeza_1", 0,
           "Arriba a la izquierda está el retrato de tu personaje. Encima se lee tu nivel y, "
           "debajo, cuánta experiencia llevás del nivel actual, en por ciento. Al llegar al "
           "100 % subís de nivel.");
  p.parrafo(
      "Tocá el retrato para abrir o cerrar la lista de estadísticas: atributos, clase, "
      "ciudadanos y criminales matados y el efecto de las pociones que te fortalecen. No "
      "funciona mientras apuntás un arco o un hechizo.");
  p.seccion("El nombre del mapa");
  // The map name is a typed example. This file looks nothing up in the game's tables, so region
  // names, amounts and messages throughout the chapter are literals that don't change along with
  // the data.
  p.parrafo(
      "Al entrar a un mapa aparece su nombre: la región y su número, por ejemplo "
      "\"Ringville - M. 115\". El número es el del mapa del mundo (capítulo 12).");
  p.seccion("Mensajes");
  // The colours are the key to the messages described later; page 34, for one, says again that
  // poison is announced in green.
  p.parrafo(
      "Los avisos suben sobre tu cabeza: blancos, rojos para fallos y negativas, verdes "
      "para el veneno, violetas para los cambios de estado. Los números rojos son daño, "
      "los dorados una puñalada y los blancos curación.");
}

// Writes page 6. The heading and the paragraph both say five bars, so the table must keep five
// rows, and the text has to change if a bar is added or removed.
void paginaBarras(Pluma& p) {
  p.en(6).seccion("Las cinco barras");
  p.parrafo("Junto al retrato hay cinco barras. Cuando una llega a cero, algo deja de andar.");
  p.columnas({22, 90, 200});
  p.cabecera("Barra|Color|Qué pasa cuando baja");
  p.fila("Salud|Rojo|A cero, tu personaje muere");
  p.fila("Maná|Turquesa|Sin maná no hay hechizos");
  p.fila("Energía|Amarillo|Golpear y trabajar cansan");
  p.fila("Hambre|Verde|Sin comida no recuperás energía");
  p.fila("Sed|Azul|Sin bebida tampoco");
  p.espacio();
  // Three conditions are named for recovering energy: being alive, being dressed, and having some
  // food and drink left. Page 34 tells the same rule from the other side, saying that a naked
  // character doesn't rest, so the two have to match.
  p.parrafo(
      "La energía se recupera sola, un 15 % de su máximo a la vez, mientras estés vivo, "
      "vestido y con algo de hambre y sed por delante. Cada tres o cuatro minutos de juego "
      "el hambre y la sed bajan 10 puntos cada una.");
  p.seccion("El oro");
  // The limit matters to the player because the excess is lost instead of being left on the
  // ground, which is why the sentence ends by sending them to the bank.
  p.dibujo("spr_oro", 0,
           "Abajo a la izquierda de la franja se ve tu oro. Podés llevar hasta 99.999.999 "
           "monedas; lo que pase de ahí se pierde, así que usá el banco.");
}

// Writes page 7. The bar has twenty slots, and the bank on page 89 is said to have twenty as well;
// they are separate figures in separate texts.
void paginaInventario(Pluma& p) {
  p.en(7).seccion("El inventario");
  p.dibujo("spr_tecla_inventario", 0,
           "La barra de abajo muestra tus veinte casillas. Tocá una para elegirla y usá la "
           "tecla Usar para comer, beber, equipar o leer lo que tiene.");
  // The same limit of 10000 appears in the Agarrar card on page 3, since picking up is bound by
  // it.
  p.vineta("Cada casilla guarda un solo tipo de objeto, hasta 10000 unidades.");
  p.vineta(
      "Lo equipado lleva una cruz. Equipar otra arma, ropa, casco o escudo quita el "
      "anterior.");
  p.vineta("El botón de mover desplaza el objeto elegido a otra casilla.");
  p.vineta(
      "Si no cumplís la raza, el sexo, la clase o la habilidad que pide un objeto, no vas "
      "a poder usarlo: el juego te dirá qué te falta.");
  p.seccion("Tirar objetos");
  // Two gestures start alike: a quick double tap drops one unit, and holding the second tap for a
  // second opens the keypad for an amount. The warning about the world cleaning applies equally to
  // what falls at death, as page 35 says.
  p.parrafo(
      "Un doble toque sobre una casilla tira una unidad al suelo. Si hacés el doble toque "
      "y dejás el dedo apoyado un segundo, aparece un teclado numérico para elegir "
      "cuántas; la cantidad tirada se muestra un momento en la pantalla. Lo que tirás "
      "queda en el suelo hasta la próxima limpieza del mundo.");
}

// Writes page 8, the short guide to casting. The step-by-step version is on page 44 and the data
// of each spell on pages 39 to 43.
void paginaHechizosBarra(Pluma& p) {
  p.en(8).seccion("El libro de hechizos");
  p.dibujo("spr_tecla_hechizos", 0,
           "Con la tecla del libro, la barra de abajo muestra los hechizos que aprendiste. "
           "Tocá uno para elegirlo y luego la tecla Lanzar.");
  p.vineta(
      "Un hechizo que no podés lanzar todavía se ve tachado: te falta Magia, maná, "
      "energía o el báculo que pide.");
  // This bullet and the next two follow the three kinds of target that objetivoDe prints on the
  // spell cards: oneself, a target and a tile. A new kind of target would need a bullet here too.
  p.vineta("Los hechizos sobre vos mismo (curaciones, invisibilidad) se lanzan al instante.");
  p.vineta(
      "Los de ataque piden un blanco: después de Lanzar, tocá a la criatura o al "
      "personaje que querés alcanzar.");
  p.vineta("Las invocaciones piden una casilla libre cerca tuyo.");
  p.vineta(
      "El orden del libro se cambia arrastrando: mantené un hechizo y soltalo en otra "
      "casilla.");
  p.parrafo(
      "Se aprende un hechizo usando su pergamino desde el inventario. El capítulo 5 "
      "cuenta cada hechizo.");
}

// Writes page 9. Meditation comes right after the spell book because, as page 45 says, mana
// doesn't return by itself.
void paginaMeditar(Pluma& p) {
  p.en(9).seccion("Meditar");
  p.dibujo("spr_meditacion_1", 0,
           "La tecla de meditar enciende un aura alrededor de tu personaje. Quieto y "
           "concentrado, recupera maná poco a poco; cuanto más alta tu habilidad Meditar, "
           "más rápido.");
  p.vineta("No se puede meditar caminando: el juego te lo recordará.");
  p.vineta("Atacar o lanzar interrumpe la meditación.");
  p.vineta("Si guardás la partida meditando, al volver seguirás meditando.");
  p.seccion("Agarrar y mirar");
  p.parrafo(
      "La tecla Agarrar junta lo que hay en tu casilla. El oro va a tu bolsa y los "
      "objetos a la primera casilla libre o a la que ya guarda ese objeto.");
  // The four actions match the townsfolk of the later chapters: shopkeepers trade, the banker
  // takes deposits, the priest heals, and the king or Lord Thek enlists. The quarter of a second
  // is given here alone; page 87 just says two taps in a row.
  p.parrafo(
      "Tocá a un personaje del pueblo para leer lo que dice. Un segundo toque rápido, "
      "antes de que pase un cuarto de segundo, es su acción: comerciar, depositar, curar "
      "o enlistarte.");
}

void paginaBotones(Pluma& p) {
  p.en(10).seccion("Los botones de la vista");
  // This card passes 1 as its second argument where the other three pass 0, and its text describes
  // the button switched on.
  p.ficha("spr_seguro", 1, "Seguro",
          {"Encendido, no podés atacar", "a ciudadanos por error.", "Tocalo para cambiarlo."});
  p.ficha("spr_ayuda", 0, "Ayuda",
          {"Abre y cierra este libro.", "En una partida nueva", "parpadea."});
  p.ficha("spr_opciones", 0, "Opciones", {"Abre el panel de opciones", "gráficas y de sonido."});
  p.ficha("spr_pausa", 0, "Pausa", {"Detiene el juego. Desde ahí", "se guarda y se sale."});
  // The consequence is explained on page 36, in chapter 4, which also quotes the message shown
  // when the safety blocks an attack.
  p.parrafo(
      "El seguro empieza encendido. Apagalo solo si de verdad querés atacar a un "
      "ciudadano: te volverás criminal (capítulo 4).");
  p.parrafo(
      "La pausa solo se abre con tu personaje quieto sobre una casilla y sin ninguna "
      "flecha apretada.");
}

// Writes page 11, with nine options in the table. Adding a switch to the panel means adding a row
// here.
void paginaOpciones(Pluma& p) {
  p.en(11).seccion("Opciones gráficas");
  p.parrafo(
      "El botón de opciones abre un panel con interruptores. Se guardan en el archivo de "
      "opciones y valen para todas tus partidas.");
  p.columnas({22, 150});
  p.cabecera("Opción|Qué cambia");
  p.fila("Techos|Los techos de las casas se ven o se ocultan");
  p.fila("Árboles|Las copas de los árboles");
  p.fila("Vibración|La pantalla tiembla con los golpes");
  p.fila("Agua animada|El movimiento del agua");
  p.fila("Partículas|Motas y chispas del ambiente");
  p.fila("Nubes|Las sombras de nubes sobre el mapa");
  p.fila("Peces|Los peces que nadan en el agua");
  p.fila("Optimizar ciudades|Menos detalle en los pueblos");
  p.fila("Insignia|La insignia de pionero");
  p.espacio();
  // The advice names three rows of the table above, so a renamed option has to be changed in both
  // places.
  p.parrafo(
      "Si el juego anda lento, probá apagar las nubes, las partículas y el agua animada. "
      "La lluvia va y viene sola, cada pocos minutos.");
}

// Writes page 12, which covers what happens before play: creating a character, the nine save slots
// and the menu options.
void paginaMenu(Pluma& p) {
  p.en(12).seccion("Antes de jugar");
  p.parrafo(
      "Desde el menú principal se crea un personaje nuevo o se elige uno de los nueve "
      "lugares de guardado.");
  p.vineta(
      "Al crear: elegís sexo, raza, clase y cabeza; tirás los dados de los atributos "
      "cuantas veces quieras y repartís diez puntos de habilidad.");
  p.vineta("El nombre se escribe con el teclado de la pantalla.");
  p.vineta(
      "Cada lugar de guardado muestra el personaje que guarda. Desde ahí se juega, se "
      "restaura la copia de respaldo o se borra.");
  // These menu options differ from those on page 11, which belong to the panel opened during play;
  // this text is the one that links the schedules to the number of adventurers met.
  p.vineta(
      "En las opciones del menú se eligen la dificultad y los horarios simulados, que "
      "deciden cuántos aventureros andan por el mundo a cada hora.");
  p.seccion("Los otros aventureros");
  p.parrafo(
      "No estás solo: hasta cinco aventureros recorren los mapas. Hablan, cazan, se "
      "pelean entre ellos y a veces con vos. Algunos son ciudadanos y otros criminales; "
      "su nombre lo indica por su color.");
}

// Writes page 13. Leaving from the pause doesn't save, and page 4 says the same of Escape, so the
// two warnings belong together.
void paginaPausa(Pluma& p) {
  p.en(13).seccion("La pausa");
  p.parrafo(
      "La pausa detiene el mundo entero y el sonido. Su página muestra tus estadísticas "
      "y el mapa del mundo con tu posición.");
  p.vineta("Tocá una casilla del mapa para leer el nombre de ese lugar.");
  p.vineta("Guardar escribe tu partida en su lugar de guardado.");
  p.vineta("Continuar vuelve al juego donde lo dejaste.");
  p.vineta("Salir vuelve al menú principal sin guardar.");
  p.seccion("Cuándo no se puede guardar");
  p.parrafo(
      "Con enemigos cerca, la partida no se guarda: \"No podés guardar la partida "
      "habiendo enemigos cerca tuyo\". Alejate o terminá la pelea primero.");
  // The order described is what protects the old save: the new one is written apart first and
  // takes its place once complete, so a failure on the way leaves the earlier game as it was.
  p.parrafo(
      "Si el guardado falla verás \"No se pudo guardar la partida\"; la partida anterior "
      "queda intacta, porque el juego escribe primero una copia y solo la cambia al "
      "terminar.");
}

// Writes page 14, the last of the chapter. Its two lists should stay complementary: when something
// new starts being saved, it goes into the first and out of the second.
void paginaGuardar(Pluma& p) {
  p.en(14).seccion("Lo que se guarda");
  p.parrafo(
      "Tu personaje entero: atributos, habilidades, nivel, oro, inventario, hechizos, "
      "banco, mascotas, facción, hogar y el mapa donde estás.");
  // Pets are in the saved list and summoned creatures in this one. Page 35 keeps the same
  // distinction at death, where pets withdraw and summoned creatures vanish.
  p.parrafo(
      "Lo que no se guarda: los objetos tirados en el suelo, las criaturas invocadas y "
      "este libro, que siempre vuelve a abrirse en el índice.");
  p.seccion("Copias de respaldo");
  p.parrafo(
      "Cada lugar de guardado tiene una copia de respaldo. Si algo sale mal, restaurala "
      "desde la pantalla de selección de personajes.");
  p.seccion("Primeros pasos");
  // The starting town and the 500 coins are typed, so a different start for new characters has to
  // be copied here.
  p.vineta("Empezás en Ringville con 500 monedas. Visitá a los comerciantes antes de salir.");
  p.vineta("Comprá comida y bebida: sin ellas no recuperás energía.");
  p.vineta("Cazá primero murciélagos, ratas y hormigas cerca del pueblo.");
  p.vineta("Si morís, el sacerdote de cualquier pueblo te resucita gratis.");
}

}  // namespace

// Thirteen calls for pages 2 to 14, one function per page in ascending order. Each function
// selects its own page through en, so the number there decides where the text goes; a function
// left out of this list would leave its page without text.
void escribirControles(Pluma& p) {
  paginaFlechas(p);
  paginaTeclas(p);
  paginaTeclado(p);
  paginaRetrato(p);
  paginaBarras(p);
  paginaInventario(p);
  paginaHechizosBarra(p);
  paginaMeditar(p);
  paginaBotones(p);
  paginaOpciones(p);
  paginaMenu(p);
  paginaPausa(p);
  paginaGuardar(p);
}

}  // namespace data::manual
