// How the player is drawn: body (clothes, naked, ghost or boat), head, helmet, the name in the
// colour of its alignment and faction, the pioneer badge, the faction tag and the magic words.
#include <cmath>
#include <string>

#include "data/dibujos_personaje.h"
#include "game/colores.h"
#include "game/controllers.h"
#include "game/inventario.h"
#include "game/mensajes.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

rt::Color colorDelNombre(const pj& p) {
  if (p.invisible) return {255, 255, 0};
  if (!p.pk) return p.esArmada ? rt::Color{42, 187, 192} : rt::Color{65, 134, 175};
  return p.esLegion ? rt::Color{202, 87, 97} : rt::Color{199, 16, 26};
}

// The clothes worn: the first equipped slot of the inventory that holds a garment.
int ropaEquipada(rt::Runtime& r) {
  const inventario* inv = r.the<inventario>();
  if (!inv) return -1;
  for (size_t i = 0; i < inv->tipoInv.size(); ++i)
    if (inv->tipoInv[i] == data::TipoItem::Ropa && inv->equipadoInv[i]) return inv->indiceInv[i];
  return -1;
}

// A text with a black shadow one pixel down and right of where it is drawn.
void conSombra(rt::Canvas& c, double x, double y, double sombraDy, const std::string& t,
               rt::Color color) {
  c.setColor(kNegro);
  c.text(x + 1, y + sombraDy, t);
  c.setColor(color);
  c.text(x, y, t);
}

std::string barca(const pj& p) {
  if (p.muerto) return "spr_barca_muerto";
  if (p.esArmada) return "spr_barca_Ciuda";
  if (p.esLegion) return "spr_barca_PK";
  return "spr_barca";
}

}  // namespace

void pj::onDraw() {
  rt::Canvas& c = rt().canvas();
  const rt::SpriteBank& s = rt().sprites();
  bool vivo = !muerto, enBarca = navega;
  double alpha = invisible || !vivo ? 0.5 : 1;
  if (!vivo && enBarca) alpha = 0.85;
  c.setAlpha(alpha);
  if (sprite_index >= 0)
    c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, image_blend, alpha);
  int frameCabeza = static_cast<int>(image_index) / 5;

  // The picture chosen here shows from the next frame on.
  if (!enBarca && vivo) {
    if (desnudo) {
      sprite_index =
          s.number(data::cuerpoDesnudo(static_cast<int>(nroRaza), static_cast<int>(genero)));
      ropaIndexada = false;
    } else if (!ropaIndexada) {
      std::string cuerpo = data::cuerpoDeRopa(ropaEquipada(rt()));
      if (!cuerpo.empty()) {
        sprite_index = s.number(cuerpo);
        ropaIndexada = true;
      }
    }
    double dy = data::razaBaja(static_cast<int>(nroRaza)) ? -28 : -36;
    c.sprite(static_cast<int>(sprCabeza), frameCabeza, x, y + dy, 1, 1, 0, rt::kWhite, alpha);
    if (cascoActual >= 0) {
      std::string casco = data::dibujoDeCasco(cascoActual);
      if (!casco.empty())
        c.sprite(s.number(casco), frameCabeza, x, y + dy, 1, 1, 0, rt::kWhite, alpha);
    }
  } else if (!enBarca) {
    sprite_index = s.number("spr_muerto");
    c.sprite(s.number("spr_cabeza_muerto"), frameCabeza, x, y - 27, 1, 1, 0, rt::kWhite, alpha);
    alpha = 1;
    c.setAlpha(alpha);
  } else {
    sprite_index = s.number(barca(*this));
    ropaIndexada = false;
  }

  rt::Color color = colorDelNombre(*this);
  c.setFont(rt::Font::Bold8);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Top);
  conSombra(c, x, y + 2, -1, nombre, color);

  auto* o = rt().the<opciones>();
  if (insigniaPionero && o && o->opcionInsigniaPionero > 0.5) {
    double w = c.textWidth(nombre);
    c.sprite(s.number("spr_insignia"), 0, x - std::floor(w / 2) - 12, y + 3, 1, 1, 0, rt::kWhite,
             alpha);
  }

  std::string etiqueta = esLegion ? "<Legión Oscura>" : esArmada ? "<Armada Imperial>" : "";
  if (!etiqueta.empty()) conSombra(c, x, y + 13, -1, etiqueta, color);

  if (dicePalabrasMagicas) dibujarPalabrasMagicas(c, x, y, palabrasMagicas);
  c.setAlpha(1);
}

}  // namespace game
