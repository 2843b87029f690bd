// What the frame composition draws, where, and in which order (no SDL involved).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/draw_list.h"
#include "engine/sprite_renderer.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace engine {
namespace {

// Each test sets up a scene, then has the one list built again for every question it asks, so
// later answers in a test also come from a list that has been used before.
class DrawOrder : public testing::Test {
 protected:
  // The lambda looks up the world when a path is asked for, not here. The world is declared before
  // the registry and the list, so it is destroyed after both.
  DrawOrder()
      : world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1}),
        sizes([this](const std::string& path) { return world.resources.FullPath(path, ".svg"); }) {}

  // The depth goes into the local position, so under a parent it counts from the parent's depth.
  SpriteRenderer& AddSprite(const std::string& name, int order, float z,
                            SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    object.GetTransform().localPosition = {0.0f, 0.0f, z};
    return object.AddComponent<SpriteRenderer>(Sprite("sprites/engine_test/marker"), order);
  }

  // Names come out in painting order, the first one lying undermost. An object with two drawing
  // components would be named twice.
  std::vector<std::string> PaintedNames() {
    list.Build(world, sizes);
    std::vector<std::string> names;
    for (const DrawItem& item : list.Items())
      names.push_back(item.source->Object().Name());
    return names;
  }

  // The reference points into the list, so it should be used before the next build, whether that
  // comes from here or from PaintedNames.
  const DrawItem& Only() {
    list.Build(world, sizes);
    EXPECT_EQ(list.Items().size(), 1u);
    return list.Items().front();
  }

  World world;
  SpriteSizes sizes;
  DrawList list;
};

// The order outranks depth at both ends: "ground" is the nearest at -9 yet is painted first for
// its order -1, and "effect" is the farthest at 9 yet comes last for its order 5. Depth only sorts
// the four sprites of order 0: 2, 0, 0, -3.
TEST_F(DrawOrder, WorldSpritesByOrderThenFartherDepthFirst) {
  AddSprite("front row", 0, -3.0f);
  AddSprite("back row", 0, 2.0f);
  AddSprite("effect", 5, 9.0f);
  AddSprite("ground", -1, -9.0f);
  AddSprite("middle A", 0, 0.0f);
  AddSprite("middle B", 0, 0.0f);  // same order and depth: scene order holds
  EXPECT_EQ(PaintedNames(), (std::vector<std::string>{"ground", "back row", "middle A", "middle B",
                                                      "front row", "effect"}));
}

// The depths are 1 for the parent, 0 for the loner and 1 - 2 = -1 for the child. World sprites are
// sorted one by one, so a stranger can be painted between a parent and its child.
TEST_F(DrawOrder, DepthAddsUpTheHierarchy) {
  SpriteRenderer& parent = AddSprite("parent", 0, 1.0f);
  AddSprite("child", 0, -2.0f, &parent.Object());  // world z -1: in front of z 0
  AddSprite("loner", 0, 0.0f);
  EXPECT_EQ(PaintedNames(), (std::vector<std::string>{"parent", "loner", "child"}));
}

