// The comics: how a picture glides in and leaves, how a click completes a page and the next
// slides it out, and both comic screens run on the built archive from entry to exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "app/ScreenLoops.h"
#include "boards/frame/FrameFixture.h"
#include "frontend/OptionsTables.h"
#include "platform/Files.h"
#include "side/ClickToContinue.h"
#include "side/Comix.h"
#include "support/BuiltGame.h"

namespace {

ComixImageRef Picture(float x, float ex, float speed, int counter, int width = 100) {
  return TComixImage::Create(Strip(width, 50), x, 0, ex, 0, speed, counter);
}

TEST(ComixImage, WaitsThenEasesInWhileFadingAndGrowing) {
  auto c = Picture(-100, 20, 30, 2);
  c->SetupAlpha(0.5f);
  c->SetupScale(0);
  c->Update();
  c->Update();
  EXPECT_EQ(c->X, -100);  // still waiting
  c->Update();            // 30 degrees: half way, as sin 30 is 0.5
  EXPECT_FLOAT_EQ(c->X, -40);
  EXPECT_FLOAT_EQ(c->Alpha, 0.75f);
  EXPECT_FLOAT_EQ(c->Scale, 0.5f);
  EXPECT_FALSE(c->IsBuild());
  c->Update();
  c->Update();  // 90 degrees: in place
  EXPECT_FLOAT_EQ(c->X, 20);
  EXPECT_TRUE(c->IsBuild());
  EXPECT_FLOAT_EQ(c->Alpha, 1);
  EXPECT_FLOAT_EQ(c->Scale, 1);
}

TEST(ComixImage, BuildStartsAWaitingPictureButDoesNotJumpIt) {
  auto c = Picture(-100, 20, 30, 500);
  c->Build();
  EXPECT_EQ(c->Counter, 0);
  c->Update();
  EXPECT_FLOAT_EQ(c->X, -40);
}

TEST(ComixImage, AHiddenPictureAcceleratesLeftUntilPastItsWidth) {
  auto c = Picture(20, 20, 90, 0);
  c->Update();
  c->Hide();
  c->Build();  // a leaving picture is not brought back
  EXPECT_EQ(c->Hided, 1);
  float last = c->X, step = 0;
  int frames = 0;
  while (!c->Complete && frames < 200) {
    c->Update();
    ++frames;
    EXPECT_GE(last - c->X, step - 0.001f);  // ever faster
    step = last - c->X;
    last = c->X;
  }
  EXPECT_EQ(c->Complete, 1);
  EXPECT_LT(c->X, -100);
  EXPECT_GT(frames, 10);
}

TEST(ComixImage, APictureWiderThanTheWayOutStillLeaves) {
  auto c = Picture(20, 20, 90, 0, 1200);
  c->Update();
  c->Hide();
  for (int i = 0; i < 400 && !c->Complete; ++i) c->Update();
  EXPECT_EQ(c->Complete, 1);
}

class StartComixTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    GameState = NextState = STATE_START_COMIX;
    Comix = 1;
    comix.Page1.push_back(Picture(-100, 20, 30, 0));
    comix.Page1.push_back(Picture(800, 400, 30, 100));
    comix.Page2.push_back(Picture(-100, 20, 30, 50));
    comix.ClickTo = TClickToContinue::Create(400, 588);
  }

  void Frame(bool click = false) {
    if (click) Click(1);
    comix.Update();
    ClearMouseHits();
  }

  TStartComix comix;
};

TEST_F(StartComixTest, ClickCompletesThePageThenSlidesItOutThenTheNextPageFollows) {
  Frame();
  Frame(true);  // the waiting picture starts at once
  EXPECT_EQ(comix.Page1.back()->Counter, 0);
  EXPECT_FALSE(comix.Page1.IsBuild());  // but both must arrive first
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(comix.Page1.IsBuild());
  HitKey(input::KEY_ESCAPE);  // Escape acts as a click
  Frame();
  EXPECT_EQ(comix.Page1.front()->Hided, 1);
  for (int i = 0; i < 200 && !comix.Page1.IsEmpty(); ++i) Frame();
  EXPECT_TRUE(comix.Page1.IsEmpty());
  EXPECT_EQ(comix.Page2.front()->Counter, 50);  // its delay counts from now
  Frame();
  EXPECT_EQ(comix.Page2.front()->Counter, 49);
  EXPECT_EQ(Played(ClickSound), 2);
  EXPECT_EQ(GameState, STATE_START_COMIX);
}

TEST_F(StartComixTest, AfterTheLastPageTheMapFollowsAndTheComicIsSeen) {
  comix.Page1.clear();
  comix.Page2.clear();
  Frame(true);  // a click on the last frame still clicks
  EXPECT_EQ(GameState, STATE_MAP);
  EXPECT_EQ(Comix, 0);
  EXPECT_EQ(Played(ClickSound), 1);
}

