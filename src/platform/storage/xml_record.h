#pragma once
#include <cctype>
#include <concepts>
#include <cstdint>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/time/date_time.h"

namespace Platform {

// Raised when XML text does not hold a record of the expected shape.
class XmlRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Records are stored as XML text: a root element named after the record's type, one child element
// per field named after the field, and lists as sequences of item elements named after the item type
// ("int", "boolean", "float", "string", "dateTime", or the record's own name). An array of records
// is rooted at "ArrayOf" followed by the record's name.
//
// A record type takes part by naming itself and listing its fields once; the same list serves for
// writing (self is const) and reading:
//
//   struct LevelSaveData {
//     bool isBookMarked = false;
//     std::int32_t stars = 0;
//     static constexpr std::string_view XmlName = "LevelSaveData";
//     template <typename Self, typename Field>
//     static void XmlFields(Self& self, Field& field) {
//       field("isBookMarked", self.isBookMarked);
//       field("stars", self.stars);
//     }
//   };
//
// Reading leaves a field at its default when its element is missing (records written before the
// field existed) and rejects a present element whose text is not a value of the field's type.
namespace XmlDetail {
class FieldWriter;
class FieldReader;
}  // namespace XmlDetail

template <typename T>
concept XmlRecord = requires(T& record, const T& constRecord, XmlDetail::FieldWriter& writer,
                             XmlDetail::FieldReader& reader) {
  { T::XmlName } -> std::convertible_to<std::string_view>;
  T::XmlFields(constRecord, writer);
  T::XmlFields(record, reader);
};

namespace XmlDetail {

template <typename T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
                 std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string> ||
                 std::same_as<T, DateTime>;

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
concept Storable = Scalar<T> || XmlRecord<T> || (IsVector<T>::value && (Scalar<typename T::value_type> ||
                                                                        XmlRecord<typename T::value_type>));

std::string ScalarText(bool value);
std::string ScalarText(std::int32_t value);
std::string ScalarText(std::int64_t value);
std::string ScalarText(float value);
std::string ScalarText(double value);
std::string ScalarText(const std::string& value);
std::string ScalarText(DateTime value);

// Each throws XmlRecordError naming the element when its text is not a value of the type.
void ParseScalar(const pugi::xml_node& node, bool& value);
void ParseScalar(const pugi::xml_node& node, std::int32_t& value);
void ParseScalar(const pugi::xml_node& node, std::int64_t& value);
void ParseScalar(const pugi::xml_node& node, float& value);
void ParseScalar(const pugi::xml_node& node, double& value);
void ParseScalar(const pugi::xml_node& node, std::string& value);
void ParseScalar(const pugi::xml_node& node, DateTime& value);

template <typename T>
std::string ElementName() {
  if constexpr (XmlRecord<T>) return std::string(T::XmlName);
  else if constexpr (std::same_as<T, bool>) return "boolean";
  else if constexpr (std::same_as<T, std::int32_t>) return "int";
  else if constexpr (std::same_as<T, std::int64_t>) return "long";
  else if constexpr (std::same_as<T, float>) return "float";
  else if constexpr (std::same_as<T, double>) return "double";
  else if constexpr (std::same_as<T, std::string>) return "string";
  else if constexpr (std::same_as<T, DateTime>) return "dateTime";
  else {
    std::string item = ElementName<typename T::value_type>();
    item[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])));
    return "ArrayOf" + item;
  }
}

// Appends the text with the characters markup gives a meaning escaped, and control characters as
// character references (as pugixml writes them), so any text reads back byte for byte.
void AppendEscaped(std::string& out, std::string_view text);

template <Storable T>
void WriteElement(std::string& out, int depth, std::string_view name, const T& value);
template <Storable T>
void ReadValue(const pugi::xml_node& node, T& value);

// Records are written as text directly, indented by two spaces a level: the puzzle progress is
// half a megabyte of it, written on the frame of a win, and a document tree built first costs that
// frame several times as much.
class FieldWriter {
 public:
  FieldWriter(std::string& out, int depth) : out_(out), depth_(depth) {}
  template <Storable T>
  void operator()(const char* name, const T& value) {
    WriteElement(out_, depth_, name, value);
  }

 private:
  std::string& out_;
  int depth_;
};

class FieldReader {
 public:
  explicit FieldReader(const pugi::xml_node& node) : node_(node) {}
  template <Storable T>
  void operator()(const char* name, T& value) {
    if (const pugi::xml_node child = node_.child(name)) ReadValue(child, value);
  }

 private:
  pugi::xml_node node_;
};

template <Storable T>
void WriteElement(std::string& out, int depth, std::string_view name, const T& value) {
  const auto indent = [&] { out.append(static_cast<std::size_t>(depth) * 2, ' '); };
  const auto close = [&] {
    out += "</";
    out += name;
    out += ">\n";
  };
  indent();
  out += '<';
  out += name;
  if constexpr (Scalar<T>) {
    out += '>';
    AppendEscaped(out, ScalarText(value));
    close();
  } else if constexpr (XmlRecord<T>) {
    out += ">\n";
    FieldWriter writer(out, depth + 1);
    T::XmlFields(value, writer);
    indent();
    close();
  } else if (value.empty()) {
    out += " />\n";
  } else {
    out += ">\n";
    const std::string itemName = ElementName<typename T::value_type>();
    for (const auto& item : value) WriteElement(out, depth + 1, itemName, item);
    indent();
    close();
  }
}

template <Storable T>
void ReadValue(const pugi::xml_node& node, T& value) {
  if constexpr (Scalar<T>) {
    ParseScalar(node, value);
  } else if constexpr (XmlRecord<T>) {
    FieldReader reader(node);
    T::XmlFields(value, reader);
  } else {
    const std::string itemName = ElementName<typename T::value_type>();
    value.clear();
    for (const pugi::xml_node& item : node.children()) {
      if (item.type() != pugi::node_element) continue;
      if (itemName != item.name())
        throw XmlRecordError("<" + std::string(node.name()) + "> holds <" + item.name() + ">, expected <" +
                             itemName + ">");
      ReadValue(item, value.emplace_back());
    }
  }
}

// Parses the text and checks its root element; throws XmlRecordError otherwise.
pugi::xml_node ParseDocument(pugi::xml_document& document, std::string_view text, const std::string& rootName);

}  // namespace XmlDetail

template <XmlDetail::Storable T>
std::string ToXmlText(const T& value) {
  std::string text = "<?xml version=\"1.0\"?>\n";
  XmlDetail::WriteElement(text, 0, XmlDetail::ElementName<T>(), value);
  return text;
}

// Throws XmlRecordError when the text is not well-formed XML or not a T.
template <XmlDetail::Storable T>
T FromXmlText(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_node root = XmlDetail::ParseDocument(document, text, XmlDetail::ElementName<T>());
  T value{};
  XmlDetail::ReadValue(root, value);
  return value;
}

}  // namespace Platform
