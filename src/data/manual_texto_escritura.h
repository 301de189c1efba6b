// How the manual's chapters write their pages: a small pen that appends lines to one page at a
// time. Shared by the files that write the chapters; not used outside the manual's content.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "data/manual_texto.h"

namespace data::manual {

class Pluma {
 public:
  explicit Pluma(std::vector<PaginaManual>& paginas) : paginas_(paginas) {}

  // Writes on page p from now on.
  Pluma& en(int p) {
    actual_ = p;
    return *this;
  }
  Pluma& titulo(std::string t) { return poner(linea(TipoLinea::Titulo, std::move(t))); }
  Pluma& seccion(std::string t) { return poner(linea(TipoLinea::Seccion, std::move(t))); }
  Pluma& parrafo(std::string t) { return poner(linea(TipoLinea::Parrafo, std::move(t))); }
  Pluma& vineta(std::string t) { return poner(linea(TipoLinea::Vineta, std::move(t))); }
  Pluma& espacio() { return poner(linea(TipoLinea::Espacio, "")); }
  Pluma& mapa() { return poner(linea(TipoLinea::MapaMundo, "")); }
  // Columns by their left edges in page pixels (the text block runs from 22 to 410).
  Pluma& columnas(std::initializer_list<int> c) {
    columnas_ = c;
    return *this;
  }
  Pluma& cabecera(std::string t) { return poner(conColumnas(TipoLinea::Cabecera, std::move(t))); }
  Pluma& fila(std::string t) { return poner(conColumnas(TipoLinea::Fila, std::move(t))); }
  Pluma& ficha(std::string sprite, int cuadro, std::string nombre, std::vector<std::string> detalle,
               std::string cabeza = "", int altoCabeza = 0) {
    LineaManual l = linea(TipoLinea::Ficha, std::move(nombre));
    l.detalle = std::move(detalle);
    l.sprite = std::move(sprite);
    l.cuadro = cuadro;
    l.cabeza = std::move(cabeza);
    l.altoCabeza = altoCabeza;
    return poner(std::move(l));
  }
  Pluma& dibujo(std::string sprite, int cuadro, std::string texto) {
    LineaManual l = linea(TipoLinea::Dibujo, std::move(texto));
    l.sprite = std::move(sprite);
    l.cuadro = cuadro;
    return poner(std::move(l));
  }

 private:
  static LineaManual linea(TipoLinea tipo, std::string texto) {
    LineaManual l;
    l.tipo = tipo;
    l.texto = std::move(texto);
    return l;
  }
  LineaManual conColumnas(TipoLinea tipo, std::string t) {
    LineaManual l = linea(tipo, std::move(t));
    l.columnas = columnas_;
    return l;
  }
  Pluma& poner(LineaManual l) {
    if (actual_ >= 0 && actual_ < static_cast<int>(paginas_.size()))
      paginas_[static_cast<size_t>(actual_)].lineas.push_back(std::move(l));
    return *this;
  }
  std::vector<PaginaManual>& paginas_;
  int actual_ = 0;
  std::vector<int> columnas_;
};

// A number as the guide prints it: whole numbers without decimals, others with one.
std::string numero(double v);
// Item i's picture in "spr_items".
inline constexpr const char* kSprItems = "spr_items";

// The chapters, one per file.
void escribirControles(Pluma& p);  // pages 2 to 14
void escribirPersonaje(Pluma& p);  // pages 15 to 28: races, classes, attributes, skills
void escribirCombate(Pluma& p);    // pages 29 to 37
void escribirMagia(Pluma& p);      // pages 38 to 45
void escribirObjetos(Pluma& p);    // pages 46 to 70
void escribirCriaturas(Pluma& p);  // pages 71 to 86: creatures, animals and pets
void escribirCiudades(Pluma& p);   // pages 87 to 99: towns, jobs, factions
void escribirMundo(Pluma& p);      // pages 100 to 114

}  // namespace data::manual
