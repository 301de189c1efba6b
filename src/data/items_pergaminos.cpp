// The spell scrolls: scroll 120 + n teaches spell n and bears its name.
#include <array>

#include "data/items.h"

namespace data::tablas {

namespace {

constexpr int kPrimerPergamino = 120;

constexpr const char* kNombresHechizo[] = {
    "Curar Veneno",
    "Curar Heridas Leves",
    "Curar Heridas Graves",
    "Remover Parálisis",
    "Invisibilidad",
    "Dardo Mágico",
    "Flecha Mágica",
    "Flecha Eléctrica",
    "Misil Mágico",
    "Tormenta de Fuego",
    "Descarga Eléctrica",
    "Apocalipsis",
    "Paralizar",
    "Inmovilizar",
    "Llamado a la Naturaleza",
    "Invocar Zombies",
    "Invocar Elemental de Agua",
    "Invocar Elemental de Tierra",
    "Invocar Elemental de Fuego",
    "Invocar Mascotas",
};

// Arquero and Guerrero have no mana; the last three summons are the Druida's alone.
constexpr int kPrimerHechizoDeDruida = 17;

}  // namespace

void ponerPergaminos(Catalogo& c) {
  for (int n = 0; n < static_cast<int>(std::size(kNombresHechizo)); ++n) {
    DatosItem& item = c[kPrimerPergamino + n];
    item.tipoItem = "hechizo";
    ponerClases(item, n < kPrimerHechizoDeDruida ? todasMenos({0, 6}) : clases({5}));
    item.nombreMostradoItem = kNombresHechizo[n];
  }
}

}  // namespace data::tablas
