/*
 * Drops the function it is given, so nothing here calls it.
 */
#include "runtime/sdl/page_queries.h"

namespace Runtime {

void OfferPageQueries(std::function<std::string(std::string_view)>) {}

}  // namespace Runtime
