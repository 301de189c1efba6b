// The item facts: every fact the game holds about each of the 228 items, one row per index.
// The facts are read from the game as it runs: its tables where they are public, and otherwise
// by asking the rule that knows (a damage formula, the use key, the death drop, the job's tool
// check, the HUD's drawing) with one item at a time in a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/items.h"
#include "data/dibujos_personaje.h"
#include "app/fact_files.h"
#include "data/items.h"
#include "data/tablas_dano.h"
#include "harness/images.h"
#include "harness/runtime_env.h"
#include "harness/scenario.h"
#include "game/gui.h"
#include "game/mensajes.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "items/suelo.h"
#include "game/panel_trabajos.h"
#include "game/formulas_dano.h"
#include "game/hechizos.h"
#include "player/nivel_pj.h"
#include "game/persona.h"
#include "game/pj.h"
#include "runtime/input.h"
#include "runtime/random.h"
#include "runtime/runtime.h"
#include "map/map_predicates.h"

namespace {

using namespace hechos;

std::string rango(std::optional<data::RangoDano> r) {
  return r ? num(r->desde) + "/" + num(r->hasta) : "";
}

// The (class, race, gender) triples a rule picks an item for, as one line: "c0,3 r* g1" when
// they are every combination of those classes, races and genders, else each triple.
using Trio = std::tuple<int, int, int>;
std::string trios(const std::set<Trio>& s) {
  if (s.empty()) return "";
  std::set<int> cs, rs, gs;
  for (auto [c, r, g] : s) cs.insert(c), rs.insert(r), gs.insert(g);
  if (s.size() != cs.size() * rs.size() * gs.size()) {
    std::vector<std::string> t;
    for (auto [c, r, g] : s)
      t.push_back("c" + std::to_string(c) + "r" + std::to_string(r) + "g" + std::to_string(g));
    return unir(t, " ");
  }
  auto parte = [](char letra, const std::set<int>& v, size_t todos) {
    return std::string(1, letra) +
           (v.size() == todos ? "*" : lista(std::vector<int>(v.begin(), v.end())));
  };
  return parte('c', cs, 9) + " " + parte('r', rs, 5) + " " + parte('g', gs, 2);
}

// --- pictures ----------------------------------------------------------------------------------

// FNV-1a over the size, the origin, the frame count and every frame's pixels.
uint64_t huellaSprite(const rt::Sprite& s) {
  uint64_t h = 1469598103934665603ull;
  for (int v : {s.w, s.h, s.xorigin, s.yorigin, s.frameCount()})
    for (int i = 0; i < 4; ++i) {
      h ^= (static_cast<uint32_t>(v) >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  for (const rt::Image& f : s.frames) h = harness::checksum(f, h);
  return h;
}

// The pixels of the sprite a name gives; "" for no name, "?" for a name no sprite bears.
std::string huellaDe(const rt::SpriteBank& bank, const std::string& nombre) {
  if (nombre.empty()) return "";
  if (!bank.has(nombre)) return "?";
  return hex(huellaSprite(*bank.get(bank.number(nombre))));
}

// --- draws -------------------------------------------------------------------------------------

// Two seeds whose generator's first draw lies within a millionth of 0 and of 1. A formula that
// draws once then gives both ends of what it can give.
struct SemillasExtremas {
  uint64_t baja = 0, alta = 0;
};
const SemillasExtremas& semillasExtremas() {
  static const SemillasExtremas s = [] {
    SemillasExtremas r;
    bool baja = false, alta = false;
    for (uint64_t seed = 1; !(baja && alta); ++seed) {
      double u = rt::Random(seed).unit();
      if (!baja && u < 1e-6) r.baja = seed, baja = true;
      if (!alta && u > 1 - 1e-6) r.alta = seed, alta = true;
    }
    return r;
  }();
  return s;
}

// The lowest and highest result of `f` over its one draw, as "low/high".
std::string extremos(rt::Runtime& r, const std::function<double()>& f) {
  r.random().seed(semillasExtremas().baja);
  const double a = f();
  r.random().seed(semillasExtremas().alta);
  const double b = f();
  return num(std::min(a, b)) + "/" + num(std::max(a, b));
}

// The defence points behind a blow: the one d in 0..999 for which `golpe(D, d)` is what the
// game gave for base damage D and D + 1 (two bases, since a factor below 1 can give the same
// whole number for two neighbouring defences). Each base is asked with the same draw.
int defensaDe(rt::Runtime& r, uint64_t seed, double base,
              const std::function<double(double)>& juego,
              const std::function<double(double, int)>& golpe) {
  r.random().seed(seed);
  const double v1 = juego(base);
  r.random().seed(seed);
  const double v2 = juego(base + 1);
  int hallada = -1;
  for (int d = 0; d < 1000; ++d)
    if (golpe(base, d) == v1 && golpe(base + 1, d) == v2) {
      if (hallada >= 0) return -2;
      hallada = d;
    }
  return hallada;
}

// "low/high" defence points, "" when the set gives none.
std::string defensas(rt::Runtime& r, double base, const std::function<double(double)>& juego,
                     const std::function<double(double, int)>& golpe) {
  const int a = defensaDe(r, semillasExtremas().baja, base, juego, golpe);
  const int b = defensaDe(r, semillasExtremas().alta, base, juego, golpe);
  if (a < 0 || b < 0) return "?";
  if (a == 0 && b == 0) return "";
  return std::to_string(std::min(a, b)) + "/" + std::to_string(std::max(a, b));
}

// --- the game as the item probes see it --------------------------------------------------------

// A simulated player as the damage formulas read one: its class and equipment.
class ia_sonda : public game::persona {
  RT_KIND(ia_sonda, rt::Instance, 987)
 public:
  ia_sonda() { eqArma = -1; }
};

// A creature as they read one: no equipment fields.
class criatura_sonda : public rt::Instance {
  RT_KIND(criatura_sonda, rt::Instance, 988)
 public:
  double salud = 10;
  void fields(rt::Fields& f) override { f("salud", salud); }
};

// What each rule says of each item, asked once per item in a new game.
struct HechosDeReglas {
  std::array<std::string, data::kItems> defRopaPJ, defRopaIA, defRopaReducida, defCascoPJ,
      defCascoIA, defCascoReducida, defEscudoPJ, defEscudoIA, defEscudoReducida;
  std::array<std::string, data::kItems> golpePJ, golpeArcoPJ, golpeFlechaPJ;
  std::array<std::string, data::kItems> gorroHechizoPJ, gorroHechizoIA, gorroHechizoPJaIA, baculoPJ,
      baculoIAaNPC;
  std::array<std::string, data::kItems> golpeaConElla, abriga, conservaAlMorir, herramientaDe,
      ritmoPesca, usarDruida, usarGuerrero, hechizo, indicadorDopa, kitInicial, kitGM;
  std::array<std::string, data::kItems> spriteItem, cuerpoPixeles, armaPixeles, escudoPixeles,
      cascoPixeles;
};

class Sondas {
 public:
  explicit Sondas(harness::Scenario& s) : r_(s.rt()) {
    p_ = s.newGame();
    inv_ = r_.the<game::inventario>();
  }
  bool listo() const { return p_ && inv_ && r_.the<game::gui>() && r_.the<game::hechizos>(); }

  std::unique_ptr<HechosDeReglas> todo() {
    auto hechos = std::make_unique<HechosDeReglas>();
    HechosDeReglas& h = *hechos;
    for (int i = 0; i < data::kItems; ++i) {
      defensasDe(i, h);
      golpesDe(i, h);
      factoresDe(i, h);
      h.golpeaConElla[i] = golpeaConElla(i);
      h.abriga[i] = abriga(i);
      h.herramientaDe[i] = herramientaDe(i);
      h.ritmoPesca[i] = ritmoPesca(i);
      h.usarDruida[i] = usar(i, 5);
      h.usarGuerrero[i] = usar(i, 6);
      h.hechizo[i] = hechizoDe(i);
    }
    conservaAlMorir(h);
    indicadorDopa(h);
    kitInicial(h);
    dibujos(h);
    kitGM(h);  // last: it raises the player to the top level
    return hechos;
  }

 private:
  rt::Runtime& r_;
  game::pj* p_ = nullptr;
  game::inventario* inv_ = nullptr;
  ia_sonda ia_, atacante_;
  criatura_sonda bicho_;

  // A bare player of Fuerza 18 with nothing equipped and no boosts.
  void desnudar() {
    game::pj& p = *p_;
    p.armaActual = p.flechaActual = p.escudoActual = p.cascoActual = p.ropaActual = -1;
    p.trabajoActual = p.laudActual = -1;
    p.laudEquipado = 0;
    p.atributos[0] = 18;
    p.dopaFuerza = p.dopaAgilidad = 0;
    p.modDanoCuerpoACuerpo = p.modDanoArco = 1;
    p.skills[17] = 45;  // the band whose spell factor is 1
    for (ia_sonda* ia : {&ia_, &atacante_}) {
      ia->clase = 0;
      ia->eqArma = ia->eqFlechas = ia->eqRopa = ia->eqCascoGorro = ia->eqEscudo = -1;
    }
  }

  // The three defence sets, through the blows that use them: a creature's on the player, a
  // simulated player's club (a fixed 9 times the base) on another, a creature's on one.
  std::string tresJuegos(const std::function<void(double)>& poner, int juego) {
    poner(1);
    std::string v;
    if (juego == 0)
      v = defensas(
          r_, 1000,
          [&](double d) { return game::calcularDanoFisicoNPC(*p_, r_.random(), d, bicho_); },
          [](double d, int def) { return std::floor((d - def) * 1.5); });
    else if (juego == 1)
      v = defensas(
          r_, 1000,
          [&](double d) { return game::calcularDanoFisicoIAaIA(r_.random(), d, atacante_, ia_); },
          [](double d, int def) { return std::floor((std::floor(d * 9) - def) * 1.5); });
    else
      v = defensas(
          r_, 1000, [&](double d) { return game::calcularDanoFisicoNPCaIA(r_.random(), d, ia_); },
          [](double d, int def) { return std::floor((d - def) * 0.95); });
    poner(0);
    return v;
  }

  void defensasDe(int i, HechosDeReglas& h) {
    desnudar();
    atacante_.clase = 0;
    atacante_.eqArma = 9;  // the one club whose range has equal ends: no draw
    auto ropa = [&](double on) { p_->ropaActual = ia_.eqRopa = on ? i : -1; };
    auto casco = [&](double on) { p_->cascoActual = ia_.eqCascoGorro = on ? i : -1; };
    auto escudo = [&](double on) { p_->escudoActual = ia_.eqEscudo = on ? i : -1; };
    h.defRopaPJ[i] = tresJuegos(ropa, 0);
    h.defRopaIA[i] = tresJuegos(ropa, 1);
    h.defRopaReducida[i] = tresJuegos(ropa, 2);
    h.defCascoPJ[i] = tresJuegos(casco, 0);
    h.defCascoIA[i] = tresJuegos(casco, 1);
    h.defCascoReducida[i] = tresJuegos(casco, 2);
    h.defEscudoPJ[i] = tresJuegos(escudo, 0);
    h.defEscudoIA[i] = tresJuegos(escudo, 1);
    h.defEscudoReducida[i] = tresJuegos(escudo, 2);
  }

  // The player's blow as the game computes it: with the item in hand and no arrows (base
  // 100), in hand with an arrow no table lists (base 700), and as the arrow of a staff (700).
  void golpesDe(int i, HechosDeReglas& h) {
    desnudar();
    auto golpe = [&](double base) {
      return game::calcularDanoFisicoPJ(*p_, r_.random(), base, false, bicho_);
    };
    p_->armaActual = i;
    h.golpePJ[i] = extremos(r_, [&] { return golpe(100); });
    p_->flechaActual = 0;
    h.golpeArcoPJ[i] = extremos(r_, [&] { return golpe(700); });
    p_->armaActual = 18;
    p_->flechaActual = i;
    h.golpeFlechaPJ[i] = extremos(r_, [&] { return golpe(700); });
  }

  // What the item multiplies a spell by, against the same spell with nothing worn; "" for 1.
  void factoresDe(int i, HechosDeReglas& h) {
    auto razon = [&](const std::function<void(int)>& poner, const std::function<double()>& f) {
      desnudar();
      const double sin = f();
      poner(i);
      const double con = f();
      return con == sin ? std::string() : factor(con / sin);
    };
    constexpr double kBase = 1e6;
    h.gorroHechizoPJ[i] = razon([&](int k) { p_->cascoActual = k; },
                                [&] { return game::calcularDanoMagicoNPC(*p_, kBase); });
    h.gorroHechizoIA[i] = razon([&](int k) { ia_.eqCascoGorro = k; },
                                [&] { return game::calcularDanoMagicoNPCaIA(*p_, kBase, ia_); });
    h.gorroHechizoPJaIA[i] =
        razon([&](int k) { ia_.eqCascoGorro = k; },
              [&] { return game::calcularDanoMagicoPJ(*p_, kBase, true, &ia_); });
    h.baculoPJ[i] = razon([&](int k) { p_->armaActual = k; },
                          [&] { return game::calcularDanoMagicoPJ(*p_, kBase, false, nullptr); });
    h.baculoIAaNPC[i] = razon([&](int k) { ia_.eqArma = k; },
                              [&] { return game::calcularDanoMagicoIAaNPC(kBase, ia_); });
  }

  rt::InstanceId ultimoId() {
    rt::InstanceId id = 0;
    for (rt::Instance* i : r_.instances()) id = std::max(id, i->id);
    return id;
  }
  // The floating texts made since `desde`, joined; they are removed.
  std::string dicho(rt::InstanceId desde) {
    std::vector<std::string> t;
    std::vector<rt::Instance*> fuera;
    r_.forEach<game::INFO>([&](game::INFO& i) {
      if (i.id <= desde) return;
      t.push_back("«" + i.texto + "»");
      fuera.push_back(&i);
    });
    for (rt::Instance* i : fuera) r_.destroy(i);
    r_.collect();
    return unir(t, " ");
  }

  // The attack key with the item in hand and too little energy: a weapon the swing accepts
  // gets the energy warning, any other nothing.
  std::string golpeaConElla(int i) {
    desnudar();
    game::pj& p = *p_;
    p.armaActual = i;
    p.muerto = p.meditando = 0;
    p.puedeAtacar = 1;
    p.energia = 0;
    auto* ctrl = r_.the<game::tecla_ctrl>();
    if (!ctrl) return "?";
    ctrl->teclaApretada = 1;
    const rt::InstanceId desde = ultimoId();
    p.atacar();
    ctrl->teclaApretada = 0;
    p.energia = p.energiaMax;
    return siNo(!dicho(desde).empty());
  }

  std::string abriga(int i) {
    desnudar();
    p_->ropaActual = i;
    const bool si = game::estaAbrigado();
    p_->ropaActual = -1;
    return siNo(si);
  }

  // Which jobs go on with the item as the job's tool (smelting: as the selected item) after a
  // step of the player standing still.
  std::string herramientaDe(int i) {
    std::vector<std::string> oficios;
    const char* nombres[] = {"mineria", "tala", "pesca", "fragua"};
    for (int o = 0; o < 4; ++o) {
      desnudar();
      game::pj& p = *p_;
      p.trabajando = 1;
      p.trabajaMineria = o == 0;
      p.trabajaTala = o == 1;
      p.trabajaPesca = o == 2;
      p.trabajaFragua = o == 3;
      p.puedeMoverse = 1;
      p.trabajoActual = o == 3 ? -1 : i;
      inv_->seleccionado = o == 3 ? i : -1;
      p.onStep();
      if (p.trabajando > 0.5) oficios.push_back(nombres[o]);
      p.trabajando = p.trabajaMineria = p.trabajaTala = p.trabajaPesca = p.trabajaFragua = 0;
    }
    inv_->seleccionado = -1;
    dicho(0);
    return unir(oficios, ",");
  }

  // The fishing tick with the item as the tool, standing where the line was cast: the frames
  // to the next tick, "" when the tick ends nothing because it does not fish.
  std::string ritmoPesca(int i) {
    desnudar();
    game::pj& p = *p_;
    p.trabajando = p.trabajaPesca = 1;
    p.posPescaX = p.x;
    p.posPescaY = p.y;
    p.trabajoActual = i;
    p.trabajoEnInv = 0;
    p.trabajoEquipado = true;
    // The catch goes to the bag: it is put back as it was, so no later probe sees fish.
    const auto indices = inv_->indiceInv;
    const auto cantidades = inv_->cantInv;
    p.alarm[game::kAlarmaTrabajo] = -1;
    p.onAlarm(game::kAlarmaTrabajo);
    const double t = p.alarm[game::kAlarmaTrabajo];
    for (int s = 0; s < game::kSlotsInv; ++s)
      if (inv_->indiceInv[s] != indices[s] || inv_->cantInv[s] != cantidades[s])
        inv_->llenarSlot(s, indices[s], cantidades[s]);
    p.alarm[game::kAlarmaTrabajo] = -1;
    p.trabajando = p.trabajaPesca = 0;
    p.trabajoEnInv = -1;
    p.trabajoEquipado = false;
    return t < 0 ? "" : num(t);
  }

  // The use key on five of the item in slot 0, with a player of class `clase` at half health
  // and mana, hungry, thirsty, poisoned and immobilised: what changed and what was said.
  std::string usar(int i, int clase) {
    desnudar();
    game::pj& p = *p_;
    p.clase = clase;
    p.muerto = 0;
    p.puedeMoverse = 1;
    p.nivel = 30;
    p.skills.fill(100);
    p.saludMax = p.manaMax = 200;
    p.salud = p.mana = 100;
    p.hambreMax = p.sedMax = 1000;
    p.hambre = p.sed = 0;
    p.envenenado = 1;
    p.veneno = 5;
    p.inmovilizado = 1;
    p.invisible = p.atacaConArco = p.navega = 0;
    p.maximoDopa = 4;
    p.tiempoDopa = 5;
    for (int s = 0; s < game::kSlotsInv; ++s) inv_->vaciarSlot(s);
    inv_->llenarSlot(0, i, 5);
    inv_->seleccionado = i;
    auto* panel = r_.the<game::panel_trabajos>();
    if (panel) {
      panel->mostrado = 0;
      panel->modo = -1;
      panel->alarm[0] = -1;
    }
    auto* libro = r_.the<game::hechizos>();
    for (int s = 0; s < game::kSlotsHechizos; ++s) libro->llenarSlot(s, -1);

    struct Campo {
      const char* nombre;
      rt::FieldRef v;
    };
    const Campo campos[] = {{"salud", p.salud},
                            {"mana", p.mana},
                            {"hambre", p.hambre},
                            {"sed", p.sed},
                            {"envenenado", p.envenenado},
                            {"veneno", p.veneno},
                            {"inmovilizado", p.inmovilizado},
                            {"invisible", p.invisible},
                            {"dopaAgilidad", p.dopaAgilidad},
                            {"dopaFuerza", p.dopaFuerza},
                            {"tiempoDopa", p.tiempoDopa},
                            {"atacaConArco", p.atacaConArco},
                            {"navega", p.navega},
                            {"cantidad", inv_->cantInv[0]}};
    std::vector<double> antes;
    for (const Campo& c : campos) antes.push_back(c.v.number());
    const rt::InstanceId desde = ultimoId();
    inv_->onKeyPress(rt::key::kU);

    std::vector<std::string> cambios;
    for (size_t k = 0; k < std::size(campos); ++k)
      if (campos[k].v.number() != antes[k])
        cambios.push_back(std::string(campos[k].nombre) + " " + num(antes[k]) + ">" +
                          num(campos[k].v.number()));
    if (panel && panel->modo != -1)
      cambios.push_back("panel " + num(panel->modo) + (panel->alarm[0] == 1 ? " listado" : ""));
    for (int s = 0; s < game::kSlotsHechizos; ++s)
      if (libro->indiceHechizos[s] != -1)
        cambios.push_back("aprende " + num(libro->indiceHechizos[s]));
    const std::string texto = dicho(desde);
    if (!texto.empty()) cambios.push_back("dice " + texto);
    for (int s = 0; s < game::kSlotsInv; ++s) inv_->vaciarSlot(s);
    inv_->seleccionado = -1;
    if (panel) panel->mostrado = 0;
    return unir(cambios, "; ");
  }

  // The spell the scroll rule teaches from the item, into an empty book.
  std::string hechizoDe(int i) {
    auto* libro = r_.the<game::hechizos>();
    for (int s = 0; s < game::kSlotsHechizos; ++s) libro->llenarSlot(s, -1);
    if (game::agregarHechizo(i) != 1) return "";
    for (int s = 0; s < game::kSlotsHechizos; ++s)
      if (libro->indiceHechizos[s] != -1)
        return num(libro->indiceHechizos[s]) + " " + libro->nombreHechizos[s];
    return "?";
  }

  // The death drop, twenty items at a time: the slots still full after it are kept.
  void conservaAlMorir(HechosDeReglas& h) {
    desnudar();
    for (int primero = 0; primero < data::kItems; primero += game::kSlotsInv) {
      for (int s = 0; s < game::kSlotsInv; ++s) {
        inv_->vaciarSlot(s);
        if (primero + s < data::kItems) inv_->llenarSlot(s, primero + s, 1);
      }
      inv_->indiceTirarItems = 0;
      for (int s = 0; s < game::kSlotsInv; ++s) inv_->onAlarm(game::inventario::kAlarmaTirarSlot);
      for (int s = 0; s < game::kSlotsInv && primero + s < data::kItems; ++s)
        h.conservaAlMorir[primero + s] = siNo(inv_->indiceInv[s] == primero + s);
      r_.destroyAll<game::item>();
      r_.collect();
    }
    inv_->alarm[game::inventario::kAlarmaTirarSlot] = -1;
    for (int s = 0; s < game::kSlotsInv; ++s) inv_->vaciarSlot(s);
    p_->inmovilizado = 0;
  }

  // The item pictures the HUD draws for each strength and agility boost.
  void indicadorDopa(HechosDeReglas& h) {
    auto dibujados = [&](double agilidad, double fuerza) {
      p_->dopaAgilidad = agilidad;
      p_->dopaFuerza = fuerza;
      r_.canvas().clear();
      r_.the<game::gui>()->onDraw();
      std::set<int> cuadros;
      for (const rt::DrawCmd& c : r_.canvas().commands())
        if (c.type == rt::DrawCmd::Sprite && c.sprite == art::kSprItems) cuadros.insert(c.frame);
      r_.canvas().clear();
      return cuadros;
    };
    const std::set<int> ninguno = dibujados(0, 0);
    struct Dosis {
      double agilidad, fuerza;
      const char* nombre;
    };
    for (const Dosis& d : {Dosis{1, 0, "agilidad"}, Dosis{0, 1, "fuerza"}})
      for (int k : dibujados(d.agilidad, d.fuerza))
        if (!ninguno.count(k) && k >= 0 && k < data::kItems)
          h.indicadorDopa[size_t(k)] +=
              (h.indicadorDopa[size_t(k)].empty() ? "" : ",") + std::string(d.nombre);
    p_->dopaAgilidad = p_->dopaFuerza = 0;
  }

  // The bag a new character starts with, for every class, race and gender.
  void kitInicial(HechosDeReglas& h) {
    std::array<std::map<double, std::set<Trio>>, data::kItems> por;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 5; ++r)
        for (int g = 0; g < 2; ++g) {
          p_->clase = c;
          p_->nroRaza = r;
          p_->genero = g;
          inv_->onCreate();
          for (int s = 0; s < game::kSlotsInv; ++s) {
            const int k = static_cast<int>(inv_->indiceInv[s]);
            if (k >= 0 && k < data::kItems) por[k][inv_->cantInv[s]].insert({c, r, g});
          }
        }
    for (int k = 0; k < data::kItems; ++k) {
      std::vector<std::string> t;
      for (const auto& [cant, quienes] : por[k]) t.push_back(trios(quienes) + " x" + num(cant));
      h.kitInicial[k] = unir(t, "; ");
    }
    for (int s = 0; s < game::kSlotsInv; ++s) inv_->vaciarSlot(s);
  }

  void kitGM(HechosDeReglas& h) {
    for (int s = 0; s < game::kSlotsInv; ++s) inv_->vaciarSlot(s);
    game::subirNivelMaxGM();
    for (int s = 0; s < game::kSlotsInv; ++s) {
      const int k = static_cast<int>(inv_->indiceInv[s]);
      if (k >= 0 && k < data::kItems) h.kitGM[k] = num(inv_->cantInv[s]);
    }
  }

  void dibujos(HechosDeReglas& h) {
    const rt::SpriteBank& bank = r_.sprites();
    const rt::Sprite* items = bank.get(art::kSprItems);
    for (int i = 0; i < data::kItems; ++i) {
      h.spriteItem[i] =
          items && i < items->frameCount() ? hex(harness::checksum(items->frames[size_t(i)])) : "?";
      h.cuerpoPixeles[i] = huellaDe(bank, data::cuerpoDeRopa(i));
      h.armaPixeles[i] = huellaDe(bank, data::dibujoDeArma(i));
      h.escudoPixeles[i] = huellaDe(bank, data::dibujoDeEscudo(i));
      h.cascoPixeles[i] = huellaDe(bank, data::dibujoDeCasco(i));
    }
  }
};

const char* nombreFamilia(art::items::ItemFamily f) {
  using F = art::items::ItemFamily;
  switch (f) {
    case F::Weapon: return "Weapon";
    case F::Arrow: return "Arrow";
    case F::Garment: return "Garment";
    case F::Headgear: return "Headgear";
    case F::Shield: return "Shield";
    case F::Tool: return "Tool";
    case F::Food: return "Food";
    case F::Potion: return "Potion";
    case F::Scroll: return "Scroll";
    case F::Material: return "Material";
    case F::None: return "None";
  }
  return "?";
}

std::string predicados(int i) {
  std::vector<std::string> v;
  if (data::esArmaApunalar(i)) v.push_back("esArmaApunalar");
  if (data::esArmaCuerpoACuerpo(i)) v.push_back("esArmaCuerpoACuerpo");
  if (data::esBaculo(i)) v.push_back("esBaculo");
  if (data::esArco(i)) v.push_back("esArco");
  if (data::esPergamino(i)) v.push_back("esPergamino");
  if (data::esPrendaDeFaccion(i)) v.push_back("esPrendaDeFaccion");
  if (data::esArmaduraLegendaria(i)) v.push_back("esArmaduraLegendaria");
  return unir(v, ",");
}

// The races (then, for an admitted race, the genders) the usability test lets use the item.
std::string razasAdmitidas(const data::DatosItem& d) {
  std::array<double, 18> skills;
  skills.fill(100);
  std::vector<int> v;
  for (int r = 0; r < 5; ++r)
    if (data::puedeUsarItem(d, r, 0, 0, skills) != data::Usabilidad::Raza) v.push_back(r);
  return lista(v);
}
std::string generosAdmitidos(const data::DatosItem& d) {
  std::array<double, 18> skills;
  skills.fill(100);
  for (int r = 0; r < 5; ++r) {
    if (data::puedeUsarItem(d, r, 0, 0, skills) == data::Usabilidad::Raza) continue;
    std::vector<int> v;
    for (int g = 0; g < 2; ++g)
      if (data::puedeUsarItem(d, r, g, 0, skills) != data::Usabilidad::Genero) v.push_back(g);
    return lista(v);
  }
  return "";
}

std::string clasesValidas(const data::DatosItem& d) {
  std::vector<int> v;
  for (int c = 0; c < 9; ++c)
    if (d.claseValida[c] == 1) v.push_back(c);
  return lista(v);
}

std::string ozgarthPara(int i) {
  std::set<Trio> s;
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 5; ++r)
      for (int g = 0; g < 2; ++g)
        if (data::elegirArmaduraOzgarth(c, r, g) == i) s.insert({c, r, g});
  return trios(s);
}

std::string colores(art::items::Ramp ramp) {
  std::vector<std::string> v;
  for (uint32_t c : ramp) v.push_back(hex(c).substr(8));
  return unir(v, " ");
}

std::string hechosDeItems(harness::Scenario& s) {
  Sondas sondas(s);
  if (!sondas.listo()) return "";
  const std::unique_ptr<HechosDeReglas> hechos = sondas.todo();
  const HechosDeReglas& h = *hechos;
  auto de = [](const std::array<std::string, data::kItems>& a) {
    return [&a](int i) { return a[size_t(i)]; };
  };
  auto item = [](int i) { return data::configurarItem(i); };
  const std::vector<Columna> columnas = {
      {"indice", [](int i) { return std::to_string(i); }},
      {"tipo", [&](int i) { return std::string(data::palabraTipo(item(i).tipoItem)); }},
      {"nombre", [&](int i) { return item(i).nombreMostradoItem; }},
      {"nombreItem", [](int i) { return data::nombreItem(i); }},
      {"genero", [&](int i) { return std::to_string(item(i).generoItem); }},
      {"raza", [&](int i) { return std::to_string(item(i).razaItem); }},
      {"razasAdmitidas", [&](int i) { return razasAdmitidas(item(i)); }},
      {"generosAdmitidos", [&](int i) { return generosAdmitidos(item(i)); }},
      {"clases", [&](int i) { return clasesValidas(item(i)); }},
      {"skill", [&](int i) { return std::to_string(item(i).nroSkillItem); }},
      {"nivelSkill", [&](int i) { return std::to_string(item(i).skillRequeridoItem); }},
      {"descripcion", [](int i) { return data::descripcionItem(i).textoDescripcion; }},
      {"valor", [](int i) { return num(data::descripcionItem(i).valorItem); }},
      {"vendible", [](int i) { return siNo(data::itemVendible(i)); }},
      {"predicados", predicados},
      {"ozgarthPara", ozgarthPara},
      {"kitInicial", de(h.kitInicial)},
      {"kitGM", de(h.kitGM)},
      {"pilaMaxima", [](int) { return num(game::kMaxStack); }},
      {"rangoDefensaRopa", [](int i) { return rango(data::rangoDefensaRopa(i)); }},
      {"ropaCuentaContraIA", [](int i) { return siNo(data::ropaCuentaContraIA(i)); }},
      {"rangoDefensaCasco", [](int i) { return rango(data::rangoDefensaCasco(i)); }},
      {"rangoArmaPJ", [](int i) { return rango(data::rangoArmaPJ(i)); }},
      {"rangoFlechaPJ", [](int i) { return rango(data::rangoFlechaPJ(i)); }},
      {"rangoArmaCuerpoACuerpoIA", [](int i) { return rango(data::rangoArmaCuerpoACuerpoIA(i)); }},
      {"rangoArcoIA", [](int i) { return rango(data::rangoArcoIA(i)); }},
      {"rangoFlechaIA", [](int i) { return rango(data::rangoFlechaIA(i)); }},
      {"defRopaPJ", de(h.defRopaPJ)},
      {"defRopaIA", de(h.defRopaIA)},
      {"defRopaReducida", de(h.defRopaReducida)},
      {"defCascoPJ", de(h.defCascoPJ)},
      {"defCascoIA", de(h.defCascoIA)},
      {"defCascoReducida", de(h.defCascoReducida)},
      {"defEscudoPJ", de(h.defEscudoPJ)},
      {"defEscudoIA", de(h.defEscudoIA)},
      {"defEscudoReducida", de(h.defEscudoReducida)},
      {"golpePJ", de(h.golpePJ)},
      {"golpeArcoPJ", de(h.golpeArcoPJ)},
      {"golpeFlechaPJ", de(h.golpeFlechaPJ)},
      {"gorroHechizoPJ", de(h.gorroHechizoPJ)},
      {"gorroHechizoIA", de(h.gorroHechizoIA)},
      {"gorroHechizoPJaIA", de(h.gorroHechizoPJaIA)},
      {"baculoPJ", de(h.baculoPJ)},
      {"baculoIAaNPC", de(h.baculoIAaNPC)},
      {"golpeaConElla", de(h.golpeaConElla)},
      {"abriga", de(h.abriga)},
      {"conservaAlMorir", de(h.conservaAlMorir)},
      {"herramientaDe", de(h.herramientaDe)},
      {"ritmoPesca", de(h.ritmoPesca)},
      {"hechizo", de(h.hechizo)},
      {"usarDruida", de(h.usarDruida)},
      {"usarGuerrero", de(h.usarGuerrero)},
      {"indicadorDopa", de(h.indicadorDopa)},
      {"familia", [](int i) { return std::string(nombreFamilia(art::items::familyOf(i))); }},
      {"liquido", [](int i) { return colores(art::items::potionLiquid(i)); }},
      {"spriteItem", de(h.spriteItem)},
      {"cuerpo", [](int i) { return data::cuerpoDeRopa(i); }},
      {"cuerpoPixeles", de(h.cuerpoPixeles)},
      {"arma", [](int i) { return data::dibujoDeArma(i); }},
      {"armaPixeles", de(h.armaPixeles)},
      {"armaPersona", [](int i) { return data::dibujoDeArmaPersona(i); }},
      {"escudo", [](int i) { return data::dibujoDeEscudo(i); }},
      {"escudoPixeles", de(h.escudoPixeles)},
      {"escudoPersona", [](int i) { return data::dibujoDeEscudoPersona(i); }},
      {"casco", [](int i) { return data::dibujoDeCasco(i); }},
      {"cascoPixeles", de(h.cascoPixeles)},
  };
  return tsv(columnas, data::kItems);
}

TEST(FactFiles, DefenceOfABlowIsRecoveredWhereAFactorBelowOneHidesIt) {
  // floor(0.95 k) is the same for k = 20 and 21: one base alone cannot tell defence 0 from 1.
  harness::RuntimeEnv env;
  rt::Runtime& r = env.start();
  auto golpe = [](double d, int def) { return std::floor((d - def) * 0.95); };
  for (int def : {0, 1, 2, 19, 20, 21, 37})
    EXPECT_EQ(defensaDe(
                  r, 1, 1000, [&](double d) { return golpe(d, def); }, golpe),
              def)
        << def;
}

TEST(FactFiles, ItemFactsMatchTheCommittedFile) {
  harness::Scenario s;
  compararConArchivo("item-facts.tsv", hechosDeItems(s));
}

}  // namespace
