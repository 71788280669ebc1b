/*
 * Samples sine and cosine at 1000 equal steps, from 0 to 6.2769168 radians at index 999.
 */
#include <cmath>

#include "program/synth_records.h"

namespace tarvelo {

void BuildSineTable(SineTable& table) {
  for (int k = 0; k < 1000; ++k) {
    table.sine[std::size_t(k)] = std::sin(k * 0.0062832);
    table.cosine[std::size_t(k)] = std::cos(k * 0.0062832);
  }
}

}  // namespace tarvelo
