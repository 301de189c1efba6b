/*
 * Builds the short effects and the two ambient loops as lists of synth layers, then mixes each
 * list and brings it to a set loudness. A recipe function chains setters on a Layer, which
 * converts to SoundParams, and returns the results as Layers; two static tables tie these
 * functions to sound numbers and names. Rendering calls the recipe through its table entry, and so
 * does asking for an effect's length, so a recipe has to give the same layers on each call. That
 * is why scattered pitches and times come from a Scatter with a fixed seed, created afresh inside
 * the recipe. The recipes share no changing state and can be called in any order.
 */
#include "art/sound_effects.h"

#include <algorithm>

namespace art {

namespace {

// Reads like a recipe: Layer(Wave::Noise).hz(9000, 1500).env(...).cut(2600).
class Layer {
 public:
  explicit Layer(Wave w) {
    p_.wave = w;
    // Hold is zero unless a recipe asks for it, so a layer without hold() passes straight from
    // decay to release. Other fields that no setter touches keep the defaults of SoundParams.
    p_.hold = 0;
  }
  Layer& hz(double from, double to) {
    p_.startHz = from;
    p_.endHz = to;
    return *this;
  }
  // A steady pitch is a sweep whose two ends are equal.
  Layer& hz(double f) { return hz(f, f); }
  // Attack, decay and release are in seconds, sustain is a level. A sustain of 0 makes a plain
  // strike that has died away by the end of the decay.
  Layer& env(double attack, double decay, double sustain, double release) {
    p_.env = {attack, decay, sustain, release};
    return *this;
  }
  Layer& hold(double s) { return set(p_.hold, s); }
  Layer& vol(double v) { return set(p_.volume, v); }
  Layer& cut(double hz) { return set(p_.cutoffHz, hz); }
  Layer& duty(double d) { return set(p_.duty, d); }
  // Seconds from the start of the whole sound, not from the layer before.
  Layer& at(double s) { return set(p_.delay, s); }
  Layer& seed(uint32_t s) {
    p_.seed = s;
    return *this;
  }
  // The delay is in milliseconds here, unlike the other times of a layer, which are in seconds.
  Layer& echo(double ms, double feedback) {
    p_.echoMs = ms;
    p_.echoFeedback = feedback;
    return *this;
  }
  // Left implicit so that a finished chain can go straight into a Layers list. It copies the
  // parameters, which matters because the setters return a reference to a temporary Layer that is
  // gone at the end of the statement.
  operator SoundParams() const { return p_; }

