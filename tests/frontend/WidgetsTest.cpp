/*
 * Checks buttons, sliders, text input, lists, dialogs and sliding tables one at a time, without a
 * menu around them. Input is scripted, an Update consumes it, and the public state is read
 * afterwards; nothing is drawn. The widget tests start from cleared input because the mouse and
 * the key queue are shared state. The table tests subclass the two table bases with counters,
 * which show when the hooks for updating and leaving run in relation to the movement.
 */
#include <gtest/gtest.h>

#include "app/FrameLoop.h"
#include "frontend/Dialogs.h"
#include "frontend/Tables.h"
#include "frontend/Widgets.h"
#include "platform/Input.h"
#include "support/Images.h"
#include "support/Input.h"

namespace {

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input::Reset();
    ResetFrameLoop();
  }
};

}  // namespace

TEST_F(WidgetTest, ButtonHitEdgesAndPressedTiming) {
  auto b = TButton::Create(Strip(100, 40, 3), 50, 60);
  struct {
    // The picture covers 50 to 150 across and 60 to 100 down. The right and lower ends count as
    // hits and so does 49, one pixel to the left; 48, 151 and 101 miss.
    int mx, my;
    uint8_t state;
  } cases[] = {{49, 60, 2}, {150, 100, 2}, {48, 60, 0}, {151, 60, 0}, {100, 101, 0}};
  for (auto c : cases) {
    Mouse(c.mx, c.my, true);
    b->Update();
    EXPECT_EQ(b->State, c.state) << c.mx << "," << c.my;
  }
  Mouse(100, 80, true);
  b->Update();
  EXPECT_TRUE(b->Pressed());
  EXPECT_TRUE(b->Pressed());  // still, until the next update or reset
  Mouse(100, 80);
  b->Update();
  EXPECT_FALSE(b->Pressed());
  EXPECT_EQ(b->State, 1);

  b->SetActiv(0);  // disabled: a click reports nothing
  Mouse(100, 80, true);
  b->Update();
  EXPECT_FALSE(b->Pressed());
  b->SetActiv(1);
  EXPECT_EQ(b->Alpha, 0.0f);
}

TEST_F(WidgetTest, SliderFollowsDragAndClampsAtTheEnds) {
  // Track 200 wide centred at 400, margins 10 and 10: 180 usable pixels from x = 310.
  auto s = TSlider::Create(Strip(200, 20, 1), Strip(16, 16, 1), 400, 300, 10, 10, 0.5f);
  // Pressed on the track: 400 is 90 of 180 pixels past 310, so the value is 0.5.
  input::OnMouseMove(400, 300);
  input::OnMouseButton(1, true);
  UpdateMouse();
  s->Update();
  EXPECT_EQ(s->Activ, 1);
  EXPECT_NEAR(s->GetValue(), 90.0f / 180.0f, 1e-6);
  // 355 is 45 pixels in, giving 0.25, while 20 and 790 lie outside 310 to 490 and clamp to 0 and
  // 1.
  for (auto [mx, v] : {std::pair{355, 45.0f / 180.0f}, {20, 0.0f}, {790, 1.0f}}) {
    Mouse(mx, 500);  // the knob follows even off the track
    s->Update();
    EXPECT_NEAR(s->GetValue(), v, 1e-6) << mx;
  }
  input::OnMouseButton(1, false);
  Mouse(355, 300);
  s->Update();
  EXPECT_EQ(s->Activ, 0);
  EXPECT_EQ(s->GetValue(), 1.0f);
}

