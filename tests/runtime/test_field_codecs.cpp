// The numbers a typed field shows to the save and the driver: flags as 0 or 1, references that
// can mean the player as 30, none as -1 and an instance as its id.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/fields.h"
#include "runtime/types.h"

namespace {

// The threshold itself is false: 0.5 clears the flag and 0.51 sets it. NaN compares false with
// everything, so it clears the flag too.
TEST(FieldCodecs, AFlagIsTrueExactlyAboveOneHalfAndReadsAsZeroOrOne) {
  struct Case {
    double puesto;
    bool valor;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case c : {Case{0, false}, Case{0.5, false}, Case{0.51, true}, Case{1, true},
                       Case{-1, false}, Case{2, true}, Case{nan, false}}) {
    // Starts as the opposite of the expected value, so setNumber has to write in every row.
    bool flag = !c.valor;
    rt::FieldRef ref(flag);
    ref.setNumber(c.puesto);
    EXPECT_EQ(flag, c.valor) << c.puesto;
    EXPECT_EQ(ref.number(), c.valor ? 1.0 : 0.0) << c.puesto;
  }
}

TEST(FieldCodecs, AReferenceKeepsThePlayerNoneAndAnIdApart) {
  struct Case {
    double numero;
    rt::InstanceOrPlayer ref;
  };
  const rt::InstanceId id = rt::kFirstInstanceId + 4;
  for (const Case& c :
       {Case{30, rt::InstanceOrPlayer::thePlayer()}, Case{-1, rt::InstanceOrPlayer::none()},
        Case{double(id), rt::InstanceOrPlayer::instance(id)},
        Case{double(rt::kFirstInstanceId), rt::InstanceOrPlayer::instance(rt::kFirstInstanceId)}}) {
    // Starts as a set reference, so the row with -1 has to clear it and the row with 30 has to
    // replace it.
    rt::InstanceOrPlayer campo = rt::InstanceOrPlayer::instance(7);
    rt::FieldRef ref(campo);
    ref.setNumber(c.numero);
    EXPECT_EQ(campo, c.ref) << c.numero;
    EXPECT_EQ(ref.number(), c.numero) << "round trip of " << c.numero;
  }
  EXPECT_TRUE(rt::InstanceOrPlayer::none().isNone());
  EXPECT_FALSE(rt::InstanceOrPlayer::thePlayer().isNone()) << "the player is not none";
  EXPECT_EQ(rt::InstanceOrPlayer::thePlayer().toNumber(), rt::kPlayerRef);
}

// 1e12 is finite and whole, so being a proper number is not enough: the value must also be in
// range.
TEST(FieldCodecs, ANumberNoIdCanBeSetsAReferenceToNone) {
  for (double v :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 1e12, -1e12}) {
    EXPECT_EQ(rt::InstanceOrPlayer::fromNumber(v), rt::InstanceOrPlayer::none()) << v;
  }
}

}  // namespace

namespace {

TEST(FieldCodecs, AWholeCountTruncatesAndSaturatesWhatItCannotHold) {
  struct Case {
    double puesto;
    int valor;
  };
  // Truncation goes towards zero, so -2.5 gives -2, where a floor would give -3. Values past
  // either end stop at that end, and NaN becomes 0.
  const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  for (const Case c :
       {Case{0, 0}, Case{3, 3}, Case{3.7, 3}, Case{-1, -1}, Case{-2.5, -2}, Case{1e12, hi},
        Case{-1e12, lo}, Case{std::numeric_limits<double>::infinity(), hi},
        Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    int cuenta = 99;
    rt::FieldRef ref(cuenta);
    ref.setNumber(c.puesto);
    EXPECT_EQ(cuenta, c.valor) << c.puesto;
    // Reads back what was stored, not what was put in: after 3.7 it reads 3.
    EXPECT_EQ(ref.number(), double(c.valor)) << c.puesto;
  }
}

}  // namespace
