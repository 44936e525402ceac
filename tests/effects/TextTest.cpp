/*
 * Steps floating text through its delay, the letters' fade-in, the stay and their departure, one
 * TText::Update per frame. Create enters the text in the static TextList, and Update moves the
 * texts there and removes the finished ones. Timers on the text and on each letter stagger the
 * motion, so the tests count frames exactly; where a letter's speed or fade is random, they check
 * ranges or set the values by hand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/BitmapFont.h"
#include "effects/Text.h"
#include "platform/Random.h"
#include "platform/Stream.h"

namespace {

// A measuring-only font: "A" advances 10, "B" 12, every glyph is followed by 2 pixels.
std::shared_ptr<TBitmapFont> TestFont() {
  // One file per process: test cases run in parallel, in this and other build trees.
  const auto path = std::filesystem::temp_directory_path() /
                    ("palmora_fx_text_" + std::to_string(getpid()) + ".fnt");
  // The padding comes out as PaddingH 2, which SetUp asserts because the expected widths build on
  // it. No page picture is written: only the measures are used.
  io::SaveText(path.string(), R"(<?xml version="1.0"?>
<font>
  <info size="20" padding="1,0,1,0"/>
  <common pages="1"/>
  <pages><page id="0" file="missing.png"/></pages>
  <chars count="3">
    <char id="63" x="0" y="0" width="8" height="20" xoffset="0" yoffset="0" xadvance="8" page="0"/>
    <char id="65" x="0" y="0" width="10" height="20" xoffset="0" yoffset="0" xadvance="10" page="0"/>
    <char id="66" x="0" y="0" width="12" height="20" xoffset="0" yoffset="0" xadvance="12" page="0"/>
  </chars>
</font>)");
  // The descriptor must be read before it is removed.
  auto font = TBitmapFont::Create(path.string());
  std::filesystem::remove(path);
  return font;
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rnd::Seed(99);
    // The list outlives a test, so it is emptied on both sides; a leftover text would upset the
    // size checks.
    TText::TextList.clear();
    font = TestFont();
    ASSERT_EQ(font->PaddingH, 2);
  }
  void TearDown() override { TText::TextList.clear(); }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) TText::Update();
  }
  std::shared_ptr<TBitmapFont> font;
};

TEST_F(TextTest, LettersAreLaidOutCentredAndStartSmallAndInvisible) {
  auto t = TText::Create(font, "AB", 100, 50, 0);
  ASSERT_EQ(TText::TextList.size(), 1u);
  EXPECT_EQ(t->CharCount, 2);
  EXPECT_EQ(t->Timer, 5 * 2 + 80);
  ASSERT_EQ(t->CharList.size(), 2u);
  const TChar& a = t->CharList.front();
  const TChar& b = t->CharList.back();
  // Half of 24 to the left of 100 puts "A" at 88 and "B" at 100.
  EXPECT_EQ(a.x, 100 - 24 / 2);  // 10 + 2 + 12 wide
  EXPECT_EQ(b.x, a.x + 12);
  EXPECT_EQ(b.Char, "B");
  EXPECT_EQ(a.y, 50);
  EXPECT_EQ(a.Scale, 2);
  EXPECT_EQ(a.Alpha, 0);
  EXPECT_EQ(a.Timer, 0);
  EXPECT_EQ(b.Timer, 5);
  for (const TChar& c : t->CharList) {
    EXPECT_GE(c.Speed, -4);
    EXPECT_LE(c.Speed, -1.5f);
    EXPECT_GE(c.AlphaDelta, 0.005f);
    EXPECT_LE(c.AlphaDelta, 0.02f);
  }
}

TEST_F(TextTest, CharactersBeyondAsciiAreOneLetterEach) {
  auto t = TText::Create(font,
                         "A\xC3\xA9"
                         "B",
                         0, 0, 0);  // "AéB"
  EXPECT_EQ(t->CharCount, 3);
  EXPECT_EQ(std::next(t->CharList.begin())->Char, "\xC3\xA9");
  // Three letters in four bytes: the time is 5 * 3 + 80, by letters and not by bytes.
  EXPECT_EQ(t->Timer, 95);
}

TEST_F(TextTest, PhasesFollowTheDelayTheStayAndTheLetterGaps) {
  const int n = 3;
  auto t = TText::Create(font, "ABA", 400, 100, 10);
  Frames(10);  // the delay: nothing moves
  EXPECT_EQ(t->Del, 0);
  EXPECT_EQ(t->CharList.front().Alpha, 0);

  const TChar& first = t->CharList.front();
  const TChar& last = t->CharList.back();
  Frames(1);
  // At 0.04 a frame, alpha reaches 1 and scale falls from 2 to 1 after 25 frames.
  EXPECT_NEAR(first.Alpha, 0.04f, 1e-6f);
  EXPECT_NEAR(first.Scale, 1.96f, 1e-6f);
  Frames(5 * (n - 1) - 2);
  EXPECT_EQ(last.Alpha, 0);
  Frames(1);  // the last letter starts 5 (n - 1) frames into the text
  EXPECT_GT(last.Alpha, 0);
  Frames(30);
  EXPECT_NEAR(first.Alpha, 1, 0.05f);
  EXPECT_NEAR(first.Scale, 1, 0.05f);

  // This is 54 frames, 94 since the delay ended, one short of the text's 5 * 3 + 80 = 95.
  Frames(5 * n + 80 - 1 - 5 * (n - 1) - 30);
  EXPECT_EQ(t->Destroy, 0);
  const float y = first.y;
  Frames(1);  // the stay is over: letters leave 4 frames apart, from the left
  EXPECT_EQ(t->Destroy, 1);
  EXPECT_EQ(std::next(t->CharList.begin())->Timer, 4);
  EXPECT_EQ(last.Timer, 8);
  Frames(1);
  EXPECT_LT(first.y, y);  // jumping up
  EXPECT_EQ(last.y, y);

  // Even the slowest fade, 0.005 a frame, takes about 200 frames. The references into CharList
  // must not be read after this.
  Frames(2000);
  EXPECT_TRUE(TText::TextList.empty());
}

TEST_F(TextTest, LettersAboveTheScreenStayUntilTransparent) {
  auto t = TText::Create(font, "AB", 400, 100, 0);
  // Ends the stay at the next update, so the letters leave with the values set by hand below.
  t->Timer = 1;
  for (TChar& c : t->CharList)
    c.Alpha = 1, c.Timer = 0, c.Gravity = 0, c.Speed = -20, c.AlphaDelta = 0.01f;
  // At 20 pixels a frame the letters are far above the screen, with only about half their alpha
  // spent.
  Frames(50);
  ASSERT_EQ(t->CharCount, 2);
  EXPECT_LT(t->CharList.front().y, -500);
  Frames(100);
  EXPECT_TRUE(TText::TextList.empty());

  auto falling = TText::Create(font, "A", 400, 800, 0);
  falling->Timer = 1;
  TChar& c = falling->CharList.front();
  // Without a fade only the lower edge can remove the letter, and one step from 800 to 840 passes
  // it.
  c.Alpha = 1, c.Speed = 40, c.AlphaDelta = 0;
  Frames(2);
  EXPECT_TRUE(TText::TextList.empty());  // below 830
}

TEST_F(TextTest, EmptyTextLeavesAtItsFirstUpdateAfterTheDelay) {
  auto t = TText::Create(font, "", 400, 100, 2);
  EXPECT_EQ(t->CharCount, 0);
  Frames(2);
  EXPECT_EQ(TText::TextList.size(), 1u);
  // With no letters to show, the text goes without the stay of 80 frames.
  Frames(1);
  EXPECT_TRUE(TText::TextList.empty());
}

}  // namespace
