// scenario_driver FILE: runs the game headless on a script ("-" or nothing reads stdin).
#include <fstream>
#include <iostream>
#include <string>

#include "driver/script.h"

int main(int argc, char** argv) {
  std::string file = argc > 1 ? argv[1] : "-";
  if (file == "-") return driver::runScript(std::cin, std::cout, std::cerr);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "no se puede leer " << file << "\n";
    return 2;
  }
  return driver::runScript(in, std::cout, std::cerr);
}
