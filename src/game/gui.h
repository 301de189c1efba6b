// The overlay drawn over play: the player's portrait, level and bars, gold, the stats list, the
// map caption and the notices, with the HUD buttons' pictures and the open panels at their
// places in one fixed order.
#pragma once

#include <string>

#include "data/kind_numbers.h"
#include "game/mensajes.h"
#include "runtime/instance.h"

namespace game {

// A panel that the overlay draws at its own step of the order, rather than at the panel's
// depth: the overlay calls dibujarEnGui() (the canvas reset, its alpha already set to the
// opacity of that step), and the panel's own draw handler should then draw nothing.
class DibujadoPorGui {
 public:
  virtual ~DibujadoPorGui() = default;
  virtual void dibujarEnGui() = 0;
};

class gui : public rt::Instance {
  RT_KIND(gui, rt::Instance, kinds::gui)
 public:
  bool panelActivo = false;  // while the stats list is shown
  std::string nombreMapa;    // "<region> - M. <number>", refreshed at every room start
  bool itemTiradoVisible = false;
  double ultimaCantItemTirado = 0;
  double colorVida = colorRGB(255, 71, 69), colorMana = colorRGB(43, 174, 171);
  double colorEnergia = colorRGB(184, 181, 67), colorHambre = colorRGB(92, 222, 90);
  double colorSed = colorRGB(69, 69, 201);

  void onCreate() override;
  void onRoomStart() override;
  void onAlarm(int t) override;
  void onDraw() override;
  void fields(rt::Fields& f) override;

 private:
  void dibujarRetrato();
  void dibujarBotones();
  void dibujarPaneles();
  void dibujarDopas();
  void dibujarEstadisticas();
  void dibujarLimpieza();
  void dibujarFlechas();
  void dibujarBarras();
  void dibujarLeyendaMapa();
  void dibujarCantidadTirada();
  void dibujarPanel(rt::Instance* panel, double alpha);
};

// How long the drop amount outlives the drop key's flag, in frames (timer 0).
constexpr double kTiempoCantidadTirada = 120;
// The cell as the game counts it: X = floor((x - 608) / 32) + 9, Y = floor((y - 400) / 32) + 7.
int celdaX(double x);
int celdaY(double y);
// "Experiencia: 40/75" and the other nine lines of the stats list, in order.
std::string lineaEstadistica(int linea);
// The class names the stats list shows, 0 "Arquero" to 8 "Paladín"; "" out of range.
const char* nombreClase(int clase);

}  // namespace game