 private:
  Layer& set(double& field, double v) {
    field = v;
    return *this;
  }
  SoundParams p_;
};

// A fixed sequence of "random" numbers in 0..1, so scattered clicks and drops repeat exactly.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed) {}
  // Each call advances the state, so the order of the calls in a recipe decides which value gets
  // which number. Adding, dropping or swapping one changes what the later calls return.
  double next() {
    // A linear congruential step; the unsigned arithmetic wraps at 32 bits by definition, so the
    // sequence is the same on each platform.
    state_ = state_ * 1664525u + 1013904223u;
    // The lowest 8 bits of such a generator repeat in short cycles, so only the upper 24 are used.
    // Dividing by 2^24 keeps the result below 1: a state of 1013904223 gives 3960563 / 16777216,
    // about 0.236.
    return (state_ >> 8) / double(1u << 24);
  }
  // Takes exactly one number from the sequence; hi itself is not reached, apart from rounding.
  double between(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  uint32_t state_;
};

using Layers = std::vector<SoundParams>;

// --- food, drink, potions -------------------------------------------------------------------

Layers eatFood() {
  Layers out;
  // Three bites, starting at 0, 0.2 and 0.4 s.
  for (int i = 0; i < 3; ++i) {
    double t = 0.2 * i;
    // A seed per bite, 11 to 13, so that the three crunches differ in grain. The late crackle uses
    // seven times that, 77, 84 and 91, to stay apart from the crunch it follows by 30 ms.
    uint32_t seed = 11 + i;
    out.push_back(Layer(Wave::Noise)
                      .hz(7000, 2500)
                      .env(0.002, 0.07, 0, 0.03)
                      .cut(3800)
                      .vol(0.8)
                      .seed(seed)
                      .at(t));
    out.push_back(Layer(Wave::Triangle).hz(240, 110).env(0.002, 0.05, 0, 0.02).vol(0.5).at(t));
    out.push_back(Layer(Wave::Noise)
                      .hz(12000)
                      .env(0.001, 0.02, 0, 0.01)
                      .vol(0.4)
                      .seed(seed * 7)
                      .at(t + 0.03));
  }
  return out;
}

Layer glug(double t, double fromHz, double toHz, double cutoff) {
  // The setters return a Layer&, so a plain return would copy; the move takes the parameters out
  // of the temporary while it still exists.
  return std::move(Layer(Wave::Triangle)
                       .hz(fromHz, toHz)
                       .env(0.004, 0.05, 0.4, 0.03)
                       .hold(0.03)
                       .cut(cutoff)
                       .vol(0.8)
                       .at(t));
}

Layers drinkPotion() {
  Layers out;
  // Swallows at 0, 0.13 and 0.26 s; the last is over at about 0.37 s, just before the sparkle
  // begins at 0.42 s.
  for (int i = 0; i < 3; ++i) out.push_back(glug(0.13 * i, 180, 480, 2000));
  const double sparkle[] = {2093, 2637, 3136};
  for (int i = 0; i < 3; ++i)
    out.push_back(Layer(Wave::Triangle)
                      .hz(sparkle[i])
                      .env(0.002, 0.08, 0, 0.08)
                      .vol(0.3)
                      .echo(70, 0.3)
                      .at(0.42 + 0.05 * i));
  return out;
}

Layers drinkDrink() {
  Layers out;
  for (int i = 0; i < 4; ++i) {
    // At 0.12 s apart the swallows leave only 6 ms between them, a quicker gulp than the potion's,
    // and lower and duller.
    out.push_back(glug(0.12 * i, 140, 360, 1500));
    out.push_back(Layer(Wave::Noise)
                      .hz(3000)
                      .env(0.002, 0.04, 0, 0.02)
                      .cut(1200)
                      .vol(0.2)
                      .seed(40 + i)
                      .at(0.12 * i));
  }
  return out;
}

// --- spells ---------------------------------------------------------------------------------

Layers strongHeal() {
  Layers out;
  const double chord[] = {523, 659, 784, 1047, 1319};  // C major climbing two octaves
  // A note lasts about half a second and the last starts at 0.28 s, so the five pile up into a
  // full chord instead of following one another.
  for (int i = 0; i < 5; ++i)
    out.push_back(Layer(Wave::Triangle)
                      .hz(chord[i])
                      .env(0.005, 0.2, 0.3, 0.25)
                      .hold(0.05)
                      .vol(0.5)
                      .echo(110, 0.3)
                      .at(0.07 * i));
  // A slow swell one octave up, under the chord; its 0.15 s attack keeps it from covering the
  // first notes.
  out.push_back(
      Layer(Wave::Saw).hz(262, 523).env(0.15, 0.2, 0.5, 0.3).hold(0.2).cut(1500).vol(0.3));
  // Comes in at 0.3 s, right after the last chord note has started at 0.28 s.
  out.push_back(Layer(Wave::Square)
                    .duty(0.125)
                    .hz(2093, 3136)
                    .env(0.002, 0.05, 0, 0.05)
                    .vol(0.2)
                    .echo(80, 0.3)
                    .at(0.3));
  return out;
}

// Two notes a fourth apart, with a quiet glint on top: the smaller relative of strongHeal(), with
// fewer layers and less echo.
Layers lightHeal() {
  return {
      Layer(Wave::Triangle).hz(659).env(0.005, 0.15, 0.3, 0.2).hold(0.05).vol(0.5).echo(100, 0.25),
      Layer(Wave::Triangle)
          .hz(880)
          .env(0.005, 0.15, 0.3, 0.2)
          .hold(0.05)
          .vol(0.5)
          .echo(100, 0.25)
          .at(0.1),
      Layer(Wave::Triangle).hz(1760, 2637).env(0.002, 0.06, 0, 0.05).vol(0.25).at(0.15),
  };
}

Layers spellCast() {
  Layers out{
      Layer(Wave::Noise).hz(1500, 12000).env(0.15, 0.1, 0.5, 0.25).hold(0.05).cut(5000).vol(0.6)};
  const double sparkle[] = {2637, 3136, 3520, 3951, 4699};
  // Sparkles from 0.05 to 0.33 s, all within the 0.55 s of the noise sweep, so they seem to ride
  // on it.
  for (int i = 0; i < 5; ++i)
    out.push_back(Layer(Wave::Square)
                      .duty(0.125)
                      .hz(sparkle[i])
                      .env(0.001, 0.04, 0, 0.04)
                      .vol(0.22)
                      .echo(60, 0.3)
                      .at(0.05 + 0.07 * i));
  return out;
}

Layers immobilise() {
  // The two low layers are an octave apart at the start and share the same attack, decay, hold and
  // release, so they are heard as one growl.
  Layers out{
      Layer(Wave::Saw).hz(110, 70).env(0.03, 0.2, 0.6, 0.3).hold(0.35).cut(800).vol(0.8),
      Layer(Wave::Square).hz(55).env(0.03, 0.2, 0.5, 0.3).hold(0.35).cut(300).vol(0.5),
  };
  for (int i = 0; i < 3; ++i) {  // the chain closing round the target
    double t = 0.05 + 0.17 * i;
    // Each clink is a pair struck at the same moment, 2850 Hz being one and a half times 1900 Hz.
    // They fall at 0.05, 0.22 and 0.39 s, inside the 0.88 s growl.
    out.push_back(Layer(Wave::Square).duty(0.1).hz(1900).env(0.001, 0.03, 0, 0.03).vol(0.3).at(t));
    out.push_back(Layer(Wave::Triangle).hz(2850).env(0.001, 0.03, 0, 0.03).vol(0.2).at(t));
  }
  return out;
}

Layers electricDischarge() {
  Layers out{
      Layer(Wave::Saw).hz(2200, 300).env(0.002, 0.05, 0.5, 0.08).hold(0.12).vol(0.6).echo(35, 0.4),
      Layer(Wave::Noise).hz(16000, 4000).env(0.002, 0.06, 0.3, 0.05).hold(0.1).cut(9000).vol(0.5),
  };
  // Snaps at 0.05, 0.11 and 0.17 s, each from its own seed so that they do not sound like one
  // click repeated.
  for (int i = 0; i < 3; ++i)
    out.push_back(Layer(Wave::Noise)
                      .hz(18000)
                      .env(0.001, 0.015, 0, 0.01)
                      .vol(0.6)
                      .seed(70 + i)
                      .at(0.05 + 0.06 * i));
  return out;
}

// The pitch climbs eightfold, three octaves, while the noise sweeps up with it: the rise is what
// suggests something flying off.
Layers magicMissile() {
  return {
      Layer(Wave::Square)
          .duty(0.25)
          .hz(300, 2400)
          .env(0.003, 0.05, 0.7, 0.05)
          .hold(0.12)
          .vol(0.5)
          .echo(45, 0.3),
      Layer(Wave::Noise).hz(3000, 14000).env(0.01, 0.1, 0.2, 0.05).hold(0.05).cut(7000).vol(0.3),
  };
}

Layers firestorm() {
  Layers out{
      Layer(Wave::Noise)
          .hz(4000, 800)
          .env(0.04, 0.3, 0.6, 0.45)
          .hold(0.35)
          .cut(2600)
          .vol(1)
          .seed(5),
      Layer(Wave::Noise).hz(900, 300).env(0.03, 0.3, 0.7, 0.5).hold(0.4).cut(500).vol(0.8).seed(6),
      Layer(Wave::Saw).hz(80, 45).env(0.05, 0.3, 0.5, 0.4).hold(0.3).cut(250).vol(0.5),
  };
  // Uneven gaps, since an even spacing would be heard as a rhythm. The loop below counts to 6, so
  // a time added here needs that bound raised too.
  const double crackles[] = {0.1, 0.25, 0.33, 0.5, 0.62, 0.8};
  for (int i = 0; i < 6; ++i)
    out.push_back(Layer(Wave::Noise)
                      .hz(15000)
                      .env(0.001, 0.02, 0, 0.02)
                      .cut(8000)
                      .vol(0.5)
                      .seed(90 + i)
                      .at(crackles[i]));
  return out;
}

// Three layers strike together and a second, duller blast follows at 0.25 s. The falling triangle
// lasts longest, about 1.4 s, and so sets where the sound ends, echo aside.
Layers apocalypse() {
  return {
      Layer(Wave::Noise).hz(7000, 250).env(0.002, 0.45, 0.4, 0.6).hold(0.25).cut(3500).vol(1),
      Layer(Wave::Triangle).hz(90, 28).env(0.002, 0.5, 0.5, 0.6).hold(0.3).vol(1),
      Layer(Wave::Square).hz(55, 30).env(0.005, 0.4, 0.4, 0.5).hold(0.3).cut(200).vol(0.6),
      Layer(Wave::Noise)
          .hz(3000, 200)
          .env(0.01, 0.3, 0.4, 0.5)
          .hold(0.2)
          .cut(1200)
          .vol(0.8)
          .seed(9)
          .at(0.25),
  };
}

// --- the player's moments -------------------------------------------------------------------

Layers levelUp() {
  Layers out;
  const double run[] = {784, 1047, 1319};  // G C E, then the long top G
  // The notes last 0.113 s but start 0.09 s apart, so each runs a little into the next and the run
  // has no gaps.
  for (int i = 0; i < 3; ++i)
    out.push_back(Layer(Wave::Square)
                      .hz(run[i])
                      .env(0.003, 0.05, 0.7, 0.04)
                      .hold(0.02)
                      .cut(5000)
                      .vol(0.45)
                      .at(0.09 * i));
  // The closing chord starts at 0.27 s, the beat after 0, 0.09 and 0.18. The three layers that
  // make it share that delay and have to move together if the run's tempo changes.
  out.push_back(Layer(Wave::Square)
                    .hz(1568)
                    .env(0.003, 0.1, 0.6, 0.3)
                    .hold(0.35)
                    .cut(5000)
                    .vol(0.45)
                    .echo(80, 0.25)
                    .at(0.27));
  out.push_back(Layer(Wave::Square)
                    .duty(0.25)
                    .hz(1319)
                    .env(0.003, 0.1, 0.6, 0.3)
                    .hold(0.35)
                    .cut(5000)
                    .vol(0.3)
                    .at(0.27));
  out.push_back(
      Layer(Wave::Triangle).hz(262).env(0.003, 0.1, 0.7, 0.3).hold(0.35).vol(0.5).at(0.27));
  return out;
}

// Nine knocks at uneven times, each a pitched click, a noise tick and a low thud that start
// together.
Layers diceRoll() {
  Layers out;
  Scatter r(37);
  const double times[] = {0, 0.045, 0.085, 0.15, 0.2, 0.27, 0.31, 0.4, 0.47};
  for (int i = 0; i < 9; ++i) {
    double t = times[i];
    // Each knock draws its pitch first and its volume second from the same sequence, so reordering
    // hz() and vol() here changes the sound.
    out.push_back(Layer(Wave::Square)
                      .duty(0.1)
                      .hz(r.between(1800, 3600))
                      .env(0.001, 0.012, 0, 0.01)
                      .vol(r.between(0.5, 0.8))
                      .at(t));
    out.push_back(Layer(Wave::Noise)
                      .hz(12000)
                      .env(0.001, 0.008, 0, 0.006)
                      .cut(7000)
                      .vol(0.4)
                      .seed(100 + i)
                      .at(t));
    out.push_back(Layer(Wave::Triangle).hz(300, 200).env(0.001, 0.02, 0, 0.01).vol(0.3).at(t));
  }
  return out;
}

Layers death() {
  Layers out;
  const double fall[] = {440, 349, 294};  // A F D, then a long low A that sags
  for (int i = 0; i < 3; ++i) {
    double t = 0.22 * i;
    out.push_back(
        Layer(Wave::Triangle).hz(fall[i]).env(0.01, 0.15, 0.6, 0.25).hold(0.08).vol(0.6).at(t));
    // The same note an octave up, thin and quiet, with the same timing, so it colours the triangle
    // instead of being heard as a second voice.
    out.push_back(Layer(Wave::Square)
                      .duty(0.125)
                      .hz(fall[i] * 2)
                      .env(0.01, 0.15, 0.6, 0.25)
                      .hold(0.08)
                      .cut(2000)
                      .vol(0.15)
                      .at(t));
  }
  // Starts at 0.66 s, the fourth step of 0.22 s, and sinks by about a semitone.
  out.push_back(
      Layer(Wave::Triangle).hz(220, 208).env(0.01, 0.15, 0.6, 0.35).hold(0.2).vol(0.6).at(0.66));
  // 440 to 416 Hz falls in the same proportion as 220 to 208, so the octave stays in tune while
  // both sag.
  out.push_back(Layer(Wave::Square)
                    .duty(0.125)
                    .hz(440, 416)
                    .env(0.01, 0.15, 0.6, 0.35)
                    .hold(0.2)
                    .cut(2000)
                    .vol(0.15)
                    .at(0.66));
  return out;
}

Layers healerChime() {
  Layers out;
  const double chord[] = {523, 659, 784};
  // Starts only 30 ms apart make a strummed chord; the top note at 0.09 s is the fourth step of
  // the same strum.
  for (int i = 0; i < 3; ++i)
    out.push_back(Layer(Wave::Triangle)
                      .hz(chord[i])
                      .env(0.002, 0.5, 0.1, 0.4)
                      .vol(0.45)
                      .echo(120, 0.2)
                      .at(0.03 * i));
  out.push_back(
      Layer(Wave::Triangle).hz(1047).env(0.002, 0.3, 0, 0.3).vol(0.3).echo(120, 0.2).at(0.09));
  return out;
}

Layers arrival() {
  // A soft wash of 0.65 s that is already swelling under the notes, the last of which starts at
  // 0.35 s.
  Layers out{Layer(Wave::Noise).hz(9000, 14000).env(0.2, 0.2, 0.3, 0.25).cut(6000).vol(0.15)};
  const double rise[] = {1047, 1175, 1319, 1568, 1760, 2093, 2349, 2637};  // pentatonic
  for (int i = 0; i < 8; ++i)
    out.push_back(Layer(Wave::Triangle)
                      .hz(rise[i])
                      .env(0.003, 0.12, 0.2, 0.15)
                      .hold(0.02)
                      .vol(0.35)
                      .echo(90, 0.35)
                      .at(0.05 * i));
  return out;
}

// A sliding noise of 0.22 s, then three strikes at 0.2 s. The 20 ms overlap joins the slide to the
// click; the strikes need equal delays to sound as one.
Layers weaponEquip() {
  return {
      Layer(Wave::Noise).hz(6000, 11000).env(0.04, 0.05, 0.6, 0.05).hold(0.08).cut(7000).vol(0.35),
      Layer(Wave::Square).duty(0.25).hz(2600).env(0.001, 0.015, 0, 0.01).vol(0.6).at(0.2),
      Layer(Wave::Triangle).hz(1250, 1240).env(0.001, 0.1, 0, 0.08).vol(0.5).at(0.2),
      Layer(Wave::Square).duty(0.1).hz(3700).env(0.001, 0.05, 0, 0.05).vol(0.25).at(0.2),
  };
}

// --- fighting -------------------------------------------------------------------------------

Layers miss() {
  // Both layers use the same envelope, so the bright and the dull noise swell and fade as a single
  // swish. The 70 ms attack keeps it from sounding like a hit.
  return {
      Layer(Wave::Noise).hz(1200, 5000).env(0.07, 0.05, 0.4, 0.12).hold(0.02).cut(2500).vol(0.8),
      Layer(Wave::Noise)
          .hz(600, 2000)
          .env(0.07, 0.05, 0.4, 0.12)
          .hold(0.02)
          .cut(900)
          .vol(0.4)
          .seed(3),
  };
}

// A thump made by the fast drop from 160 to 45 Hz, with a short muffled noise for the contact.
// With no sustain, nothing rings on after it.
Layers impact() {
  return {
      Layer(Wave::Triangle).hz(160, 45).env(0.001, 0.12, 0, 0.05).vol(1),
      Layer(Wave::Noise).hz(1500, 300).env(0.001, 0.05, 0, 0.03).cut(700).vol(0.6),
  };
}

// Built like impact() but with a sawtooth growl added, and with a stronger, brighter noise.
Layers hitCreature() {
  return {
      Layer(Wave::Noise).hz(3500, 700).env(0.001, 0.07, 0, 0.04).cut(1600).vol(0.8),
      Layer(Wave::Triangle).hz(220, 70).env(0.001, 0.09, 0, 0.04).vol(0.8),
      Layer(Wave::Saw).hz(320, 140).env(0.001, 0.05, 0, 0.03).cut(900).vol(0.4),
  };
}

// The noise is brighter and shorter than in hitCreature(), a slap on top of the thump.
Layers hitPerson() {
  return {
      Layer(Wave::Triangle).hz(190, 55).env(0.001, 0.08, 0, 0.04).vol(1),
      Layer(Wave::Noise).hz(9000, 2500).env(0.001, 0.03, 0, 0.02).cut(4500).vol(0.7),
      Layer(Wave::Square).hz(120, 60).env(0.001, 0.04, 0, 0.03).cut(500).vol(0.4),
  };
}

Layers shieldBlock() {
  // Partials at non-harmonic ratios: that is what makes it metal rather than a note.
  return {
      Layer(Wave::Noise).hz(12000).env(0.001, 0.02, 0, 0.01).cut(8000).vol(0.6),
      Layer(Wave::Square).duty(0.25).hz(880).env(0.001, 0.3, 0, 0.15).cut(5000).vol(0.45),
      Layer(Wave::Square).duty(0.125).hz(1245).env(0.001, 0.25, 0, 0.15).cut(6000).vol(0.3),
      Layer(Wave::Triangle).hz(1873, 1860).env(0.001, 0.45, 0, 0.25).vol(0.4),
      Layer(Wave::Triangle).hz(2650).env(0.001, 0.2, 0, 0.15).vol(0.25),
  };
}

// --- jobs and steps -------------------------------------------------------------------------

Layers mining() {
  // Ringing tones at unrelated pitches for the metal, with the 2230 Hz one lasting longest, and a
  // low thud underneath for the stone.
  return {
      Layer(Wave::Noise).hz(14000).env(0.001, 0.015, 0, 0.01).cut(9000).vol(0.6),
      Layer(Wave::Square).duty(0.1).hz(3100).env(0.001, 0.04, 0, 0.05).vol(0.4),
      Layer(Wave::Square).duty(0.25).hz(4380).env(0.001, 0.03, 0, 0.04).vol(0.25),
      Layer(Wave::Triangle).hz(2230).env(0.001, 0.18, 0, 0.12).vol(0.45),
      Layer(Wave::Triangle).hz(130, 80).env(0.001, 0.04, 0, 0.02).vol(0.5),
  };
}

Layers woodcutting() {
  return {
      Layer(Wave::Triangle).hz(440, 300).env(0.001, 0.06, 0, 0.04).vol(1),
      Layer(Wave::Square).hz(220, 180).env(0.001, 0.04, 0, 0.03).cut(1000).vol(0.5),
      Layer(Wave::Noise).hz(3000).env(0.001, 0.03, 0, 0.02).cut(2200).vol(0.5),
  };
}

// A rising plop, the splash 20 ms later, then three small drops at 0.14, 0.21 and 0.27 s; their
// pitches and gaps are uneven so that they do not sound mechanical.
Layers fishing() {
  return {
      Layer(Wave::Triangle).hz(300, 900).env(0.002, 0.04, 0, 0.02).vol(0.6),
      Layer(Wave::Noise).hz(9000, 1800).env(0.005, 0.2, 0, 0.12).cut(4000).vol(0.8).at(0.02),
      Layer(Wave::Triangle).hz(1800, 2400).env(0.001, 0.03, 0, 0.02).vol(0.3).at(0.14),
      Layer(Wave::Triangle).hz(2300, 2900).env(0.001, 0.03, 0, 0.02).vol(0.3).at(0.21),
      Layer(Wave::Triangle).hz(2000, 2700).env(0.001, 0.03, 0, 0.02).vol(0.3).at(0.27),
  };
}

Layers stepOnLand() {
  return {
      Layer(Wave::Noise).hz(1400, 500).env(0.002, 0.03, 0, 0.025).cut(1100).vol(0.8),
      Layer(Wave::Triangle).hz(120, 70).env(0.002, 0.03, 0, 0.02).vol(0.5),
  };
}

// The tone rises where that of stepOnLand() falls, and the noise is brighter and lasts longer,
// which is what tells the two steps apart.
Layers stepInWater() {
  return {
      Layer(Wave::Noise).hz(6000, 1500).env(0.003, 0.08, 0, 0.05).cut(3000).vol(0.7),
      Layer(Wave::Triangle).hz(350, 650).env(0.002, 0.04, 0, 0.02).vol(0.4),
  };
}

// --- open sky -------------------------------------------------------------------------------

Layer chirp(double t, double fromHz, double toHz) {
  // A chirp lasts 0.063 s, so callers that place them 0.08 s apart keep a short silence between
  // them.
  return std::move(
      Layer(Wave::Triangle).hz(fromHz, toHz).env(0.003, 0.03, 0.6, 0.02).hold(0.01).vol(0.6).at(t));
}

// Three rising calls, a pause of about 0.2 s, then two falling ones as if in answer.
Layers birds() {
  return {chirp(0, 3200, 4300), chirp(0.08, 3200, 4300), chirp(0.16, 3300, 4500),
          chirp(0.42, 3800, 2900), chirp(0.5, 3800, 2900)};
}

Layers windGust() {
  return {
      Layer(Wave::Noise).hz(700, 2200).env(0.45, 0.3, 0.5, 0.5).hold(0.1).cut(900).vol(1),
      Layer(Wave::Noise)
          .hz(2500, 5000)
          .env(0.5, 0.2, 0.3, 0.4)
          .hold(0.05)
          .cut(2500)
          .vol(0.3)
          .seed(3),
  };
}

Layers cuckoo() {
  Layers out;
  const double call[] = {784, 659};  // the falling major third
  // Two calls of two notes: starts at 0, 0.2, 0.65 and 0.85 s.
  for (int pair = 0; pair < 2; ++pair)
    for (int i = 0; i < 2; ++i)
      out.push_back(Layer(Wave::Triangle)
                        .hz(call[i])
                        .env(0.01, 0.05, 0.7, 0.08)
                        .hold(0.1)
                        .cut(1800)
                        .vol(0.6)
                        .echo(100, 0.2)
                        .at(0.65 * pair + 0.2 * i));
  return out;
}

Layers crickets() {
  Layers out;
  // Three chirps 0.35 s apart, each of four pulses. A pulse lasts 16 ms and the next starts after
  // 30 ms, and those gaps give the chirp its rattle.
  for (int c = 0; c < 3; ++c)
    for (int pulse = 0; pulse < 4; ++pulse)
      out.push_back(Layer(Wave::Square)
                        .duty(0.25)
                        .hz(4400)
                        .env(0.002, 0.008, 0, 0.006)
                        .cut(7000)
                        .vol(0.5)
                        .at(0.35 * c + 0.03 * pulse));
  return out;
}

Layers leaves() {
  Layers out;
  Scatter r(54);
  // Ten rustles starting anywhere in the first 0.7 s. Each draws pitch, volume and start in that
  // order, which has to stay if the sound is to stay the same.
  for (int i = 0; i < 10; ++i)
    out.push_back(Layer(Wave::Noise)
                      .hz(r.between(5000, 9000))
                      .env(0.03, 0.05, 0.3, 0.08)
                      .hold(0.02)
                      .cut(4000)
                      .vol(r.between(0.2, 0.4))
                      .seed(200 + i)
                      .at(r.between(0, 0.7)));
  // A short whistle once the rustling is nearly over: up from 0.75 s, then down from 0.88 s. The
  // first note ends at 0.895 s, so the two join into one bend.
  out.push_back(Layer(Wave::Triangle)
                    .hz(2100, 2700)
                    .env(0.005, 0.05, 0.6, 0.04)
                    .hold(0.05)
                    .cut(3000)
                    .vol(0.3)
                    .at(0.75));
  out.push_back(Layer(Wave::Triangle)
                    .hz(2700, 1900)
                    .env(0.005, 0.05, 0.6, 0.04)
                    .hold(0.05)
                    .cut(3000)
                    .vol(0.3)
                    .at(0.88));
  return out;
}

// --- ambient loops --------------------------------------------------------------------------

// Trapezoids spaced by their ramp add up to a steady level: a bed of noise with no pumping,
// each stretch from its own noise seed so the bed never repeats inside the loop.
void addSteadyBed(Layers& out, double seconds, int count, Layer base, uint32_t seed) {
  // With seconds = 4 and count = 4 the ramp is 1 s: stretches start at 0, 1, 2 and 3 s and last
  // 2.5 s each. Where they overlap the gains add to 1.5 at any moment, for example 0.25 rising + 1
  // held + 0.25 falling.
  double ramp = seconds / count;
  for (int i = 0; i < count; ++i) {
    // A fresh copy each time, because the setters change the layer in place. Envelope, hold, seed
    // and delay are overwritten below, so a caller's base only decides wave, pitch, cutoff and
    // volume.
    Layer l = base;
    // A hold of half a ramp is not needed for steadiness but lengthens the overlap. The last
    // stretches run past the end of the loop (to 5.5 s of 4 above), so the level is even across
    // the seam only if that tail is folded back on to the start.
    out.push_back(l.env(ramp, 0, 1, ramp).hold(ramp / 2).seed(seed + i).at(ramp * i));
  }
}

Layers rain() {
  Layers out;
  // A bright hiss over a duller rumble. Each bed uses as many seeds in a row as it has stretches,
  // 300 to 303 and 310 to 313, so the two ranges must not meet or both beds would share noise.
  addSteadyBed(out, 4, 4, std::move(Layer(Wave::Noise).hz(14000).cut(3000).vol(0.35)), 300);
  addSteadyBed(out, 4, 4, std::move(Layer(Wave::Noise).hz(3000).cut(500).vol(0.4)), 310);
  Scatter r(7);
  for (int i = 0; i < 24; ++i) {  // drops on leaves and stone
    // Drawn into a variable because the sweep needs it twice: a drop rises by 30 %, and two
    // separate draws would give unrelated ends.
    double hz = r.between(1500, 4000);
    out.push_back(Layer(Wave::Triangle)
                      .hz(hz, hz * 1.3)
                      .env(0.001, 0.02, 0, 0.015)
                      .vol(r.between(0.12, 0.25))
                      .at(r.between(0, 4)));
  }
  return out;
}

Layers sea() {
  Layers out;
  addSteadyBed(out, 6, 4, std::move(Layer(Wave::Noise).hz(2500).cut(450).vol(0.5)), 400);
  for (int i = 0; i < 2; ++i) {
    // Two waves, half of the 6 s loop apart, so that the step from the second back to the first is
    // as long as that between them. A change of the loop's length in ambientLoopRecipes() has to
    // be matched here and in the bed above.
    double t = 3.0 * i;
    // The body of the wave peaks at t + 1.9 s. The second one lasts until 7.5 s, past the end of
    // the loop, like the tail of the bed.
    out.push_back(Layer(Wave::Noise)
                      .hz(1500, 5000)
                      .env(1.6, 0.6, 0.5, 1.8)
                      .hold(0.2)
                      .cut(1400)
                      .vol(0.9)
                      .seed(420 + i)
                      .at(t + 0.3));
    // The foam starts later and peaks at t + 2.3 s, 0.4 s after the body, as a wave hisses once it
    // has broken.
    out.push_back(Layer(Wave::Noise)
                      .hz(9000, 12000)
                      .env(0.9, 0.3, 0.3, 1.2)
                      .hold(0.1)
                      .cut(3500)
                      .vol(0.35)
                      .seed(430 + i)
                      .at(t + 1.4));
  }
  return out;
}

}  // namespace

const std::vector<EffectRecipe>& effectRecipes() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. The entries hold function pointers: no layers are made until an effect is
  // rendered or measured.
  static const std::vector<EffectRecipe> kEffects = {
      {23, "snd_comer", eatFood},
      {24, "snd_curacion_fuerte", strongHeal},
      {25, "snd_curacion_leve", lightHeal},
      {26, "snd_hechizo", spellCast},
      {27, "snd_inmovilizar", immobilise},
      {28, "snd_descarga", electricDischarge},
      {29, "snd_equipar_arma", weaponEquip},
      {30, "snd_llegada", arrival},
      {31, "snd_proyectil_magico", magicMissile},
      {32, "snd_pocion", drinkPotion},
      {33, "snd_bebida", drinkDrink},
      {34, "snd_tormenta_de_fuego", firestorm},
      {35, "snd_apocalipsis", apocalypse},
      {36, "snd_subir_nivel", levelUp},
      {37, "snd_dados", diceRoll},
      {38, "snd_muerte", death},
      {39, "snd_curandero", healerChime},
      {40, "snd_fallo", miss},
      {41, "snd_impacto", impact},
      {42, "snd_golpe_criatura", hitCreature},
      {43, "snd_golpe_persona", hitPerson},
      {44, "snd_minar", mining},
      {45, "snd_talar", woodcutting},
      {46, "snd_pescar", fishing},
      {47, "snd_paso_tierra", stepOnLand},
      {48, "snd_paso_agua", stepInWater},
      {49, "snd_bloqueo_escudo", shieldBlock},
      {50, "snd_pajaros", birds},
      {51, "snd_viento", windGust},
      {52, "snd_cuco", cuckoo},
      {53, "snd_grillos", crickets},
      {54, "snd_hojas", leaves},
  };
  return kEffects;
}

