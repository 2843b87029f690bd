/*
 * Runs the black overlay's fade: Setup picks the starting alpha and speed, then Update moves the
 * alpha each frame until it reaches 0 or 1 and clears bAllowAnimation.
 */
#include "menus/popups/loading.h"

#include "engine/world.h"

void Loading::Awake() {
  instanceClaim_.Claim();
}

void Loading::OnDestroy() {
  instanceClaim_.Release();
}

void Loading::Setup(FADE fade) {
  // Instance and its imaLoading must exist before Setup is called; neither is checked.
  Instance->eFace = fade;
  if (fade == FADE::fade_in) Instance->clCurrentColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
  if (fade == FADE::face_out) Instance->clCurrentColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
  Instance->imaLoading->color = Instance->clCurrentColor;
  Instance->bAllowAnimation = true;
  Instance->fCountTime = Instance->fSetTime;
}

void Loading::Update() {
  if (!bAllowAnimation) return;
  // The colour is drawn before the step, so the value that crosses the limit is never shown.
  imaLoading->color = clCurrentColor;
  // At a rate of 1, a frame of 0.02 seconds moves the alpha by 0.02.
  const float step = GetWorld().time.Delta() * fCountTime;
  if (eFace == FADE::face_out) {
    clCurrentColor.a -= step;
    if (clCurrentColor.a <= 0.0f) bAllowAnimation = false;
  } else {
    clCurrentColor.a += step;
    if (clCurrentColor.a >= 1.0f) bAllowAnimation = false;
  }
}
