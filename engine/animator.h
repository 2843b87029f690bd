#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

class Resources;
class SpriteRenderer;

// Animation data lives in JSON files under assets/animations/.
//
// A clip ("animations/soldier/recoil.json") moves named parts below the animated object and may
// swap their sprites:
//
//   {
//     "length": 0.4,            // seconds; optional, defaults to the last key or event time
//     "loop": false,            // optional, default false: hold the last pose at the end
//     "tracks": [
//       { "part": "arm", "property": "rotation", "keys": [[0, 0], [0.1, -12], [0.4, 0]] },
//       { "part": "arm/gun", "property": "position", "keys": [[0, [0.5, 0]], [0.1, [0.4, 0.02]]] },
//       { "part": "", "property": "scale", "keys": [[0, [1, 1]], [0.2, [1.1, 0.9]]] },
//       { "part": "body", "property": "sprite",
//         "keys": [[0, "sprites/soldier/body_a"], [0.2, "sprites/soldier/body_b"]] }
//     ],
//     "events": [{ "time": 0.1, "name": "fire" }]   // optional
//   }
//
// "part" is a path of child names from the animated object ("" is the object itself). Keys are
// [time, value] pairs in rising time order. Position values are [x, y] (z untouched) or
// [x, y, z]; rotation is degrees; scale is [x, y]. Position, rotation and scale are interpolated
// linearly between keys and hold their first and last values outside them; sprite keys switch
// the part's SpriteRenderer sprite at their time.
//
// A controller ("animations/soldier/soldier.json") names the states, the parameters and the
// transitions between states:
//
//   {
//     "parameters": { "AnimationState": 3, "isShooting": false },  // ints and bools, defaults
//     "default": "idle",                                          // optional, the first state
//     "states": [
//       { "name": "idle", "clip": "animations/soldier/idle" },
//       { "name": "recoil", "clip": "animations/soldier/recoil", "speed": 1.5, "loop": false }
//     ],
//     "transitions": [
//       { "from": "any", "to": "walk", "when": [{ "parameter": "AnimationState", "equals": 2 }] },
//       { "from": "recoil", "to": "idle", "atEnd": true }
//     ]
//   }
//
// A state's "loop" overrides its clip's. Conditions compare a parameter with "equals",
// "notEquals", "greater" or "less" (bools: "equals" only). A transition is taken when all its
// conditions hold and, with "atEnd", once the current state has played to its end (for a loop:
// once a full cycle). "from": "any" never re-enters the state already playing. Transitions are
// checked in file order after the time has advanced; the first that holds wins. States switch at
// once, without blending. Loading checks every field and throws AnimationDataError naming the
// file and the field.

struct AnimationDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class AnimatedProperty { Position, Rotation, Scale, Sprite };

struct Keyframe {
  float time = 0.0f;
  Vector3 value;  // rotation in x; scale in x, y
};

struct SpriteKey {
  float time = 0.0f;
  Sprite sprite;
};

struct AnimationTrack {
  std::string part;
  AnimatedProperty property = AnimatedProperty::Position;
  bool setsDepth = false;  // a position track whose keys carry z
  std::vector<Keyframe> keys;
  std::vector<SpriteKey> spriteKeys;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string name;
};

struct AnimationClip {
  std::string name;  // the resource path it was loaded from
  float length = 0.0f;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

// The value of a position, rotation or scale track at a time: linear between keys, the first or
// last key outside them.
Vector3 SampleKeys(const std::vector<Keyframe>& keys, float time);
// The sprite shown at a time: the last key at or before it (the first before the first key).
const Sprite& SampleSprite(const std::vector<SpriteKey>& keys, float time);

struct AnimatorCondition {
  enum class Test { Equals, NotEquals, Greater, Less };
  std::string parameter;
  Test test = Test::Equals;
  int value = 0;  // bools compare as 0 and 1
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool atEnd = false;
};

struct AnimatorParameter {
  std::string name;
  bool isBool = false;
  int defaultValue = 0;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
  bool loop = false;
};

// States, parameters and transitions; shared read-only by every animator built from it.
struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  // The index of a state by name, or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
};

// Parsing from JSON text; `source` names the file in error messages.
AnimationClip ParseAnimationClip(std::string_view json, const std::string& source);
// Clips are loaded through `loadClip` (once per path within the controller).
AnimatorController ParseAnimatorController(
    std::string_view json, const std::string& source,
    const std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>& loadClip);

// Loading by resource path ("animations/soldier/soldier") from the game's resources.
std::shared_ptr<const AnimationClip> LoadAnimationClip(Resources& resources,
                                                       const std::string& path);
std::shared_ptr<const AnimatorController> LoadAnimatorController(Resources& resources,
                                                                 const std::string& path);

// Plays a controller's states on its object. The time advances in LateUpdate by the scaled frame
// time × `Speed()` × the state's speed, so a paused game holds every pose; the pose is written
// to the parts on Play, when the animator is first enabled and after every advance. Enabled again
// after it was disabled (a pooled object coming back) it starts over: parameters at their
// defaults, the default state from its beginning.
class Animator final : public Behaviour {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Starts a state (by name or by index in the controller) at a normalised time: 0 is its
  // beginning, 1 its end. An unknown state logs a warning and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  void Play(int stateIndex, float normalizedTime = 0.0f);

  // Parameters; an unknown name logs a warning (setting) or reads 0 / false.
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  void SetSpeed(float speed) { speed_ = speed; }
  float Speed() const { return speed_; }

  const std::string& CurrentState() const;
  // Normalised time of the current state: grows past 1 in a loop, holds at 1 at the end of a
  // clip that does not loop.
  float NormalizedTime() const;
  bool IsFinished() const;  // a state that does not loop has reached its end

  // Called with each clip event's name as the time passes it, and with the state's name when a
  // state that does not loop reaches its end.
  void AddEventListener(std::function<void(const std::string& event)> listener);
  void AddFinishedListener(std::function<void(const std::string& state)> listener);

  // Moves the time on by `seconds` (before speeds), raising events and taking transitions.
  void Advance(float seconds);

  const AnimatorController& Controller() const { return *controller_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct BoundTrack {
    const AnimationTrack* track;
    Transform* part;
    SpriteRenderer* renderer;
  };
  const AnimatorState& State() const { return controller_->states[current_]; }
  void ResetParameters();
  void Enter(int stateIndex, float normalizedTime);
  void Bind();
  void ApplyPose();
  void RaiseEventsBetween(float from, float to, bool includeFrom);
  bool Holds(const AnimatorTransition& transition) const;
  bool TakeTransition();
  float ClipTime() const;
  int* Parameter(std::string_view name, bool isBool, const char* use);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<int> parameters_;
  std::vector<BoundTrack> bound_;
  std::vector<std::function<void(const std::string&)>> eventListeners_;
  std::vector<std::function<void(const std::string&)>> finishedListeners_;
  int current_ = 0;
  float time_ = 0.0f;  // seconds into the current state, unwrapped for loops
  bool freshStart_ = true;
  bool needsBind_ = true;
  bool wasDisabled_ = false;
  bool finishedRaised_ = false;
  float speed_ = 1.0f;
};

}  // namespace engine
