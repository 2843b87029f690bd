#pragma once

namespace engine {

class World;

// Draws one frame of a world. The world calls it as the last step of every frame; a world
// without a renderer (tests, simulation) simply draws nothing.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws and shows the frame; false when it was the very picture already on the screen, which
  // is then left as it is.
  virtual bool Draw(World& world) = 0;
};

}  // namespace engine
