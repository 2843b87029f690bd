/*
 * Turns plain text into Base64 over AES-128 blocks and back, with nettle doing both the cipher and
 * the Base64. Encoding pads, encrypts, then encodes; decoding undoes these steps in reverse and
 * stops at the first one that does not fit, so the error text tells which stage refused the input.
 * The overloads without a key text look up the environment on every call, while the others use the
 * key they are handed. Nothing is remembered between calls.
 */
#include "core/save_crypto.h"

#include <nettle/aes.h>
#include <nettle/base64.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using KeyBytes = std::array<std::uint8_t, TheEncryptionManager::kKeyBytes>;
constexpr std::size_t kBlockBytes = AES_BLOCK_SIZE;

// An unset variable and one set to nothing both come back as an empty view. The view points into
// the environment's own storage, so callers copy it if they need to keep the text.
std::string_view KeyOverride() {
  const char* text = std::getenv(TheEncryptionManager::kKeyVariable);
  return text ? std::string_view(text) : std::string_view();
}

// The first 16 bytes of the key text. A shorter text never reaches here from the settings; a
// caller passing one directly gets it padded with zero bytes rather than reading past its end.
KeyBytes KeyFromText(std::string_view keyText) {
  KeyBytes key{};
  for (std::size_t i = 0; i < key.size() && i < keyText.size(); ++i) {
    key[i] = static_cast<std::uint8_t>(keyText[i]);
  }
  return key;
}

// The cipher of one direction: AES-128 in ECB mode (no initialisation vector).
aes128_ctx CreateRijndaelManaged(std::string_view keyText, bool encrypt) {
  const KeyBytes key = KeyFromText(keyText);
  aes128_ctx cipher;
  // AES decryption needs a key schedule of its own, so a context prepared for one direction must
  // not be passed to the function of the other.
  if (encrypt) {
    aes128_set_encrypt_key(&cipher, key.data());
  } else {
    aes128_set_decrypt_key(&cipher, key.data());
  }
  return cipher;
}

std::uint8_t* BytesOf(std::string& text) {
  return reinterpret_cast<std::uint8_t*>(text.data());
}

// PKCS#7: one to sixteen bytes, each holding their count, so a whole block of text gets a block
// of padding.
std::string Encrypt(std::string_view plainText, std::string_view keyText) {
  // The result is between 1 and 16, never 0: a 20-byte text gets 16 - 4 = 12 bytes of value 12,
  // and a 32-byte text gets 16 more, for 48 in all.
  const std::size_t padding = kBlockBytes - plainText.size() % kBlockBytes;
  std::string bytes(plainText);
  bytes.append(padding, static_cast<char>(padding));
  const aes128_ctx cipher = CreateRijndaelManaged(keyText, true);
  // Works in place, source and destination being the same buffer. The length must be a multiple of
  // 16, which the padding has just ensured.
  aes128_encrypt(&cipher, bytes.size(), BytesOf(bytes), BytesOf(bytes));
  return bytes;
}

// Whole blocks in; nullopt when the padding the text ends with is not PKCS#7's.
std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view keyText) {
  std::string bytes(cipherText);
  const aes128_ctx cipher = CreateRijndaelManaged(keyText, false);
  aes128_decrypt(&cipher, bytes.size(), BytesOf(bytes), BytesOf(bytes));
  // back() needs at least one byte; DecryptData has already refused empty input and partial
  // blocks.
  const std::size_t padding = static_cast<std::uint8_t>(bytes.back());
  // Has to come before the loop: with at least 16 bytes present, a count of at most 16 keeps the
  // start index from wrapping below zero.
  if (padding == 0 || padding > kBlockBytes) return std::nullopt;
  for (std::size_t i = bytes.size() - padding; i < bytes.size(); ++i) {
    // Passing does not prove the key right, since a last byte of 1 needs no other byte to agree.
    // Garbled text that gets through is left to the XML reader to refuse.
    if (static_cast<std::uint8_t>(bytes[i]) != padding) return std::nullopt;
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

std::size_t PaddingOf(std::string_view text) {
  // The longer ending is tested first, because text ending in two signs also ends in one.
  if (text.ends_with("==")) return 2;
  if (text.ends_with('=')) return 1;
  return 0;
}

}  // namespace

std::string TheEncryptionManager::KEY_FOR_ENCRYPTION() {
  const std::string_view override = KeyOverride();
  // The length counts bytes, and exactly 16 is enough. The whole text is returned; KeyFromText
  // does the cutting.
  if (override.size() >= kKeyBytes) return std::string(override);
  return std::string(kDefaultKey);
}

bool TheEncryptionManager::IsKeyOverrideTooShort() {
  const std::string_view override = KeyOverride();
  return !override.empty() && override.size() < kKeyBytes;
}

std::string TheEncryptionManager::EncryptData(std::string_view plainText) {
  return EncryptData(plainText, KEY_FOR_ENCRYPTION());
}

std::string TheEncryptionManager::EncryptData(std::string_view plainText,
                                              std::string_view keyText) {
  return EncodeBase64(Encrypt(plainText, keyText));
}

std::optional<std::string> TheEncryptionManager::DecryptData(std::string_view cipherText,
                                                             std::string& error) {
  return DecryptData(cipherText, KEY_FOR_ENCRYPTION(), error);
}

std::optional<std::string> TheEncryptionManager::DecryptData(std::string_view cipherText,
                                                             std::string_view keyText,
                                                             std::string& error) {
  const std::optional<std::string> bytes = DecodeBase64(cipherText);
  if (!bytes) {
    error = "the file is not Base64 text";
    return std::nullopt;
  }
  if (bytes->empty() || bytes->size() % kBlockBytes != 0) {
    error = "the cipher text is not a whole number of AES blocks";
    return std::nullopt;
  }
  std::optional<std::string> plain = Decrypt(*bytes, keyText);
  // ECB carries no checksum, so a wrong key and damaged data look the same here and share one
  // message.
  if (!plain) error = "the file was written with another key, or its padding is broken";
  return plain;
}

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for every three bytes begun: 16 cipher bytes give 6 groups, so 24 characters.
  // The raw encoder adds no terminating zero.
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // Empty text passes this test and decodes to an empty string; DecryptData is what turns that
  // away.
  if (text.size() % 4 != 0) return std::nullopt;
  const std::size_t padding = PaddingOf(text);
  // Nettle skips white space while decoding, so this loop is what makes line breaks and blanks an
  // error. It also catches an equals sign anywhere before the final padding.
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsBase64Letter(text[i])) return std::nullopt;
  }
  // This size is an upper bound: 24 characters reserve 25 * 6 / 8 = 18 bytes, of which a single
  // cipher block fills 16. The resize below cuts off the rest.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t length = bytes.size();
  base64_decode_ctx decoder;
  base64_decode_init(&decoder);
  if (base64_decode_update(&decoder, &length, BytesOf(bytes), text.size(), text.data()) != 1 ||
      base64_decode_final(&decoder) != 1) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}
