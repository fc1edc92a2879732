// An opening book text as it may be found after an edit or a bad copy: every line is either read or
// skipped with a log line, and what was read writes back to a text that reads the same.
#include <string>

#include "engine/book/book_creator.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Chess::Book book = Chess::BookCreator::LoadBookFromFile(FuzzSupport::AsText(data, size));
  const std::string text = Chess::BookCreator::BookToText(book);
  if (Chess::BookCreator::BookToText(Chess::BookCreator::LoadBookFromFile(text)) != text)
    FuzzSupport::Fail("a book read does not write back to the same text");
  return 0;
}
