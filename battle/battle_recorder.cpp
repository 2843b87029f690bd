/*
 * Records a battle as a stream of input frames, with regular checks of its state and a final
 * outcome. Awake notes the starting conditions, Update adds one frame per call, and the event
 * handlers count kills and shots. Whichever comes first of victory, game over or destruction
 * closes the recording through Finish, which may write it to disk and then trims the stored ones.
 * After that finished_ stops both further frames and a second ending.
 */
#include "battle/battle_recorder.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "battle/arms/soldier.h"
#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/scene/the_level.h"
#include "core/replay_files.h"
#include "core/save_xml.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "engine/files.h"
#include "engine/world.h"
#include "menus/popups/the_ui_manager.h"

namespace fs = std::filesystem;

namespace {

using Frame = BattleRecording::Frame;

// Local time from year down to second in fixed width, so names sort by time as plain text. It
// takes 15 characters and fits the buffer.
std::string TimeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The pools also hold zombies that are not alive, hence the count by flag rather than by list
// size.
int ZombiesOnTheField() {
  int alive = 0;
  if (TheZombieManager::Instance)
    for (UnitZombie& pool : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE)
      for (Zombie* zombie : pool.LIST)
        alive += zombie->ALIVE ? 1 : 0;
  return alive;
}

// A last blow can push the defence below zero; -12.5 is reported as 0, and so is a missing
// soldier.
float WallLeft() {
  return Soldier::Instance ? std::max(0.0f, Soldier::Instance->DEFENSE_MANAGER.fCurrentDefense)
                           : 0.0f;
}

}  // namespace

// The wall is kept as a whole number of hundredths, cut off rather than rounded: 73.456 becomes
// 7345.
BattleRecording::Check BattleRecorder::CheckNow(int frame, int kills, int shots) {
  return {frame, kills, shots, static_cast<int>(WallLeft() * 100.0f), ZombiesOnTheField()};
}

void BattleRecorder::Awake() {
  // Room for a long battle up front, so that recording its frames allocates nothing.
  constexpr int kFramesReserved = kReservedMinutes * 60 * 60;
  // The reserve assumes 60 frames a second. A longer battle is still recorded in full, but the
  // vector then has to grow.
  recording_.frames.reserve(kFramesReserved);
  recording_.checks.reserve(kFramesReserved / kFramesBetweenChecks);
  recording_.build = BattleRecording::ThisBuild();
  recording_.seed = seed;
  const engine::Vector2 screen = GetWorld().camera.ScreenSize();
  recording_.screenWidth = static_cast<int>(screen.x);
  recording_.screenHeight = static_cast<int>(screen.y);
  recording_.throughTheMenus = TheUiManager::Instance && TheUiManager::Instance->bLoadingScene;
  if (const TheDataManager* data = TheDataManager::Instance) {
    // The current level counts from zero, so level index 0 is recorded as 1.
    recording_.level = data->THE_DATA_PLAYER.iCurrentLevel + 1;
    recording_.difficulty = std::string(ToString(data->THE_DATA_PLAYER.CURRENT_DIFFICUFT));
    // The player data is captured as text now, so later changes during the battle do not reach the
    // recording.
    recording_.playerXml = PlayerDataToXml(data->THE_DATA_PLAYER);
  }
}

void BattleRecorder::OnEnable() {
  TheEventManager::OnZombieDie.Subscribe<&BattleRecorder::HandleZombieDie>(this);
  TheEventManager::OnWeaponShot.Subscribe<&BattleRecorder::HandleWeaponShot>(this);
  TheEventManager::OnGameWin.Subscribe<&BattleRecorder::HandleGameWin>(this);
  TheEventManager::OnGameover.Subscribe<&BattleRecorder::HandleGameover>(this);
}

void BattleRecorder::OnDisable() {
  TheEventManager::OnZombieDie.Unsubscribe<&BattleRecorder::HandleZombieDie>(this);
  TheEventManager::OnWeaponShot.Unsubscribe<&BattleRecorder::HandleWeaponShot>(this);
  TheEventManager::OnGameWin.Unsubscribe<&BattleRecorder::HandleGameWin>(this);
  TheEventManager::OnGameover.Unsubscribe<&BattleRecorder::HandleGameover>(this);
}

void BattleRecorder::Update() {
  if (finished_) return;
  engine::World& world = GetWorld();
  const engine::Input& input = world.input;
  Frame frame;
  frame.dt = world.time.RealDelta();
  // Each input state takes its own flag, so one byte can hold several at once, such as held, down
  // and space in the same frame.
  frame.flags = static_cast<std::uint8_t>(
      (input.RawHeld() ? Frame::held : 0) | (input.RawDown() ? Frame::down : 0) |
      (input.RawUp() ? Frame::up : 0) | (input.KeyDown(engine::Key::Space) ? Frame::space : 0) |
      (input.KeyDown(engine::Key::Back) ? Frame::back : 0));
  frame.x = input.ScreenPosition().x;
  frame.y = input.ScreenPosition().y;
  recording_.frames.push_back(frame);
  const int count = static_cast<int>(recording_.frames.size());
  // The frame is already stored, so the count starts at 1 and a check describes the battle after
  // exactly that many recorded frames.
  if (count % kFramesBetweenChecks == 0)
    recording_.checks.push_back(CheckNow(count, kills_, shots_));
}

void BattleRecorder::OnDestroy() {
  // Has no effect after a victory or game over, because the recording is closed by then.
  Finish("abandoned");
}

void BattleRecorder::HandleZombieDie(Zombie&) {
  ++kills_;
}

void BattleRecorder::HandleWeaponShot(GunData*) {
  ++shots_;
}

void BattleRecorder::HandleGameWin() {
  Finish("victory");
}

void BattleRecorder::HandleGameover() {
  Finish("gameover");
}

void BattleRecorder::Finish(const char* result) {
  if (finished_) return;
  finished_ = true;
  // The outcome is set before the question of a file, so it is in the recording even when nothing
  // is written.
  recording_.outcome = BattleRecording::Outcome{result, kills_, shots_, WallLeft()};
  if (!bKeepFile) return;
  const fs::path dataDir = GetWorld().preferences.File().parent_path();
  if (dataDir.empty() || recording_.frames.empty()) return;
  const fs::path folder = ReplayFolder(dataDir);
  // The calls taking this code report failure through it instead of throwing. If the folder cannot
  // be made, the write below fails and logs the warning.
  std::error_code code;
  fs::create_directories(folder, code);
  fs::path file = folder / ("battle-" + TimeStamp() + ".rec");
  // A second battle ending within the same second gets the suffix -2, the next one -3, until a
  // name is free.
  for (int copy = 2; fs::exists(file, code); ++copy)
    file = folder / ("battle-" + TimeStamp() + "-" + std::to_string(copy) + ".rec");
  std::string error;
  if (!engine::WriteFileAtomically(file, recording_.ToFileBytes(), error)) {
    GetWorld().log.Warning("REPLAY: the battle could not be recorded (" + error + ")");
    return;
  }
  std::vector<fs::path> kept = ReplayFiles(dataDir);
  // The list is read after the write, so the new file counts too. With 12 files and a limit of 10,
  // indices 0 and 1 are removed. Adding on the left avoids an unsigned subtraction that would wrap
  // when there are fewer files than the limit.
  for (std::size_t i = 0; i + kKeptRecordings < kept.size(); ++i)
    fs::remove(kept[i], code);
}
