/*
 * Checks that records turn into XML text and back without loss, and that text of the wrong shape
 * is refused. Each sample record names its element in XmlName and hands its fields, one by one, to
 * a visitor in XmlFields. The defaulted comparisons let a round trip be checked over whole
 * records. The last test takes the same records through a save store and its file, where an
 * unreadable record becomes an empty result and a log line instead of an exception.
 */
#include "platform/storage/xml_record.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_store.h"
#include "support/scoped_data_folder.h"

namespace {

using namespace std::chrono;
using Platform::DateTime;
using Platform::FromXmlText;
using Platform::ToXmlText;
using Platform::XmlRecordError;

struct Level {
  bool isBookMarked = false;
  std::int32_t stars = 0;
  // The element name comes from here, not from the C++ type; a vector of records puts "ArrayOf" in
  // front of it, as in ArrayOfMateSaveDate.
  static constexpr std::string_view XmlName = "LevelSaveData";
  // Self is deduced, so one field list can serve a const record as well as one being filled in.
  template <typename Self, typename Field>
  static void XmlFields(Self& self, Field& field) {
    field("isBookMarked", self.isBookMarked);
    field("stars", self.stars);
  }
  friend bool operator==(const Level&, const Level&) = default;
};

struct Group {
  std::vector<Level> levelsData;
  std::vector<std::int32_t> bookmarkedList;
  // The default is not zero, so a field that was left out can be told from one that was zeroed.
  std::int32_t activeLevels = 1;
  static constexpr std::string_view XmlName = "MateSaveDate";
  template <typename Self, typename Field>
  static void XmlFields(Self& self, Field& field) {
    field("levelsData", self.levelsData);
    field("bookmarkedList", self.bookmarkedList);
    field("activeLevels", self.activeLevels);
  }
  friend bool operator==(const Group&, const Group&) = default;
};

struct Tracker {
  DateTime dueDate = Platform::kMinDateTime;
  float volume = 0;
  std::string note;
  static constexpr std::string_view XmlName = "Tracker";
  template <typename Self, typename Field>
  static void XmlFields(Self& self, Field& field) {
    field("dueDate", self.dueDate);
    field("volume", self.volume);
    field("note", self.note);
  }
  friend bool operator==(const Tracker&, const Tracker&) = default;
};

TEST(XmlRecord, ArraysOfNestedRecordsTakeTheSerializerShape) {
  // The second group is all defaults, so empty lists make the round trip too.
  const std::vector<Group> groups{{{{true, 3}, {false, 0}}, {5, 2}, 2}, {}};
  const std::string text = ToXmlText(groups);
  EXPECT_NE(text.find("<ArrayOfMateSaveDate>"), std::string::npos);
  EXPECT_NE(text.find("<levelsData>\n      <LevelSaveData>\n        <isBookMarked>true</isBookMarked>"),
            std::string::npos)
      << text;
  // Plain numbers have no XmlName, so their items are tagged with the type name "int".
  EXPECT_NE(text.find("<bookmarkedList>\n      <int>5</int>\n      <int>2</int>"), std::string::npos) << text;
  EXPECT_EQ(FromXmlText<std::vector<Group>>(text), groups);
}

TEST(XmlRecord, DatesFloatsAndTextReadBackUnchanged) {
  // Values that are easily damaged: 0.1f has no exact binary form, so enough digits must be
  // written. The text has outer spaces, markup, a carriage return that XML parsers turn into a
  // line feed, control characters XML 1.0 forbids, and a two-byte UTF-8 letter.
  const Tracker tracker{local_days{2026y / December / 23} + 6h + 5min + 9s, 0.1f,
                       " a <b> & \"c\" ]]> \r\n\t \x01\x1f\x7f \xc3\xa9 "};
  const std::string text = ToXmlText(tracker);
  EXPECT_NE(text.find("<dueDate>2026-12-23T06:05:09</dueDate>"), std::string::npos) << text;
  EXPECT_EQ(FromXmlText<Tracker>(text), tracker);
  EXPECT_EQ(FromXmlText<Tracker>(ToXmlText(Tracker{})), Tracker{});  // the minimum date as well
}

TEST(XmlRecord, MissingFieldsKeepTheirDefaults) {
  const Group group = FromXmlText<Group>("<MateSaveDate><activeLevels>4</activeLevels></MateSaveDate>");
  EXPECT_EQ(group, (Group{{}, {}, 4}));
}

TEST(XmlRecord, RecordsOfTheWrongShapeAreRejected) {
  const char* const texts[] = {
      "",
      "<MateSaveDate><activeLevels>4</activeLevels>",  // cut short
      "<LevelSaveData/>",                              // another type
      "<MateSaveDate><activeLevels>four</activeLevels></MateSaveDate>",
      "<MateSaveDate><activeLevels>99999999999</activeLevels></MateSaveDate>",
      "<MateSaveDate><bookmarkedList><string>5</string></bookmarkedList></MateSaveDate>",
      ("<MateSaveDate><levelsData><LevelSaveData><isBookMarked>yes</isBookMarked></LevelSaveData>"
       "</levelsData></MateSaveDate>"),
  };
  // The number 99999999999 is well formed but exceeds the 32-bit limit of 2147483647, so it must
  // be refused, not wrapped.
  for (const char* text : texts) EXPECT_THROW(FromXmlText<Group>(text), XmlRecordError) << text;
  // The date has the right pattern, but February 2026 ends on the 28th.
  EXPECT_THROW(FromXmlText<Tracker>("<Tracker><dueDate>2026-02-30T00:00:00</dueDate></Tracker>"), XmlRecordError);
}

TEST(XmlRecord, TheStoreKeepsRecordsAndRefusesUnreadableOnes) {
  const ScopedDataFolder dataFolder;
  Platform::FileSaveBackend backend(dataFolder.Path());
  const std::vector<Group> groups{{{{false, 2}}, {0}, 1}};
  {
    Platform::SaveStore store("SAVE_FILE_KEY", backend);
    // The trailing space belongs to the key: the lookup without it further down finds nothing.
    store.AddSerialized("MATE_DATA_KEY ", groups);
    // The root element fits the requested type, so it is the missing closing tags that make this
    // unreadable.
    store.Add("broken", std::string("<ArrayOfMateSaveDate><MateSaveDate>"));
    ASSERT_TRUE(store.Save());
  }
  // A second store on the same backend, made after the first is gone, so what it returns has come
  // through the file.
  Platform::SaveStore store("SAVE_FILE_KEY", backend);
  ASSERT_TRUE(store.Load());
  EXPECT_EQ(store.GetDeserialized<std::vector<Group>>("MATE_DATA_KEY "), groups);
  EXPECT_EQ(store.GetDeserialized<std::vector<Group>>("MATE_DATA_KEY"), std::nullopt);

  // Capturing starts after the lookup of the absent key, so the message found can only come from
  // reading "broken".
  LogCapture log;
  EXPECT_EQ(store.GetDeserialized<std::vector<Group>>("broken"), std::nullopt);
  EXPECT_TRUE(log.Contains("'broken' holds no readable record"));
}

}  // namespace
