#include "chess/seeded_random.h"

#include <cstdlib>
#include <limits>

namespace Chess {
namespace {

// The classic generator relies on 32-bit subtraction wrapping around (large seeds make the state
// negative); signed overflow is undefined in C++, unsigned wrap-around is not.
int32_t WrappingSubtract(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
  const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? MBIG : std::abs(seed);
  int32_t mj = MSEED - subtraction;
  seedArray[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; i++) {
    const int ii = (21 * i) % 55;
    seedArray[ii] = mk;
    mk = WrappingSubtract(mj, mk);
    if (mk < 0) mk += MBIG;
    mj = seedArray[ii];
  }
  for (int k = 1; k < 5; k++) {
    for (int i = 1; i < 56; i++) {
      seedArray[i] = WrappingSubtract(seedArray[i], seedArray[1 + (i + 30) % 55]);
      if (seedArray[i] < 0) seedArray[i] += MBIG;
    }
  }
  inext = 0;
  inextp = 21;
}

int32_t SeededRandom::Next() {
  if (++inext >= 56) inext = 1;
  if (++inextp >= 56) inextp = 1;
  int32_t result = WrappingSubtract(seedArray[inext], seedArray[inextp]);
  if (result == MBIG) result--;
  if (result < 0) result += MBIG;
  seedArray[inext] = result;
  return result;
}

double SeededRandom::NextDouble() { return Next() * (1.0 / MBIG); }

int32_t SeededRandom::Next(int32_t maxExclusive) {
  return static_cast<int32_t>(NextDouble() * maxExclusive);
}

}  // namespace Chess
