// The overlay: its eighteen drawing steps in order, the values it reads from the player, the
// stats list and its toggle, the potion boosts, the cleanup notice, the map caption and the
// drop amount.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "art/fonts.h"
#include "art/hud_botones.h"
#include "art/hud_gui.h"
#include "art/hud_skills.h"
#include "art/hud_teclas.h"
#include "art/items.h"
#include "data/world_grid.h"
#include "game/colores.h"
#include "harness/scenario.h"
#include "game/gui.h"
#include "game/mensajes.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "game/skills_libres.h"
#include "game/pj.h"
#include "map/memoria_mundo.h"

namespace {

using game::kBlanco;
using game::kNegro;
using game::kPlata;
using game::pj;

class Gui : public ::testing::Test {
 protected:
  harness::Scenario s;
  pj* p = nullptr;
  void SetUp() override { p = s.newGame(83); }

  game::gui& g() { return *s.rt().the<game::gui>(); }
  const rt::View& v() { return s.rt().view(0); }
  const rt::View& u() { return s.rt().view(1); }

  // The commands the overlay drew in the last frame, in order.
  std::vector<rt::DrawCmd> dibujo() {
    std::vector<rt::DrawCmd> r;
    for (const rt::DrawCmd& c : s.rt().canvas().commands())
      if (c.owner == g().id) r.push_back(c);
    return r;
  }
  std::vector<rt::DrawCmd> cuadro() {
    s.frames(1);
    return dibujo();
  }
  // The anchor a text was placed by: its centre or right end, and its bottom when asked.
  double anclaX(const rt::DrawCmd& c, rt::HAlign h) {
    rt::Canvas& cv = s.rt().canvas();
    cv.setFont(c.font);
    double w = cv.textWidth(c.text);
    return h == rt::HAlign::Center ? c.x + w / 2 : h == rt::HAlign::Right ? c.x + w : c.x;
  }
  double anclaYAbajo(const rt::DrawCmd& c) {
    rt::Canvas& cv = s.rt().canvas();
    cv.setFont(c.font);
    return c.y + cv.textHeight(c.text);
  }
};

int indiceDe(const std::vector<rt::DrawCmd>& d, auto pred) {
  auto it = std::find_if(d.begin(), d.end(), pred);
  return it == d.end() ? -1 : static_cast<int>(it - d.begin());
}
auto spriteEn(int sprite, double x, double y) {
  return [=](const rt::DrawCmd& c) {
    return c.type == rt::DrawCmd::Sprite && c.sprite == sprite && c.x == x && c.y == y;
  };
}
auto textoIgual(std::string t) {
  return [t](const rt::DrawCmd& c) { return c.type == rt::DrawCmd::Text && c.text == t; };
}
auto textoQueEmpieza(std::string t) {
  return
      [t](const rt::DrawCmd& c) { return c.type == rt::DrawCmd::Text && c.text.rfind(t, 0) == 0; };
}
std::vector<rt::DrawCmd> textos(const std::vector<rt::DrawCmd>& d, const std::string& t) {
  std::vector<rt::DrawCmd> r;
  for (const rt::DrawCmd& c : d)
    if (c.type == rt::DrawCmd::Text && c.text == t) r.push_back(c);
  return r;
}

// With every optional step switched on, each step's first mark comes after the one before.
TEST_F(Gui, EveryStepDrawsInItsOrder) {
  p->dopaAgilidad = 2;
  p->tiempoDopa = 30;
  g().panelActivo = true;
  auto* l = s.rt().the<game::limpieza_mundo>();
  l->contando = 1;
  l->segundos = 9;
  auto* inv = s.rt().the<game::inventario>();
  inv->posSeleccionado = 0;
  inv->cantInv[0] = 37;
  inv->tiraDeA1 = true;
  auto d = cuadro();
  const double vx = v().x, vy = v().y, W = v().w, H = v().h;
  const int pasos[] = {
      indiceDe(d, spriteEn(art::kSprVistaPreviaPJ, vx, vy)),
      indiceDe(d, spriteEn(static_cast<int>(p->sprCabeza), vx + 18, vy + 18)),
      indiceDe(d, textoQueEmpieza("XP: ")),
      indiceDe(d, spriteEn(art::kSprPausa, vx + W / 2, vy)),
      indiceDe(d, spriteEn(art::kSprAyuda, vx + W - 2, vy + 2)),
      indiceDe(d, spriteEn(art::kSprOpciones, vx + W - 2, vy + 26)),
      indiceDe(d, spriteEn(art::kSprBotonOro, 11, 2456)),
      indiceDe(d, spriteEn(art::kSprSeguro, vx + W, vy + H)),
      indiceDe(d, spriteEn(art::kSprItems, vx + 88, vy + 27)),
      indiceDe(d, spriteEn(art::kSprSkillsLibres, vx + 65, vy + 9)),
      indiceDe(d, textoQueEmpieza("Experiencia: ")),
      indiceDe(d, textoIgual("Limpieza de mundo en: 9s")),
      indiceDe(d, spriteEn(art::kSprFlechas, vx + 70, vy + H - 70)),
      indiceDe(d,
               textoIgual(std::to_string(int(p->salud)) + "/" + std::to_string(int(p->saludMax)))),
      indiceDe(d, textoIgual(std::to_string(int(p->oro)))),
      indiceDe(d, textoQueEmpieza(g().nombreMapa + " - ")),
      indiceDe(d, textoIgual(std::to_string(int(inv->cantInv[0])))),
  };
  for (size_t k = 0; k < std::size(pasos); ++k) {
    EXPECT_GE(pasos[k], 0) << "step mark " << k << " missing";
    if (k > 0) {
      EXPECT_GT(pasos[k], pasos[k - 1]) << "step mark " << k << " out of order";
    }
  }
}

TEST_F(Gui, ThePortraitShowsTheLevelAndTheExperiencePercentage) {
  struct Caso {
    double nivel, experiencia;
    std::string nivelTexto, xp;
  };
  const Caso casos[] = {{1, 0, "1", "XP: 0%"},
                        {3, p->expLvl[3] / 2, "3", "XP: 50%"},
                        {10, p->expLvl[10] * 0.999, "10", "XP: 99%"},
                        {47, 0, "47", "XP: 0%"}};
  for (const Caso& c : casos) {
    p->nivel = c.nivel;
    p->experiencia = c.experiencia;
    auto d = cuadro();
    auto nivel = textos(d, c.nivelTexto);
    auto xp = textos(d, c.xp);
    ASSERT_EQ(nivel.size(), 1u) << c.nivelTexto;
    ASSERT_EQ(xp.size(), 1u) << c.xp;
    EXPECT_EQ(nivel[0].color, kPlata);
    EXPECT_EQ(nivel[0].font, rt::Font::Bold7);
    EXPECT_DOUBLE_EQ(anclaX(nivel[0], rt::HAlign::Center), v().x + 34);
    EXPECT_DOUBLE_EQ(nivel[0].y, v().y + 4);
    EXPECT_DOUBLE_EQ(anclaX(xp[0], rt::HAlign::Center), v().x + 27);
    EXPECT_DOUBLE_EQ(xp[0].y, v().y + 18);
  }
}

// Each bar's trough, fill and text, for a part-full, an empty and a full bar, and a class with
// no mana.
TEST_F(Gui, TheBarsFillFromTheirLeftEdgeByThePlayersValues) {
  p->saludMax = 80;
  p->salud = 20;
  p->manaMax = 0;
  p->mana = 0;
  p->energiaMax = 250;
  p->energia = 0;
  p->hambreMax = 100;
  p->hambre = 100;
  p->sedMax = 100;
  p->sed = 30;
  auto d = cuadro();
  struct Caso {
    const char* nombre;
    double x1, y1, x2, y2;
    double relleno;  // the fill's right edge from ux; < 0 for none
    rt::Color color;
    std::string texto;
    double textoX, textoY;
    rt::Font fuente;
  };
  const Caso casos[] = {
      {"health", 12, 14, 112, 20, 12 + 25, {255, 71, 69}, "20/80", 62, 11, rt::Font::Bold7},
      {"mana", 12, 24, 112, 30, -1, {43, 174, 171}, "0/0", 62, 21, rt::Font::Bold7},
      {"energy", 12, 34, 112, 40, 12, {184, 181, 67}, "0/250", 62, 31, rt::Font::Bold7},
      {"hunger", 18, 44, 58, 49, 58, {92, 222, 90}, "100/100", 38, 42, rt::Font::Bold5},
      {"thirst", 66, 44, 106, 49, 66 + 12, {69, 69, 201}, "30/100", 86, 42, rt::Font::Bold5},
  };
  const double ux = u().x, uy = u().y;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto rect = [&](rt::Color col, bool outline, double x1, double y1) {
      return indiceDe(d, [=](const rt::DrawCmd& k) {
        return k.type == rt::DrawCmd::Rect && k.outline == outline && k.color == col &&
               k.x == ux + x1 && k.y == uy + y1;
      });
    };
    int canal = rect({64, 64, 64}, false, c.x1, c.y1);
    ASSERT_GE(canal, 0);
    EXPECT_EQ(d[canal].x2, ux + c.x2);
    EXPECT_EQ(d[canal].y2, uy + c.y2);
    int relleno = rect(c.color, false, c.x1, c.y1);
    if (c.relleno < 0) {
      EXPECT_EQ(relleno, -1);
    } else {
      ASSERT_GT(relleno, canal);
      EXPECT_DOUBLE_EQ(d[relleno].x2, ux + c.relleno);
      EXPECT_EQ(d[relleno].y2, uy + c.y2);
    }
    int borde = rect(kNegro, true, c.x1 - 1, c.y1 - 1);
    ASSERT_GT(borde, std::max(canal, relleno));
    EXPECT_EQ(d[borde].x2, ux + c.x2);
    EXPECT_EQ(d[borde].y2, uy + c.y2);
    auto t = textos(d, c.texto);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].color, kNegro);
    EXPECT_DOUBLE_EQ(anclaX(t[0], rt::HAlign::Center), ux + c.textoX + 1);
    EXPECT_DOUBLE_EQ(t[0].y, uy + c.textoY - 1);
    EXPECT_EQ(t[1].color, kBlanco);
    EXPECT_DOUBLE_EQ(anclaX(t[1], rt::HAlign::Center), ux + c.textoX);
    EXPECT_DOUBLE_EQ(t[1].y, uy + c.textoY);
    EXPECT_EQ(t[1].font, c.fuente);
  }
}

