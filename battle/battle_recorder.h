#pragma once

// Records the battle it lives in (see BattleRecording): from its first frame to its outcome, or
// to the scene's end when the battle is left. The recording goes to replays/ in the data folder
// as battle-YYYYMMDD-HHMMSS.rec; the newest kKeptRecordings are kept, the oldest removed first.

#include <filesystem>
#include <optional>

#include "battle/battle_recording.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"

class GunData;
class Zombie;

class BattleRecorder final : public engine::Behaviour {
 public:
  static constexpr int kKeptRecordings = 20;
  static constexpr int kFramesBetweenChecks = 60;
  // The longest battles last about 13 minutes.
  static constexpr int kReservedMinutes = 15;

  // The seed the battle's random numbers started from (drawn by the scene builder).
  std::uint32_t seed = 0;
  // Whether the recording is written to replays/ (a replay's own is only compared).
  bool bKeepFile = true;

  const BattleRecording& Recording() const { return recording_; }

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The battle's state now, at a frame: kills, shots, defence left and zombies on the field.
  static BattleRecording::Check CheckNow(int frame, int kills, int shots);

  void HandleZombieDie(Zombie& zombie);
  void HandleWeaponShot(GunData* gun);
  void HandleGameWin();
  void HandleGameover();

 private:
  void Finish(const char* result);
  BattleRecording recording_;
  int kills_ = 0, shots_ = 0;
  bool finished_ = false;
};
