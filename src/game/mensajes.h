// Floating texts over the things of the map: the message `INFO` that follows an entity and rises
// or stays, the skill notes over the player (`efecto_subir_skill`, `efecto_falta_skill`), the
// damage numbers (`efecto_dano`) and the speech bubbles of the town characters (`msg`).
//
// The player carries at most two texts of `msj_basic` at once, one rising to 12 pixels and one
// to 3, so two texts never cover each other; damage numbers over the player keep two places of
// their own by the same rule. Every text refers to its entity by id and never keeps it alive.
#pragma once

#include <string>
#include <vector>

#include "data/kind_numbers.h"
#include "runtime/canvas.h"
#include "runtime/instance.h"
#include "runtime/types.h"

namespace rt {
class KindRegistry;
class Runtime;
}  // namespace rt

namespace game {

void registerMensajesKinds(rt::KindRegistry& k);

constexpr double colorRGB(int r, int g, int b) { return r * 65536 + g * 256 + b; }
// The floating texts' colours that several handlers raise.
constexpr double kColorRojo = colorRGB(255, 0, 0), kColorVerde = colorRGB(0, 255, 0);
constexpr double kColorVioleta = colorRGB(211, 90, 211);
// Over a character freed of paralysis or immobilisation, in violet.
inline constexpr const char* kTextoRemovido = "¡Removido!";
// Over a caster whose target will not do.
inline constexpr const char* kTextoTargetInvalido = "¡Target inválido!";
// A packed 0xRRGGBB number as a colour; anything out of range is clamped into it.
rt::Color colorDeNumero(double packed);

// The two heights of the player's two text places.
constexpr double kLimiteAlto = 12, kLimiteBajo = 3;
// Texts draw over every character and roof: world depths stay within a room's height of the
// player's, and no room is this tall.
constexpr double kProfundidadTextos = -10000;
// `fuente` of a message: the ordinary floating-text font, or the alternative one that poison
// and cold damage ask for (it matches the damage numbers).
constexpr double kFuenteInfo = 2, kFuenteInfoAlterna = 3;
rt::Font fuenteDeInfo(double fuente);

// What every floating text shares: the entity it follows, how far it has risen and how far it
// rises. Not a kind of its own.
class TextoFlotante : public rt::Instance {
 public:
  rt::InstanceOrPlayer padre;  // none until its creator sets it
  double modY = 0;
  double limite = kLimiteAlto;

  // The entity `padre` names (the player, and where `jugadorPorDefecto` none too), or nullptr
  // when it no longer exists.
  rt::Instance* entidad(bool jugadorPorDefecto) const;

 protected:
  // Moves onto the entity; false (and the text is removed) when it is gone, or when
  // `callaConPalabras` and the entity is saying the words of a spell.
  bool seguir(bool jugadorPorDefecto, bool callaConPalabras);
  void subir() {
    if (modY < limite) modY += 1;
  }
  // Lowers the opacity; false (and the text is removed) once it is spent.
  bool desvanecer(double paso);
};

// The rise a new text over the player takes beside the texts already there (`otros`, in
// creation order): 12 beside none, the other height beside one; beside two or more the oldest
// are removed until one is left and the new text takes the place of the last removed.
double tomarLugar(std::vector<TextoFlotante*> otros);

// Whether the entity is saying the words of a spell (the player, a simulated player).
bool dicePalabras(rt::Instance& entidad);
// Removes every message that follows the entity.
void quitarTextosDe(const rt::Instance& entidad);
// A text centred on x with its black shadow one pixel to its right and one above it.
void textoConSombra(rt::Canvas& c, double x, double y, const std::string& texto, rt::Color color);

class msj_basic : public TextoFlotante {
  RT_KIND(msj_basic, rt::Instance, kinds::msj_basic)
 public:
  void fields(rt::Fields& f) override { f("padre", padre)("modY", modY)("limite", limite); }

 protected:
  // Takes one of the player's two places, or, over any other entity, clears its older messages.
  void apilar();
  void dibujar(const std::string& texto, rt::Color color, rt::Font fuente);
};

class INFO : public msj_basic {
  RT_KIND(INFO, msj_basic, kinds::INFO)
 public:
  std::string texto;
  double color = 0xFFFFFF;  // packed 0xRRGGBB
  double fuente = kFuenteInfo;
  double tiempo = -1;  // frames at full opacity before it goes; -1 rises and fades

