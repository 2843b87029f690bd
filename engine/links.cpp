/*
 * Records each requested link and optionally hands it to SDL, and gives today's date from a fixed
 * value or the system clock.
 */
#include "engine/links.h"

#include <SDL.h>

#include <ctime>

namespace engine {

bool Links::OpenUrl(const std::string& url) {
  opened_.push_back(url);
  if (!openForReal_) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

LocalDate Calendar::Today() const {
  if (isFixed_) return fixed_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // A failed conversion gives 1970-01-01.
  if (!localtime_r(&now, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
