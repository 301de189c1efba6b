// A small chiptune synthesizer: square, triangle, saw and noise voices with ADSR envelopes,
// pitch slides, a one-pole low-pass and an echo. Effects are short parameter sets; music is a
// few voices of notes in a mode, rendered once into a seamless loop.
//
// Everything renders to mono 16-bit samples at kSampleRate, deterministically: the noise is
// our own shift register, and the mix is scaled down whenever it would clip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace art {

constexpr int kSampleRate = 44100;

enum class Wave { Square, Triangle, Saw, Noise };

// Times in seconds; sustain is a level, 0..1.
struct Envelope {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.7;
  double release = 0.08;
};

// One short effect.
struct SoundParams {
  Wave wave = Wave::Square;
  double duty = 0.5;     // square only: the fraction of the period that is high
  double startHz = 440;  // noise: the rate its shift register is clocked at
  double endHz = 440;    // the pitch slides exponentially to here over the whole sound
  Envelope env;
  double hold = 0.05;       // seconds at the sustain level before the release
  double volume = 0.6;      // 0..1
  double cutoffHz = 0;      // one-pole low-pass; 0 leaves it open
  double echoMs = 0;        // 0: no echo
  double echoFeedback = 0;  // 0..0.9: how much of each repeat comes back
  uint32_t seed = 1;        // start of the noise register
  double delay = 0;         // seconds of silence first: a later layer of a sequence
};

std::vector<int16_t> renderSound(const SoundParams& p);
// Several effects started together (a thump under a crack), mixed and kept from clipping.
std::vector<int16_t> renderLayers(std::span<const SoundParams> layers);
// Samples renderLayers(layers) returns, without rendering.
size_t layersLength(std::span<const SoundParams> layers);
// Samples renderSound(p) returns, without rendering.
size_t soundLength(const SoundParams& p);
// Layers laid into a loop of the given length: whatever runs past its end (tails, echoes,
// late layers) comes back at its start, so the loop repeats without a seam. Rain, waves.
std::vector<int16_t> renderLoop(std::span<const SoundParams> layers, double seconds);
size_t loopLength(double seconds);
// The same samples scaled so the loudest is `peak` of full scale (silence stays silent).
std::vector<int16_t> scaledToPeak(std::vector<int16_t> samples, double peak);

// --- music ---------------------------------------------------------------------------------

enum class Mode { Major, Minor, Dorian, Phrygian, Lydian, Mixolydian, MinorPentatonic };

constexpr int kRest = -1000;

// A scale degree of the song's mode (0 the root, 7 an octave up in seven-note modes, negative
// below) held for a number of steps; kRest is silence.
struct Note {
  int degree = 0;
  int steps = 1;
};

struct Part {
  Wave wave = Wave::Square;
  double duty = 0.5;
  Envelope env;
  double volume = 0.4;
  double cutoffHz = 0;
  int octave = 0;             // shifts every note of the part by whole octaves
  double gate = 0.85;         // the fraction of a note's steps that it is held before release
  double slideSemitones = 0;  // every note slides this far over its sound: drum thumps, swoops
  std::vector<Note> notes;    // repeated until the song's loop is full
};

struct Song {
  double bpm = 110;
  int stepsPerBeat = 4;
  Mode mode = Mode::Major;
  int rootMidi = 60;  // middle C
  int loopSteps = 0;  // 0: the longest part's length
  double echoMs = 0;
  double echoFeedback = 0;
  std::vector<Part> parts;
  // A loop wraps its tails to the start; a piece played once lets them ring out after the end.
  bool loop = true;
};

double midiToHz(double midi);
// Semitones above the root of a scale degree in the mode.
int degreeSemitones(Mode mode, int degree);
int songSteps(const Song& s);
// Samples renderSong(s) returns, without rendering.
size_t songLength(const Song& s);
// One pass of the loop; note tails and echoes wrap round to the start, so it repeats seamlessly.
// A song that does not loop ends with its tails instead, faded to silence.
std::vector<int16_t> renderSong(const Song& s);

}  // namespace art
