/*
 * Turns JSON clips and controllers into checked data, then plays them on an object's parts. The
 * Parse functions read through a Reader that throws AnimationDataError at the first fault, so
 * playback looks up states, parameters and keys by name without checking them again. Each
 * LateUpdate calls Advance, which moves time_, raises the events passed, writes the pose, reports
 * a finish and then takes at most one transition. Play, transitions and re-enabling go through
 * Enter, which resets the timing and marks the track bindings stale, and the next ApplyPose
 * rebuilds them for the current state's clip.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// Reads authored JSON and names the file and field of the first fault.
class Reader {
 public:
  explicit Reader(const std::string& source) : source_(source) {}

  // Does not return, so callers can use a value straight after their check. The message reads like
  // "walk.json: tracks[2].keys: needs at least one key".
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw AnimationDataError(source_ + ": " + field + ": " + problem);
  }

  // The false argument turns off the library's own exceptions. Bad text then yields a discarded
  // value, and the error raised is ours, with the source in it.
  Json Parse(std::string_view text) const {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) Fail("(file)", "not valid JSON");
    if (!json.is_object()) Fail("(file)", "must be an object");
    return json;
  }

  // Here field is the prefix of the error path, with its dot included: "tracks[0]." and key "part"
  // report "tracks[0].part". If object is not a JSON object, find returns end(), so the field is
  // reported as missing. The result points into object and must not outlive it.
  const Json& Field(const Json& object, const std::string& key, const std::string& field) const {
    auto found = object.find(key);
    if (found == object.end()) Fail(field + key, "missing");
    return *found;
  }

  float Number(const Json& value, const std::string& field) const {
    if (!value.is_number()) Fail(field, "must be a number");
    return value.get<float>();
  }
  // Only an absent key gives the fallback; a key present with the wrong type still fails.
  float NumberOr(const Json& object, const std::string& key, float fallback,
                 const std::string& field) const {
    return object.contains(key) ? Number(object[key], field + key) : fallback;
  }
  bool Bool(const Json& value, const std::string& field) const {
    if (!value.is_boolean()) Fail(field, "must be true or false");
    return value.get<bool>();
  }
  std::string String(const Json& value, const std::string& field) const {
    if (!value.is_string()) Fail(field, "must be a string");
    return value.get<std::string>();
  }
  const Json& Array(const Json& value, const std::string& field) const {
    if (!value.is_array()) Fail(field, "must be a list");
    return value;
  }

 private:
  // Held by reference, so a Reader must not outlive the string it was made with.
  const std::string& source_;
};

std::string Index(const std::string& field, std::size_t i) {
  return field + "[" + std::to_string(i) + "]";
}

AnimatedProperty ReadProperty(const Reader& reader, const Json& value, const std::string& field) {
  static const std::map<std::string, AnimatedProperty, std::less<>> kNames = {
      {"position", AnimatedProperty::Position},
      {"rotation", AnimatedProperty::Rotation},
      {"scale", AnimatedProperty::Scale},
      {"sprite", AnimatedProperty::Sprite}};
  // String throws on anything but a string, which is why the get in the error message below cannot
  // meet another type.
  auto found = kNames.find(reader.String(value, field));
  if (found == kNames.end())
    reader.Fail(field, "unknown property \"" + value.get<std::string>() + "\"");
  return found->second;
}

// The value of one key of a position, rotation or scale track.
Vector3 ReadKeyValue(const Reader& reader, const Json& value, AnimationTrack& track,
                     const std::string& field) {
  // An angle is a single number and travels in x, where ApplyPose picks it up again.
  if (track.property == AnimatedProperty::Rotation) return {reader.Number(value, field), 0, 0};
  reader.Array(value, field);
  // Only a position may have a third number. A scale of [1, 1, 1] therefore fails the size check
  // below.
  bool withDepth = track.property == AnimatedProperty::Position && value.size() == 3;
  if (value.size() != 2 && !withDepth) {
    reader.Fail(field, track.property == AnimatedProperty::Position ? "must be [x, y] or [x, y, z]"
                                                                    : "must be [x, y]");
  }
  // Overwritten by every key, so after the loop in ReadTrack it reflects the last one. The count
  // kept there makes sure that all the keys agree.
  track.setsDepth = withDepth;
  return {reader.Number(value[0], field + "[0]"), reader.Number(value[1], field + "[1]"),
          withDepth ? reader.Number(value[2], field + "[2]") : 0.0f};
}

AnimationTrack ReadTrack(const Reader& reader, const Json& json, const std::string& field) {
  AnimationTrack track;
  track.part = reader.String(reader.Field(json, "part", field + "."), field + ".part");
  track.property =
      ReadProperty(reader, reader.Field(json, "property", field + "."), field + ".property");
  const Json& keys = reader.Array(reader.Field(json, "keys", field + "."), field + ".keys");
  if (keys.empty()) reader.Fail(field + ".keys", "needs at least one key");
  float previousTime = -1.0f;
  std::size_t depthKeys = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string keyField = Index(field + ".keys", i);
    if (!keys[i].is_array() || keys[i].size() != 2) reader.Fail(keyField, "must be [time, value]");
    float time = reader.Number(keys[i][0], keyField + "[0]");
    // Equal times are allowed and make a jump: with keys at 0, 1 and 1, the value moves to the
    // second key and then switches to the third. Falling times are refused because sampling does a
    // binary search over the keys.
    if (time < 0.0f || time < previousTime) reader.Fail(keyField, "times must rise from 0");
    previousTime = time;
    if (track.property == AnimatedProperty::Sprite) {
      track.spriteKeys.push_back({time, Sprite(reader.String(keys[i][1], keyField + "[1]"))});
    } else {
      track.keys.push_back({time, ReadKeyValue(reader, keys[i][1], track, keyField + "[1]")});
      // Adds 1 for a key with z and 0 without, so an unmixed track ends at 0 or at keys.size().
      // Three keys of which one has z give 1 and fail below.
      depthKeys += track.setsDepth;
    }
  }
  if (depthKeys != 0 && depthKeys != keys.size()) {
    reader.Fail(field + ".keys", "either every position key has z or none");
  }
  return track;
}

float LastTime(const AnimationClip& clip) {
  float last = 0.0f;
  for (const AnimationTrack& track : clip.tracks) {
    // Keys are in time order, so the last one is also the latest. Events carry no such rule, which
    // is why the loop below looks at all of them.
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
    if (!track.spriteKeys.empty()) last = std::max(last, track.spriteKeys.back().time);
  }
  for (const AnimationEvent& event : clip.events)
    last = std::max(last, event.time);
  return last;
}

AnimatorCondition ReadCondition(const Reader& reader, const Json& json,
                                const AnimatorController& controller, const std::string& field) {
  static const std::pair<const char*, AnimatorCondition::Test> kTests[] = {
      {"equals", AnimatorCondition::Test::Equals},
      {"notEquals", AnimatorCondition::Test::NotEquals},
      {"greater", AnimatorCondition::Test::Greater},
      {"less", AnimatorCondition::Test::Less}};
  AnimatorCondition condition;
  condition.parameter =
      reader.String(reader.Field(json, "parameter", field + "."), field + ".parameter");
  // Needs the controller's parameters to be filled in already. Refusing unknown names here is what
  // lets Holds use the index from FindParameter directly.
  int parameter = controller.FindParameter(condition.parameter);
  if (parameter < 0) reader.Fail(field + ".parameter", "unknown parameter " + condition.parameter);
  bool isBool = controller.parameters[parameter].isBool;
  // Counts the tests present, so that none and several both fail: {"greater": 1, "less": 5} gives
  // 2. A range takes two conditions in the "when" list.
  int testsFound = 0;
  for (auto [key, test] : kTests) {
    if (!json.contains(key)) continue;
    ++testsFound;
    condition.test = test;
    std::string testField = field + "." + key;
    if (isBool && test != AnimatorCondition::Test::Equals) {
      reader.Fail(testField, "a bool parameter is compared with \"equals\"");
    }
    // Bools become 0 or 1, so Holds compares plain integers for both kinds. A fractional number
    // loses its fraction: 2.7 is stored as 2.
    condition.value =
        isBool ? int(reader.Bool(json[key], testField)) : int(reader.Number(json[key], testField));
  }
  if (testsFound != 1) reader.Fail(field, "needs one of equals, notEquals, greater, less");
  return condition;
}

int ReadStateName(const Reader& reader, const Json& value, const AnimatorController& controller,
                  const std::string& field) {
  std::string name = reader.String(value, field);
  int state = controller.FindState(name);
  if (state < 0) reader.Fail(field, "unknown state " + name);
  return state;
}

AnimatorTransition ReadTransition(const Reader& reader, const Json& json,
                                  const AnimatorController& controller, const std::string& field) {
  AnimatorTransition transition;
  const Json& from = reader.Field(json, "from", field + ".");
  // For "any", transition.from stays empty, and Holds reads an empty name as every state but the
  // target.
  if (reader.String(from, field + ".from") != "any") {
    transition.from =
        controller.states[ReadStateName(reader, from, controller, field + ".from")].name;
  }
  transition.to = controller
                      .states[ReadStateName(reader, reader.Field(json, "to", field + "."),
                                            controller, field + ".to")]
                      .name;
  if (json.contains("atEnd")) transition.atEnd = reader.Bool(json["atEnd"], field + ".atEnd");
  if (json.contains("when")) {
    const Json& when = reader.Array(json["when"], field + ".when");
    for (std::size_t i = 0; i < when.size(); ++i) {
      transition.conditions.push_back(
          ReadCondition(reader, when[i], controller, Index(field + ".when", i)));
    }
  }
  // Without this rule a transition would hold as soon as its source state was current, and be
  // taken on the first Advance.
  if (transition.conditions.empty() && !transition.atEnd) {
    reader.Fail(field, "needs conditions (\"when\") or \"atEnd\"");
  }
  return transition;
}

// A file that cannot be loaded raises the same exception type as a fault in its content, so
// callers handle one kind of error.
std::string ReadResourceText(Resources& resources, const std::string& path) {
  std::optional<std::string> text = resources.LoadText(path);
  if (!text) throw AnimationDataError(path + ": file not found");
  return *text;
}

}  // namespace

// Keys must be non-empty and in time order. Times before the first key or from the last key onward
// hold that key's value; nothing is extrapolated.
Vector3 SampleKeys(const std::vector<Keyframe>& keys, float time) {
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Keyframe& key) { return t < key.time; });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const Keyframe& before = *(after - 1);
  // upper_bound puts time at or after before.time and strictly before after->time, so the divisor
  // is above zero even when keys share a time. With values 0 at 0 s and 10 at 2 s, time 0.5 gives
  // t = 0.25 and the value 2.5.
  float t = (time - before.time) / (after->time - before.time);
  return before.value + (after->value - before.value) * t;
}

// Sprites switch without blending: each shows from its own time until the next key. With keys at
// 0, 0.1 and 0.2, time 0.15 gives the second. Needs at least one key, and shows the first one for
// earlier times.
const Sprite& SampleSprite(const std::vector<SpriteKey>& keys, float time) {
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const SpriteKey& key) { return t < key.time; });
  return after == keys.begin() ? keys.front().sprite : (after - 1)->sprite;
}

// Gives the index into states, or -1 when no state has the name. The match is exact, including
// case.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return int(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return int(i);
  }
  return -1;
}

AnimationClip ParseAnimationClip(std::string_view text, const std::string& source) {
  Reader reader(source);
  Json json = reader.Parse(text);
  AnimationClip clip;
  clip.name = source;
  if (json.contains("loop")) clip.loop = reader.Bool(json["loop"], "loop");
  const Json& tracks = reader.Array(reader.Field(json, "tracks", ""), "tracks");
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    clip.tracks.push_back(ReadTrack(reader, tracks[i], Index("tracks", i)));
  }
  if (json.contains("events")) {
    const Json& events = reader.Array(json["events"], "events");
    for (std::size_t i = 0; i < events.size(); ++i) {
      std::string field = Index("events", i);
      float time = reader.Number(reader.Field(events[i], "time", field + "."), field + ".time");
      std::string name =
          reader.String(reader.Field(events[i], "name", field + "."), field + ".name");
      clip.events.push_back({time, std::move(name)});
    }
  }
  // Comes after the tracks and events because LastTime scans them for the fallback. An authored
  // length beyond the last key holds the final pose: with a last key at 0.8 and length 1, a loop
  // rests for 0.2 s before it repeats.
  clip.length = reader.NumberOr(json, "length", LastTime(clip), "");
  if (clip.length < 0.0f) reader.Fail("length", "must not be negative");
  return clip;
}

// The order of reading matters: conditions look up parameters, while the default and the
// transitions look up states, so both lists must be complete first. loadClip must return a clip or
// throw, since the result is used without a null check.
AnimatorController ParseAnimatorController(
    std::string_view text, const std::string& source,
    const std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>& loadClip) {
  Reader reader(source);
  Json json = reader.Parse(text);
  AnimatorController controller;
  if (json.contains("parameters")) {
    const Json& parameters = json["parameters"];
    if (!parameters.is_object()) reader.Fail("parameters", "must be an object");
    for (const auto& [name, value] : parameters.items()) {
      // A number written as 1.0 is refused here, because JSON numbers with a decimal point are not
      // of integer type.
      if (!value.is_boolean() && !value.is_number_integer()) {
        reader.Fail("parameters." + name, "must be an integer or true/false");
      }
      controller.parameters.push_back(
          {name, value.is_boolean(),
           value.is_boolean() ? int(value.get<bool>()) : value.get<int>()});
    }
  }
  const Json& states = reader.Array(reader.Field(json, "states", ""), "states");
  if (states.empty()) reader.Fail("states", "needs at least one state");
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  for (std::size_t i = 0; i < states.size(); ++i) {
    std::string field = Index("states", i);
    AnimatorState state;
    state.name = reader.String(reader.Field(states[i], "name", field + "."), field + ".name");
    // FindState returns the first match, so a second state with the same name could not be reached
    // by name.
    if (controller.FindState(state.name) >= 0) reader.Fail(field + ".name", "used twice");
    std::string clipPath =
        reader.String(reader.Field(states[i], "clip", field + "."), field + ".clip");
    // States that name the same path share one clip, which is loaded once per parse. The reference
    // stores the loaded clip back into the map.
    auto& clip = clips[clipPath];
    if (!clip) clip = loadClip(clipPath);
    state.clip = clip;
    state.speed = reader.NumberOr(states[i], "speed", 1.0f, field + ".");
    // The state's own setting wins over the clip's, so one clip can loop in one state and play
    // once in another. Playback reads only the state's flag.
    state.loop =
        states[i].contains("loop") ? reader.Bool(states[i]["loop"], field + ".loop") : clip->loop;
    controller.states.push_back(std::move(state));
  }
  if (json.contains("default")) {
    controller.defaultState = ReadStateName(reader, json["default"], controller, "default");
  }
  if (json.contains("transitions")) {
    const Json& transitions = reader.Array(json["transitions"], "transitions");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
      controller.transitions.push_back(
          ReadTransition(reader, transitions[i], controller, Index("transitions", i)));
    }
  }
  return controller;
}

std::shared_ptr<const AnimationClip> LoadAnimationClip(Resources& resources,
                                                       const std::string& path) {
  return std::make_shared<const AnimationClip>(
      ParseAnimationClip(ReadResourceText(resources, path), path));
}

// Each call reads and parses the controller and its clips afresh. Clips are shared between the
// states of one controller, not between separate loads.
std::shared_ptr<const AnimatorController> LoadAnimatorController(Resources& resources,
                                                                 const std::string& path) {
  return std::make_shared<const AnimatorController>(ParseAnimatorController(
      ReadResourceText(resources, path), path,
      [&](const std::string& clipPath) { return LoadAnimationClip(resources, clipPath); }));
}

// --- Animator ---------------------------------------------------------------------------------

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  ResetParameters();
  current_ = controller_->defaultState;
  // Room for any state's tracks now, so that a pooled object first shown in play binds its
  // parts without allocating.
  std::size_t mostTracks = 0;
  for (const AnimatorState& state : controller_->states)
    if (state.clip) mostTracks = std::max(mostTracks, state.clip->tracks.size());
  // Bind adds at most one entry per track, and clearing a vector keeps its capacity, so this much
  // is enough for every state.
  bound_.reserve(mostTracks);
}

// Keeps parameters_ parallel to controller_->parameters: an index from FindParameter is valid in
// both.
void Animator::ResetParameters() {
  parameters_.clear();
  for (const AnimatorParameter& parameter : controller_->parameters) {
    parameters_.push_back(parameter.defaultValue);
  }
}

// Enabling again after a disable starts over with default parameters in the default state, so
// values set while disabled are lost. Otherwise the state and time already chosen are kept,
// including those from an earlier Play.
void Animator::OnEnable() {
  if (wasDisabled_) {
    ResetParameters();
    Enter(controller_->defaultState, 0.0f);
  } else {
    needsBind_ = true;  // the parts may have been added since the animator was
    ApplyPose();
  }
}

void Animator::OnDisable() {
  wasDisabled_ = true;
}

void Animator::LateUpdate() {
  Advance(GetWorld().time.Delta());
}

// Restarts the state even if it is already current. An unknown name only logs a warning and leaves
// playback as it was.
void Animator::Play(std::string_view state, float normalizedTime) {
  int index = controller_->FindState(state);
  if (index < 0) {
    GetWorld().log.Warning("Animator on " + Object().Name() + ": no state " + std::string(state));
    return;
  }
  Enter(index, normalizedTime);
}

void Animator::Play(int stateIndex, float normalizedTime) {
  if (stateIndex < 0 || stateIndex >= int(controller_->states.size())) {
    GetWorld().log.Warning("Animator on " + Object().Name() + ": no state " +
                           std::to_string(stateIndex));
    return;
  }
  Enter(stateIndex, normalizedTime);
}

// Poses the parts at once, without waiting for the next LateUpdate. Events at the starting time
// wait for the next Advance. stateIndex must be valid; both Play overloads check it first.
void Animator::Enter(int stateIndex, float normalizedTime) {
  current_ = stateIndex;
  // A start of 0.5 in a 4 s clip gives 2 s, and negative starts count as 0. A looping state may
  // start past 1: 1.5 begins halfway through its second repeat.
  time_ = std::max(0.0f, normalizedTime) * State().clip->length;
  if (!State().loop) time_ = std::min(time_, State().clip->length);
  freshStart_ = true;
  finishedRaised_ = false;
  // The entries in bound_ still point at the tracks of the state being left.
  needsBind_ = true;
  ApplyPose();
}

// Resolves each track to its targets once, so posing needs no lookups by name. The entries are raw
// pointers: the clip, the parts and the renderers must stay alive until the next Bind. A part
// added while a state plays is picked up only when a state is next entered.
void Animator::Bind() {
  bound_.clear();
  Transform& root = GetTransform();
  for (const AnimationTrack& track : State().clip->tracks) {
    // An empty part name means the object that the animator itself is on.
    Transform* part = track.part.empty() ? &root : root.Find(track.part);
    if (part == nullptr) {
      GetWorld().log.Warning("Animator on " + Object().Name() + ": no part " + track.part +
                             " for " + State().clip->name);
      continue;
    }
    SpriteRenderer* renderer = nullptr;
    if (track.property == AnimatedProperty::Sprite) {
      renderer = part->Object().GetComponent<SpriteRenderer>();
      // A sprite track whose part has no renderer is left out without a warning, unlike a missing
      // part.
      if (renderer == nullptr) continue;
    }
    bound_.push_back({&track, part, renderer});
  }
}

// Looping lets time_ grow past the length, so it is wrapped here: 2.5 s in a 1 s clip samples at
// 0.5. A clip of zero length skips fmod, which would give NaN.
float Animator::ClipTime() const {
  float length = State().clip->length;
  if (!State().loop || length <= 0.0f) return std::min(time_, length);
  return std::fmod(time_, length);
}

void Animator::ApplyPose() {
  if (needsBind_) Bind();
  needsBind_ = false;
  float time = ClipTime();
  // Only properties with a track are written. Anything else a previous state animated keeps its
  // last value.
  for (const BoundTrack& bound : bound_) {
    const AnimationTrack& track = *bound.track;
    Transform& part = *bound.part;
    switch (track.property) {
      case AnimatedProperty::Position: {
        Vector3 position = SampleKeys(track.keys, time);
        // Keys without z leave the part's own depth alone, so code that sorts parts by z is not
        // overruled.
        if (!track.setsDepth) position.z = part.localPosition.z;
        part.localPosition = position;
        break;
      }
      case AnimatedProperty::Rotation:
        part.localRotation = SampleKeys(track.keys, time).x;
        break;
      case AnimatedProperty::Scale: {
        Vector3 scale = SampleKeys(track.keys, time);
        part.localScale = {scale.x, scale.y};
        break;
      }
      case AnimatedProperty::Sprite:
        bound.renderer->sprite = SampleSprite(track.spriteKeys, time);
        break;
    }
  }
}

void Animator::Advance(float seconds) {
  const AnimatorState& state = State();
  float length = state.clip->length;
  float from = time_;
  // Both speeds multiply: 0.1 s at animator speed 2 and state speed 0.5 moves the clip by 0.1 s.
  time_ += seconds * speed_ * state.speed;
  // Holding time_ at the length makes from and to equal on later calls, so a clip that has ended
  // raises no more events.
  if (!state.loop) time_ = std::min(time_, length);
  RaiseEventsBetween(from, time_, freshStart_);
  freshStart_ = false;
  ApplyPose();
  // Stays true for as long as the state rests at its end. The flag limits the call to once per
  // entry, and Enter clears it.
  if (IsFinished() && !finishedRaised_) {
    finishedRaised_ = true;
    for (auto& listener : finishedListeners_)
      listener(state.name);
  }
  // Comes last, so listeners hear of the finish before an "atEnd" transition leaves the state.
  TakeTransition();
}

// Covers the times after from, up to and including to, so an event on the border of two steps is
// raised once. includeFrom is set for the first step after Enter; without it an event at time 0
// would be missed at the start.
void Animator::RaiseEventsBetween(float from, float to, bool includeFrom) {
  const AnimationClip& clip = *State().clip;
  if (clip.events.empty() || to < from || (to == from && !includeFrom)) return;
  // Each repeat of a looping clip passes its events again.
  float length = clip.length;
  // from and to are unwrapped times, so dividing by the length gives the repeat they fall in. With
  // length 1, a step from 0.9 to 2.3 covers repeats 0 to 2. An event at 0.25 is then tried at
  // 0.25, 1.25 and 2.25, and raised for the last two.
  int firstCycle = length > 0.0f ? int(std::floor(from / length)) : 0;
  int lastCycle = State().loop && length > 0.0f ? int(std::floor(to / length)) : firstCycle;
  for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    for (const AnimationEvent& event : clip.events) {
      float at = float(cycle) * length + event.time;
      bool passed = (at > from || (includeFrom && at == from)) && at <= to;
      if (!passed) continue;
      for (auto& listener : eventListeners_)
        listener(event.name);
    }
  }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
  const std::string& current = State().name;
  // With an empty source, the target state itself is excluded; otherwise a condition that stays
  // true would restart it on every Advance. A transition that names its source may lead back to
  // the same state.
  if (transition.from.empty() ? transition.to == current : transition.from != current) {
    return false;
  }
  // In a looping state this passes once the first repeat is complete and stays true afterwards,
  // since time_ is not wrapped.
  if (transition.atEnd && NormalizedTime() < 1.0f) return false;
  // All conditions must hold. An empty list passes, which leaves an "atEnd" transition to depend
  // on time alone.
  for (const AnimatorCondition& condition : transition.conditions) {
    int value = parameters_[controller_->FindParameter(condition.parameter)];
    switch (condition.test) {
      case AnimatorCondition::Test::Equals:
        if (value != condition.value) return false;
        break;
      case AnimatorCondition::Test::NotEquals:
        if (value == condition.value) return false;
        break;
      case AnimatorCondition::Test::Greater:
        if (value <= condition.value) return false;
        break;
      case AnimatorCondition::Test::Less:
        if (value >= condition.value) return false;
        break;
    }
  }
  return true;
}

// Authored order is priority: the first transition that holds is taken and the rest are not looked
// at. Parameters are not reset by it, so a bool that triggered a change stays set until someone
// clears it.
bool Animator::TakeTransition() {
  for (const AnimatorTransition& transition : controller_->transitions) {
    if (Holds(transition)) {
      Enter(controller_->FindState(transition.to), 0.0f);
      return true;
    }
  }
  return false;
}

// Serves the setters: a wrong name or wrong kind logs a warning and gives null, so the write is
// skipped. The pointer goes into parameters_, which ResetParameters rebuilds, so use it at once
// and do not keep it.
int* Animator::Parameter(std::string_view name, bool isBool, const char* use) {
  int index = controller_->FindParameter(name);
  if (index < 0 || controller_->parameters[index].isBool != isBool) {
    GetWorld().log.Warning("Animator on " + Object().Name() + ": no " + use + " parameter " +
                           std::string(name));
    return nullptr;
  }
  return &parameters_[index];
}

// Stores the value only; transitions respond to it in the next Advance.
void Animator::SetInteger(std::string_view name, int value) {
  if (int* parameter = Parameter(name, false, "integer")) *parameter = value;
}

// Unlike the setters, this neither warns nor checks the kind: an unknown name gives 0, and a bool
// reads as 0 or 1. GetBool depends on that.
int Animator::GetInteger(std::string_view name) const {
  int index = controller_->FindParameter(name);
  return index < 0 ? 0 : parameters_[index];
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int* parameter = Parameter(name, true, "bool")) *parameter = value;
}

bool Animator::GetBool(std::string_view name) const {
  return GetInteger(name) != 0;
}

const std::string& Animator::CurrentState() const {
  return State().name;
}

// Counts whole repeats for a looping state, so 2.5 is halfway through the third. A clip of zero
// length reports 1, which makes it finished at once if it does not loop and lets "atEnd"
// transitions pass.
float Animator::NormalizedTime() const {
  float length = State().clip->length;
  return length > 0.0f ? time_ / length : 1.0f;
}

// Advance holds time_ at exactly the length, so the ratio reaches 1 without a tolerance. Looping
// states never finish.
bool Animator::IsFinished() const {
  return !State().loop && NormalizedTime() >= 1.0f;
}

// Listeners run inside Advance, in the order they were added, and stay registered when the
// animator is disabled and enabled again.
void Animator::AddEventListener(std::function<void(const std::string& event)> listener) {
  eventListeners_.push_back(std::move(listener));
}

void Animator::AddFinishedListener(std::function<void(const std::string& state)> listener) {
  finishedListeners_.push_back(std::move(listener));
}

}  // namespace engine
