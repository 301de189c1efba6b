// Weather and ambience: rain drops and their splashes, floating motes, drifting clouds and fish
// shadows under the water. None of them takes part in play; they follow the main view, and
// `opciones` decides when they are made (its rain clock and its rebuild after a room start).
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"
#include "runtime/kinds.h"
#include "runtime/room.h"

namespace game {

// A rain drop. Falls and drifts left through the view, wrapping with the view's size as it was
// when the drop was made; each time it wraps at the bottom a splash lands somewhere in view.
// Drops made under ground stay hidden and still, but they count for the next room.
class lluvia : public rt::Instance {
  RT_KIND(lluvia, rt::Instance, kinds::lluvia)
 public:
  double ySpd = 0, xSpd = 0;
  double anchoV = 0, altoV = 0;
  void onCreate() override;
  void onStep() override;
  void fields(rt::Fields& f) override;
};

// A splash: plays once and goes; over a roof it hides or fades like the roofs do.
class salpicadura : public rt::Instance {
  RT_KIND(salpicadura, rt::Instance, kinds::salpicadura)
 public:
  void onCreate() override;
  void onStep() override;
  void onAnimationEnd() override;
};

// A floating mote: spins while it glides in a straight line, pulsing between clear and faint.
class particula : public rt::Instance {
  RT_KIND(particula, rt::Instance, kinds::particula)
 public:
  bool subiendo = false;  // while the alpha rises
  void onCreate() override;
  void onAlarm(int t) override;
  void onStep() override;
  void fields(rt::Fields& f) override { f("subiendo", subiendo); }
};

// The clouds: big soft shadows emitted over the view, one particle system owned by this
// instance. Never any under ground.
class nubes : public rt::Instance {
  RT_KIND(nubes, rt::Instance, kinds::nubes)
 public:
  double nroNubes = 1;  // clouds per emission
  double tiempo = 120;  // frames between emissions, at most; a cloud lives twice as long
  double sistema = -1;  // the particle system
  double tipo = -1;     // its cloud particle kind
  double cantidad = 0;  // clouds alive now, for the dump
  void onCreate() override;
  void onAlarm(int t) override;
  void onStep() override;
  void fields(rt::Fields& f) override;

 private:
  void emitir();
};

// A fish shadow. Free fish wander in slow curves with a speeding and slowing rhythm; hooked
// fish (made while the player fishes) swim the fish path around the player and fade out.
class pez : public rt::Instance {
  RT_KIND(pez, rt::Instance, kinds::pez)
 public:
  double giro = 0;         // turning speed, degrees per frame
  bool sube = false;       // turns counterclockwise, else clockwise
  bool avanza = true;      // while speeding up
  bool esPescado = false;  // a hooked fish
  void onCreate() override;
  void onRoomStart() override;
  void onAlarm(int t) override;
  void onStep() override;
  void fields(rt::Fields& f) override;

 private:
  void aleta(int t);
};

// Scatters `cantidadGotas` drops around the player, shifted by the given amounts.
void crearLluvia(int cantidadGotas, double desplazamientoX, double desplazamientoY);
// `n` free fish, or `n` motes, at uniform random points of the main view.
void crearPeces(int n);
void crearParticulas(int n);
// `n` hooked fish at the player, each at a random point and turn of the fish path.
void crearPecesPescados(int n);
// Replaces whatever clouds exist with one new cloud system.
void crearNubes();
void quitarPeces();
void quitarParticulas();
void quitarLluvia();  // the drops and their splashes
void quitarNubes();

// The room's water layer (its animated or still water background), or nullptr.
rt::BackgroundDef* capaDeAgua();
// Shows the animated water (which drifts) or the still water on the water layer.
void ponerAguaAnimada(bool animada);
// The fish path's index, made on first use.
int caminoPeces();

// Starts the rain loop as the player's sound, rising from silence; the old loop, silent by
// now, is stopped first so loops never pile up. Returns the new handle (-1 when none).
double empezarSonidoLluvia(double anterior);

void registerClimaKinds(rt::KindRegistry& k);

}  // namespace game
