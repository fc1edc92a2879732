// The random-number file: whatever state it is found in, the hashes come out of the same numbers.
#include "chess/random_numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/data_file.h"
#include "support/log_capture.h"
#include "support/fresh_data_folder.h"

namespace {

using Chess::RandomNumbers;


// Binary mode keeps the bytes as stored, so comparisons with formatted text are exact. A file that
// cannot be opened gives an empty string, the same as an empty file.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// a caller reads it back. Opening follows a symbolic link, so `path` must not be a planted one.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Generated once per process and shared, so the many comparisons below do not each repeat the
// work.
const std::vector<uint64_t>& Seeded() {
  static const std::vector<uint64_t> numbers = RandomNumbers::GenerateFromSeed();
  return numbers;
}

// `count` must not exceed the 1050 seeded numbers, or the end iterator runs past the vector. The
// text ends without a comma, so callers add their own separators.
std::string FirstNumbers(size_t count) {
  return RandomNumbers::Format(std::vector<uint64_t>(Seeded().begin(), Seeded().begin() + count));
}

// Each test finds the folder as a fresh installation would, and leaves nothing behind.
class RandomNumberFile : public testing::Test {
 protected:
  void SetUp() override {
    folder = TestSupport::UseFreshDataFolder();
    path = folder / "RandomNumbers.txt";
  }
  // The overload taking an error code does not throw when removal fails, so cleanup cannot turn a
  // passing test into a failing one.
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // An empty folder passes too, so callers that need the file itself check its text separately.
  void ExpectNoTemporaryLeft() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename(), "RandomNumbers.txt");
  }

  std::filesystem::path folder;
  std::filesystem::path path;
};

TEST_F(RandomNumberFile, SeededNumbersStartWithTheKnownValue) {
  ASSERT_EQ(Seeded().size(), 1050u);
  EXPECT_EQ(Seeded().front(), 16612498673541241221u);
  EXPECT_EQ(RandomNumbers::randomNumbersPath(), path);
}

TEST_F(RandomNumberFile, MissingFileIsCreatedWithOneLogLine) {
  LogCapture log;
  EXPECT_EQ(RandomNumbers::ReadRandomNumbers(), Seeded());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Create"}));
  EXPECT_EQ(FileText(path), RandomNumbers::Format(Seeded()));
  ExpectNoTemporaryLeft();
}

// Each text carries one fault at a known place. Four numbers, "12a" and 1045 more make 1050
// entries, so the count is right and only entry 5 can be blamed. An empty text counts as one empty
// entry, hence number 1 rather than a short count.
TEST_F(RandomNumberFile, DamagedFileIsRegeneratedWithOneLogLineNamingTheFault) {
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"", "number 1 is not"},
      {FirstNumbers(100), "holds only 100 numbers"},
      {FirstNumbers(1049), "holds only 1049 numbers"},
      {FirstNumbers(1049) + ",", "number 1050 is not"},
      {FirstNumbers(4) + ",12a," + FirstNumbers(1045), "number 5 is not"},
      {"-1," + FirstNumbers(1049), "number 1 is not"},
      {"+1," + FirstNumbers(1049), "number 1 is not"},
      {" 1," + FirstNumbers(1049), "number 1 is not"},
      {"18446744073709551616," + FirstNumbers(1049), "number 1 is not"},  // 2^64
      {FirstNumbers(10) + ",," + FirstNumbers(1040), "number 11 is not"},
      {FirstNumbers(1049) + ",5\n", "number 1050 is not"},
      // Sound numbers, then more than any data file holds: refused before it is split in memory.
      {FirstNumbers(1050) + "," + std::string(Platform::kLargestDataFile, '7'), "larger than 8 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    WriteFile(path, c.text);
    LogCapture log;
    EXPECT_EQ(RandomNumbers::ReadRandomNumbers(), Seeded());
    // This must be an ASSERT, because the next lines index the first log line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("RandomNumbers.txt is damaged"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(c.reason), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(FileText(path), RandomNumbers::Format(Seeded()));
    ExpectNoTemporaryLeft();
  }
}

