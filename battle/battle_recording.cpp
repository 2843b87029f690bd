/*
 * Turns a battle recording into text and back, and reads it from a file. ToText writes a JSON
 * header line, then run-length folded frame lines, the check lines and, if the battle has ended,
 * its outcome; ToFileBytes gzips that text. Load goes the other way: it reads the bytes under a
 * size limit, unpacks them when they are gzipped and hands the text to Parse. ToText and Parse
 * must agree on line letters, field order and header keys, so a change to one needs the same
 * change to the other.
 */
#include "battle/battle_recording.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

#include "engine/files.h"
#include "engine/gzip.h"

namespace {

constexpr const char* kMagic = "holdline-battle";
// Far above the longest battle, so a stray huge file is refused before it fills the memory.
constexpr std::size_t kMostFileBytes = 64u << 20;
// The limit handed to Gunzip for the unpacked text, since a small gzip file can expand to many
// times its size.
constexpr std::size_t kMostTextBytes = 256u << 20;

}  // namespace

// The compile date and time of this source file. Parse compares the text exactly, so compiling
// this file again makes earlier recordings unreadable to the new program.
std::string BattleRecording::ThisBuild() {
  return std::string(__DATE__) + " " + __TIME__;
}

namespace {

// Nine significant digits are enough for a float to read back as the same value: 0.1f is written
// as 0.100000001. The longest result, with sign, point and exponent, fits easily in the buffer.
void AppendNumber(std::string& text, float value) {
  char digits[32];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 9);
  text.append(digits, end.ptr);
}

template <class Integer>
void AppendNumber(std::string& text, Integer value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, end.ptr);
}

}  // namespace

std::string BattleRecording::Check::Fingerprint() const {
  return "k" + std::to_string(kills) + " s" + std::to_string(shots) + " w" +
         std::to_string(wallHundredths) + " a" + std::to_string(zombiesOnField);
}

// Labels and numbers are read in turn, so "k12" gives 'k' and then 12. The stream is tested before
// the extra read, which must fail: text after the last number makes the result false. The fields
// may already be overwritten when false is returned.
bool BattleRecording::Check::ReadFingerprint(const std::string& text) {
  char k = 0, s = 0, w = 0, a = 0;
  std::istringstream in(text);
  in >> k >> kills >> s >> shots >> w >> wallHundredths >> a >> zombiesOnField;
  std::string rest;
  return in && !(in >> rest) && k == 'k' && s == 's' && w == 'w' && a == 'a';
}

// The frame number is left out: only the battle's state is compared.
bool BattleRecording::Check::SameState(const Check& other) const {
  return kills == other.kills && shots == other.shots && wallHundredths == other.wallHundredths &&
         zombiesOnField == other.zombiesOnField;
}

std::string BattleRecording::ToText() const {
  std::ostringstream out;
  nlohmann::ordered_json head;
  head["kind"] = kMagic;
  head["format"] = kFormat;
  head["build"] = build;
  head["level"] = level;
  head["difficulty"] = difficulty;
  head["seed"] = seed;
  head["through_the_menus"] = throughTheMenus;
  head["screen"] = {screenWidth, screenHeight};
  head["player"] = playerXml;
  // dump() without an indent stays on one line and escapes line breaks inside strings, so the
  // player's XML cannot split the header that Parse reads with a single getline.
  out << head.dump() << "\n";
  // Frame lines are most of a recording: written with to_chars, as "%.9g" would write them.
  std::string line;
  for (std::size_t i = 0; i < frames.size();) {
    // Counts the run of equal frames starting at i. With A A A B the first pass writes A with 3
    // and moves i to 3, the second writes B with 1. Starting from one means i moves forward on
    // every pass.
    std::size_t same = 1;
    while (i + same < frames.size() && frames[i + same] == frames[i])
      ++same;
    const Frame& f = frames[i];
    line = "f ";
    AppendNumber(line, f.dt);
    line += ' ';
    AppendNumber(line, static_cast<int>(f.flags));
    line += ' ';
    AppendNumber(line, f.x);
    line += ' ';
    AppendNumber(line, f.y);
    line += ' ';
    AppendNumber(line, same);
    line += '\n';
    out << line;
    i += same;
  }
  for (const Check& check : checks)
    out << "c " << check.frame << " " << check.Fingerprint() << "\n";
  // A recording without an outcome gets no "e" line, and Parse refuses such a text.
  if (outcome) {
    nlohmann::ordered_json end;
    end["result"] = outcome->result;
    end["kills"] = outcome->kills;
    end["shots"] = outcome->shots;
    end["wall_left"] = outcome->wallLeft;
    out << "e " << end.dump() << "\n";
  }
  return out.str();
}

