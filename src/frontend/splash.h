// The studio splash: the logo comes out of black, stands, goes back to black, then the menu.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class control_Vantrel : public rt::Instance {
  RT_KIND(control_Vantrel, rt::Instance, kinds::control_Vantrel)
 public:
  double alpha = 1;  // of the black overlay
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void fields(rt::Fields& f) override { f("alpha", alpha)("paso", paso_); }

 private:
  // Frames since the first fall; the alpha is kept in hundredths so it steps exactly.
  double paso_ = 0;
};

}  // namespace game
