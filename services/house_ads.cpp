/*
 * Serves ads for two network interfaces from one shared on-screen card, filled from a fixed table.
 * Loading an ad only sets the time at which it becomes ready. Showing one checks that time, that
 * no card is up and, for full-screen cards, the pacing, and then hands HouseAds a callback.
 * OpenCard fills and shows the widgets while a routine runs the close delay or the reward
 * countdown. Close, Skip and the end of the countdown take the card down first and run the
 * callback after that. AddHouseAds has to build the widgets before a card can open.
 */
#include "services/house_ads.h"

#include <algorithm>
#include <string>

#include "core/the_data_manager.h"
#include "engine/world.h"

namespace {

constexpr engine::Vector2 kFullCanvas{1920.0f, 1080.0f};
// Positions are relative to the card, not to the panel, so moving the panel leaves the other
// widgets where they are. With each position as a widget's centre, the icon spans x -480 to -200
// and the body -170 to 490, which leaves 30 between them.
constexpr engine::Vector2 kPanelSize{1180.0f, 720.0f};
constexpr engine::Vector3 kIconPosition{-340.0f, -30.0f, 0.0f};
constexpr engine::Vector2 kIconSize{280.0f, 280.0f};
constexpr engine::Vector3 kTitlePosition{0.0f, 180.0f, 0.0f};
constexpr engine::Vector2 kTitleSize{1060.0f, 90.0f};
constexpr engine::Vector3 kBodyPosition{160.0f, -30.0f, 0.0f};
constexpr engine::Vector2 kBodySize{660.0f, 240.0f};
constexpr engine::Vector3 kCountdownPosition{-180.0f, -250.0f, 0.0f};
constexpr engine::Vector3 kClosePosition{540.0f, 310.0f, 0.0f};
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f};
constexpr engine::Vector3 kSkipPosition{330.0f, -250.0f, 0.0f};
constexpr engine::Vector2 kSkipSize{300.0f, 110.0f};
constexpr engine::Vector3 kAdBadgePosition{-500.0f, 300.0f, 0.0f};

const engine::Color kBackdrop{0.03f, 0.03f, 0.05f, 0.85f};
const engine::Color kTitleColor{0.98f, 0.86f, 0.42f, 1.0f};
const engine::Color kOutline{0.106f, 0.106f, 0.141f, 1.0f};

// Cards come up in this order and then start over. OpenCard takes the count from the array, so a
// new entry needs no other change. The body texts carry their own line breaks.
constexpr HouseCard kCards[] = {
    {"NEW IN THE ARMORY: MINIGUN",
     "Six spinning barrels and a belt that\nseldom ends. Unlock it in the armory\nand hold "
     "the line.",
     "sprites/icons/icon_m134"},
    {"TIP: Tap fast to fire faster",
     "Every tap fires at once; a finger\nkept down fires at half the pace.\nThe number on the "
     "reload button\nis what the magazine has left.",
     "sprites/icons/icon_ammo_box"},
    {"NEW IN THE ARMORY: FLAMETHROWER",
     "Set a whole row alight and let it\nburn. Zombies on fire keep losing\nhealth as they "
     "walk.",
     "sprites/icons/icon_firegun"},
    {"TIP: FREEZE, THEN BLAST",
     "A freeze bomb stops a crowd where\nit stands. Throw a grenade into it\nbefore it thaws.",
     "sprites/icons/icon_freeze"},
    {"NEW IN THE ARMORY: SHOCK RIFLE",
     "Lightning that hits what your bullets\nmiss. Earn it with your progress or\nunlock it "
     "with gems.",
     "sprites/icons/icon_stun_gun"},
    {"TIP: MIND YOUR WALLS",
     "Stronger defences buy you time when\nthe boss walks in. Upgrade them in\nthe armory.",
     "sprites/icons/icon_defense_metal"},
};

std::string CountdownText(int seconds) {
  return "Reward in " + std::to_string(seconds);
}

// A callback of an ad object that may be gone by the time the card closes.
template <class Fn>
auto Guarded(const std::shared_ptr<int>& token, Fn fn) {
  // The callback holds the token weakly, so it does not keep the ad alive. Once the ad and its
  // token are destroyed, the call does nothing instead of reaching through a dangling pointer.
  return [alive = std::weak_ptr<int>(token), fn](auto... args) {
    if (!alive.expired()) fn(args...);
  };
}

}  // namespace

// ---- Network A ----

