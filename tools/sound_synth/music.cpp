/*
 * Builds three looping music tracks in code and lists them by name for the caller to render. Text
 * notation becomes notes and chords, each note or drum hit is synthesised as a mono clip, and a
 * Song adds the clips by beat onto a stereo bus. Gain, pan and reverb send are chosen when a clip
 * is placed, not inside the instrument. Finish must come last, because it adds the reverb, folds
 * the overhang back to the start and levels the result. Each track has its own Song and Rng, so
 * tracks can be rendered in any order.
 */
#include "tools/sound_synth/music.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {
namespace {

// The tracks share this one const object and main can render them on several threads at once, so
// whatever changes during a render belongs in the track's own Song or Rng.
const Synth S(kMusicRate);
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTail = 6.0f;  // seconds of release and reverb that wrap round to the start

// ---- Notation ----

struct Note {
  float beat;    // start, counted from the first beat of the phrase
  float length;  // in beats
  int midi;
};

// A typo in a melody must stop the build rather than play a wrong note.
int NoteOrFail(const std::string& name) {
  const int midi = MidiNote(name);
  // Nothing in main's worker threads catches this, so a bad name ends the whole program through
  // std::terminate instead of failing one track.
  if (midi < 0) throw std::invalid_argument("sound_synth: unknown note name '" + name + "'");
  return midi;
}

// A melody as space-separated tokens "NOTE:BEATS", for example "E5:1.5 D5:0.5 r:1"; "r" is a
// rest and "|" marks a bar line for the reader.
std::vector<Note> Phrase(const std::string& text) {
  // For "E5:1.5 D5:0.5 r:1" the result is E5 at beat 0 and D5 at beat 1.5, while the rest only
  // moves the count on to 3. Bar lines are skipped unchecked, so a bar that does not add up to 4
  // beats shifts every note after it.
  std::vector<Note> notes;
  std::istringstream tokens(text);
  std::string token;
  float beat = 0;
  while (tokens >> token) {
    if (token == "|") continue;
    const size_t colon = token.find(':');
    const std::string name = token.substr(0, colon);
    // Without a colon, npos + 1 wraps to 0, so stof gets the whole token and throws on text such
    // as "E5".
    const float length = std::stof(token.substr(colon + 1));
    if (name != "r") notes.push_back({beat, length, NoteOrFail(name)});
    beat += length;
  }
  return notes;
}

struct Chord {
  int root;  // MIDI note in octave 2 (C2 = 36)
  std::vector<int> intervals;
};

// A chord symbol: root, then "m" for minor and/or "7" for a dominant seventh ("Am", "Bb", "B7").
Chord ChordOf(const std::string& symbol) {
  // This index ends up just past the root: 1 for "Am", 2 for "Bb". The searches below start there
  // and so look only at the suffix. "Am" gives root 45 with 0, 3, 7, and "B7" gives root 47 with
  // 0, 4, 7, 10.
  size_t at = 1;
  if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b')) ++at;
  const int root = NoteOrFail(symbol.substr(0, at) + "2");
  const bool minor = symbol.find('m', at) != std::string::npos;
  Chord chord{root, {0, minor ? 3 : 4, 7}};
  if (symbol.find('7', at) != std::string::npos) chord.intervals.push_back(10);
  return chord;
}

// Yields one chord per symbol. The track functions index the result directly by bar number, so
// their text needs at least as many symbols as the song has bars.
std::vector<Chord> Progression(const std::string& text) {
  std::vector<Chord> chords;
  std::istringstream symbols(text);
  std::string symbol;
  while (symbols >> symbol) {
    if (symbol != "|") chords.push_back(ChordOf(symbol));
  }
  return chords;
}

// The chord's tones placed in the octave starting at `lowest`, lowest first.
std::vector<int> Voicing(const Chord& chord, int lowest) {
  // Tones are only ever raised, by whole octaves, so the chord may come out inverted. F (41, 45,
  // 48) with lowest 57 becomes 65, 57, 60 and is sorted to 57, 60, 65, which keeps neighbouring
  // chords close together.
  std::vector<int> notes;
  for (int interval : chord.intervals) {
    int note = chord.root + interval;
    while (note < lowest)
      note += 12;
    notes.push_back(note);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

// ---- Instruments (mono, one note each) ----

Samples Pad(float hz, float seconds) {
  // The extra 0.6 s equals the release given to Adsr, so a pad fades out under the next chord. The
  // three saws lie 0.4% apart and beat slowly against each other, at about 0.9 Hz for a 220 Hz
  // note. The cutoff follows the pitch up to 1400 Hz, a limit reached at about 233 Hz.
  const float length = seconds + 0.6f;
  Samples out = S.Silence(length);
  for (float detune : {0.996f, 1.0f, 1.004f}) {
    MixInto(out, S.Tone(Wave::kSaw, Const(hz * detune), length), 0.33f);
  }
  MixInto(out, S.Tone(Wave::kSine, Const(hz * 0.5f), length), 0.3f);
  out = S.LowPass(out, Const(std::min(1400.0f, hz * 6.0f)));
  S.Shape(out, Adsr(0.25f, 0.3f, 0.8f, 0.6f, length));
  return out;
}

Samples Pluck(float hz, float seconds) {
  const float length = seconds + 0.3f;
  Samples out = S.Tone(Wave::kSaw, Const(hz), length);
  MixInto(out, S.Tone(Wave::kSquare, Const(hz), length, 0.25f), 0.5f);
  out = S.LowPass(out, Points({{0.0f, hz * 9.0f}, {0.18f, hz * 2.0f}}), 1.3f);
  S.Shape(out, Percussive(0.002f, 0.22f));
  // The second envelope fades the last 0.1 s, so the clip ends in silence whatever level the
  // percussive decay has left.
  S.Shape(out, Adsr(0.001f, 0.0f, 1.0f, 0.1f, length));
  return out;
}

// The square wave sounds an octave below the saw. Drive follows the envelope, so its effect
// depends on the note's level at each moment; moving it before Shape would change the tone.
Samples Bass(float hz, float seconds, float drive) {
  const float length = seconds + 0.06f;
  Samples out = S.Tone(Wave::kSaw, Const(hz), length);
  MixInto(out, S.Tone(Wave::kSquare, Const(hz * 0.5f), length), 0.6f);
  out = S.LowPass(out, Points({{0.0f, hz * 10.0f}, {0.08f, hz * 3.0f}}), 1.2f);
  S.Shape(out, Adsr(0.004f, 0.1f, 0.7f, 0.05f, length));
  Drive(out, drive);
  return out;
}

// Brightness scales only the filter cutoff: 0.8 sweeps from 2560 down to 1760 Hz, whatever the
// pitch.
Samples Lead(float hz, float seconds, float brightness) {
  const float length = seconds + 0.12f;
  auto vibrato = [hz](float t) {
    // Vibrato is absent for the first 0.25 s and reaches its full 0.8% at 0.55 s, so short notes
    // stay straight. At 0.4 s the depth is 0.004, or 1.76 Hz either way on a 440 Hz note.
    const float depth = std::clamp((t - 0.25f) / 0.3f, 0.0f, 1.0f) * 0.008f;
    return hz * (1.0f + depth * std::sin(2.0f * kPi * 5.5f * t));
  };
  Samples out = S.Tone(Wave::kSquare, vibrato, length, 0.35f);
  MixInto(out,
          S.Tone(
              Wave::kSaw, [vibrato](float t) { return vibrato(t) * 1.003f; }, length),
          0.5f);
  out = S.LowPass(out, Points({{0.0f, 3200.0f * brightness}, {0.2f, 2200.0f * brightness}}));
  S.Shape(out, Adsr(0.012f, 0.12f, 0.8f, 0.12f, length));
  return out;
}

Samples Horn(float hz, float seconds) {
  const float length = seconds + 0.2f;
  Samples out = S.Tone(Wave::kSaw, Const(hz), length);
  MixInto(out, S.Tone(Wave::kSaw, Const(hz * 1.005f), length), 0.8f);
  // The tone opens from 1.5 to 5 times the pitch as the note swells, then darkens towards its end.
  // Since length includes 0.2 s of release, the last point stays after the one at 0.15 s.
  out = S.LowPass(out, Points({{0.0f, hz * 1.5f}, {0.15f, hz * 5.0f}, {length, hz * 3.0f}}));
  S.Shape(out, Adsr(0.08f, 0.2f, 0.85f, 0.2f, length));
  return out;
}

// Drums (mono, one hit each).

Samples Kick(Rng&) {
  // The generator parameter is unused but gives Kick the function type that Song::Pattern expects.
  Samples out =
      S.Shaped(S.Tone(Wave::kSine, Glide(160.0f, 46.0f, 0.08f), 0.45f), Percussive(0.001f, 0.2f));
  Drive(out, 1.5f);
  return out;
}

Samples Snare(Rng& rng) {
  Samples out =
      S.Shaped(S.Tone(Wave::kSine, Glide(200.0f, 170.0f, 0.05f), 0.3f), Percussive(0.001f, 0.05f));
  // Only the pitched body is lowered here, before the noise is mixed in at its own gain.
  Scale(out, 0.6f);
  MixInto(out,
          S.Shaped(S.BandPass(S.Noise(0.3f, rng), Const(3500.0f), 0.7f), Percussive(0.001f, 0.09f)),
          1.6f);
  return out;
}

// The noise lasts six decay times, 0.18 s for a decay of 0.03, so a longer decay also gets a
// longer clip. Pattern takes a plain function pointer, so callers fix the decay in a lambda
// without captures.
Samples Hat(Rng& rng, float decay) {
  return S.Shaped(S.HighPass(S.Noise(decay * 6.0f, rng), Const(7500.0f)),
                  Percussive(0.0005f, decay));
}

// The pitch falls from 1.5 times hz to hz in 0.05 s, so 110 means 165 down to 110 Hz. The brief
// low-passed noise is the knock of the stick.
Samples Tom(Rng& rng, float hz) {
  Samples out =
      S.Shaped(S.Tone(Wave::kSine, Glide(hz * 1.5f, hz, 0.05f), 0.7f), Percussive(0.002f, 0.28f));
  MixInto(out, S.Shaped(S.LowPass(S.Noise(0.7f, rng), Const(700.0f)), Percussive(0.001f, 0.02f)),
          0.8f);
  return out;
}

Samples Crash(Rng& rng) {
  return S.Shaped(S.HighPass(S.Noise(2.0f, rng), Const(4500.0f), 0.8f), Percussive(0.002f, 0.5f));
}

// ---- Arrangement ----

// A loop under construction: sounds are placed by beat on a stereo bus with a reverb send.
// The bus runs past the loop's end; that overhang (releases and the room) is folded back onto
// the start, which is exactly what the start sounds like when the loop repeats.
class Song {
 public:
  // At 80 bpm a beat lasts 0.75 s, so 16 bars of 4 beats make a 48 s loop on a 54 s bus.
  Song(float bpm, int bars) : beat_(60.0f / bpm), bars_(bars) {
    const size_t frames = S.Frames(Length() + kTail);
    left_.assign(frames, 0.0f);
    right_.assign(frames, 0.0f);
    send_.assign(frames, 0.0f);
  }

  int Bars() const { return bars_; }
  float Seconds(float beats) const { return beats * beat_; }
  float Length() const { return Seconds(4.0f * bars_); }

  void Place(const Samples& sound, float beat, float gain, float pan, float send) {
    const size_t at = S.Frames(Seconds(beat));
    pan = std::clamp(pan, -1.0f, 1.0f);
    // The gains lie on a quarter circle, so their squares add up to the same power at every
    // position: the centre gives 0.707 on both sides, and -1 gives 1 and 0. The reverb send is
    // mono and ignores the pan.
    const float leftGain = gain * std::cos((pan + 1.0f) * kPi / 4.0f);
    const float rightGain = gain * std::sin((pan + 1.0f) * kPi / 4.0f);
    // Whatever would run past the end of the bus is cut off, so a sound near the loop's end has
    // kTail seconds in which to fade.
    for (size_t i = 0; i < sound.size() && at + i < left_.size(); ++i) {
      left_[at + i] += sound[i] * leftGain;
      right_[at + i] += sound[i] * rightGain;
      send_[at + i] += sound[i] * gain * send;
    }
  }

  // A drum pattern for one bar: each character is one even step; 'x' a hit, 'o' a soft hit.
  void Pattern(int bar, const std::string& steps, Samples (*hit)(Rng&), Rng& rng, float gain,
               float pan, float send) {
    // The string always spans 4 beats: 8 characters step by half a beat, 16 by a quarter.
    // Characters other than '.' and 'o' play a full hit, so a bar line does not belong here.
    const float step = 4.0f / static_cast<float>(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] == '.') continue;
      // Each hit draws its velocity from the same generator that feeds the noise, so adding or
      // removing a hit changes the random values of the later ones.
      const float velocity = (steps[i] == 'o' ? 0.5f : 1.0f) * rng.Uniform(0.9f, 1.0f);
      Place(hit(rng), 4.0f * bar + step * i, gain * velocity, pan, send);
    }
  }

  // A melody starting at `bar`, played by `instrument` (hz, seconds) -> sound.
  template <typename Instrument>
  void Melody(int bar, const std::string& phrase, Instrument instrument, float gain, float pan,
              float send, float echo = 0.0f) {
    for (const Note& note : Phrase(phrase)) {
      const Samples sound = instrument(MidiHz(note.midi), Seconds(note.length));
      const float beat = 4.0f * bar + note.beat;
      Place(sound, beat, gain, pan, send);
      // The echo comes three quarters of a beat later on roughly the opposite side: a pan of 0.1
      // puts it at -0.5.
      if (echo > 0) Place(sound, beat + 0.75f, gain * echo, -pan - 0.4f, send);
    }
  }

  // Call this once, after the last Place. It shortens left_ and right_ but not send_, so a second
  // run would index past their ends.
  Audio Finish(float room) {
    Reverb reverb(kMusicRate, room, 0.5f);
    // The reverb runs over the overhang too, before the fold, so its tail also wraps round to the
    // start.
    for (size_t i = 0; i < send_.size(); ++i) {
      float wetLeft, wetRight;
      reverb.Process(send_[i], wetLeft, wetRight);
      left_[i] += wetLeft;
      right_[i] += wetRight;
    }
    const size_t loop = S.Frames(Length());
    for (size_t i = loop; i < left_.size(); ++i) {
      left_[i - loop] += left_[i];
      right_[i - loop] += right_[i];
    }
    left_.resize(loop);
    right_.resize(loop);
    RemoveDcCircular();
    // One scale for both channels keeps the stereo balance. Bringing the peak to 1 first means
    // Drive meets the same level however loud the mix was.
    const float scale = 1.0f / std::max(Peak(left_), Peak(right_));
    for (Samples* channel : {&left_, &right_}) {
      Scale(*channel, scale);
      Drive(*channel, 1.4f);  // gentle limiting lifts the quiet parts
      Scale(*channel, 0.89f);
    }
    return Audio{kMusicRate, {left_, right_}};
  }

 private:
  // Subtracting the mean keeps the loop free of offset without a filter's start-up at the seam.
  void RemoveDcCircular() {
    for (Samples* channel : {&left_, &right_}) {
      // A 48 s loop has over two million samples, too many to add up accurately in a float.
      double sum = 0;
      for (float v : *channel)
        sum += v;
      const auto mean = static_cast<float>(sum / static_cast<double>(channel->size()));
      for (float& v : *channel)
        v -= mean;
    }
  }

  float beat_;
  int bars_;
  Samples left_, right_, send_;
};

// Chord tones of each bar held as a pad, spread across the stereo field.
void PadChords(Song& song, const std::vector<Chord>& chords, int lowest, float gain) {
  // The chord list repeats if it is shorter than the song, and it must not be empty.
  for (int bar = 0; bar < song.Bars(); ++bar) {
    const auto notes = Voicing(chords[bar % chords.size()], lowest);
    for (size_t i = 0; i < notes.size(); ++i) {
      const float pan = (i % 2 == 0 ? -0.4f : 0.4f);
      song.Place(Pad(MidiHz(notes[i]), song.Seconds(4.0f)), 4.0f * bar, gain, pan, 0.5f);
    }
  }
}

// ---- Tracks ----

// Tense and slow: a heartbeat, a rippling arpeggio in A minor and a lonely lead.
Audio MenuTheme() {
  Song song(80.0f, 16);
  Rng rng(401);
  const auto chords = Progression("Am F Dm E | Am F G E | F G Am Am | Dm E Am E");
  PadChords(song, chords, 57, 0.1f);
  static constexpr int kArp[] = {0, 1, 2, 3, 2, 1, 2, 1};
  for (int bar = 0; bar < 16; ++bar) {
    const Chord& chord = chords[bar];
    auto tones = Voicing(chord, 69);
    // The first tone an octave up gives a triad the fourth entry that kArp reaches with index 3.
    // Am climbs 69, 72, 76, 81 and ripples back.
    tones.push_back(tones.front() + 12);
    for (int step = 0; step < 8; ++step) {
      const Samples note = Pluck(MidiHz(tones[kArp[step] % tones.size()]), song.Seconds(0.5f));
      song.Place(note, 4.0f * bar + 0.5f * step, 0.12f, 0.35f, 0.3f);
      song.Place(note, 4.0f * bar + 0.5f * step + 0.75f, 0.05f, -0.5f, 0.3f);  // echo
    }
    song.Place(Bass(MidiHz(chord.root), song.Seconds(1.9f), 1.2f), 4.0f * bar, 0.3f, 0.0f, 0.05f);
    song.Place(Bass(MidiHz(chord.root + 12), song.Seconds(0.9f), 1.2f), 4.0f * bar + 2.0f, 0.2f,
               0.0f, 0.05f);
    song.Place(Bass(MidiHz(chord.root), song.Seconds(0.9f), 1.2f), 4.0f * bar + 3.0f, 0.22f, 0.0f,
               0.05f);
    song.Pattern(bar, "x..o............", Kick, rng, 0.5f, 0.0f, 0.1f);
    if (bar >= 4)
      song.Pattern(
          bar, "..o...o...o...o.", [](Rng& r) { return Hat(r, 0.03f); }, rng, 0.12f, 0.3f, 0.1f);
    if (bar >= 8) song.Pattern(bar, "........x.......", Snare, rng, 0.18f, -0.1f, 0.4f);
  }
  song.Pattern(
      15, "........o.o.oxxx", [](Rng& r) { return Tom(r, 110.0f); }, rng, 0.3f, 0.2f, 0.3f);
  auto lead = [](float hz, float seconds) { return Lead(hz, seconds, 0.8f); };
  // Twelve bars from bar 4 fill the song to its end. The last note's echo runs past the end and is
  // heard over the start of the next pass.
  song.Melody(4,
              "E5:1.5 D5:0.5 C5:1 B4:1 | A4:3 r:1 | B4:1 C5:1 D5:1.5 B4:0.5 | G#4:3 r:1 | "
              "A4:1 C5:1 F5:1.5 E5:0.5 | D5:2 B4:1 G4:1 | C5:1 E5:1 A5:1.5 G5:0.5 | E5:4 | "
              "F5:1.5 E5:0.5 D5:1 A4:1 | B4:1.5 C5:0.5 B4:1 G#4:1 | A4:1 C5:1 E5:1 D5:1 | "
              "B4:2 G#4:1 E4:1",
              lead, 0.16f, -0.1f, 0.35f, 0.35f);
  return song.Finish(0.75f);
}

// Fast and driving in D minor: a rock beat, pulsing bass, power-chord stabs and a bold lead.
Audio BattleThemeOne() {
  Song song(160.0f, 32);
  Rng rng(503);
  const auto chords = Progression(
      "Dm Bb C A | Dm Bb C A | Gm Dm Bb A | Gm Dm Bb A | "
      "Dm Bb C A | Dm Bb C A | Gm Dm Bb A | Gm Dm Bb A");
  // Semitones above the chord's root, one per half beat: 12 is the octave, 7 the fifth.
  static constexpr int kBassSteps[] = {0, 0, 12, 0, 0, 12, 0, 7};
  for (int bar = 0; bar < 32; ++bar) {
    const Chord& chord = chords[bar];
    for (int step = 0; step < 8; ++step) {
      song.Place(Bass(MidiHz(chord.root + kBassSteps[step]), song.Seconds(0.45f), 2.0f),
                 4.0f * bar + 0.5f * step, 0.26f, 0.0f, 0.03f);
    }
    // The last bar of each eight-bar section thins the kick and fills its second half with snare.
    const bool fill = bar % 8 == 7;
    song.Pattern(bar, fill ? "x..x...." : "x..xx...", Kick, rng, 0.6f, 0.0f, 0.05f);
    song.Pattern(bar, fill ? "..x.xxxx" : "..x...x.", Snare, rng, 0.35f, 0.05f, 0.25f);
    song.Pattern(
        bar, "xoxoxoxo", [](Rng& r) { return Hat(r, 0.035f); }, rng, 0.14f, 0.35f, 0.05f);
    if (bar % 8 == 0) song.Place(Crash(rng), 4.0f * bar, 0.12f, -0.3f, 0.2f);
    // Stabs in the first half of each section, a held pad in the second.
    const auto power = Voicing({chord.root, {0, 7, 12}}, 50);
    const bool stabs = bar % 8 < 4;
    for (size_t i = 0; i < power.size(); ++i) {
      const float pan = -0.5f + 0.5f * static_cast<float>(i);
      if (stabs) {
        for (float at : {0.0f, 0.75f, 1.5f, 2.5f, 3.25f}) {
          Samples stab = Pluck(MidiHz(power[i]), song.Seconds(0.3f));
          Drive(stab, 2.0f);
          song.Place(stab, 4.0f * bar + at, 0.09f, pan, 0.15f);
        }
      } else {
        song.Place(Pad(MidiHz(power[i]), song.Seconds(4.0f)), 4.0f * bar, 0.09f, pan, 0.3f);
      }
    }
  }
  const std::string verse =
      "D5:1 F5:1 A5:1.5 G5:0.5 | F5:1 D5:1 Bb4:2 | C5:1 E5:1 G5:1 F5:0.5 E5:0.5 | E5:2 C#5:2 | "
      "D5:1 F5:1 A5:1 D6:1 | C6:1 Bb5:1 F5:2 | G5:1 E5:1 C5:1 E5:1 | A5:3 r:1";
  const std::string chorus =
      "Bb5:2 A5:1 G5:1 | F5:2 A5:2 | D6:2 Bb5:1 F5:1 | E5:2 A5:2 | "
      "G5:1 Bb5:1 D6:2 | C6:1 A5:1 F5:2 | D5:1 F5:1 Bb5:1 A5:1 | A5:2 G5:1 E5:1";
  auto lead = [](float hz, float seconds) { return Lead(hz, seconds, 1.0f); };
  auto low = [](float hz, float seconds) { return Lead(hz * 0.5f, seconds, 0.6f); };
  song.Melody(0, verse, lead, 0.13f, 0.1f, 0.25f, 0.25f);
  song.Melody(8, chorus, lead, 0.13f, 0.1f, 0.25f, 0.25f);
  song.Melody(16, verse, lead, 0.12f, 0.2f, 0.25f, 0.25f);
  // From bar 16 the tune is doubled an octave lower, since low halves the frequency it is given.
  song.Melody(16, verse, low, 0.08f, -0.3f, 0.2f);
  song.Melody(24, chorus, lead, 0.12f, 0.2f, 0.25f, 0.25f);
  song.Melody(24, chorus, low, 0.08f, -0.3f, 0.2f);
  return song.Finish(0.6f);
}

// Heavy and martial in E minor: war toms, a galloping bass, horns, then a heroic lead.
Audio BattleThemeTwo() {
  Song song(120.0f, 24);
  Rng rng(601);
  const auto chords =
      Progression("Em Em C D | Em Em C B | Am Am Em Em | C D B B | Em C D B | Em C B B");
  PadChords(song, chords, 52, 0.07f);
  static constexpr float kGallop[] = {0.0f, 0.5f, 0.75f};
  for (int bar = 0; bar < 24; ++bar) {
    const Chord& chord = chords[bar];
    for (int beat = 0; beat < 4; ++beat) {
      for (float at : kGallop) {
        // The note on the beat lasts nearly until the next at 0.5, and the two short ones fit
        // their quarter-beat slots.
        const float length = at == 0.0f ? 0.45f : 0.22f;
        song.Place(Bass(MidiHz(chord.root), song.Seconds(length), 2.2f), 4.0f * bar + beat + at,
                   0.25f, 0.0f, 0.03f);
      }
    }
    song.Pattern(bar, "x.......x.x.....", Kick, rng, 0.6f, 0.0f, 0.05f);
    song.Pattern(bar, "........x.......", Snare, rng, 0.38f, 0.0f, 0.35f);
    song.Pattern(
        bar, "x.x.x.x.x.x.x.x.", [](Rng& r) { return Hat(r, 0.04f); }, rng, 0.1f, 0.4f, 0.05f);
    const char* toms = bar % 2 == 0 ? "x..x..x.x......." : "x..x..x.x..x.x.x";
    song.Pattern(
        bar, toms, [](Rng& r) { return Tom(r, 70.0f); }, rng, 0.35f, -0.35f, 0.3f);
    if (bar % 4 == 3) {
      song.Pattern(
          bar, "............xxxx", [](Rng& r) { return Tom(r, 130.0f); }, rng, 0.25f, 0.35f, 0.3f);
    }
    if (bar % 8 == 0) song.Place(Crash(rng), 4.0f * bar, 0.12f, 0.3f, 0.2f);
  }
  auto horn = [](float hz, float seconds) { return Horn(hz, seconds); };
  const std::string call =
      "B4:4 | G4:2 B4:2 | C5:4 | A4:2 F#4:2 | B4:4 | G4:2 E5:2 | E5:2 C5:2 | D#5:4";
  song.Melody(0, call, horn, 0.12f, -0.15f, 0.4f);
  song.Melody(0, "E4:4 | E4:4 | E4:4 | D4:4 | E4:4 | E4:4 | C4:4 | B3:4", horn, 0.09f, 0.25f, 0.4f);
  auto lead = [](float hz, float seconds) { return Lead(hz, seconds, 0.9f); };
  song.Melody(8,
              "A4:1 C5:1 E5:2 | A5:2 G5:1 E5:1 | G5:1 F#5:1 E5:2 | B4:4 | "
              "C5:1 E5:1 G5:2 | F#5:2 D5:2 | D#5:2 F#5:2 | B5:3 r:1 | "
              "E5:1 G5:1 B5:2 | C6:2 B5:1 G5:1 | A5:1.5 F#5:0.5 D5:2 | D#5:4 | "
              "E5:1 G5:1 B5:1 E6:1 | C6:2 G5:2 | F#5:2 A5:2 | B5:2 D#5:2",
              lead, 0.13f, 0.1f, 0.3f, 0.25f);
  // The horn call returns more quietly beneath the second half of the lead, which runs from bar 8
  // to the end.
  song.Melody(16, call, horn, 0.08f, -0.3f, 0.4f);
  return song.Finish(0.7f);
}

// The array has static storage, so the span that MusicRecipes returns stays valid for the whole
// run. A new track needs only its function and an entry here, and main uses the name as the file
// name.
constexpr MusicRecipe kTracks[] = {
    {"menu_theme", MenuTheme},
    {"battle_theme_1", BattleThemeOne},
    {"battle_theme_2", BattleThemeTwo},
};

}  // namespace

std::span<const MusicRecipe> MusicRecipes() {
  return kTracks;
}

}  // namespace synth
