#include "simulated_players/charla_persona.h"

#include "data/charla_ia.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "map/mapas_mundo.h"
#include "runtime/runtime.h"
#include "simulated_players/objetivos_ia.h"

namespace game {

namespace {

constexpr double kTiempoLineaIA = 300;

bool algunEnojo(const persona& ia) {
  return ia.yaHabloEnojado1 || ia.yaHabloEnojado2 || ia.yaHabloEnojado3;
}

// The first stage not yet reached whose time has come; each makes it speak at once.
void subirEnojo(persona& ia) {
  struct Etapa {
    bool& alcanzada;
    double desde;
  };
  Etapa etapas[] = {{ia.yaHabloEnojado1, data::kEnojo1},
                    {ia.yaHabloEnojado2, data::kEnojo2},
                    {ia.yaHabloEnojado3, data::kEnojo3}};
  for (Etapa& e : etapas)
    if (!e.alcanzada && ia.tiempoEnView >= e.desde) {
      e.alcanzada = true;
      ia.yaHablo = false;
      return;
    }
}

// The last stage: a member stays loyal, anyone else turns criminal.
const char* ultimoEnojo(persona& ia, int b) {
  if (ia.rangoFaccion > 0) return data::kEnojoIA[static_cast<size_t>(b)].leal;
  ia.pk = true;
  return data::kEnojoIA[static_cast<size_t>(b)].enojado;
}

int sortearLineaEnojo(rt::Random& azar) { return static_cast<int>(azar.integer(0, 2)); }

// What it says now to the player `p`, the draw a of 0 to 4 made. May turn an annoyed citizen
// without a faction criminal. An empty line says nothing.
const char* elegirLineaIA(persona& ia, const pj& p, int a) {
  rt::Runtime& r = ia.rt();
  const bool segura = esZonaSegura(), vivo = !p.muerto;
  const persona* rival = elegirIAObjetivoIA(ia, false);
  const data::LineasCharlaIA& t = data::kCharlaIA[static_cast<size_t>(a)];
  if ((ia.enemigo && vivo) || (rival && (ia.pk || rival->pk))) {
    if (p.invisible && !rival && !segura) return data::kCharlaMuestrate;
    return segura ? t.amenaza : t.burla;
  }
  if (!((!ia.enemigo && vivo) || (rival && !ia.pk && !rival->pk))) return "";
  if (p.invisible) {
    const char* linea = rival ? "" : data::kCharlaHayAlguien;
    if (p.pk || ia.pk || !algunEnojo(ia)) return linea;
    if (ia.tiempoEnView < data::kEnojo3) return data::kCharlaQuienquiera;
    // Turned against a player it cannot see, it looks for a new goal at once.
    const bool seVuelveCriminal = ia.rangoFaccion <= 0;
    const char* enojo = ultimoEnojo(ia, sortearLineaEnojo(r.random()));
    if (seVuelveCriminal) ia.alarm[kAlarmaObjetivoPersona] = 1;
    return enojo;
  }
  const int b = sortearLineaEnojo(r.random());
  if (ia.tiempoEnView >= data::kEnojo3) return ultimoEnojo(ia, b);
  if (ia.tiempoEnView >= data::kEnojo2) return data::kEnojoIA[static_cast<size_t>(b)].vete;
  if (ia.tiempoEnView >= data::kEnojo1) return data::kEnojoIA[static_cast<size_t>(b)].dejame;
  return segura ? t.pueblo : t.saludo;
}

}  // namespace

void charlaPersona(persona& ia) {
  rt::Runtime& r = ia.rt();
  const pj* p = r.the<pj>();
  if (!p) return;
  if (!p->muerto && !ia.agitando && !esZonaSegura()) ia.tiempoEnView += 1;
  if (!ia.muerto && !ia.pk && !p->pk) subirEnojo(ia);
  if (!ia.muerto && !ia.yaHablo && !ia.dicePalabrasMagicas) {
    quitarTextosDe(ia);
    const int a = static_cast<int>(r.random().integer(0, 4));
    const bool festeja = ia.gano;
    ia.gano = false;
    ia.yaHablo = true;
    const char* linea =
        festeja ? data::kCharlaIA[static_cast<size_t>(a)].festejo : elegirLineaIA(ia, *p, a);
    if (*linea) mostrarInfo(r, linea, colorRGB(255, 255, 255), kTiempoLineaIA, &ia);
  }
  if (p->pk) {
    ia.tiempoEnView = 0;
    ia.yaHabloEnojado1 = ia.yaHabloEnojado2 = ia.yaHabloEnojado3 = false;
  }
}

}  // namespace game
