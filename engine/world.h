#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/headless/headless_audio.h"
#include "engine/input.h"
#include "engine/links.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/routine_scheduler.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/ui.h"

namespace engine {

class World;

// A named factory that builds an object tree (sprites, colliders, behaviours with their
// authored fields) and returns its root. A default-made Template is empty (Valid() is false);
// so is the one GetTemplate answers for a name nobody registered, which keeps that name so a
// fault can say what was missing.
class Template {
 public:
  using Factory = std::function<SceneObject&(World&, SceneObject* parent)>;

  Template() = default;
  Template(std::string name, Factory factory);

  bool Valid() const { return entry_ && entry_->factory; }
  const std::string& Name() const;
  bool operator==(const Template& other) const {
    return entry_ == other.entry_ || (!Valid() && !other.Valid());
  }

 private:
  friend class World;
  struct Entry {
    std::string name;
    Factory factory;
  };
  std::shared_ptr<const Entry> entry_;
};

struct WorldOptions {
  std::filesystem::path assetsDir;  // empty: the assets folder beside the executable
  std::filesystem::path dataDir;    // empty: preferences live in memory only
  std::uint32_t seed = 1;
};

// The running game: owns every scene object and the engine's services, and runs frames.
//
// One frame (Step) runs, in this order:
//   1. input: the input source is polled and the frame's input state is set; then the UI
//      dispatches pointer presses and clicks (so click handlers see the previous frame's time);
//   2. time advances (fixed step, or the real elapsed time given, capped at 0.1 s);
//   3. Start of behaviours that became enabled since they were last started (once each);
//   4. Update;
//   5. timed routines whose wait is over;
//   6. delayed calls that are due;
//   7. LateUpdate;
//   8. trigger contacts (OnTriggerEnter);
//   9. end-of-frame destruction, then a requested scene change;
//  10. audio backend update and drawing (when a renderer is set).
// Objects created during a frame get Awake and OnEnable at once, and their Start in the next
// frame. A world needs no window: without a renderer it draws nothing.
class World {
 public:
  explicit World(WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Destroys every object, with OnDisable and OnDestroy, so singletons let go of themselves.
  ~World();

  Time time;
  Input input;
  Random random;
  Log log;
  Physics physics;
  Resources resources;
  // Taken before anything of the data folder is read or written; a world that does not get it
  // keeps its preferences in memory only and so saves nothing.
  DataFolderLock dataFolderLock;
  Preferences preferences;
  Camera camera;
  Ui ui;
  Links links;
  Calendar calendar;

  // The audio backend; a world starts with a headless one (silent, records what was played).
  Audio& GetAudio() { return *audio_; }
  // Not owned; null goes back to the built-in headless backend.
  void SetAudio(Audio* audio) { audio_ = audio ? audio : &headlessAudio_; }
  HeadlessAudio& BuiltInAudio() { return headlessAudio_; }
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* GetRenderer() const { return renderer_; }
  void SetInputSource(InputSource* source) { inputSource_ = source; }
  InputSource* GetInputSource() const { return inputSource_; }
  // Draws the current state without running a frame (a paused replay still shows itself); false
  // when the picture on the screen was already this one.
  bool Draw();
  // Whether the last frame showed a new picture (false for a still screen or in the background).
  bool PictureChanged() const { return pictureChanged_; }
  // The number of the frame that last ran to its end: while it is time.Frame(), the next frame's
  // clock has not advanced and the world stands as that frame left it (and drew it).
  std::int64_t EndedFrame() const { return endedFrame_; }

  // Objects. A new object is active; under `parent` when given, else a root of the scene.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Destroys the object and its children at the end of the frame (OnDisable, then OnDestroy).
  // Null and repeated requests are harmless.
  void Destroy(SceneObject* object);
  void Destroy(SceneObject& object) { Destroy(&object); }
  // A root object by name (active or not), or a path "root/child/...".
  SceneObject* Find(std::string_view path) const;
  const std::vector<Transform*>& Roots() const { return roots_; }
  std::size_t ObjectCount() const { return objects_.size(); }
  // Every object's own activity flag by its WorldIndex, side by side: a frame's walk learns from
  // it which subtrees to pass over without reading their objects.
  const std::vector<std::uint8_t>& ActivityByIndex() const { return activity_; }
  // A count that changes whenever an object joins, leaves or moves in the hierarchy or gains a
  // drawing component: a walk of the scene kept from before is good while it stands.
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
  // Identifies this world to whoever keeps pointers into it from one frame to the next: a weak
  // reference to it never takes a later world at the same address for this one.
  const std::shared_ptr<const void>& Identity() const { return identity_; }

  // Scenes. LoadScene takes effect at the end of the frame: every root object not kept across
  // scenes is destroyed, then the builder of the named scene runs (inside a BuildScope).
  void RegisterScene(std::string name, std::function<void(World&)> builder);
  bool HasScene(std::string_view name) const;
  void LoadScene(std::string name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool SceneChangePending() const { return !pendingScene_.empty(); }

  // Templates.
  Template RegisterTemplate(std::string name, Template::Factory factory);
  // The registered template of that name; an empty one when there is none.
  Template GetTemplate(std::string_view name) const;
  // Builds a template's tree (inside a BuildScope) under `parent`, or as a root. An empty
  // template is a programmer's fault: it throws std::logic_error naming the missing template.
  // Callers for which a template may legitimately be absent ask Valid() first.
  SceneObject& Instantiate(const Template& templ, SceneObject* parent = nullptr);
  // As above, then places its root at a world position and rotation.
  SceneObject& Instantiate(const Template& templ, Vector3 position, float rotation,
                           SceneObject* parent = nullptr);

  // While a build scope is open, Awake and OnEnable of new or activated behaviours wait until
  // the outermost scope closes, so that a builder can set every authored field first.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // Runs one frame of the fixed step, or of `realSeconds` of real time.
  void Step();
  void Step(float realSeconds);

  RoutineScheduler& Scheduler() { return scheduler_; }

  // Called by components when their activity may have changed.
  void SyncBehaviour(Behaviour& behaviour);
  // Called by a behaviour that dies, so no list of the world keeps it.
  void ForgetBehaviour(Behaviour& behaviour);

 private:
  friend class SceneObject;
  friend class Transform;
  friend class Behaviour;

  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  void CompactUpdateList();
  void AddToUpdateList(Behaviour& behaviour);
  void RemoveFromUpdateList(Behaviour& behaviour);
  void ProcessDestruction();
  void DestroyNow(SceneObject& object);
  void DeleteSubtree(SceneObject& object);
  void ChangeScene();
  void FlushDeferredActivations();
  void HierarchyChanged() { ++hierarchyVersion_; }

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::uint8_t> activity_;  // beside objects_
  std::vector<Transform*> roots_;
  std::uint64_t hierarchyVersion_ = 0;
  std::shared_ptr<const void> identity_ = std::make_shared<const char>();
  std::vector<SceneObject*> destroyQueue_;

  std::vector<Behaviour*> updateList_;  // enabled behaviours, null where one left
  bool updateListHasGaps_ = false;
  int iterating_ = 0;
  std::vector<Behaviour*> startQueue_;
  int buildDepth_ = 0;
  std::vector<Behaviour*> deferred_;

  std::map<std::string, std::function<void(World&)>, std::less<>> scenes_;
  std::string activeScene_;
  bool pictureChanged_ = true;
  std::int64_t endedFrame_ = -1;
  std::string pendingScene_;
  // The factory of a template; an empty one is a programmer's fault (std::logic_error).
  static const Template::Factory& FactoryOf(const Template& templ);
  std::map<std::string, Template, std::less<>> templates_;

  RoutineScheduler scheduler_;
  HeadlessAudio headlessAudio_;
  Audio* audio_;
  Renderer* renderer_ = nullptr;
  InputSource* inputSource_ = nullptr;
};

}  // namespace engine
