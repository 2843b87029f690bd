// The game's event bus: 23 process-wide events that let a part of the game announce what
// happened without knowing who listens.
//
// A listener subscribes one of its member operations, named at compile time:
//   TheEventManager::OnZombieDie.Subscribe<&TheZombieManager::HandleZombieDie>(this);
//   TheEventManager::OnZombieDie.Unsubscribe<&TheZombieManager::HandleZombieDie>(this);
// An entry is identified by the listener object and the member operation. The same pair may be
// subscribed more than once and is then called once per entry; an unsubscribe removes the last
// matching entry and leaves the list alone when there is none.
//
// A raise calls the entries in subscription order on the list as it was when the raise began:
// subscribing or unsubscribing during a raise changes the list only for later raises (the list
// is copied when a raise holds it, and changed in place otherwise), so neither a raise nor a
// steady subscribe and unsubscribe costs an allocation, within a raise or outside one.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/vocabulary.h"
#include "engine/math.h"

class Zombie;
class GunData;
class DefenseData;

template <class... Args>
class GameEventList {
 public:
  template <auto Member, class Listener>
  void Subscribe(Listener* listener) {
    WritableEntries().push_back(EntryFor<Member>(listener));
  }

  template <auto Member, class Listener>
  void Unsubscribe(Listener* listener) {
    if (!entries_) return;
    const Entry wanted = EntryFor<Member>(listener);
    const auto last = std::find(entries_->rbegin(), entries_->rend(), wanted);
    if (last == entries_->rend()) return;
    const auto index = std::distance(last, entries_->rend()) - 1;
    std::vector<Entry>& entries = WritableEntries();
    entries.erase(entries.begin() + index);
  }

  void Raise(Args... args) const {
    // Keeps this raise's list alive and unchanged whatever the handlers do.
    const std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot)
      entry.call(entry.listener, args...);
  }

  int Count() const { return entries_ ? static_cast<int>(entries_->size()) : 0; }
  void Clear() {
    entries_.reset();
    spare_.reset();
  }

 private:
  struct Entry {
    void* listener;
    void (*call)(void* listener, Args... args);
    bool operator==(const Entry&) const = default;
  };

  // One calling function per member operation: its address identifies the member.
  template <auto Member, class Listener>
  static void Call(void* listener, Args... args) {
    (static_cast<Listener*>(listener)->*Member)(args...);
  }

  template <auto Member, class Listener>
  static Entry EntryFor(Listener* listener) {
    return Entry{static_cast<void*>(listener), &Call<Member, Listener>};
  }

  // The list to change: changed in place while no raise holds it, else a copy, so a raise in
  // progress never sees a change. The copy goes into the list an earlier raise held once that
  // raise is over, so a listener leaving during a raise (a zombie killed by the bullet being
  // announced) allocates nothing once warm either.
  std::vector<Entry>& WritableEntries() {
    if (!entries_) {
      entries_ = std::make_shared<std::vector<Entry>>();
    } else if (entries_.use_count() > 1) {
      if (!spare_ || spare_.use_count() > 1) spare_ = std::make_shared<std::vector<Entry>>();
      *spare_ = *entries_;
      entries_.swap(spare_);  // the raise's list becomes the spare for the next copy
    }
    return *entries_;
  }

  std::shared_ptr<std::vector<Entry>> entries_;
  std::shared_ptr<std::vector<Entry>> spare_;  // reused for a copy once no raise holds it
};

// The ten handler signatures.
using ZombieEvent = GameEventList<Zombie&>;
using ZombieAttack = GameEventList<float>;
using GameEvent = GameEventList<>;
using BulletEvent = GameEventList<TheEnumManager::WEAPON, engine::Vector2, float, int>;
using ZombieBulletEvent = GameEventList<TheEnumManager::ZOMBIE, engine::Vector2>;
using WeaponEven = GameEventList<GunData*>;  // the guns announce an empty gun as nullptr
using DefenseEven = GameEventList<DefenseData*>;
using EventReward = GameEventList<TheEnumManager::REWARD>;
using EventOfPopup = GameEventList<TheUiManagerEnums::POP_UP>;
using SupportEvent = GameEventList<TheEnumManager::SUPPORT, engine::Vector2>;

