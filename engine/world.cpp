/*
 * Runs frames over a flat, index-addressed store of scene objects and delivers their lifecycle
 * calls. SyncBehaviour works out which of Awake, OnEnable and OnDisable a behaviour is due, and
 * feeds the update list and start queue that Step walks. Destroy only marks and queues;
 * ProcessDestruction later delivers the last callbacks and frees the memory. Callbacks may change
 * the behaviour lists while they are being walked, so the walks go by index and a leaving
 * behaviour becomes a null entry instead of being erased.
 */
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// --- Template ---

Template::Template(std::string name, Factory factory)
    : entry_(std::make_shared<const Entry>(Entry{std::move(name), std::move(factory)})) {}

const std::string& Template::Name() const {
  static const std::string empty;
  return entry_ ? entry_->name : empty;
}

// --- World ---

World::World(WorldOptions options)
    : random(options.seed),
      resources(options.assetsDir.empty() ? DefaultAssetsDirectory() : options.assetsDir),
      dataFolderLock(options.dataDir),
      preferences(options.dataDir.empty() || !dataFolderLock.Owned()
                      ? std::filesystem::path()
                      : options.dataDir / "preferences.txt",
                  &log),
      scheduler_(time),
      headlessAudio_(resources.Root()),
      audio_(&headlessAudio_) {}

World::~World() {
  // OnDestroy may build or destroy more; a few rounds settle it.
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots)
      Destroy(root->Object());
    ProcessDestruction();
  }
  // Objects that callbacks still keep creating after the eight rounds are freed directly, without
  // the callbacks of DestroyNow, so that the destructor comes to an end.
  while (!roots_.empty())
    DeleteSubtree(roots_.back()->Object());
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  // Taken before the push, so it is the slot the object is about to fill. The same index serves
  // activity_, so both vectors must grow and shrink together.
  ref.worldIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  activity_.push_back(true);
  if (parent) {
    ref.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&ref.transform_);
  } else {
    roots_.push_back(&ref.transform_);
  }
  HierarchyChanged();
  return ref;
}

void World::Destroy(SceneObject* object) {
  if (!object || object->destroyed_) return;
  // Only the requested object carries this mark, while destroyed_ goes to its whole subtree.
  // Destroying a parent and then its child queues just the parent; child first queues both, and
  // ProcessDestruction drops the child.
  object->destroyQueued_ = true;
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    for (Transform* child : o->transform_.children_)
      stack.push_back(&child->Object());
  }
  destroyQueue_.push_back(object);
}

SceneObject* World::Find(std::string_view path) const {
  // For "A/B/C" the head is "A" and the root's own Find gets "B/C". Root names may repeat: when
  // one root lacks the rest of the path, the next one of that name is tried.
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* root : roots_) {
    if (root->Object().Name() != head) continue;
    if (slash == std::string_view::npos) return &root->Object();
    if (Transform* found = root->Find(path.substr(slash + 1))) return &found->Object();
  }
  return nullptr;
}

// --- Lifecycle ---

void World::SyncBehaviour(Behaviour& b) {
  if (b.dying_) return;
  SceneObject& object = b.Object();
  bool objectActive = object.ActiveInHierarchy();
  bool wanted = objectActive && b.Enabled();

  // Only a due Awake or OnEnable waits for the scope to close; an OnDisable is delivered even
  // while building.
  if (buildDepth_ > 0 && objectActive && (!b.awoken_ || (wanted && !b.enableDelivered_))) {
    if (std::find(deferred_.begin(), deferred_.end(), &b) == deferred_.end())
      deferred_.push_back(&b);
    return;
  }
  if (objectActive && !b.awoken_) {
    // Set before the call, so that a SyncBehaviour reached from inside Awake does not awaken it a
    // second time.
    b.awoken_ = true;
    b.Awake();
    if (b.dying_) return;
    objectActive = object.ActiveInHierarchy();  // Awake may have changed it
    wanted = objectActive && b.Enabled();
  }
  if (wanted && !b.enableDelivered_) {
    b.enableDelivered_ = true;
    AddToUpdateList(b);
    // A behaviour switched off and on again before its first Start can be queued twice; RunStart
    // passes over the second entry because started_ is set by then.
    if (!b.started_) startQueue_.push_back(&b);
    b.OnEnable();
  } else if (!wanted && b.enableDelivered_) {
    b.enableDelivered_ = false;
    RemoveFromUpdateList(b);
    b.OnDisable();
  }
  // Disabling only the behaviour leaves its routines and delayed calls running; they stop when the
  // object itself is inactive in the hierarchy.
  if (!b.Object().ActiveInHierarchy()) {
    b.StopAllRoutines();
    b.CancelInvokes();
  }
}

