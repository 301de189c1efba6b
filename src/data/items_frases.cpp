// Items described by a sentence of their own, with no band prefix, and their base prices.
#include "data/items.h"

namespace data::tablas {

namespace {

// Each row describes one catalogue item. Its name stands in kOtros under the same index: 217 is
// "Flecha Paralizante" there and "Paraliza a la víctima" here.
struct FilaFrase {
  int indice;
  // Literal text: a figure inside it, such as the 15% of 141 and 142, is not computed from
  // anything in this table and has to be edited by hand if the effect changes.
  const char* frase;
  double valor;
};

constexpr FilaFrase kFrases[] = {
    {28, "Necesaria para fabricar objetos de sastrería", 30},
    {141, "Restaura un 15% de vida", 5},
    {142, "Restaura un 15% de maná", 6},
    {143, "Cura el envenenamiento", 3},
    {144, "Necesaria para poder navegar", 16666},
    {145, "Permite teletransportarte a tu hogar al morir", 500},
    {146, "Necesaria para fabricar objetos de carpintería", 1},
    {147, "Herramienta de trabajo para la tala", 100},
    {148, "Necesarios para fabricar lingotes de hierro", 2},
    {149, "Necesarios para fabricar lingotes de plata", 3},
    {150, "Necesarios para fabricar lingotes de oro", 4},
    {151, "Necesario para fabricar objetos de herrería", 16},
    {152, "Necesario para fabricar objetos de herrería", 54},
    {153, "Necesario para fabricar objetos de herrería", 136},
    {154, "Herramienta de trabajo para la minería", 100},
    {155, "Herramienta de trabajo para la pesca", 100},
    {156, "Herramienta de trabajo para la pesca", 250},
    {157, "Herramienta de trabajo para la carpintería", 100},
    {158, "Herramienta de trabajo para la herrería", 100},
    {159, "Herramienta de trabajo para la sastrería", 100},
    {160, "Piel obtenida de un Oso Pardo", 60},
    {161, "Piel obtenida de un Oso Polar", 240},
    {162, "Piel obtenida de un Lobo Invernal", 120},
    // The spelling is the game's own text.
    {163, "Restos del legendario dragón. Premiten fabricar objetos", 500000},
    {217, "Paraliza a la víctima", 6},
    {218, "Aumenta la agilidad temporalmente", 20},
    {219, "Aumenta la fuerza temporalmente", 40},
    {220, "Remueve la parálisis a costa de 1/3 de la vida actual", 250},
    {221, "Te vuelve invisible dejándote casi agonizante", 500},
};

}  // namespace

void ponerFrases(Descripciones& d) {
  // The braces replace the whole entry at once: 144 becomes defined, with its sentence and the
  // value 16666. Items without a row are left untouched. No index here lies in 164 to 211, so this
  // and ponerDefensaFaccion never write the same entry.
  for (const FilaFrase& f : kFrases) d[f.indice] = {true, f.frase, f.valor};
}

}  // namespace data::tablas
