// The bag's and the ground piles' item types are an enum in memory and their words by name, as
// the driver's dump and set and the saves reach them: a new character's kit reads as its words,
// and a word that names no type set by name leaves the type empty.
#include <gtest/gtest.h>

#include <string>

#include "game/inventario.h"
#include "harness/scenario.h"
#include "items/suelo.h"
#include "runtime/field_access.h"

namespace {

TEST(TipoInv, ReadAndSetByNameAsWords) {
  harness::Scenario s;
  ASSERT_TRUE(s.newGame());
  auto* inv = s.rt().the<game::inventario>();
  ASSERT_NE(inv, nullptr);
  inv->vaciarSlot(0);
  inv->vaciarSlot(1);
  inv->llenarSlot(0, data::item::kDaga, 1);
  inv->llenarSlot(1, data::item::kManzana, 3);

  auto palabra = [&](int slot) {
    auto ref = rt::findField(*inv, "tipoInv[" + std::to_string(slot) + "]");
    return ref ? ref->text() : std::string("?");
  };
  EXPECT_EQ(palabra(0), "arma");
  EXPECT_EQ(palabra(1), "comida");

  struct Caso {
    const char* palabra;
    data::TipoItem tipo;
  };
  const Caso casos[] = {{"ropa", data::TipoItem::Ropa},
                        {"runa", data::TipoItem::Runa},
                        {"espada", data::TipoItem::Ninguno},
                        {"", data::TipoItem::Ninguno}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.palabra);
    auto ref = rt::findField(*inv, "tipoInv[1]");
    ASSERT_TRUE(ref && ref->isText());
    ref->setText(c.palabra);
    EXPECT_EQ(inv->tipoInv[1], c.tipo);
    EXPECT_EQ(palabra(1), data::palabraTipo(c.tipo));
    EXPECT_EQ(inv->tipoInv[0], data::TipoItem::Arma) << "the neighbour keeps its type";
  }
}

TEST(TipoInv, APileDroppedFromTheBagKeepsTheSlotsTypeAndReadsAsItsWord) {
  harness::Scenario s;
  ASSERT_TRUE(s.newGame());
  auto* inv = s.rt().the<game::inventario>();
  ASSERT_NE(inv, nullptr);
  s.rt().destroyAll<game::item_basic>();
  inv->vaciarSlot(2);
  inv->llenarSlot(2, data::item::kPocionRoja, 4);
  ASSERT_TRUE(inv->tirar(2, 4));
  auto* pila = s.rt().first<game::item>();
  ASSERT_NE(pila, nullptr);
  EXPECT_EQ(pila->tipo, data::TipoItem::Pocion);

  auto ref = rt::findField(*pila, "tipo");
  ASSERT_TRUE(ref && ref->isText());
  EXPECT_EQ(ref->text(), "pocion");
  for (const char* w : {"flecha", "laud", "barca", "", "pocion "}) {
    SCOPED_TRACE(w);
    ref->setText(w);
    data::TipoItem esperado = data::tipoDePalabra(w);
    EXPECT_EQ(pila->tipo, esperado);
    EXPECT_EQ(ref->text(), data::palabraTipo(esperado));
  }
  EXPECT_EQ(pila->tipo, data::TipoItem::Ninguno) << "a word with a stray blank names no type";
}

}  // namespace
