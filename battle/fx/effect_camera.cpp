/*
 * Shakes the main camera by moving its scene object around a rest position and copying the result
 * to the world's camera. Enabling records that position, ShakingCamera() sets the time left, and
 * Update() spends it and then returns the camera to rest.
 */
#include "battle/fx/effect_camera.h"

#include "engine/world.h"

void EffectCamera::OnEnable() {
  instanceClaim_.Claim();
  m_tranform = &GetTransform();
  vOriginalPos = m_tranform->localPosition;
  bAllowshaking = false;
  shakeDuration = 0.0f;
  PlaceCamera(vOriginalPos);
}

void EffectCamera::OnDisable() {
  instanceClaim_.Release();
  if (!m_tranform) return;
  // A camera switched off mid-shake still rests where it belongs.
  bAllowshaking = false;
  shakeDuration = 0.0f;
  PlaceCamera(vOriginalPos);
}

void EffectCamera::ShakingCamera(LEVEL level) {
  bAllowshaking = true;
  shakeDuration = (static_cast<float>(level) + 1.0f) * 0.03f;
}

void EffectCamera::Update() {
  if (!bAllowshaking) return;
  // While game time stands still (a popup is open) the shake holds, rather than jitter forever.
  if (GetWorld().time.Delta() <= 0.0f) return;
  if (shakeDuration > 0.0f) {
    // The random offset is added to the rest position, not to the current one, so the camera never
    // drifts away over a long shake.
    PlaceCamera(vOriginalPos + GetWorld().random.InsideUnitSphere() * shakeAmount);
    shakeDuration -= GetWorld().time.Delta() * decreaseFactor;
  } else {
    shakeDuration = 0.0f;
    PlaceCamera(vOriginalPos);
    bAllowshaking = false;
  }
}

void EffectCamera::PlaceCamera(engine::Vector3 localPosition) {
  m_tranform->localPosition = localPosition;
  GetWorld().camera.position = m_tranform->Position();
}

engine::SceneObject& CreateEffectCameraObject(engine::World& world) {
  engine::SceneObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  // Must come before the component is added, because OnEnable() takes the object's local position
  // as the rest position.
  camera.GetTransform().localPosition = world.camera.position;
  camera.AddComponent<EffectCamera>();
  return camera;
}