class HouseAds::NetA : public ads::AdNetworkA {
 public:
  explicit NetA(HouseAds& house) : house_(house), video_(house) {}

  void Initialize(const std::string& appId) override { appId_ = appId; }

  std::unique_ptr<ads::NetworkABanner> CreateBanner(const std::string&, ads::AdSize,
                                                    ads::AdPosition) override {
    // The caller uses the banner without a null check, so an object is returned even though its
    // methods do nothing.
    return std::make_unique<Banner>();
  }
  std::unique_ptr<ads::NetworkAInterstitial> CreateInterstitial(const std::string&) override {
    return std::make_unique<Interstitial>(house_);
  }
  ads::NetworkARewardedVideo& RewardedVideo() override { return video_; }

 private:
  class Banner : public ads::NetworkABanner {
   public:
    void LoadAd(const ads::AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
  };

  class Interstitial : public ads::NetworkAInterstitial {
   public:
    explicit Interstitial(HouseAds& house) : house_(house) {}

    // An ad requested at second 10 is ready at 11.5. Before the first request readyAt_ is
    // infinity, which no clock reading reaches.
    void LoadAd(const ads::AdRequest&) override { readyAt_ = house_.Now() + kLoadSeconds; }
    bool IsLoaded() const override {
      // An ad held back by the pacing reports itself as not loaded, so the caller can tell before
      // it tries to show it. shown_ makes each object good for one showing.
      return !shown_ && house_.Now() >= readyAt_ && !house_.IsShowing() &&
             house_.InterstitialAllowed();
    }
    void Show() override {
      if (!IsLoaded()) return;
      shown_ = true;
      // Network B writes the same field, so the spacing between full-screen cards counts across
      // both networks.
      house_.lastInterstitialShown = house_.Now();
      house_.ShowFullScreenCard(Guarded(alive_, [this] {
        // The handler is copied before the call because it may replace this ad and so destroy it.
        // Calling the member directly would destroy a function while it runs.
        if (auto closed = OnAdClosed) closed();
      }));
    }

   private:
    HouseAds& house_;
    double readyAt_ = kNever;
    bool shown_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  };

  class Video : public ads::NetworkARewardedVideo {
   public:
    explicit Video(HouseAds& house) : house_(house) {}

    void LoadAd(const ads::AdRequest&, const std::string&) override {
      readyAt_ = house_.Now() + kLoadSeconds;
    }
    bool IsLoaded() const override { return house_.Now() >= readyAt_ && !house_.IsShowing(); }
    void Show() override {
      if (!IsLoaded()) return;
      readyAt_ = kNever;  // used up until the next load
      // No guard is needed here: the video is part of NetA, which HouseAds owns, so it lives as
      // long as the house that holds this callback.
      house_.ShowRewardedCard([this](bool watched) {
        auto rewarded = OnAdRewarded;
        auto closed = OnAdClosed;
        // The reward is reported before the close, and a skipped video reports only the close.
        // Both handlers were copied first, so either may be reassigned during these calls.
        if (watched && rewarded) rewarded();
        if (closed) closed();
      });
    }

   private:
    HouseAds& house_;
    double readyAt_ = kNever;
  };

  HouseAds& house_;
  Video video_;
  std::string appId_;
};

// ---- Network B ----

class HouseAds::NetB : public ads::AdNetworkB {
 public:
  explicit NetB(HouseAds& house) : house_(house) {}

  void Initialize(const std::string& gameId) override {
    gameId_ = gameId;
    // Initializing also starts the first load. After that each shown card reloads when it ends, so
    // this network needs no request from outside.
    Reload();
  }
  bool IsReady() const override { return house_.Now() >= readyAt_ && !house_.IsShowing(); }
  void Show() override {
    // IsReady leaves the pacing out because it also answers for rewarded videos. A card refused
    // here stays ready, since readyAt_ is cleared only below.
    if (!IsReady() || !house_.InterstitialAllowed()) return;
    readyAt_ = kNever;
    house_.lastInterstitialShown = house_.Now();
    house_.ShowFullScreenCard([this] { Reload(); });
  }
  void Show(const std::string& placement, std::function<void(ads::ShowResult)> onResult) override {
    // A refusal still answers with Failed, so the caller gets a result in each case. Rewarded and
    // full-screen cards share the one readyAt_, and showing either uses it up.
    if (placement != kRewardedPlacement || !IsReady()) {
      if (onResult) onResult(ads::ShowResult::Failed);
      return;
    }
    readyAt_ = kNever;
    house_.ShowRewardedCard([this, onResult](bool watched) {
      Reload();
      if (onResult) onResult(watched ? ads::ShowResult::Finished : ads::ShowResult::Skipped);
    });
  }

