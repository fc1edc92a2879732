/*
 * Supplies a fixed list of 64-bit numbers, kept as decimal text on disk so that later runs read
 * the same values back. ReadRandomNumbers drives the rest: it returns the parsed file when that
 * succeeds, and otherwise draws the list from the seed, tries to store it and returns it from
 * memory. Format and Parse must stay each other's inverse, or a file just written would be
 * rejected and rebuilt at the next read.
 */
#include "chess/random_numbers.h"

#include <system_error>

#include "chess/seeded_random.h"
#include "chess/text.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/storage/data_file.h"

namespace Chess {
namespace {

// Puts eight generator bytes together, the first drawn lowest: bytes 1, 2 and then six zeros give
// 1 + 2 * 256 = 513. The draw order decides the value, so changing it would change every number
// made from the seed.
uint64_t RandomUnsigned64BitNumber(SeededRandom& prng) {
  uint64_t number = 0;
  for (int i = 0; i < 8; i++) number |= static_cast<uint64_t>(prng.NextByte()) << (8 * i);
  return number;
}

}  // namespace

std::vector<uint64_t> RandomNumbers::GenerateFromSeed() {
  SeededRandom prng(seed);
  std::vector<uint64_t> numbers;
  numbers.reserve(count);
  for (int i = 0; i < count; i++) numbers.push_back(RandomUnsigned64BitNumber(prng));
  return numbers;
}

std::string RandomNumbers::Format(const std::vector<uint64_t>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size(); i++) {
    if (i > 0) text += ',';
    text += std::to_string(numbers[i]);
  }
  return text;
}

std::optional<std::vector<uint64_t>> RandomNumbers::Parse(std::string_view text, std::string* whyNot) {
  const std::vector<std::string_view> pieces = Text::Split(text, ',');
  std::vector<uint64_t> numbers;
  numbers.reserve(count);
  for (const std::string_view piece : pieces) {
    // Stops before the next piece is parsed, so text after the last needed number may be anything.
    if (static_cast<int>(numbers.size()) == count) break;
    // The whole piece must be digits: a space or line break beside a needed number makes the text
    // invalid.
    const std::optional<uint64_t> value = Text::ParseNumber<uint64_t>(piece);
    if (!value) {
      if (whyNot)
        *whyNot = "number " + std::to_string(numbers.size() + 1) + " is not an unsigned 64-bit decimal";
      return std::nullopt;
    }
    numbers.push_back(*value);
  }
  if (static_cast<int>(numbers.size()) < count) {
    if (whyNot) *whyNot = "it holds only " + std::to_string(numbers.size()) + " numbers";
    return std::nullopt;
  }
  return numbers;
}

std::filesystem::path RandomNumbers::randomNumbersPath() {
  return Platform::PersistentDataFolder() / randomNumbersFileName;
}

// Written as the save files are: never through a link planted at the file's or its temporary's
// name, never half-written. There is nothing to keep of a version being replaced, which is damaged.
void RandomNumbers::WriteRandomNumbers(const std::vector<uint64_t>& numbers) {
  const std::filesystem::path path = randomNumbersPath();
  try {
    Platform::ReplaceFileKeepingBackup(path, Format(numbers), Platform::CurrentVersion::IsDropped);
  } catch (const std::system_error& error) {
    // Failing to write is not fatal, because the caller still holds the numbers and returns them.
    Platform::Log("Could not write " + path.string() + " (" + error.what() + "); using the seeded numbers in memory");
  }
}

std::vector<uint64_t> RandomNumbers::ReadRandomNumbers() {
  const std::filesystem::path path = randomNumbersPath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    Platform::Log("Create");
    std::vector<uint64_t> numbers = GenerateFromSeed();
    WriteRandomNumbers(numbers);
    return numbers;
  }
  // This reason stands when the read gives no text or throws; once there is text, a failing Parse
  // replaces it.
  std::string whyNot = "it cannot be read";
  try {
    if (const std::optional<std::string> text = Platform::ReadWholeFile(path)) {
      if (std::optional<std::vector<uint64_t>> numbers = Parse(*text, &whyNot)) return *std::move(numbers);
    }
  } catch (const std::system_error& error) {
    whyNot += std::string(": ") + error.what();
  }
  Platform::Log(std::string(randomNumbersFileName) + " is damaged (" + whyNot + "); regenerating it from the seed");
  std::vector<uint64_t> numbers = GenerateFromSeed();
  WriteRandomNumbers(numbers);
  return numbers;
}

}  // namespace Chess
