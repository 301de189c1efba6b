// The spell book: the Mago's first spell, learning from scrolls, the taps that select, pick up
// and put down a spell, the cast key, the page button and the book drawn on the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/hud_hechizos.h"
#include "data/hechizos_tabla.h"
#include "harness/images.h"
#include "harness/scenario.h"
#include "game/controllers.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "platform/headless/headless_platform.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "runtime/field_access.h"

namespace {

constexpr double kFranjaY = 2400;  // the strip's top in the room
constexpr int kFuera = -1;         // a press on the strip's plate, away from the slots

// The room point at the middle of a cell of the page on view.
struct Punto {
  double x, y;
};
Punto celda(int s) {
  int c = (s % 10) % 5, f = (s % 10) / 5;
  return {120 + 64.0 * c + 32, kFranjaY + 8 + 32.0 * f + 16};
}

std::string tocarEn(Punto p, int esperar) {
  return "touch down 0 " + std::to_string(p.x) + " " + std::to_string(p.y) +
         "\nframes 1\ntouch up 0\nframes " + std::to_string(1 + esperar) + "\n";
}
std::string tocar(int slot, int esperar = 0) {
  return tocarEn(slot == kFuera ? Punto{20, kFranjaY + 20} : celda(slot), esperar);
}

void esperarFila(const game::hechizos& libro, int s, int n) {
  const data::FilaHechizo* f = data::filaHechizo(n);
  SCOPED_TRACE(testing::Message() << "slot " << s << " spell " << n);
  EXPECT_EQ(libro.indiceHechizos[s], f ? n : -1);
  EXPECT_EQ(libro.nombreHechizos[s], f ? f->nombre : "");
  EXPECT_EQ(libro.tipoHechizos[s], f ? f->tipo : "");
  EXPECT_EQ(libro.manaHechizos[s], f ? f->mana : 0);
  EXPECT_EQ(libro.energiaHechizos[s], f ? f->energia : 0);
  EXPECT_EQ(libro.skillHechizos[s], f ? f->skill : 0);
  EXPECT_EQ(libro.efectoMinHechizos[s], f ? f->efectoMin : 0);
  EXPECT_EQ(libro.efectoMaxHechizos[s], f ? f->efectoMax : 0);
  EXPECT_EQ(libro.palabrasMagicasHechizos[s], f ? f->palabras : "");
}

// A new game with the bar showing the book, which holds what each test puts in it.
class Libro : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    libro = s.rt().the<game::hechizos>();
    ASSERT_NE(libro, nullptr);
    s.run("tap tecla_hechizos\nframes 2");
    ASSERT_TRUE(libro->visible);
    for (int k = 0; k < game::kSlotsHechizos; ++k) libro->llenarSlot(k, -1);
  }
  void llenar(const std::vector<int>& spells) {
    for (size_t k = 0; k < spells.size(); ++k) libro->llenarSlot(static_cast<int>(k), spells[k]);
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::hechizos* libro = nullptr;
};

TEST(LibroInicial, OnlyTheMagoStartsWithASpell) {
  for (int clase : {7, 0, 5, 8}) {
    harness::Scenario s;
    game::pj* p = s.newGame();
    // The book reads the class as it is made; make it again for this character.
    p->clase = clase;
    s.rt().destroyAll<game::hechizos>();
    auto* libro = s.rt().create<game::hechizos>(0, 0);
    SCOPED_TRACE(testing::Message() << "class " << clase);
    esperarFila(*libro, 0, clase == 7 ? data::hechizoDardoMagico : -1);
    for (int k = 1; k < game::kSlotsHechizos; ++k) esperarFila(*libro, k, -1);
    EXPECT_EQ(libro->primerPanel, 1);
    EXPECT_EQ(libro->seleccionado, -1);
    EXPECT_FALSE(libro->visible) << "the inventory bar shows first";
  }
}

