/*
 * Runs the end-of-level statistics one update at a time, from the building title through the lines
 * and fireworks to the closing fade. The order matters: lines, bursts and clicks wait until the
 * title has come to rest, so most tests call RunTitle first. Fonts of fixed width make the
 * expected positions simple arithmetic. The column positions are static and the emitters global,
 * so their clean-up is tested too. The blinking click prompt is checked on its own at the end.
 */
#include "FrameFixture.h"
#include "side/ClickToContinue.h"

namespace {

class StatisticTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // LevelStatistic owns the object; stat is a plain pointer that dangles once a test sets
    // LevelStatistic to null, so it must not be used after that.
    ShowStatistic(4);
    stat = LevelStatistic.get();
  }
  // Runs frames until the title is in place; returns how many it took.
  int RunTitle() {
    int frames = 0;
    // The cap of 1000 frames keeps a title that never comes to rest from hanging the test.
    while (stat->text->State != TLevelCompleteText::COMPLETE && frames < 1000) {
      Mouse(0, 0);
      stat->Update();
      frames++;
    }
    return frames;
  }
  TStatistic* stat = nullptr;
};

TEST_F(StatisticTest, TitleBuildsLetterByLetterThenRisesToRest) {
  TLevelCompleteText& title = *stat->text;
  ASSERT_EQ(title.Text, "LEVEL COMPLETE");
  const int letters = 14;
  // centred on 410 in the start font (20 px a character here)
  EXPECT_EQ(title.CharX[0], 410.0f - 140);
  // 14 characters, the space included, at 20 px make 280 px, so the first starts 140 left of the
  // centre and the next 20 further on.
  EXPECT_EQ(title.CharX[1], 410.0f - 120);
  // Letters start five frames apart, so the last one, index 13, waits 13 * 5 = 65 frames.
  EXPECT_EQ(title.CharTimer[13], 65);
  EXPECT_EQ(title.Pos_y, 270.0f);

  // Building takes 5 * 14 + 30 = 100 frames. The loop stops after 99, when the letters are fully
  // shown but the title has not moved; the single update below is the hundredth.
  for (int i = 0; i < 5 * letters + 30 - 1; i++) stat->Update();
  EXPECT_EQ(title.State, TLevelCompleteText::BUILDING);
  EXPECT_EQ(stat->Alpha, 0.0f);  // the level darkens only once the title moves
  EXPECT_EQ(title.CharAlpha[0], 1.0f);
  EXPECT_EQ(title.CharScale[0], 1.0f);
  EXPECT_EQ(title.CharAlpha[13], 1.0f);
  stat->Update();
  EXPECT_EQ(title.State, TLevelCompleteText::MOVE);

  RunTitle();
  EXPECT_EQ(title.Speed, 0.0f);
  EXPECT_LE(title.Pos_y, 150.0f);  // it overshoots the turning point while braking
  EXPECT_EQ(Played(LevelCompleteSound), 1);
}

TEST_F(StatisticTest, LinesPopInTwentyFiveFramesApart) {
  for (int i = 0; i < 4; i++) stat->SetItem(i, "Caption", "1");
  RunTitle();
  auto& items = stat->item;
  EXPECT_EQ(items[2]->line_y, 280);
  // -1 means not landed yet, so just the first frame at 180 or more is recorded for a line.
  std::vector<int> landed(4, -1);
  for (int frame = 1; frame <= 100; frame++) {
    Mouse(0, 0);
    stat->Update();
    for (int i = 0; i < 4; i++)
      if (landed[i] < 0 && items[i]->SinCounter >= 180) landed[i] = frame;
  }
  // the first line started in the frame the title came to rest
  EXPECT_EQ(landed, (std::vector<int>{11, 36, 61, 86}));
  EXPECT_EQ(Played(StatisticsItemSound), 4);
  EXPECT_EQ(items[3]->alpha, 1.0f);
  EXPECT_EQ(items[3]->scale, 1.0f);
  EXPECT_EQ(items[3]->text_step, 0.0f);
}

TEST_F(StatisticTest, FirstClickShowsAllLinesNextClickFadesOut) {
  for (int i = 0; i < 4; i++) stat->SetItem(i, "Caption", "1");
  RunTitle();
  Mouse(0, 0, true);
  stat->Update();
  // Zeroed timers mean that no line is still waiting for its turn; the fade needs a second click.
  for (const auto& line : stat->item) EXPECT_EQ(line->timer, 0);
  EXPECT_EQ(stat->FadeScreen, 0);

  Mouse(0, 0, true);
  stat->Update();
  EXPECT_EQ(stat->FadeScreen, 1);
  EXPECT_EQ(Played(ClickSound), 2);

  // Starts at 1 because the update that took the second click already belongs to the fade.
  int frames = 1;
  while (!stat->Complete && frames < 100) {
    Mouse(0, 0, true);  // further clicks neither restart nor speed up the fade
    stat->Update();
    frames++;
  }
  EXPECT_EQ(frames, 34);
  EXPECT_EQ(stat->scrAlpha, 1.0f);
}

