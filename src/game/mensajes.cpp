/*
 * Gives floating texts their entity, height, rise and fade, and draws them with a shadow. A text
 * keeps only its padre reference, which entidad resolves anew at each use, so seguir removes the
 * text once its entity is gone. Over the player, tomarLugar hands out two heights; over anyone
 * else a new text clears the older INFO. INFO takes its place once, then at its end steps follows,
 * rises, and fades or counts down.
 */
#include "game/mensajes.h"

#include <algorithm>
#include <cmath>

#include "game/colores.h"
#include "game/pj.h"
#include "game/jugador.h"
#include "game/persona.h"
#include "runtime/kinds.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kDesvanecerInfo = 0.015;
// Where a message sits over its entity, before it rises.
constexpr double kAlturaInfo = 56;

}  // namespace

void registerMensajesKinds(rt::KindRegistry& k) {
  k.add<msj_basic>();
  k.add<INFO>();
  k.add<efecto_subir_skill>();
  k.add<efecto_falta_skill>();
  k.add<efecto_dano>();
  k.add<msg>();
}

rt::Color colorDeNumero(double packed) {
  if (!std::isfinite(packed)) return rt::kWhite;
  // The clamp comes before the split into bytes: 0xFF960F gives 255, 150, 15, and -5 gives black.
  long v = std::clamp(std::lround(packed), 0L, 0xFFFFFFL);
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>((v >> 8) & 0xFF),
          static_cast<uint8_t>(v & 0xFF)};
}

rt::Font fuenteDeInfo(double fuente) {
  return fuente == kFuenteInfoAlterna ? rt::Font::Bold8 : rt::Font::Bold7;
}

// --- what every text shares -------------------------------------------------------------------

rt::Instance* TextoFlotante::entidad(bool jugadorPorDefecto) const {
  rt::Runtime& r = rt();
  // A negative id means none, which stands for the player only where the caller asks for it.
  if (padre.player || (jugadorPorDefecto && padre.id < 0)) return jugador(r);
  if (padre.id < 0) return nullptr;
  return r.get(padre.id);
}

bool TextoFlotante::seguir(bool jugadorPorDefecto, bool callaConPalabras) {
  rt::Instance* e = entidad(jugadorPorDefecto);
  // The null test must come first, since dicePalabras takes a reference. On false the text is
  // already destroyed, so callers stop there.
  if (!e || (callaConPalabras && dicePalabras(*e))) {
    rt().destroy(this);
    return false;
  }
  x = e->x;
  y = e->y;
  return true;
}

bool TextoFlotante::desvanecer(double paso) {
  image_alpha -= paso;
  if (image_alpha > 0) return true;
  rt().destroy(this);
  return false;
}

double tomarLugar(std::vector<TextoFlotante*> otros) {
  if (otros.empty()) return kLimiteAlto;
  // The newcomer takes the height the other text does not hold: beside 12 it gets 3, beside 3 it
  // gets 12.
  if (otros.size() == 1) return otros[0]->limite == kLimiteAlto ? kLimiteBajo : kLimiteAlto;
  double lugar = kLimiteAlto;
  // Spares the newest. With heights 12, 3, 12 the first two go and lugar ends at 3, unlike the 12
  // that is left.
  for (size_t i = 0; i + 1 < otros.size(); ++i) {
    lugar = otros[i]->limite;
    otros[i]->rt().destroy(otros[i]);
  }
  return lugar;
}

bool dicePalabras(rt::Instance& entidad) {
  if (const auto* p = dynamic_cast<const pj*>(&entidad))
    return p->dicePalabrasMagicas && !p->palabrasMagicas.empty();
  const auto* ia = dynamic_cast<const persona*>(&entidad);
  return ia && ia->dicePalabrasMagicas && !ia->palabrasMagicas.empty();
}

void quitarTextosDe(const rt::Instance& entidad) {
  rt::Runtime& r = entidad.rt();
  r.forEach<INFO>([&](INFO& m) {
    // With false, a message without padre does not count as the player's.
    if (m.entidad(false) == &entidad) r.destroy(&m);
  });
}

void textoConSombra(rt::Canvas& c, double x, double y, const std::string& texto, rt::Color color) {
  c.setHAlign(rt::HAlign::Center);
  rt::Color propio = c.color();
  c.setColor(kNegro);
  c.text(x + 1, y - 1, texto);
  c.setColor(color);
  c.text(x, y, texto);
  c.setColor(propio);
}

// --- the player's two places -------------------------------------------------------------------

void msj_basic::apilar() {
  rt::Runtime& r = rt();
  rt::Instance* e = entidad(true);
  if (!e) return;
  bool delJugador = e == jugador(r);
  std::vector<TextoFlotante*> otros;
  r.forEach<msj_basic>([&](msj_basic& m) {
    if (&m == this || m.entidad(true) != e) return;
    // Skill notes and INFO compete for the player's places; over others only INFO is cleared and
    // limite keeps its default.
    if (delJugador)
      otros.push_back(&m);
    else if (r.isA(m, kinds::INFO))
      r.destroy(&m);
  });
  if (delJugador) limite = tomarLugar(otros);
}

void msj_basic::dibujar(const std::string& texto, rt::Color color, rt::Font fuente) {
  // Gone since the last update: the text goes with it this frame, unseen.
  if (texto.empty() || !entidad(true)) return;
  rt::Canvas& c = rt().canvas();
  c.setFont(fuente);
  c.setVAlign(rt::VAlign::Top);
  c.setAlpha(image_alpha);
  textoConSombra(c, x - 1, y - kAlturaInfo - modY, texto, color);
}

// --- INFO ------------------------------------------------------------------------------------

void INFO::ocuparLugar() {
  ubicado_ = true;
  apilar();
}

void INFO::onEndStep() {
  if (!ubicado_) ocuparLugar();
  if (!seguir(true, true)) return;
  subir();
  // A negative tiempo fades from the start. Otherwise the text goes on the update that brings the
  // count to 0: a tiempo of 2 lasts until the second.
  if (tiempo < 0) {
    desvanecer(kDesvanecerInfo);
    return;
  }
  tiempo -= 1;
  if (tiempo <= 0) rt().destroy(this);
}

void INFO::onDraw() { dibujar(texto, colorDeNumero(color), fuenteDeInfo(fuente)); }

INFO* mostrarInfo(rt::Runtime& r, const std::string& texto, double color, double tiempo,
                  rt::Instance* padre) {
  if (!padre) padre = jugador(r);
  double x = padre ? padre->x : 0, y = padre ? padre->y : 0;
  auto* info = r.create<INFO>(x, y);
  if (!info) return nullptr;
  info->texto = texto;
  info->color = color;
  info->tiempo = tiempo;
  info->padre = padre ? rt::InstanceOrPlayer::instance(padre->id) : rt::InstanceOrPlayer::none();
  // Must follow the setting of padre: with none, apilar would stack the text as the player's.
  info->ocuparLugar();
  return info;
}

void dibujarPalabrasMagicas(rt::Canvas& c, double x, double y, const std::string& palabras) {
  static constexpr rt::Color kPalabras{19, 215, 209};
  c.setFont(rt::Font::Bold7);
  c.setColor(rt::kBlack);
  c.text(x + 1, y - 66, palabras);
  c.setColor(kPalabras);
  // Set after the shadow, which is drawn at the caller's opacity.
  c.setAlpha(0.75);
  c.text(x, y - 65, palabras);
  c.setAlpha(1);
}

}  // namespace game
