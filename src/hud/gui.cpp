#include "game/gui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/hud_botones.h"
#include "art/hud_gui.h"
#include "data/items.h"
#include "art/hud_teclas.h"
#include "art/items.h"
#include "data/clases.h"
#include "data/room_table.h"
#include "data/world_grid.h"
#include "game/botones_hud.h"
#include "game/colores.h"
#include "game/panel_opciones.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "game/panel_trabajos.h"
#include "game/skills_libres.h"
#include "game/formulas_dano.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "game/panel_items.h"
#include "map/mapas_mundo.h"
#include "map/memoria_mundo.h"

namespace game {

namespace {

constexpr rt::Color kVerdeOscuro{0, 128, 0}, kGrisCanal{64, 64, 64};

constexpr double kOpacidadPaneles = 0.85, kOpacidadFlechas = 0.15;
constexpr int kDopaAgilidad = data::item::kPocionAmarilla, kDopaFuerza = data::item::kPocionVerde;
constexpr double kEscalaDopa = 0.75, kPorcentajePorDosis = 25, kSegundosRojo = 80;
constexpr double kOroIconoX = 11, kOroIconoY = 2456;

// Whole numbers, as every number of the overlay is written.
std::string entero(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

// The main view's corner and size, and the second viewport's corner.
struct Marco {
  double vx, vy, W, H, ux, uy;
};
Marco marco(const rt::Runtime& r) {
  const rt::View& v = r.view(0);
  const rt::View& u = r.view(1);
  return {v.x, v.y, v.w, v.h, u.x, u.y};
}

void texto(rt::Canvas& c, double x, double y, const std::string& t, rt::Color color, rt::Font f,
           rt::HAlign h = rt::HAlign::Left, rt::VAlign v = rt::VAlign::Top) {
  c.setFont(f);
  c.setHAlign(h);
  c.setVAlign(v);
  c.setColor(color);
  c.text(x, y, t);
}

// A dark plate behind a line of text over the map, from x1 to x2 with its top at y, so the
// text reads on grass, roofs and water alike.
// A light plate (`clara`) carries dark text.
void placa(rt::Canvas& c, double x1, double y, double x2, bool clara) {
  const double fin = art::gui_art::kPlateEndW;
  const int f = clara ? art::gui_art::kLightPlateFrame : 0;
  c.sprite(art::kSprPlacaTexto, f, x1 - fin, y);
  c.sprite(art::kSprPlacaTexto, f + 1, x1, y, (x2 - x1) / fin);
  c.sprite(art::kSprPlacaTexto, f + 2, x2, y);
}
// The plate under a line of text placed by its horizontal anchor, with its top at y. Under a
// right-aligned line it stops at the anchor, clear of what stands past it (the safety switch).
void placaBajoTexto(rt::Canvas& c, double x, double y, rt::HAlign h, const std::string& t,
                    rt::Font f, bool clara = false) {
  c.setFont(f);
  const double w = c.textWidth(t), margen = 1;
  const double x1 = h == rt::HAlign::Center ? x - w / 2 : h == rt::HAlign::Right ? x - w : x;
  const double x2 = h == rt::HAlign::Right ? x - art::gui_art::kPlateEndW : x1 + w + margen;
  placa(c, x1 - margen, y, x2, clara);
}

template <class Panel>
bool abierto(const Panel* i) {
  return i && i->mostrado;
}

// One bar: trough, fill from its left edge, the shine over the fill, outline, shadowed text.
struct Barra {
  double x1, y1, x2, y2;  // the trough, from the second viewport's corner
  double largo;           // the fill's width when full
  rt::Font fuente;
  double textoX, textoY;  // the text's centre (the shadow sits one right and one above)
};
constexpr Barra kVida{12, 14, 112, 20, 100, rt::Font::Bold7, 62, 11};
constexpr Barra kMana{12, 24, 112, 30, 100, rt::Font::Bold7, 62, 21};
constexpr Barra kEnergia{12, 34, 112, 40, 100, rt::Font::Bold7, 62, 31};
// The two short bars are a row lower than the others; at 6 points their figures ran a row
// below them, at 5 they sit inside.
constexpr Barra kHambre{18, 44, 58, 49, 40, rt::Font::Bold5, 38, 42};
constexpr Barra kSed{66, 44, 106, 49, 40, rt::Font::Bold5, 86, 42};

void dibujarBarra(rt::Canvas& c, const Marco& m, const Barra& b, double valor, double maximo,
                  rt::Color color) {
  const double x1 = m.ux + b.x1, y1 = m.uy + b.y1, x2 = m.ux + b.x2, y2 = m.uy + b.y2;
  c.setColor(kGrisCanal);
  c.rect(x1, y1, x2, y2);
  if (maximo > 0) {
    double ancho = b.largo * std::clamp(valor / maximo, 0.0, 1.0);
    c.setColor(color);
    c.rect(x1, y1, x1 + ancho, y2);
    int filas = static_cast<int>(y2 - y1) + 1;
    c.sprite(art::kSprBrilloBarra, filas < art::gui_art::kShineH ? 1 : 0, x1, y1,
             std::floor(ancho) + 1);
  }
  c.setColor(kNegro);
  c.rect(x1 - 1, y1 - 1, x2, y2, true);
  const std::string t = entero(valor) + "/" + entero(maximo);
  texto(c, m.ux + b.textoX + 1, m.uy + b.textoY - 1, t, kNegro, b.fuente, rt::HAlign::Center);
  texto(c, m.ux + b.textoX, m.uy + b.textoY, t, kBlanco, b.fuente, rt::HAlign::Center);
}

}  // namespace

int celdaX(double x) { return static_cast<int>(std::floor((x - 608) / 32)) + 9; }
int celdaY(double y) { return static_cast<int>(std::floor((y - 400) / 32)) + 7; }

const char* nombreClase(int clase) {
  return clase >= 0 && clase < data::kClases ? data::kNombresClase[clase] : "";
}

std::string lineaEstadistica(int linea) {
  pj* p = rt::Runtime::current().the<pj>();
  if (!p) return "";
  int n = std::clamp(static_cast<int>(p->nivel), 0, static_cast<int>(p->expLvl.size()) - 1);
  switch (linea) {
    case 0: return "Experiencia: " + entero(p->experiencia) + "/" + entero(p->expLvl[n]);
    case 1: return "Fuerza: " + entero(obtenerAtributoFuerzaPJ(*p));
    case 2: return "Agilidad: " + entero(obtenerAtributoAgilidadPJ(*p));
    case 3: return "Inteligencia: " + entero(p->atributos[2]);
    case 4: return "Carisma: " + entero(p->atributos[3]);
    case 5: return "Constitución: " + entero(p->atributos[4]);
    case 6: return std::string("Clase: ") + nombreClase(static_cast<int>(p->clase));
    case 7: return "Personas matadas: " + entero(p->ciudadanosMatados + p->criminalesMatados);
    case 8: return "Ciudadanos matados: " + entero(p->ciudadanosMatados);
    case 9: return "Criminales matados: " + entero(p->criminalesMatados);
    default: return "";
  }
}

void gui::onCreate() { depth = -10000; }

void gui::fields(rt::Fields& f) {
  f("panelActivo", panelActivo)("nombreMapa", nombreMapa)("itemTiradoVisible", itemTiradoVisible)(
      "ultimaCantItemTirado", ultimaCantItemTirado)("colorVida", colorVida)("colorMana", colorMana)(
      "colorEnergia", colorEnergia)("colorHambre", colorHambre)("colorSed", colorSed);
}

void gui::onRoomStart() {
  rt::Runtime& r = rt();
  if (r.backgrounds().size() > 2) r.backgrounds()[2].visible = false;
  if (r.room() >= data::kPrimerRoomDeMapa)
    nombreMapa = data::obtenerNombreMapa(r.room(), -1, -1, r.room());
}

void gui::onAlarm(int t) {
  if (t != 0) return;
  itemTiradoVisible = false;
  ultimaCantItemTirado = 0;
}

void gui::onDraw() {
  dibujarRetrato();
  dibujarBotones();
  dibujarPaneles();
  dibujarLimpieza();
  dibujarFlechas();
  dibujarBarras();
  dibujarLeyendaMapa();
  dibujarCantidadTirada();
}

// Steps 1 and 2: the frame, the head facing down, the level and the experience percentage.
void gui::dibujarRetrato() {
  rt::Runtime& r = rt();
  rt::Canvas& c = r.canvas();
  const Marco m = marco(r);
  c.sprite(art::kSprVistaPreviaPJ, 0, m.vx, m.vy);
  pj* p = r.the<pj>();
  if (!p) return;
  c.sprite(static_cast<int>(p->sprCabeza), 0, m.vx + 18, m.vy + 18);
  int n = std::clamp(static_cast<int>(p->nivel), 0, static_cast<int>(p->expLvl.size()) - 1);
  double porcentaje = p->expLvl[n] > 0 ? std::floor(p->experiencia * 100 / p->expLvl[n]) : 0;
  texto(c, m.vx + 34, m.vy + 4, entero(p->nivel), kPlata, rt::Font::Bold7, rt::HAlign::Center);
  texto(c, m.vx + 27, m.vy + 18, "XP: " + entero(porcentaje) + "%", kPlata, rt::Font::Bold7,
        rt::HAlign::Center);
}

// Steps 3 to 8 but 6: the buttons draw nothing themselves; their pictures are drawn here.
void gui::dibujarBotones() {
  rt::Runtime& r = rt();
  rt::Canvas& c = r.canvas();
  const Marco m = marco(r);
  c.sprite(art::kSprPausa, 0, m.vx + m.W / 2, m.vy);
  auto* a = r.the<ayuda>();
  c.sprite(art::kSprAyuda, a ? a->image_index : 0, m.vx + m.W - 2, m.vy + 2);
  c.sprite(art::kSprOpciones, 0, m.vx + m.W - 2, m.vy + 26);
  if (abierto(r.the<configuracion>())) dibujarPanel(r.the<panel_opciones>(), 1);
  c.resetState();
  c.sprite(art::kSprBotonOro, 0, kOroIconoX, kOroIconoY);
  auto* s = r.the<seguro>();
  c.sprite(art::kSprSeguro, s && s->activo ? 1 : 0, m.vx + m.W, m.vy + m.H);
}

// Steps 9 to 13: the trade and crafting panels, the potion boosts, the free-skill button and
// panel, and the stats list.
void gui::dibujarPaneles() {
  rt::Runtime& r = rt();
  if (abierto(r.the<panel_items>())) dibujarPanel(r.the<panel_items>(), kOpacidadPaneles);
  if (abierto(r.the<panel_trabajos>())) dibujarPanel(r.the<panel_trabajos>(), kOpacidadPaneles);
  rt().canvas().resetState();
  dibujarDopas();
  dibujarSkillsLibres();
  rt().canvas().resetState();
  if (panelActivo) dibujarEstadisticas();
}

void gui::dibujarPanel(rt::Instance* panel, double alpha) {
  auto* propio = dynamic_cast<DibujadoPorGui*>(panel);
  if (!propio || !panel->active()) return;
  rt::Canvas& c = rt().canvas();
  c.resetState();
  c.setAlpha(alpha);
  c.setOwner(panel->id);
  rt().runAs(panel, [&] { propio->dibujarEnGui(); });
  c.setOwner(id);
  c.resetState();
}

// The agility boost takes the first slot when it runs; both share the seconds left.
void gui::dibujarDopas() {
  rt::Runtime& r = rt();
  pj* p = r.the<pj>();
  if (!p) return;
  rt::Canvas& c = r.canvas();
  const Marco m = marco(r);
  const std::string segundos = entero(p->tiempoDopaMax - p->tiempoDopa);
  const rt::Color colorSegundos = p->tiempoDopa >= kSegundosRojo ? kRojo : kBlanco;
  const double lugares[] = {m.vx + 88, m.vx + 114};
  int usado = 0;
  auto indicador = [&](int item, double dosis, rt::Color color) {
    if (dosis <= 0) return;
    double lugar = lugares[usado++];
    c.sprite(art::kSprItems, item, lugar, m.vy + 27, kEscalaDopa, kEscalaDopa);
    texto(c, lugar, m.vy, entero(dosis * kPorcentajePorDosis) + "%", color, rt::Font::Bold5,
          rt::HAlign::Center);
    texto(c, lugar, m.vy + 9, segundos, colorSegundos, rt::Font::Bold7, rt::HAlign::Center);
  };
  indicador(kDopaAgilidad, p->dopaAgilidad, kAmarillo);
  indicador(kDopaFuerza, p->dopaFuerza, kVerde);
}

// Step 13: silver while the free-skill panel is open, so the two lists read apart.
void gui::dibujarEstadisticas() {
  rt::Runtime& r = rt();
  rt::Canvas& c = r.canvas();
  const Marco m = marco(r);
  c.sprite(art::kSprPanelEstadisticas, 0, m.vx, m.vy + 32);
  const rt::Color color = abierto(r.the<skills_libres>()) ? kPlata : kBlanco;
  for (int k = 0; k < 10; ++k)
    texto(c, m.vx + 4, m.vy + 34 + 10 * k, lineaEstadistica(k), color, rt::Font::Bold7);
}

// Step 14: the countdown of the world's cleanup, then its last second.
void gui::dibujarLimpieza() {
  rt::Runtime& r = rt();
  auto* l = r.the<limpieza_mundo>();
  if (!l || !l->contando) return;
  const Marco m = marco(r);
  std::string t =
      l->segundos > 0 ? "Limpieza de mundo en: " + entero(l->segundos) + "s" : "Limpiando mundo...";
  rt::Canvas& c = r.canvas();
  const double tx = m.vx + m.W - 23, ty = m.vy + m.H - 16;
  placaBajoTexto(c, tx, ty - 1, rt::HAlign::Right, t, rt::Font::Bold7);
  texto(c, tx, ty, t, kBlanco, rt::Font::Bold7, rt::HAlign::Right);
}

// Step 15: a faint copy of the whole pad, all four arrows, where the pad takes touches.
void gui::dibujarFlechas() {
  rt::Runtime& r = rt();
  const Marco m = marco(r);
  for (int f = 0; f < art::keys::kArrowFrames; ++f)
    r.canvas().sprite(art::kSprFlechas, f, m.vx + 70, m.vy + m.H - 70, 1, 1, 0, kBlanco,
                      kOpacidadFlechas);
}

// Step 16: the five bars and the gold amount, in the second viewport.
void gui::dibujarBarras() {
  rt::Runtime& r = rt();
  pj* p = r.the<pj>();
  if (!p) return;
  rt::Canvas& c = r.canvas();
  c.resetState();
  const Marco m = marco(r);
  dibujarBarra(c, m, kVida, p->salud, p->saludMax, colorDeNumero(colorVida));
  dibujarBarra(c, m, kMana, p->mana, p->manaMax, colorDeNumero(colorMana));
  dibujarBarra(c, m, kEnergia, p->energia, p->energiaMax, colorDeNumero(colorEnergia));
  dibujarBarra(c, m, kHambre, p->hambre, p->hambreMax, colorDeNumero(colorHambre));
  dibujarBarra(c, m, kSed, p->sed, p->sedMax, colorDeNumero(colorSed));
  texto(c, m.ux + 30, m.uy + 57, entero(p->oro), kBlanco, rt::Font::Bold7);
}

// Step 17: the map's name and the player's cell; its colour is the only safe-zone sign.
void gui::dibujarLeyendaMapa() {
  rt::Runtime& r = rt();
  pj* p = r.the<pj>();
  if (!p) return;
  const Marco m = marco(r);
  const std::string t =
      nombreMapa + " - " + std::to_string(celdaX(p->x)) + " - " + std::to_string(celdaY(p->y));
  rt::Canvas& c = r.canvas();
  // The town's dark green reads only on a light plate; the silver, on the dark one.
  const bool segura = esZonaSegura();
  placaBajoTexto(c, m.vx + m.W / 2, m.vy + m.H - 1 - art::gui_art::kPlateH, rt::HAlign::Center, t,
                 rt::Font::Bold6, segura);
  texto(c, m.vx + m.W / 2, m.vy + m.H - 2, t, kNegro, rt::Font::Bold6, rt::HAlign::Center,
        rt::VAlign::Bottom);
  texto(c, m.vx + m.W / 2 - 1, m.vy + m.H - 3, t, segura ? kVerdeOscuro : kPlata, rt::Font::Bold6,
        rt::HAlign::Center, rt::VAlign::Bottom);
}

// Step 18: the units left in the slot a drop takes from, shown for 120 frames after each drop
// and then while the drop key's flag holds, until timer 0 ends.
void gui::dibujarCantidadTirada() {
  rt::Runtime& r = rt();
  auto* inv = r.the<inventario>();
  if (!inv || (!inv->tiraDeA1 && !itemTiradoVisible)) return;
  auto* t = r.the<tecla_T>();
  const bool teclaT = t && t->teclaApretada;
  const int pos = inv->posSeleccionado;
  if ((inv->tiraDeA1 || (itemTiradoVisible && teclaT)) && pos >= 0 &&
      pos < static_cast<int>(inv->cantInv.size())) {
    const Marco m = marco(r);
    const std::string cantidad = entero(inv->cantInv[pos]);
    rt::Canvas& c = r.canvas();
    texto(c, m.vx + m.W / 2, m.vy + m.H - 30, cantidad, kNegro, rt::Font::Bold11,
          rt::HAlign::Center);
    texto(c, m.vx + m.W / 2 - 1, m.vy + m.H - 31, cantidad, kBlanco, rt::Font::Bold11,
          rt::HAlign::Center);
    ultimaCantItemTirado = inv->cantInv[pos];
  }
  itemTiradoVisible = true;
  if (alarm[0] <= 0 && teclaT) alarm[0] = kTiempoCantidadTirada;
}

}  // namespace game