TEST_F(StatisticTest, ClicksBeforeTheTitleIsInPlaceAreIgnored) {
  stat->SetItem(0, "Caption", "1");
  Mouse(0, 0, true);
  stat->Update();
  // A timer above zero shows that the line is still waiting and the click did not bring it
  // forward.
  EXPECT_GT(stat->item[0]->timer, 0);
  EXPECT_EQ(Played(ClickSound), 0);
}

TEST_F(StatisticTest, LongLinesPushBothColumnsApartAroundTheCentre) {
  // 10 px a character: default columns 270 (captions) and 500 (value centres)
  stat->SetItem(0, "Level", "12");  // fits: 500 - 10 >= 270 + 50 + 30
  EXPECT_EQ(TStatisticItem::TextX, 270);
  EXPECT_EQ(TStatisticItem::ValueX, 500);

  stat->SetItem(1, std::string(20, 'c'), std::string(6, 'v'));  // 200 + 30 + 60 = 290
  // The 290 px line is centred on 400, so it starts at 400 - 145 = 255. The value is placed by its
  // centre, half of its 60 px back from the right end: 255 + 290 - 30 = 515.
  EXPECT_EQ(TStatisticItem::TextX, 400 - 145);
  EXPECT_EQ(TStatisticItem::ValueX, 255 + 290 - 30);
  // From the caption's right end, 455, to the value's left edge, 485.
  const int gap = TStatisticItem::ValueX - 30 - (TStatisticItem::TextX + 200);
  EXPECT_EQ(gap, 30);

  stat->SetItem(2, "Short", "1");  // a short line keeps the wide columns
  EXPECT_EQ(TStatisticItem::TextX, 255);

  LevelStatistic = nullptr;  // dropping the statistics restores the columns
  EXPECT_EQ(TStatisticItem::TextX, 270);
  EXPECT_EQ(TStatisticItem::ValueX, 500);
}

TEST_F(StatisticTest, MusicDipsWhileShownAndComesBackWhenDropped) {
  // The fixture's set-up has already shown the statistics, which lowers the target volume.
  EXPECT_EQ(Music::target, 0.5f);
  LevelStatistic = nullptr;
  EXPECT_EQ(Music::target, 1.0f);
}

TEST_F(StatisticTest, FireworksBurstAtRandomSpotsInTheSky) {
  auto one = std::make_shared<TEmitter>(), two = std::make_shared<TEmitter>();
  one->emmFlag = two->emmFlag = TEmitter::POSITION;
  one->emmMaxParticle = two->emmMaxParticle = 3;
  one->emmTimerMin = 20, one->emmTimerMax = 40;
  // Particles live longer than the test runs, so none expires and three per burst can be counted
  // at the end.
  one->parLifeMin = one->parLifeMax = two->parLifeMin = two->parLifeMax = 1000;
  Firework1Emitter = one, Firework2Emitter = two;
  RunTitle();
  EXPECT_EQ(Played(FireworkSound), 1);  // the first burst comes with the title at rest
  for (int frame = 0; frame < 600; frame++) {
    Mouse(0, 0);
    // A raised sound count marks a frame with a burst; the positions are checked in those frames
    // alone.
    const int before = Played(FireworkSound);
    stat->Update();
    if (Played(FireworkSound) == before) continue;
    EXPECT_GE(one->emmPos.x, 200);
    EXPECT_LE(one->emmPos.x, 600);
    EXPECT_GE(one->emmPos.y, 50);
    EXPECT_LE(one->emmPos.y, 150);
    EXPECT_EQ(two->emmPos.x, one->emmPos.x);
    EXPECT_LE(one->emmTimer, 40);
  }
  // then one every 1 .. 41 frames
  const int bursts = Played(FireworkSound);
  // With the longest wait of 41 frames, 600 frames hold at least 14 bursts, and the one at the
  // title's rest makes 15.
  EXPECT_GE(bursts, 1 + 600 / 41);
  EXPECT_EQ(one->Particle_List.size(), 3u * bursts);
  LevelStatistic = nullptr;  // dropping the statistics clears the sky
  EXPECT_TRUE(one->Particle_List.empty());
  EXPECT_TRUE(two->Particle_List.empty());
  Firework1Emitter = Firework2Emitter = nullptr;
}

TEST(ClickToContinueTest, FadesInThenBreathesEverySixtyOneFrames) {
  auto c = TClickToContinue::Create(400, 570);
  c->Reset();
  // The fade-in takes 20 updates: after 19 it is still in State 1, and the next one completes it.
  for (int i = 0; i < 19; i++) c->Update();
  EXPECT_EQ(c->State, 1);
  c->Update();
  EXPECT_EQ(c->State, 0);
  EXPECT_EQ(c->Alpha, 1.0f);
  EXPECT_EQ(c->Angle, 60);
  for (int i = 0; i < 61; i++) c->Update();
  EXPECT_EQ(c->Angle, 60);
  c->Hide();
  // Ends early once the prompt turns itself off; 25 updates are more than enough for the fade-out.
  for (int i = 0; i < 25 && c->Active; i++) c->Update();
  EXPECT_EQ(c->Active, 0);
  EXPECT_EQ(c->Alpha, 0.0f);
}

}  // namespace
