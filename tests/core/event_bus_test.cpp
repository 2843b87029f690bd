#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/the_event_manager.h"

namespace {

// A listener that writes down every call it hears, in one log shared by all listeners.
struct Listener {
  std::string name;
  std::vector<std::string>* heard;

  void Hear() { heard->push_back(name); }
  void HearAgain() { heard->push_back(name + "'"); }
};

class EventBusTest : public ::testing::Test {
 protected:
  void TearDown() override { event.Clear(); }

  Listener Make(std::string name) { return Listener{std::move(name), &heard}; }

  GameEvent event;
  std::vector<std::string> heard;
};

TEST_F(EventBusTest, RaiseWithNoListenersDoesNothing) {
  event.Raise();
  EXPECT_EQ(event.Count(), 0);
}

TEST_F(EventBusTest, ListenersAreCalledInSubscriptionOrder) {
  auto a = Make("a"), b = Make("b"), c = Make("c");
  event.Subscribe<&Listener::Hear>(&b);
  event.Subscribe<&Listener::Hear>(&a);
  event.Subscribe<&Listener::Hear>(&c);
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(EventBusTest, ListenerAddedTwiceIsCalledTwiceAndOneUnsubscribeRemovesOneEntry) {
  auto a = Make("a"), b = Make("b");
  event.Subscribe<&Listener::Hear>(&a);
  event.Subscribe<&Listener::Hear>(&b);
  event.Subscribe<&Listener::Hear>(&a);
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));

  heard.clear();
  event.Unsubscribe<&Listener::Hear>(&a);  // the last entry goes, the first stays
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBusTest, UnsubscribeMatchesBothListenerAndMember) {
  auto a = Make("a"), b = Make("b");
  event.Subscribe<&Listener::Hear>(&a);
  event.Subscribe<&Listener::HearAgain>(&a);
  event.Subscribe<&Listener::Hear>(&b);

  event.Unsubscribe<&Listener::HearAgain>(&b);  // not in the list: nothing changes
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "a'", "b"}));

  heard.clear();
  event.Unsubscribe<&Listener::Hear>(&a);
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"a'", "b"}));
}

// Listeners that change the list while a raise is under way.
struct Meddler {
  GameEvent* event;
  Listener* other;
  std::vector<std::string>* heard;

  void RemoveOther() {
    heard->push_back("remove");
    event->Unsubscribe<&Listener::Hear>(other);
  }
  void AddOther() {
    heard->push_back("add");
    event->Subscribe<&Listener::Hear>(other);
  }
  void RemoveSelf() {
    heard->push_back("self");
    event->Unsubscribe<&Meddler::RemoveSelf>(this);
  }
};

TEST_F(EventBusTest, ListenerRemovedDuringARaiseIsStillCalledInThatRaise) {
  auto later = Make("later");
  Meddler meddler{&event, &later, &heard};
  event.Subscribe<&Meddler::RemoveOther>(&meddler);
  event.Subscribe<&Listener::Hear>(&later);

  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"remove", "later"}));

  heard.clear();
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"remove"}));
}

TEST_F(EventBusTest, ListenerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
  auto late = Make("late");
  Meddler meddler{&event, &late, &heard};
  event.Subscribe<&Meddler::AddOther>(&meddler);

  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"add"}));

  heard.clear();
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"add", "late"}));
}

TEST_F(EventBusTest, ListenerRemovingItselfDuringARaiseKeepsTheRestOfThatRaise) {
  auto after = Make("after");
  Meddler meddler{&event, nullptr, &heard};
  event.Subscribe<&Meddler::RemoveSelf>(&meddler);
  event.Subscribe<&Listener::Hear>(&after);

  event.Raise();
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "after", "after"}));
}

// Payloads reach every listener unchanged: one landed bullet, heard by each zombie once.
struct BulletCounter {
  int hits = 0;
  int lastDamage = 0;
  engine::Vector2 lastPoint;
  void HitBullet(TheEnumManager::WEAPON, engine::Vector2 point, float, int damage) {
    ++hits;
    lastPoint = point;
    lastDamage = damage;
  }
};

TEST(EventBusPayloadTest, OneLandedBulletReachesEveryListenerOnce) {
  std::vector<BulletCounter> zombies(50);
  for (auto& zombie : zombies)
    TheEventManager::OnBulletCompleted.Subscribe<&BulletCounter::HitBullet>(&zombie);

  TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::ak47, {1.5f, -2.0f}, 0.5f,
                                               42);
  for (auto& zombie : zombies) {
    EXPECT_EQ(zombie.hits, 1);
    EXPECT_EQ(zombie.lastDamage, 42);
    EXPECT_FLOAT_EQ(zombie.lastPoint.x, 1.5f);
    EXPECT_FLOAT_EQ(zombie.lastPoint.y, -2.0f);
  }
  for (auto& zombie : zombies)
    TheEventManager::OnBulletCompleted.Unsubscribe<&BulletCounter::HitBullet>(&zombie);
  EXPECT_EQ(TheEventManager::OnBulletCompleted.Count(), 0);
}

}  // namespace
