#pragma once

// The free-gem button of a menu screen: a rewarded video pays the `ads_free_gem` reward. With
// no video ready it hides itself each time it is shown.

#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class FreeGem final : public engine::Behaviour {
 public:
  engine::Button* buThis = nullptr;
  engine::Text* txtValue = nullptr;

  void Start() override;
  void OnEnable() override;

 private:
  void SetButton();
};

// A round video button with the free gems it pays under `parent` at a canvas position.
FreeGem& BuildFreeGem(engine::World& world, engine::SceneObject& parent, engine::Vector3 position);
