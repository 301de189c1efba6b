// The character selection screen (rm_seleccionarPJ): the nine slots as previews, choosing one,
// playing it, deleting it with two touches, restoring a damaged one from its backup, and the
// way back. With a tournament invitation pending it opens in tournament mode: only eligible
// slots may be chosen, play first moves the character to the start town, and leaving takes a
// second touch on the back button.
#pragma once

#include "data/kind_numbers.h"
#include "frontend/notificacion_torneos.h"
#include "frontend/vista_previa.h"
#include "runtime/instance.h"

namespace rt {
class KindRegistry;
struct RoomDef;
}  // namespace rt

namespace game {

inline constexpr int kFramesMensajeSeleccion = 120;
inline constexpr const char* kTextoNivelMenor = "¡Nivel menor a 30!";
inline constexpr const char* kTextoConfirmarBorrado =
    "Presioná aquí nuevamente para confirmar el borrado";
inline constexpr const char* kTextoRechazarTorneo =
    "Tocá el botón 'Volver' nuevamente para rechazar el torneo";

// Where a character entering a tournament starts: the start town at the new-game position.
inline constexpr int kRoomTorneo = 83;
inline constexpr double kXTorneo = 1296, kYTorneo = 1808;

class control_seleccionarPJ : public rt::Instance {
  RT_KIND(control_seleccionarPJ, rt::Instance, kinds::control_seleccionarPJ)
 public:
  bool modoTorneo = false;
  double elegido = -1;
  DatosPJ datosPJ;

  void onCreate() override;
  void onDraw() override;
  void fields(rt::Fields& f) override { f("modoTorneo", modoTorneo)("elegido", elegido); }

  // The chosen slot when it holds a save, else -1.
  int partidaElegida() const;
  void borrarElegido();
  void jugarElegido();
  // Tournament mode ends: with play, or with the rejection.
  void terminarModoTorneo();
};

// The nine slot buttons share everything but their slot number.
class boton_ranura_PJ : public rt::Instance {
 public:
  bool elegible = false;
  bool dibujarErrorElegible = false;

  virtual int ranura() const = 0;
  void onCreate() override;
  void onTouchPressed() override;
  void onAlarm(int timer) override;
  void onDraw() override;
  void fields(rt::Fields& f) override {
    f("elegible", elegible)("dibujarErrorElegible", dibujarErrorElegible);
  }
};

inline constexpr const char* kNombresRanura[] = {
    "seleccionarPJ_1", "seleccionarPJ_2", "seleccionarPJ_3", "seleccionarPJ_4", "seleccionarPJ_5",
    "seleccionarPJ_6", "seleccionarPJ_7", "seleccionarPJ_8", "seleccionarPJ_9"};

template <int N>
class seleccionarPJ_ranura final : public boton_ranura_PJ {
  static_assert(N >= 1 && N <= kPartidas);

 public:
  using Parent = rt::Instance;
  static constexpr int kKind = kinds::seleccionarPJ_1 + N - 1;
  static constexpr const char* kName = kNombresRanura[N - 1];
  int kindNumber() const override { return kKind; }
  int ranura() const override { return N; }
};

using seleccionarPJ_1 = seleccionarPJ_ranura<1>;
using seleccionarPJ_2 = seleccionarPJ_ranura<2>;
using seleccionarPJ_3 = seleccionarPJ_ranura<3>;
using seleccionarPJ_4 = seleccionarPJ_ranura<4>;
using seleccionarPJ_5 = seleccionarPJ_ranura<5>;
using seleccionarPJ_6 = seleccionarPJ_ranura<6>;
using seleccionarPJ_7 = seleccionarPJ_ranura<7>;
using seleccionarPJ_8 = seleccionarPJ_ranura<8>;
using seleccionarPJ_9 = seleccionarPJ_ranura<9>;

// Slot n's button, nullptr when the screen has none.
boton_ranura_PJ* botonRanura(int n);

class seleccionarPJ_elegir : public rt::Instance {
  RT_KIND(seleccionarPJ_elegir, rt::Instance, kinds::seleccionarPJ_elegir)
 public:
  void onCreate() override;
  void onStep() override;
  void onTouchPressed() override;
};

// The first touch arms the delete for 120 frames; the second lands on the confirming area,
// which exists only while the delete is armed, so one touch can never both arm and confirm.
class seleccionarPJ_borrar : public rt::Instance {
  RT_KIND(seleccionarPJ_borrar, rt::Instance, kinds::seleccionarPJ_borrar)
 public:
  bool confirmado = false;

  void onCreate() override;
  void onTouchPressed() override;
  void onAlarm(int timer) override;
  void onDraw() override;
  void fields(rt::Fields& f) override { f("confirmado", confirmado); }

  void desarmar();
};

class seleccionarPJ_confirmar_borrar : public rt::Instance {
  RT_KIND(seleccionarPJ_confirmar_borrar, rt::Instance, kinds::seleccionarPJ_confirmar_borrar)
 public:
  void onCreate() override;
  void onDraw() override {}
  void onTouchPressed() override;
};

class seleccionarPJ_volver : public rt::Instance {
  RT_KIND(seleccionarPJ_volver, rt::Instance, kinds::seleccionarPJ_volver)
 public:
  bool dibujaWarningModoTorneo = false;

  void onCreate() override;
  void onTouchPressed() override;
  void onAlarm(int timer) override;
  void onDraw() override;
  void fields(rt::Fields& f) override { f("dibujaWarningModoTorneo", dibujaWarningModoTorneo); }

  void ocultarAviso();
};

// Offered under a damaged slot; copies its backup back and re-reads its preview.
class restaurar_PJ : public rt::Instance {
  RT_KIND(restaurar_PJ, rt::Instance, kinds::restaurar_PJ)
 public:
  void onCreate() override;
  void onTouchPressed() override;
};

void registerSeleccionKinds(rt::KindRegistry& k);
// The screen's controls and background.
void laySeleccionRoom(rt::RoomDef& def);

}  // namespace game
