// The pause screen. While it exists the world is asleep: every instance but the pause, its map
// marker and the nine global controllers is deactivated, so nothing moves and no timer counts,
// and the sounds, weather and music that ask whether the game is paused stay quiet. It shows
// the character's statistics and the world map, saves the game, leaves to the main menu and
// resumes. Taps of point 0 anywhere are handled one frame after they land.
#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.h"
#include "data/niveles.h"
#include "data/world_grid.h"
#include "runtime/instance.h"

namespace rt {
class KindRegistry;
}

namespace game {

class pausa : public rt::Instance {
  RT_KIND(pausa, rt::Instance, kinds::pausa)
 public:
  double wViewInicio = 0, hViewInicio = 0;
  bool IACerca = false;          // an agitated simulated player was here when the pause opened
  bool roomDesconocida = false;  // under ground: no map, no marker
  std::string nombreMapaPausa;
  // The player's record as it stood at opening.
  std::string nombrePJ;
  std::array<double, 18> skills{};
  std::array<double, data::kNivelMax + 1> expLvl{};
  double nivel = 1, experiencia = 0, clase = 0, criminalesMatados = 0, ciudadanosMatados = 0;
  std::array<double, 5> atributos{};
  bool pudoGuardar = true;  // the result of the last save attempt
  bool dibuja = false;      // while that result is shown
  std::array<std::array<double, data::kGridSize>, data::kGridSize> matRoomsIndx{};

  void onCreate() override;
  void onDestroy() override;
  void onBeginStep() override;
  void onStep() override;
  void onAlarm(int t) override;
  void onDraw() override;
  void fields(rt::Fields& f) override;

 private:
  void recordarVista();
  void copiarPJ();
  void marcarCeldaDelPJ();
  void dormirMundo(bool conMarcador);
  void ponerMarcador(int fila, int columna);
  void atenderToque();
  void guardar();
  void mostrarResultado(bool guardada);
  void salir();
  void tocarMapa(double tx, double ty);
  void reanudar();
  void devolverVista();
  void reanudarLluvia();
  void fijarVista();
  void dibujarEstadisticas(double vx, double vy);
  void dibujarMapa(double vx, double vy);
  void dibujarMensaje(double vx, double vy);

  // The view as the pause found it, given back on resume. Its corner is held while the
  // pause is open, so the marker and the taps keep to the picture.
  double xViewInicio_ = 0, yViewInicio_ = 0;
  int puertoX_ = 0, puertoY_ = 0, puertoW_ = 0, puertoH_ = 0;
  bool franjaVisible_ = false;
  rt::InstanceId marcador_ = rt::kNoone;
};

// The frame around the chosen cell of the pause map; no behaviour of its own.
class borde_mapa : public rt::Instance {
  RT_KIND(borde_mapa, rt::Instance, kinds::borde_mapa)
 public:
  void onCreate() override;
};

void registerPausaKinds(rt::KindRegistry& k);

// The texts of the save result.
inline constexpr const char* kTextoGuardada = "Partida guardada";
inline constexpr const char* kTextoEnemigosCerca =
    "No podés guardar la partida habiendo enemigos cerca tuyo";
inline constexpr const char* kTextoNoGuardada = "No se pudo guardar la partida";
inline constexpr const char* kUbicacionDesconocida = "Ubicación desconocida";

}  // namespace game