TEST_F(WidgetTest, TextFieldEditing) {
  struct Step {
    int key;  // 0: type the characters
    const char32_t* chars;
  };
  struct Case {
    const char* start;
    std::vector<Step> steps;
    const char* text;
    // Counted in characters, not bytes: Zoł takes four bytes in UTF-8 but the caret stands at 3.
    int caret;
  } cases[] = {
      {"", {{0, U"Ann"}}, "Ann", 3},
      {"Ann", {{input::KEY_BACKSPACE, nullptr}}, "An", 2},
      {"Ann", {{input::KEY_LEFT, nullptr}, {input::KEY_LEFT, nullptr}, {0, U"x"}}, "Axnn", 2},
      {"Ann", {{input::KEY_LEFT, nullptr}, {input::KEY_DELETE, nullptr}}, "An", 2},
      {"Ann", {{input::KEY_DELETE, nullptr}}, "Ann", 3},  // at the end: nothing
      {"", {{input::KEY_BACKSPACE, nullptr}}, "", 0},
      {"Zoë", {{input::KEY_BACKSPACE, nullptr}, {0, U"ł"}}, "Zoł", 3},
      {"123456789", {{0, U"0"}}, "123456789", 9},  // full: the tenth waits in the queue
  };
  for (auto& c : cases) {
    auto f = TTextField::Create(nullptr, 0, 0, c.start);
    for (auto& s : c.steps) {
      if (s.key) {
        // Pressed and released before the update, so a tap shorter than a frame must still count.
        input::OnKey(s.key, true);
        input::OnKey(s.key, false);
        f->Update();
      } else {
        for (const char32_t* p = s.chars; *p; ++p) input::OnChar(static_cast<int>(*p));
        for (const char32_t* p = s.chars; *p; ++p) f->Update();
      }
    }
    EXPECT_EQ(f->GetText(), c.text) << c.start;
    EXPECT_EQ(f->carret, c.caret) << c.start;
    // The full field leaves its character queued, which would otherwise be typed into the next
    // field.
    input::FlushKeys();
  }
  // Typed faster than frames are drawn: one update takes them all, up to the limit.
  auto fast = TTextField::Create(nullptr, 0, 0, "A");
  // One character is there already, so eight more fit: up to the 4, which leaves 5 to 8 queued.
  for (char32_t c : std::u32string(U"nnaÿ12345678")) input::OnChar(static_cast<int>(c));
  fast->Update();
  EXPECT_EQ(fast->GetText(), "Annaÿ1234");
  EXPECT_EQ(fast->carret, 9);
  EXPECT_EQ(input::GetChar(), '5');  // the rest waits, as for a full field
  input::FlushKeys();

  auto full = TTextField::Create(nullptr, 0, 0, "123456789");
  input::OnChar('0');
  full->Update();
  EXPECT_EQ(input::GetChar(), '0');
}

TEST_F(WidgetTest, TextBoxSelectionRules) {
  // The last argument is the capacity, three entries, so index 3 below is already past the end and
  // gives an empty string.
  auto box = TTextBox::Create(nullptr, 0, 0, 100, 20, 3);
  box->AddItem("Ann");
  box->AddItem("Bob");
  EXPECT_EQ(box->GetItem(), "Bob");
  box->AddItem("Cy");
  box->AddItem("Dee");  // full: not added, not selected
  EXPECT_EQ(box->GetItemCount(), 3);
  EXPECT_EQ(box->GetItem(), "Cy");
  box->AddItem("Ann");  // full, but an equal string is selected
  EXPECT_EQ(box->GetItem(), "Ann");
  EXPECT_EQ(box->GetItemNum(3), "");
  box->DeleteItem("Cy");  // any deletion selects the first remaining
  EXPECT_EQ(box->GetItem(), "Ann");
  box->SetItem("Bob");
  box->DeleteItem("Ann");
  EXPECT_EQ(box->GetItem(), "Bob");
  box->DeleteItem("Bob");
  EXPECT_EQ(box->GetItem(), "");
}

