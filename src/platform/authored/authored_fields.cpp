/*
 * Reads typed values out of a JSON object, checking type and range before anything is assigned.
 * Each reader returns true only when it has set the caller's variable; a missing key leaves the
 * default silently, and an unfit value leaves it with a log line. Every lookup also records its
 * key, which is how unknown keys are found once reading is done.
 */
#include "platform/authored/authored_fields.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace Platform::Authored {
namespace {

std::string Shown(const Json& value) {
  std::string text = value.dump();
  constexpr std::size_t longest = 40;
  if (text.size() > longest) text = text.substr(0, longest) + "…";
  return text;
}

std::string NumberText(double number) {
  std::ostringstream text;
  text << number;
  return text.str();
}

}  // namespace

std::string RangeText(double min, double max, bool whole) {
  return std::string(whole ? "a whole number" : "a number") + " from " + NumberText(min) + " to " + NumberText(max);
}

Fields::Fields(const Json& object, std::string where) : object_(object), where_(std::move(where)) {}

const Json* Fields::Find(std::string_view key) const {
  // Noted even when the key is absent or its value is later refused: asking for it is what makes
  // it known.
  asked_.emplace(key);
  const auto found = object_.find(key);
  return found == object_.end() ? nullptr : &*found;
}

std::string Fields::Path(std::string_view key) const {
  // The first key follows a colon, deeper ones a dot: "board" gives "board: size", and "board:
  // size" gives "board: size.width".
  const auto colon = where_.find(": ");
  return where_ + (colon == std::string::npos ? ": " : ".") + std::string(key);
}

// The result is always false, so a reader can log and report failure in one return statement.
bool Fields::Refuse(std::string_view key, const Json& value, std::string_view expected) const {
  Log(Path(key) + " must be " + std::string(expected) + ", not " + Shown(value) + "; its default is used");
  return false;
}

// Call this after the last read; a key not yet asked for would be reported as unknown.
void Fields::LogUnknownKeys() const {
  for (const auto& item : object_.items())
    if (!asked_.contains(item.key())) Log(Path(item.key()) + " is not a key this file may hold; it is ignored");
}

bool Fields::Number(std::string_view key, float& value, float min, float max) {
  const Json* found = Find(key);
  if (!found) return false;
  // The type test comes first because get throws on a value that is not a number. The range is
  // checked as a double, before narrowing to float.
  const bool fits = found->is_number() && std::isfinite(found->get<double>()) && found->get<double>() >= min &&
                    found->get<double>() <= max;
  if (!fits) return Refuse(key, *found, RangeText(min, max, false));
  value = found->get<float>();
  return true;
}

bool Fields::Number(std::string_view key, int& value, int min, int max) {
  const Json* found = Find(key);
  if (!found) return false;
  // Compared as long long so that 5000000000 is refused for its size before it could be cut down
  // to an int. A number written as 3.0 is refused too, as JSON parses it as floating point.
  const bool fits = found->is_number_integer() && found->get<long long>() >= min && found->get<long long>() <= max;
  if (!fits) return Refuse(key, *found, RangeText(min, max, true));
  value = found->get<int>();
  return true;
}

bool Fields::Flag(std::string_view key, bool& value) {
  const Json* found = Find(key);
  if (!found) return false;
  if (!found->is_boolean()) return Refuse(key, *found, "true or false");
  value = found->get<bool>();
  return true;
}

bool Fields::Text(std::string_view key, std::string& value) {
  const Json* found = Find(key);
  if (!found) return false;
  if (!found->is_string()) return Refuse(key, *found, "a text");
  value = found->get<std::string>();
  return true;
}

bool Fields::Numbers(std::string_view key, std::vector<int>& values, int min, int max) {
  const Json* found = Find(key);
  if (!found) return false;
  const auto fits = [&](const Json& item) {
    return item.is_number_integer() && item.get<long long>() >= min && item.get<long long>() <= max;
  };
  // One unfit item refuses the whole list, so the default is never partly overwritten. An empty
  // list passes and replaces the default with no values.
  if (!found->is_array() || !std::all_of(found->begin(), found->end(), fits))
    return Refuse(key, *found, "a list of whole numbers from " + NumberText(min) + " to " + NumberText(max));
  values = found->get<std::vector<int>>();
  return true;
}

}  // namespace Platform::Authored
