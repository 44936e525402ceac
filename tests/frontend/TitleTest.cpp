/*
 * Checks what appears before the menu: the logo sequence, the title picture with its butterfly,
 * and the intro that waits for a click. ShowLogos plays a logo file to the end while a flip hook
 * watches the static state of TLogo from inside the loop. Title and intro are stepped by hand, one
 * Update per frame, which makes exact frame counts possible. When the intro ends it drops the
 * loading pictures and opens the menu table or, without a player name, the new player table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/Profile.h"
#include "data/Resources.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "frontend/ProfileTable.h"
#include "frontend/Title.h"
#include "frontend/Widgets.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "platform/TestSeams.h"
#include "support/HeadlessDisplay.h"
#include "support/Images.h"
#include "support/Input.h"
#include "support/TempDir.h"

namespace {

class TitleTest : public HeadlessDisplayTest {
 protected:
  void SetUp() override {
    HeadlessDisplayTest::SetUp();
    seams::ResetFrameCount();
    rnd::Seed(3);
    // TLogo keeps its list and current logo in statics, so leftovers of an earlier test are
    // dropped here.
    TLogo::LogoList.clear();
    TLogo::Current = nullptr;
    // Absolute, so that logo files written to the temporary folder can name it.
    logoPicture = std::filesystem::absolute("Logo/PalmoraGames.png").string();
  }

  std::string Logo(int time, const char* element = "logo") {
    return "<" + std::string(element) + " image=\"" + logoPicture + "\" time=\"" +
           std::to_string(time) + "\"/>";
  }

  // Runs the sequence and records, per flip, which logo was shown and how opaque.
  struct Run {
    // The pointers only serve to count different logos and are never followed.
    std::set<TLogo*> shown;
    float maxAlpha = 0.0f;
    int64_t frames = 0, firstFadeOut = -1, ms = 0;
  };
  // The frame count is the total since the last ResetFrameCount, so a test that shows logos in two
  // runs has to reset it in between.
  Run Show(const std::string& url) {
    Run run;
    const int64_t start = sys::Millisecs();
    seams::SetFlipHook([&](int64_t frame) {
      if (TLogo::Current) run.shown.insert(TLogo::Current.get());
      run.maxAlpha = std::max(run.maxAlpha, TLogo::LogoAlpha);
      if (TLogo::LogoState == 1 && run.firstFadeOut < 0) run.firstFadeOut = frame;
    });
    ShowLogos(url);
    run.frames = seams::FrameCount();
    run.ms = sys::Millisecs() - start;
    return run;
  }

  TempDir dir{"title"};
  std::string logoPicture;
};

}  // namespace

TEST_F(TitleTest, LogoFilesWithNothingToShowReturnAtOnce) {
  const std::string cases[] = {
      dir.Write("empty.xml", "<root/>"),
      dir.Write("wrongroot.xml", "<logos>" + Logo(1000) + "</logos>"),
      dir.Write("nopicture.xml",
                "<root><logo image=\"" + dir.Path("none.png") + "\" time=\"1000\"/></root>"),
      dir.Write("broken.xml", "<root><logo"),
      dir.Path("missing.xml"),
  };
  for (const auto& url : cases) {
    // No flip and no time passing means the sequence left before its first frame, whether the file
    // or just its picture is absent.
    Run run = Show(url);
    EXPECT_EQ(run.frames, 0) << url;
    EXPECT_EQ(run.ms, 0) << url;
    EXPECT_TRUE(TLogo::LogoList.empty());
  }
}

TEST_F(TitleTest, LogoFadesInStaysItsTimeAndFadesOut) {
  // The root's name is compared without case; children must be named exactly "logo".
  Run run = Show(
      dir.Write("logo.xml", "<ROOT>" + Logo(9000, "Logo") + "<note/>" + Logo(1000) + "</ROOT>"));
  EXPECT_EQ(run.shown.size(), 1u);
  EXPECT_GE(run.maxAlpha, 1.0f);
  // A fade step is near 1/30, so the sum may pass 1 by one step, to about 1.033.
  EXPECT_LE(run.maxAlpha, 1.04f);
  // At 60 flips a second a frame lasts about 16.7 ms, so the 20 ms margin allows one frame either
  // way: flip 59 gives 983, flip 61 gives 1016.
  const int64_t fadeOutStartMs = run.firstFadeOut * 1000 / 60;
  EXPECT_NEAR(fadeOutStartMs, 1000, 20);
  const int64_t fadeOutFrames = run.frames - run.firstFadeOut;
  EXPECT_GE(fadeOutFrames, 29);
  EXPECT_LE(fadeOutFrames, 31);
  EXPECT_EQ(TLogo::Current, nullptr);
}

TEST_F(TitleTest, HeldMouseButtonSkipsEachLogoRightAfterItStartsToFadeIn) {
  const std::string url = dir.Write("two.xml", "<root>" + Logo(5000) + Logo(5000) + "</root>");
  for (int button : {1, 2}) {
    input::Reset();
    seams::ResetFrameCount();
    // The button is never released during the run, so one press skips both logos.
    input::OnMouseButton(button, true);
    Run run = Show(url);
    EXPECT_EQ(run.shown.size(), 2u);
    EXPECT_EQ(run.frames, 6);  // fade in one step, out one step, done: three flips each
    EXPECT_LE(run.maxAlpha, 0.036f);
  }
}

TEST_F(TitleTest, ShippedLogoFileBesideTheGameShowsItsLogo) {
  input::OnChar('x');  // a typed key skips it once it has started
  Run run = Show("Logo\\logo.xml");
  EXPECT_EQ(run.shown.size(), 1u);
  EXPECT_EQ(run.frames, 3);
}

TEST_F(TitleTest, TitleLayoutIsReadWithoutRegardToCase) {
  TPmTitle title;
  title.InitFromXml(dir.Write("Title.xml",
                              "<PmTitle><TITLE x=\"200\" y=\"330\"/>"
                              "<Butterfly x=\"462\" y=\"350\" active=\"1\"/></PmTitle>"));
  EXPECT_EQ(title.x, 200);
  EXPECT_EQ(title.y, 330);
  EXPECT_EQ(title.butterfly->x, 462);
  EXPECT_EQ(title.butterfly->y, 350);
  EXPECT_EQ(title.butterfly->active, 1);

  TPmTitle bare;  // missing elements leave zeros
  bare.InitFromXml(dir.Write("bare.xml", "<pmtitle><butterfly x=\"5\"/></pmtitle>"));
  EXPECT_EQ(bare.x, 0);
  EXPECT_EQ(bare.butterfly->x, 5);
  EXPECT_EQ(bare.butterfly->active, 0);
}

TEST_F(TitleTest, ButterflyFlapsOnceThroughAllFramesInSixtyFrames) {
  TTitleButterfly b;
  EXPECT_GE(b.timer, 300);
  EXPECT_LE(b.timer, 1000);
  b.image = Strip(40, 40, 12);
  b.active = 1;
  b.timer = 2;
  b.Update();
  EXPECT_EQ(b.anim, 0);
  b.Update();  // the timer runs out: a new wait, and one flap starts
  EXPECT_EQ(b.anim, 1);
  EXPECT_GE(b.timer, 300);
  EXPECT_LE(b.timer, 1000);
  std::set<int> framesShown = {static_cast<int>(b.frame)};
  // The update that started the flap was its first frame, so 58 more make 59; with 12 pictures
  // over 60 frames each shows for about 5.
  for (int i = 1; i < 59; ++i) {
    b.Update();
    framesShown.insert(static_cast<int>(b.frame));
  }
  EXPECT_EQ(b.anim, 1);
  EXPECT_EQ(framesShown.size(), 12u);
  b.Update();  // the 60th frame of the flap ends it
  EXPECT_EQ(b.anim, 0);
  EXPECT_EQ(b.frame, 0.0f);
  b.Update();
  EXPECT_EQ(b.frame, 0.0f);  // resting until the timer runs out again
}

TEST_F(TitleTest, InactiveButterflyNeitherMovesNorShows) {
  TPmTitle title;
  title.image = Strip(400, 140, 1);
  title.butterfly->image = Strip(40, 40, 12);
  // One update away from a flap, so an inactive butterfly that still counted down would be noticed
  // at once.
  title.butterfly->timer = 1;
  title.Update();
  EXPECT_EQ(title.butterfly->timer, 1);
  EXPECT_EQ(title.butterfly->anim, 0);
  gfx::Stats() = {};
  title.Draw();
  EXPECT_EQ(gfx::Stats().draws, 1);  // the title picture alone
  title.butterfly->active = 1;
  gfx::Stats() = {};
  title.Draw();
  EXPECT_EQ(gfx::Stats().draws, 2);
}

class IntroTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    Prepare();
  }
  // The loading-screen objects the intro takes over, and no table yet.
  void Prepare() {
    // The intro releases the bar and the hint pictures when it ends, so a test that runs it twice
    // has to call Prepare again.
    LoadBar = TProgressBar::Create(Strip(300, 30, 1), Strip(280, 20, 1), 400, 550, 0, 100);
    ImgIntroClick1 = Strip(200, 40, 1);
    ImgIntroClick2 = Strip(200, 40, 1);
    MenuTable = nullptr;
    ProfileTable = nullptr;
    ClearMouseHits();
  }
  void TearDown() override {
    // The tables go first, before the base class does its own clearing up.
    MenuTable = nullptr;
    ProfileTable = nullptr;
    TitleTest::TearDown();
  }
};

TEST_F(IntroTest, LoadBarSlidesOffIn35FramesWhileTheHintPulses) {
  TIntro intro;
  // From 550 the bar has 100 pixels to go: 34 updates leave it short of 650 and the 35th gets it
  // there.
  for (int frame = 1; frame <= 34; ++frame) intro.Update();
  EXPECT_LT(LoadBar->y, 650);
  intro.Update();
  EXPECT_GE(LoadBar->y, 650);
  const int gone = LoadBar->y;
  for (int frame = 36; frame <= 61; ++frame) intro.Update();
  EXPECT_EQ(LoadBar->y, gone);  // off screen it stays put

  // The pulse is a cycle of 61 frames: 61 updates bring it back to rest.
  EXPECT_EQ(intro.IntroAngle, 0);
  EXPECT_FLOAT_EQ(intro.IntroScale, 1.0f);
  // Thirty updates reach an angle of 90, where the scale is 1 + 1/30, about 1.033.
  for (int frame = 1; frame <= 30; ++frame) intro.Update();
  EXPECT_EQ(intro.IntroAngle, 90);
  EXPECT_FLOAT_EQ(intro.IntroScale, 1.0f + 1.0f / 30.0f);
  EXPECT_FLOAT_EQ(intro.IntroAlpha, 0.2f);
  EXPECT_EQ(intro.Complete, 0);

  gfx::Stats() = {};
  intro.Draw();
  EXPECT_EQ(gfx::Stats().draws, 2);  // the bar is off screen: only the two hint pictures
  // Scale, alpha and blend mode are shared drawing state; left changed, they would affect whatever
  // is drawn next.
  float sx, sy;
  gfx::GetScale(sx, sy);
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(gfx::GetAlpha(), 1.0f);
  EXPECT_EQ(gfx::GetBlend(), gfx::ALPHABLEND);
}

TEST_F(IntroTest, ClickWithAPlayerOpensTheMenuTable) {
  PlayerName = "Ann";
  for (int button : {1, 2}) {  // a right click ends the intro too
    Prepare();
    TIntro intro;
    intro.Update();
    EXPECT_EQ(intro.Complete, 0);
    Click(button);
    intro.Update();
    EXPECT_EQ(intro.Complete, 1);
    EXPECT_NE(MenuTable, nullptr);
    EXPECT_EQ(ProfileTable, nullptr);
    EXPECT_EQ(LoadBar, nullptr);
    EXPECT_EQ(ImgIntroClick1, nullptr);
    EXPECT_EQ(ImgIntroClick2, nullptr);
  }
}

TEST_F(IntroTest, ClickWithoutAPlayerOpensTheNewPlayerTable) {
  PlayerName = "";
  TIntro intro;
  // Clicked before the first update, so the intro has to react at once.
  Click(1);
  intro.Update();
  EXPECT_EQ(intro.Complete, 1);
  ASSERT_NE(ProfileTable, nullptr);
  EXPECT_EQ(ProfileTable->Mode, TProfileTable::NEW_PROFILE);
  EXPECT_EQ(MenuTable, nullptr);
}
