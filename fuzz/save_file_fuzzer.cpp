// A save file as it may be found after a crash or an edit: the store file's bytes, then the XML of
// the records kept in it. Each reader either refuses with its own error or reads what it can.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/storage/store_file_format.h"
#include "platform/storage/xml_record.h"
#include "puzzle/game/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = FuzzSupport::AsText(data, size);
  try {
    Platform::DecodeStoreFile(bytes);
  } catch (const Platform::StoreFormatError&) {
  }
  using Progress = std::vector<Chess::SavableData::SaveData::MateSaveDate>;
  try {
    const Progress progress = Platform::FromXmlText<Progress>(bytes);
    if (Platform::FromXmlText<Progress>(Platform::ToXmlText(progress)).size() != progress.size())
      FuzzSupport::Fail("progress records read do not write back to themselves");
  } catch (const Platform::XmlRecordError&) {
  }
  return 0;
}
