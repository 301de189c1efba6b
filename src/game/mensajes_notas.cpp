// The skill notes over the player: a skill risen by use, and a skill too low for an item.
#include <cmath>

#include "data/habilidades.h"
#include "game/colores.h"
#include "game/mensajes.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kDesvanecerNota = 0.015;

// The name of skill `n`, or "" for a number outside the list.
const char* nombreSkill(double n) {
  if (!std::isfinite(n) || n < 0 || n >= data::kSkills) return "";
  return data::kNombresSkill[static_cast<size_t>(n)];
}

// A note always belongs to the player, so it takes its place as soon as it exists.
void alJugador(TextoFlotante& nota) {
  rt::Instance* p = nota.rt().firstOf(kinds::pj, false);
  nota.padre = p ? rt::InstanceOrPlayer::instance(p->id) : rt::InstanceOrPlayer::none();
  nota.depth = kProfundidadTextos;
}

}  // namespace

std::string textoSubirSkill(double indice) {
  std::string nombre = nombreSkill(indice);
  return nombre.empty() ? "" : nombre + " +1";
}

std::string textoFaltaSkill(double nroSkill, double skillRequerido) {
  std::string nombre = nombreSkill(nroSkill);
  if (nombre.empty()) return "";
  return "¡" + nombre + " menor a " + rt::Ini::formatNumber(skillRequerido) + "!";
}

void efecto_subir_skill::onCreate() {
  alJugador(*this);
  apilar();
}

// Its creator sets `indice` after creation, so the text follows it every frame.
void efecto_subir_skill::onEndStep() {
  texto = textoSubirSkill(indice);
  if (!seguir(true, false)) return;
  subir();
  desvanecer(kDesvanecerNota);
}

void efecto_subir_skill::onDraw() {
  texto = textoSubirSkill(indice);
  dibujar(texto, colorDeNumero(color), rt::Font::Bold7);
}

void efecto_falta_skill::onCreate() {
  alJugador(*this);
  apilar();
}

void efecto_falta_skill::onEndStep() {
  texto = textoFaltaSkill(nroSkill, skillRequerido);
  if (!seguir(true, true)) return;
  subir();
  desvanecer(kDesvanecerNota);
}

void efecto_falta_skill::onDraw() {
  texto = textoFaltaSkill(nroSkill, skillRequerido);
  dibujar(texto, kBlanco, rt::Font::Bold7);
}

efecto_subir_skill* mostrarSubirSkill(rt::Runtime& r, int indice) {
  rt::Instance* p = r.firstOf(kinds::pj, false);
  auto* nota = r.create<efecto_subir_skill>(p ? p->x : 0, p ? p->y : 0);
  if (nota) nota->indice = indice;
  return nota;
}

efecto_falta_skill* mostrarFaltaSkill(rt::Runtime& r, int nroSkill, double skillRequerido) {
  rt::Instance* p = r.firstOf(kinds::pj, false);
  auto* nota = r.create<efecto_falta_skill>(p ? p->x : 0, p ? p->y : 0);
  if (nota) {
    nota->nroSkill = nroSkill;
    nota->skillRequerido = skillRequerido;
  }
  return nota;
}

}  // namespace game
