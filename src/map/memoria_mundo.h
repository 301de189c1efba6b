// The world's memories in the play set: the creatures and the ground loot of the rooms left
// behind, put back when the player returns, and the periodic wipe of all ground loot.
#pragma once

#include <array>
#include <vector>

#include "data/items.h"
#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "runtime/instance.h"

namespace game {

constexpr int kFilasMemoria = data::kTotalRooms + 1;

// A remembered creature: kind (-1 the empty record), health, cell, flags, facing and what its
// release timer had left (-1 off).
struct datosNPC {
  double objetoNPC = -1, saludNPC = 0, xNPC = 0, yNPC = 0, inmovilizadoNPC = 0, paralizadoNPC = 0,
         direccionNPC = 0, tiempoInmoNPC = -1;
};

// A remembered pile: an item stack (`indiceItemXRM` not -1) or gold; `xItemXRM` -1 is empty.
struct datosItemXRM {
  double xItemXRM = -1, yItemXRM = -1, indiceItemXRM = -1;
  data::TipoItem tipoItemXRM = data::TipoItem::Ninguno;
  double cantidadItemXRM = -1, valorItemXRM = -1;
};

class npcs_mundo : public rt::Instance {
  RT_KIND(npcs_mundo, rt::Instance, kinds::npcs_mundo)
 public:
  double totalRooms = data::kTotalRooms, primerRoomDeMapa = data::kPrimerRoomDeMapa;
  double i = 0;
  std::vector<std::vector<datosNPC>> NPCsXRM =
      std::vector<std::vector<datosNPC>>(kFilasMemoria, std::vector<datosNPC>(1));
  std::vector<rt::InstanceId> NPCsRMActual;
  // How many records each row holds, for the driver's dump.
  std::array<double, kFilasMemoria> filasNPCsXRM{};

  void onCreate() override;
  void onRoomStart() override;
  void onStep() override;
  void fields(rt::Fields& f) override {
    f("totalRooms", totalRooms)("primerRoomDeMapa", primerRoomDeMapa)("i", i)("filasNPCsXRM",
                                                                              filasNPCsXRM);
  }
};

class items_mundo : public rt::Instance {
  RT_KIND(items_mundo, rt::Instance, kinds::items_mundo)
 public:
  double totalRooms = 0, primerRoomDeMapa = 0;
  double i = 0;
  std::vector<std::vector<datosItemXRM>> ItemsXRM =
      std::vector<std::vector<datosItemXRM>>(kFilasMemoria, std::vector<datosItemXRM>(1));
  std::vector<rt::InstanceId> ItemsRMActual;
  std::array<double, kFilasMemoria> filasItemsXRM{};

  void onCreate() override;
  void onRoomStart() override;
  void fields(rt::Fields& f) override {
    f("totalRooms", totalRooms)("primerRoomDeMapa", primerRoomDeMapa)("i", i)("filasItemsXRM",
                                                                              filasItemsXRM);
  }
  void contarFilas();
};

// Every 17100 frames a fifteen-second countdown, then every ground pile of the world goes.
class limpieza_mundo : public rt::Instance {
  RT_KIND(limpieza_mundo, rt::Instance, kinds::limpieza_mundo)
 public:
  bool contando = false;
  double segundos = 15;
  void onCreate() override;
  void onAlarm(int t) override;
  void fields(rt::Fields& f) override { f("contando", contando)("segundos", segundos); }
};
constexpr double kEsperaLimpieza = 17100, kSegundoLimpieza = 60;

// The room counts of npcs_mundo, or the table's when there is none.
void copiarCuentasDeRooms(rt::Instance& self, double& totalRooms, double& primerRoomDeMapa);

// Store a creature or a pile as record `i` of the current room's row and remove it; nothing in
// the front-end rooms.
void actualizarNPCsXRM(rt::InstanceId idNPC);
void actualizarItemsXRM(rt::InstanceId idItem);
// Runs as items_mundo: every record of the row becomes empty; the row keeps its length.
void reiniciarArrayItemsRM(int indiceRoom);
// Whether a character is one the room remembers: hostile, wild, no simulated player.
bool esCriaturaSalvaje(rt::Instance& c);

}  // namespace game
