#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's resources by path ("Levels/Configs/Level_3", "Sounds/sfx_drum", "sprites/ui/logo"),
// found in the assets folder.
class Resources {
 public:
  Resources() = default;
  explicit Resources(std::filesystem::path assetsDir) : root_(std::move(assetsDir)) {}

  const std::filesystem::path& Root() const { return root_; }
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

  // assets/<path><extension>, e.g. FullPath("sprites/ui/logo", ".svg").
  std::filesystem::path FullPath(std::string_view path, std::string_view extension = "") const;
  bool Exists(std::string_view path, std::string_view extension = "") const;
  // The text of a resource: tries <path>.json, then <path>.txt, then <path> as it is.
  std::optional<std::string> LoadText(std::string_view path) const;

 private:
  std::filesystem::path root_;
};

// The assets folder beside the running executable.
std::filesystem::path DefaultAssetsDirectory();

}  // namespace engine
