/*
 * Decides from the text alone whether an address may be opened, and escapes free text for use
 * inside one, both byte by byte and without any state.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/device/url_opener.h"

namespace Platform {
namespace {

// The size test comes first because std::equal reads as many characters of text as prefix has. The
// casts keep bytes above 0x7F from reaching std::tolower as negative values, which would be
// undefined.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (StartsWithIgnoringCase(url, "https://")) rest = url.substr(8);
  else if (StartsWithIgnoringCase(url, "http://")) rest = url.substr(7);
  else return false;
  const bool plain = std::all_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
  });
  const std::size_t hostEnd = rest.find_first_of("/?#");
  return plain && hostEnd != 0 && !rest.empty();
}

std::string EscapeUrlComponent(std::string_view text) {
  constexpr char hex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Plain ASCII tests: std::isalnum would follow the locale and pass bytes of other alphabets.
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      escaped += c;
    } else {
      escaped += '%';
      // The unsigned byte keeps both indexes within 0 to 15: a space, 0x20, becomes "%20".
      escaped += hex[byte >> 4];
      escaped += hex[byte & 0x0F];
    }
  }
  return escaped;
}

}  // namespace Platform