TEST_F(WidgetTest, DialogFadesAndStaysOnScreen) {
  auto d = TDialogOk::Create(Strip(300, 200, 1), 700, -40);
  // The screen is 800 wide, so a 300 wide dialog at 700 is moved back to 500.
  EXPECT_EQ(d->x, 500);
  EXPECT_EQ(d->y, 0);
  d->SetButton(Strip(142, 56, 2), 10, 100);
  int frames = 0;
  while (d->State != 0 && frames < 50) d->Update(), ++frames;
  EXPECT_EQ(frames, 11);
  // The button sits at 10, 100 inside the dialog and is 142 by 56, so 20, 120 hits it.
  Mouse(d->x + 20, d->y + 120, true);
  d->Update();
  EXPECT_EQ(d->State, 2);
  frames = 0;
  while (!d->Complete && frames < 50) d->Update(), ++frames;
  EXPECT_EQ(frames, 11);
  EXPECT_EQ(d->Active, 0);
  auto wide = TDialogOk::Create(Strip(900, 100, 1), 50, 50);
  // Wider than the screen: 800 - 900 would be negative, and the left edge wins.
  EXPECT_EQ(wide->x, 0);
}

namespace {

struct ProbeTable : TTable_A {
  int updates = 0, exits = 0;
  void UpdateTable() override { ++updates; }
  void ExitTable() override { ++exits; }
};

struct ProbeTableB : TTable_B {
  int exits = 0;
  void ExitTable() override { ++exits; }
};

// Arguments for Set, then where the table should rest and in how many moving frames it should get
// there.
struct SlideCase {
  float a, b, c;
  float rest;
  int frames;
};

// Shows a table set up as the case says and updates it until it rests; returns the frames in
// which `pos` moved.
template <typename T>
int ShowUntilRest(T& t, const SlideCase& c, const float& pos) {
  t.Set(c.a, c.b, c.c, 1);
  t.Show();
  int frames = 0, moving = 0;
  while (t.state == 0 && frames < 100) {
    const float before = pos;
    t.Update(), ++frames;
    // Counts only frames with a change, since a table can stand still for a while before its state
    // leaves 0. The reference pos is the table's own x or y, so it changes under the loop.
    moving += pos != before;
  }
  return moving;
}

}  // namespace

TEST(Tables, SlideToRestInTheTabledFrames) {
  const SlideCase cases[] = {{245, -280, 38, 140.2f, 22},
                             {250, -180, 35, 178, 20},
                             {210, -300, 35, 58, 20},
                             {245, -247, 37, 152, 21}};
  for (auto c : cases) {
    ProbeTable t;
    int frames = ShowUntilRest(t, c, t.y);
    EXPECT_NEAR(t.y, c.rest, 0.01) << c.b;
    EXPECT_EQ(frames, c.frames) << c.b;
    EXPECT_EQ(t.updates, 0);
    t.Update();
    EXPECT_EQ(t.updates, 1);
    t.Hide();
    frames = 0;
    while (!t.Complete && frames < 100) t.Update(), ++frames;
    EXPECT_EQ(t.y, c.b);  // ends exactly where it started
    EXPECT_EQ(t.exits, 1);
    EXPECT_EQ(t.updates, 1);  // never while moving
  }
  const SlideCase casesB[] = {
      {-450, 100, 49, 175, 25}, {-455, 100, 49, 170, 25}, {-550, 70, 51, 126, 26}};
  for (auto c : casesB) {
    ProbeTableB t;
    int frames = ShowUntilRest(t, c, t.x);
    EXPECT_NEAR(t.x, c.rest, 0.01) << c.a;
    EXPECT_EQ(frames, c.frames) << c.a;
    t.Hide();
    while (!t.Complete && frames < 300) t.Update(), ++frames;
    // Unlike the tables above, these do not return to their start but leave on the right, at x
    // 800.
    EXPECT_EQ(t.x, 800.0f);
    EXPECT_EQ(t.exits, 1);
  }
}

TEST(Tables, StillTableBecomesInteractiveOnceDimmed) {
  ProbeTable t;
  // Nothing slides here, so the dimming to 0.5 alone decides when state leaves 0, and that takes
  // ten frames or more.
  t.Set(0, 100, 0, 0);
  t.Show();
  int frames = 0;
  while (t.state == 0 && frames < 100) t.Update(), ++frames;
  EXPECT_EQ(t.y, 100.0f);
  EXPECT_EQ(t.alpha, 0.5f);
  EXPECT_GE(frames, 10);
}