TEST_F(Libro, EveryFieldIsReachableByName) {
  libro->llenarSlot(3, data::hechizoApocalipsis);
  libro->seleccionado = 11;
  libro->posHechizoAMover = 4;
  libro->posDobleClic = 6;
  libro->primerPanel = false;
  struct Caso {
    const char* nombre;
    double numero;
    const char* texto;
  };
  const Caso casos[] = {
      {"indiceHechizos[3]", 11, nullptr},
      {"nombreHechizos[3]", 0, "Apocalipsis"},
      {"tipoHechizos[3]", 0, "negro"},
      {"manaHechizos[3]", 1000, nullptr},
      {"energiaHechizos[3]", 145, nullptr},
      {"skillHechizos[3]", 100, nullptr},
      {"efectoMinHechizos[3]", 87, nullptr},
      {"efectoMaxHechizos[3]", 98, nullptr},
      {"palabrasMagicasHechizos[3]", 0, "Rahma Nañarak O'al"},
      {"seleccionado", 11, nullptr},
      {"moviendoHechizo", 0, nullptr},
      {"posHechizoAMover", 4, nullptr},
      {"dobleClic", 0, nullptr},
      {"posDobleClic", 6, nullptr},
      {"primerPanel", 0, nullptr},
      {"maximoHechizos", 20, nullptr},
      {"indiceHechizos[19]", -1, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = rt::findField(*libro, c.nombre);
    ASSERT_TRUE(f.has_value());
    if (c.texto)
      EXPECT_EQ(f->text(), c.texto);
    else
      EXPECT_EQ(f->number(), c.numero);
  }
  // The loader writes the columns by name.
  ASSERT_TRUE(rt::setFieldNumber(*libro, "indiceHechizos[7]", 2));
  EXPECT_EQ(libro->indiceHechizos[7], 2);
}

TEST_F(Libro, LearningFillsTheLowestEmptySlotOnceAndClearsTheSelection) {
  struct Caso {
    const char* nombre;
    std::vector<int> antes;  // the book's first slots, -1 a gap
    int pergamino;
    int resultado, slot;
  };
  const Caso casos[] = {
      {"a new spell into an empty book", {}, 126, 1, 0},
      {"a gap is filled first", {5, -1, 7}, 120, 1, 1},
      {"the spell is already known", {5, 6, 7}, 126, 0, 1},
      {"page one is full", {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}, 139, 1, 10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int k = 0; k < game::kSlotsHechizos; ++k) libro->llenarSlot(k, -1);
    llenar(c.antes);
    libro->seleccionado = c.antes.empty() ? -1 : c.antes[0];
    EXPECT_EQ(game::agregarHechizo(c.pergamino), c.resultado);
    int n = c.pergamino - 120;
    EXPECT_EQ(libro->slotDe(n), c.slot);
    int veces = 0;
    for (double v : libro->indiceHechizos) veces += v == n;
    EXPECT_EQ(veces, 1);
    if (c.resultado == 1) {
      esperarFila(*libro, c.slot, n);
      EXPECT_EQ(libro->seleccionado, -1);
    } else {
      EXPECT_EQ(libro->seleccionado, c.antes[0]) << "nothing changes";
    }
  }
}

TEST_F(Libro, TheUseKeyTakesAScrollOnlyWhenItTeachesSomething) {
  s.run("tap tecla_inventario\nframes 2");
  auto* inv = s.rt().the<game::inventario>();
  inv->llenarSlot(9, 128, 2);  // two scrolls of Misil Mágico
  inv->seleccionado = 128;
  inv->posSeleccionado = 9;
  s.run("key press 85\nframes 1");
  EXPECT_EQ(libro->indiceHechizos[0], data::hechizoMisilMagico);
  EXPECT_EQ(inv->cantInv[9], 1);
  s.run("key press 85\nframes 1");
  EXPECT_EQ(inv->cantInv[9], 1) << "a known spell keeps its scroll";
  EXPECT_EQ(libro->slotDe(-1), 1);
}

// Taps on the bar, each case from a book holding Dardo Mágico in slot 0 and Flecha Mágica in
// slot 1 with nothing selected and a cast armed.
TEST_F(Libro, TapsSelectDeselectPickUpAndPutDown) {
  struct Caso {
    const char* nombre;
    std::string toques;
    double seleccionado, moviendo, armado;
    std::vector<int> slots;  // slots 0 to 4 afterwards
    bool muerto = false;
  };
  const std::vector<int> igual = {5, 6, -1, -1, -1};
  const Caso casos[] = {
      {"a tap selects", tocar(1), 6, 0, 1, igual},
      {"the same spell again deselects and disarms", tocar(1, 20) + tocar(1), -1, 0, 0, igual},
      {"another spell moves the selection", tocar(1, 20) + tocar(0), 5, 0, 1, igual},
      {"an empty slot deselects and disarms", tocar(1, 20) + tocar(3), -1, 0, 0, igual},
      {"a press off the strip does nothing", tocar(1, 20) + tocar(kFuera), 6, 0, 1, igual},
      {"a double tap picks the spell up", tocar(1, 2) + tocar(1), -1, 1, 1, igual},
      {"a double tap over two slots picks nothing", tocar(0, 2) + tocar(1), -1, 0, 1, igual},
      {"the drop exchanges", tocar(1, 2) + tocar(1, 20) + tocar(0), -1, 0, 1, {6, 5, -1, -1, -1}},
      {"the drop onto an empty slot",
       tocar(1, 2) + tocar(1) + tocar(4),
       -1,
       0,
       1,
       {5, -1, -1, -1, 6}},
      {"putting it back where it was", tocar(1, 2) + tocar(1) + tocar(1), -1, 0, 1, igual},
      {"a press off the strip keeps the move", tocar(1, 2) + tocar(1) + tocar(kFuera), -1, 1, 1,
       igual},
      {"the dead select nothing", tocar(1), -1, 0, 1, igual, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    harness::Scenario juego;
    game::pj* jugador = juego.newGame();
    juego.run("tap tecla_hechizos\nframes 2");
    auto* libroDelCaso = juego.rt().the<game::hechizos>();
    libroDelCaso->llenarSlot(0, 5);
    libroDelCaso->llenarSlot(1, 6);
    jugador->atacaConHechizo = true;
    jugador->muerto = c.muerto ? 1 : 0;
    juego.run(c.toques);
    EXPECT_EQ(libroDelCaso->seleccionado, c.seleccionado);
    EXPECT_EQ(libroDelCaso->moviendoHechizo, c.moviendo);
    EXPECT_EQ(jugador->atacaConHechizo, c.armado);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(libroDelCaso->indiceHechizos[k], c.slots[k]) << "slot " << k;
      esperarFila(*libroDelCaso, k, c.slots[k]);
    }
    for (double d : juego.rt().the<game::control_devices>()->devicesL) EXPECT_EQ(d, 0);
  }
}

// A spell picked up in the book is put down by the next press on the book's strip, and let go by
// a press elsewhere that another control takes: then the next press on the book drops nothing.
TEST(LibroMoviendo, OtherControlsLetGoOfAPickedUpSpell) {
  const std::string alInventario = "tap tecla_inventario\nframes 2\n";
  const std::string alLibro = "tap tecla_hechizos\nframes 2\n";
  // The middle of bag slot 3, a cell of the inventory's grid of 32-pixel squares.
  const std::string bolsa3 = tocarEn({120 + 32 * 3 + 16, kFranjaY + 8 + 16}, 0);
  struct Caso {
    const char* nombre;
    std::string toques;  // between the pick-up in slot 0 and the press on book slot 3
    bool muerto;
    bool sigueMoviendo;
  };
  const Caso casos[] = {
      {"a tap on a bag slot", alInventario + bolsa3 + alLibro, false, false},
      {"a dead player's tap on a bag slot", alInventario + bolsa3 + alLibro, true, false},
      {"a tap in the map view", tocarEn({1296, 1700}, 0), false, false},
      {"a press on the bar's plate, off the bag", alInventario + tocar(kFuera) + alLibro, false,
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    harness::Scenario juego;
    game::pj* jugador = juego.newGame();
    juego.run(alLibro);
    auto* libro = juego.rt().the<game::hechizos>();
    ASSERT_TRUE(libro->visible);
    for (int k = 0; k < game::kSlotsHechizos; ++k) libro->llenarSlot(k, -1);
    libro->llenarSlot(0, 5);
    juego.run(tocar(0, 2) + tocar(0));
    ASSERT_EQ(libro->moviendoHechizo, 1);
    jugador->muerto = c.muerto;
    juego.run(c.toques);
    EXPECT_EQ(libro->moviendoHechizo, c.sigueMoviendo);
    ASSERT_TRUE(libro->visible);
    juego.run(tocar(3));
    EXPECT_EQ(libro->moviendoHechizo, 0);
    EXPECT_EQ(libro->indiceHechizos[0], c.sigueMoviendo ? -1 : 5);
    EXPECT_EQ(libro->indiceHechizos[3], c.sigueMoviendo ? 5 : -1);
  }
}

TEST_F(Libro, TheDoubleTapWindowAndTheSelectingSlotLastFifteenFrames) {
  llenar({5, 6});
  s.run(tocar(1));
  EXPECT_EQ(libro->dobleClic, 1);
  EXPECT_EQ(libro->posDobleClic, 1);
  EXPECT_EQ(libro->posHechizoAMover, -1);
  s.frames(14);
  EXPECT_EQ(libro->dobleClic, 0);
  EXPECT_EQ(libro->posDobleClic, -1);
  // Too late for a double tap: the second press is a first tap again, and deselects.
  s.run(tocar(1));
  EXPECT_EQ(libro->moviendoHechizo, 0);
  EXPECT_EQ(libro->seleccionado, -1);
}

TEST_F(Libro, ThePickedUpSpellMayBeDroppedOnTheOtherPage) {
  llenar({5, 6});
  libro->llenarSlot(12, data::hechizoParalizar);
  s.run(tocar(1, 2) + tocar(1));
  ASSERT_EQ(libro->moviendoHechizo, 1);
  libro->primerPanel = false;
  s.run(tocar(2));  // the third cell of page two: slot 12
  EXPECT_EQ(libro->moviendoHechizo, 0);
  esperarFila(*libro, 1, data::hechizoParalizar);
  esperarFila(*libro, 12, data::hechizoFlechaMagica);
  // A tap on page two selects that page's spell.
  s.run(tocar(2));
  EXPECT_EQ(libro->seleccionado, data::hechizoFlechaMagica);
  EXPECT_EQ(libro->posDobleClic, 12);
}

TEST_F(Libro, TheStripsEdgesBelongToTheOuterCells) {
  libro->primerPanel = true;
  struct Caso {
    double x, y;
    int slot;
  };
  const Caso casos[] = {
      {121, 2408, 0},  {183, 2420, 0},  {184, 2420, 1},  {440, 2408, 4},
      {440, 2439, 4},  {440, 2440, 9},  {440, 2471, 9},  {121, 2471, 5},
      {120, 2420, -1}, {441, 2420, -1}, {300, 2407, -1}, {300, 2472, -1},
  };
  for (const Caso& c : casos) EXPECT_EQ(libro->slotBajo(c.x, c.y), c.slot) << c.x << ", " << c.y;
  libro->primerPanel = false;
  EXPECT_EQ(libro->slotBajo(440, 2408), 14);
  EXPECT_EQ(libro->slotBajo(441, 2408), -1);
  // A real tap on the rightmost pixel column.
  libro->primerPanel = true;
  libro->llenarSlot(4, data::hechizoCurarVeneno);
  s.run(tocarEn({440, kFranjaY + 30}, 0));
  EXPECT_EQ(libro->seleccionado, data::hechizoCurarVeneno);
}

TEST_F(Libro, KeySeventySixArmsOnlyASelectedSpellWhenThePlayerMayAttack) {
  struct Caso {
    const char* nombre;
    double seleccionado, puedeAtacar;
    bool enPantalla;
    double armado;
  };
  const Caso casos[] = {
      {"armed", data::hechizoDardoMagico, 1, false, 1},
      {"armed beyond the player's Magia", data::hechizoApocalipsis, 1, false, 1},
      {"armed by the on-screen key", data::hechizoDardoMagico, 1, true, 1},
      {"nothing selected", -1, 1, false, 0},
      {"the attack timer runs", data::hechizoDardoMagico, 0, false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    p->atacaConHechizo = false;
    libro->seleccionado = c.seleccionado;
    p->puedeAtacar = c.puedeAtacar;
    auto* lanzar = s.rt().the<game::tecla_lanzar>();
    if (c.enPantalla) {
      s.run("tap tecla_lanzar\nframes 1");
    } else {
      s.run("key down 76\nframes 1");
      EXPECT_FALSE(s.rt().input().isDown(76)) << "the handler lets the key go";
      EXPECT_GT(lanzar->alarm[0], 0) << "the key shows itself released";
      s.run("key up 76\nframes 1");
    }
    EXPECT_EQ(p->atacaConHechizo, c.armado);
    EXPECT_EQ(libro->seleccionado, c.seleccionado) << "arming keeps the selection";
    s.frames(3);
    EXPECT_EQ(lanzar->image_index, 0);
  }
}

TEST_F(Libro, ThePageButtonTurnsThePageOnlyWhileTheInventoryIsHidden) {
  auto* boton = s.rt().the<game::cambiar_vista_hechizos>();
  ASSERT_NE(boton, nullptr);
  EXPECT_EQ(boton->x, s.rt().view(1).x + 87);
  EXPECT_EQ(boton->y, boton->ystart - 1);
  EXPECT_TRUE(boton->visible);
  s.run("tap cambiar_vista_hechizos\nframes 1");
  EXPECT_EQ(libro->primerPanel, 0);
  EXPECT_EQ(boton->image_index, 1);
  s.run("tap cambiar_vista_hechizos\nframes 1");
  EXPECT_EQ(libro->primerPanel, 1);
  EXPECT_EQ(boton->image_index, 0);
  s.run("tap tecla_inventario\nframes 2");
  EXPECT_FALSE(boton->visible);
  s.run("tap cambiar_vista_hechizos\nframes 1");
  EXPECT_EQ(libro->primerPanel, 1) << "the inventory's move button has the spot now";
}

TEST(LibroDibujos, ThePicturesFitTheCellsTheBookDrawsThemAt) {
  rt::SpriteBank bank;
  art::paintSpellBookSprites(bank);
  const harness::SpriteShape shapes[] = {
      {"spr_fondo_hechizos", art::kSprFondoHechizos, 320, 64, 0, 0, 1, 0, 0, 320, 64},
      {"spr_hechizo_invalido", art::kSprHechizoInvalido, 64, 32, 33, 16, 1, 0, 0, 64, 32},
      {"spr_borde_hechizos", art::kSprBordeHechizos, 64, 32, 33, 16, 1, 0, 0, 64, 32},
      {"spr_moviendo_hechizo", art::kSprMoviendoHechizo, 64, 32, 33, 16, 1, 0, 0, 64, 32},
      {"spr_cambiar_vista_hechizos", art::kSprCambiarVistaHechizos, 24, 24, 0, 0, 2, 0, 0, 24, 24},
  };
  ASSERT_TRUE(harness::expectPaintedFamily(bank, shapes));
  for (const auto& e : shapes) {
    EXPECT_GE(e.number, art::kFirstSpellBookSprite) << e.name;
    EXPECT_LE(e.number, art::kLastSpellBookSprite) << e.name;
  }
  // The selection frame leaves the name's middle clear; the two button frames differ.
  EXPECT_EQ(bank.get(art::kSprBordeHechizos)->frames[0].at(32, 12) >> 24, 0u);
  const auto& boton = bank.get(art::kSprCambiarVistaHechizos)->frames;
  EXPECT_NE(harness::checksum(boton[0]), harness::checksum(boton[1]));
}

// The bar as the player sees it. The strip is the frame's bottom 80 rows.
struct LibroEnLaBarra : Libro {
  // Magia 20, one spell selected, two beyond reach, names of one to three lines.
  void seleccionarEntreVarios() {
    p->skills[0] = 20;
    llenar({data::hechizoDardoMagico, data::hechizoCurarHeridasLeves, -1,
            data::hechizoInvocarElementalDeTierra, data::hechizoApocalipsis,
            data::hechizoFlechaMagica, -1, data::hechizoRemoverParalisis,
            data::hechizoInvocarMascotas, data::hechizoCurarVeneno});
    s.run(tocar(1, 20));
    ASSERT_EQ(libro->seleccionado, data::hechizoCurarHeridasLeves);
    s.frames(1);
  }
  // Page two, with Tormenta de Fuego picked up to be moved.
  void moverEnLaSegunda() {
    libro->primerPanel = false;
    libro->llenarSlot(10, data::hechizoTormentaDeFuego);
    libro->llenarSlot(11, data::hechizoDescargaElectrica);
    s.run(tocar(0, 2) + tocar(0));
    ASSERT_EQ(libro->moviendoHechizo, 1);
  }
};

TEST_F(LibroEnLaBarra, MarksTheSelectedSpellAndThoseBeyondThePlayersMagia) {
  ASSERT_NO_FATAL_FAILURE(seleccionarEntreVarios());
  rt::Image img = s.game().platform().render(s.rt());
  ASSERT_EQ(img.h, 384);
  // The red wash over a cell beyond reach, the gold over the selected one.
  auto pixel = [&](int slot, int dx, int dy) {
    Punto c = celda(slot);
    return img.at(static_cast<int>(c.x) - 32 + dx,
                  static_cast<int>(c.y - kFranjaY) + 304 - 16 + dy);
  };
  auto rojo = [](uint32_t px) {
    return static_cast<int>((px >> 16) & 0xFF) - static_cast<int>(px & 0xFF);
  };
  EXPECT_GT(rojo(pixel(3, 4, 28)), rojo(pixel(0, 4, 28)) + 20) << "beyond reach";
  EXPECT_GT(rojo(pixel(4, 4, 28)), rojo(pixel(5, 4, 28)) + 20) << "beyond reach";
  EXPECT_GT((pixel(1, 1, 0) >> 8) & 0xFF, 150u) << "the gold frame";
  EXPECT_LT((pixel(0, 1, 0) >> 8) & 0xFF, 100u) << "an unselected cell";

  // Page two, with Tormenta de Fuego picked up: only the move is marked.
  ASSERT_NO_FATAL_FAILURE(moverEnLaSegunda());
  img = s.game().platform().render(s.rt());
  auto azul = [](uint32_t px) {
    return static_cast<int>(px & 0xFF) - static_cast<int>((px >> 16) & 0xFF);
  };
  EXPECT_GT(azul(pixel(0, 1, 0)), 60) << "the moved spell's frame";
  EXPECT_LT(rojo(pixel(1, 4, 28)), 40) << "no mark beyond reach while moving";
}

// The same two bars, for a person to look at (the `review` label).
using LibroEnLaBarraReview = LibroEnLaBarra;

TEST_F(LibroEnLaBarraReview, SelectedAndBeyondReachThenMoving) {
  ASSERT_NO_FATAL_FAILURE(seleccionarEntreVarios());
  s.run("screenshot " + ::testing::TempDir() + "libro_de_hechizos.png");
  ASSERT_NO_FATAL_FAILURE(moverEnLaSegunda());
  s.run("screenshot " + ::testing::TempDir() + "libro_moviendo.png");
}

}  // namespace
