// Snapping the player onto the cell centre ahead of it.
#pragma once

namespace game {

class pj;

// Runs as the player: moves it along its facing to the next cell centre (odd multiples of 16)
// and ends any step, the overlays' walk included.
void alinearPJ(pj& self);

// Whether v is the centre of a cell: an odd multiple of 16.
bool esCentroDeCelda(double v);

}  // namespace game