// Every figure's ink, as the fonts draw it, lies on its bar: within the outline for the white
// figure, and for its black copy within the outline moved a row up, the copy's own offset.
TEST_F(Gui, TheBarFiguresFitTheirBars) {
  art::FontSet fuentes;
  if (!fuentes.get(rt::Font::Bold5)) GTEST_SKIP() << "DejaVu fonts not installed";
  p->saludMax = p->salud = 999;
  p->manaMax = p->mana = 2500;
  p->energiaMax = p->energia = 999;
  p->hambreMax = p->hambre = 100;
  p->sedMax = p->sed = 100;
  auto d = cuadro();
  struct Caso {
    const char* nombre;
    std::string texto;
    double x0, y0, x1, y1;  // the outline, from the second viewport's corner
  } casos[] = {
      {"health", "999/999", 11, 13, 112, 20}, {"mana", "2500/2500", 11, 23, 112, 30},
      {"energy", "999/999", 11, 33, 112, 40}, {"hunger", "100/100", 17, 43, 58, 49},
      {"thirst", "100/100", 65, 43, 106, 49},
  };
  const double ux = u().x, uy = u().y;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto t = textos(d, c.texto);
    // Two bars may read alike (health and energy, hunger and thirst): take this bar's pair.
    std::erase_if(t, [&](const rt::DrawCmd& k) {
      return k.x < ux + c.x0 - 1 || k.x > ux + c.x1 || k.y < uy + c.y0 - 4 || k.y > uy + c.y1;
    });
    ASSERT_EQ(t.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      SDL_Surface* img = fuentes.render(t[k].font, t[k].text);
      ASSERT_NE(img, nullptr);
      SDL_LockSurface(img);
      const int ox = static_cast<int>(std::floor(t[k].x + 0.5));
      const int oy = static_cast<int>(std::floor(t[k].y + 0.5));
      const double arriba = k == 0 ? 1 : 0;  // the black copy stands a row higher
      for (int y = 0; y < img->h; ++y)
        for (int x = 0; x < img->w; ++x) {
          Uint8 r, g, b, a;
          SDL_GetRGBA(static_cast<Uint32*>(img->pixels)[y * (img->pitch / 4) + x], img->format, &r,
                      &g, &b, &a);
          if (a < 128) continue;
          EXPECT_GE(ox + x, ux + c.x0);
          EXPECT_LE(ox + x, ux + c.x1);
          EXPECT_GE(oy + y, uy + c.y0 - arriba) << "row " << y << " of " << (k ? "it" : "its copy");
          EXPECT_LE(oy + y, uy + c.y1 - arriba) << "row " << y << " of " << (k ? "it" : "its copy");
        }
      SDL_UnlockSurface(img);
      SDL_FreeSurface(img);
    }
  }
}

