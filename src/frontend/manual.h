// The in-game manual: its pages, the two arrows that turn them, and the twelve index entries.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class manual : public rt::Instance {
  RT_KIND(manual, rt::Instance, kinds::manual)
};
class flecha_der_manual : public rt::Instance {
  RT_KIND(flecha_der_manual, rt::Instance, kinds::flecha_der_manual)
};
class flecha_izq_manual : public rt::Instance {
  RT_KIND(flecha_izq_manual, rt::Instance, kinds::flecha_izq_manual)
};
class indice_manual : public rt::Instance {
  RT_KIND(indice_manual, rt::Instance, kinds::indice_manual)
};

class indice_manual_1 : public rt::Instance {
  RT_KIND(indice_manual_1, rt::Instance, kinds::indice_manual_1)
};
class indice_manual_2 : public rt::Instance {
  RT_KIND(indice_manual_2, rt::Instance, kinds::indice_manual_2)
};
class indice_manual_3 : public rt::Instance {
  RT_KIND(indice_manual_3, rt::Instance, kinds::indice_manual_3)
};
class indice_manual_4 : public rt::Instance {
  RT_KIND(indice_manual_4, rt::Instance, kinds::indice_manual_4)
};
class indice_manual_5 : public rt::Instance {
  RT_KIND(indice_manual_5, rt::Instance, kinds::indice_manual_5)
};
class indice_manual_6 : public rt::Instance {
  RT_KIND(indice_manual_6, rt::Instance, kinds::indice_manual_6)
};
class indice_manual_7 : public rt::Instance {
  RT_KIND(indice_manual_7, rt::Instance, kinds::indice_manual_7)
};
class indice_manual_8 : public rt::Instance {
  RT_KIND(indice_manual_8, rt::Instance, kinds::indice_manual_8)
};
class indice_manual_9 : public rt::Instance {
  RT_KIND(indice_manual_9, rt::Instance, kinds::indice_manual_9)
};
class indice_manual_10 : public rt::Instance {
  RT_KIND(indice_manual_10, rt::Instance, kinds::indice_manual_10)
};
class indice_manual_11 : public rt::Instance {
  RT_KIND(indice_manual_11, rt::Instance, kinds::indice_manual_11)
};
class indice_manual_12 : public rt::Instance {
  RT_KIND(indice_manual_12, rt::Instance, kinds::indice_manual_12)
};

}  // namespace game
