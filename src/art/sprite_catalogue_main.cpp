// sprite_catalogue OUT.cpp: paints every family of sprites once, at build time, and writes the
// table of which family paints which sprite, so that the game can declare every sprite at start
// and paint a family only when one of its pictures is first needed.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "art/sprites_base.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
    return 2;
  }
  rt::SpriteBank bank;
  std::set<int> seen;
  std::string rows;
  const auto families = art::spriteFamilies();
  for (size_t f = 0; f < families.size(); ++f) {
    const size_t before = bank.numbers().size();
    const uint64_t version = bank.version();
    families[f](bank);
    const size_t added = bank.numbers().size() - before;
    // A family replacing a sprite (an add under a taken number) bumps the version without a
    // new number; lazily painted, which one wins would depend on the order of look-ups.
    if (bank.version() - version != added) {
      std::fprintf(stderr, "sprite_catalogue: family %zu adds a sprite under a taken number\n", f);
      return 1;
    }
    for (size_t i = before; i < bank.numbers().size(); ++i) {
      const int number = bank.numbers()[i];
      const std::string name(bank.name(number));
      if (name.find_first_of("\"\\\n") != std::string::npos || !seen.insert(number).second) {
        std::fprintf(stderr, "sprite_catalogue: bad sprite %d '%s'\n", number, name.c_str());
        return 1;
      }
      rows +=
          "    {\"" + name + "\", " + std::to_string(number) + ", " + std::to_string(f) + "},\n";
    }
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Generated at build time by sprite_catalogue from the sprite painters.\n"
         "#include \"app/sprite_catalogue.h\"\n\n"
         "namespace game {\n\n"
         "std::span<const SpriteEntry> spriteCatalogue() {\n"
         "  static constexpr SpriteEntry kEntries[] = {\n"
      << rows
      << "  };\n"
         "  return kEntries;\n"
         "}\n\n"
         "}  // namespace game\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "sprite_catalogue: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
