// The in-game manual: opening on the index, page turning at both ends, the index entries and
// the index button, the hidden manual's deafness, and the content the pages are printed from.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/manual.h"
#include "art/manual_letras.h"
#include "data/criaturas.h"
#include "data/hechizos_tabla.h"
#include "data/items.h"
#include "data/manual_texto.h"
#include "data/room_table.h"
#include "data/tabla_spawn.h"
#include "frontend/manual.h"
#include "harness/scenario.h"
#include "game/flechas.h"
#include "runtime/field_access.h"

namespace {

using game::manual;

// Every test starts from a fresh new game. The helpers dereference what they look up without
// checking it, so they rely on that game having created the manual, the help button and the
// controls.
class Manual : public ::testing::Test {
 protected:
  harness::Scenario s;
  void SetUp() override { s.newGame(); }

  manual& libro() { return *s.rt().the<manual>(); }
  rt::Instance& ayuda() { return *s.rt().firstOf(kinds::ayuda, true); }
  // Whether the manual is shown is read from the help button's "mostrado" field, so closing means
  // clearing it there. The frame lets the controls react before the test goes on.
  void cerrar() {
    rt::setFieldNumber(ayuda(), "mostrado", 0);
    s.frames(1);
  }
  void abrir() {
    game::abrirManual();
    s.frames(1);  // the controls take their places in their step
  }
  // The page is set after opening because opening goes back to page 0; the other way round the
  // choice would be lost.
  void abrirEn(int pagina) {
    abrir();
    libro().pagina = pagina;
  }
  // A tap at a point given from the view's top-left corner.
  void tocar(double dx, double dy) {
    // Touches are given in room coordinates, so the view's corner is added and the sum cut to
    // whole units. Press and release get a frame each, so that both are seen.
    const rt::View& v = s.rt().view(0);
    s.run("touch down 0 " + std::to_string(int(v.x + dx)) + " " + std::to_string(int(v.y + dy)) +
          "\nframes 1\ntouch up 0\nframes 1");
  }
  // A tap on the middle of a control's picture, wherever it is now.
  void tocarControl(int kind) {
    // The control's position is in room coordinates; taking the view's corner off here cancels the
    // one tocar() adds. It is looked up at each call because the controls move with the view.
    const rt::Instance& c = *s.rt().firstOf(kind, true);
    const rt::View& v = s.rt().view(0);
    tocar(c.x - v.x, c.y - v.y);
  }
  int pagina() { return static_cast<int>(libro().pagina); }
};

TEST_F(Manual, OpensOnTheIndexEvenWhenClosedOnAnotherPage) {
  abrir();
  EXPECT_EQ(pagina(), 0);
  EXPECT_TRUE(game::manualMostrado());
  // Any page but the index would do: it shows that the 0 after reopening comes from the opening
  // itself.
  libro().pagina = 50;
  cerrar();
  EXPECT_FALSE(game::manualMostrado());
  abrir();
  EXPECT_EQ(pagina(), 0);
}

TEST_F(Manual, TheHelpButtonOpensAndClosesIt) {
  // The same tap opens and closes, so the three presses below go shown, hidden, shown. This path
  // runs through the button and not through abrirManual(), and must reset the page as well.
  auto pulsarAyuda = [&] { s.run("tap ayuda\nframes 1"); };
  pulsarAyuda();
  EXPECT_TRUE(game::manualMostrado());
  EXPECT_EQ(pagina(), 0);
  libro().pagina = 50;
  pulsarAyuda();
  EXPECT_FALSE(game::manualMostrado());
  pulsarAyuda();
  EXPECT_TRUE(game::manualMostrado());
  EXPECT_EQ(pagina(), 0);
}

TEST_F(Manual, ArrowsTurnOnePageAndWrapAtBothEnds) {
  struct Caso {
    int desde, kind, hasta;
  };
  // The 115 pages run from 0 to 114. Going right from 114 wraps to 0 and going left from 0 wraps
  // to 114; the other rows are plain steps next to the ends and in the middle.
  const Caso casos[] = {
      {0, kinds::flecha_der_manual, 1},     {57, kinds::flecha_der_manual, 58},
      {113, kinds::flecha_der_manual, 114}, {114, kinds::flecha_der_manual, 0},
      {1, kinds::flecha_izq_manual, 0},     {58, kinds::flecha_izq_manual, 57},
      {0, kinds::flecha_izq_manual, 114},
  };
  for (const Caso& c : casos) {
    abrirEn(c.desde);
    tocarControl(c.kind);
    EXPECT_EQ(pagina(), c.hasta) << "desde " << c.desde << " con " << c.kind;
  }
}

TEST_F(Manual, ControlsFollowTheViewCentre) {
  abrir();
  const rt::View& v = s.rt().view(0);
  // The book and its buttons are measured from the view's centre, but the index entries further
  // down from its top-left corner.
  double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
  EXPECT_DOUBLE_EQ(libro().x, cx);
  EXPECT_DOUBLE_EQ(libro().y, cy);
  const rt::Instance* der = s.rt().firstOf(kinds::flecha_der_manual, true);
  const rt::Instance* izq = s.rt().firstOf(kinds::flecha_izq_manual, true);
  const rt::Instance* ind = s.rt().firstOf(kinds::indice_manual, true);
  EXPECT_DOUBLE_EQ(der->x - cx, 190);
  EXPECT_DOUBLE_EQ(der->y - cy, 106);
  EXPECT_DOUBLE_EQ(izq->x - cx, 162);
  EXPECT_DOUBLE_EQ(ind->x - cx, -192);
  EXPECT_DOUBLE_EQ(ind->y - cy, 108);
  const rt::Instance* cuarta = s.rt().firstOf(kinds::indice_manual_4, true);
  EXPECT_DOUBLE_EQ(cuarta->x - v.x, 132);
  EXPECT_DOUBLE_EQ(cuarta->y - v.y, 159);
  EXPECT_DOUBLE_EQ(cuarta->image_xscale, 5);
  EXPECT_DOUBLE_EQ(cuarta->image_yscale, 0.5);
}

TEST_F(Manual, EveryIndexEntryOpensItsChapterFromTheIndexOnly) {
  // The first page of each chapter in index order, so entry n leads to destinos[n - 1]. Moving a
  // chapter means changing these numbers too.
  const int destinos[12] = {2, 15, 24, 29, 38, 46, 71, 78, 87, 91, 95, 100};
  for (int n = 1; n <= 12; ++n) {
    const game::LugarEntradaIndice& l = game::kLugaresIndice[n - 1];
    // A point well inside the entry's line: 170 x 29 from its corner.
    abrirEn(0);
    // This point must also keep clear of the index button, which overlaps the sixth entry. On the
    // button, the tap from page 30 below would end on 0 and not stay at 30.
    tocar(l.dx + 60, l.dy + 10);
    EXPECT_EQ(pagina(), destinos[n - 1]) << "entrada " << n;
    abrirEn(30);
    tocar(l.dx + 60, l.dy + 10);
    EXPECT_EQ(pagina(), 30) << "entrada " << n << " fuera del índice";
  }
}

TEST_F(Manual, IndexButtonGoesBackToTheIndex) {
  abrirEn(30);
  tocarControl(kinds::indice_manual);
  EXPECT_EQ(pagina(), 0);
  // Pressed again while on the index, the button leaves the page at 0.
  tocarControl(kinds::indice_manual);
  EXPECT_EQ(pagina(), 0);
}

TEST_F(Manual, ATouchOnBothTheSixthEntryAndTheIndexButtonShowsTheIndex) {
  abrir();
  const rt::Instance& sexta = *s.rt().firstOf(kinds::indice_manual_6, true);
  const rt::Instance& boton = *s.rt().firstOf(kinds::indice_manual, true);
  const rt::View& v = s.rt().view(0);
  // The strip where the two press areas meet.
  double x = 140, y = 245;
  // Both checks guard the test: if the layout moved and the point fell on just one control, the
  // results below would no longer say which of the two wins.
  ASSERT_TRUE(game::sobreDibujo(sexta, v.x + x, v.y + y));
  ASSERT_TRUE(game::sobreDibujo(boton, v.x + x, v.y + y));
  // On page 0 the sixth entry is live and would lead to 46, so the button has to prevail. On 30
  // and 114 the entry does nothing and the button acts alone.
  for (int desde : {0, 30, 114}) {
    abrirEn(desde);
    tocar(x, y);
    EXPECT_EQ(pagina(), 0) << "desde " << desde;
  }
}

TEST_F(Manual, HiddenManualIgnoresTouchesOnItsControls) {
  abrir();
  cerrar();
  const game::LugarEntradaIndice& cuarta = game::kLugaresIndice[3];
  // With the manual shown on its index this tap would open page 29.
  tocar(cuarta.dx + 60, cuarta.dy + 10);
  EXPECT_EQ(pagina(), 0);
  // Where the arrows and the index button stood.
  tocar(320 + 190, 152 + 106);
  tocar(320 + 162, 152 + 106);
  EXPECT_EQ(pagina(), 0);
  EXPECT_FALSE(game::manualMostrado());
}

// The drawn frame's pixel at (x, y) of the surface, read back from a screenshot.
uint32_t pixelDibujado(harness::Scenario& s, const std::string& nombre, int x, int y) {
  const std::string archivo = ::testing::TempDir() + nombre;
  s.run("screenshot " + archivo);
  SDL_Surface* img = IMG_Load(archivo.c_str());
  if (!img) return 0;
  // Converting to a fixed 32-bit format lets the pixel be read as one number whatever format the
  // file was loaded in. The result is a new surface, so the loaded one can be freed at once.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(img);
  if (!rgba) return 0;
  x = x * rgba->w / 640;
  y = y * rgba->h / 384;
  // A row may be padded, so its length in pixels comes from the pitch in bytes divided by 4, not
  // from the width. The value is copied out before the surface is freed.
  uint32_t p = static_cast<const uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
  SDL_FreeSurface(rgba);
  return p;
}

TEST_F(Manual, IsDrawnOnlyWhileShown) {
  // A spot of the page between the index's two columns, over the play view.
  const int x = 320, y = 200;
  s.frames(1);
  uint32_t sinLibro = pixelDibujado(s, "manual_sin.png", x, y);
  abrir();
  uint32_t conLibro = pixelDibujado(s, "manual_con.png", x, y);
  EXPECT_NE(conLibro, sinLibro);
  cerrar();
  // The pixel must return to exactly its first value, so the spot has to be one where the map
  // looks the same in both frames.
  EXPECT_EQ(pixelDibujado(s, "manual_otra_vez_sin.png", x, y), sinLibro);
}

TEST_F(Manual, AHeldFingerTurnsOnlyOnePage) {
  abrir();
  const rt::Instance& der = *s.rt().firstOf(kinds::flecha_der_manual, true);
  // No release is sent, so the page seen right after this shows that the arrow acts on the press.
  // The arrow's own room coordinates are used directly, without going through tocar().
  s.run("touch down 0 " + std::to_string(int(der.x)) + " " + std::to_string(int(der.y)) +
        "\nframes 1");
  EXPECT_EQ(pagina(), 1);
  // Held down, the finger turns no more pages.
  s.frames(3);
  EXPECT_EQ(pagina(), 1);
  // Lifts the finger so that the test doesn't end with a touch still held.
  s.run("touch up 0\nframes 1");
}

// --- the content ----------------------------------------------------------------------------

TEST(ManualTexto, HasAllPagesAndEachChapterOpensWithItsHeading) {
  const auto& paginas = data::paginasManual();
  ASSERT_EQ(static_cast<int>(paginas.size()), 115);
  // Each chapter's first page must begin with a Titulo line bearing the chapter's exact title,
  // which ties the chapter table to the page contents.
  for (const data::CapituloManual& c : data::kCapitulosManual) {
    const auto& lineas = paginas[static_cast<size_t>(c.primeraPagina)].lineas;
    ASSERT_FALSE(lineas.empty()) << c.titulo;
    EXPECT_EQ(lineas.front().tipo, data::TipoLinea::Titulo) << c.titulo;
    EXPECT_EQ(lineas.front().texto, c.titulo);
  }
  // No other page opens a chapter, and every page past the index has content.
  for (size_t p = 1; p < paginas.size(); ++p) {
    EXPECT_FALSE(paginas[p].lineas.empty()) << "página " << p;
    int titulos = 0;
    // A comparison adds 0 or 1, so this counts the page's headings. One is allowed, since a
    // chapter's first page has its own.
    for (const auto& l : paginas[p].lineas) titulos += l.tipo == data::TipoLinea::Titulo;
    EXPECT_LE(titulos, 1) << "página " << p;
  }
}

TEST(ManualTexto, ChapterOfPageFollowsTheIndex) {
  struct Caso {
    int pagina, capitulo;
  };
  // The pairs sit on the borders: 14 is the last page of chapter 0 and 15 the first of chapter 1,
  // likewise 45 and 46, 70 and 71, 99 and 100. Pages before the first chapter, and 115, just past
  // the end, give -1.
  const Caso casos[] = {{0, -1}, {1, -1}, {2, 0},   {14, 0},   {15, 1},   {45, 4},  {46, 5},
                        {70, 5}, {71, 6}, {99, 10}, {100, 11}, {114, 11}, {115, -1}};
  for (const Caso& c : casos) EXPECT_EQ(data::capituloDePagina(c.pagina), c.capitulo) << c.pagina;
}

// Chapters count from 0 here, as in capituloDePagina(), so the magic chapter is 4. A number that
// no page belongs to gives an empty text.
std::string textoDelCapitulo(int capitulo) {
  std::string todo;
  for (int p = 0; p < data::kPaginasManual; ++p)
    if (data::capituloDePagina(p) == capitulo) todo += data::textoDePagina(p);
  return todo;
}

TEST(ManualTexto, TheMagicChapterListsEverySpellWithItsFigures) {
  const std::string magia = textoDelCapitulo(4);
  for (const data::FilaHechizo& h : data::kTablaHechizos) {
    EXPECT_NE(magia.find(h.nombre), std::string::npos) << h.nombre;
    // A spell may have no words. Those are skipped because searching for an empty text succeeds
    // anywhere and would prove nothing.
    if (*h.palabras) {
      EXPECT_NE(magia.find(h.palabras), std::string::npos) << h.nombre;
    }
  }
  // One figure taken from the table, as a reader would check it.
  const data::FilaHechizo& apocalipsis = data::kTablaHechizos[data::hechizoApocalipsis];
  // These figures are written out by hand, so a change to this spell's cost or damage has to be
  // made here as well.
  EXPECT_NE(magia.find("Maná 1000 · Energía 145"), std::string::npos);
  EXPECT_NE(magia.find("Daño: 87 a 98"), std::string::npos) << apocalipsis.nombre;
}

TEST(ManualTexto, EveryCreatureOfTheSpawnTableIsDescribed) {
  const std::string criaturas = textoDelCapitulo(6) + textoDelCapitulo(7);
  const std::string mundo = textoDelCapitulo(11);
  // A set, because the same creature can appear in many rooms and needs checking only once.
  std::set<int> vistos;
  for (int room = data::kPrimerRoomDeMapa; room < data::kRoomCount; ++room)
    for (const data::EntradaSpawn& e : data::filaSpawn(room)) vistos.insert(e.kind);
  // Without a minimum, an empty or nearly empty spawn table would let the loop below pass with
  // little or nothing checked.
  ASSERT_GT(vistos.size(), 30u);
  for (int kind : vistos) {
    const data::FilaCriatura* f = data::filaCriatura(kind);
    ASSERT_NE(f, nullptr) << kind;
    // The creatures' text joins two chapters, so a name may stand in either; it must appear in the
    // world chapter as well.
    EXPECT_NE(criaturas.find(f->nombre), std::string::npos) << f->nombre;
    EXPECT_NE(mundo.find(f->nombre), std::string::npos) << f->nombre;
  }
}

TEST(ManualTexto, TheWorldChapterNamesEveryMapOnce) {
  const std::string mundo = textoDelCapitulo(11);
  for (int n = 1; n <= 157; ++n) {
    std::string fila = "M. " + std::to_string(n);
    // The bar that ends the cell is part of the search: "M. 1" alone would also be found in "M.
    // 10" or "M. 157".
    size_t at = mundo.find(fila + "|");
    EXPECT_NE(at, std::string::npos) << fila;
    if (at != std::string::npos) {
      // The second search starts one character past the first match. It runs only after a find,
      // since npos + 1 wraps round to 0 and would search from the beginning again.
      EXPECT_EQ(mundo.find(fila + "|", at + 1), std::string::npos) << fila;
    }
  }
}

TEST(ManualTexto, TheItemsChapterShowsEveryItemButTheFactionGarments) {
  const auto& paginas = data::paginasManual();
  std::set<int> mostrados;
  // Pages 46 to 70 are the whole items chapter, the next one opening at 71; the range must follow
  // if the chapters move.
  for (int p = 46; p <= 70; ++p)
    for (const auto& l : paginas[static_cast<size_t>(p)].lineas)
      if (l.tipo == data::TipoLinea::Ficha && l.sprite == "spr_items") {
        // A card's frame number in spr_items is the item's number, so picture and name are checked
        // against each other.
        EXPECT_EQ(l.texto, data::nombreItem(l.cuadro)) << "página " << p;
        mostrados.insert(l.cuadro);
      }
  // Runs over all items, so it catches one left out as well as a faction garment shown by mistake.
  // A set counts an item once even if several cards show it.
  for (int i = 0; i < data::kItems; ++i)
    EXPECT_EQ(mostrados.count(i), data::esPrendaDeFaccion(i) ? 0u : 1u) << i;
}

// The parchment hides what lies under it: spots of the page read the same over two places of
// the map, whatever the map shows there.
TEST_F(Manual, ThePageIsOpaque) {
  const int puntos[][2] = {{200, 120}, {320, 200}, {420, 160}, {260, 240}, {380, 100}};
  // Each point takes its own screenshot under the same name, overwriting the one before, so the
  // list follows the order of puntos.
  auto leer = [&](const std::string& nombre) {
    std::vector<uint32_t> v;
    for (auto [x, y] : puntos) v.push_back(pixelDibujado(s, nombre, x, y));
    return v;
  };
  s.frames(1);
  const auto mapaAqui = leer("mapa_aqui.png");
  abrir();
  const auto aqui = leer("pagina_aqui.png");
  cerrar();
  s.run("goto 84\nframes 2");
  const auto mapaAlla = leer("mapa_alla.png");
  // The lists differ as soon as one point does. Were the two maps alike at all five, equal pages
  // would say nothing about the parchment being opaque.
  ASSERT_NE(mapaAqui, mapaAlla) << "the two places must differ under the page";
  abrir();
  EXPECT_EQ(leer("pagina_alla.png"), aqui);
}

// --- the pictures ---------------------------------------------------------------------------

TEST(ManualArte, EveryPageIsAFrameAndItsContentFitsAboveTheFolio) {
  // No game is started: painting the pages needs only the sprite bank.
  harness::Scenario s;
  const rt::SpriteBank& bank = s.rt().sprites();
  const rt::Sprite* libro = bank.get(art::kSprManual);
  ASSERT_NE(libro, nullptr);
  EXPECT_EQ(libro->frameCount(), 115);
  EXPECT_EQ(bank.number("spr_flecha_der_manual"), art::kSprFlechaDerManual);
  EXPECT_EQ(bank.number("spr_indice_manual"), art::kSprIndiceManual);
  // Starts at 1, so the index is not measured. Each page is painted and hands back through fondo
  // how far down its content reaches.
  for (int p = 1; p < 115; ++p) {
    int fondo = 0;
    art::paintManualPage(bank, p, &fondo);
    EXPECT_LE(fondo, art::manualTextBottom()) << "la página " << p << " se desborda";
  }
}

// No table cell is cut short: a long cell wraps within its column, so every word of it must fit
// the column, as the page prints it two pixels in from each edge; and the wrapped rows still
// end above the folio (the test above).
TEST(ManualArte, EveryWordOfATableFitsItsColumn) {
  // The right-hand limit for the last column, which has no next column to end it.
  const int derecha = art::manual::kPageW - 22;
  const auto& paginas = data::paginasManual();
  int celdasLargas = 0;
  for (size_t p = 0; p < paginas.size(); ++p)
    for (const data::LineaManual& l : paginas[p].lineas) {
      const bool cabecera = l.tipo == data::TipoLinea::Cabecera;
      if (!cabecera && l.tipo != data::TipoLinea::Fila) continue;
      std::vector<std::string> celdas;
      // Splits the line at each bar, keeping empty cells: "a||b" gives "a", "" and "b". The last
      // cell has no bar after it, so substr takes the rest and the loop ends there.
      for (size_t i = 0;;) {
        size_t barra = l.texto.find('|', i);
        celdas.push_back(l.texto.substr(i, barra == std::string::npos ? barra : barra - i));
        if (barra == std::string::npos) break;
        i = barra + 1;
      }
      // Stops at the shorter of the two lists, so a cell without a column is not measured.
      for (size_t c = 0; c < celdas.size() && c < l.columnas.size(); ++c) {
        const int siguiente = c + 1 < l.columnas.size() ? l.columnas[c + 1] : derecha;
        // The 4 is the two pixels kept free at each edge. Columns starting at 20 and 120, for
        // instance, leave 120 - 20 - 4 = 96 for the text.
        const int ancho = siguiente - l.columnas[c] - 4;
        // Header cells are wrapped and measured with the same flag, so that both steps use the
        // same lettering.
        const auto renglones = art::manual::wrap(celdas[c], ancho, cabecera);
        celdasLargas += renglones.size() > 1;
        for (const std::string& r : renglones)
          EXPECT_LE(art::manual::lineWidth(r, cabecera), ancho)
              << "page " << p << ": \"" << celdas[c] << "\"";
      }
    }
  // Shows that some cells really did wrap; otherwise the wrapping would go untested without anyone
  // noticing.
  EXPECT_GT(celdasLargas, 0) << "the spells' and the regions' long names wrap";
}

// The index and a page of each kind of chapter, for a person to look at (the `review` label).
TEST(ManualReview, TheIndexAndChapterPages) {
  // Nothing is asserted here: the pictures are left in the test's temporary folder. The large
  // display makes them easier to read.
  harness::Scenario s("display 1800 1080");
  s.newGame();
  game::abrirManual();
  s.frames(2);
  const std::string dir = ::testing::TempDir();
  s.run("screenshot " + dir + "manual_indice.png");
  for (int p : {2, 3, 16, 17, 39, 43, 47, 72, 79, 88, 97, 100, 102}) {
    s.rt().the<manual>()->pagina = p;
    // The new page needs a frame before the screenshot, so that the picture shows it and not the
    // previous one.
    s.frames(1);
    s.run("screenshot " + dir + "manual_" + std::to_string(p) + ".png");
  }
}

}  // namespace
