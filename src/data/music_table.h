// Which music track plays in each map room.
#pragma once

namespace data {

// The track (2 to 22) of a map room by its index; -1 for the front-end screens.
int musicaDeRoom(int roomIndex);

}  // namespace data
