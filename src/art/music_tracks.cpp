/*
 * Composes the music as data and turns a finished song into 16-bit samples. Each song function
 * sets tempo, mode, root and echo first, then adds parts, each pairing an instrument preset with a
 * line of notes from a small text notation or a drum pattern. Pitches are scale degrees counted
 * from 0, so moving a line to another chord or harmonising it is plain addition. Bars are sixteen
 * steps long, except twelve in greage. The recipe table lists the song functions by number, and
 * renderTrack takes the Song that one of them returns.
 */
#include "art/music_tracks.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

namespace art {

// Reads tokens of the form degree:steps, with "r" for a rest. The length is sticky: "0:2 2 4 r:1
// 5" gives lengths 2, 2, 2, 1, 1. A token that does not parse is dropped without an error, which
// shortens the line and pulls later notes ahead of the other parts.
std::vector<Note> parseNotes(std::string_view text) {
  std::vector<Note> out;
  // Length used until a token gives one of its own.
  int steps = 2;
  size_t i = 0;
  while (i < text.size()) {
    // Bar lines separate like spaces, so a bar may end one string literal and start the next.
    size_t end = text.find_first_of(" |", i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(i, end - i);
    // Steps over the separator. After the last token this puts i one past the size, which the loop
    // condition still handles.
    i = end + 1;
    // " | " holds three separators in a row and so yields empty tokens, which are not notes.
    if (token.empty()) continue;
    size_t colon = token.find(':');
    std::string_view degreeText = token.substr(0, colon);
    if (colon != std::string_view::npos) {
      std::string_view stepsText = token.substr(colon + 1);
      int s = 0;
      auto [p, ec] = std::from_chars(stepsText.data(), stepsText.data() + stepsText.size(), s);
      // The whole text after the colon has to be a positive number, so "4:2x" and "4:0" are
      // skipped and the earlier length stays in force.
      if (ec != std::errc() || p != stepsText.data() + stepsText.size() || s <= 0) continue;
      // Stored before the degree is checked, so a token with a good length and a bad degree adds
      // no note but still changes the length of those after it.
      steps = s;
    }
    // Starting from kRest lets "r" skip the number parsing. Negative degrees such as -1 parse as
    // well and lie below the root.
    int degree = kRest;
    if (degreeText != "r") {
      auto [p, ec] =
          std::from_chars(degreeText.data(), degreeText.data() + degreeText.size(), degree);
      if (ec != std::errc() || p != degreeText.data() + degreeText.size()) continue;
    }
    out.push_back({degree, steps});
  }
  return out;
}

namespace {

using Notes = std::vector<Note>;
using Chords = std::vector<int>;

// --- building notes -------------------------------------------------------------------------

// A one-bar pattern, given relative to each chord's root, played once per chord.
Notes overChords(const Chords& chords, std::string_view pattern) {
  // The pattern is parsed once and copied for each chord, so a length cannot carry over from the
  // end of one bar into the next. With chords {0, 5}, "0:8 4:8" becomes 0, 4, 5, 9. Rests keep
  // their marker, since adding a chord root to it would turn them into something else.
  Notes bar = parseNotes(pattern), out;
  for (int c : chords)
    for (Note n : bar) out.push_back({n.degree == kRest ? kRest : n.degree + c, n.steps});
  return out;
}

// A drum line, one character a step: '.' a rest, 'x' a hit on `degree`, a digit a hit on it.
Notes beat(std::string_view hits, int degree = 0) {
  // "x..x" becomes a hit of 1 step, one rest of 2 and a hit of 1. A digit gives its own degree and
  // ignores the `degree` argument. Other characters add nothing, not even a step, so a stray space
  // leaves the timing alone.
  Notes out;
  for (char c : hits) {
    if (c == '.') {
      // Lengthens the rest already at the end rather than adding another; the total number of
      // steps is the same either way.
      if (!out.empty() && out.back().degree == kRest)
        ++out.back().steps;
      else
        out.push_back({kRest, 1});
    } else if (c == 'x') {
      out.push_back({degree, 1});
    } else if (c >= '0' && c <= '9') {
      out.push_back({c - '0', 1});
    }
  }
  return out;
}

// Repeats a line end to end; a count of zero or less gives an empty line.
Notes times(const Notes& notes, int count) {
  Notes out;
  for (int i = 0; i < count; ++i) out.insert(out.end(), notes.begin(), notes.end());
  return out;
}

// Puts lines one after another in time. Parts that sound together are separate entries in the
// song's parts instead.
Notes join(std::initializer_list<Notes> pieces) {
  Notes out;
  for (const Notes& p : pieces) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The same line a number of scale degrees higher or lower: a diatonic harmony.
Notes shifted(Notes notes, int degrees) {
  // `notes` is a copy, so the caller's melody is unchanged and can also be played as written. A
  // shift of -2 is a third below within the scale: 4 becomes 2, and 0 becomes -2.
  for (Note& n : notes)
    if (n.degree != kRest) n.degree += degrees;
  return notes;
}

// Takes the preset by value and fills in its notes, so one instrument can be given to several
// lines without them affecting each other.
Part play(Part instrument, Notes notes) {
  instrument.notes = std::move(notes);
  return instrument;
}

// --- instruments ----------------------------------------------------------------------------

Part voice(Wave w, double duty, Envelope env, double volume, int octave, double cutoff,
           double gate) {
  Part p;
  p.wave = w;
  p.duty = duty;
  p.env = env;
  p.volume = volume;
  p.octave = octave;
  p.cutoffHz = cutoff;
  p.gate = gate;
  return p;
}

// Callers choose the duty to set the tone: 0.5 is the fullest square, while 0.25 and 0.125 sound
// thinner and more nasal.
Part lead(double duty, double vol, int octave) {
  return voice(Wave::Square, duty, {0.005, 0.1, 0.6, 0.08}, vol, octave, 4500, 0.85);
}
Part flute(double vol, int octave) {
  return voice(Wave::Square, 0.5, {0.04, 0.1, 0.8, 0.12}, vol, octave, 1800, 0.9);
}
Part softLead(double vol, int octave) {
  return voice(Wave::Triangle, 0.5, {0.01, 0.15, 0.7, 0.15}, vol, octave, 0, 0.85);
}
Part brass(double vol, int octave) {
  return voice(Wave::Saw, 0.5, {0.03, 0.12, 0.75, 0.12}, vol, octave, 2200, 0.88);
}
Part bell(double vol, int octave) {
  return voice(Wave::Triangle, 0.5, {0.002, 0.35, 0.15, 0.6}, vol, octave, 0, 0.3);
}
Part pluck(double vol, int octave) {
  return voice(Wave::Square, 0.125, {0.002, 0.08, 0.2, 0.05}, vol, octave, 3500, 0.5);
}
Part pad(double vol, int octave) {
  return voice(Wave::Saw, 0.5, {0.4, 0.3, 0.7, 0.8}, vol, octave, 900, 1.0);
}
Part organ(double vol, int octave) {
  return voice(Wave::Square, 0.5, {0.03, 0.1, 0.9, 0.2}, vol, octave, 1200, 0.95);
}
Part bass(double vol, int octave) {
  return voice(Wave::Triangle, 0.5, {0.004, 0.12, 0.7, 0.06}, vol, octave, 0, 0.8);
}
Part pulseBass(double vol, int octave) {
  return voice(Wave::Square, 0.5, {0.004, 0.1, 0.6, 0.05}, vol, octave, 700, 0.7);
}
Part drone(double vol, int octave) {
  return voice(Wave::Saw, 0.5, {0.5, 0.5, 0.8, 0.8}, vol, octave, 500, 1.0);
}

// Drums are pitched from the song's root, so each is placed by the octave nearest its sound.
int octaveFor(const Song& s, int targetMidi) {
  // Rounds the distance to whole octaves, so a drum lands within six semitones of its target and
  // stays in the song's key. For a kick aimed at 45 with root 62, -17 / 12 rounds to -1, giving
  // 50.
  return static_cast<int>(std::lround((targetMidi - s.rootMidi) / 12.0));
}
// Reads the song's root as the part is built, so rootMidi has to be set before any drum is made;
// changing it afterwards would leave the octaves chosen for the old root.
Part drum(const Song& s, Wave w, int targetMidi, Envelope env, double vol, double slide,
          double cutoff) {
  Part p = voice(w, 0.5, env, vol, octaveFor(s, targetMidi), cutoff, 0.5);
  p.slideSemitones = slide;
  return p;
}
// The drop of 18 semitones, an octave and a half, within a very short note is what makes a plain
// triangle wave thump. The tom falls by only 7 and so keeps more of a pitch.
Part kick(const Song& s, double vol) {
  return drum(s, Wave::Triangle, 45, {0.001, 0.12, 0, 0.03}, vol, -18, 0);
}
Part tom(const Song& s, double vol) {
  return drum(s, Wave::Triangle, 57, {0.001, 0.15, 0, 0.05}, vol, -7, 0);
}
Part snare(const Song& s, double vol) {
  return drum(s, Wave::Noise, 111, {0.001, 0.09, 0, 0.04}, vol, 0, 7000);
}
// With root 62 both this and the shaker, aimed at 126 and 121, round to the same octave. Their
// envelopes and cutoffs are what tell them apart.
Part hat(const Song& s, double vol) {
  return drum(s, Wave::Noise, 126, {0.001, 0.025, 0, 0.01}, vol, 0, 0);
}
Part shaker(const Song& s, double vol) {
  return drum(s, Wave::Noise, 121, {0.004, 0.03, 0, 0.02}, vol, 0, 6000);
}
Part clink(const Song& s, double vol) {
  return drum(s, Wave::Square, 91, {0.001, 0.04, 0, 0.06}, vol, 0, 0);
}
// A slow swell of noise: wind, snow, surf.
Part breath(const Song& s, double vol, double cutoff) {
  // Starts from the drum preset for its octave, then replaces the short gate of 0.5. The envelope
  // rises slowly, so this needs long notes; songs give it 16 steps or more.
  Part p = drum(s, Wave::Noise, 115, {1.0, 0.5, 0.6, 1.2}, vol, 0, cutoff);
  p.gate = 1.0;
  return p;
}

// Fields not listed here keep the defaults of Song. A song that differs, such as the jig's three
// steps a beat, changes them after this call.
Song song(double bpm, Mode mode, int rootMidi, double echoMs, double echoFeedback) {
  Song s;
  s.bpm = bpm;
  s.mode = mode;
  s.rootMidi = rootMidi;
  s.echoMs = echoMs;
  s.echoFeedback = echoFeedback;
  return s;
}

// --- the menu theme -------------------------------------------------------------------------

Song menuTheme() {
  // Twelve bars of 16 steps, 192 in all, and the only song here that sets loop to false, so it is
  // written with a real ending.
  Song s = song(120, Mode::Major, 62, 140, 0.2);
  s.loop = false;
  // Eleven roots cover eleven bars. The bass and pluck lines join on "0:12 r:4" by hand because
  // the closing bar holds one note instead of the repeated pattern.
  const Chords chords = {0, 0, 3, 4, 0, 5, 3, 4, 3, 4, 4};  // then the closing bar on the root
  Notes melody = parseNotes(
      "0:3 0:1 4:8 2:2 4:2 | 7:6 6:2 5:2 4:2 2:4 | 3:3 3:1 5:8 3:2 5:2 | 8:6 7:2 6:4 4:4 |"
      "0:3 0:1 4:8 7:2 9:2 | 9:6 8:2 7:4 5:4 | 8:3 7:1 5:4 3:4 5:4 | 4:8 r:4 4:2 6:2 |"
      "5:4 7:4 10:6 9:2 | 8:4 11:8 10:2 9:2 | 8:3 8:1 8:2 9:2 10:2 11:2 8:4 | 7:12 r:4");
  // Groups of four bars, each ended by a busier fill, and a single hit on the first step of the
  // last bar. Kick and snare are grouped differently but both add up to twelve bars.
  Notes drumsKick = join({
      times(beat("x.......x......."), 3),
      beat("x.......x...x.x."),
      times(beat("x.......x......."), 3),
      beat("x.......x...x.x."),
      times(beat("x.....x.x......."), 3),
      beat("x..............."),
  });
  Notes drumsSnare = join({times(beat("....x.......x..."), 3), beat("....x.......xxxx"),
                           times(beat("....x.......x..."), 3), beat("....x...x.x.xxxx"),
                           times(beat("....x.......x..."), 2), beat("....x...xxxxxxxx"),
                           beat("x...............")});
  // The second lead doubles the tune a third below, at less than half its volume and with a
  // thinner duty, so it supports the melody without covering it.
  s.parts = {
      play(lead(0.5, 0.3, 0), melody),
      play(lead(0.25, 0.14, 0), shifted(melody, -2)),
      play(bass(0.45, -2), join({overChords(chords, "0:2 0 7 0 0 0 7 0"), parseNotes("0:12 r:4")})),
      play(pluck(0.12, 0), join({overChords(chords, "0:2 2 4 2 0 2 4 2"), parseNotes("0:12 r:4")})),
      play(kick(s, 0.5), drumsKick),
      play(snare(s, 0.22), drumsSnare),
  };
  return s;
}

// --- islands, forests, jungle ---------------------------------------------------------------

Song islasCalidas() {
  // Warm islands: a steel-pan lead over a swaying bass and offbeat strums.
  Song s = song(104, Mode::Major, 67, 190, 0.25);
  const Chords chords = {0, 3, 4, 0, 0, 5, 4, 0};
  // The kick hits on steps 0, 3, 6, 8, 11 and 14, exactly where the bass notes of 3, 3 and 2 steps
  // begin. Changing one rhythm without the other loosens the sway.
  s.parts = {
      play(bell(0.4, 0),
           parseNotes("4:2 4:1 2:1 4:2 7:3 4:3 2:2 0:2 | 3:3 5:3 7:2 5:2 3:2 2:2 0:2 |"
                      "1:2 1:1 2:1 4:2 6:3 4:3 1:2 r:2 | 2:3 1:3 0:6 r:4 |"
                      "7:2 7:1 6:1 7:2 9:3 7:3 4:2 2:2 | 5:3 7:3 9:2 7:2 5:2 4:2 2:2 |"
                      "4:2 6:2 8:3 6:3 4:2 1:4 | 2:3 1:3 0:6 r:4")),
      play(bass(0.45, -2), overChords(chords, "0:3 0:3 4:2 0:3 0:3 4:2")),
      play(pluck(0.13, 0), overChords(chords, "r:2 2:2 r:2 4:2 r:2 2:2 r:2 4:2")),
      play(shaker(s, 0.07), times(beat("xxxxxxxxxxxxxxxx"), 8)),
      play(kick(s, 0.35), times(beat("x..x..x.x..x..x."), 8)),
  };
  return s;
}

Song islasEspejismo() {
  // Mirage islands: slow major-seventh shimmer under a floating lead, with a wide echo.
  Song s = song(76, Mode::Major, 64, 330, 0.4);
  const Chords chords = {0, 3, 0, 3, 5, 3, 2, 0};
  // A part holds one line of notes, so a held chord takes one pad for each voice. The pads give
  // root and third, and the pluck's 0, 2, 4, 6 adds the fifth and the seventh.
  s.parts = {
      play(softLead(0.3, 1), parseNotes("4:6 6:2 7:8 | 7:6 5:2 3:8 | 4:4 2:4 6:8 | 5:6 3:2 2:8 |"
                                        "7:4 9:4 11:8 | 10:6 9:2 7:8 | 6:4 4:4 2:8 | 4:12 r:4")),
      play(pluck(0.1, 0), overChords(chords, "0:2 2 4 6 7 6 4 2")),
      play(pad(0.2, -1), overChords(chords, "0:16")),
      play(pad(0.14, -1), overChords(chords, "2:16")),
      play(shaker(s, 0.03), times(beat("....x.......x..."), 8)),
  };
  return s;
}

Song bosquesMaduros() {
  // Mature forests and their port: a dorian woodwind tune over a walking bass.
  Song s = song(92, Mode::Dorian, 62, 220, 0.25);
  // The swing between roots 0 and 3 is what sounds dorian: the raised sixth, degree 5, makes the
  // chord on 3 major.
  const Chords chords = {0, 3, 0, 3, 2, 6, 3, 0};
  s.parts = {
      play(flute(0.32, 0), parseNotes("0:2 2:2 4:4 5:2 4:2 2:4 | 5:4 3:2 5:2 7:4 5:4 |"
                                      "4:3 2:1 0:4 2:2 4:2 7:4 | 5:6 4:2 3:8 |"
                                      "4:2 6:2 9:4 7:2 6:2 4:4 | 8:4 6:2 8:2 10:4 8:4 |"
                                      "7:3 5:1 3:4 5:2 4:2 3:4 | 2:4 1:4 0:8")),
      play(bass(0.45, -1), overChords(chords, "0:4 4:4 0:4 4:2 2:2")),
      play(softLead(0.12, 0), overChords(chords, "r:2 2:2 4:2 2:2 r:2 2:2 4:2 7:2")),
      play(hat(s, 0.06), times(beat("..x...x...x...x."), 8)),
      play(kick(s, 0.3), times(beat("x.......x......."), 8)),
  };
  return s;
}

Song granSelva() {
  // The great jungle and its port: a lively mixolydian call over toms and shakers.
  Song s = song(118, Mode::Mixolydian, 62, 150, 0.2);
  // Root 6 is the lowered seventh of the mixolydian scale, so it leans back to 0 by a whole step.
  // The tom's digits are fixed degrees and do not follow these chords.
  const Chords chords = {0, 6, 0, 6, 3, 6, 0, 0};
  s.parts = {
      play(lead(0.25, 0.28, 0),
           parseNotes("0:2 2:1 4:1 r:2 4:2 6:2 4:2 2:2 0:2 |"
                      "6:2 8:1 10:1 r:2 8:2 6:4 4:4 |"
                      "7:2 7:1 6:1 4:2 2:2 4:2 6:2 7:4 | 8:3 6:3 4:2 6:8 |"
                      "5:2 7:2 10:4 9:2 7:2 5:4 | 6:2 8:2 10:2 8:2 6:2 4:2 6:4 |"
                      "4:2 2:2 4:2 7:2 6:2 4:2 2:4 | 0:6 r:10")),
      play(pulseBass(0.35, -1), overChords(chords, "0:2 r:1 0:1 4:2 0:2 r:2 0:2 4:2 7:2")),
      play(tom(s, 0.4), times(beat("0..4..0...4.2.0."), 8)),
      play(shaker(s, 0.08), times(beat("x.xxx.xxx.xxx.xx"), 8)),
      play(kick(s, 0.35), times(beat("x.......x..x...."), 8)),
  };
  return s;
}

Song selvaMazmorra() {
  // The jungle round a dungeon door: a phrygian flute, a drone and a slow heartbeat.
  Song s = song(88, Mode::Phrygian, 59, 300, 0.35);
  // The third drone chord moves up to degree 1, only a semitone above the root in phrygian, which
  // gives the dark pull before it sinks back to 0.
  s.parts = {
      play(softLead(0.3, 1), parseNotes("r:4 4:4 3:2 1:2 0:4 | r:8 2:4 1:4 | 3:6 1:2 5:8 |"
                                        "4:4 3:4 1:4 0:4 | r:4 7:4 6:2 4:2 3:4 | 4:12 r:4 |"
                                        "5:4 3:4 1:8 | 0:12 r:4")),
      play(drone(0.35, -2), overChords({0, 0, 1, 0, 0, 0, 1, 0}, "0:16")),
      play(kick(s, 0.4), times(beat("x..x............"), 8)),
      play(shaker(s, 0.04), times(beat("..x...x...x...x."), 8)),
  };
  return s;
}

Song bosquesBruma() {
  // Misty forests: slow pads, a distant lead and a breath of wind.
  Song s = song(66, Mode::Dorian, 57, 380, 0.4);
  const Chords chords = {0, 3, 0, 6, 3, 4};
  // Six bars of 16 steps make 96, and the wind covers them with three notes of 32, so each gust
  // swells across two bars.
  s.parts = {
      play(softLead(0.28, 1), parseNotes("4:8 2:4 4:4 | 5:12 3:4 | 4:6 2:2 0:8 | 1:8 -1:8 |"
                                         "0:4 2:4 3:8 | 4:8 1:4 -1:4")),
      play(pad(0.2, -1), overChords(chords, "0:16")),
      play(pad(0.14, 0), overChords(chords, "2:16")),
      play(bass(0.3, -2), overChords(chords, "0:8 4:8")),
      play(breath(s, 0.06, 1800), parseNotes("0:32 0:32 0:32")),
  };
  return s;
}

Song selvaRitmica() {
  // A stretch of jungle: call-and-response over a drum circle.
  Song s = song(112, Mode::MinorPentatonic, 57, 120, 0.2);
  // This scale has five notes, so degree 5 is the octave, where the seven-note modes have it at 7.
  // The lead leaves eight-step rests in the first six bars, and its answers fall late in every
  // second one.
  s.parts = {
      play(lead(0.25, 0.26, 1), parseNotes("5:2 5:2 4:2 5:2 r:8 | r:8 3:2 4:2 2:4 |"
                                           "5:2 5:2 7:2 5:2 r:8 | r:8 4:2 3:2 0:4 |"
                                           "8:2 7:2 5:2 7:2 8:4 r:4 | r:8 7:2 5:2 4:4 |"
                                           "5:2 4:2 3:2 2:2 3:2 2:2 1:2 0:2 | 0:4 r:12")),
      play(pulseBass(0.35, -1), times(parseNotes("0:3 0:3 2:2 r:2 3:2 4:2 r:2"), 8)),
      play(tom(s, 0.45), times(beat("0..3..0.2.0.3..0"), 8)),
      play(kick(s, 0.45), times(beat("x...x.x.x...x.x."), 8)),
      play(shaker(s, 0.08), times(beat(".xx.xxx..xx.xxx."), 8)),
  };
  return s;
}

Song bosquesMisticos() {
  // Mystic forests and their port: lydian bells turning over a held bass.
  Song s = song(96, Mode::Lydian, 62, 260, 0.35);
  // Root 1 carries a major chord a whole step above the first, thanks to the raised fourth of the
  // lydian scale. Alternating the two gives the floating sound.
  const Chords chords = {0, 1, 0, 1, 5, 4, 1, 0};
  s.parts = {
      play(flute(0.28, 1),
           parseNotes("4:8 3:4 4:4 | 5:8 3:4 1:4 | 2:4 3:4 4:8 | 8:8 5:8 |"
                      "7:6 9:2 7:4 5:4 | 6:8 4:4 3:4 | 5:4 3:4 1:4 3:4 | 4:12 r:4")),
      play(bell(0.2, 1), overChords(chords, "0:2 2 4 7 9 7 4 2")),
      play(bass(0.4, -2), overChords(chords, "0:16")),
      play(hat(s, 0.04), times(beat("....x.......x..."), 8)),
  };
  return s;
}

Song bosquesHelados() {
  // Frozen forests: high bells in minor, a thin lead and the hiss of falling snow.
  Song s = song(80, Mode::Minor, 64, 300, 0.4);
  const Chords chords = {0, 5, 3, 4, 0, 5, 6, 4};
  // The snow plays degree 7 instead of 0, an octave above the wind's usual place, with a higher
  // cutoff to make it a hiss.
  s.parts = {
      play(lead(0.125, 0.22, 1),
           parseNotes("7:6 4:2 2:8 | 5:6 7:2 9:8 | 8:4 7:4 5:4 3:4 | 4:12 r:4 |"
                      "7:4 9:4 11:8 | 12:6 11:2 9:8 | 10:6 8:2 6:8 | 8:12 r:4")),
      play(bell(0.25, 2), overChords(chords, "0:4 4:4 7:4 4:4")),
      play(bass(0.35, -1), overChords(chords, "0:16")),
      play(breath(s, 0.025, 5000), times(parseNotes("7:16"), 8)),
  };
  return s;
}

// --- towns ----------------------------------------------------------------------------------

Song lotch() {
  Song s = song(112, Mode::Major, 64, 150, 0.2);
  const Chords chords = {0, 5, 3, 4, 0, 3, 4, 0};
  // Bass and kick take the beats while pluck and hat fall between them, with the snare on the
  // second and fourth.
  s.parts = {
      play(lead(0.25, 0.28, 0), parseNotes("7:2 4:2 7:2 9:2 7:4 4:4 | 9:2 7:2 9:2 12:2 11:4 9:4 |"
                                           "10:2 9:2 7:2 5:2 7:4 3:4 | 6:2 8:2 6:2 4:2 1:8 |"
                                           "7:2 4:2 7:2 9:2 7:4 11:4 | 10:4 9:2 7:2 5:4 7:4 |"
                                           "8:2 9:2 8:2 6:2 4:4 6:4 | 7:8 r:8")),
      play(bass(0.45, -2), overChords(chords, "0:4 4:4 0:4 4:4")),
      play(pluck(0.12, 0), overChords(chords, "r:2 2:2 r:2 4:2 r:2 2:2 r:2 4:2")),
      play(hat(s, 0.06), times(beat("..x...x...x...x."), 8)),
      play(kick(s, 0.35), times(beat("x.......x......."), 8)),
      play(snare(s, 0.12), times(beat("....x.......x..."), 8)),
  };
  return s;
}

Song greage() {
  // A jig: three steps a beat.
  Song s = song(100, Mode::Major, 67, 140, 0.2);
  // Four beats of three steps make bars of 12, so every pattern in this song has to total 12, not
  // 16. The kick string "x.....x....." is 12 characters for that reason.
  s.stepsPerBeat = 3;
  const Chords chords = {0, 3, 4, 0, 0, 3, 4, 0};
  s.parts = {
      play(lead(0.5, 0.26, 0),
           parseNotes("0:1 2 4 7:2 4:1 2 4 2 0:2 r:1 | 3:1 5 7 10:2 7:1 5 7 5 3:2 r:1 |"
                      "4:1 6 8 11:2 8:1 6 8 6 4:3 | 7:2 6:1 4:2 2:1 0:3 r:3 |"
                      "7:1 9 7 4:2 7:1 9 11 9 7:3 | 8:1 10 8 5:2 8:1 10 12 10 8:3 |"
                      "8:1 6 4 6:2 8:1 11:2 8:1 6:3 | 7:3 4:3 0:3 r:3")),
      play(bass(0.45, -2), overChords(chords, "0:3 4:3 0:3 4:3")),
      play(pluck(0.12, 0), overChords(chords, "r:1 2:1 4:1 r:1 2:1 4:1 r:1 2:1 4:1 r:1 2:1 4:1")),
      play(shaker(s, 0.07), times(beat("x.xx.xx.xx.x"), 8)),
      play(kick(s, 0.35), times(beat("x.....x....."), 8)),
  };
  return s;
}

Song ringville() {
  // The first town: warm and unhurried, an open major tune to come home to.
  Song s = song(100, Mode::Major, 65, 170, 0.25);
  const Chords chords = {0, 4, 5, 3, 0, 3, 4, 0};
  // The soft lead spells out each chord as a quiet arpeggio, so the harmony is heard without a
  // pad.
  s.parts = {
      play(lead(0.25, 0.28, 0), parseNotes("4:4 2:2 4:2 7:6 r:2 | 6:4 4:2 6:2 8:6 r:2 |"
                                           "7:4 5:2 4:2 2:4 0:4 | 3:2 4:2 5:4 4:2 3:2 2:4 |"
                                           "4:4 2:2 4:2 7:4 9:4 | 8:2 7:2 5:4 7:8 |"
                                           "6:4 8:4 7:2 6:2 4:4 | 2:2 1:2 0:8 r:4")),
      play(softLead(0.14, 0), overChords(chords, "0:2 2 4 2 0 2 4 2")),
      play(bass(0.45, -2), overChords(chords, "0:4 4:4 0:4 4:4")),
      play(shaker(s, 0.05), times(beat("..x...x...x...x."), 8)),
      play(kick(s, 0.3), times(beat("x.......x......."), 8)),
  };
  return s;
}

Song duhmundorth() {
  // The imperial city and temple: a slow minor procession of organ, brass and timpani.
  Song s = song(72, Mode::Minor, 55, 260, 0.3);
  const Chords chords = {0, 5, 3, 4, 0, 4};
  // The last bar, on root 4, walks down 1, -1, -3. Those are the chord's own notes 8, 6 and 4 an
  // octave lower, so the brass settles onto the organ harmony.
  s.parts = {
      play(brass(0.28, 1), parseNotes("0:6 0:2 2:4 4:4 | 5:8 4:4 5:4 | 7:6 5:2 3:8 | 4:6 6:2 8:8 |"
                                      "7:6 6:2 4:4 2:4 | 1:8 -1:4 -3:4")),
      play(organ(0.16, 0), overChords(chords, "4:16")),
      play(organ(0.16, 0), overChords(chords, "2:16")),
      play(bass(0.4, -2), overChords(chords, "0:8 0:8")),
      play(kick(s, 0.45), times(beat("x.......x...x..."), 6)),
  };
  return s;
}

// --- dungeons, mines, desert ----------------------------------------------------------------

Song entradaMazmorra() {
  // A dungeon door: a pulsing low ostinato and a lead that will not settle.
  Song s = song(84, Mode::Minor, 57, 200, 0.3);
  const Chords chords = {0, 0, 5, 5, 0, 0, 4, 4};
  // The bass repeats its chord root and touches the next degree once, on the seventh of eight
  // notes. The tom passes -7 as the degree of each 'x', which lowers it a full octave: with root
  // 57, from 57 to 45.
  s.parts = {
      play(lead(0.25, 0.22, 1), parseNotes("r:8 4:8 | 5:6 4:2 2:8 | r:8 5:8 | 6:6 5:2 4:8 |"
                                           "r:8 4:8 | 7:6 6:2 5:8 | 4:8 3:4 1:4 | 1:12 r:4")),
      play(pulseBass(0.35, -1), overChords(chords, "0:2 0 0 0 0 0 1 0")),
      play(tom(s, 0.35), times(beat("x.....x.........", -7), 8)),
      play(hat(s, 0.04), times(beat("x...x...x...x..."), 8)),
  };
  return s;
}

Song otraMazmorra() {
  // Another dungeon door, darker: a tolling bell over a low saw drone.
  Song s = song(70, Mode::Minor, 52, 350, 0.4);
  const Chords chords = {0, 0, 5, 4, 0, 4};
  // The bell tolls for half of each bar and is silent for the other half, while the lead waits out
  // the first bar so the drone is heard alone.
  s.parts = {
      play(softLead(0.25, 1),
           parseNotes("r:16 | 4:8 3:4 2:4 | 0:12 r:4 | 1:8 -1:8 | 2:8 3:8 | 1:8 -1:8")),
      play(bell(0.25, 1), overChords(chords, "0:8 r:8")),
      play(drone(0.4, -1), overChords(chords, "0:16")),
      play(kick(s, 0.3), times(beat("x..............."), 6)),
  };
  return s;
}

Song desierto() {
  // The desert: a phrygian snake of a melody, a drone and a hand drum, with space between.
  Song s = song(90, Mode::Phrygian, 62, 280, 0.3);
  // The tune keeps circling between 0 and 1, a semitone apart in phrygian. The long rests are part
  // of the phrase and have to be counted when it is edited.
  s.parts = {
      play(lead(0.25, 0.24, 0), parseNotes("0:2 1:2 0:4 r:8 | r:4 2:2 1:2 0:2 1:2 -1:4 |"
                                           "4:4 5:2 4:2 3:2 2:2 1:4 | 0:12 r:4 |"
                                           "7:2 8:2 7:4 5:2 4:2 r:4 | 3:2 4:2 3:2 2:2 1:8 |"
                                           "2:2 1:2 0:2 1:2 2:4 1:4 | 0:8 r:8")),
      play(drone(0.35, -2), parseNotes("0:16")),
      play(tom(s, 0.4), times(beat("0..0..4.0......."), 8)),
      play(shaker(s, 0.05), times(beat("......x.......x."), 8)),
  };
  return s;
}

Song wurl() {
  // Dungeon Wurl: deep and sparse, a drone, a low tune and water dripping.
  Song s = song(60, Mode::Minor, 45, 420, 0.4);
  const Chords chords = {0, 0, 5, 5, 3, 4};
  // The drips fall on steps 6, 11 and 3 of the first, third and fifth bars. Each bar still totals
  // 16, as in 6 + 1 + 9, so the uneven timing does not shift the loop. The root is already low at
  // 45, so drone and bass stay at octave 0.
  s.parts = {
      play(softLead(0.3, 1), parseNotes("r:16 | 0:8 2:8 | 1:12 r:4 | r:16 | 4:8 3:8 | 1:12 r:4")),
      play(drone(0.4, 0), overChords(chords, "0:16")),
      play(bell(0.12, 3),
           parseNotes("r:6 7:1 r:9 | r:16 | r:11 9:1 r:4 | r:16 | r:3 8:1 r:12 | r:16")),
      play(bass(0.3, 0), overChords(chords, "0:8 r:8")),
  };
  return s;
}

Song zaaCik() {
  // Dungeon Zaá Cik': a drooping ghost of a lead over a buried drone.
  Song s = song(64, Mode::Minor, 50, 380, 0.45);
  // Kept as a named part because the slide has to be set on the instrument before play copies it
  // together with its notes.
  Part ghost = softLead(0.3, 2);
  ghost.slideSemitones = -1;  // every note sags a little: unsettling
  s.parts = {
      play(ghost, parseNotes("4:12 r:4 | 5:8 r:8 | 7:6 6:2 4:8 | r:16 | 1:8 2:8 | 3:12 r:4")),
      play(drone(0.4, 0), overChords({0, 0, 5, 0, 1, 0}, "0:16")),
      play(breath(s, 0.06, 900), parseNotes("0:48 0:48")),
      play(bell(0.1, 2), parseNotes("r:8 3:1 r:7 | r:16 | r:16 | r:4 10:1 r:11 | r:16 | r:16")),
  };
  return s;
}

Song zerok() {
  // Dungeon Zerök and the dark legion's temple: a heavy phrygian march.
  Song s = song(76, Mode::Phrygian, 45, 240, 0.3);
  // The bass grinds between 0 and its semitone neighbour 1 in every bar and does not follow the
  // organ, whose thirds move with the chords: 2, 2, 7, 2, 3, 2.
  s.parts = {
      play(brass(0.26, 1),
           parseNotes("r:16 | 0:8 1:8 | 3:6 1:2 0:8 | r:8 -2:8 | 4:8 5:4 4:4 | 1:12 r:4")),
      play(pulseBass(0.4, 0), times(parseNotes("0:4 1:4 0:8"), 6)),
      play(organ(0.14, 1), overChords({0, 0, 5, 0, 1, 0}, "2:16")),
      play(kick(s, 0.5), times(beat("x.......x...x..."), 6)),
      play(snare(s, 0.12), times(beat("........x......."), 6)),
  };
  return s;
}

Song minas() {
  // The mines: picks ringing on stone over a low riff.
  Song s = song(100, Mode::MinorPentatonic, 48, 160, 0.25);
  // In this five-note scale the low riff repeats unchanged for eight bars. The picks are aimed at
  // 91; with root 48 that rounds to four octaves up, at 96.
  s.parts = {
      play(softLead(0.3, 1), parseNotes("r:16 | 0:4 1:4 2:8 | r:16 | 3:4 2:4 1:4 0:4 |"
                                        "r:8 5:8 | 4:8 3:8 | 2:4 3:4 1:8 | 0:12 r:4")),
      play(pulseBass(0.4, 0), times(parseNotes("0:2 r:2 0:2 3:2 r:2 2:2 0:4"), 8)),
      play(clink(s, 0.16), times(beat("x...x.x.....x..."), 8)),
      play(kick(s, 0.45), times(beat("x.......x......."), 8)),
      play(hat(s, 0.05), times(beat("..x...x...x...x."), 8)),
  };
  return s;
}

Song oceano() {
  // The open sea: slow, wide chords, a long-breathed lead and the swell of the waves.
  Song s = song(60, Mode::Major, 53, 450, 0.45);
  const Chords chords = {0, 3, 0, 5, 3, 4};
  // The pads put the root an octave below the third, which spreads the chord wide. The surf gets
  // one 16-step note a bar, so a wave rises with each chord change.
  s.parts = {
      play(softLead(0.28, 1),
           parseNotes("4:12 2:4 | 5:8 7:8 | 9:12 7:4 | 7:8 5:8 | 3:8 5:4 7:4 | 8:12 r:4")),
      play(pad(0.22, -1), overChords(chords, "0:16")),
      play(pad(0.16, 0), overChords(chords, "2:16")),
      play(bass(0.3, -1), overChords(chords, "0:16")),
      play(breath(s, 0.1, 1200), times(parseNotes("0:16"), 6)),
  };
  return s;
}

}  // namespace

// Renders the whole song before scaling, since loudness can only be judged on the full mix. Songs
// share one loudness target and one peak ceiling, so a part's volume mainly sets its balance
// within its own song.
std::vector<int16_t> renderTrack(const Song& song) {
  return scaledToLoudness(renderSong(song), kMusicLoudness, kPeakCeiling);
}

const std::vector<TrackRecipe>& musicTracks() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. Entries hold the song functions, not their results: listing the tracks composes
  // nothing.
  static const std::vector<TrackRecipe> kTracks = {
      {1, "snd_tema_menu", menuTheme},
      {2, "snd_musica_islas_calidas", islasCalidas},
      {3, "snd_musica_islas_espejismo", islasEspejismo},
      {4, "snd_musica_bosques_maduros", bosquesMaduros},
      {5, "snd_musica_entrada_mazmorra", entradaMazmorra},
      {6, "snd_musica_gran_selva", granSelva},
      {7, "snd_musica_selva_mazmorra", selvaMazmorra},
      {8, "snd_musica_entrada_oscura", otraMazmorra},
      {9, "snd_musica_bosques_bruma", bosquesBruma},
      {10, "snd_musica_selva", selvaRitmica},
      {11, "snd_musica_bosques_misticos", bosquesMisticos},
      {12, "snd_musica_lotch", lotch},
      {13, "snd_musica_duhmundorth", duhmundorth},
      {14, "snd_musica_desierto", desierto},
      {15, "snd_musica_wurl", wurl},
      {16, "snd_musica_zaa_cik", zaaCik},
      {17, "snd_musica_zerok", zerok},
      {18, "snd_musica_bosques_helados", bosquesHelados},
      {19, "snd_musica_greage", greage},
      {20, "snd_musica_ringville", ringville},
      {21, "snd_musica_minas", minas},
      {22, "snd_musica_oceano", oceano},
  };
  return kTracks;
}

}  // namespace art