// ---- on the built archive ----

// Writes a captured screen as raw RGBA when PALMORA_SHOTS names a folder, for review.
void Keep(const std::vector<uint8_t>& rgba, const std::string& name) {
  if (const char* folder = std::getenv("PALMORA_SHOTS"))
    std::ofstream(std::string(folder) + "/" + name + ".rgba", std::ios::binary)
        .write(reinterpret_cast<const char*>(rgba.data()), std::streamsize(rgba.size()));
}

// Counts the pixels that are not black: a page with its panels in place is mostly painted.
int Painted(const std::vector<uint8_t>& rgba) {
  int n = 0;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) n += rgba[i] + rgba[i + 1] + rgba[i + 2] > 60;
  return n;
}

class ComixScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (files::FileType("Data.pak") != files::FILETYPE_FILE) GTEST_SKIP() << "no Data.pak here";
    StartOnBuiltArchive();
    seams::ResetFrameCount();
  }
  void TearDown() override {
    seams::SetFlipHook(nullptr);
    RecordsTable = nullptr;
  }

  // A left click (or Escape) delivered on the given frames; the screen is captured on
  // the frames of `shots`.
  void Drive(std::map<int, int> clicks, std::map<int, std::string> shots) {
    seams::SetFlipHook([this, clicks, shots](int64_t frame) {
      if (auto s = shots.find(int(frame)); s != shots.end()) {
        screens[s->second] = seams::CaptureScreen();
        Keep(screens[s->second], s->second);
      }
      if (auto c = clicks.find(int(frame)); c != clicks.end()) {
        if (c->second == 1) {
          input::OnMouseButton(1, true);
          input::OnMouseButton(1, false);
        } else {
          HitKey(input::KEY_ESCAPE);
        }
      }
      if (frame > 5000) SetState(STATE_MENU);  // a runaway comic ends the test
    });
  }

  std::map<std::string, std::vector<uint8_t>> screens;
  TempAppData appData;
};

TEST_F(ComixScreenTest, IntroComicShowsBothPagesAndLeadsToTheMap) {
  Comix = 1;
  GameState = NextState = STATE_START_COMIX;
  // page 1 builds fully by itself; a click slides it out; page 2 is hurried by a click and
  // then slid out with Escape
  Drive({{800, 1}, {900, 1}, {1000, 2}},
        {{30, "intro-start"}, {790, "intro-page1"}, {820, "intro-leaving"}, {990, "intro-page2"}});
  StartComixLoop();
  EXPECT_EQ(GameState, STATE_MAP);
  EXPECT_EQ(Comix, 0);
  EXPECT_LT(seams::FrameCount(), 1100);
  EXPECT_GT(Painted(screens["intro-page1"]), 800 * 600 / 2);
  EXPECT_GT(Painted(screens["intro-page2"]), 800 * 600 / 2);
  EXPECT_EQ(Music::current, MenuMusic);
}

TEST_F(ComixScreenTest, FinalComicRecordsTheRunAndOpensTheMenuOnTheRecords) {
  MakePlayer("Jess", 0);
  Records.Load();
  Score::Set(98765);
  Coin::Set(4321);
  TAdventure::Stage = 9;
  GameFinished = 0;
  ScenePending = {0, 0, 0, 0, 0};
  GameState = NextState = STATE_FINAL_COMIX;
  input::OnMouseButton(1, true);  // the click that ended the final scene
  input::OnMouseButton(1, false);
  UpdateMouse();
  Drive({{700, 1}, {720, 1}}, {{20, "final-start"}, {690, "final-page"}});
  FinalComixLoop();
  EXPECT_EQ(GameState, STATE_MENU);
  EXPECT_NE(RecordsTable, nullptr);
  EXPECT_EQ(Records.Name[0], "Jess");
  EXPECT_EQ(Records.Score[0], 98765);
  EXPECT_EQ(Score::value, 0);
  EXPECT_EQ(Coin::Get(), 100);
  EXPECT_EQ(TAdventure::Stage, 1);
  EXPECT_EQ(GameFinished, 1);
  EXPECT_EQ(ScenePending[0], 0);  // the shop tutorial stays seen
  EXPECT_EQ(ScenePending[1], 1);  // the story plays again
  EXPECT_EQ(Comix, 1);
  EXPECT_EQ(StoredScore("Jess"), 0);
  EXPECT_GT(Painted(screens["final-page"]), 800 * 600 / 2);
  // the first click came after the page had built: it stood whole until then
  EXPECT_GT(seams::FrameCount(), 720);
}

}  // namespace
