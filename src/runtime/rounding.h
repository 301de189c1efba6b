// Rounding to nearest sends an exact half to the even neighbour everywhere in the game
// (2.5 -> 2, 3.5 -> 4, 110.5 -> 110).
#pragma once

namespace rt {

double roundHalfEven(double v);

}  // namespace rt