TEST_F(RandomNumberFile, UnreadableFileStillGivesTheSeededNumbers) {
  // A folder where the file should be cannot be read, nor replaced; the numbers are right anyway.
  std::filesystem::create_directory(path);
  LogCapture log;
  EXPECT_EQ(RandomNumbers::ReadRandomNumbers(), Seeded());
  // Only the first line is pinned here; how many follow is left open.
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines()[0].find("cannot be read"), std::string::npos) << log.Lines()[0];
  EXPECT_TRUE(std::filesystem::is_directory(path));
  ExpectNoTemporaryLeft();
}

TEST_F(RandomNumberFile, FolderThatCannotBeWrittenStillGivesTheSeededNumbers) {
  WriteFile(folder / "blocker", "");  // a file where the data folder's parent should be
  // No folder can be created beneath a regular file, so the write must fail. TearDown still
  // removes the right folder, since it uses the member and not this variable.
  setenv("ZELVAR_DATA_DIR", (folder / "blocker" / "data").c_str(), 1);
  LogCapture log;
  EXPECT_EQ(RandomNumbers::ReadRandomNumbers(), Seeded());
  // "Create" is logged before the write is tried, so a failed write adds a second line instead of
  // replacing the first.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0], "Create");
  EXPECT_NE(log.Lines()[1].find("Could not write"), std::string::npos) << log.Lines()[1];
}

// A decoy of a system file outside the data folder, linked from the file's name or from the
// temporary name it is written through: the numbers are written to the folder and the decoy stays.
TEST_F(RandomNumberFile, LinksPlantedAtItsNamesAreReplacedNotWrittenThrough) {
  // The decoy lies beside the data folder, out of reach of both TearDown and the leftover check,
  // so the test removes it itself at the end.
  const std::filesystem::path decoy = folder.parent_path() / (folder.filename().string() + "-decoy");
  for (const char* planted : {"RandomNumbers.txt.tmp", "RandomNumbers.txt"}) {
    SCOPED_TRACE(planted);
    WriteFile(decoy, "root:x:0:0\n");
    // The first round leaves a regular file at this path, and create_symlink fails if the name is
    // taken. In the first round there is nothing to remove, which is no error.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(decoy, folder / planted);
    EXPECT_EQ(RandomNumbers::ReadRandomNumbers(), Seeded());
    EXPECT_EQ(FileText(decoy), "root:x:0:0\n");
    // symlink_status looks at the entry itself. A plain status would follow a surviving link to
    // the decoy and report a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_EQ(FileText(path), RandomNumbers::Format(Seeded()));
    ExpectNoTemporaryLeft();
  }
  std::filesystem::remove(decoy);
}

TEST_F(RandomNumberFile, ExistingNumbersAreUsedAsTheyStandAndNeverRewritten) {
  std::vector<uint64_t> own;
  // Multiples of 7919 differ from the seeded numbers, so getting them back proves that the file
  // was read and not regenerated.
  for (uint64_t i = 0; i < 1051; i++) own.push_back(i * 7919);
  own.back() = 18446744073709551615u;
  const std::string text = RandomNumbers::Format(own);
  WriteFile(path, text);
  LogCapture log;
  own.pop_back();  // numbers past the 1050th are ignored
  EXPECT_EQ(RandomNumbers::ReadRandomNumbers(), own);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(FileText(path), text);
}

TEST(RandomNumberText, ParseAcceptsExactlyTheWrittenForm) {
  std::string whyNot;
  EXPECT_EQ(RandomNumbers::Parse(RandomNumbers::Format(Seeded()), &whyNot), Seeded());
  // Two extremes and 1048 seeded numbers make exactly 1050, so the count cannot be what decides.
  const std::string extremes = "0,18446744073709551615," + FirstNumbers(1048);
  const std::optional<std::vector<uint64_t>> parsed = RandomNumbers::Parse(extremes);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ((*parsed)[0], 0u);
  EXPECT_EQ((*parsed)[1], 18446744073709551615u);

  EXPECT_EQ(RandomNumbers::Parse(FirstNumbers(3), &whyNot), std::nullopt);
  EXPECT_EQ(whyNot, "it holds only 3 numbers");
  // Without a comma the whole text is entry 1, and a malformed entry is reported ahead of the
  // short count.
  EXPECT_EQ(RandomNumbers::Parse("1;2", &whyNot), std::nullopt);
  EXPECT_EQ(whyNot, "number 1 is not an unsigned 64-bit decimal");
  // Built with a length, because a "\0" literal would convert to an empty string.
  EXPECT_EQ(RandomNumbers::Parse(std::string(1, '\0')), std::nullopt);
}

}  // namespace
