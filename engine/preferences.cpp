/*
 * Keeps typed settings in a map and mirrors them to a text file. Construction loads the file. A
 * setter changes the map first and then goes through Changed, which calls Save and drops its
 * result, so a failed write shows only in the log, if there is one. Lookups read the map alone and
 * never touch the disk. Load skips lines it cannot parse, so a damaged entry does not cost the
 * others.
 */
#include "engine/preferences.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

// Far more than a few settings take.
constexpr std::size_t kMaxBytes = 1024 * 1024;

// One entry a line: a type letter ('s' or 'i'), a space, the key, a tab, the value; backslash,
// tab and line break are escaped.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    // The extra increment steps over the escaped character. Anything but t and n stands for
    // itself, which is how a doubled backslash becomes one.
    char c = text[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
  }
  return out;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) {
  Load();
}

void Preferences::Load() {
  values_.clear();
  fileWasThere_ = false;
  if (file_.empty()) return;
  std::error_code code;
  // symlink_status does not follow links, so a dangling link counts as present. So does a path
  // whose status cannot be determined, because only not_found is ruled out.
  fileWasThere_ =
      std::filesystem::symlink_status(file_, code).type() != std::filesystem::file_type::not_found;
  RemoveLeftoverTemporaries(file_);
  std::string error;
  std::istringstream in(ReadWholeFile(file_, kMaxBytes, error).value_or(std::string()));
  if (fileWasThere_ && !error.empty() && log_)
    log_->Warning("PREFERENCES: " + file_.string() + " cannot be read (" + error + ")");
  std::string line;
  while (std::getline(in, line)) {
    std::size_t tab = line.find('\t');
    if (line.size() < 2 || line[1] != ' ' || tab == std::string::npos) continue;
    // Escape leaves no raw tab in a key, so the first tab is the separator. In "s name<tab>Ann" it
    // is at index 6, and substr(2, 4) gives "name".
    std::string key = Unescape(line.substr(2, tab - 2));
    std::string value = Unescape(line.substr(tab + 1));
    if (line[0] == 's') {
      values_[key] = value;
    } else if (line[0] == 'i') {
      try {
        values_[key] = std::stoi(value);
      } catch (const std::exception&) {
        // A damaged number is dropped like an unknown line.
      }
    }
  }
}

bool Preferences::Save() const {
  if (file_.empty()) return true;
  std::ostringstream out;
  // The map iterates in key order, so equal contents give equal text and can be compared with what
  // was last written.
  for (const auto& [key, value] : values_) {
    if (const auto* s = std::get_if<std::string>(&value))
      out << "s " << Escape(key) << '\t' << Escape(*s) << '\n';
    else
      out << "i " << Escape(key) << '\t' << std::get<int>(value) << '\n';
  }
  // What the file already holds is not written again.
  std::string text = out.str();
  std::error_code ec;
  if (text == written_ && std::filesystem::is_regular_file(file_, ec)) return true;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::string error;
  const bool ok = WriteFileAtomically(file_, text, error);
  if (!ok && log_)
    log_->Error("PREFERENCES: could not write " + file_.string() + " (" + error + ")");
  written_ = ok ? std::move(text) : std::string();
  return ok;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // An entry stored as an integer is not converted: asking for it as a string gives the fallback.
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
  values_[key] = std::move(value);
  Changed();
}

void Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Changed();
}

void Preferences::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) Changed();
}

void Preferences::DeleteAll() {
  values_.clear();
  Changed();
}

void Preferences::Changed() {
  Save();
}

}  // namespace engine
