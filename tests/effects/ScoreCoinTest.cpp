/*
 * Checks the padded score text, the money counter that runs up to a new total, and the coins that
 * fly to it. Score and Coin are static, so their tests set a starting value first. The flight
 * tests swap the shared sound, emitter and image for their own, then step TCoinFX::UpdateAll until
 * CoinList is empty, reading results from the fake device's cue count and the emitter's particles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "adventure/ScoreCoin.h"
#include "audio/Audio.h"
#include "effects/FxResources.h"
#include "platform/Random.h"
#include "support/FakeAudioDevice.h"
#include "support/Images.h"

namespace {

TEST(ScoreTest, TextHasAtLeastSixDigits) {
  const std::pair<int, const char*> cases[] = {
      {0, "000000"}, {123, "000123"}, {999999, "999999"}, {1000000, "1000000"}};
  for (const auto& [value, text] : cases) {
    Score::Set(value);
    EXPECT_EQ(Score::text, text) << value;
  }
}

TEST(ScoreTest, SnapshotAtLevelStartUndoesTheLevel) {
  Score::Set(500);
  Score::SetTemp();
  Score::Plus(35);
  Score::Plus(40);
  EXPECT_EQ(Score::text, "000575");
  Score::Set(Score::temp);
  EXPECT_EQ(Score::value, 500);
  EXPECT_EQ(Score::text, "000500");
}

TEST(CoinTest, CounterRunsUpToTheNewTotal) {
  Coin::Set(100);
  // Get() jumps to 10100 at once, while shown starts at 100 and gains 10000 / 100 = 100 on each of
  // the 100 updates that IsAnim() counts down.
  Coin::Plus(10000, 100);
  EXPECT_EQ(Coin::Get(), 10100);
  EXPECT_EQ(Coin::IsAnim(), 100);
  EXPECT_EQ(Coin::shown, 100);
  Coin::Update();
  EXPECT_FLOAT_EQ(Coin::shown, 200);
  for (int i = 0; i < 98; i++) Coin::Update();
  EXPECT_EQ(Coin::IsAnim(), 1);
  Coin::Update();
  EXPECT_EQ(Coin::IsAnim(), 0);
  EXPECT_EQ(Coin::shown, 10100);
  // A further update must not carry shown past the total.
  Coin::Update();
  EXPECT_EQ(Coin::shown, 10100);
}

TEST(CoinTest, ChangesWithoutFramesStopARunningCounter) {
  for (int change = 0; change < 3; change++) {
    Coin::Set(100);
    // The step is 900 / 150 = 6, so shown is still far behind at 106 when the change arrives; it
    // must snap to the new total.
    Coin::Plus(900, 150);
    Coin::Update();
    if (change == 0) Coin::Set(40);
    if (change == 1) Coin::PlusNoAnim(5);
    if (change == 2) Coin::Plus(5, -10);
    EXPECT_EQ(Coin::IsAnim(), 0) << change;
    EXPECT_EQ(Coin::shown, Coin::Get()) << change;
  }
}

class CoinFXTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rnd::Seed(3);
    device = InstallFakeDevice();
    Sound::Init();
    CoinSound = std::make_shared<audio::SoundData>();
    ArtPieceEmitter = std::make_shared<TEmitter>();
    ArtPieceEmitter->emmFlag = 0;  // sparkles stay where they are made
    // Lives longer than the flight keep ParticleCounter equal to the number of sparkles made.
    ArtPieceEmitter->parLifeMin = ArtPieceEmitter->parLifeMax = 1000;
    MapCoinImage = Strip(4, 4, 4);
    TCoinFX::Clear();
  }
  void TearDown() override {
    TCoinFX::Clear();
    CoinSound.reset();
    ArtPieceEmitter.reset();
    MapCoinImage.reset();
    audio::InstallDevice(nullptr);
  }
  FakeDevice* device = nullptr;
};

TEST_F(CoinFXTest, CoinsLeaveTwelveFramesApartAndSoundWhenTheyLand) {
  TCoinFX::Create(7);
  ASSERT_EQ(TCoinFX::CoinList.size(), 7u);
  // The copied pointers keep both coins readable after the list drops them.
  auto first = TCoinFX::CoinList.front();
  auto seventh = TCoinFX::CoinList.back();
  EXPECT_EQ(first->Bezier->sp.x, 130);
  EXPECT_EQ(first->Bezier->cp.y, 350);
  EXPECT_EQ(first->Bezier->ep.x, 45);
  EXPECT_EQ(first->Bezier->steps, 1.0f / 35);

  std::vector<int> landings;  // frames in which a coin sound started
  for (int frame = 1; !TCoinFX::CoinList.empty(); frame++) {
    // Counting the difference lets two landings in one frame show up as two entries.
    const int before = device->Count("cue");
    TCoinFX::UpdateAll();
    if (frame == 1) EXPECT_GT(first->Bezier->timer, 0);  // the first starts at once
    if (frame == 72) EXPECT_EQ(seventh->Bezier->timer, 0);
    if (frame == 73) EXPECT_GT(seventh->Bezier->timer, 0);  // the seventh after 72 frames
    for (int c = before; c < device->Count("cue"); c++) landings.push_back(frame);
  }
  ASSERT_EQ(landings.size(), 7u);
  EXPECT_GE(landings[0], 36);  // 35 steps of flight, then the landing frame
  // 35 additions of 1/35 may round to just under 1, which costs one more frame.
  EXPECT_LE(landings[0], 37);
  // The gaps are exact because every coin adds up the same steps.
  for (int k = 1; k < 7; k++) EXPECT_EQ(landings[k], landings[0] + 12 * k) << k;
}

TEST_F(CoinFXTest, FlightSparklesEveryThirdFrameAndAtTheCounter) {
  TCoinFX::Create(1);
  auto coin = TCoinFX::CoinList.front();
  TCoinFX::UpdateAll();
  TCoinFX::UpdateAll();
  EXPECT_EQ(ArtPieceEmitter->ParticleCounter, 0);
  TCoinFX::UpdateAll();
  ASSERT_EQ(ArtPieceEmitter->ParticleCounter, 2);
  const TVector at = ArtPieceEmitter->Particle_List.front().Pos;
  EXPECT_EQ(at.x, static_cast<int>(coin->Bezier->pos.x - 15));
  EXPECT_EQ(at.y, static_cast<int>(coin->Bezier->pos.y - 15));
  EXPECT_EQ(coin->Bezier->frame, 3);
  TCoinFX::UpdateAll();
  EXPECT_EQ(coin->Bezier->frame, 0);  // the strip's four frames wrap

  while (!TCoinFX::CoinList.empty()) TCoinFX::UpdateAll();
  const TVector landed = ArtPieceEmitter->Particle_List.back().Pos;
  EXPECT_EQ(landed.x, 35);
  EXPECT_EQ(landed.y, 15);
  // Two sparkles for every third update plus three on landing: 36 updates would give 2 * 12 + 3 =
  // 27.
  EXPECT_EQ(ArtPieceEmitter->ParticleCounter, 2 * (coin->UpdateCount / 3) + 3);
  EXPECT_GE(coin->Bezier->timer, 1.0f);
}

}  // namespace
