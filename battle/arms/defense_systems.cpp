/*
 * Keeps the defence points of the equipped walls and shows their loss. Init reads the catalogue,
 * creates the walls and adds up the points; each blow then goes through Reduce, which drains the
 * units in list order, ends the battle at zero, and refreshes the HUD bar and the fires. The fires
 * depend on the fraction left and are set in stages that are never taken back here.
 * RegisterDefenseTemplates supplies the scenery by name, so it has to run before Init looks the
 * walls up.
 */
#include "battle/arms/defense_systems.h"

#include <array>
#include <charconv>
#include <cmath>

#include "battle/arms/soldier.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/state/battle_state.h"
#include "core/the_weapon_manager.h"
#include "engine/sprite_renderer.h"

namespace {

// The walls stand behind every zombie row (a zombie's depth is its row, -4.7 … 2.3), the fires
// just in front of the walls.
constexpr engine::Vector3 kWallPosition{-7.55f, -1.2f, 2.7f};
constexpr engine::Vector2 kWallSize{2.0f, 7.5f};
constexpr int kWallOrder = 0;
constexpr float kFireDepth = 2.6f;
constexpr float kFireFramesPerSecond = 10.0f;

struct FireLook {
  const char* frames;  // sprite path without its frame number
  engine::Vector2 position;
  engine::Vector2 size;
};
// The fire of each stage grows: small high on the wall, then medium low, then a large blaze.
constexpr std::array<FireLook, 3> kFires{{
    {"sprites/battle/defences/fire_small_", {-7.25f, 1.0f}, {0.852f, 1.13f}},
    {"sprites/battle/defences/fire_medium_", {-7.85f, -2.6f}, {1.259f, 1.685f}},
    {"sprites/battle/defences/fire_large_", {-7.5f, -0.6f}, {1.778f, 2.426f}},
}};

// Flickers a wall fire through its three frames and lets it breathe a little.
class WallFire final : public engine::Behaviour {
 public:
  std::array<std::string, 3> frames;  // made once: a frame change copies into the same buffer
  engine::SpriteRenderer* renderer = nullptr;

  void Update() override {
    elapsed_ += GetWorld().time.Delta();
    // At 10 frames a second, 0.25 s gives 2.5, cut to frame 2, and 0.3 s wraps round to frame 0.
    const int frame = static_cast<int>(elapsed_ * kFireFramesPerSecond) % 3;
    if (frame != shownFrame_) {
      shownFrame_ = frame;
      renderer->sprite.path = frames[static_cast<std::size_t>(frame)];
    }
    // Swings between 0.95 and 1.05 of full size, about once every 0.9 s (2π / 7).
    const float breath = 1.0f + 0.05f * std::sin(elapsed_ * 7.0f);
    GetTransform().localScale = {breath, breath};
  }

 private:
  float elapsed_ = 0.0f;
  // Starts at 0 because FireFactory already shows the picture numbered 1, which is frames[0].
  int shownFrame_ = 0;
};

// The factory keeps the pointer, not a copy of the text, so `sprite` must live as long as the
// template; the callers pass string literals.
engine::Template::Factory WallFactory(const char* sprite) {
  return [sprite](engine::World& world, engine::SceneObject* parent) -> engine::SceneObject& {
    engine::SceneObject& wall = world.CreateObject("Defense", parent);
    wall.GetTransform().localPosition = kWallPosition;
    auto& renderer = wall.AddComponent<engine::SpriteRenderer>(engine::Sprite(sprite), kWallOrder);
    renderer.size = kWallSize;
    return wall;
  };
}

engine::Template::Factory FireFactory(const FireLook& look) {
  // Captures the look by reference, so it must outlive the template. The entries of kFires do,
  // being static.
  return [&look](engine::World& world, engine::SceneObject* parent) -> engine::SceneObject& {
    engine::SceneObject& fire = world.CreateObject("FireOfHome", parent);
    fire.GetTransform().localPosition = {look.position.x, look.position.y, kFireDepth};
    // The flames' pivot is their base, so the fire grows upwards from where it burns.
    auto& renderer = fire.AddComponent<engine::SpriteRenderer>(
        engine::Sprite(std::string(look.frames) + "1"), kWallOrder);
    renderer.size = look.size;
    auto& flicker = fire.AddComponent<WallFire>();
    // Pictures are numbered from 1 and the array from 0, so frames[0] of the small fire ends in
    // "fire_small_1".
    for (std::size_t i = 0; i < flicker.frames.size(); ++i)
      flicker.frames[i] = std::string(look.frames) + std::to_string(i + 1);
    flicker.renderer = &renderer;
    return fire;
  };
}

}  // namespace

void DefenseSystems::Init(engine::World& world) {
  world_ = &world;
  LIST_DEFENSE.clear();
  if (TheWeaponManager::Instance) {
    for (DefenseData& defense : TheWeaponManager::Instance->LIST_DEFENSE) {
      const DeData& state = defense.DATA();
      if (!state.bEquiped) continue;
      UnitDefense unit;
      unit._defense = state.eDefense;
      unit.fDefenseValue = static_cast<float>(defense.GetDefense(state.eLevel));
      // A default defence adds its points but gets no wall object.
      if (!state.bDefault) {
        engine::Template wall = world.GetTemplate(defense.bjPrefab);
        if (wall.Valid())
          unit.objDefense = &world.Instantiate(wall);
        else
          world.log.Error("DEFENSE: no wall template " + defense.bjPrefab);
      }
      // A missing wall template is only logged; the unit still counts with its full points.
      LIST_DEFENSE.push_back(unit);
    }
  }
  iTotalDefenseUnit = static_cast<int>(LIST_DEFENSE.size());
  fTotalDefense = 0.0f;
  for (const UnitDefense& unit : LIST_DEFENSE)
    fTotalDefense += unit.fDefenseValue;
  fCurrentDefense = fTotalDefense;
  ShowOnHud();
}

