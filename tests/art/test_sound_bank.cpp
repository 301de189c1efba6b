/*
 * Checks the bank that maps sound numbers to samples, on small hand-filled banks and on the
 * default one. A sound is registered either with its samples or with a length and a function that
 * renders them on first use, so length, looping and music flags can be asked without rendering.
 * Released sounds go back to the unrendered state, and numbers nobody registered lead to one
 * shared placeholder.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "art/sound_bank.h"
#include "runtime/log.h"

namespace {

TEST(SoundBank, UnknownNumbersGiveThePlaceholderAndOneLogLineEach) {
  art::SoundBank bank;
  rt::Log log;
  bank.setLog(&log);
  const art::Sound* a = bank.get(77);
  EXPECT_EQ(a, &bank.placeholder());
  EXPECT_FALSE(a->samples.empty());
  bank.get(77);
  bank.get(78);
  // Three lookups but two lines: the second get of 77 logs nothing.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "sonido desconocido: 77");
  EXPECT_EQ(log.lines()[1], "sonido desconocido: 78");
  EXPECT_DOUBLE_EQ(bank.lengthMs(77), bank.placeholder().lengthMs());
}

TEST(SoundBank, PlaceholderIsAShortSoftBeep) {
  art::SoundBank bank;
  const art::Sound& p = bank.placeholder();
  EXPECT_GT(p.lengthMs(), 50);
  EXPECT_LT(p.lengthMs(), 400);
  int peak = 0;
  for (int16_t v : p.samples) peak = std::max(peak, std::abs(int(v)));
  // Of a full scale of 32767, so the beep is audible yet peaks below half.
  EXPECT_GT(peak, 2000);
  EXPECT_LT(peak, 16000);
}

TEST(SoundBank, AddReplacesAndNamesLeadToNumbers) {
  art::SoundBank bank;
  bank.addSound(3, "snd_a", std::vector<int16_t>(441, 5));
  // The second registration takes over number 3 whole: the old name stops resolving and gives -1.
  bank.addSound(3, "snd_b", std::vector<int16_t>(882, 7));
  EXPECT_EQ(bank.number("snd_b"), 3);
  EXPECT_EQ(bank.number("snd_a"), -1);
  EXPECT_EQ(bank.get(3)->samples.size(), 882u);
  // 882 samples at 44100 a second: 882 / 44.1 = 20 ms.
  EXPECT_DOUBLE_EQ(bank.lengthMs(3), 20.0);
  EXPECT_EQ(bank.numbers(), std::vector<int>{3});
}

TEST(SoundBank, LazySoundsRenderOnceOnFirstGet) {
  art::SoundBank bank;
  // Atomic because the render may run on whichever of the threads below gets there first.
  std::atomic<int> renders = 0;
  bank.addLazy(5, "snd_lazy", 4410, true, [&] {
    ++renders;
    return std::vector<int16_t>(4410, 1);
  });
  EXPECT_DOUBLE_EQ(bank.lengthMs(5), 100.0);
  EXPECT_TRUE(bank.loops(5));
  EXPECT_EQ(renders, 0) << "knowing the length must not render";
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&] { EXPECT_EQ(bank.get(5)->samples.size(), 4410u); });
  // The count is read only after every thread has ended, so a second render could not slip in
  // later.
  for (auto& t : threads) t.join();
  EXPECT_EQ(renders, 1);
}

TEST(SoundBank, DefaultBankKnowsEveryNumberAndStillFallsBackForOthers) {
  art::SoundBank bank = art::makeDefaultBank();
  std::vector<int> expected;
  for (int n = 0; n <= 55; ++n) expected.push_back(n);
  EXPECT_EQ(bank.numbers(), expected);
  EXPECT_EQ(bank.get(56), &bank.placeholder());
  EXPECT_EQ(bank.get(-1), &bank.placeholder());
  EXPECT_FALSE(bank.loops(1)) << "the menu theme plays once";
  EXPECT_TRUE(bank.loops(0));
  EXPECT_TRUE(bank.loops(22));
  EXPECT_FALSE(bank.loops(41));
}

TEST(SoundBank, DefaultBankRendersNothingUntilAskedAndKnowsItsMusic) {
  art::SoundBank bank = art::makeDefaultBank();
  for (int n : bank.numbers()) EXPECT_FALSE(bank.ready(n)) << n << " rendered at start-up";
  // Looping does not make a sound music: 0 loops yet counts as an effect, while 1 plays once and
  // is music.
  std::vector<int> effects = {0};
  for (int n = 23; n <= 55; ++n) effects.push_back(n);
  EXPECT_EQ(bank.effectNumbers(), effects) << "the theme and the region tracks are the music";
  EXPECT_TRUE(bank.music(1));
  EXPECT_TRUE(bank.music(22));
  EXPECT_FALSE(bank.music(41));
  EXPECT_FALSE(bank.music(99));
}

// A track let go renders again on its next use, while whoever still plays the old samples
// keeps them; sounds made when registered, and unknown numbers, are never let go.
TEST(SoundBank, ReleasedSoundsRenderAgainAndHoldersKeepTheirSamples) {
  art::SoundBank bank;
  int renders = 0;
  bank.addLazy(
      5, "snd_pista", 441, true,
      [&] {
        ++renders;
        // Each rendering is filled with its own ordinal, so the values 1 and 2 below tell which
        // one a caller holds.
        return std::vector<int16_t>(441, static_cast<int16_t>(renders));
      },
      true);
  bank.addSound(3, "snd_hecho", std::vector<int16_t>(882, 7));
  EXPECT_FALSE(bank.ready(5));
  // The shared pointer co-owns the samples, which is what lets them outlive the release.
  std::shared_ptr<const art::Sound> held = bank.share(5);
  EXPECT_TRUE(bank.ready(5));
  bank.release(5);
  EXPECT_FALSE(bank.ready(5));
  EXPECT_EQ(held->samples, std::vector<int16_t>(441, 1)) << "a holder keeps what it had";
  EXPECT_EQ(bank.get(5)->samples, std::vector<int16_t>(441, 2));
  EXPECT_EQ(renders, 2);
  EXPECT_EQ(held->name, "snd_pista");
  EXPECT_TRUE(held->music);

  bank.release(3);
  bank.release(99);
  EXPECT_TRUE(bank.ready(3));
  EXPECT_TRUE(bank.ready(99));
  EXPECT_EQ(bank.get(3)->samples.size(), 882u);
  EXPECT_EQ(bank.get(99), &bank.placeholder());
}

TEST(SoundBank, SongsRegisterTheirLengthAndWhetherTheyLoop) {
  art::Song song;
  art::Part p;
  p.notes = {{0, 4}, {2, 4}};
  song.parts = {p};
  art::SoundBank bank;
  bank.addSong(1, "snd_loop", song);
  // Number 1 must go on looping after this change to the song it was registered from.
  song.loop = false;
  bank.addSong(2, "snd_once", song);
  EXPECT_TRUE(bank.loops(1));
  EXPECT_FALSE(bank.loops(2));
  EXPECT_GT(bank.lengthMs(2), bank.lengthMs(1)) << "a piece played once keeps its tail";
  // The length given at registration must match what the render really yields.
  EXPECT_EQ(bank.get(2)->samples.size(), bank.get(2)->length);
}

}  // namespace
