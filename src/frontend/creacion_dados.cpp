/*
 * Rolls one value per attribute and draws each in its row, with the chosen race's bonus beside it.
 * The race is read again at every draw and its bonus is not added to the stored roll, so changing
 * race leaves the rolls alone.
 */
#include "frontend/creacion_dados.h"

#include "art/frontend_creation.h"
#include "frontend/creacion_selectores.h"
#include "runtime/runtime.h"
#include "game/sonido.h"

namespace game {

// The cast drops the fraction, so a draw of 18.7 gives 18.
int tiradaInicial() { return static_cast<int>(rt::Runtime::current().random().amount(16, 19)); }

// Both choices are drawn, the inner one first, as a choice among choices would be.
int tiradaNueva() {
  rt::Random& r = rt::Runtime::current().random();
  int bajo = r.integer(0, 1) == 0 ? 16 : 17;
  return r.integer(0, 1) == 0 ? 18 : bajo;
}

void dados::onCreate() {
  prepararControl("spr_dados");
  for (int& d : dados) d = tiradaInicial();
}

void dados::alPresionar() {
  reproducirSonido(rt(), kSndDados, false, false);
  for (int& d : dados) d = tiradaNueva();
}

void dados::dibujarTextos() {
  rt::Canvas& c = rt().canvas();
  c.setVAlign(rt::VAlign::Middle);
  c.setHAlign(rt::HAlign::Left);
  const int raza = razaElegida();
  for (int a = 0; a < kAtributos; ++a) {
    const double fila = art::creation::kAttributeRowY0 + art::creation::kAttributeRowStep * a;
    c.setFont(rt::Font::Bold8);
    c.setColor(rt::Color{255, 255, 255});
    c.text(156, fila, std::to_string(dados[a]));
    const char* bono = textoBonoRaza(raza, a);
    // No bonus, or a race outside the table, gives an empty text.
    if (!*bono) continue;
    c.setFont(rt::Font::Bold5);
    c.setColor(rt::Color{255, 255, 0});
    c.text(175, fila, bono);
  }
}

}  // namespace game
