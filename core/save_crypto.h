#pragma once

// The two outer layers of the save file: AES-128 in ECB mode with PKCS#7 padding over the XML
// text, and standard Base64 (with padding, no line breaks) over the cipher bytes.

#include <optional>
#include <string>
#include <string_view>

class TheEncryptionManager {
 public:
  // Built-in key text; only its first 16 bytes take part in the cipher.
  static constexpr std::string_view kDefaultKey = "HoldlineSaveKey#2026!";
  static constexpr std::size_t kKeyBytes = 16;
  // Environment variable that replaces the built-in key (a build or a player may set their own).
  static constexpr const char* kKeyVariable = "HOLDLINE_SAVE_KEY";

  // The key text in use: HOLDLINE_SAVE_KEY when it holds at least 16 bytes, else the built-in
  // one. Never log it.
  static std::string KEY_FOR_ENCRYPTION();
  // True when HOLDLINE_SAVE_KEY is set but too short to be a key; it is then ignored.
  static bool IsKeyOverrideTooShort();

  // UTF-8 text -> AES -> Base64, with the key in use or a given key text.
  static std::string EncryptData(std::string_view plainText);
  static std::string EncryptData(std::string_view plainText, std::string_view keyText);

  // Base64 -> AES -> text; nullopt (with the reason in `error`) for bad Base64, a cipher text
  // that is not whole blocks, or a wrong key or padding.
  static std::optional<std::string> DecryptData(std::string_view cipherText, std::string& error);
  static std::optional<std::string> DecryptData(std::string_view cipherText,
                                                std::string_view keyText, std::string& error);
};

// Standard Base64 with padding. Decoding is strict: only the standard alphabet, a length that is
// a multiple of four and padding only at the end; anything else gives nullopt.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);
