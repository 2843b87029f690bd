// Mutated and random save files: the decoder must answer every one (a record or a reason)
// without crashing or hanging, and whatever it accepts must survive being saved and read again.
// Seeded, so a failure repeats; tests/fuzz/save_fuzz.cpp is the open-ended libFuzzer version.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/save_xml.h"

namespace {

constexpr std::string_view kKey = TheEncryptionManager::kDefaultKey;

// The lists are filled so that mutations can land inside their entries and not just around empty
// elements.
ThePlayerData SeedRecord() {
  ThePlayerData data;
  data.iGem = 950;
  data.LIST_STAR = {3, 1, 2};
  data.LIST_WEAPON = {{TheEnumManager::WEAPON::shotgun, TheEnumManager::ITEM_LEVEL::level_2, true,
                       true, 40, 6, true},
                      {TheEnumManager::WEAPON::bazoka, TheEnumManager::ITEM_LEVEL::level_1, false,
                       false, 0, 0, false}};
  data.LIST_DEFENSE = {
      {TheEnumManager::DEFENSE::home, TheEnumManager::ITEM_LEVEL::level_4, true, true, true}};
  data.LIST_UPGRADE = {{TheEnumManager::KIND_OF_UPGRADE::zombie_all_speed10, true}};
  data.LIST_SUPPORT = {{TheEnumManager::SUPPORT::big_bomb, 2}};
  data.iCurrentDay = 7;
  return data;
}

// Pieces of XML and Base64 that make mutations reach deeper than random bytes would.
constexpr std::array<std::string_view, 22> kTokens = {
    "<",           ">",         "</",           "/>",
    "=",           "\"",        "&amp;",        "&#0;",
    "&bogus;",     "<![CDATA[", "]]>",          "<!DOCTYPE x [<!ENTITY a 'b'>]>",
    "<!--",        "-->",       "true",         "-1",
    "99999999999", "nightmare", "\xEF\xBB\xBF", std::string_view("\0", 1),
    "==",          "<int>",
};

// One generator feeds all the draws, so the order of calls matters as much as the seed: an extra
// draw anywhere changes the inputs that follow it in the same test.
class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed) {}

  // Takes the text by value, so the caller's copy stays intact and damage doesn't build up from
  // one round to the next, only over the one to four steps here.
  std::string Mutate(std::string text) {
    const int steps = Between(1, 4);
    for (int i = 0; i < steps; ++i)
      MutateOnce(text);
    return text;
  }

  // The length may be 0, so empty input is among the cases.
  std::string RandomBytes() {
    std::string bytes(static_cast<std::size_t>(Between(0, 300)), '\0');
    for (char& c : bytes)
      c = static_cast<char>(Between(0, 255));
    return bytes;
  }

 private:
  // Both ends are included.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  // May return text.size(), one past the last byte. Insert, erase, substr and resize accept that
  // position; writing to a byte there needs the check in case 0.
  std::size_t Position(const std::string& text) {
    return static_cast<std::size_t>(Between(0, static_cast<int>(text.size())));
  }

  void MutateOnce(std::string& text) {
    const std::size_t at = Position(text);
    switch (Between(0, 5)) {
      case 0:  // replace a byte
        if (at < text.size()) text[at] = static_cast<char>(Between(0, 255));
        break;
      case 1:  // insert a byte
        text.insert(at, 1, static_cast<char>(Between(0, 255)));
        break;
      case 2:  // erase a run
        // Erase stops at the end of the text, so a run longer than what is left is fine.
        text.erase(at, static_cast<std::size_t>(Between(1, 16)));
        break;
      case 3:  // insert a token
        // The last index is 21 for the 22 tokens. The view carries its own length, so the one-byte
        // NUL token is inserted too.
        text.insert(at, kTokens[static_cast<std::size_t>(Between(0, kTokens.size() - 1))]);
        break;
      case 4:  // duplicate a run
        // The run is copied before the insertion: with "abcd", a run of 2 from 1 inserted at 4
        // gives "abcdbc".
        text.insert(Position(text), text.substr(at, static_cast<std::size_t>(Between(1, 64))));
        break;
      default:  // cut the end off
        // Position 0 leaves an empty file.
        text.resize(at);
        break;
    }
  }

  std::mt19937 random_;
};

// Whatever the decoder accepts is a record the game can save and read back unchanged.
void ExpectAnsweredAndStable(const std::string& content) {
  std::string error;
  const std::optional<ThePlayerData> data = DecodeSaveFile(content, kKey, error);
  if (!data) {
    EXPECT_FALSE(error.empty());
    return;
  }
  // Both sides are optionals, so a second decode that fails also counts as a difference, and error
  // then holds its reason.
  EXPECT_EQ(DecodeSaveFile(EncodeSaveFile(*data, kKey), kKey, error), data) << error;
}

TEST(SaveFuzz, MutatedFilesAreAnsweredWithoutCrashing) {
  Mutator mutator(20260309);
  const std::string file = EncodeSaveFile(SeedRecord(), kKey);
  for (int i = 0; i < 3000; ++i)
    ExpectAnsweredAndStable(mutator.Mutate(file));
}

TEST(SaveFuzz, MutatedXmlBehindAValidCipherIsAnsweredWithoutCrashing) {
  Mutator mutator(4242);
  const std::string xml = PlayerDataToXml(SeedRecord());
  for (int i = 0; i < 5000; ++i) {
    // Mutating before encryption lets the damage get past the cipher to the XML reader.
    ExpectAnsweredAndStable(TheEncryptionManager::EncryptData(mutator.Mutate(xml), kKey));
  }
}

TEST(SaveFuzz, RandomBytesAreAnsweredWithoutCrashing) {
  Mutator mutator(7);
  for (int i = 0; i < 2000; ++i) {
    const std::string bytes = mutator.RandomBytes();
    ExpectAnsweredAndStable(bytes);
    // The same bytes enter at three depths: as the raw file, as valid Base64, and as the plaintext
    // of a valid cipher.
    ExpectAnsweredAndStable(EncodeBase64(bytes));
    ExpectAnsweredAndStable(TheEncryptionManager::EncryptData(bytes, kKey));
  }
}

TEST(SaveFuzz, DeeplyNestedXmlIsAnsweredWithoutCrashing) {
  // Deep enough that a reader using one stack frame per level would need 200,000 of them. Either
  // answer passes, a record or a reason.
  constexpr int kDepth = 200'000;
  std::string xml = "<ThePlayerData><LIST_STAR>";
  for (int i = 0; i < kDepth; ++i)
    xml += "<int>";
  for (int i = 0; i < kDepth; ++i)
    xml += "</int>";
  xml += "</LIST_STAR></ThePlayerData>";
  ExpectAnsweredAndStable(TheEncryptionManager::EncryptData(xml, kKey));
}

TEST(SaveFuzz, AHugeListIsReadInFull) {
  std::string xml = "<ThePlayerData><LIST_STAR>";
  for (int i = 0; i < 100'000; ++i)
    xml += "<int>3</int>";
  xml += "</LIST_STAR></ThePlayerData>";
  std::string error;
  const std::optional<ThePlayerData> data = PlayerDataFromXml(xml, error);
  ASSERT_TRUE(data) << error;
  // The total counts one per entry; adding up the stars would give 300,000.
  EXPECT_EQ(data->GetTotalPlayerLevel(), 100'000);
}

}  // namespace
