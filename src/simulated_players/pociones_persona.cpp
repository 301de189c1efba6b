#include "simulated_players/pociones_persona.h"

#include <algorithm>
#include <cmath>

#include "game/mensajes.h"
#include "game/persona.h"
#include "game/sonido.h"
#include "runtime/runtime.h"
#include "simulated_players/creacion_persona.h"

namespace game {

namespace {

constexpr double kTiempoPalabrasRemoverIA = 180;

// Raises `valor` by a share of its maximum, never past it.
void beberPocionIA(persona& ia, double& valor, double maximo, double porciento) {
  valor = std::min(maximo, valor + std::floor(porciento * maximo / 100));
  sonar(ia, kSndPocion);
  ia.poteando = true;
}

}  // namespace

double esperaHechizoIA(persona& ia) {
  rt::Random& azar = ia.rt().random();
  if (ia.agitando) return azar.uniform(120 / ia.gradoIA, 150 / ia.gradoIA);
  return azar.uniform(420, 540);
}

void pocionPersona(persona& ia) {
  ia.poteando = false;
  // Health gone counts as dead although the step marks it only later in the frame: no potion
  // brings a body back.
  if (!ia.muerto && ia.salud > 0) {
    if (ia.salud < ia.saludMax)
      beberPocionIA(ia, ia.salud, ia.saludMax, 10);
    else if (ia.mana < ia.manaMax)
      beberPocionIA(ia, ia.mana, ia.manaMax, 15);
  }
  ia.alarm[kAlarmaPocionPersona] = std::floor((ia.poteando ? 15 : 100) / ia.gradoIA);
}

void puedeRemoversePersona(persona& ia) {
  ia.puedeRemoverse = true;
  ia.alarm[kAlarmaHechizoPersona] = esperaHechizoIA(ia) * 0.5;
}

void liberarPersona(persona& ia) {
  if (!ia.inmovilizado) return;
  ia.inmovilizado = false;
  ia.moviendose = false;
  if (leerNivelPJ(ia.rt()) < kNivelRemoverIA) {
    mostrarInfo(ia.rt(), kTextoRemovido, kColorVioleta, -1, &ia);
  } else {
    // It casts its removal whatever mana it has left, so the mana may fall below 0.
    ia.mana -= kManaRemoverIA;
    ia.dicePalabrasMagicas = true;
    ia.palabrasMagicas = kPalabrasRemoverIA;
    ia.alarm[kAlarmaPalabrasPersona] = kTiempoPalabrasRemoverIA;
    ia.puedeRemoverse = false;
  }
  ia.alarm[kAlarmaObjetivoPersona] = 1;
  ia.alarm[kAlarmaHechizoPersona] = esperaHechizoIA(ia);
}

void finPalabrasPersona(persona& ia) {
  ia.dicePalabrasMagicas = false;
  ia.palabrasMagicas.clear();
}

}  // namespace game