void World::ForgetBehaviour(Behaviour& b) {
  if (b.updateIndex_ >= 0) RemoveFromUpdateList(b);
  // Replaced by null rather than erased, since RunStart or the deferred flush may be walking these
  // lists by index.
  std::replace(startQueue_.begin(), startQueue_.end(), &b, static_cast<Behaviour*>(nullptr));
  std::replace(deferred_.begin(), deferred_.end(), &b, static_cast<Behaviour*>(nullptr));
  b.StopAllRoutines();
  b.CancelInvokes();
}

World::BuildScope::BuildScope(World& world) : world_(world) {
  ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
  // With two nested scopes the inner one takes the depth from 2 to 1 and delivers nothing. The
  // depth is already 0 when the flush runs, otherwise SyncBehaviour would defer again.
  if (--world_.buildDepth_ == 0) world_.FlushDeferredActivations();
}

void World::FlushDeferredActivations() {
  // Indices: Awake and OnEnable may create objects, which may append here.
  for (std::size_t i = 0; i < deferred_.size(); ++i)
    if (Behaviour* b = deferred_[i]) SyncBehaviour(*b);
  deferred_.clear();
}

void World::AddToUpdateList(Behaviour& b) {
  b.updateIndex_ = static_cast<std::int32_t>(updateList_.size());
  updateList_.push_back(&b);
}

void World::RemoveFromUpdateList(Behaviour& b) {
  if (b.updateIndex_ < 0) return;
  // Erasing here would shift later entries under a running update loop and make their stored
  // updateIndex_ wrong.
  updateList_[static_cast<std::size_t>(b.updateIndex_)] = nullptr;
  b.updateIndex_ = -1;
  updateListHasGaps_ = true;
}

void World::CompactUpdateList() {
  // A nested call inside an update walk must not move entries; the gaps stay until the walk is
  // over.
  if (!updateListHasGaps_ || iterating_ > 0) return;
  std::size_t kept = 0;
  for (Behaviour* b : updateList_) {
    if (!b) continue;
    // [A, null, C] becomes [A, C], and C's index goes from 2 to 1. The write position never passes
    // the read position, so one vector is enough.
    b->updateIndex_ = static_cast<std::int32_t>(kept);
    updateList_[kept++] = b;
  }
  updateList_.resize(kept);
  updateListHasGaps_ = false;
}

void World::RunStart() {
  // The size is read afresh each round, so a behaviour first enabled by another's Start is started
  // in the same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    // One disabled before its turn loses its entry here; as started_ is still false, SyncBehaviour
    // queues it again when it is next enabled.
    if (!b || b->started_ || !b->enableDelivered_) continue;
    b->started_ = true;
    b->Start();
  }
  startQueue_.clear();
}

void World::RunUpdate() {
  ++iterating_;
  // Fixed before the loop: behaviours enabled by an Update are appended beyond it and left for a
  // later pass.
  std::size_t count = updateList_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = updateList_[i];
    if (b && b->started_) b->Update();
  }
  --iterating_;
  CompactUpdateList();
}

void World::RunLateUpdate() {
  ++iterating_;
  std::size_t count = updateList_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = updateList_[i];
    // A behaviour first enabled during this frame's Update is already listed but not started, so
    // it gets no LateUpdate before its Start.
    if (b && b->started_) b->LateUpdate();
  }
  --iterating_;
  CompactUpdateList();
}

// --- Destruction ---

namespace {

// Lists each parent before its children; DeleteSubtree relies on this order when it walks the
// result backwards.
void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.GetTransform().Children())
    CollectSubtree(child->Object(), out);
}

}  // namespace

void World::DestroyNow(SceneObject& root) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<Behaviour*> behaviours;
  for (SceneObject* o : subtree)
    for (auto& c : o->components_)
      if (auto* b = ComponentAs<Behaviour>(c.get()); b && !b->dying_) {
        // Marked before any callback runs, so SyncBehaviour ignores these behaviours whatever the
        // callbacks switch on or off.
        b->dying_ = true;
        behaviours.push_back(b);
      }
  for (Behaviour* b : behaviours) {
    if (!b->enableDelivered_) continue;
    b->enableDelivered_ = false;
    RemoveFromUpdateList(*b);
    b->OnDisable();
  }
  // A second pass, so every OnDisable in the subtree comes before the first OnDestroy. A behaviour
  // that never had Awake gets no OnDestroy.
  for (Behaviour* b : behaviours) {
    b->StopAllRoutines();
    b->CancelInvokes();
    if (b->awoken_) b->OnDestroy();
  }
}

