// The summoned creatures' pictures: a spirit wolf and a risen zombie, drawn like their wild
// kin but pale, glowing and ringed by a faint aura, and the three elementals, each a living
// swirl of its element.
#pragma once

namespace rt {
class SpriteBank;
}

namespace art {

constexpr int kSprLoboInvocado = 10130;
constexpr int kSprZombieInvocado = 10131;
constexpr int kSprEleAgua = 10132;
constexpr int kSprEleTierra = 10133;
constexpr int kSprEleFuego = 10134;

void paintSummonSprites(rt::SpriteBank& bank);

}  // namespace art
