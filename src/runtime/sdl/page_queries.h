#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Runtime {

// In the browser the page may ask the running game about itself (what screen is up, where a
// button or a square is), as the desktop's play scripts do: its end-to-end tests then touch what a
// player would. `answer` takes the page's question and returns its reply; it is called on the main
// thread between frames and must live as long as the page. The desktop has no page: nothing is kept.
void OfferPageQueries(std::function<std::string(std::string_view)> answer);

}  // namespace Runtime
