#include "battle/arms/item_of_support.h"

#include <string>

#include "battle/fx/effect_templates.h"
#include "core/the_event_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

void ItemOfSupport::Awake() {
  m_tranform = &GetTransform();
  m_gameobject = &Object();
}

void ItemOfSupport::SetMove(engine::Vector2 from, engine::Vector2 to) {
  vFrom = from;
  vTo = to;
  _allowMove = true;
  _time = 0.0f;
}

void ItemOfSupport::Update() {
  if (!_allowMove) return;
  // The spin counts frames, so the item keeps turning while game time stands still.
  vEuler.z -= kSpinPerFrame;
  _time += GetWorld().time.Delta() * fSpeed;
  vCurrentPos = m_bezier.GetBezier(vFrom, vTo, fHigh, _time);
  m_tranform->SetPosition({vCurrentPos.x, vCurrentPos.y, 0.0f});
  m_tranform->SetRotation(vEuler.z);
  if (_time < 1.0f) return;
  // Down where the curve is now: the target, or a step past it along the curve.
  _allowMove = false;
  TheEventManager::PostEvent_OnSupportCompleted(eSupport, vCurrentPos);
  m_gameobject->SetActive(false);
}

namespace {

using SUPPORT = TheEnumManager::SUPPORT;
using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;

// Over the zombies, under the impacts.
constexpr int kItemOrder = 45;

struct ItemLook {
  SUPPORT support;
  POOLING_OBJECT pool;
  engine::Vector2 pivot;  // the item's middle in its drawing, so it spins about it
  float speed;
  float high;
};

// The three thrown bombs lob from the hand in 0.8 s; the big bomb drops straight down onto the
// target (no arc) in about 0.67 s.
constexpr ItemLook kItems[] = {
    {SUPPORT::grenade, POOLING_OBJECT::support_grenade, {24.0f, 33.0f}, 1.25f, 2.0f},
    {SUPPORT::freeze, POOLING_OBJECT::support_freeze, {27.0f, 33.0f}, 1.25f, 2.0f},
    {SUPPORT::poison, POOLING_OBJECT::support_poison, {27.0f, 33.0f}, 1.25f, 2.0f},
    {SUPPORT::big_bomb, POOLING_OBJECT::support_bigbom, {29.0f, 49.0f}, 1.5f, 0.0f},
};

engine::Template::Factory ItemFactory(const ItemLook& look) {
  return [look](engine::World& world, engine::SceneObject* parent) -> engine::SceneObject& {
    engine::SceneObject& object =
        world.CreateObject("support_" + std::string(ToString(look.support)), parent);
    const std::string sprite = "sprites/battle/supports/" + std::string(ToString(look.support));
    object.AddComponent<engine::SpriteRenderer>(engine::Sprite(sprite, look.pivot), kItemOrder);
    auto& item = object.AddComponent<ItemOfSupport>();
    item.eSupport = look.support;
    item.fSpeed = look.speed;
    item.fHigh = look.high;
    return object;
  };
}

}  // namespace

void RegisterSupportItemTemplates(engine::World& world) {
  for (const ItemLook& look : kItems)
    world.RegisterTemplate(PoolTemplateName(look.pool), ItemFactory(look));
}
