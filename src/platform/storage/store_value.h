#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Platform {

// What a save file can hold under one key: a 32-bit integer, a float, or text (serialised records).
using StoreValue = std::variant<std::int32_t, float, std::string>;
using StoreDictionary = std::map<std::string, StoreValue, std::less<>>;

}  // namespace Platform
