// The battle screen's HUD, laid out for a phone held sideways: the status bars, the fast-forward
// and the pause run along the top strip; the reload, the panel switch and the 2 × 2 slots of
// guns or supports sit in the bottom-left corner behind the wall, under the soldier's feet at
// the bottom of his walking band, so that nothing covers him wherever he stands. The picture is
// always 16:9 (letterboxed), so the layout holds at every aspect ratio.

#include "battle/gameplay_layout.h"

#include "battle/fx/effects.h"
#include "battle/main_code_gameplay.h"
#include "engine/world.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kLastWaveShownSeconds = 3.0f;
constexpr int kHudCanvasOrder = 10;

// Positions are centres, measured from the middle of a 1920 × 1080 canvas with y up, so its edges
// are x ±960 and y ±540. The strip covers y 420 to 540 and the whole width.
constexpr Vector3 kTopStripPosition{0.0f, 480.0f, 0.0f};
constexpr Vector2 kTopStripSize{1920.0f, 120.0f};

// Reaches from x -160 to 160; the spawn slider's track starts at 180, which leaves a gap of 20.
constexpr Vector3 kWavePlatePosition{0.0f, 488.0f, 0.0f};
constexpr Vector2 kWavePlateSize{320.0f, 84.0f};
constexpr float kWaveFontSize = 44.0f;

constexpr Vector3 kDefenceBarPosition{-560.0f, 488.0f, 0.0f};
constexpr Vector2 kDefenceFrameSize{540.0f, 56.0f};
// With the offset of 14 the fill runs from -219 to 247 inside a frame of ±270: 51 units stay free
// on the left and 23 on the right. A change to the frame's size needs new values for both the fill
// and the offset.
constexpr Vector2 kDefenceFillSize{466.0f, 36.0f};
constexpr Vector3 kDefenceFillOffset{14.0f, 0.0f, 0.0f};
// The icon reaches x -812 and the bar's frame begins at -830, so the two overlap by 18 units and
// read as one piece.
constexpr Vector3 kDefenceIconPosition{-860.0f, 488.0f, 0.0f};
constexpr Vector2 kDefenceIconSize{96.0f, 96.0f};
constexpr float kHpFontSize = 32.0f;

// The track ends at x 660, 10 units before the fast-forward button's left edge at 670. Widening
// either one makes them meet.
constexpr Vector3 kSpawnSliderPosition{420.0f, 488.0f, 0.0f};
constexpr Vector2 kSpawnTrackSize{480.0f, 32.0f};
constexpr Vector2 kSpawnFillSize{460.0f, 12.0f};
constexpr Vector2 kSpawnHandleSize{60.0f, 60.0f};

// Their tops stay a few pixels inside the picture, so no edge of them is cut off.
constexpr Vector3 kPausePosition{880.0f, 472.0f, 0.0f};
// Covers x 670 to 800, while the pause button covers 815 to 945: 15 units between them keep a tap
// on one from landing on the other.
constexpr Vector3 kFastForwardPosition{735.0f, 472.0f, 0.0f};
constexpr Vector2 kRoundButtonSize{130.0f, 130.0f};

// The frame covers y 355 to 415, just below the top strip, whose lower edge is at 420.
constexpr Vector3 kBossBarPosition{0.0f, 385.0f, 0.0f};
constexpr Vector2 kBossFrameSize{700.0f, 60.0f};
// Leaves a rim of 37 units at each end of the frame and 10 above and below.
constexpr Vector2 kBossFillSize{626.0f, 40.0f};
constexpr Vector3 kBossLabelPosition{0.0f, 40.0f, 0.0f};
constexpr float kBossFontSize = 30.0f;

constexpr Vector3 kTestModePosition{0.0f, 420.0f, 0.0f};
constexpr float kTestModeFontSize = 26.0f;

// The text box, 60 high, covers y 270 to 330, between the last-wave banner's top at 265 and the
// boss frame's bottom at 355, so the three can be shown together.
constexpr Vector3 kFrozenPosition{0.0f, 300.0f, 0.0f};
constexpr float kFrozenFontSize = 46.0f;

constexpr Vector3 kLastWavePosition{0.0f, 180.0f, 0.0f};
constexpr Vector2 kLastWaveSize{900.0f, 170.0f};
constexpr float kLastWaveFontSize = 76.0f;

