// libFuzzer target for the save file: any bytes, read both as a whole file and as its plain XML
// layer. Nothing may crash, hang or leak, and an accepted record must read back unchanged
// after saving.
//
//   build-clang/bin/save_fuzz -max_total_time=60 -max_len=8192

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/save_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  constexpr std::string_view kKey = TheEncryptionManager::kDefaultKey;
  std::string error;
  DecodeSaveFile(input, kKey, error);
  const std::optional<ThePlayerData> data = PlayerDataFromXml(input, error);
  if (data && DecodeSaveFile(EncodeSaveFile(*data, kKey), kKey, error) != data) std::abort();
  return 0;
}
