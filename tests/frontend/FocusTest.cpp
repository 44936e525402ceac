// The keyboard focus on the menu's tables: where each key takes it, where it wraps, what
// Escape does, and that the mouse still works as before once it moves.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "boards/frame/PauseTable.h"
#include "frontend/MenuTablesFixture.h"
#include "frontend/OptionsTables.h"
#include "frontend/ProfileTable.h"
#include "frontend/SelectLevel.h"

namespace {

using input::KEY_DOWN, input::KEY_ESCAPE, input::KEY_LEFT, input::KEY_RIGHT, input::KEY_TAB,
    input::KEY_UP, input::KEY_ENTER, input::KEY_SHIFT;

// A key, then which button holds the focus after one frame ("" when none of them).
struct Move {
  int key;
  const char* focused;
};

// Adds the pictures the tables need and a helper that checks a whole route of keys. In the tables
// below, state 1 means in place and 2 means leaving.
class FocusTest : public MenuTablesTest {
 protected:
  void SetUp() override {
    MenuTablesTest::SetUp();
    // Yes and No share one strip of three frames; the wide menu buttons have two.
    ImgBtnYes = ImgBtnNo = Strip(142, 56, 3);
    ImgMenuTable = Strip(340, 300);
    for (auto* img : {&ImgBtnStart, &ImgBtnFreePlay, &ImgBtnOptions, &ImgBtnExit, &ImgBtnResume,
                      &ImgBtnMainMenu})
      *img = Strip(256, 56, 2);
  }

