// Chapter 12: the world map, and every map with the creatures its spawn row makes.
#include <string>

#include "data/criaturas.h"
#include "data/manual_texto_escritura.h"
#include "data/room_table.h"
#include "data/tabla_spawn.h"
#include "data/world_grid.h"

namespace data::manual {

namespace {

// "Lobo Invernal ×8, Oso Polar ×6": how many of each creature the map makes at its start.
std::string criaturasDe(int room) {
  // Doubles as the "nothing listed yet" flag: its emptiness decides both the separator and the
  // fallback text at the end.
  std::string s;
  for (const EntradaSpawn& e : filaSpawn(room)) {
    const FilaCriatura* f = filaCriatura(e.kind);
    // A kind without a catalogue row is skipped before the separator is added, so it leaves no
    // stray comma.
    if (!f) continue;
    if (!s.empty()) s += ", ";
    s += std::string(f->nombre) + " ×" + std::to_string(cantidadSpawn(e.cantidad));
  }
  if (!s.empty()) return s;
  // Reached only when no creature was listed, so a city room with spawns would show its creatures
  // instead. The four rooms are written by index and must follow any renumbering.
  if (room == 28 || room == 49 || room == 83 || room == 85) return "Ciudad: zona segura";
  // The std::string makes this a comparison of text, not of pointers.
  return nombreRegion(room) == std::string(kOceano) ? "Mar abierto" : "Sin criaturas";
}

// room is the index that the tables use and nro the number the player reads; both are int, so
// swapping them would compile and print the wrong map.
void filaDeMapa(Pluma& p, int room, int nro) {
  p.fila("M. " + std::to_string(nro) + "|" + nombreRegion(room) + "|" + criaturasDe(room));
}

// f counts from 0 and is printed from 1. The two matrices are read at the same cell, which pairs
// each room index with its map number.
void filaDelMundo(Pluma& p, int f) {
  p.seccion("Fila " + std::to_string(f + 1) + " del mapa, de oeste a este");
  p.columnas({22, 64, 190});
  p.cabecera("Mapa|Región|Criaturas");
  for (int c = 0; c < kGridSize; ++c)
    filaDeMapa(p, matRoomsIndx[size_t(f)][size_t(c)], matRoomsNro[size_t(f)][size_t(c)]);
}

}  // namespace

void escribirMundo(Pluma& p) {
  p.en(100).titulo("El mundo");
  p.mapa();

  p.en(101).parrafo(
      "Doce por doce mapas, del 1 (noroeste) al 144 (sudeste); bajo tierra, del "
      "145 al 157. Cruzá el borde de un mapa para pasar al vecino. Las cifras son "
      "las criaturas que cada mapa crea al entrar.");
  filaDelMundo(p, 0);
  // Row 0 shares page 101 with the introduction, so the loop starts at 1: row 1 goes to page 102
  // and row 11 to page 112, just before the underground maps on 113.
  for (int f = 1; f < kGridSize; ++f) {
    p.en(101 + f);
    filaDelMundo(p, f);
  }

  p.en(113).seccion("Bajo tierra");
  p.columnas({22, 64, 190});
  p.cabecera("Mapa|Lugar|Criaturas");
  // Underground maps lie outside the grid, so they come from the room table, in its order.
  for (const FilaRoom& r : kFilasRoom)
    if (r.subterraneo) filaDeMapa(p, r.indice, r.nroMapa);

  p.en(114).seccion("Últimos consejos");
  p.vineta(
      "Ringville es el mejor lugar para empezar: las criaturas de sus alrededores son "
      "débiles.");
  p.vineta(
      "Los bosques helados del norte y sus osos polares son para personajes fuertes: "
      "abrigate, el frío de la zona polar quita salud.");
  p.vineta(
      "Los dungeons esconden a las criaturas más poderosas. En lo más hondo de Zerök "
      "espera Ozgarth.");
  p.vineta("Marcá tu hogar con el sacerdote de la ciudad más cercana a donde cazás.");
  p.vineta("Guardá seguido, desde la pausa, lejos de los enemigos.");
  p.espacio();
  p.parrafo(
      "Aquí termina el manual. La flecha siguiente te devuelve al índice. ¡Buena "
      "suerte, aventurero!");
}

}  // namespace data::manual
