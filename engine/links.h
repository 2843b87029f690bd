#pragma once

#include <string>
#include <vector>

namespace engine {

// Outside links (web pages, "mailto:"). The URL is handed to the system's opener as it is; no
// shell is involved. A headless world only records the links.
class Links {
 public:
  // False when the system could not open it (or when not opening for real).
  bool OpenUrl(const std::string& url);
  const std::vector<std::string>& Opened() const { return opened_; }

  void SetOpenForReal(bool real) { openForReal_ = real; }

 private:
  bool openForReal_ = false;
  std::vector<std::string> opened_;
};

struct LocalDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  bool operator==(const LocalDate&) const = default;
};

// The device's local calendar date; tests may fix it.
class Calendar {
 public:
  LocalDate Today() const;
  void SetToday(LocalDate date) {
    fixed_ = date;
    isFixed_ = true;
  }
  void UseSystemDate() { isFixed_ = false; }

 private:
  LocalDate fixed_;
  bool isFixed_ = false;
};

}  // namespace engine
