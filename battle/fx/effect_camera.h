#pragma once

// Screen shake of the main camera. It sits on the scene object that stands for the main camera:
// the object's local position is the camera's place, copied to the world's camera as it moves.
// A request of level v shakes for (v + 1) × 0.03 s of duration, used up at half speed, so it
// lasts (v + 1) × 0.06 s of game time; a new request replaces the running one. While game time
// stands still the camera holds where it is.

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/run_instance.h"

class EffectCamera final : public engine::Behaviour, public EffectCameraEnums {
 public:
  static inline EffectCamera* Instance = nullptr;

  engine::Transform* m_tranform = nullptr;
  engine::Vector3 vOriginalPos;  // the rest position, taken when the camera becomes active
  bool bAllowshaking = false;
  float shakeDuration = 0.0f;
  float shakeAmount = 0.1f;
  float decreaseFactor = 0.5f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ShakingCamera(LEVEL level);

 private:
  engine::InstanceClaim<EffectCamera> instanceClaim_{Instance, *this};
  void PlaceCamera(engine::Vector3 localPosition);
};

// The main camera object "Main Camera" carrying EffectCamera, at the world camera's position.
engine::SceneObject& CreateEffectCameraObject(engine::World& world);