  // Plays the moves on an object in place and checks the focus after each, by name.
  template <typename T>
  void Walk(T& t, const std::vector<std::pair<std::string, TButton*>>& names,
            const std::vector<Move>& moves) {
    HitKey(KEY_SHIFT);  // nothing yet: Shift alone is no action
    for (const Move& m : moves) {
      HitKey(m.key);
      Frame(t);
      std::string now;
      // Names of all focused buttons are joined, so two at once give "yesno" and fail. Buttons may
      // share a name where either one will do.
      for (const auto& [name, b] : names)
        if (b->Focus) now += name;
      EXPECT_EQ(now, m.focused) << "after key " << m.key;
    }
  }
};

TEST_F(FocusTest, QuitTableStartsOnNoWrapsAndEscapeSaysNo) {
  ShowQuitTable();
  // The global holds the table by its base type, so the cast is needed to reach its buttons.
  auto& q = static_cast<TQuitTable&>(*QuitTable);
  SlideIn(q);
  Walk(q, {{"yes", q.btnYes.get()}, {"no", q.btnNo.get()}},
       {{KEY_DOWN, "no"},  // the first key only shows the focus
        {KEY_LEFT, "yes"},
        {KEY_LEFT, "no"},  // nothing further left: round to the other end
        {KEY_TAB, "yes"},
        {KEY_TAB, "no"}});
  EXPECT_EQ(q.btnNo->State, 1) << "the focused button wears the hover look";
  EXPECT_EQ(q.btnYes->State, 0);
  HitKey(KEY_ESCAPE);
  Frame(q);
  EXPECT_EQ(q.state, 2) << "Escape is No: the table leaves";
  // Leaving alone does not tell which button answered; Quit still at 0 does.
  EXPECT_EQ(q.Quit, 0);
}

TEST_F(FocusTest, MenuTableWalksDownAndRoundAndEnterPresses) {
  ShowMenuTable();
  TMenuTable& m = *MenuTable;
  SlideIn(m);
  const std::vector<std::pair<std::string, TButton*>> names = {{"start", m.btnStart.get()},
                                                               {"free", m.btnFreePlay.get()},
                                                               {"options", m.btnOptions.get()},
                                                               {"exit", m.btnExit.get()}};
  // The first key shows the focus on start without moving it. Right has no neighbour in this
  // single column and steps on as Down does, from exit round to start.
  Walk(m, names,
       {{KEY_DOWN, "start"},
        {KEY_DOWN, "free"},
        {KEY_DOWN, "options"},
        {KEY_DOWN, "exit"},
        {KEY_DOWN, "start"},
        {KEY_UP, "exit"},
        {KEY_RIGHT, "start"}});
  input::OnKey(KEY_SHIFT, true);
  HitKey(KEY_TAB);
  Frame(m);
  input::OnKey(KEY_SHIFT, false);
  EXPECT_EQ(m.btnExit->Focus, 1) << "Shift+Tab goes back";
  // From exit, two steps up pass options and end on free.
  HitKey(KEY_UP);
  HitKey(KEY_UP);  // two presses inside one frame both count
  Frame(m);
  EXPECT_EQ(m.btnFreePlay->Focus, 1);
  HitKey(KEY_ENTER);
  Frame(m);
  EXPECT_EQ(m.state, 2);
  EXPECT_EQ(m.Action, FREEPLAY);
  EXPECT_EQ(PlayMode, PLAY_FREEPLAY);
}

TEST_F(FocusTest, EscapeOnTheMenuAsksToQuit) {
  ShowMenuTable();
  SlideIn(*MenuTable);
  HitKey(KEY_ESCAPE);
  Frame(*MenuTable);
  // Escape only raises the question; nothing is answered yet.
  EXPECT_NE(QuitTable, nullptr);
  EXPECT_EQ(QuitShown, 1);
}

TEST_F(FocusTest, TheMouseTakesOverWhenItMoves) {
  ShowQuitTable();
  auto& q = static_cast<TQuitTable&>(*QuitTable);
  SlideIn(q);
  Frame(q);  // places the buttons
  // 60 and 25 pixels in from the corner is well inside a picture of 142 x 56.
  const int yesX = q.btnYes->x + 60, yesY = q.btnYes->y + 25;
  Mouse(yesX, yesY);
  HitKey(KEY_TAB);  // shows the focus, on No, while the mouse rests on Yes
  // Several frames, so that a mouse at rest cannot win the lead back later either.
  for (int i = 0; i < 10; ++i) Frame(q);
  EXPECT_EQ(q.btnYes->State, 0) << "keys lead: the button under the resting mouse is not lit";
  EXPECT_EQ(q.btnNo->State, 1);
  // One pixel of movement is enough to hide the focus and light the button under the mouse.
  Mouse(yesX + 1, yesY);
  Frame(q);
  EXPECT_FALSE(input::FocusShown());
  EXPECT_EQ(q.btnYes->State, 1);
  EXPECT_EQ(q.btnNo->State, 0);
}

TEST_F(FocusTest, ProfileListTakesUpAndDownTheButtonsTheRest) {
  // The name is set before each save, giving the list three profiles.
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    PlayerName = name;
    ResetProfile();
    SaveProfile();
  }
  // Starting in the middle leaves a neighbour on either side for Up and Down.
  PlayerName = "Bob";
  ShowProfileTable();
  TProfileTable& t = *ProfileTable;
  SlideIn(t);
  // Down leaves the focus on OK because the list takes it; its effect is checked on the list
  // afterwards.
  Walk(t,
       {{"ok", t.btnOk.get()},
        {"cancel", t.btnCancel.get()},
        {"new", t.btnNew.get()},
        {"delete", t.btnDelete.get()}},
       {{KEY_TAB, "ok"}, {KEY_DOWN, "ok"}, {KEY_LEFT, "cancel"}, {KEY_TAB, "ok"}});
  EXPECT_EQ(t.TextBox->GetItem(), "Cy") << "Down chose the next name";
  // From Cy: Down stays on Cy, then Up goes to Bob and Up again to Ann.
  for (int key : {KEY_DOWN, KEY_UP, KEY_UP}) {  // the last name stays the last
    HitKey(key);
    Frame(t);
  }
  EXPECT_EQ(t.TextBox->GetItem(), "Ann");
  // Enter presses OK, which still holds the focus, and so takes the name chosen in the list.
  HitKey(KEY_ENTER);
  Frame(t);
  EXPECT_EQ(PlayerName, "Ann");
  EXPECT_EQ(t.state, 2);
}