// A frame looks only at each object's drawing components; every kind of them is among those.
TEST_F(DrawOrder, EveryKindOfWorldDrawingIsListedBesideOtherComponents) {
  // The idle component is added before the text and the line but after the sprite, so a drawing
  // component has to be found on either side of one that draws nothing.
  struct Idle : Behaviour {};
  SpriteRenderer& sprite = AddSprite("sprite", 0, 0.0f);
  SceneObject& text = world.CreateObject("text");
  text.AddComponent<Idle>();
  text.AddComponent<TextMesh>("WAVE 1");
  SceneObject& line = world.CreateObject("line");
  line.AddComponent<Idle>();
  line.AddComponent<LineRenderer>().points = {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
  sprite.Object().AddComponent<Idle>();
  list.Build(world, sizes);
  std::vector<DrawKind> kinds;
  for (const DrawItem& item : list.Items())
    kinds.push_back(item.kind);
  EXPECT_EQ(kinds, (std::vector<DrawKind>{DrawKind::Sprite, DrawKind::Text, DrawKind::Line}));
}

TEST_F(DrawOrder, HiddenThingsAreNotDrawn) {
  // Each object here has its own reason to be left out: put away itself, active under a parent
  // that is put away, a renderer turned off on an active object, a picture with no file, and no
  // picture at all. The last sprite shows that the rest of the list survives them.
  SpriteRenderer& inactive = AddSprite("inactive", 0, 0.0f);
  inactive.Object().SetActive(false);
  SpriteRenderer& parent = AddSprite("inactive parent", 0, 0.0f);
  parent.Object().SetActive(false);
  AddSprite("under inactive parent", 0, 0.0f, &parent.Object());
  AddSprite("disabled", 0, 0.0f).SetEnabled(false);
  AddSprite("missing file", 0, 0.0f).sprite = Sprite("sprites/engine_test/no_such_sprite");
  AddSprite("no sprite", 0, 0.0f).sprite = Sprite();
  AddSprite("shown", 0, 0.0f);
  EXPECT_EQ(PaintedNames(), (std::vector<std::string>{"shown"}));
}

// The world keeps every object's activity beside its list of objects, where a destroyed object's
// place is taken by the last one: the flag must move with it.
TEST_F(DrawOrder, AnObjectKeepsItsActivityWhenAnotherIsDestroyed) {
  SceneObject& doomed = AddSprite("doomed", 0, 0.0f).Object();
  AddSprite("shown", 0, 0.0f);
  SceneObject& putAway = AddSprite("put away", 0, 0.0f).Object();
  putAway.SetActive(false);
  // With the places held as doomed, shown, put away, the removal moves "put away" from the third
  // place to the first. A flag left behind would make it take over the activity of "doomed" and be
  // drawn.
  world.Destroy(doomed);
  world.Step();
  EXPECT_EQ(PaintedNames(), (std::vector<std::string>{"shown"}));
  putAway.SetActive(true);
  // "put away" now sits before "shown" in the world's list of objects but is still painted after
  // it: sprites of equal order and depth follow the hierarchy, not that list.
  EXPECT_EQ(PaintedNames(), (std::vector<std::string>{"shown", "put away"}));
}

// A painter keeps what it worked out for a drawing under the drawing's number: a bullet fired in
// front of the others must not shift everything painted after it to another's number.
TEST_F(DrawOrder, EachDrawingKeepsItsNumberWhileAnotherComesAndGoesBeforeIt) {
  AddSprite("ground", -1, 0.0f);
  // Its order 0 lies between the ground's -1 and the zombie's 1, so once active it is painted
  // ahead of both the zombie and the canvas image.
  SceneObject& bullet = AddSprite("bullet", 0, 0.0f).Object();
  bullet.SetActive(false);
  AddSprite("zombie", 1, 0.0f);
  SceneObject& hud = world.CreateObject("hud");
  hud.AddComponent<Canvas>(0);
  world.CreateObject("hud bar", &hud).AddComponent<Image>();
  // Builds the list and returns each drawing's number by object name, checking on the way that the
  // numbers can serve as keys.
  auto numbers = [this] {
    list.Build(world, sizes);
    std::map<std::string, std::uint32_t> byName;
    for (const DrawItem& item : list.Items()) {
      // Numbers stay below MemoCount, so a painter can use them as indexes into an array of that
      // size.
      EXPECT_LT(item.memo, list.MemoCount());
      byName[item.source->Object().Name()] = item.memo;
    }
    // The map would silently merge two drawings of the same name; equal sizes show that none was
    // lost before the numbers are compared.
    EXPECT_EQ(byName.size(), list.Items().size());
    std::set<std::uint32_t> distinct;
    for (const auto& [name, memo] : byName)
      distinct.insert(memo);
    EXPECT_EQ(distinct.size(), byName.size()) << "two drawings share a number";
    return byName;
  };
  std::map<std::string, std::uint32_t> before = numbers();
  bullet.SetActive(true);
  std::map<std::string, std::uint32_t> fired = numbers();
  // The four are the ground, the bullet, the zombie and the hud bar. The hud object carries only a
  // canvas and is not an item itself.
  EXPECT_EQ(fired.size(), 4u);
  // With the bullet taken out, the maps are equal only if the other three kept exactly the numbers
  // they had before it appeared.
  fired.erase("bullet");
  EXPECT_EQ(fired, before);
}

// The popups canvas is created first but sorts at 200, over the hud's 0, so creation order alone
// would give the wrong result. The zombie's order of 100 is above the hud's 0 and still does not
// lift it over a canvas: the two orders are not compared with each other.
TEST_F(DrawOrder, CanvasesDrawOverTheWorldBySortingOrderThenHierarchy) {
  SceneObject& popups = world.CreateObject("popups");
  popups.AddComponent<Canvas>(200);
  SceneObject& hud = world.CreateObject("hud");
  hud.AddComponent<Canvas>(0);
  // The return type is spelled out because a lambda would otherwise deduce a plain SceneObject and
  // try to return a copy instead of the object in the world.
  auto addImage = [this](const std::string& name, SceneObject& parent) -> SceneObject& {
    SceneObject& object = world.CreateObject(name, &parent);
    object.AddComponent<Image>();
    return object;
  };
  SceneObject& panel = addImage("popup panel", popups);
  addImage("popup button", panel);
  addImage("popup later sibling", popups);
  addImage("hud bar", hud);
  AddSprite("zombie", 100, -5.0f);
  EXPECT_EQ(PaintedNames(), (std::vector<std::string>{"zombie", "hud bar", "popup panel",
                                                      "popup button", "popup later sibling"}));
  // UiBegin is the index of the first item that belongs to a canvas; the zombie at index 0 is the
  // only world drawing before it.
  EXPECT_EQ(list.UiBegin(), 1u);

  // Moving the panel behind its sibling takes its child along, so the button is still painted
  // straight after the panel.
  panel.GetTransform().SetAsLastSibling();
  EXPECT_EQ(PaintedNames(), (std::vector<std::string>{"zombie", "hud bar", "popup later sibling",
                                                      "popup panel", "popup button"}));
}

// The marker is 216 × 108 SVG units: 2 × 1 world units; at 1920×1080 a unit is 108 pixels.
TEST_F(DrawOrder, SpritesArePlacedAtTheirPivotAt108UnitsPerWorldUnit) {
  SpriteRenderer& sprite = AddSprite("marker", 0, 0.0f);
  sprite.GetTransform().localPosition = {1.0f, 2.0f, 0.0f};
  const DrawItem& centred = Only();
  // One unit right is 108 pixels and two units up are 216, counted from the screen's centre at
  // (960, 540). Screen y runs down, so going up subtracts.
  EXPECT_EQ(centred.ToScreen({0.0f, 0.0f}), Vector2(960.0f + 108.0f, 540.0f - 216.0f));
  // With no pivot set, the local origin is the middle of the drawing: half of 216 to the left and
  // half of 108 below.
  EXPECT_EQ(centred.local, (Rect{-108.0f, -54.0f, 216.0f, 108.0f}));
  EXPECT_EQ(centred.PixelScale(), Vector2(1.0f, 1.0f));

  // A pivot at the bottom-left corner of the drawing (SVG y runs down).
  sprite.sprite.pivot = Vector2{0.0f, 108.0f};
  // The pivot is given in SVG coordinates and becomes the local origin. The drawing then fills
  // local y from 0 to 108, which shows that local y runs up, against the SVG's.
  EXPECT_EQ(Only().local, (Rect{0.0f, 0.0f, 216.0f, 108.0f}));

  sprite.sprite.pivot.reset();
  // The size is in world units and stretches the drawing from its natural 2 × 1: 4 / 2 = 2 across
  // and 0.5 / 1 = 0.5 down.
  sprite.size = Vector2{4.0f, 0.5f};
  EXPECT_EQ(Only().PixelScale(), Vector2(2.0f, 0.5f));
}

TEST_F(DrawOrder, RotationScaleAndFlipTurnTheLocalAxes) {
  struct Case {
    float rotation;
    Vector2 scale;
    bool flipX;
    Vector2 screenOfLocalRight;  // where local (108, 0) lands, relative to the pivot
  };
  // The last row shows that the flip comes before the rotation: right is mirrored to left, and a
  // quarter turn counter-clockwise takes left to down, which is +108 on the screen. Turning first
  // and mirroring afterwards would give up, -108.
  const Case cases[] = {
      {0.0f, {1, 1}, false, {108, 0}},
      {90.0f, {1, 1}, false, {0, -108}},  // counter-clockwise: right turns to up (screen y down)
      {180.0f, {1, 1}, false, {-108, 0}},
      {0.0f, {2, 1}, false, {216, 0}},
      {0.0f, {1, 1}, true, {-108, 0}},
      {90.0f, {1, 1}, true, {0, 108}},
  };
  SpriteRenderer& sprite = AddSprite("marker", 0, 0.0f);
  for (const Case& c : cases) {
    // Each row sets all three values, so nothing carries over from the row before on the shared
    // sprite.
    sprite.GetTransform().localRotation = c.rotation;
    sprite.GetTransform().localScale = c.scale;
    sprite.flipX = c.flipX;
    // The sprite stands at the world's origin, which is the screen's centre, so taking that away
    // leaves only the effect of the turn, scale and flip.
    Vector2 offset = Only().ToScreen({108.0f, 0.0f}) - Vector2(960.0f, 540.0f);
    EXPECT_NEAR(offset.x, c.screenOfLocalRight.x, 1e-3f) << c.rotation << " flip " << c.flipX;
    EXPECT_NEAR(offset.y, c.screenOfLocalRight.y, 1e-3f) << c.rotation << " flip " << c.flipX;
  }
}

// The list composes each object's place on the way down the tree; it must agree with the
// transform's own world position, rotation and scale, which walk up from the object.
TEST_F(DrawOrder, ANestedSpriteIsPlacedAsItsWorldTransformSays) {
  SpriteRenderer& grandparent = AddSprite("grandparent", 0, 1.0f);
  grandparent.GetTransform().localPosition = {-2.0f, 1.0f, 1.0f};
  grandparent.GetTransform().localRotation = 30.0f;
  SpriteRenderer& parent = AddSprite("parent", 0, 0.5f, &grandparent.Object());
  parent.GetTransform().localPosition = {1.5f, -0.5f, 0.5f};
  // An uneven scale above a turned child is the hard case. Multiplying full matrices would skew
  // the child, which no single rotation and scale can express, so the list has to combine
  // position, rotation and scale the way the transform does.
  parent.GetTransform().localScale = {2.0f, 0.5f};
  SpriteRenderer& child = AddSprite("child", 0, -0.25f, &parent.Object());
  child.GetTransform().localPosition = {0.75f, 2.0f, -0.25f};
  child.GetTransform().localRotation = -45.0f;
  child.GetTransform().localScale = {1.5f, 1.0f};

  const Transform& nested = child.GetTransform();
  // The twin has no parent and takes the child's world values as its local ones, so both must land
  // on the same pixels.
  SpriteRenderer& twin = AddSprite("twin", 0, 0.0f);
  twin.GetTransform().localPosition = nested.Position();
  twin.GetTransform().localRotation = nested.Rotation();
  twin.GetTransform().localScale = nested.Scale();

  list.Build(world, sizes);
  // Returns a copy of the item, so the two results do not depend on the list staying as it is.
  auto item = [this](const std::string& name) {
    for (const DrawItem& drawn : list.Items())
      if (drawn.source->Object().Name() == name) return drawn;
    // Records the failure without leaving the function, which has to return a value; the fatal
    // form only works in functions that return nothing.
    ADD_FAILURE() << name << " is not drawn";
    return DrawItem{};
  };
  const DrawItem placed = item("child"), expected = item("twin");
  // The origin checks the position, and one point along each axis checks the rotation and that
  // axis's scale.
  for (const Vector2 local : {Vector2{0.0f, 0.0f}, Vector2{108.0f, 0.0f}, Vector2{0.0f, 54.0f}}) {
    EXPECT_NEAR(placed.ToScreen(local).x, expected.ToScreen(local).x, 1e-2f);
    EXPECT_NEAR(placed.ToScreen(local).y, expected.ToScreen(local).y, 1e-2f);
  }
  // World depths 1.5, 1.25 (the child and its twin, in scene order) and 1.
  EXPECT_EQ(PaintedNames(), (std::vector<std::string>{"parent", "child", "twin", "grandparent"}));
}

TEST_F(DrawOrder, UiIsPlacedInReferencePixelsOfTheFittedCanvas) {
  world.camera.SetScreenSize(1000, 1000);  // picture 1000 × 562.5, bars above and below
  SceneObject& canvas = world.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  canvas.GetTransform().localPosition = {5.0f, 5.0f, 0.0f};  // a canvas is its own origin
  SceneObject& corner = world.CreateObject("corner", &canvas);
  // The canvas spans 1920 × 1080 reference pixels around its centre, so (960, 540) is its top
  // right corner. On this screen that is x = 1000 and y = (1000 - 562.5) / 2 = 218.75, just under
  // the upper bar.
  corner.GetTransform().localPosition = {960.0f, 540.0f, 0.0f};
  corner.AddComponent<Image>().size = {192.0f, 108.0f};
  const DrawItem& item = Only();
  Rect viewport = world.camera.Viewport();
  Vector2 topRight = item.ToScreen({0.0f, 0.0f});
  EXPECT_NEAR(topRight.x, viewport.x + viewport.w, 1e-3f);
  EXPECT_NEAR(topRight.y, viewport.y, 1e-3f);
  // One reference pixel covers 1000 / 1920, or about 0.52, of a screen pixel.
  EXPECT_NEAR(item.PixelScale().x, 1000.0f / 1920.0f, 1e-5f);
}

TEST_F(DrawOrder, ButtonTintShowsOnItsGraphic) {
  SceneObject& canvas = world.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& object = world.CreateObject("button", &canvas);
  // The green of 0.5 makes a difference visible: a tint that replaced the image's colour instead
  // of multiplying it would lose that value.
  object.AddComponent<Image>().color = Color(1.0f, 0.5f, 1.0f, 1.0f);
  Button& button = object.AddComponent<Button>();
  EXPECT_EQ(Only().color, Color(1.0f, 0.5f, 1.0f, 1.0f));
  button.SetInteractable(false);
  EXPECT_EQ(Only().color, Color(1.0f, 0.5f, 1.0f, 1.0f) * button.colors.disabled);
}

// A list is kept from frame to frame and walks the world as it laid it out before; every change
// of the scene between two frames must show in it as in a list built afresh.
class KeptList : public testing::Test {
 protected:
  KeptList()
      : world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1}),
        sizes([this](const std::string& path) { return world.resources.FullPath(path, ".svg"); }) {}

  // Sprites get no order or depth here, so they are painted in hierarchy order until a test
  // changes that.
  SpriteRenderer& AddSprite(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    return object.AddComponent<SpriteRenderer>(Sprite("sprites/engine_test/marker"));
  }

  // Takes the list to build, so a kept list and a fresh one go through the same steps. The
  // sprite's path is added to the name because a change of picture would otherwise leave the
  // result the same.
  std::vector<std::string> Names(DrawList& built) {
    built.Build(world, sizes);
    std::vector<std::string> names;
    for (const DrawItem& item : built.Items())
      names.push_back(item.source->Object().Name() +
                      (item.sprite ? " " + item.sprite->path.Text() : ""));
    return names;
  }

  World world;
  SpriteSizes sizes;
};

