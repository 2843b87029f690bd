/*
 * Checks the two outer layers of a save file, AES and Base64, and the choice of the key. Fixed
 * cipher texts pin the format in both directions, damaged ones must give nullopt with a reason,
 * and Base64 is tested by itself for its vectors and its strictness. The last group changes the
 * process environment, so its fixture clears the variable after each test.
 */
#include "core/save_crypto.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Cipher texts made with the openssl command-line tool (aes-128-ecb, PKCS#7, Base64) and the
// first 16 bytes of the built-in key, so these cases check our layers against an outside
// implementation rather than against themselves.
struct KnownCipher {
  std::string plain;
  std::string base64;
};

class KnownCipherTest : public testing::TestWithParam<KnownCipher> {};

TEST_P(KnownCipherTest, EncryptsAndDecryptsLikeTheReference) {
  const KnownCipher& c = GetParam();
  EXPECT_EQ(TheEncryptionManager::EncryptData(c.plain, TheEncryptionManager::kDefaultKey),
            c.base64);
  std::string error;
  EXPECT_EQ(TheEncryptionManager::DecryptData(c.base64, TheEncryptionManager::kDefaultKey, error),
            c.plain);
}

// The lengths follow from PKCS#7: 8 bytes of text are padded to 16, which is 24 Base64 characters,
// while 16 bytes of text are padded to 32, which is 44.
INSTANTIATE_TEST_SUITE_P(
    SaveCrypto, KnownCipherTest,
    testing::Values(KnownCipher{"Holdline", "Z8YVI9nSj+OoywwqAz/Z0Q=="},
                    // Empty text still makes one whole block of padding.
                    KnownCipher{"", "J63BOgiQvTlTB6FXhl/wKw=="},
                    // A text of exactly one block gets a second block of padding.
                    KnownCipher{"0123456789abcdef",
                                "wnN8mTjxERpTZsU0MjqpCCetwToIkL05UwehV4Zf8Cs="}));

TEST(SaveCrypto, OnlyTheFirstSixteenBytesOfTheKeyCount) {
  // The two keys agree in their first 16 characters and differ after them; AES-128 takes a key of
  // 16 bytes.
  const std::string cipher = TheEncryptionManager::EncryptData("payload", "0123456789abcdefXXXXX");
  std::string error;
  EXPECT_EQ(TheEncryptionManager::DecryptData(cipher, "0123456789abcdefYYYYY", error), "payload");
}

struct BadCipher {
  const char* name;
  std::string text;
};

class BadCipherTest : public testing::TestWithParam<BadCipher> {};

TEST_P(BadCipherTest, IsRejectedWithAReason) {
  std::string error;
  EXPECT_EQ(
      TheEncryptionManager::DecryptData(GetParam().text, TheEncryptionManager::kDefaultKey, error),
      std::nullopt);
  EXPECT_FALSE(error.empty());
}

// Empty text is valid Base64, yet no cipher text is that short, since padding makes at least one
// block. The partial block is 12 characters, or 9 bytes, which is no multiple of 16.
INSTANTIATE_TEST_SUITE_P(
    SaveCrypto, BadCipherTest,
    testing::Values(BadCipher{"Empty", ""}, BadCipher{"NotBase64", "<?xml version=\"1.0\"?>"},
                    BadCipher{"TrailingNewline", "Z8YVI9nSj+OoywwqAz/Z0Q==\n"},
                    BadCipher{"PartialBlock", "Z8YVI9nSj+Oo"},
                    // Valid Base64 of a valid block, but written with another key.
                    BadCipher{
                        "OtherKey",
                        TheEncryptionManager::EncryptData("Holdline", "another key of 21 ch")}),
    [](const auto& info) { return info.param.name; });

struct Base64Case {
  std::string bytes;
  std::string text;
};

class Base64Test : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64Test, RoundTripsTheStandardVectors) {
  EXPECT_EQ(EncodeBase64(GetParam().bytes), GetParam().text);
  EXPECT_EQ(DecodeBase64(GetParam().text), GetParam().bytes);
}

// The bytes 00 ff fe split into the six-bit values 0, 15, 63 and 62, so this row reaches both "/"
// and "+". The length 3 is given because the literal begins with a zero byte, where a plain C
// string would end.
INSTANTIATE_TEST_SUITE_P(SaveCrypto, Base64Test,
                         testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                         Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                         Base64Case{"foob", "Zm9vYg=="},
                                         Base64Case{std::string("\0\xff\xfe", 3), "AP/+"}));

// Refused are wrong lengths, spaces and line breaks, the URL alphabet with "-" and "_", and
// padding that is too long, comes first or has data after it.
TEST(SaveCrypto, Base64DecodingIsStrict) {
  for (const char* text :
       {"Zg=", "Zg", " Zm9v", "Zm9v ", "Zm-v", "Zm_v", "Z===", "=Zm9", "Zg==Zm9v", "Zm9v\nZm9v"}) {
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
  }
}

class KeySettingTest : public testing::Test {
 protected:
  // The environment belongs to the whole process: a key left set would change what later tests
  // encrypt with.
  void TearDown() override { unsetenv(TheEncryptionManager::kKeyVariable); }
};

TEST_F(KeySettingTest, DefaultsToTheBuiltInKey) {
  unsetenv(TheEncryptionManager::kKeyVariable);
  EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION(), "HoldlineSaveKey#2026!");
  EXPECT_FALSE(TheEncryptionManager::IsKeyOverrideTooShort());
}

TEST_F(KeySettingTest, TheEnvironmentOverridesTheKey) {
  setenv(TheEncryptionManager::kKeyVariable, "MyOwnSaveKey-0001xyz", 1);
  EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION(), "MyOwnSaveKey-0001xyz");
  const std::string cipher = TheEncryptionManager::EncryptData("x");
  std::string error;
  // This key has 17 characters and shares its first 16 with the override, so it opens the text
  // that was encrypted without naming a key.
  EXPECT_EQ(TheEncryptionManager::DecryptData(cipher, "MyOwnSaveKey-0001", error), "x");
  EXPECT_EQ(TheEncryptionManager::DecryptData(cipher, TheEncryptionManager::kDefaultKey, error),
            std::nullopt);
}

TEST_F(KeySettingTest, AnOverrideTooShortForAKeyIsIgnored) {
  setenv(TheEncryptionManager::kKeyVariable, "short", 1);
  EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION(), TheEncryptionManager::kDefaultKey);
  EXPECT_TRUE(TheEncryptionManager::IsKeyOverrideTooShort());
}

TEST_F(KeySettingTest, AnEmptyOverrideMeansNone) {
  setenv(TheEncryptionManager::kKeyVariable, "", 1);
  EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION(), TheEncryptionManager::kDefaultKey);
  // Empty counts as not set, so unlike "short" above it is not reported as too short.
  EXPECT_FALSE(TheEncryptionManager::IsKeyOverrideTooShort());
}

}  // namespace
