/*
 * Builds tables of pictures by kind and answers lookups in them by linear search.
 * CreateSpriteManagerObject reads the item sheet into the hat, weapon and shield lists and makes a
 * sprite for each support kind; the getters then return pointers into these lists. Such a pointer
 * holds only as long as its list is not changed.
 */
#include "battle/fx/the_sprite_manager.h"

#include <string>

#include "core/authored_data.h"
#include "engine/world.h"

namespace {

using HAT = TheEnumManager::HAT_OF_ZOMBIE;
using ZOMBIE_WEAPON = TheEnumManager::WEAPON_OF_ZOMBIE;
using SHIELD = TheEnumManager::SHIELD_OF_ZOMBIE;
using SUPPORT = TheEnumManager::SUPPORT;

constexpr const char* kItemsFile = "sprites/zombies/items/items";
constexpr const char* kSupportSpriteFolder = "sprites/battle/supports/";

// `key` points to the member that holds the kind, so one search serves four entry types whose kind
// fields have different names.
template <class Entry, class E>
const Entry* FirstOf(const std::vector<Entry>& list, E kind, E Entry::*key) {
  for (const auto& entry : list)
    if (entry.*key == kind) return &entry;
  return nullptr;
}

// The item's picture with its pivot, as the item sheet gives them.
engine::Sprite ItemSprite(const DataReader& item) {
  return engine::Sprite(item.Text("sprite"), item.Vector("pivot"));
}

// One entry per kind of E that the item sheet has (the empty kind, value 0, has no picture).
template <NamedEnum E, class Entry>
void ReadItems(const DataReader& sheet, std::vector<Entry>& list, E Entry::*key) {
  // Because 0 is passed over, GetHat(NO_HAT) finds no entry and gives null. A kind that the sheet
  // lacks gives null as well, so callers have to check.
  for (int i = 1; i < EnumCount<E>(); ++i) {
    const E kind = static_cast<E>(i);
    const std::string name(ToString(kind));
    if (!sheet.Has(name.c_str())) continue;
    Entry entry;
    entry.*key = kind;
    entry.sprSprite = ItemSprite(sheet.Object(name.c_str()));
    list.push_back(entry);
  }
}

}  // namespace

const HatItemForZombie* ItemsForZombie::GetHat(HAT hat) const {
  return FirstOf(LIST_HAT_FOR_ZOMBIE, hat, &HatItemForZombie::eHat);
}

const WeaponItemForZombie* ItemsForZombie::GetWeapon(ZOMBIE_WEAPON weapon) const {
  return FirstOf(LIST_WEAPON_FOR_ZOMBIE, weapon, &WeaponItemForZombie::eWeapon);
}

const ShieldItemForZombie* ItemsForZombie::GetShield(SHIELD shield) const {
  return FirstOf(LIST_SHIELD_FOR_ZOMBIE, shield, &ShieldItemForZombie::eShield);
}

void TheSpriteManager::Awake() {
  instanceClaim_.Claim();
}

void TheSpriteManager::OnDestroy() {
  instanceClaim_.Release();
}

const SpriteOfSupport* TheSpriteManager::GetSpriteOfSupport(SUPPORT support) const {
  return FirstOf(SPRITE_OF_SUPPORT, support, &SpriteOfSupport::eSupport);
}

engine::SceneObject& CreateSpriteManagerObject(engine::World& world) {
  // The scope stays open until the return, so Awake, which publishes Instance, runs when the lists
  // are already full.
  engine::World::BuildScope scope(world);
  engine::SceneObject& object = world.CreateObject("TheSpriteManager");
  auto& manager = object.AddComponent<TheSpriteManager>();
  const DataReader sheet = DataReader::Load(world.resources, kItemsFile);
  ReadItems(sheet, manager.ITEM_FOR_ZOMBIE.LIST_HAT_FOR_ZOMBIE, &HatItemForZombie::eHat);
  ReadItems(sheet, manager.ITEM_FOR_ZOMBIE.LIST_WEAPON_FOR_ZOMBIE, &WeaponItemForZombie::eWeapon);
  ReadItems(sheet, manager.ITEM_FOR_ZOMBIE.LIST_SHIELD_FOR_ZOMBIE, &ShieldItemForZombie::eShield);
  // Unlike the items, supports count from 0, because their first kind has a picture too. The text
  // from ToString is the file name, so renaming a kind means renaming its picture.
  for (int i = 0; i < EnumCount<SUPPORT>(); ++i) {
    const auto support = static_cast<SUPPORT>(i);
    manager.SPRITE_OF_SUPPORT.push_back(
        {support, engine::Sprite(kSupportSpriteFolder + std::string(ToString(support)))});
  }
  return object;
}