TEST_F(Gui, TheGoldAmountSitsBesideItsIconInTheStrip) {
  p->oro = 123456;
  auto d = cuadro();
  auto t = textos(d, "123456");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].color, kBlanco);
  EXPECT_EQ(t[0].font, rt::Font::Bold7);
  EXPECT_DOUBLE_EQ(t[0].x, u().x + 30);
  EXPECT_DOUBLE_EQ(t[0].y, u().y + 57);
  EXPECT_GE(indiceDe(d, spriteEn(art::kSprBotonOro, 11, 2456)), 0);
}

// The caption: the map's name and the player's cell, dark green in a town and silver outside,
// changed in the first frame of a new room.
TEST_F(Gui, TheMapCaptionNamesTheMapAndTheCellAndMarksSafeZones) {
  EXPECT_EQ(g().nombreMapa, data::obtenerNombreMapa(83, -1, -1, s.rt().room()));
  p->x = 1296;
  p->y = 1808;
  auto d = cuadro();
  const std::string leyenda = g().nombreMapa + " - 30 - 51";
  auto t = textos(d, leyenda);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].color, kNegro);
  EXPECT_EQ(t[0].font, rt::Font::Bold6);
  EXPECT_DOUBLE_EQ(anclaX(t[0], rt::HAlign::Center), v().x + v().w / 2);
  EXPECT_DOUBLE_EQ(anclaYAbajo(t[0]), v().y + v().h - 2);
  EXPECT_EQ(t[1].color, (rt::Color{0, 128, 0}));
  EXPECT_DOUBLE_EQ(anclaX(t[1], rt::HAlign::Center), v().x + v().w / 2 - 1);
  EXPECT_DOUBLE_EQ(anclaYAbajo(t[1]), v().y + v().h - 3);

  s.run("goto 84\nframes 1");
  const std::string fuera = data::obtenerNombreMapa(84, -1, -1, s.rt().room());
  ASSERT_NE(fuera, data::obtenerNombreMapa(83, -1, -1, s.rt().room()));
  EXPECT_EQ(g().nombreMapa, fuera);
  auto d2 = dibujo();
  int k = indiceDe(d2, textoQueEmpieza(fuera + " - "));
  ASSERT_GE(k, 0);
  EXPECT_EQ(textos(d2, d2[k].text).back().color, kPlata);
}

