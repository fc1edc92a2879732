// The random-number file as it may be found on a phone: truncated, edited, half-written. The
// parser accepts exactly `count` numbers and says why it rejects anything else.
#include <string>

#include "chess/random_numbers.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string whyNot;
  const auto numbers = Chess::RandomNumbers::Parse(FuzzSupport::AsText(data, size), &whyNot);
  if (!numbers) {
    if (whyNot.empty()) FuzzSupport::Fail("Parse rejected a text without saying why");
    return 0;
  }
  if (numbers->size() != static_cast<size_t>(Chess::RandomNumbers::count))
    FuzzSupport::Fail("Parse accepted " + std::to_string(numbers->size()) + " numbers");
  if (Chess::RandomNumbers::Parse(Chess::RandomNumbers::Format(*numbers)) != numbers)
    FuzzSupport::Fail("the formatted numbers do not parse back to themselves");
  return 0;
}