TEST_F(FocusTest, ANameKeepsItsSpaceAndArrowsAndDeletingAsksWithCancelFirst) {
  PlayerName = "Ann";
  ResetProfile();
  SaveProfile();
  ShowProfileTable();
  TProfileTable& t = *ProfileTable;
  SlideIn(t);
  HitKey(KEY_TAB);
  Frame(t);
  HitKey(KEY_TAB);  // OK, Delete
  Frame(t);
  ASSERT_EQ(t.btnDelete->Focus, 1);
  HitKey(KEY_ENTER);
  Frame(t);
  ASSERT_EQ(t.Mode, TProfileTable::CONFIRM_DELETE);
  // The focus is checked one frame after the mode changed, once the table has updated in its new
  // mode.
  Frame(t);
  EXPECT_EQ(t.btnCancel->Focus, 1) << "a deletion is not one key away";
  HitKey(KEY_ESCAPE);
  Frame(t);
  ASSERT_EQ(t.Mode, TProfileTable::Main);

  input::OnKey(KEY_SHIFT, true);  // Up and Down are the list's: back along the ring to New
  HitKey(KEY_TAB);
  // Shift is released before the frame runs, yet the Tab still goes back: its direction is settled
  // when the key is hit.
  input::OnKey(KEY_SHIFT, false);
  Frame(t);
  ASSERT_EQ(t.btnNew->Focus, 1);
  HitKey(KEY_ENTER);
  Frame(t);
  ASSERT_EQ(t.Mode, TProfileTable::NEW_PROFILE);
  for (char32_t c : std::u32string(U"Al")) {
    Type(c);
    Frame(t);
  }
  // The key and the typed character arrive separately. The blank in the name comes from the " Bo"
  // typed next, so this hit must add nothing and press nothing.
  HitKey(input::KEY_SPACE);  // typed as a letter, not a press
  for (char32_t c : std::u32string(U" Bo")) {
    Type(c);
    Frame(t);
  }
  HitKey(KEY_LEFT);  // the caret moves, the focus stays
  Frame(t);
  // The caret stands before the last letter of "Al Bo", which makes "Al Bxo".
  Type(U'x');
  Frame(t);
  EXPECT_EQ(t.TextField->GetText(), "Al Bxo");
  // Focus on OK with the mode unchanged shows that neither Space nor Left reached the buttons.
  EXPECT_EQ(t.btnOk->Focus, 1);
  EXPECT_EQ(t.Mode, TProfileTable::NEW_PROFILE);
  HitKey(KEY_ESCAPE);
  Frame(t);
  EXPECT_EQ(t.Mode, TProfileTable::Main) << "Escape is Cancel";
  Frame(t);
  HitKey(input::KEY_SPACE);
  // Asks the input layer directly, with no frame in between to act on the press.
  EXPECT_EQ(input::ActionHit(input::ACT_OK), 1) << "out of the name, Space presses again";
}

TEST_F(FocusTest, PaceChoiceHasNoEscape) {
  ShowRelaxModeDialog();
  TRelaxModeDialog& d = *RelaxModeDialog;
  SlideIn(d);
  // Escape between the two Rights neither moves nor hides the focus: the second Right goes on from
  // relax to timed.
  Walk(d, {{"relax", d.btnRelax.get()}, {"timed", d.btnTimed.get()}},
       {{KEY_RIGHT, "relax"}, {KEY_ESCAPE, "relax"}, {KEY_RIGHT, "timed"}});
  EXPECT_EQ(d.state, 1) << "the pace must be chosen";
  HitKey(KEY_ENTER);
  Frame(d);
  EXPECT_EQ(d.state, 2);
  EXPECT_EQ(RelaxMode, 0);
  EXPECT_EQ(PaceDue, 0);
}

