// Every monster's sprite: its name, number, size, origin and walk frames per direction.
#include "art/creatures_monsters.h"
#include "art/creatures_monsters_kit.h"

namespace art {

namespace {

using namespace monsters;

// Small beasts stand inside their cell; the giants rise well above it, feet on the origin.
constexpr Kind kMonsterKinds[] = {
    {"npc_murcielago", kSprMurcielago, 32, 32, 16, 28, 2, paintBat},
    {"npc_serpiente", kSprSerpiente, 32, 32, 16, 29, 3, paintSnake},
    {"npc_esqueleto", kSprEsqueleto, 32, 48, 16, 46, 8, paintSkeleton},
    {"npc_bandido", kSprBandido, 32, 48, 16, 46, 5, paintBandit},
    {"npc_esqueleto_guerrero", kSprEsqueletoGuerrero, 32, 48, 16, 46, 8, paintSkeletonWarrior},
    {"npc_zombie", kSprZombie, 32, 48, 16, 46, 4, paintZombie},
    {"npc_lord_zombie", kSprLordZombie, 40, 56, 20, 54, 4, paintZombieLord},
    {"npc_goblin", kSprGoblin, 32, 40, 16, 38, 8, paintGoblin},
    {"npc_duende", kSprDuende, 32, 40, 16, 38, 8, paintSprite},
    {"npc_orco", kSprOrco, 40, 52, 20, 50, 8, paintOrc},
    {"npc_hormiga_gigante", kSprHormigaGigante, 40, 32, 20, 29, 8, paintAnt},
    {"npc_asesino", kSprAsesino, 32, 48, 16, 46, 5, paintAssassin},
    {"npc_ogro", kSprOgro, 56, 64, 28, 62, 5, paintOgre},
    {"npc_beholder", kSprBeholder, 48, 64, 24, 60, 6, paintBeholder},
    {"npc_liche", kSprLiche, 32, 52, 16, 50, 8, paintLich},
    {"npc_lord_orco", kSprLordOrco, 48, 60, 24, 58, 4, paintOrcLord},
    {"npc_dragon_pequenio", kSprDragonPequenio, 64, 56, 32, 52, 6, paintDragon},
    {"npc_golem", kSprGolem, 56, 64, 28, 62, 8, paintGolem},
    {"npc_escorpion", kSprEscorpion, 32, 32, 16, 29, 4, paintScorpion},
    {"npc_arania", kSprArania, 40, 36, 20, 31, 4, paintSpider},
    {"npc_viuda_negra", kSprViudaNegra, 48, 40, 24, 36, 4, paintWidow},
    {"npc_duende_molesto", kSprDuendeMolesto, 32, 40, 16, 38, 8, paintBlueSprite},
    {"npc_orco_brujo", kSprOrcoBrujo, 40, 52, 20, 50, 8, paintOrcShaman},
    {"npc_reina_medusa", kSprReinaMedusa, 40, 60, 20, 58, 9, paintMedusaQueen},
    {"npc_mago_malvado", kSprMagoMalvado, 32, 48, 16, 46, 5, paintEvilMage},
    {"npc_bruja", kSprBruja, 32, 48, 16, 46, 5, paintWitch},
    {"npc_medusa", kSprMedusa, 32, 52, 16, 50, 9, paintMedusa},
    {"npc_ozgarth", kSprOzgarth, 80, 96, 40, 94, 12, paintDemonLord},
};

}  // namespace

// Copies the name into a string the caller owns, so the result doesn't depend on the view staying
// alive. An empty name gives just the suffix.
std::string cabezaDeCriatura(std::string_view cabeza) { return std::string(cabeza) + "_criatura"; }

// Registers the table's rows in order, one addKind call each. A row's size is tied to its painter:
// the medusas take their centre and ground from img.w and img.h, but the skeleton is fixed around
// column 16 with its shadow on row 45. Changing such a row's width, height or origin means
// changing its painter too. In the table the x origin is half the width, and the y origin is two
// to five less than the height.
void paintMonsterSprites(rt::SpriteBank& bank) {
  for (const Kind& k : kMonsterKinds) addKind(bank, k);
}

}  // namespace art
