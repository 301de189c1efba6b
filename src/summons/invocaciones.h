// The summoning of creatures by the spells and the calling of the tamed pets, as the player's
// casts reach them. Until the summoned creatures exist, a summons that passes its refusals
// brings nothing and reports that nothing was done.
#pragma once

namespace game {

// 1 when the creatures came; 0 after a refusal shown over the player (too little mana, a safe
// zone, water at the touched cell) or when nothing could come.
int invocarCriatura(double consumoMana, int NPCHechizo, int cantidadInvocaciones, int device);
int invocarGuardarMascotas(int device);
// Whether the book holds the spell that calls the pets.
int puedeInvocarMascotas();

}  // namespace game
