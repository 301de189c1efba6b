// Every key of the save names a field of its kind, of the key's type: the writer and the load
// reach fields by these names, and a key that names nothing is silently skipped by both.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "frontend/claves_partida.h"
#include "harness/scenario.h"
#include "runtime/field_access.h"
#include "runtime/runtime.h"

namespace {

using game::ClavePartida;
using game::TipoClave;

// Keys that name no field today, as "kind.key": the player's picture is the instance's own
// sprite_index, which the save reaches directly. The list may only shrink: a listed key that
// gains a field fails the test until it is taken off.
const std::vector<std::string> kSinCampo = {"pj.sprite_index"};

// A text key holds a text field; every other key (sprites included, which the save writes by
// name but the field keeps by number) holds a number.
bool esTexto(TipoClave t) { return t == TipoClave::Texto; }

// The element that the key's indices pick out of its base field, reached without the key's own
// parsing; nullopt when the base is missing or an index falls outside it.
std::optional<rt::FieldRef> elemento(rt::Instance& i, const rt::FieldName& nombre) {
  std::optional<rt::FieldRef> f = rt::findField(i, nombre.base);
  for (size_t index : nombre.indices) {
    if (!f || !f->isArray() || index >= f->size()) return std::nullopt;
    f = f->at(index);
  }
  return f;
}

TEST(ClavesPartida, EveryKeyNamesAFieldOfItsKindWithTheKeysType) {
  harness::Scenario s;
  s.newGame();
  rt::Runtime& r = s.rt();
  int claves = 0;
  for (const game::SeccionPartida& sec : game::seccionesPartida()) {
    const std::string kind(r.kinds().name(sec.kind));
    ASSERT_FALSE(kind.empty()) << "the section's kind is registered: " << sec.kind;
    rt::Instance* i = r.firstOf(sec.kind, true);
    if (!i) i = r.createKind(sec.kind, 0, 0);
    ASSERT_NE(i, nullptr) << kind;
    for (const ClavePartida& c : sec.claves) {
      ++claves;
      SCOPED_TRACE(kind + "." + c.nombre);
      std::optional<rt::FieldName> nombre = rt::parseFieldName(c.nombre);
      ASSERT_TRUE(nombre) << "a key is a field name";
      std::optional<rt::FieldRef> campo = rt::findField(*i, c.nombre);
      if (std::find(kSinCampo.begin(), kSinCampo.end(), kind + "." + c.nombre) != kSinCampo.end()) {
        EXPECT_FALSE(campo) << "the key names a field now: take it off kSinCampo";
        continue;
      }
      ASSERT_TRUE(campo) << "no such field";
      EXPECT_EQ(campo->isText(), esTexto(c.tipo));
      EXPECT_EQ(campo->isNumber(), !esTexto(c.tipo));

      // The key reaches the element its indices name, not another one of the array.
      std::optional<rt::FieldRef> mismo = elemento(*i, *nombre);
      ASSERT_TRUE(mismo) << "the indices fall inside the field";
      if (campo->isText()) {
        const std::string antes = campo->text();
        campo->setText("marca");
        EXPECT_EQ(mismo->text(), "marca");
        campo->setText(antes);
      } else if (campo->isNumber()) {
        const double antes = campo->number();
        const double marca = antes == 1 ? 0 : 1;  // 0 and 1 fit every number type, flags too
        campo->setNumber(marca);
        EXPECT_EQ(mismo->number(), marca);
        campo->setNumber(antes);
      }
    }
  }
  EXPECT_GT(claves, 100) << "the sections hold the whole play set's keys";
}

}  // namespace
