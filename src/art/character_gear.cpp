// Registers the weapon and shield overlays: every weapon in its sixteen held frames, every
// shield on the arm in the four directions with its bob.
#include "art/character_gear.h"

#include <iterator>
#include <string>

#include "art/painter.h"

namespace art {

namespace gear {

namespace {

// By item, spr_arma_1 first.
constexpr WeaponDesign kWeapons[kWeaponCount] = {
    {Kind::Short, dagger},        {Kind::Short, fineDagger},     {Kind::Short, ornateDagger},
    {Kind::Short, templarDagger}, {Kind::Short, assassinDagger}, {Kind::Short, shortSword},
    {Kind::Short, broadsword},    {Kind::Short, sabre},          {Kind::Short, warAxe},
    {Kind::Long, twoHandedSword}, {Kind::Short, mace},           {Kind::Long, battleAxe},
    {Kind::Long, halberd},        {Kind::Short, flamingBlade},   {Kind::Long, darkGreatsword},
    {Kind::Staff, woodenStaff},   {Kind::Staff, druidStaff},     {Kind::Staff, mageStaff},
    {Kind::Bow, simpleBow},       {Kind::Bow, reinforcedBow},    {Kind::Bow, compositeBow},
    {Kind::Bow, darkBow},         {Kind::Bow, markedLongbow},    {Kind::Bow, jewelledLongbow},
    {Kind::Bow, elvenBow},        {Kind::Staff, legendaryStaff},
};
// The last shield takes 9546 + 3 - 1 = 9548. Shield numbers follow the weapon count, so one more
// weapon moves every shield up by one, and this stops the build if they outgrow the range.
static_assert(kSprEscudo1 + kShieldCount - 1 <= kLastGearSprite);

rt::Sprite& addSprite(rt::SpriteBank& bank, const std::string& name, int number) {
  return addBoxedSprite(bank, name, number, kGearSize, kGearSize, kGearOriginX, kGearOriginY,
                        kGearFrames);
}

}  // namespace

// The index counts from 0 and must stay below kWeaponCount: spr_arma_1 is index 0 and spr_arma_26
// is index 25.
const WeaponDesign& weaponDesign(int index) { return kWeapons[index]; }

}  // namespace gear

void paintCharacterGear(rt::SpriteBank& bank) {
  for (int i = 0; i < kWeaponCount; ++i) {
    const gear::WeaponDesign& w = gear::weaponDesign(i);
    // Names count from 1 but numbers from the base, so i = 25 gives spr_arma_26 with number 9545,
    // just before the first shield.
    rt::Sprite& s = gear::addSprite(bank, "spr_arma_" + std::to_string(i + 1), kSprArma1 + i);
    for (int step = 0; step < kGearSteps; ++step) {
      // The model depends on the step alone, so it is built once and posed in four directions.
      const gear::Model model = w.build(step);
      // Left (2) at step 3 lands in frame 11. Only facing up passes a mask, the other directions
      // hide nothing.
      for (int d = 0; d < 4; ++d)
        gear::render(s.frames[4 * d + step], model, gear::weaponPose(w.kind, d, step),
                     d == 1 ? gear::hiddenFacingUp : nullptr);
    }
  }
  for (int i = 0; i < kShieldCount; ++i) {
    rt::Sprite& s = gear::addSprite(bank, "spr_escudo_" + std::to_string(i + 1), kSprEscudo1 + i);
    // Shields share no model between directions, so the frames are simply filled in order from 0
    // to 15.
    for (int d = 0; d < 4; ++d)
      for (int step = 0; step < kGearSteps; ++step)
        gear::paintShield(s.frames[4 * d + step], i, d, step);
  }
}

}  // namespace art