TEST_F(FocusTest, LevelSelectionPhotosArrowsAndButtons) {
  ShowSelectLevel();
  TSelectLevel& s = *SelectLevel;
  Mouse(0, 0);
  // The limit of 100 frames turns a photo that never arrives into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 100 && s.Foto3->state != 2; ++i) Frame(s);
  ASSERT_EQ(s.SL_State, 1);
  // A photo is not a button itself; its Key member stands for it among the focusable buttons.
  const std::vector<std::pair<std::string, TButton*>> names = {
      {"match3", &s.Foto1->Key},   {"collapse", &s.Foto2->Key},  {"puzzle", &s.Foto3->Key},
      {"left", s.btnArrowL.get()}, {"right", s.btnArrowR.get()}, {"back", s.btnSLBack.get()},
      {"play", s.btnSLPlay.get()}};
  // Level 1 of three: the left arrow is off and never takes the focus.
  Walk(s, names,
       {{KEY_LEFT, "play"},
        {KEY_LEFT, "puzzle"},
        {KEY_LEFT, "collapse"},
        {KEY_UP, "right"},
        {KEY_LEFT, "collapse"}});
  // The walk ended on the collapse photo, so this press must choose that game.
  HitKey(KEY_ENTER);
  Frame(s);
  Frame(s);  // the photo takes the press in its next update
  EXPECT_EQ(TFreePlay::ActiveGame, 1);
  HitKey(KEY_ESCAPE);
  Frame(s);
  EXPECT_EQ(s.SL_State, 2) << "Escape is Back";
}

TEST_F(FocusTest, OptionsSlidersTakeLeftAndRightAndBoxesTakeEnter) {
  // Known starting values make one slider step and one tick of the box measurable.
  Sound::SetVolume(0.5f);
  RelaxMode = 0;
  ShowOptionsTable();
  TOptionsTable& o = *OptionsTable;
  SlideIn(o);
  // Both language arrows carry one name, since the walk only needs to know that the focus is on
  // that row.
  const std::vector<std::pair<std::string, TButton*>> names = {
      {"sound", &o.SoundSlider->Key},     {"music", &o.MusicSlider->Key},
      {"full", &o.FullScreenBox->Key},    {"sharp", &o.SharpPixelsBox->Key},
      {"relax", &o.RelaxModeBox->Key},    {"language", o.btnLanguageL.get()},
      {"language", o.btnLanguageR.get()}, {"ok", o.btnOk.get()}};
  Walk(o, names, {{KEY_UP, "ok"}, {KEY_UP, "language"}, {KEY_UP, "relax"}});
  HitKey(KEY_ENTER);
  Frame(o);
  EXPECT_EQ(RelaxMode, 1) << "Enter ticks the box";
  // The focus is already shown, so here the first key moves at once, from relax to sharp. The
  // final Right stays on sound and changes the volume instead.
  Walk(o, names,
       {{KEY_UP, "sharp"},
        {KEY_UP, "full"},
        {KEY_UP, "music"},
        {KEY_UP, "sound"},
        {KEY_RIGHT, "sound"}});
  EXPECT_NEAR(Sound::GetVolume(), 0.6f, 1e-5) << "Right turned the sound up a tenth";
  // Two presses before one frame both count: 0.6 - 2 * 0.1 = 0.4.
  HitKey(KEY_LEFT);
  HitKey(KEY_LEFT);
  Frame(o);
  EXPECT_NEAR(Sound::GetVolume(), 0.4f, 1e-5);
  HitKey(KEY_ESCAPE);
  Frame(o);
  EXPECT_EQ(o.state, 2) << "Escape is OK";
}

