#pragma once

#include <cstdint>

namespace engine {

class World;
class DrawList;

// Draws one frame of a world. The world calls it as the last step of every frame; a world
// without a renderer (tests, simulation) simply draws nothing.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws and shows the frame; false when it was the very picture already on the screen, which
  // is then left as it is.
  virtual bool Draw(World& world) = 0;
  // What the frame last drawn painted, and that frame's number: a touch at the start of the next
  // frame is tested against what the player saw, without building the UI's list again.
  virtual const DrawList* LastFrame(std::int64_t& frame) const {
    (void)frame;
    return nullptr;
  }
};

}  // namespace engine
