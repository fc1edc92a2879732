#pragma once
#include <filesystem>
#include <span>
#include <string_view>

#include "ui/screens/screen_site.h"

namespace Kora {

// One screen of the game: its id, the function that builds it on the site with its look, and the
// file of that look under the assets folder's "ui/".
struct ScreenRow {
  std::string_view id;
  Screen& (*build)(ScreenSite& site, const std::filesystem::path& look);
  std::string_view look;
};

// Every screen of the game, in the order they are built: one drawn over the ones above it, and
// built on them when it uses one (the home screen opens the side choice).
std::span<const ScreenRow> ScreenTable();

}  // namespace Kora