  void onCreate() override { depth = kProfundidadTextos; }
  void onEndStep() override;
  void onDraw() override;
  void fields(rt::Fields& f) override {
    msj_basic::fields(f);
    f("texto", texto)("color", color)("fuente", fuente)("tiempo", tiempo);
  }
  // Applies the stacking for the entity `padre` names; a creator that makes an INFO itself
  // calls it once `padre` is set, or the first update does.
  void ocuparLugar();

 private:
  bool ubicado_ = false;
};

// "<skill> +1" in orange over the player.
class efecto_subir_skill : public msj_basic {
  RT_KIND(efecto_subir_skill, msj_basic, kinds::efecto_subir_skill)
 public:
  double indice = 0;
  std::string texto;
  double color = colorRGB(255, 150, 15);

  void onCreate() override;
  void onEndStep() override;
  void onDraw() override;
  void fields(rt::Fields& f) override {
    msj_basic::fields(f);
    f("indice", indice)("texto", texto)("color", color);
  }
};

// "¡<skill> menor a N!" in white over the player.
class efecto_falta_skill : public msj_basic {
  RT_KIND(efecto_falta_skill, msj_basic, kinds::efecto_falta_skill)
 public:
  double nroSkill = 0;
  double skillRequerido = 0;
  std::string texto;

  void onCreate() override;
  void onEndStep() override;
  void onDraw() override;
  void fields(rt::Fields& f) override {
    msj_basic::fields(f);
    f("nroSkill", nroSkill)("skillRequerido", skillRequerido)("texto", texto);
  }
};

// The texts of the two notes.
std::string textoSubirSkill(double indice);
std::string textoFaltaSkill(double nroSkill, double skillRequerido);

// A damage (red), stab (gold) or heal (white) number over the entity that took it. It settles
// on the frame after its creation, once its creator has set `padre`, and shows from then on.
class efecto_dano : public TextoFlotante {
  RT_KIND(efecto_dano, rt::Instance, kinds::efecto_dano)
 public:
  double dano = 0;
  bool apunala = false;
  bool cura = false;
  double colorApu = colorRGB(230, 211, 128);
  // Stays where it was made, rising there, instead of following `padre`.
  bool fijo = false;

  void onCreate() override;
  void onAlarm(int timer) override;
  void onEndStep() override;
  void onDraw() override;
  void fields(rt::Fields& f) override {
    f("dano", dano)("padre", padre)("apunala", apunala)("cura", cura)("colorApu", colorApu)(
        "modY", modY)("limite", limite)("fijo", fijo);
  }
  bool asentado() const { return asentado_; }

 private:
  bool asentado_ = false;
};

// A town character's speech bubble: stays where it was made for `tiempo` frames, counted from
// two frames after its creation, so the creator can still set `tiempo`.
class msg : public rt::Instance {
  RT_KIND(msg, rt::Instance, kinds::msg)
 public:
  std::string desc;
  double tiempo = 300;

  void onCreate() override;
  void onAlarm(int timer) override;
  void onDraw() override;
  void fields(rt::Fields& f) override { f("desc", desc)("tiempo", tiempo); }
};

// The bubble's text: at most this wide, lines this far apart.
constexpr double kAnchoMsg = 128, kRenglonMsg = 10;

// A message over the player (or over `padre` when given), in `color`, rising and fading unless
// `tiempo` frames are given.
INFO* mostrarInfo(rt::Runtime& r, const std::string& texto, double color = colorRGB(255, 255, 255),
                  double tiempo = -1, rt::Instance* padre = nullptr);
// The skill notes over the player.
efecto_subir_skill* mostrarSubirSkill(rt::Runtime& r, int indice);
efecto_falta_skill* mostrarFaltaSkill(rt::Runtime& r, int nroSkill, double skillRequerido);
// A damage number over `padre`; `apunala` for a stab, `cura` for a heal.
efecto_dano* mostrarDano(double dano, rt::Instance& padre, bool apunala = false, bool cura = false);
// A damage number that stays at (x, y), whatever moves there afterwards.
efecto_dano* mostrarDanoEn(rt::Runtime& r, double dano, double x, double y);
// The words of a spell above a caster standing at (x, y), with their shadow, in the alignment
// the caller set; the opacity is back at 1 afterwards.
void dibujarPalabrasMagicas(rt::Canvas& c, double x, double y, const std::string& palabras);
// A bubble at the speaker's position.
msg* mostrarMsg(const rt::Instance& quien, const std::string& desc, double tiempo = 300);

}  // namespace game