void World::DeleteSubtree(SceneObject& root) {
  auto& siblings = root.transform_.SiblingList();
  siblings.erase(std::find(siblings.begin(), siblings.end(), &root.transform_));
  root.transform_.parent_ = nullptr;
  HierarchyChanged();

  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  // Children before parents, so no component outlives the object above it.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    // Read only now, because removing an earlier object of the subtree may have moved this one to
    // another slot.
    std::size_t index = (*it)->worldIndex_;
    std::unique_ptr<SceneObject> doomed = std::move(objects_[index]);
    // The last object fills the hole, so removal never shifts the rest. Removing index 1 of 4
    // moves the object at 3 to 1, updates its worldIndex_ and leaves three slots.
    if (index + 1 != objects_.size()) {
      objects_[index] = std::move(objects_.back());
      objects_[index]->worldIndex_ = index;
      activity_[index] = activity_.back();
    }
    objects_.pop_back();
    activity_.pop_back();
    // Freed last, when both vectors and the moved object's index agree again.
    doomed.reset();
  }
}

void World::ProcessDestruction() {
  auto queuedAncestor = [](const SceneObject& o) {
    for (const Transform* t = o.transform_.Parent(); t; t = t->Parent())
      if (t->Object().destroyQueued_) return true;
    return false;
  };
  while (!destroyQueue_.empty()) {
    std::vector<SceneObject*> batch;
    // Callbacks that call Destroy fill the emptied queue, and the outer loop handles those objects
    // in the same call.
    batch.swap(destroyQueue_);
    // An object below another queued one goes with that subtree; kept in the batch, it would be
    // deleted twice.
    std::erase_if(batch, [&](SceneObject* o) { return queuedAncestor(*o); });
    for (SceneObject* o : batch)
      DestroyNow(*o);
    // OnDisable and OnDestroy may have moved objects about.
    std::erase_if(batch, [&](SceneObject* o) { return queuedAncestor(*o); });
    for (SceneObject* o : batch)
      DeleteSubtree(*o);
  }
}

// --- Scenes and templates ---

void World::RegisterScene(std::string name, std::function<void(World&)> builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

void World::LoadScene(std::string name) {
  pendingScene_ = std::move(name);
}

void World::ChangeScene() {
  std::string name = std::move(pendingScene_);
  // Cleared before the builder runs, so a LoadScene made while building stays pending for the next
  // frame.
  pendingScene_.clear();
  auto it = scenes_.find(name);
  // An unknown name leaves the current scene untouched, as nothing has been destroyed yet.
  if (it == scenes_.end()) {
    log.Error("LoadScene: no scene named " + name);
    return;
  }
  std::vector<Transform*> roots = roots_;
  for (Transform* root : roots)
    if (!root->Object().keptAcrossScenes_) Destroy(root->Object());
  ProcessDestruction();
  activeScene_ = name;
  BuildScope scope(*this);
  it->second(*this);
}

Template World::RegisterTemplate(std::string name, Template::Factory factory) {
  Template templ(name, std::move(factory));
  templates_[std::move(name)] = templ;
  return templ;
}

Template World::GetTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? Template(std::string(name), nullptr) : it->second;
}

// An empty template is reported with the name it was asked for.
const Template::Factory& World::FactoryOf(const Template& templ) {
  if (!templ.Valid()) {
    throw std::logic_error(templ.Name().empty()
                               ? "Instantiate: the template is empty"
                               : "Instantiate: no template \"" + templ.Name() + "\" is registered");
  }
  return templ.entry_->factory;
}

SceneObject& World::Instantiate(const Template& templ, SceneObject* parent) {
  // Looked up before the scope opens, so an empty template throws with nothing built.
  const Template::Factory& factory = FactoryOf(templ);
  BuildScope scope(*this);
  return factory(*this, parent);
}

SceneObject& World::Instantiate(const Template& templ, Vector3 position, float rotation,
                                SceneObject* parent) {
  const Template::Factory& factory = FactoryOf(templ);
  BuildScope scope(*this);
  SceneObject& object = factory(*this, parent);
  // Placed while the scope is still open; when it is the outermost, Awake and OnEnable already see
  // the final position and rotation.
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetRotation(rotation);
  return object;
}

// --- The frame ---

void World::Step() {
  Step(time.FixedStep());
}

void World::Step(float realSeconds) {
  if (inputSource_) inputSource_->Poll(input);
  input.BeginFrame();
  ui.Dispatch(*this);
  time.Advance(realSeconds);
  RunStart();
  RunUpdate();
  scheduler_.RunRoutines();
  scheduler_.RunDelayedCalls();
  RunLateUpdate();
  physics.StepTriggers();
  // Objects destroyed during the steps above stay in memory until here, so pointers to them hold
  // for the rest of those steps.
  ProcessDestruction();
  if (!pendingScene_.empty()) ChangeScene();
  audio_->Update(time.RealDelta());
  // Minimised or in the background nothing is seen: nothing is drawn.
  pictureChanged_ = input.InBackground() ? false : Draw();
  endedFrame_ = time.Frame();
}

bool World::Draw() {
  return renderer_ && renderer_->Draw(*this);
}

}  // namespace engine
