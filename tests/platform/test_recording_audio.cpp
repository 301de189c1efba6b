// The audio rules, on the headless backend: handles, ends, pauses, gains and fades.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "art/sound_bank.h"
#include "platform/common/recording_audio.h"

namespace {

using platform::RecordingAudio;
using rt::AudioCall;

// Drives the headless audio backend through fixed sixtieth-of-a-second steps and checks which
// sounds are still alive, how loud they are and which calls were recorded. Time moves only when a
// test calls advance, so lengths, pauses and fades are exact frame counts rather than waits. Each
// test builds its own recorder, so handles start again at 1 and the call list holds just that
// test's calls. The recorder works without a sound bank, and then a sound that does not loop lasts
// one second, or sixty of these steps.
constexpr double kFrameMs = 1000.0 / 60;

// Steps one frame at a time instead of passing n * kFrameMs at once, because the recorded calls
// carry a frame number that counts the advances.
void frames(RecordingAudio& a, int n) {
  for (int i = 0; i < n; ++i) a.advance(kFrameMs);
}

TEST(RecordingAudio, HandlesStartAtOneAndAreNeverReused) {
  RecordingAudio a;
  rt::SoundHandle h1 = a.play(4, false);
  rt::SoundHandle h2 = a.play(4, false);
  a.stop(h1);
  a.stopAll();
  // Stepping well past a one-second sound's length shows that neither stopping nor elapsed time
  // hands numbers 1 and 2 out again. The ended h1 can still be asked which sound it was.
  frames(a, 200);
  rt::SoundHandle h3 = a.play(4, true);
  EXPECT_EQ(h1, 1);
  EXPECT_EQ(h2, 2);
  EXPECT_EQ(h3, 3);
  EXPECT_EQ(a.soundOf(h1), 4);
  EXPECT_EQ(a.soundOf(99), -1);
  EXPECT_EQ(a.playing(), std::vector<rt::SoundHandle>{h3});
}

// Every call on a handle that is no sound, or no longer one, changes nothing and is not recorded.
TEST(RecordingAudio, CallsOnNoneOrEndedHandlesDoNothing) {
  // Each handle function prepares a fresh recorder and returns the dead handle to try, so one body
  // of checks serves all the ways a handle can be dead.
  struct Case {
    const char* name;
    std::function<rt::SoundHandle(RecordingAudio&)> handle;
  };
  const Case cases[] = {
      {"none", [](RecordingAudio&) { return rt::kNoSound; }},
      {"never given", [](RecordingAudio&) { return 42; }},
      {"stopped",
       [](RecordingAudio& a) {
         auto h = a.play(1, true);
         a.stop(h);
         return h;
       }},
      {"ended",
       [](RecordingAudio& a) {
         auto h = a.play(1, false);
         // 61 frames are about 1017 ms, just past the default second.
         frames(a, 61);
         return h;
       }},
      {"stopped by stopAll",
       [](RecordingAudio& a) {
         auto h = a.play(1, true);
         a.stopAll();
         return h;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingAudio a;
    rt::SoundHandle h = c.handle(a);
    rt::SoundHandle other = a.play(2, true);
    // Forgets the play and stop calls made while preparing, so whatever is left in the list
    // afterwards was recorded for the dead handle.
    a.clearCalls();
    a.stop(h);
    a.pause(h);
    a.resume(h);
    a.setGain(h, 0.2, 0);
    a.setGain(h, 0.3, 500);
    EXPECT_TRUE(a.calls().empty());
    EXPECT_FALSE(a.isPlaying(h));
    EXPECT_FALSE(a.isPaused(h));
    EXPECT_EQ(a.gain(h), 0.0);
    EXPECT_TRUE(a.isPlaying(other)) << "a dead handle never reaches a live sound";
    EXPECT_DOUBLE_EQ(a.gain(other), 1.0);
  }
}

TEST(RecordingAudio, OnceSoundEndsAfterItsLengthAndLoopsNever) {
  RecordingAudio a;  // no bank: every sound lasts one second
  rt::SoundHandle once = a.play(0, false);
  rt::SoundHandle looped = a.play(0, true);
  // 59 frames are about 983 ms, so the sound is still on; the sixtieth brings it to 1000 ms, and
  // reaching the length already counts as ended.
  frames(a, 59);
  EXPECT_TRUE(a.isPlaying(once));
  frames(a, 1);
  EXPECT_FALSE(a.isPlaying(once));
  frames(a, 6000);
  EXPECT_TRUE(a.isPlaying(looped));
}

TEST(RecordingAudio, LengthsComeFromTheBank) {
  art::SoundBank bank;
  bank.addSound(7, "snd_corto", std::vector<int16_t>(4410));  // 100 ms
  RecordingAudio a(&bank);
  rt::SoundHandle shortOne = a.play(7, false);
  rt::SoundHandle unknown = a.play(99, false);  // the placeholder's length
  // Five frames are 83.3 ms of the 100; the sixth reaches the end.
  frames(a, 5);
  EXPECT_TRUE(a.isPlaying(shortOne));
  frames(a, 1);
  EXPECT_FALSE(a.isPlaying(shortOne));
  // The division drops its fraction, so one is added to get past the placeholder's length. The six
  // frames already stepped only add to that.
  frames(a, int(bank.placeholder().lengthMs() / kFrameMs) + 1);
  EXPECT_FALSE(a.isPlaying(unknown));
}

// The sound plays 30 frames, rests for 600, and then needs exactly 30 more. If paused time
// counted, it would end during the rest.
TEST(RecordingAudio, PausedTimeDoesNotCountTowardsTheEnd) {
  RecordingAudio a;
  rt::SoundHandle h = a.play(0, false);
  frames(a, 30);
  a.pause(h);
  frames(a, 600);
  EXPECT_TRUE(a.isPlaying(h)) << "a paused sound is still playing";
  EXPECT_TRUE(a.isPaused(h));
  a.resume(h);
  EXPECT_FALSE(a.isPaused(h));
  frames(a, 29);
  EXPECT_TRUE(a.isPlaying(h));
  frames(a, 1);
  EXPECT_FALSE(a.isPlaying(h));
}

TEST(RecordingAudio, PauseAllThenResumeAllBringsBackOnlyPausedSounds) {
  RecordingAudio a;
  rt::SoundHandle music = a.play(1, true);
  rt::SoundHandle sea = a.play(2, true);
  rt::SoundHandle alreadyPaused = a.play(3, true);
  a.pause(alreadyPaused);
  a.pauseAll();
  EXPECT_TRUE(a.isPaused(music));
  EXPECT_TRUE(a.isPaused(sea));
  a.stop(sea);  // stopped while paused: resuming must not bring it back
  a.resumeAll();
  EXPECT_FALSE(a.isPaused(music));
  EXPECT_FALSE(a.isPaused(alreadyPaused)) << "every paused sound resumes";
  EXPECT_FALSE(a.isPlaying(sea));
  EXPECT_EQ(a.playing(), (std::vector<rt::SoundHandle>{music, alreadyPaused}));
}

// The fade from 0.5 to 0 takes 3000 ms, or 180 frames. After 90 it is at 0.25, and after 179 about
// 0.003 is left. The last step must land on exactly 0, and the ten extra frames check that it
// stays there.
TEST(RecordingAudio, GainAtOnceAndFadedLinearlyOverRealTime) {
  RecordingAudio a;
  rt::SoundHandle h = a.play(1, true);
  a.setGain(h, 0.5, 0);
  EXPECT_DOUBLE_EQ(a.gain(h), 0.5);
  a.setGain(h, 0.0, 3000);
  EXPECT_DOUBLE_EQ(a.gain(h), 0.5) << "a fade starts from the current gain";
  frames(a, 90);
  EXPECT_NEAR(a.gain(h), 0.25, 1e-9) << "half way after half the time";
  frames(a, 89);
  EXPECT_GT(a.gain(h), 0.0);
  frames(a, 1);
  EXPECT_EQ(a.gain(h), 0.0) << "the target exactly, after 180 frames";
  frames(a, 10);
  EXPECT_EQ(a.gain(h), 0.0);
  a.setGain(h, 2.0, 0);
  EXPECT_DOUBLE_EQ(a.gain(h), 1.0) << "gain is kept within 0..1";
}

TEST(RecordingAudio, AFadeKeepsRunningWhilePausedAndANewGainReplacesIt) {
  RecordingAudio a;
  rt::SoundHandle h = a.play(1, true);
  a.setGain(h, 0.0, 1000);
  a.pause(h);
  frames(a, 30);
  EXPECT_NEAR(a.gain(h), 0.5, 1e-9);
  a.setGain(h, 0.8, 0);
  // Sixty more frames would carry the old fade to 0 if the new gain had not cancelled it.
  frames(a, 60);
  EXPECT_DOUBLE_EQ(a.gain(h), 0.8);
}

TEST(RecordingAudio, StopAllEndsEverything) {
  RecordingAudio a;
  std::vector<rt::SoundHandle> hs = {a.play(1, true), a.play(2, false), a.play(3, true)};
  a.pause(hs[2]);
  a.stopAll();
  for (rt::SoundHandle h : hs) EXPECT_FALSE(a.isPlaying(h));
  EXPECT_TRUE(a.playing().empty());
}

TEST(RecordingAudio, RecordsEffectiveCallsWithTheirFrame) {
  RecordingAudio a;
  rt::SoundHandle h = a.play(5, true);
  frames(a, 3);
  a.pause(h);
  a.pause(h);  // already paused: nothing happens, nothing recorded
  a.resume(h);
  a.setGain(h, 0.25, 1500);
  frames(a, 2);
  a.stop(h);
  a.stopAll();
  // Six calls remain: the second pause is left out, the fade is one entry holding its target and
  // duration however many frames it runs, and stopAll is recorded although the only sound was
  // already stopped. The size is asserted first because the indexes below depend on it.
  const auto& c = a.calls();
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].op, AudioCall::Play);
  EXPECT_EQ(c[0].sound, 5);
  EXPECT_EQ(c[0].handle, h);
  EXPECT_TRUE(c[0].loop);
  EXPECT_EQ(c[0].frame, 0);
  EXPECT_EQ(c[1].op, AudioCall::Pause);
  EXPECT_EQ(c[1].frame, 3);
  EXPECT_EQ(c[2].op, AudioCall::Resume);
  EXPECT_EQ(c[3].op, AudioCall::Gain);
  EXPECT_DOUBLE_EQ(c[3].gain, 0.25);
  EXPECT_DOUBLE_EQ(c[3].ms, 1500);
  EXPECT_EQ(c[4].op, AudioCall::Stop);
  EXPECT_EQ(c[4].frame, 5);
  EXPECT_EQ(c[5].op, AudioCall::StopAll);
  a.clearCalls();
  EXPECT_TRUE(a.calls().empty());
}

}  // namespace
