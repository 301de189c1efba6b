// The bag's item types are an enum in memory and their words by name, as the driver's dump and
// set reach them: a new character's kit reads as its words, and a word that names no type set
// by name leaves the slot's type empty.
#include <gtest/gtest.h>

#include <string>

#include "game/inventario.h"
#include "harness/scenario.h"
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

}  // namespace
