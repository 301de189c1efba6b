// Tournament invitations arriving as push notifications: the pending invitation and the slots it
// marked, taken by the selection screen, which then runs in tournament mode.
#pragma once

#include <array>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// The level from which a saved character may enter a tournament.
inline constexpr double kNivelTorneo = 30;

class control_notificacion_torneos : public rt::Instance {
  RT_KIND(control_notificacion_torneos, rt::Instance, kinds::control_notificacion_torneos)
 public:
  bool recibioNotificacion = false;
  std::array<double, 9> PJsAptosParaTorneo{};
  void onCreate() override;
  // A push notification: a failed one is logged, a registration ignored, and an invitation
  // taken when none is pending.
  void onAsync(const rt::AsyncEvent& ev) override;
  // Marks the slots that may take part: empty ones, and those of level 30 or more.
  void buscarPJsAptosTorneo();
  void fields(rt::Fields& f) override {
    f("recibioNotificacion", recibioNotificacion)("PJsAptosParaTorneo", PJsAptosParaTorneo);
  }
};

// The game asks the notification service for nothing: invitations come from outside.
void enviarNotificacionTorneo();

// 1 when the character in slot n may enter a tournament: an empty slot, or level 30 or more.
int aptoParaTorneo(int nroPartida);
// Judges all nine slots again into control_notificacion_torneos.PJsAptosParaTorneo.
void recalcularAptosParaTorneo();

}  // namespace game