// The held gun's picture under the top strip, clear of the soldier's column.
constexpr Vector3 kShellPosition{-540.0f, 372.0f, 0.0f};
// Covers y 334.5 to 409.5, some 10 units below the top strip.
constexpr Vector2 kShellSize{150.0f, 75.0f};
// Bottom-left corner: reload and the panel switch above the 2 × 2 slot grid.
constexpr Vector3 kPanelPosition{-830.0f, -410.0f, 0.0f};
// Covers x -956 to -704 and y -536 to -284, which keeps 4 units to the left and bottom edges of
// the picture.
constexpr Vector2 kPanelSize{252.0f, 252.0f};
// This button and the panel switch stand 63 units to either side of the panel's centre at x -830.
// At 120 wide they leave 6 units between them, and their lower edge at y -282 is 2 above the
// panel's top.
constexpr Vector3 kResetGunPosition{-893.0f, -222.0f, 0.0f};
constexpr Vector3 kCallSupportPosition{-767.0f, -222.0f, 0.0f};
constexpr Vector2 kCornerButtonSize{120.0f, 120.0f};
// Wider than the 120-unit button by 10 on each side, so the ring shows around its rim.
constexpr Vector2 kReloadRingSize{140.0f, 140.0f};
constexpr float kRoundsFontSize = 40.0f;

const engine::Color kOutline{0.106f, 0.106f, 0.141f, 1.0f};
const engine::Color kGold{1.0f, 0.86f, 0.35f, 1.0f};
const engine::Color kIce{0.62f, 0.88f, 1.0f, 1.0f};
const engine::Color kShellDark{0.15f, 0.15f, 0.2f, 0.75f};
// Alpha 0 makes the panel's own area invisible; only what is put into it is seen.
const engine::Color kPanelTint{0.0f, 0.0f, 0.0f, 0.0f};

// `position` is local to the parent, so `{}` puts a child on its parent's centre and moving a
// frame moves everything inside it.
engine::SceneObject& AddObject(engine::World& world, engine::SceneObject& parent, const char* name,
                               Vector3 position) {
  engine::SceneObject& object = world.CreateObject(name, &parent);
  object.GetTransform().localPosition = position;
  return object;
}

// Pictures do not catch taps by default, so a decoration lying over a button cannot swallow its
// taps. AddRoundButton turns this back on for its own image.
engine::Image& AddImage(engine::World& world, engine::SceneObject& parent, const char* name,
                        const char* sprite, Vector3 position, Vector2 size) {
  auto& image = AddObject(world, parent, name, position).AddComponent<engine::Image>(sprite, size);
  image.raycastTarget = false;
  return image;
}

// `size` is the box of the text, not the size of its letters; the dark outline keeps labels
// readable over bright art.
engine::Text& AddText(engine::World& world, engine::SceneObject& parent, const char* name,
                      std::string text, Vector3 position, Vector2 size, float fontSize) {
  auto& label = AddObject(world, parent, name, position)
                    .AddComponent<engine::Text>(std::move(text), fontSize);
  label.size = size;
  label.bold = true;
  label.outlineWidth = 4.0f;
  label.outlineColor = kOutline;
  return label;
}

// Picture and button sit on one object: the image catches the tap and is also the graphic that the
// button works on. Without raycastTarget the button would get no taps.
engine::Button& AddRoundButton(engine::World& world, engine::SceneObject& parent, const char* name,
                               const char* sprite, Vector3 position,
                               Vector2 size = kRoundButtonSize) {
  auto& image = AddImage(world, parent, name, sprite, position, size);
  image.raycastTarget = true;
  auto& button = image.Object().AddComponent<engine::Button>();
  button.targetGraphic = &image;
  return button;
}

// Only the direction of filling is set here, from left to right; how full the bar is gets decided
// by the code that holds the returned image.
engine::Image& AddFill(engine::World& world, engine::SceneObject& parent, const char* sprite,
                       Vector3 position, Vector2 size) {
  engine::Image& fill = AddImage(world, parent, "Fill", sprite, position, size);
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillOrigin = engine::FillOrigin::Left;
  return fill;
}

// Both panels are made at the same place with the same size, so one has to be inactive while the
// other is shown.
engine::SceneObject& AddPanel(engine::World& world, engine::SceneObject& canvas, const char* name) {
  engine::SceneObject& panel = AddObject(world, canvas, name, kPanelPosition);
  engine::Image& area = panel.AddComponent<engine::Image>(engine::Sprite(), kPanelSize);
  area.color = kPanelTint;
  area.raycastTarget = false;
  return panel;
}

