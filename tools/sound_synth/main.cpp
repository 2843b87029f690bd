// Writes every sound effect to DIR/Sounds/<name>.wav (.ogg when long) and every music track to
// DIR/Music/<name>.ogg. Usage: sound_synth DIR
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/sound_synth/effects.h"
#include "tools/sound_synth/music.h"
#include "tools/sound_synth/ogg.h"
#include "tools/sound_synth/wav.h"

namespace {

// Effects longer than this ship compressed; the short ones stay plain PCM, cheap to load.
constexpr float kLongestPlainEffectSeconds = 0.75f;

// Runs the jobs on every core; the music tracks are the long ones, so they go first.
void RunAll(const std::vector<std::function<bool()>>& jobs, std::atomic<bool>& ok) {
  std::atomic<size_t> next = 0;
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      if (!jobs[i]()) ok = false;
    }
  };
  const unsigned count = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> threads;
  for (unsigned i = 0; i < count; ++i)
    threads.emplace_back(worker);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sound_synth ASSETS_DIR\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::filesystem::create_directories(root / "Sounds");
  std::filesystem::create_directories(root / "Music");

  std::mutex report;
  // A sound is written in one form only: the other, from an earlier build, is removed.
  auto write = [&report](std::filesystem::path path, const synth::Audio& audio, bool compress) {
    std::filesystem::remove(
        std::filesystem::path(path).replace_extension(compress ? ".wav" : ".ogg"));
    path.replace_extension(compress ? ".ogg" : ".wav");
    if (compress ? synth::WriteOggVorbis(path.string(), audio)
                 : synth::WriteWav(path.string(), audio))
      return true;
    std::lock_guard lock(report);
    std::cerr << "sound_synth: cannot write " << path << "\n";
    return false;
  };

  std::vector<std::function<bool()>> jobs;
  for (const synth::MusicRecipe& track : synth::MusicRecipes()) {
    jobs.push_back([&, track] { return write(root / "Music" / track.name, track.render(), true); });
  }
  for (const synth::EffectRecipe& clip : synth::EffectRecipes()) {
    jobs.push_back([&, clip] {
      const synth::Audio audio{synth::kEffectRate, {synth::RenderEffect(clip)}};
      return write(root / "Sounds" / clip.name, audio,
                   audio.Seconds() > kLongestPlainEffectSeconds);
    });
  }
  std::atomic<bool> ok = true;
  RunAll(jobs, ok);
  return ok ? 0 : 1;
}
