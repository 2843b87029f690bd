#pragma once

// Small self-running effect objects: the big blood burst of a dying boss, the timed lifetime of
// effects, the floating damage number, a knocked-off item falling away, and the fade of soft
// effects (smoke, splashes, the big bomb's flash).

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// Shows NumberOfBlood blood bursts around the place it was put, one every 0.2 s of game time,
// then destroys its object.
class EffectBigBlood final : public engine::Behaviour {
 public:
  static constexpr float kSpread = 2.0f;  // bursts land within this distance of the centre
  static constexpr float kPause = 0.2f;

  engine::Vector2 vCurrentPos;
  engine::Vector2 vTempPos;
  int NumberOfBlood = 5;
  engine::SceneObject* _blood = nullptr;

  void Start() override;

 private:
  engine::Routine IeShowBlood();
};

// Ends its object fTimeLife seconds of game time after each activation: destroys it (Destroy)
// or deactivates it (Active), which hands a pooled effect back to its pool.
class TimeLife final : public engine::Behaviour {
 public:
  TYPE eType = TYPE::Active;
  float fTimeLife = 1.0f;
  float fCountTime = 0.0f;
  engine::SceneObject* _gameobject = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// The floating damage number: "-25", rising and fading while it lives.
class TextValue final : public engine::Behaviour {
 public:
  engine::TextMesh* m_TextMesh = nullptr;
  engine::TextMesh* m_ShadowMesh = nullptr;  // optional dark copy behind it, for contrast
  float fRiseSpeed = 1.2f;                   // world units per second
  float fMaxDrift = 0.4f;  // sideways drift, drawn per activation, so close hits stay apart
  float fPopScale = 1.5f;  // it pops in at this size and settles within fPopTime
  float fPopTime = 0.12f;
  float fLifeTime = 0.8f;    // seconds over which it fades out
  engine::Color cTextColor;  // the colour it starts with on each activation

  void SetValue(int value);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Fade(float strength);
  engine::Color cShadowColor;
  float _drift = 0.0f;
  float _age = 0.0f;
};

// A hat or shield knocked off a zombie: shows the item's sprite, jumps off to the right,
// spinning, falls and fades.
class RemoveItem final : public engine::Behaviour {
 public:
  engine::SpriteRenderer* sprItems = nullptr;
  engine::Vector2 vStartVelocity{1.6f, 3.2f};  // world units per second
  float fGravity = 12.0f;
  float fSpinSpeed = -420.0f;  // degrees per second
  float fLifeTime = 0.9f;

  void SetItem(const engine::Sprite& sprite);

  void OnEnable() override;
  void Update() override;

 private:
  engine::Vector2 _velocity;
  float _age = 0.0f;
};

// Fades a sprite from fFromAlpha to 0 and scales it from vFromScale to vToScale over fDuration
// seconds of game time after each activation (smoke puffs, splashes, the flash).
class EffectFade final : public engine::Behaviour {
 public:
  engine::SpriteRenderer* m_SpriteRenderer = nullptr;
  float fDuration = 0.5f;
  float fFromAlpha = 1.0f;
  float fHoldTime = 0.0f;  // seconds at full alpha before the fade begins
  engine::Vector2 vFromScale = engine::Vector2::One();
  engine::Vector2 vToScale = engine::Vector2::One();

  void OnEnable() override;
  void Update() override;

 private:
  void Apply();
  float _age = 0.0f;
};