TEST_F(FocusTest, PauseTableOptionsAndBack) {
  ImgPauseTable = Strip(310, 290);
  OpenPauseTable();
  TPauseTable& p = *PauseTable;
  SlideIn(p);
  Walk(p,
       {{"resume", p.btnResume.get()}, {"options", p.btnOptions.get()}, {"menu", p.btnMenu.get()}},
       {{KEY_DOWN, "resume"}, {KEY_DOWN, "options"}});
  HitKey(KEY_ENTER);
  Frame(p);
  ASSERT_NE(OptionsTable, nullptr);
  // Only the pause table is given frames; it passes them on to the options table that it opened.
  for (int i = 0; i < 100 && OptionsTable->state != 1; ++i) Frame(p);
  HitKey(KEY_ESCAPE);  // the options' OK, not the pause table's Resume
  Frame(p);
  EXPECT_EQ(OptionsTable->state, 2);
  // The pause table must stay in place, or one Escape would have closed both.
  EXPECT_EQ(p.state, 1);
  // Both tables are globals and would outlive the test. The options go first, while the table that
  // drives them still exists.
  OptionsTable.reset();
  PauseTable.reset();
}

}  // namespace

TEST_F(FocusTest, EarnedTrophiesTakeTheFocusAndShowTheirNames) {
  // Trophy pictures are numbered from 1 to 7.
  for (int n = 1; n <= 7; ++n) ImgTrophy[n] = Strip(60, 60);
  ImgBtnOk = Strip(142, 56, 3);
  TAdventure::Stage = 8;  // past the stages of the first two trophies only
  GameFinished = 0;
  ShowTrophyTable();
  TTrophyTable& t = *TrophyTable;
  SlideIn(t);
  auto it = t.TrophyList.begin();
  TTrophy& first = **it++;
  TTrophy& second = **it++;
  // Tab from the second trophy returns to OK. Had an unearned trophy taken the focus, no listed
  // name would match and the check would fail.
  Walk(t, {{"ok", t.btnOk.get()}, {"first", &first.Key}, {"second", &second.Key}},
       {{KEY_TAB, "ok"}, {KEY_TAB, "first"}, {KEY_TAB, "second"}, {KEY_TAB, "ok"}});
  HitKey(KEY_TAB);
  // Thirty frames bring the first name up and let anything the second gained during the walk fade
  // back to 0.
  for (int i = 0; i < 30; ++i) Frame(t);
  EXPECT_GT(first.alpha, 0.9f) << "the focused trophy shows its name";
  EXPECT_EQ(second.alpha, 0.0f);
  HitKey(KEY_ENTER);
  Frame(t);
  EXPECT_EQ(t.state, 1) << "Enter on a trophy does not close the table";
}

TEST_F(FocusTest, APadConfirmsAFreeNameWhereItCannotTypeOne) {
  GameText.Map["PLAYER"] = "Player";
  // "Player" is saved as taken, so the table has to look for another name.
  PlayerName = "Player";
  ResetProfile();
  SaveProfile();
  ShowNewPlayerTable();
  TProfileTable& t = *ProfileTable;
  SlideIn(t);
  // Press and release both come before the frame, and the press must still count.
  input::OnPadButton(SDL_CONTROLLER_BUTTON_A, true);
  input::OnPadButton(SDL_CONTROLLER_BUTTON_A, false);
  Frame(t);
  EXPECT_EQ(t.TextField->GetText(), "Player 2") << "the first free one";
  // The first press only filled in the name; this one accepts it.
  input::OnPadButton(SDL_CONTROLLER_BUTTON_A, true);
  input::OnPadButton(SDL_CONTROLLER_BUTTON_A, false);
  Frame(t);
  EXPECT_EQ(PlayerName, "Player 2");

  // From the keyboard the same: one Enter offers, the next confirms.
  ShowNewPlayerTable();
  // Showing the table again builds a new one, so a fresh reference is needed; t belongs to the one
  // before.
  TProfileTable& again = *ProfileTable;
  SlideIn(again);
  HitKey(KEY_ENTER);
  Frame(again);
  // "Player" and "Player 2" are both taken by now, which also shows that the pad's choice was
  // saved.
  EXPECT_EQ(again.TextField->GetText(), "Player 3");
  EXPECT_EQ(PlayerName, "Player 2") << "not confirmed by the Enter that asked";
  HitKey(KEY_ENTER);
  Frame(again);
  EXPECT_EQ(PlayerName, "Player 3");
}
