#include "core/save_crypto.h"

#include <openssl/evp.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using KeyBytes = std::array<unsigned char, TheEncryptionManager::kKeyBytes>;

std::string_view KeyOverride() {
  const char* text = std::getenv(TheEncryptionManager::kKeyVariable);
  return text ? std::string_view(text) : std::string_view();
}

// The first 16 bytes of the key text. A shorter text never reaches here from the settings; a
// caller passing one directly gets it padded with zero bytes rather than reading past its end.
KeyBytes KeyFromText(std::string_view keyText) {
  KeyBytes key{};
  for (std::size_t i = 0; i < key.size() && i < keyText.size(); ++i) {
    key[i] = static_cast<unsigned char>(keyText[i]);
  }
  return key;
}

// The cipher object shared by both directions: AES-128, ECB (no initialisation vector), PKCS#7.
CipherContext CreateRijndaelManaged(std::string_view keyText, bool encrypt) {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  const KeyBytes key = KeyFromText(keyText);
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                                    encrypt ? 1 : 0) != 1) {
    return CipherContext(nullptr, &EVP_CIPHER_CTX_free);
  }
  EVP_CIPHER_CTX_set_padding(context.get(), 1);
  return context;
}

// Runs the whole input through the cipher; nullopt when the final block fails (bad padding).
std::optional<std::string> RunCipher(std::string_view input, std::string_view keyText,
                                     bool encrypt) {
  CipherContext context = CreateRijndaelManaged(keyText, encrypt);
  if (!context) return std::nullopt;
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  int finalWritten = 0;
  if (EVP_CipherUpdate(context.get(), out, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

std::size_t PaddingOf(std::string_view text) {
  if (text.ends_with("==")) return 2;
  if (text.ends_with('=')) return 1;
  return 0;
}

}  // namespace

std::string TheEncryptionManager::KEY_FOR_ENCRYPTION() {
  const std::string_view override = KeyOverride();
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
  return EncodeBase64(RunCipher(plainText, keyText, true).value_or(std::string()));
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
  if (bytes->empty() || bytes->size() % EVP_CIPHER_block_size(EVP_aes_128_ecb()) != 0) {
    error = "the cipher text is not a whole number of AES blocks";
    return std::nullopt;
  }
  std::optional<std::string> plain = RunCipher(*bytes, keyText, false);
  if (!plain) error = "the file was written with another key, or its padding is broken";
  return plain;
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  const std::size_t padding = PaddingOf(text);
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsBase64Letter(text[i])) return std::nullopt;
  }
  if (text.empty()) return std::string();
  std::string bytes(text.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding characters as zero bytes.
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}