TEST_F(KeptList, ShowsEveryChangeOfTheSceneAsAFreshListDoes) {
  // Handles to the parts of the scene that the cases change. They are filled anew for each case,
  // since the objects of the case before are destroyed.
  struct Scene {
    SpriteRenderer* first;
    SpriteRenderer* second;
    SceneObject* grandchild;
    Canvas* canvas;
    SceneObject* group;    // draws nothing
    SceneObject* resting;  // put away
  };
  struct Case {
    const char* change;
    std::function<void(World&, Scene&)> make;
  };
  // Each case makes one change. "marker" and "button" have six letters each, so a list that
  // noticed only a path's length would go on showing the old picture.
  const Case cases[] = {
      {"a child joins a drawn object",
       [](World& w, Scene& s) {
         w.CreateObject("newcomer", &s.first->Object())
             .AddComponent<SpriteRenderer>(Sprite("sprites/engine_test/marker"));
       }},
      {"a new root joins",
       [](World& w, Scene&) {
         w.CreateObject("new root")
             .AddComponent<SpriteRenderer>(Sprite("sprites/engine_test/marker"));
       }},
      {"an object is destroyed",
       [](World& w, Scene& s) {
         w.Destroy(s.second->Object());
         w.Step();
       }},
      {"an object moves to another parent",
       [](World&, Scene& s) { s.grandchild->GetTransform().SetParent(&s.first->GetTransform()); }},
      {"siblings change places",
       [](World&, Scene& s) { s.first->GetTransform().SetAsLastSibling(); }},
      {"a drawn object gains a text",
       [](World&, Scene& s) { s.first->Object().AddComponent<TextMesh>("WAVE"); }},
      {"an object is put away", [](World&, Scene& s) { s.second->Object().SetActive(false); }},
      {"a sprite is turned off", [](World&, Scene& s) { s.first->SetEnabled(false); }},
      {"a canvas in the world is turned off",
       [](World&, Scene& s) { s.canvas->SetEnabled(false); }},
      {"a sprite shows another picture of a path as long",
       [](World&, Scene& s) { s.first->sprite.path = "sprites/engine_test/button"; }},
      {"a sprite is given another of a path as long",
       [](World&, Scene& s) { s.first->sprite = Sprite("sprites/engine_test/button"); }},
      {"a sprite shows no picture", [](World&, Scene& s) { s.second->sprite = Sprite(); }},
      {"a sprite moves", [](World&, Scene& s) { s.second->GetTransform().localPosition.x = 3.0f; }},
      {"a sprite steps behind the others",
       [](World&, Scene& s) { s.first->GetTransform().localPosition.z = 5.0f; }},
      {"a sprite is painted in a later order", [](World&, Scene& s) { s.first->order = 3; }},
      {"an object that drew nothing gains a sprite",
       [](World&, Scene& s) {
         s.group->AddComponent<SpriteRenderer>(Sprite("sprites/engine_test/marker"));
       }},
      {"a put-away object comes back", [](World&, Scene& s) { s.resting->SetActive(true); }},
  };
  for (const Case& c : cases) {
    World& w = world;
    // Walks a copy of the roots, because destroying objects can change the world's own list during
    // the loop.
    for (const Transform* root : std::vector<Transform*>(w.Roots()))
      w.Destroy(root->Object());
    w.Step();
    Scene scene;
    scene.first = &AddSprite("first");
    scene.second = &AddSprite("second");
    // The inner call makes "child" under "second" and the outer one makes "grandchild" under
    // "child", so the case that moves the grandchild takes it out of a chain three deep.
    scene.grandchild =
        &AddSprite("grandchild", &AddSprite("child", &scene.second->Object()).Object()).Object();
    SceneObject& board = world.CreateObject("board", &scene.first->Object());
    // This canvas hangs below a sprite of the world and has both an image and a sprite under it,
    // so turning it off affects a branch in the middle of the tree.
    scene.canvas = &board.AddComponent<Canvas>();
    world.CreateObject("on the board", &board).AddComponent<Image>();
    AddSprite("under the board", &board);
    scene.group = &world.CreateObject("group", &scene.first->Object());
    scene.resting = &AddSprite("resting", &scene.second->Object()).Object();
    scene.resting->SetActive(false);

    DrawList kept;
    // This build gives the kept list a layout to remember. Without it both lists would start empty
    // and the comparison would prove nothing.
    Names(kept);
    c.make(world, scene);
    DrawList fresh;
    EXPECT_EQ(Names(kept), Names(fresh)) << c.change;
    // The names cannot show every change: a sprite moved along x keeps its name and its place in
    // the order. The signatures are compared for that reason too.
    EXPECT_EQ(kept.Signature(), fresh.Signature()) << c.change;
  }
}