void BuildTopStrip(engine::World& world, engine::SceneObject& canvas, MainCode_Gameplay& gameplay) {
  AddImage(world, canvas, "TopStrip", "sprites/ui/hud_top_strip", kTopStripPosition, kTopStripSize);

  engine::Image& plate = AddImage(world, canvas, "WavePlate", "sprites/ui/hud_wave_plate",
                                  kWavePlatePosition, kWavePlateSize);
  gameplay.txtWave =
      &AddText(world, plate.Object(), "txtWave", "WAVE: 0/0", {}, kWavePlateSize, kWaveFontSize);

  AddImage(world, canvas, "DefenceIcon", "sprites/icons/icon_defense_home", kDefenceIconPosition,
           kDefenceIconSize);
  engine::Image& hpFrame = AddImage(world, canvas, "HpBar", "sprites/ui/hud_defence_bar_frame",
                                    kDefenceBarPosition, kDefenceFrameSize);
  gameplay.imaHpBar = &AddFill(world, hpFrame.Object(), "sprites/ui/hud_defence_bar_fill",
                               kDefenceFillOffset, kDefenceFillSize);
  gameplay.txtHp =
      &AddText(world, hpFrame.Object(), "txtHp", "0/0", {}, kDefenceFrameSize, kHpFontSize);

  engine::SceneObject& sliderObject =
      AddObject(world, canvas, "ZombieWaveBar", kSpawnSliderPosition);
  sliderObject.AddComponent<engine::Image>("sprites/ui/hud_spawn_slider_track", kSpawnTrackSize)
      .raycastTarget = false;
  auto& slider = sliderObject.AddComponent<engine::Slider>();
  // The slider only displays progress; the player must not be able to drag it.
  slider.SetInteractable(false);
  // The travel is the fill's 460 units, not the track's 480, which keeps 10 units of track visible
  // at each end.
  slider.width = kSpawnFillSize.x;
  slider.fill =
      &AddFill(world, sliderObject, "sprites/ui/hud_spawn_slider_fill", {}, kSpawnFillSize);
  // The slider moves its handle, so it is given the image's transform and not the image itself.
  slider.handle = &AddImage(world, sliderObject, "Handle", "sprites/ui/hud_spawn_slider_handle", {},
                            kSpawnHandleSize)
                       .GetTransform();
  gameplay.m_ZombieWaveBar.m_Sldier = &slider;

  gameplay.buPause =
      &AddRoundButton(world, canvas, "buPause", "sprites/ui/button_round_pause", kPausePosition);
  gameplay.buFastForward = &AddRoundButton(
      world, canvas, "buFastForward", "sprites/ui/button_round_fast_forward", kFastForwardPosition);
}

void BuildBossBar(engine::World& world, engine::SceneObject& canvas, MainCode_Gameplay& gameplay) {
  engine::Image& frame = AddImage(world, canvas, "BossHpBar", "sprites/ui/hud_boss_bar_frame",
                                  kBossBarPosition, kBossFrameSize);
  // The frame is the parent of the fill and the label, so switching this one object on or off
  // shows or hides the whole bar. It is left active here.
  gameplay.m_BossHpBar.objBarObject = &frame.Object();
  gameplay.m_BossHpBar.imaBar =
      &AddFill(world, frame.Object(), "sprites/ui/hud_boss_bar_fill", {}, kBossFillSize);
  AddText(world, frame.Object(), "Label", "BOSS", kBossLabelPosition, {300.0f, 40.0f},
          kBossFontSize)
      .color = kGold;
}

