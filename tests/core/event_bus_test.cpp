/*
 * Checks the order in which an event calls its listeners and which list a raise works from when
 * that list changes under it. The listeners append to a log, and a test compares the whole log, so
 * a missing, extra or misplaced call all show. The first tests leave the list alone during a
 * raise; Meddler, Dropper and Nester then change it from inside one. Listeners are subscribed by
 * address, so they must stay alive and in place while subscribed. The payload test uses a static
 * event instead of the fixture's and has to empty it itself.
 */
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
  // The listeners are locals of the test body and are gone by now, so the entries left in the list
  // point to dead objects.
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
  // The order b, a, c differs from both the names and the declarations, so a list sorted either
  // way would fail.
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
  // Removing the first entry of a instead would have left b, a.
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBusTest, UnsubscribeMatchesBothListenerAndMember) {
  auto a = Make("a"), b = Make("b");
  event.Subscribe<&Listener::Hear>(&a);
  event.Subscribe<&Listener::HearAgain>(&a);
  event.Subscribe<&Listener::Hear>(&b);

  // The list holds a with HearAgain and b with Hear, so a match on the member alone or the
  // listener alone would wrongly remove an entry.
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
  // Used by RemoveOther and AddOther only; the test that subscribes RemoveSelf leaves it null.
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
  // The remover must be subscribed first, so that its target has not been called yet when it is
  // removed. Since the target is still called afterwards, a listener has to outlive the raise in
  // which it is unsubscribed.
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
  // The second raise also adds late again, so a third one would log add, late, late.
  EXPECT_EQ(heard, (std::vector<std::string>{"add", "late"}));
}

TEST_F(EventBusTest, ListenerRemovingItselfDuringARaiseKeepsTheRestOfThatRaise) {
  auto after = Make("after");
  Meddler meddler{&event, nullptr, &heard};
  event.Subscribe<&Meddler::RemoveSelf>(&meddler);
  event.Subscribe<&Listener::Hear>(&after);

  event.Raise();
  event.Raise();
  // The log is not cleared in between: the first raise gives self, after and the second only
  // after.
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "after", "after"}));
}

// Takes the next listener of a queue off the list at every raise it hears.
struct Dropper {
  GameEvent* event;
  std::vector<Listener>* queue;
  std::size_t next = 0;

  void Drop() {
    // The index moves on after its listener is picked, and past the end of the queue the call does
    // nothing.
    if (next < queue->size()) event->Unsubscribe<&Listener::Hear>(&(*queue)[next++]);
  }
};

TEST_F(EventBusTest, EveryRaiseSeesTheListAsItBeganWhenEachRaiseChangesIt) {
  // The queue must not grow once its elements are subscribed, because growth would move them away
  // from the addresses the event holds.
  std::vector<Listener> queue{Make("a"), Make("b"), Make("c")};
  Dropper dropper{&event, &queue};
  event.Subscribe<&Dropper::Drop>(&dropper);
  for (Listener& listener : queue)
    event.Subscribe<&Listener::Hear>(&listener);

  // The first raise drops a but still calls a, b, c; the second drops b and calls b, c; the third
  // drops c and calls c. A list kept over from an earlier raise would show up here as a listener
  // heard too long.
  const std::vector<std::vector<std::string>> expected{{"a", "b", "c"}, {"b", "c"}, {"c"}, {}, {}};
  for (const auto& raise : expected) {
    heard.clear();
    event.Raise();
    EXPECT_EQ(heard, raise);
  }
}

// Removes one listener and raises again from inside the raise; the inner raise removes another.
struct Nester {
  GameEvent* event;
  Listener* first;
  Listener* second;
  std::vector<std::string>* heard;
  int calls = 0;

  void Hear() {
    heard->push_back("nest");
    // The count goes up before the nested raise, so the inner call sees 2 and takes the other
    // branch instead of raising again without end.
    ++calls;
    if (calls == 1) {
      event->Unsubscribe<&Listener::Hear>(first);
      event->Raise();
    } else if (calls == 2) {
      event->Unsubscribe<&Listener::Hear>(second);
    }
  }
};

TEST_F(EventBusTest, NestedRaisesEachKeepTheListTheyBeganWith) {
  auto first = Make("first"), second = Make("second");
  Nester nester{&event, &first, &second, &heard};
  event.Subscribe<&Nester::Hear>(&nester);
  event.Subscribe<&Listener::Hear>(&first);
  event.Subscribe<&Listener::Hear>(&second);

  event.Raise();
  // The outer call logs nest and removes first. The inner raise begins with nester and second,
  // logs nest, removes second and still calls it. The outer raise then goes on with its own list:
  // first, second.
  EXPECT_EQ(heard, (std::vector<std::string>{"nest", "nest", "second", "first", "second"}));

  heard.clear();
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"nest"}));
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
  // The event is static and outlives this test, so entries left in it would point into a destroyed
  // vector at the next bullet.
  for (auto& zombie : zombies)
    TheEventManager::OnBulletCompleted.Unsubscribe<&BulletCounter::HitBullet>(&zombie);
  EXPECT_EQ(TheEventManager::OnBulletCompleted.Count(), 0);
}

}  // namespace