std::string BattleRecording::ToFileBytes() const {
  return engine::Gzip(ToText());
}

std::optional<BattleRecording> BattleRecording::Load(const std::filesystem::path& file,
                                                     std::string& error) {
  std::optional<std::string> bytes = engine::ReadWholeFile(file, kMostFileBytes, error);
  if (!bytes) {
    error = "The file cannot be read: " + error + ".";
    return std::nullopt;
  }
  // Bytes that do not look gzipped go to Parse unchanged.
  if (engine::LooksGzipped(*bytes)) {
    bytes = engine::Gunzip(*bytes, kMostTextBytes, error);
    if (!bytes) {
      error = "The file cannot be replayed: " + error + ".";
      return std::nullopt;
    }
  }
  return Parse(*bytes, error);
}

std::optional<BattleRecording> BattleRecording::Parse(std::string_view text, std::string& error) {
  std::istringstream in{std::string(text)};
  std::string line;
  BattleRecording recording;
  // Failures below are thrown, the JSON library's own included, and the catch turns them into the
  // one error sentence; the half-filled recording is dropped.
  try {
    if (!std::getline(in, line)) throw std::runtime_error("it is empty");
    const nlohmann::json head = nlohmann::json::parse(line);
    // A missing kind reads as "", so it gets this message and not the library's about a missing
    // key.
    if (head.value("kind", "") != kMagic) throw std::runtime_error("it is not a battle recording");
    if (head.at("format").get<int>() != kFormat ||
        head.at("build").get<std::string>() != ThisBuild())
      throw std::runtime_error("it was recorded by another build of the game (" +
                               head.at("build").get<std::string>() + ")");
    recording.build = head.at("build").get<std::string>();
    recording.level = head.at("level").get<int>();
    recording.difficulty = head.at("difficulty").get<std::string>();
    recording.seed = head.at("seed").get<std::uint32_t>();
    recording.throughTheMenus = head.at("through_the_menus").get<bool>();
    recording.screenWidth = head.at("screen").at(0).get<int>();
    recording.screenHeight = head.at("screen").at(1).get<int>();
    recording.playerXml = head.at("player").get<std::string>();
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string kind;
      words >> kind;
      if (kind == "f") {
        Frame frame;
        int flags = 0;
        std::size_t repeat = 0;
        if (!(words >> frame.dt >> flags >> frame.x >> frame.y >> repeat) || repeat == 0)
          throw std::runtime_error("a frame line is damaged");
        frame.flags = static_cast<std::uint8_t>(flags);
        recording.frames.insert(recording.frames.end(), repeat, frame);
      } else if (kind == "c") {
        Check check;
        std::string fingerprint;
        if (!(words >> check.frame) || !std::getline(words >> std::ws, fingerprint) ||
            !check.ReadFingerprint(fingerprint))
          throw std::runtime_error("a check line is damaged");
        recording.checks.push_back(check);
      } else if (kind == "e") {
        std::string rest;
        std::getline(words >> std::ws, rest);
        const nlohmann::json end = nlohmann::json::parse(rest);
        recording.outcome = Outcome{end.at("result").get<std::string>(), end.at("kills").get<int>(),
                                    end.at("shots").get<int>(), end.at("wall_left").get<float>()};
      } else {
        throw std::runtime_error("a line is damaged");
      }
    }
    // Checked once all lines are read, because the loop accepts line kinds in any order.
    if (recording.frames.empty()) throw std::runtime_error("it has no frames");
    if (!recording.outcome) throw std::runtime_error("it ends before the battle did");
  } catch (const std::exception& fault) {
    error = std::string("The file cannot be replayed: ") + fault.what() + ".";
    return std::nullopt;
  }
  return recording;
}
