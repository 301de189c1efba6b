#include "driver/headless_game.h"

#include "art/sound_bank.h"
#include "platform/headless/bare_runtime.h"
#include "platform/common/recording_audio.h"
#include "app/game.h"

namespace driver {

namespace {
// Painting sprites and rendering sounds is the bulk of starting a game. Both are deterministic,
// so every headless game of a process shares one bank of each: a family of sprites that one
// game paints, the next finds painted.
const rt::SpriteBank& spritesDelProceso() {
  static const rt::SpriteBank bank = [] {
    rt::SpriteBank b;
    game::registerSprites(b);
    return b;
  }();
  return bank;
}
const rt::SpriteBank& spritesPintadosDeUna() {
  static const rt::SpriteBank bank = [] {
    rt::SpriteBank b;
    game::registerSprites(b);
    b.paintDeclared();
    return b;
  }();
  return bank;
}
const art::SoundBank& sonidosHechos() {
  static const art::SoundBank bank = art::makeDefaultBank();
  return bank;
}
}  // namespace

HeadlessGame::HeadlessGame(const GameOptions& o) {
  if (o.storageDir.empty()) temp_ = std::make_unique<platform::TempFolder>();
  storageDir_ = temp_ ? temp_->path() : o.storageDir;
  auto audio = std::make_unique<platform::RecordingAudio>(&sonidosHechos());
  platform_ = std::make_unique<platform::HeadlessPlatform>(std::move(audio));
  platform_->setDisplaySize(o.displayW, o.displayH);
  storage_ = std::make_unique<rt::Storage>(storageDir_);
  kinds_ = std::make_unique<rt::KindRegistry>();
  sprites_ = std::make_unique<rt::SpriteBank>(o.spritesPaintedAtStart ? spritesPintadosDeUna()
                                                                      : spritesDelProceso());
  game::registerKinds(*kinds_);
  runtime_ = std::make_unique<rt::Runtime>(*platform_, *storage_, *kinds_, *sprites_);
  kinds_->setLog(&runtime_->log());
  runtime_->canvas().setMetrics(&platform_->fonts());
  runtime_->random().seed(o.seed);
  runtime_->random().setFixedSeed(o.seed);
  runtime_->clock().setFixed(o.clock);
  runtime_->clock().setUtcOffsetSeconds(0);
  game::registerRooms(*runtime_);
  runtime_->soundLog().recording = true;  // the driver reads what played
  game::programStart(*runtime_);
  runtime_->collect();
}

HeadlessGame::~HeadlessGame() = default;

platform::RecordingAudio& HeadlessGame::audio() {
  return static_cast<platform::RecordingAudio&>(platform_->audio());
}

bool HeadlessGame::ended() const { return platform_->exitRequested(); }

void HeadlessGame::frames(int n) {
  for (int i = 0; i < n && !ended(); ++i) {
    runtime_->runFrame();
    if (afterFrame_) afterFrame_();
  }
}

}  // namespace driver