// Each unit absorbs what it can and passes the rest on. With units of 100 and 300, a blow of 150
// empties the first, carries 50 over and leaves 250 in the second. Once the damage is used up, the
// remaining units lose 0.
void DefenseSystems::Reduce(float damage) {
  for (UnitDefense& unit : LIST_DEFENSE) {
    if (damage <= unit.fDefenseValue) {
      unit.fDefenseValue -= damage;
      damage = 0.0f;
    } else if (unit.fDefenseValue > 0.0f) {
      damage -= unit.fDefenseValue;
      unit.fDefenseValue = 0.0f;
    }
  }
  // Summed afresh from the units, so the total cannot drift away from them.
  fCurrentDefense = 0.0f;
  for (const UnitDefense& unit : LIST_DEFENSE)
    fCurrentDefense += unit.fDefenseValue;
  if (fCurrentDefense <= 0.0f) {
    fCurrentDefense = 0.0f;
    if (BattleState* battle = BattleState::Current())
      battle->SetGameStartus(BattleState::GAME_STATUS::gameover);
  }
  ShowOnHud();
  SetFires();
}

void DefenseSystems::HandleZombieAttack(float damage) {
  // The blow goes to the current soldier's defences, whichever object received the event; without
  // a soldier it is dropped.
  if (Soldier::Instance) Soldier::Instance->DEFENSE_MANAGER.Reduce(damage);
}

// The test avoids dividing by zero when nothing is equipped. 150 points of 500 give 0.3.
float DefenseSystems::GetFactorDefense() const {
  return fTotalDefense > 0.0f ? fCurrentDefense / fTotalDefense : 0.0f;
}

std::string_view DefenseSystems::HpText(HpTextBuffer& buffer) const {
  // Two ints of at most 11 characters each and the slash make 23, which fits the buffer's 24.
  char* const end = buffer.data() + buffer.size();
  // The first number stops one short of the end, so the slash always has its place.
  char* slash = std::to_chars(buffer.data(), end - 1, static_cast<int>(fCurrentDefense)).ptr;
  *slash = '/';
  char* cursor = std::to_chars(slash + 1, end, static_cast<int>(fTotalDefense)).ptr;
  return {buffer.data(), static_cast<std::size_t>(cursor - buffer.data())};
}

void DefenseSystems::ShowOnHud() const {
  // The text lives in this stack buffer, so the view given to ShowHpBar is good only for the
  // length of the call.
  HpTextBuffer buffer;
  if (BattleState* battle = BattleState::Current())
    battle->ShowHpBar(GetFactorDefense(), HpText(buffer));
}

// `stage` must be 1 to 3, as it indexes both tables after subtracting 1. With neither a pool
// manager nor a world, an empty template comes back.
engine::Template DefenseSystems::FireTemplate(int stage) const {
  if (TheObjectPoolingManager* pools = TheObjectPoolingManager::Instance) {
    const engine::Template* fires[3] = {&pools->preabFireOfHome_level1,
                                        &pools->preabFireOfHome_level2,
                                        &pools->preabFireOfHome_level3};
    return *fires[stage - 1];
  }
  return world_ ? world_->GetTemplate(kFireOfHomeTemplates[stage - 1]) : engine::Template();
}

// iIndexOfFireOfHome is the next stage to set, so each is set once and in order. A drop from full
// to 0.35 sets stage 1 (below 0.6) and stage 2 (below 0.4) in one call, and stage 3 waits until
// the fraction is below 0.3.
void DefenseSystems::SetFires() {
  const float factor = GetFactorDefense();
  // Stage s (1, 2, 3) sets the fire of index s - 1 once the points fall below its threshold;
  // one heavy blow can pass several thresholds at once.
  for (int stage = 1; stage <= 3; ++stage) {
    if (iIndexOfFireOfHome != stage || factor >= kFireThresholds[stage - 1]) continue;
    engine::SceneObject* fire = nullptr;
    const engine::Template templ = FireTemplate(stage);
    if (world_ && templ.Valid()) fire = &world_->Instantiate(templ);
    // Pushed even when null, which keeps the fire of stage s at index s - 1.
    LIST_FIRE.push_back(fire);
    iIndexOfFireOfHome = stage + 1;
  }
}

void RegisterDefenseTemplates(engine::World& world) {
  world.RegisterTemplate(kDefenseTemplateHome, WallFactory("sprites/battle/defences/wall_home"));
  world.RegisterTemplate(kDefenseTemplateMetal, WallFactory("sprites/battle/defences/wall_metal"));
  world.RegisterTemplate(kDefenseTemplateThorn, WallFactory("sprites/battle/defences/wall_thorn"));
  for (std::size_t i = 0; i < kFires.size(); ++i)
    world.RegisterTemplate(kFireOfHomeTemplates[i], FireFactory(kFires[i]));
}
