#pragma once

// The full-screen black overlay of the loading popup that fades in before a scene change and out
// after it. The fade runs on scaled frame time; a scene change sets the time scale to 1 first.

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"

class Loading final : public engine::Behaviour, public LoadingEnums {
 public:
  // The first loading component created; never replaced while it lives (it lives as long as the
  // popup manager, for the whole run).
  static inline Loading* Instance = nullptr;

  FADE eFace = FADE::fade_in;
  engine::Image* imaLoading = nullptr;
  bool bAllowAnimation = false;
  float fSetTime = 1.0f;  // alpha units per second
  float fCountTime = 0.0f;
  engine::Color clCurrentColor{0.0f, 0.0f, 0.0f, 1.0f};

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void Setup(FADE fade);

 private:
  engine::InstanceClaim<Loading> instanceClaim_{Instance, *this};
};
