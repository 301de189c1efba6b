// What simulated players say to the player. The first five columns are picked by one draw of
// 0 to 4, the four annoyance columns by one draw of 0 to 2.
#pragma once

#include <array>

namespace data {

// Lines by the draw of 0 to 4.
struct LineasCharlaIA {
  const char* burla;    // to a foe, outside a safe zone
  const char* amenaza;  // to a foe, in a safe zone
  const char* saludo;   // to a friend, outside a safe zone
  const char* pueblo;   // to a friend, in a safe zone
  const char* festejo;  // after a kill
};

// clang-format off
inline constexpr std::array<LineasCharlaIA, 5> kCharlaIA = {{
    {"¡En guardia!", "Que no te vea fuera de la ciudad...", "Que tal...",
     "Hogar, dulce hogar...", "¡Has caído! ¡Jajaja!"},
    {"¡Te haré pedazos!", "Ve con ciudado... Jajaja", "Buenos días, viajero",
     "Ten cuidado ¡Afuera hay muchos criminales!", "He triunfado una vez más..."},
    {"¡Muere, gusano!", "¡Si te encuentro afuera las pagarás!", "Lindo día ¿Eh?",
     "¿Es seguro allá afuera?", "Eres débil..."},
    {"¡Esto será fácil! Jajaja", "Mantente alerta... Jajaja", "¿Entrenando un poco?",
     "Amo esta ciudad...", "¡Eso fue corto!"},
    {"Eres historia...", "Ja, te ha salvado la protección de la ciudad", "¡Saludos, Noble!",
     "Este pueblo me recuerda a mi hogar...", "Lástima... ¡Jajaja!"},
}};

// Lines of a citizen kept in view, by the draw of 0 to 2.
struct LineasEnojoIA {
  const char* dejame;   // from 1800 frames
  const char* vete;     // from 2700
  const char* enojado;  // from 3600, without a faction: it turns criminal
  const char* leal;     // from 3600, a faction member
};

inline constexpr std::array<LineasEnojoIA, 3> kEnojoIA = {{
    {"Déjame solo...", "Lárgate. ¡Ahora!", "¡Te lo advertí!",
     "De no ser por mi lealtad la habrías pagado..."},
    {"Vete por favor, necesito soledad", "En tu lugar me largaría...", "¡Ahora me las pagarás!",
     "No vales la pena..."},
    {"¿Podrías retirarte? Gracias...", "Vete si quieres sobrevivir...",
     "Si lo quieres de la forma difícil...",
     "¡En otro momento de mi vida te habría aniquilado!"},
}};
// clang-format on

inline constexpr const char* kCharlaMuestrate = "¡Muéstrate! Cobarde...";
inline constexpr const char* kCharlaHayAlguien = "¿Hay alguien ahí?";
inline constexpr const char* kCharlaQuienquiera = "¡Quienquiera que seas, vete!";

// Frames of calm in view at which each stage of annoyance comes.
inline constexpr double kEnojo1 = 1800, kEnojo2 = 2700, kEnojo3 = 3600;

}  // namespace data