struct TheEventManager {
  static inline ZombieEvent OnZombieDie;
  static inline ZombieEvent OnZombieBorn;
  static inline ZombieAttack OnZombieAttack;
  static inline GameEvent OnGameWin;
  static inline GameEvent OnGameover;
  static inline GameEvent OnStartLevel;
  static inline GameEvent OnStartNewWave;
  static inline GameEvent OnStartNewScene;
  static inline GameEvent OnUpdatedBoard;
  static inline GameEvent OnResetMagazinBullet;
  static inline BulletEvent OnBulletCompleted;
  static inline ZombieBulletEvent OnZombieBulletCompleted;
  static inline WeaponEven OnWeaponNoBullet;
  static inline WeaponEven OnWeaponShot;
  static inline WeaponEven OnAddToEquipedWeaponList;
  static inline WeaponEven OnRemoveFromEquipedWeaponList;
  static inline WeaponEven OnChangedWeapon;
  static inline DefenseEven OnAddToEquipedDefenseList;
  static inline DefenseEven OnRemoveToEquipedDefenseList;
  static inline EventReward OnGetReward;
  static inline EventOfPopup OnShowPopup;
  static inline EventOfPopup OnHidePopup;
  static inline SupportEvent OnSupportCompleted;

  static void ZombieEvent_Die(Zombie& zombie) { OnZombieDie.Raise(zombie); }
  static void ZombieEvent_Born(Zombie& zombie) { OnZombieBorn.Raise(zombie); }
  static void ZombieEvent_OnZombieAttack(float _dama) { OnZombieAttack.Raise(_dama); }
  static void PostEvent_OnGameWin() { OnGameWin.Raise(); }
  static void PostEvent_OnGameover() { OnGameover.Raise(); }
  static void PostEvent_OnStartLevel() { OnStartLevel.Raise(); }
  static void PostEvent_OnStartNewWave() { OnStartNewWave.Raise(); }
  static void PostEvent_OnStartNewScene() { OnStartNewScene.Raise(); }
  static void PostEvent_OnUpdatedBoard() { OnUpdatedBoard.Raise(); }
  static void PostEvent_OnResetMagazinBullet() { OnResetMagazinBullet.Raise(); }
  static void PostEvent_OnBulletCompleted(TheEnumManager::WEAPON eWeapon, engine::Vector2 _pos,
                                          float _range, int _damage) {
    OnBulletCompleted.Raise(eWeapon, _pos, _range, _damage);
  }
  static void PostEvent_OnZombieBulletCompleted(TheEnumManager::ZOMBIE _zombie,
                                                engine::Vector2 _pos) {
    OnZombieBulletCompleted.Raise(_zombie, _pos);
  }
  static void Weapon_OnWeaponNoBullet(GunData* _gundata) { OnWeaponNoBullet.Raise(_gundata); }
  static void Weapon_OnWeaponShot(GunData* _gundata) { OnWeaponShot.Raise(_gundata); }
  static void Weapon_OnAddToEquipedWeaponList(GunData* _gundata) {
    OnAddToEquipedWeaponList.Raise(_gundata);
  }
  static void Weapon_OnRemoveFromEquipedWeaponList(GunData* _gundata) {
    OnRemoveFromEquipedWeaponList.Raise(_gundata);
  }
  static void Weapon_OnChangedWeapon(GunData* _gundata) { OnChangedWeapon.Raise(_gundata); }
  static void Defense_OnAddToEquipedDefenseList(DefenseData* _defense) {
    OnAddToEquipedDefenseList.Raise(_defense);
  }
  static void Defense_OnRemoveToEquipedDefenseList(DefenseData* _defense) {
    OnRemoveToEquipedDefenseList.Raise(_defense);
  }
  static void PostEvent_OnGetReward(TheEnumManager::REWARD _reward) { OnGetReward.Raise(_reward); }
  static void PostEvent_OnShowPopup(TheUiManagerEnums::POP_UP _popup) { OnShowPopup.Raise(_popup); }
  static void PostEvent_OnHidePopup(TheUiManagerEnums::POP_UP _popup) { OnHidePopup.Raise(_popup); }
  static void PostEvent_OnSupportCompleted(TheEnumManager::SUPPORT _support, engine::Vector2 _pos) {
    OnSupportCompleted.Raise(_support, _pos);
  }
};