// A frame's painting order starts from the last frame's; one that turns it all round is sorted
// all the same.
TEST_F(KeptList, PaintsSpritesThatTurnTheirOrderRoundAsAFreshListDoes) {
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 60; ++i)
    sprites.push_back(&AddSprite("sprite " + std::to_string(i)));
  DrawList kept;
  for (int i = 0; i < 60; ++i)
    sprites[std::size_t(i)]->order = i;
  // Building here leaves the kept list with the order that is exactly the reverse of the next one:
  // "sprite 59" is last now and first once its order is -59.
  const std::vector<std::string> ascending = Names(kept);
  for (int i = 0; i < 60; ++i)
    sprites[std::size_t(i)]->order = -i;
  DrawList fresh;
  const std::vector<std::string> turned = Names(kept);
  EXPECT_EQ(turned, Names(fresh));
  // Comparing with the reversed first result as well rules out that both lists agree on the same
  // wrong order.
  EXPECT_EQ(turned, std::vector<std::string>(ascending.rbegin(), ascending.rend()));
}

// A list kept past its world or its sprite registry must not take a later one made in the same
// place for the old: it would walk objects, or keep files, that are gone.
TEST(KeptListIdentity, AWorldOrARegistryMadeWhereTheLastOneWasIsWalkedAfresh) {
  // An optional builds each new value in its own storage, so the second world has the same address
  // as the first and cannot be told apart by it. The registry below is held in the same way.
  std::optional<World> world;
  auto addSprite = [&world](const std::string& name) {
    world->CreateObject(name).AddComponent<SpriteRenderer>(Sprite("sprites/engine_test/marker"));
  };
  std::optional<SpriteSizes> sizes;
  // The registry's lambda refers to the optional, not to the world inside it, so the same registry
  // goes on finding files after the world is replaced.
  auto makeSizes = [&] {
    sizes.emplace(
        [&world](const std::string& path) { return world->resources.FullPath(path, ".svg"); });
  };
  DrawList list;
  world.emplace(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1});
  // Three objects and one sprite are added here, and two objects and two sprites to the later
  // world: four additions each time, so a count of them would not tell the worlds apart.
  addSprite("drawn");
  world->CreateObject("empty");
  world->CreateObject("empty too");
  makeSizes();
  list.Build(*world, *sizes);

  sizes.reset();
  makeSizes();
  sizes->Asset("sprites/engine_test/button");  // the new registry's files lie elsewhere
  list.Build(*world, *sizes);
  ASSERT_EQ(list.Items().size(), 1u);
  // Compares addresses: the item must point at the entry in the new registry, not at one kept from
  // the registry that was destroyed.
  EXPECT_EQ(list.Items()[0].asset, &sizes->Asset("sprites/engine_test/marker"));

  // The same count of changes to the hierarchy as the first world made.
  world.reset();
  world.emplace(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1});
  addSprite("drawn first");
  addSprite("drawn second");
  list.Build(*world, *sizes);
  std::vector<std::string> names;
  for (const DrawItem& item : list.Items())
    names.push_back(item.source->Object().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"drawn first", "drawn second"}));
}

TEST(SvgBox, ReadsTheDrawingSize) {
  struct Case {
    const char* svg;
    std::optional<SvgBox> box;
  };
  // A viewBox wins over width and height, and only its last two numbers count: "-10 -10, 30.5, 20"
  // gives 30.5 × 20. Without one, width and height are read, with or without "px". Percentages and
  // a zero width give no box. In the last row "data-viewBox" must not pass for a viewBox, so the
  // result is 3 × 4 and not 5 × 5.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 216 108">)", SvgBox{216, 108}},
      {R"(<svg width="50" viewBox='-10 -10, 30.5, 20' height="9">)", SvgBox{30.5f, 20}},
      {R"(<?xml version="1.0"?><svg width="64px" height="32">)", SvgBox{64, 32}},
      {R"(<svg width="100%" height="100%">)", std::nullopt},
      {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
      {R"(<svg>)", std::nullopt},
      {"not an svg", std::nullopt},
      {R"(<svg data-viewBox="0 0 5 5" width="3" height="4">)", SvgBox{3, 4}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseSvgBox(c.svg), c.box) << c.svg;
}

}  // namespace
}  // namespace engine