// WCAG's contrast ratio of two colours, 1 (the same) to 21 (black on white).
double contraste(rt::Color a, rt::Color b) {
  auto luz = [](rt::Color c) {
    auto canal = [](int v) {
      double x = v / 255.0;
      return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.r) + 0.7152 * canal(c.g) + 0.0722 * canal(c.b);
  };
  double la = luz(a), lb = luz(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The caption reads on its plate: dark green on a light plate in a town, silver on the dark
// one elsewhere.
TEST_F(Gui, TheMapCaptionContrastsWithItsPlate) {
  for (int room : {83, 84}) {
    SCOPED_TRACE(room);
    s.run("goto " + std::to_string(room) + "\nframes 1");
    auto d = dibujo();
    int i = indiceDe(d, textoQueEmpieza(g().nombreMapa + " - "));
    ASSERT_GE(i, 3);
    const rt::Color color = textos(d, d[i].text).back().color;
    EXPECT_EQ(color, room == 83 ? (rt::Color{0, 128, 0}) : kPlata);
    const rt::DrawCmd& medio = d[i - 2];  // the plate's middle, drawn just before the text
    ASSERT_EQ(medio.sprite, art::kSprPlacaTexto);
    const rt::Image& img = s.rt().sprites().get(art::kSprPlacaTexto)->frames.at(medio.frame);
    const uint32_t px = img.at(0, art::gui_art::kPlateH / 2);
    ASSERT_GE(px >> 24, 0xB0u) << "the plate must hide the map under the text";
    const rt::Color cuerpo{static_cast<uint8_t>(px >> 16), static_cast<uint8_t>(px >> 8),
                           static_cast<uint8_t>(px)};
    EXPECT_GE(contraste(color, cuerpo), 4.5);  // what small text needs
  }
}

// The room start hides background layer 2, and only that one.
TEST_F(Gui, TheRoomStartHidesBackgroundLayerTwo) {
  auto& fondos = s.rt().backgrounds();
  fondos.resize(4);
  for (auto& f : fondos) f.visible = true;
  g().onRoomStart();
  EXPECT_TRUE(fondos[0].visible);
  EXPECT_TRUE(fondos[1].visible);
  EXPECT_FALSE(fondos[2].visible);
  EXPECT_TRUE(fondos[3].visible);
}

TEST(GuiCeldas, TheCellCountsFromTheMapsOwnOrigin) {
  struct Caso {
    double x, y;
    int cx, cy;
  };
  const Caso casos[] = {{1296, 1808, 30, 51},
                        {608, 400, 9, 7},
                        {607, 399, 8, 6},
                        {639, 431, 9, 7},
                        {640, 432, 10, 8}};
  for (const Caso& c : casos) {
    EXPECT_EQ(game::celdaX(c.x), c.cx) << c.x;
    EXPECT_EQ(game::celdaY(c.y), c.cy) << c.y;
  }
}

// The stats list: ten lines from the player, white, or silver while the free-skill panel is
// open; the portrait's corner shows and hides it, but not while a bow is being aimed.
TEST_F(Gui, TheStatsListShowsTheTenLinesOnATapOfThePortrait) {
  p->experiencia = 12;
  p->atributos = {17, 16, 15, 14, 13};
  p->dopaFuerza = 2;
  p->dopaAgilidad = 1;
  p->clase = 8;
  p->ciudadanosMatados = 3;
  p->criminalesMatados = 4;
  EXPECT_EQ(indiceDe(cuadro(), textoQueEmpieza("Fuerza: ")), -1);
  const std::string toque = "touch down 0 " + std::to_string(v().x + 10) + " " +
                            std::to_string(v().y + 10) + "\nframes 1\ntouch up 0\nframes 1";
  s.run(toque);
  ASSERT_EQ(g().panelActivo, 1);
  auto d = cuadro();
  const std::string lineas[] = {"Experiencia: 12/" + std::to_string(int(p->expLvl[1])),
                                "Fuerza: " + std::to_string(17 + 2),
                                "Agilidad: " + std::to_string(16 + 1),
                                "Inteligencia: 15",
                                "Carisma: 14",
                                "Constitución: 13",
                                "Clase: Paladín",
                                "Personas matadas: 7",
                                "Ciudadanos matados: 3",
                                "Criminales matados: 4"};
  int anterior = -1;
  for (int k = 0; k < 10; ++k) {
    int i = indiceDe(d, textoIgual(lineas[k]));
    ASSERT_GT(i, anterior) << lineas[k];
    EXPECT_DOUBLE_EQ(d[i].x, v().x + 4);
    EXPECT_DOUBLE_EQ(d[i].y, v().y + 34 + 10 * k);
    EXPECT_EQ(d[i].color, kBlanco);
    EXPECT_EQ(d[i].font, rt::Font::Bold7);
    anterior = i;
  }
  s.rt().the<game::skills_libres>()->mostrado = 1;
  d = cuadro();
  EXPECT_EQ(d[indiceDe(d, textoIgual("Carisma: 14"))].color, kPlata);
  s.rt().the<game::skills_libres>()->mostrado = 0;

  p->atacaConArco = true;
  s.run(toque);
  EXPECT_EQ(g().panelActivo, 1);
  p->atacaConArco = false;
  s.run(toque);
  EXPECT_EQ(g().panelActivo, 0);
  EXPECT_EQ(indiceDe(cuadro(), textoQueEmpieza("Fuerza: ")), -1);
}

TEST(GuiClases, EveryClassHasItsName) {
  const char* nombres[] = {"Arquero", "Asesino",  "Bardo", "Cazador", "Clérigo",
                           "Druida",  "Guerrero", "Mago",  "Paladín"};
  for (int k = 0; k < 9; ++k) EXPECT_STREQ(game::nombreClase(k), nombres[k]);
  EXPECT_STREQ(game::nombreClase(9), "");
  EXPECT_STREQ(game::nombreClase(-1), "");
}

// The boosts: agility takes the first slot when it runs; both show the same seconds, red in
// the last ten.
TEST_F(Gui, ThePotionBoostsTakeTheirSlotsAndShareTheirSeconds) {
  struct Caso {
    double agilidad, fuerza, tiempo;
    double xAgilidad, xFuerza;  // from vx; < 0 when not drawn
    std::string segundos;
    rt::Color colorSegundos;
  };
  const Caso casos[] = {
      {0, 0, 30, -1, -1, "", kBlanco},
      {1, 0, 30, 88, -1, "60", kBlanco},
      {0, 3, 79, -1, 88, "11", kBlanco},
      {4, 2, 80, 88, 114, "10", rt::Color{255, 0, 0}},
  };
  for (const Caso& c : casos) {
    p->dopaAgilidad = c.agilidad;
    p->dopaFuerza = c.fuerza;
    p->tiempoDopa = c.tiempo;
    auto d = cuadro();
    SCOPED_TRACE(c.agilidad * 10 + c.fuerza);
    int dibujados = 0;
    auto mira = [&](double x, int item, double dosis, rt::Color color) {
      if (x < 0) {
        EXPECT_EQ(indiceDe(d,
                           [&](const rt::DrawCmd& k) {
                             return k.type == rt::DrawCmd::Sprite && k.sprite == art::kSprItems &&
                                    k.frame == item;
                           }),
                  -1);
        return;
      }
      ++dibujados;
      int i = indiceDe(d, spriteEn(art::kSprItems, v().x + x, v().y + 27));
      ASSERT_GE(i, 0);
      EXPECT_EQ(d[i].frame, item);
      EXPECT_DOUBLE_EQ(d[i].xscale, 0.75);
      const rt::DrawCmd& pct = d[i + 1];
      EXPECT_EQ(pct.text, std::to_string(int(dosis * 25)) + "%");
      EXPECT_EQ(pct.color, color);
      EXPECT_EQ(pct.font, rt::Font::Bold5);
      EXPECT_DOUBLE_EQ(anclaX(pct, rt::HAlign::Center), v().x + x);
      EXPECT_DOUBLE_EQ(pct.y, v().y);
      const rt::DrawCmd& seg = d[i + 2];
      EXPECT_EQ(seg.text, c.segundos);
      EXPECT_EQ(seg.color, c.colorSegundos);
      EXPECT_EQ(seg.font, rt::Font::Bold7);
      EXPECT_DOUBLE_EQ(anclaX(seg, rt::HAlign::Center), v().x + x);
      EXPECT_DOUBLE_EQ(seg.y, v().y + 9);
    };
    mira(c.xAgilidad, 218, c.agilidad, {255, 255, 0});
    mira(c.xFuerza, 219, c.fuerza, {0, 255, 0});
  }
}

// The real countdown: fourteen seconds, then "Limpiando mundo..." for its last one, then
// nothing once the wipe is done.
TEST_F(Gui, TheCleanupNoticeCountsDownAtTheViewsLowerRight) {
  auto* l = s.rt().the<game::limpieza_mundo>();
  EXPECT_EQ(indiceDe(cuadro(), textoQueEmpieza("Limp")), -1);
  l->alarm[0] = 1;
  std::vector<std::string> vistos;
  for (int f = 0; f < 16 * 60; ++f) {
    auto d = cuadro();
    int i = indiceDe(d, textoQueEmpieza("Limp"));
    if (i < 0) continue;
    EXPECT_EQ(d[i].color, kBlanco);
    EXPECT_EQ(d[i].font, rt::Font::Bold7);
    EXPECT_DOUBLE_EQ(anclaX(d[i], rt::HAlign::Right), v().x + v().w - 23);
    EXPECT_DOUBLE_EQ(d[i].y, v().y + v().h - 16);
    if (vistos.empty() || vistos.back() != d[i].text) vistos.push_back(d[i].text);
  }
  ASSERT_EQ(vistos.size(), 15u);
  EXPECT_EQ(vistos.front(), "Limpieza de mundo en: 14s");
  EXPECT_EQ(vistos[13], "Limpieza de mundo en: 1s");
  EXPECT_EQ(vistos.back(), "Limpiando mundo...");
  EXPECT_LT(l->contando, 0.5);
}

// The notice and its plate stop short of the safety switch in the view's corner, whose picture
// is drawn before them, for the longest countdown line and for the last one.
TEST_F(Gui, TheCleanupNoticeKeepsClearOfTheSafetySwitch) {
  auto* l = s.rt().the<game::limpieza_mundo>();
  l->contando = 1;
  const rt::Sprite* seguro = s.rt().sprites().get(art::kSprSeguro);
  ASSERT_NE(seguro, nullptr);
  const double izquierdaSeguro = v().x + v().w - seguro->xorigin;
  const double arribaSeguro = v().y + v().h - seguro->yorigin;
  for (int segundos : {14, 0}) {
    l->segundos = segundos;
    auto d = cuadro();
    int i = indiceDe(d, textoQueEmpieza("Limp"));
    ASSERT_GE(i, 0);
    SCOPED_TRACE(d[i].text);
    auto cajas = harness::drawnTextBoxes(s.rt(), d[i].text);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_GT(cajas[0].y1, arribaSeguro) << "the notice stands beside the switch";
    EXPECT_LE(cajas[0].x1, izquierdaSeguro) << cajas[0];
    // Its plate: the three pieces drawn just before it.
    ASSERT_GE(i, 3);
    for (int k = i - 3; k < i; ++k) {
      const rt::DrawCmd& c = d[k];
      ASSERT_EQ(c.sprite, art::kSprPlacaTexto);
      EXPECT_LE(c.x + art::gui_art::kPlateEndW * c.xscale, izquierdaSeguro) << "piece " << c.frame;
    }
  }
}

// The drop amount: shown while the inventory's one-unit drop runs, then kept while the drop
// key's flag holds, until timer 0 ends 120 frames after it started.
TEST_F(Gui, TheDropAmountOutlivesTheDropWhileTheDropKeyHolds) {
  auto* inv = s.rt().the<game::inventario>();
  auto* t = s.rt().the<game::tecla_T>();
  inv->posSeleccionado = 0;
  inv->cantInv[0] = 7;
  const std::string siete = std::to_string(7);
  EXPECT_TRUE(textos(cuadro(), siete).empty());
  inv->tiraDeA1 = true;
  auto d = cuadro();
  auto m = textos(d, siete);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].color, kNegro);
  EXPECT_EQ(m[1].color, kBlanco);
  EXPECT_EQ(m[1].font, rt::Font::Bold11);
  EXPECT_DOUBLE_EQ(anclaX(m[1], rt::HAlign::Center), v().x + v().w / 2 - 1);
  EXPECT_DOUBLE_EQ(m[1].y, v().y + v().h - 31);
  EXPECT_DOUBLE_EQ(anclaX(m[0], rt::HAlign::Center), v().x + v().w / 2);
  EXPECT_DOUBLE_EQ(m[0].y, v().y + v().h - 30);
  EXPECT_EQ(g().ultimaCantItemTirado, 7);
  EXPECT_EQ(g().itemTiradoVisible, 1);
  EXPECT_LT(g().alarm[0], 0);  // no timer while the key's flag is down

  inv->tiraDeA1 = false;
  EXPECT_TRUE(textos(cuadro(), siete).empty());
  t->teclaApretada = true;
  EXPECT_EQ(textos(cuadro(), siete).size(), 2u);
  EXPECT_GT(g().alarm[0], 0);
  s.frames(115);
  EXPECT_EQ(textos(dibujo(), siete).size(), 2u);
  s.frames(6);
  EXPECT_TRUE(textos(dibujo(), siete).empty());
  EXPECT_EQ(g().ultimaCantItemTirado, 0);
  t->teclaApretada = false;
}