// Kept apart from the effects because a loop also needs its length in seconds, which has to be the
// one its recipe was written for: 4 for rain(), 6 for sea().
const std::vector<AmbientLoopRecipe>& ambientLoopRecipes() {
  static const std::vector<AmbientLoopRecipe> kLoops = {
      {0, "snd_lluvia", 4.0, rain},
      {55, "snd_mar", 6.0, sea},
  };
  return kLoops;
}

std::vector<int16_t> renderEffect(const EffectRecipe& r) {
  if (!r.layers) return {};
  // The final rescaling sets the overall level, so the volumes in a recipe only balance its layers
  // against each other. A sound measured at -22 LUFS is raised by 6 dB to reach -16; if its
  // loudest sample was a quarter of full scale, it lands near a half, unless the peak ceiling is
  // lower.
  return scaledToLoudness(renderLayers(r.layers()), kEffectLoudness, kPeakCeiling);
}

// Builds the layers again just to measure them, which is cheap beside rendering. An entry without
// a recipe gives 0, matching the empty result of renderEffect().
size_t effectLength(const EffectRecipe& r) { return r.layers ? layersLength(r.layers()) : 0; }

std::vector<int16_t> renderAmbientLoop(const AmbientLoopRecipe& r) {
  if (!r.layers) return {};
  // renderLoop() takes the length as well as the layers, since these layers run on past the point
  // where the loop repeats.
  return scaledToLoudness(renderLoop(r.layers(), r.seconds), kAmbientLoopLoudness, kPeakCeiling);
}

// Comes from the seconds in the table alone, so layers that run past the end do not lengthen the
// loop.
size_t ambientLoopLength(const AmbientLoopRecipe& r) { return loopLength(r.seconds); }

}  // namespace art
