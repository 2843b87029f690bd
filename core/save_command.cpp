/*
 * Runs the `save` command, which prints the save file's path, its text, or a verdict on whether it
 * can be read. `show` and `check` share one path: find the file, read it up to a size limit,
 * decode it to XML, then parse that into player data. Results go to `out` and problems to `err`,
 * while the returned exit code tells a missing file from an unreadable one. Nothing is written to
 * disk here.
 */
#include "core/save_command.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/save_xml.h"
#include "engine/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: holdline save path|show|check\n"
    "  path   print the full path of the save file\n"
    "  show   print the save file's plain XML text\n"
    "  check  say whether the save file can be read\n";

int Usage(std::ostream& err) {
  err << kUsage;
  return kSaveCommandUsage;
}

// The file's plain text, or the exit code of why there is none.
struct PlainText {
  // When empty, `failure` holds the exit code to return.
  std::optional<std::string> xml;
  int failure = kSaveCommandOk;
};

PlainText ReadPlainText(const fs::path& path, std::ostream& err) {
  std::error_code code;
  // An error while looking also counts as no file, since the error code overload returns false
  // instead of throwing.
  if (!fs::exists(path, code)) {
    err << "no save file at " << path.string() << "\n";
    return {std::nullopt, kSaveCommandNoFile};
  }
  std::string error;
  const std::optional<std::string> content = engine::ReadWholeFile(path, kMaxSaveFileBytes, error);
  // Decoding runs only if the read worked. Both steps report through the same `error`, so the
  // message below names whichever failed.
  std::optional<std::string> xml =
      content ? DecodeSaveFileText(*content, TheEncryptionManager::KEY_FOR_ENCRYPTION(), error)
              : std::nullopt;
  if (!xml) {
    err << path.string() << " cannot be read: " << error << "\n";
    return {std::nullopt, kSaveCommandUnreadable};
  }
  return {std::move(xml), kSaveCommandOk};
}

int Show(const fs::path& path, std::ostream& out, std::ostream& err) {
  const PlainText text = ReadPlainText(path, err);
  if (!text.xml) return text.failure;
  // The text is printed before it is parsed, so a file that decodes but doesn't parse can still be
  // inspected, though the exit code is then unreadable.
  out << *text.xml;
  std::string error;
  if (!PlayerDataFromXml(*text.xml, error)) {
    err << path.string() << " cannot be read: " << error << "\n";
    return kSaveCommandUnreadable;
  }
  return kSaveCommandOk;
}

// One file's verdict: the exit code, and on success a line naming the file it read.
int CheckOne(const fs::path& path, std::ostream& out, std::ostream& err) {
  const PlainText text = ReadPlainText(path, err);
  if (!text.xml) return text.failure;
  std::string error;
  std::optional<ThePlayerData> data = PlayerDataFromXml(*text.xml, error);
  if (!data) {
    err << path.string() << " cannot be read: " << error << "\n";
    return kSaveCommandUnreadable;
  }
  // As the game reads it: values out of range are brought into it, and that is said.
  for (const std::string& correction : data->KeepInRange())
    err << path.string() << ": " << correction << "\n";
  // These totals are taken after the corrections, which change only the data in memory.
  out << "read " << path.string() << ": readable; " << data->GetTotalPlayerLevel()
      << " levels won, " << data->GetTotalStar() << " stars, " << data->iGem << " gems\n";
  return kSaveCommandOk;
}

// As the game does at start: the main file, or the backup when the main file cannot be read.
int Check(const fs::path& path, std::ostream& out, std::ostream& err) {
  const int main = CheckOne(path, out, err);
  // The backup is tried after any failure, a missing main file included.
  if (main == kSaveCommandOk) return main;
  const fs::path backup = BackupPathFor(path);
  std::error_code code;
  // Without this test, an absent backup would add a second "no save file" message.
  if (!fs::exists(backup, code)) return main;
  // A readable backup makes the whole check succeed; otherwise the main file's code is returned,
  // not the backup's.
  return CheckOne(backup, out, err) == kSaveCommandOk ? kSaveCommandOk : main;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir,
                   std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return kSaveCommandOk;
  }
  if (args.size() != 1) return Usage(err);
  // Tested before the verb, so without a data folder even an unknown verb gets this answer.
  if (dataDir.empty()) {
    err << "there is no data folder for the save file\n";
    return kSaveCommandNoFile;
  }
  const fs::path path = SaveFilePath(dataDir);
  const std::string& verb = args[0];
  // Prints where the file belongs, whether or not it exists.
  if (verb == "path") {
    out << path.string() << "\n";
    return kSaveCommandOk;
  }
  if (verb == "show") return Show(path, out, err);
  if (verb == "check") return Check(path, out, err);
  return Usage(err);
}