void BuildLeftColumn(engine::World& world, engine::SceneObject& canvas,
                     MainCode_Gameplay& gameplay) {
  engine::SceneObject& shell = AddObject(world, canvas, "WeaponShell", kShellPosition);
  engine::Image& dark = AddImage(world, shell, "imaShellBlack", "", {}, kShellSize);
  dark.color = kShellDark;
  gameplay.m_WeaponShell.imaShellBlack = &dark;
  // Has the same place and size as the dark image made before it, so a partly filled bar lines up
  // with the dark shell.
  gameplay.m_WeaponShell.imaBar = &AddFill(world, shell, "", {}, kShellSize);
  // At this point the two shell images are assigned but imaReloadRing and txtRounds are not yet,
  // so ChangeShell must not count on those two here.
  gameplay.m_WeaponShell.ChangeShell(engine::Sprite());

  // Holders the gun and support buttons are put into; the support panel starts hidden.
  gameplay.PANEL_WEAPON = &AddPanel(world, canvas, "PANEL_WEAPON");
  gameplay.PANEL_SUPPORT = &AddPanel(world, canvas, "PANEL_SUPPORT");
  gameplay.PANEL_SUPPORT->SetActive(false);

  gameplay.buResetGun =
      &AddRoundButton(world, canvas, "buResetGun", "sprites/ui/button_round_reload",
                      kResetGunPosition, kCornerButtonSize);
  // The ring and the count of rounds hang under the button's object, so they move with it and
  // disappear with it.
  engine::SceneObject& reload = gameplay.buResetGun->Object();
  engine::Image& ring =
      AddImage(world, reload, "imaReloadRing", "sprites/ui/hud_reload_ring", {}, kReloadRingSize);
  ring.fillMethod = engine::FillMethod::Radial;
  // Hidden through its own object, which leaves the button and the count visible.
  ring.Object().SetActive(false);
  gameplay.m_WeaponShell.imaReloadRing = &ring;
  // The box covers y -55 to -5 from the button's centre, so the number stays in the lower half of
  // a face that reaches ±60.
  gameplay.m_WeaponShell.txtRounds = &AddText(world, reload, "txtRounds", "", {0.0f, -30.0f, 0.0f},
                                              {110.0f, 50.0f}, kRoundsFontSize);
  gameplay.m_WeaponShell.txtRounds->color = kGold;

  // Its face shows the panel a tap brings: the supports' grenade, or the guns.
  gameplay.buCallSupport =
      &AddRoundButton(world, canvas, "buCallSupport", MainCode_Gameplay::kShowSupportsFace,
                      kCallSupportPosition, kCornerButtonSize);
}

// Makes the three messages in the middle of the screen. The frozen text is switched off here,
// while the last-wave banner and the test-mode label are left active, so their first state is up
// to the code that holds the pointers.
void BuildBanners(engine::World& world, engine::SceneObject& canvas, MainCode_Gameplay& gameplay) {
  engine::Image& banner = AddImage(world, canvas, "objLastWave", "sprites/ui/hud_last_wave_banner",
                                   kLastWavePosition, kLastWaveSize);
  AddText(world, banner.Object(), "Label", "LAST WAVE!", {0.0f, 6.0f, 0.0f}, kLastWaveSize,
          kLastWaveFontSize)
      .color = kGold;
  gameplay.objLastWave = &banner.Object();
  // The banner announces the last wave, then gets out of the way of the field.
  auto& announcement = banner.Object().AddComponent<TimeLife>();
  // Type and time are set right after the component is added; a longer time keeps the banner, 900
  // × 170 units, over the field for longer.
  announcement.eType = TYPE::Active;
  announcement.fTimeLife = kLastWaveShownSeconds;

  gameplay.txtTestMode = &AddText(world, canvas, "txtTestMode", "TEST MODE", kTestModePosition,
                                  {400.0f, 40.0f}, kTestModeFontSize);

  engine::Text& frozen = AddText(world, canvas, "objFrozen", "FROZEN - SPACE GOES ON",
                                 kFrozenPosition, {900.0f, 60.0f}, kFrozenFontSize);
  frozen.color = kIce;
  frozen.Object().SetActive(false);
  gameplay.objFrozen = &frozen.Object();
}

}  // namespace

// Builds the HUD as a canvas object of its own and hands its live pieces to `gameplay` as plain
// pointers. `gameplay` does not own them: they hold only while the canvas and its children exist,
// so code that uses them must run after this call and not after the canvas is destroyed. The four
// steps each write different fields and do not read one another's, and each needs the canvas to
// exist first.
engine::SceneObject& BuildGameplayHud(engine::World& world, MainCode_Gameplay& gameplay) {
  engine::SceneObject& canvas = world.CreateObject("CanvasGameplay");
  canvas.AddComponent<engine::Canvas>(kHudCanvasOrder);
  BuildTopStrip(world, canvas, gameplay);
  BuildBossBar(world, canvas, gameplay);
  BuildLeftColumn(world, canvas, gameplay);
  BuildBanners(world, canvas, gameplay);
  return canvas;
}