 private:
  static constexpr const char* kRewardedPlacement = "rewardedVideo";
  void Reload() { readyAt_ = house_.Now() + kLoadSeconds; }

  HouseAds& house_;
  double readyAt_ = kNever;
  std::string gameId_;
};

// ---- The cards ----

HouseAds::HouseAds() : netA_(std::make_unique<NetA>(*this)), netB_(std::make_unique<NetB>(*this)) {}

// Defined here because the header only declares NetA and NetB, and unique_ptr needs the complete
// types to delete them.
HouseAds::~HouseAds() = default;

void HouseAds::OnDestroy() {
  // With no card up the pointer is not this object's to release, so the capture is left as it is.
  if (showing_) GetWorld().input.SetPointerCaptured(false);
}

ads::AdNetworkA& HouseAds::NetworkA() {
  return *netA_;
}
ads::AdNetworkB& HouseAds::NetworkB() {
  return *netB_;
}

// Without a levelReached function the level counts as 1, which is below kFirstLevel, so no
// full-screen card comes.
bool InterstitialPacing::Allows(double now, double lastShown) const {
  if ((levelReached ? levelReached() : 1) < kFirstLevel) return false;
  // A card shown at second 200 blocks the next until 380. Before the first card lastShown is minus
  // infinity, so only the quiet start holds it back.
  if (now < kQuietStartSeconds || now < lastShown + kSpacingSeconds) return false;
  // No value means no battle is paused, and the play time then sets no limit. With a paused
  // battle, 119 seconds of play refuse the card and 120 allow it.
  const std::optional<float> played = pausedBattlePlay ? pausedBattlePlay() : std::nullopt;
  return !played || *played >= kPlayBeforeAPauseAdSeconds;
}

double HouseAds::Now() const {
  return GetWorld().time.RealNowPrecise();
}

void HouseAds::ShowFullScreenCard(std::function<void()> onClosed) {
  // Callers check IsShowing first. A second card opened over this one would overwrite the waiting
  // callback and the handle of the running routine.
  onClosed_ = std::move(onClosed);
  OpenCard(false);
  cardRoutine_ = StartRoutine(IeEnableClose());
}

void HouseAds::ShowRewardedCard(std::function<void(bool)> onDone) {
  onRewardedDone_ = std::move(onDone);
  OpenCard(true);
  cardRoutine_ = StartRoutine(IeCountdown());
}

void HouseAds::OpenCard(bool rewarded) {
  showing_ = true;
  card_ = &kCards[nextCard_];
  // With six cards, index 5 is followed by 0. Both kinds of card and both networks advance the
  // same counter.
  nextCard_ = (nextCard_ + 1) % static_cast<int>(std::size(kCards));
  imaIcon->sprite = engine::Sprite(card_->sprite);
  txtTitle->text = card_->title;
  txtBody->text = card_->body;
  // Close starts hidden on both kinds of card, since the previous card may have left it on. Only
  // IeEnableClose turns it on, so a rewarded card offers Skip alone.
  buClose->Object().SetActive(false);
  buSkip->Object().SetActive(rewarded);
  txtCountdown->Object().SetActive(rewarded);
  objCard->SetActive(true);
  // The card covers the game: a touch on it is the card's, never the battle's.
  GetWorld().input.SetPointerCaptured(true);
}

void HouseAds::CloseCard() {
  // A countdown left running after a skip would later close whichever card is up then, and could
  // pay out its reward early.
  StopRoutine(cardRoutine_);
  objCard->SetActive(false);
  GetWorld().input.SetPointerCaptured(false);
  showing_ = false;
  card_ = nullptr;
}

engine::Routine HouseAds::IeEnableClose() {
  co_await engine::RealSeconds(kCloseAfterSeconds);
  buClose->Object().SetActive(true);
}

engine::Routine HouseAds::IeCountdown() {
  // The text runs from "Reward in 5" to "Reward in 1", one real second each. Zero is not shown,
  // because the card closes at that point.
  for (int left = kRewardedSeconds; left > 0; --left) {
    txtCountdown->text = CountdownText(left);
    co_await engine::RealSeconds(1.0f);
  }
  CloseCard();
  // The slot is emptied before the call, so a callback that opens another card can store its own
  // there without losing it.
  if (auto done = std::exchange(onRewardedDone_, nullptr)) done(true);
}

void HouseAds::Close() {
  // A press after the card has gone does nothing, so its callback cannot run a second time.
  if (!showing_) return;
  CloseCard();
  if (auto closed = std::exchange(onClosed_, nullptr)) closed();
}

void HouseAds::Skip() {
  if (!showing_) return;
  CloseCard();
  if (auto done = std::exchange(onRewardedDone_, nullptr)) done(false);
}

// ---- Layout ----

namespace {

engine::SceneObject& AddChild(engine::World& world, engine::SceneObject& parent, const char* name,
                              engine::Vector3 position) {
  engine::SceneObject& object = world.CreateObject(name, &parent);
  object.GetTransform().localPosition = position;
  return object;
}

engine::Text& AddText(engine::World& world, engine::SceneObject& parent, const char* name,
                      engine::Vector3 position, engine::Vector2 size, float fontSize) {
  auto& text = AddChild(world, parent, name, position).AddComponent<engine::Text>("", fontSize);
  text.size = size;
  text.outlineWidth = 3.0f;
  text.outlineColor = kOutline;
  return text;
}

engine::Button& AddButton(engine::World& world, engine::SceneObject& parent, const char* name,
                          const char* sprite, engine::Vector3 position, engine::Vector2 size,
                          const char* label) {
  engine::SceneObject& object = AddChild(world, parent, name, position);
  object.AddComponent<engine::Image>(engine::Sprite(sprite), size);
  auto& button = object.AddComponent<engine::Button>();
  // A null label leaves the sprite on its own, as on the round close button.
  if (label) {
    engine::Text& text = AddText(world, object, "Label", {0.0f, 4.0f, 0.0f}, size, 48.0f);
    text.text = label;
    text.bold = true;
  }
  return button;
}

}  // namespace

HouseAds& AddHouseAds(engine::World& world, engine::SceneObject& parent) {
  engine::SceneObject& root = world.CreateObject("HouseAds", &parent);
  auto& house = root.AddComponent<HouseAds>();
  house.pacing.levelReached = [] {
    // The provider looks the data manager up at each call, so it may appear after this setup. A
    // total of 3 gives level 4, the first at which full-screen cards may come.
    const TheDataManager* data = TheDataManager::Instance;
    return data ? data->THE_DATA_PLAYER.GetTotalPlayerLevel() + 1 : 1;
  };

  engine::SceneObject& canvas = world.CreateObject("HouseAdCanvas", &root);
  canvas.AddComponent<engine::Canvas>(HouseAds::kCanvasOrder);
  engine::SceneObject& card = world.CreateObject("Card", &canvas);
  house.objCard = &card;
  // The backdrop catches every touch, so nothing under the card reacts while it shows.
  auto& backdrop = card.AddComponent<engine::Image>();
  backdrop.size = kFullCanvas;
  backdrop.color = kBackdrop;

  AddChild(world, card, "Panel", {})
      .AddComponent<engine::Image>(engine::Sprite("sprites/ui/panel_large"), kPanelSize);
  house.imaIcon = &AddChild(world, card, "Icon", kIconPosition)
                       .AddComponent<engine::Image>(engine::Sprite(), kIconSize);
  engine::Text& badge = AddText(world, card, "AdBadge", kAdBadgePosition, {140.0f, 60.0f}, 34.0f);
  badge.text = "AD";
  house.txtTitle = &AddText(world, card, "Title", kTitlePosition, kTitleSize, 46.0f);
  house.txtTitle->bold = true;
  house.txtTitle->color = kTitleColor;
  house.txtBody = &AddText(world, card, "Body", kBodyPosition, kBodySize, 36.0f);
  house.txtCountdown =
      &AddText(world, card, "Countdown", kCountdownPosition, {500.0f, 90.0f}, 52.0f);

  house.buClose = &AddButton(world, card, "Close", "sprites/ui/button_round_close", kClosePosition,
                             kCloseSize, nullptr);
  house.buClose->AddListener([&house] { house.Close(); });
  house.buSkip =
      &AddButton(world, card, "Skip", "sprites/ui/button_grey", kSkipPosition, kSkipSize, "SKIP");
  house.buSkip->AddListener([&house] { house.Skip(); });

  // The card stays hidden until OpenCard fills in its texts and icon.
  card.SetActive(false);
  return house;
}
