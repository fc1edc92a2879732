#include "ui/level_select/level_select_look.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board_view/colour_text.h"
#include "platform/core/assets_folder.h"
#include "platform/core/log.h"

namespace Kora {
namespace {

using Json = nlohmann::json;

// One section of the file read into fields of the look: a key left out keeps the field's default.
class SectionReader {
 public:
  SectionReader(const Json& file, const char* section) {
    if (const auto found = file.find(section); found != file.end()) section_ = &*found;
  }
  template <typename Value>
  SectionReader& operator()(const char* key, Value& value) {
    if (!section_) return *this;
    const auto found = section_->find(key);
    if (found == section_->end()) return *this;
    if constexpr (std::is_same_v<Value, Chess::Game::Colour>) {
      const auto colour = Chess::Game::ColourFromHex(found->template get<std::string>());
      if (!colour) throw std::invalid_argument(std::string("\"") + key + "\" is not a colour \"#RRGGBB\"");
      value = *colour;
    } else {
      value = found->template get<Value>();
    }
    return *this;
  }

 private:
  const Json* section_ = nullptr;
};

LevelSelectLook Read(const Json& json) {
  LevelSelectLook look;
  auto& c = look.colours;
  SectionReader(json, "colours")("surface", c.surface)("text", c.text)("secondaryText", c.secondaryText)(
      "accent", c.accent)("onAccent", c.onAccent)("lockedText", c.lockedText)("lockedButton", c.lockedButton)(
      "star", c.star)("emptyStar", c.emptyStar)("field", c.field);
  auto& t = look.type;
  SectionReader(json, "type")("title", t.title)("number", t.number)("body", t.body)("caption", t.caption);
  auto& l = look.layout;
  SectionReader(json, "layout")("margin", l.margin)("titleCentre", l.titleCentre)("arrowsCentre", l.arrowsCentre)(
      "arrowSize", l.arrowSize)("gridTop", l.gridTop)("cellSize", l.cellSize)("cellSpacing", l.cellSpacing)(
      "columns", l.columns)("buttonRadius", l.buttonRadius)("starSize", l.starSize)("starGap", l.starGap)(
      "tickSize", l.tickSize)("lockSize", l.lockSize)("jumpCentre", l.jumpCentre)("fieldWidth", l.fieldWidth)(
      "goWidth", l.goWidth)("rowHeight", l.rowHeight)("rowGap", l.rowGap);
  auto& x = look.texts;
  SectionReader(json, "texts")("titlePrefix", x.titlePrefix)("bookmarksTitle", x.bookmarksTitle)(
      "rangePrefix", x.rangePrefix)("pageLabel", x.pageLabel)("go", x.go)("noBookmarks", x.noBookmarks);
  auto& i = look.icons;
  SectionReader(json, "icons")("star", i.star)("lock", i.lock)("bookmark", i.bookmark)("previous", i.previous);
  if (l.columns < 1) throw std::invalid_argument("\"columns\" must be at least 1");
  return look;
}

}  // namespace

std::filesystem::path LevelSelectLookAssetPath() { return Platform::AssetsFolder() / "ui" / "level_select.json"; }

LevelSelectLook LoadLevelSelectLook(const std::filesystem::path& file) {
  try {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot open it");
    return Read(Json::parse(stream));
  } catch (const std::exception& error) {
    Platform::Log("level pages: the defaults stand in for " + file.string() + " (" + error.what() + ")");
    return LevelSelectLook{};
  }
}

}  // namespace Kora