// The whole flow: a double tap drops a unit, the amount left shows at once, and the drop key's
// flag that the inventory raises a second later keeps it up past the drop's own 120 frames,
// until the overlay's timer ends.
TEST_F(Gui, ADoubleTapDropShowsTheAmountLeftInTheSlot) {
  auto* inv = s.rt().the<game::inventario>();
  const double antes = inv->cantInv[2];
  ASSERT_GT(antes, 1);
  const std::string toque = "touch down 0 " + std::to_string(120 + 32 * 2 + 16) + " " +
                            std::to_string(2400 + 8 + 16) + "\nframes 1\ntouch up 0\n";
  s.run(toque + "frames 3\n" + toque + "frames 1");
  ASSERT_EQ(inv->cantInv[2], antes - 1);
  const std::string queda = std::to_string(int(antes - 1));
  EXPECT_EQ(textos(dibujo(), queda).size(), 2u);
  s.frames(150);
  EXPECT_FALSE(inv->tiraDeA1);
  EXPECT_EQ(textos(dibujo(), queda).size(), 2u) << "kept by the drop key's flag";
  s.frames(60);
  EXPECT_TRUE(textos(dibujo(), queda).empty());
  EXPECT_EQ(g().itemTiradoVisible, 0);
}

// Review pictures of the whole overlay: in Ringville at the game's size and in a large window,
// and outside the town for a class without mana.
TEST(GuiReview, ScreenshotsOfPlay) {
  struct Caso {
    const char* pantalla;
    int room;
    const char* archivo;
  };
  const Caso casos[] = {{"", 83, "gui_640.png"},
                        {"display 1800 1080", 83, "gui_1800.png"},
                        {"", 84, "gui_fuera.png"}};
  for (const Caso& c : casos) {
    harness::Scenario s(c.pantalla);
    pj* p = s.newGame(c.room);
    const bool pueblo = c.room == 83;
    p->dopaAgilidad = pueblo ? 2 : 0;
    p->dopaFuerza = 1;
    p->tiempoDopa = pueblo ? 40 : 84;
    p->salud = 7;
    p->mana = pueblo ? 12 : 0;
    p->manaMax = pueblo ? 40 : 0;
    p->energia = 180;
    p->hambre = 64;
    p->sed = 41;
    p->oro = 12500;
    s.rt().the<game::gui>()->panelActivo = pueblo;
    auto* l = s.rt().the<game::limpieza_mundo>();
    l->contando = 1;
    l->segundos = pueblo ? 9 : 0;
    s.frames(1);
    const std::string archivo = ::testing::TempDir() + c.archivo;
    s.run("screenshot " + archivo);
    EXPECT_TRUE(std::filesystem::exists(archivo));
  }
}

}  // namespace
