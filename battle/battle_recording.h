#pragma once

// A battle as it was played, enough to play it again exactly: the build that played it, the
// level, difficulty and random seed it started with, the player's saved record at its start,
// every frame's time step and pointer and keys, a fingerprint of the battle every second, and
// what it came to. Stored as text, a frame a line (repeated frames folded into one).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct BattleRecording {
  static constexpr int kFormat = 1;
  // The build a recording can be replayed by: another build may play the rules differently.
  static std::string ThisBuild();

  struct Frame {
    enum Flags : std::uint8_t { held = 1, down = 2, up = 4, space = 8, back = 16 };
    float dt = 0.0f;
    std::uint8_t flags = 0;
    // The pointer in window pixels: fed back exactly as the platform fed it, in a window of the
    // recorded size (the reference canvas position follows from it).
    float x = 0.0f, y = 0.0f;
    bool operator==(const Frame&) const = default;
  };
  // The battle's state at a frame: kills, shots, defence left (hundredths) and zombies on the
  // field; numbers while playing, "k12 s345 w29600 a7" in the file.
  struct Check {
    int frame = 0;
    int kills = 0, shots = 0, wallHundredths = 0, zombiesOnField = 0;
    std::string Fingerprint() const;
    // Reads the text form back; false when it is not one.
    bool ReadFingerprint(const std::string& text);
    bool SameState(const Check& other) const;
  };
  struct Outcome {
    std::string result;  // "victory", "gameover", or "abandoned"
    int kills = 0, shots = 0;
    float wallLeft = 0.0f;
  };

  std::string build;
  int level = 1;
  std::string difficulty;
  std::uint32_t seed = 0;
  int screenWidth = 1920, screenHeight = 1080;
  // Whether the battle was entered through the popup manager's scene change (the game's way) or
  // started directly (a development start, the bot).
  bool throughTheMenus = true;
  std::string playerXml;
  std::vector<Frame> frames;
  std::vector<Check> checks;
  std::optional<Outcome> outcome;

  std::string ToText() const;
  // A recording's text read back; nullopt with one sentence saying why it is not one of ours.
  static std::optional<BattleRecording> Parse(std::string_view text, std::string& error);

  // The file holds the text gzipped (a long battle is over a megabyte of text); plain text reads
  // too, for a recording unpacked by hand.
  std::string ToFileBytes() const;
  static std::optional<BattleRecording> Load(const std::filesystem::path& file, std::string& error);
};
