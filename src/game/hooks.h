// Where a lower feature sets off something a higher one owns (an item sends the player home by
// the rune, a bag's fall ends in the player's death, a cast calls a summons, a HUD button opens
// the manual), it calls one of these hooks, which app/ fills in at start-up. Each hook is set
// once; an unset hook writes a line to the runtime's log and does nothing, so a lower layer's
// tests run alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <type_traits>

#include "game/elecciones_creacion.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {

class pj;

class HookBase {
 public:
  explicit constexpr HookBase(const char* name) : name_(name) {}
  // A hook of a set joins the set's list, so the list cannot miss one.
  HookBase(std::vector<const HookBase*>& set, const char* name) : name_(name) {
    set.push_back(this);
  }
  const char* name() const { return name_; }
  virtual bool isSet() const = 0;

 protected:
  ~HookBase() = default;
  void reportUnset(rt::Runtime& r) const {
    r.log().line(std::string("gancho sin asignar: ") + name_);
  }

 private:
  const char* name_;
};

template <class Sig>
class Hook;

// Every hook takes the runtime first: it is where the hook's work happens and where an unset
// hook reports.
template <class R, class... Args>
class Hook<R(rt::Runtime&, Args...)> final : public HookBase {
 public:
  using Fn = R (*)(rt::Runtime&, Args...);
  explicit constexpr Hook(const char* name) : HookBase(name) {}
  Hook(std::vector<const HookBase*>& set, const char* name) : HookBase(set, name) {}

  // The first setting holds; a second one is a wiring mistake and is refused.
  bool set(Fn fn) {
    if (fn_ != nullptr || fn == nullptr) return false;
    fn_ = fn;
    return true;
  }
  bool isSet() const override { return fn_ != nullptr; }

  R operator()(rt::Runtime& r, Args... args) const {
    if (fn_ != nullptr) return fn_(r, args...);
    reportUnset(r);
    if constexpr (!std::is_void_v<R>) return R{};
  }

 private:
  Fn fn_ = nullptr;
};

struct Hooks {
  Hooks() = default;
  Hooks(const Hooks&) = delete;
  Hooks& operator=(const Hooks&) = delete;

  // Every hook below, in declaration order; declared first, so it exists before they join it.
  std::vector<const HookBase*> todos;

  // The dead player's trip home by the rune: the room goes to the memories and the home room is
  // asked for; the caller then puts the player at its home point.
  Hook<void(rt::Runtime&)> viajePorRuna{todos, "viajePorRuna"};
  // The player dies: sound, panels closed, equipment and pets gone, the bag about to fall.
  Hook<void(rt::Runtime&)> muertePJ{todos, "muertePJ"};
  // A summoning spell's cast: 1 when the creatures came, 0 after a refusal or when nothing came.
  Hook<int(rt::Runtime&, double consumoMana, int NPCHechizo, int cantidadInvocaciones, int device)>
      invocarCriatura{todos, "invocarCriatura"};
  // The spell that calls the tamed pets back or sends them home.
  Hook<int(rt::Runtime&, int device)> invocarGuardarMascotas{todos, "invocarGuardarMascotas"};
  // The manual's first page, over the game.
  Hook<void(rt::Runtime&)> abrirManual{todos, "abrirManual"};
  // The creation screens' choices for the player being made; their controls go with them.
  Hook<EleccionesCreacion(rt::Runtime&)> tomarEleccionesDeCreacion{todos,
                                                                   "tomarEleccionesDeCreacion"};
  // The head's sprite number: the picker's choice, or a random head of the player's race and
  // gender (drawn as the player) when there is no picker.
  Hook<double(rt::Runtime&, pj&)> cabezaDeCreacion{todos, "cabezaDeCreacion"};
  // The player's job timer ran out: one tick of the running job.
  Hook<void(rt::Runtime&, pj&)> tickDeTrabajo{todos, "tickDeTrabajo"};

  // The whole game saved at once into the character's slot: 1 when it is safely on disk.
  Hook<int(rt::Runtime&, std::string_view nombrePJ)> guardarPartida{todos, "guardarPartida"};
  // A random head of the race and gender (0 man, 1 woman) for a character other than the
  // player: its sprite number, 402 + the head.
  Hook<int(rt::Runtime&, int nroRaza, int genero)> cabezaRandom{todos, "cabezaRandom"};

  const std::vector<const HookBase*>& all() const { return todos; }
};

// The one set of hooks of the program.
Hooks& hooks();

}  // namespace game
