// Tournament invitations arriving as push notifications.
#pragma once

#include <array>

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// Holds the pending invitation and the slots it marked; receiving one comes with tournaments.
class control_notificacion_torneos : public rt::Instance {
  RT_KIND(control_notificacion_torneos, rt::Instance, kinds::control_notificacion_torneos)
 public:
  bool recibioNotificacion = false;
  std::array<double, 9> PJsAptosParaTorneo{};
  void onCreate() override { persistent = true; }
  void fields(rt::Fields& f) override {
    f("recibioNotificacion", recibioNotificacion)("PJsAptosParaTorneo", PJsAptosParaTorneo);
  }
};

}  // namespace game
