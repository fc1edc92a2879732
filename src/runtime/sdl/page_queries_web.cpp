#include <emscripten.h>

#include "runtime/sdl/page_queries.h"

namespace Runtime {

static std::function<std::string(std::string_view)>& Answer() {
  static std::function<std::string(std::string_view)> answer;
  return answer;
}

void OfferPageQueries(std::function<std::string(std::string_view)> answer) { Answer() = std::move(answer); }

}  // namespace Runtime

// The page calls Module.ccall('zelvar_query', 'string', ['string'], [question]); the reply stays
// valid until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelvar_query(const char* question) {
  static std::string reply;
  reply = Runtime::Answer() ? Runtime::Answer()(question) : std::string();
  return reply.c_str();
}
