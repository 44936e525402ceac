// The tips on the three boards with the built archive: the board plays while the tutorial
// counts and stands still from the Shaman's arrival until she has gone, the board's triggers,
// tips without a subject, the puzzle's two-page tip, and every level-start tip seen on screen
// without covering what it explains.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "adventure/Level.h"
#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseResources.h"
#include "boards/collapse/CollapseScreen.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/TimeBar.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Resources.h"
#include "boards/match3/Match3Screen.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "boards/puzzle/PuzzleResources.h"
#include "boards/puzzle/PuzzleScreen.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"
#include "side/CollapseTips.h"
#include "side/Match3Tips.h"
#include "side/PuzzleTips.h"
#include "support/BuiltGame.h"

namespace {

// The three boards have no common class, only free functions of the same shape. Collected here,
// they let one fixture run any of them: `load`, `loadLevel` and `update` for tests that step by
// hand, `loop` for tests that run the whole screen.
struct Board {
  const char* name;
  uint8_t state;
  uint8_t game;  // free play's number of the game
  void (*load)();
  void (*free)();
  void (*loadLevel)();
  void (*update)();
  void (*draw)();
  void (*loop)();
};

// This table and the two below must outlive the tests, because the fixture and the screen cases
// keep pointers to them.
const Board kMatch3{.name = "match3",
                    .state = STATE_MATCH3,
                    .game = 0,
                    .load = LoadMatch3Resources,
                    .free = FreeMatch3Resources,
                    .loadLevel = Match3LoadLevel,
                    .update = Match3Update,
                    .draw = Match3Draw,
                    .loop = Match3Loop};
const Board kCollapse{.name = "collapse",
                      .state = STATE_COLLAPSE,
                      .game = 1,
                      .load = LoadCollapseResources,
                      .free = FreeCollapseResources,
                      .loadLevel = CollLoadLevel,
                      .update = CollUpdate,
                      .draw = CollDraw,
                      .loop = CollLoop};
const Board kPuzzle{.name = "puzzle",
                    .state = STATE_PUZZLE,
                    .game = 2,
                    .load = LoadPuzzleResources,
                    .free = FreePuzzleResources,
                    .loadLevel = PuzzleLoadLevel,
                    .update = PuzzleUpdate,
                    .draw = PuzzleDraw,
                    .loop = PuzzleLoop};

struct Rect {
  int x, y, w, h;
  // The right and bottom edges lie outside: a box with x = 10 and w = 5 holds 10 to 14 but not 15.
  // A corner pixel is therefore tested at x + w - 1.
  bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class TipBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves SetUp here and the test body does not run, but TearDown still does.
    if (files::FileType("Data.pak") != files::FILETYPE_FILE) GTEST_SKIP() << "no Data.pak here";
    StartOnBuiltArchive();
    ResetProfile();  // a new player: every tip is still to show
    PlayMode = PLAY_FREEPLAY;
  }

  void TearDown() override {
    seams::SetFlipHook(nullptr);
    // `board` is set by Open, so it is null after a skip and in the tests that run a board's own
    // loop.
    if (board) board->free();
    CurrentTutorial = nullptr;
  }

  static void Choose(const Board& b, int level) {
    TFreePlay::ActiveGame = b.game;
    // Each game has its own chosen level. All three get the same number, so GetLevel finds the
    // wanted one whichever game is active; the choice therefore has to come before that call.
    TFreePlay::ActiveLevel1 = TFreePlay::ActiveLevel2 = TFreePlay::ActiveLevel3 = level;
    CurrentLevel = TFreePlay::GetLevel();
    GameState = NextState = b.state;
  }

  // The board's set and the free-play level, stepped by hand.
  void Open(const Board& b, int level) {
    Choose(b, level);
    // Recorded before loading, so that TearDown frees the resources even if the test stops early.
    board = &b;
    b.load();
    b.loadLevel();
  }

  // One frame of the board's logic with this frame's input.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; i++) {
      // The input is taken in before the board's logic, so a click sent before Step counts in that
      // very frame.
      UpdateMouse();
      board->update();
    }
  }

  // Null when there is no tutorial, while it is still counting down with no tip, and when its tip
  // is not active. A tip that is still fading in or out is returned as well, so callers that need
  // it fully shown also check that State is 0. The pointer belongs to the tutorial and must not be
  // kept beyond it.
  static TTip* Shown() {
    if (!CurrentTutorial || !CurrentTutorial->Tip || !CurrentTutorial->Tip->Active) return nullptr;
    return CurrentTutorial->Tip.get();
  }

  // Steps until a tip is fully shown; null when none comes within the frames.
  TTip* StepToTip(int frames = 300) {
    // Looks before it steps, so a tip that is already up is returned without moving the board on
    // by a frame.
    for (int i = 0; i < frames; i++) {
      if (TTip* tip = Shown(); tip && tip->State == 0) return tip;
      Step();
    }
    return nullptr;
  }

  static void ClickAt(int x, int y) {
    input::OnMouseMove(x, y);
    input::OnMouseButton(1, true);
    input::OnMouseButton(1, false);
  }

  // A click on the OK button of the tip on screen, seen in the next frame.
  void PressOk() {
    TTip* tip = Shown();
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_NE(tip, nullptr);
    ClickAt(tip->Button->x + 60, tip->Button->y + 25);
    Step();
  }

  // Kept as pictures when PALMORA_TIP_SHOTS names a folder, to look at by hand.
  static void Keep(const std::string& name, const std::vector<uint8_t>& rgba) {
    const char* folder = std::getenv("PALMORA_TIP_SHOTS");
    if (!folder || rgba.empty()) return;
    std::ofstream out(std::string(folder) + "/" + name + ".ppm", std::ios::binary);
    // PPM has no alpha channel, so three of every four bytes are written. The header fixes the
    // size at 800 by 600, which the captured screen must match.
    out << "P6 800 600 255\n";
    for (size_t i = 0; i < rgba.size(); i += 4)
      out.write(reinterpret_cast<const char*>(&rgba[i]), 3);
  }

  // A tip on the board as it stands, opening in the next frame: it must point at the cell
  // whose centre is (x, y), and its box and the Shaman must leave that point visible.
  void ExpectTipAt(const std::shared_ptr<TBoardTip>& tip, int x, int y, const std::string& name) {
    SCOPED_TRACE(name);
    // A countdown of 1 makes the tip open in the very next Step. Assigning it also replaces any
    // tutorial that the level queued when it was loaded, so no other tip can get in the way.
    CurrentTutorial = TGameTutorial::Create(1);
    CurrentTutorial->AddTip(tip);
    Step();
    ASSERT_EQ(Shown(), tip.get()) << "the tip found no subject";
    EXPECT_EQ(tip->pos_x, x);
    EXPECT_EQ(tip->pos_y, y);
    // Lets the tip finish fading in before its box is measured and the picture taken; after 30
    // frames it goes on regardless.
    for (int i = 0; i < 30 && tip->State != 0; i++) Step();
    // Step runs the logic but draws nothing, so the frame is drawn by hand, with the tutorial
    // after the board so that it lies on top.
    board->draw();
    CurrentTutorial->Draw();
    Keep(name, seams::CaptureScreen());
    const Rect box{tip->x, tip->y, tip->ImageW(), tip->ImageH()};
    const Rect shaman{0, 316, ImgShamanHelp->Width(), ImgShamanHelp->Height()};
    EXPECT_FALSE(box.Holds(x, y)) << "the box covers its subject";
    EXPECT_FALSE(shaman.Holds(x, y)) << "the Shaman covers the subject";
    // Leaves no tutorial behind, since a frozen board would affect whatever the test does next.
    CurrentTutorial = nullptr;
  }

  const Board* board = nullptr;
};

// ---- the freeze ----

TEST_F(TipBoardTest, BoardPlaysWhileTheTutorialCountsAndStandsStillUntilTheShamanHasGone) {
  Open(kMatch3, 1);
  ASSERT_NE(CurrentTutorial, nullptr);
  const int start = Match3Frame;
  // The countdown lasts 150 frames. After 149 of them the board must have moved on by exactly as
  // many, with no tip on screen.
  Step(149);
  EXPECT_EQ(Match3Frame, start + 149);
  EXPECT_EQ(Shown(), nullptr);

  Step();  // the Shaman comes with the first tip
  ASSERT_NE(Shown(), nullptr);
  // Taken after the frame that brought the tip, so the values are those the board must keep until
  // the tutorial ends.
  const int frozenAt = Match3Frame;
  const float time = Match3TimeBar->Value;
  // A click on a gem picks nothing up.
  ClickAt(Match3BoardX + 5 * MATCH3_CELL + 25, Match3BoardY + 6 * MATCH3_CELL + 25);
  Step();
  // -1 means that no gem is selected.
  EXPECT_EQ(Match3SelectX, -1);

  int tips = 0;
  while (CurrentTutorial) {
    if (TTip* tip = Shown(); tip && tip->State == 0) {
      ++tips;
      PressOk();
    }
    Step();
    // The frame in which the tutorial disappears is left out, because the board already moves
    // again in it. That one frame is the + 1 in the last check.
    if (CurrentTutorial) {
      ASSERT_EQ(Match3Frame, frozenAt) << "the board moved under the tutorial";
      ASSERT_EQ(Match3TimeBar->Value, time) << "the clock ran under the tutorial";
    }
  }
  EXPECT_EQ(tips, 2);
  // A flag of 0 means that the tip has been shown and will not be queued again.
  EXPECT_EQ(TipValue[1], 0);
  EXPECT_EQ(TipValue[2], 0);
  EXPECT_EQ(Match3Frame, frozenAt + 1) << "the board goes on in the frame the Shaman has gone";
}

// ---- board triggers ----

TEST_F(TipBoardTest, ANewSpecialReplacesTheCountingLevelTutorialAndItsTipsComeBackNextStart) {
  Open(kMatch3, 4);
  // Kept to tell the level's own tutorial from the one that the new special puts in its place.
  const TutorialRef levelStart = CurrentTutorial;
  ASSERT_NE(levelStart, nullptr);
  Step(10);
  const int x = 5, y = 6;
  // The special is made out of a plain gem, so the test stops here if the level has something else
  // in this cell.
  ASSERT_EQ(Match3Kind[x][y], CELL_GEM);
  Match3CreateBonus(x, y);
  ASSERT_NE(CurrentTutorial, levelStart);
  ASSERT_EQ(CurrentTutorial->TipList.size(), 2u);  // the special's own tip, then how it was made
  EXPECT_NE(dynamic_cast<TMatch3SpecialTip*>(CurrentTutorial->TipList.front().get()), nullptr);
  EXPECT_NE(dynamic_cast<TipBonus_Match3*>(CurrentTutorial->TipList.back().get()), nullptr);

  // 29 frames must pass without a tip and the thirtieth must bring it, which pins the delay to the
  // exact frame.
  Step(29);
  EXPECT_EQ(Shown(), nullptr);
  Step();
  auto* own = dynamic_cast<TMatch3SpecialTip*>(Shown());
  ASSERT_NE(own, nullptr) << "the special's tip opens 30 frames after it was made";
  EXPECT_EQ(own->cell_x, x);
  EXPECT_EQ(own->cell_y, y);
  EXPECT_EQ(Match3Delay[x][y], 0);

  Match3LoadLevel();  // the level starts again
  ASSERT_NE(CurrentTutorial, nullptr);
  // The level may queue several tips, so the list is searched for the timer's tip without relying
  // on its place.
  bool timer = false;
  for (const TipRef& tip : CurrentTutorial->TipList)
    timer = timer || dynamic_cast<TipTimer_Match3*>(tip.get());
  EXPECT_TRUE(timer) << "the level's own tips were never shown, so they are queued again";
}

TEST_F(TipBoardTest, AThawedPuzzleBonusIsExplainedInTheNextFrameAndTheCarriedPieceGoesBack) {
  // Must come before Open, because loading the level is what queues the tips whose flags are still
  // set.
  TipValue[23] = 0;  // no level-start tip on this level
  Open(kPuzzle, 3);
  ASSERT_EQ(CurrentTutorial, nullptr);
  TPiece::AddBonus(3);
  while (!CurrentTutorial) Step();
  const PieceRef rocket = TPiece::PieceList.front();
  // A countdown of 1 opens the tip in the next frame, so everything below is checked after a
  // single Step.
  ASSERT_EQ(CurrentTutorial->Timer, 1);
  const int pieces = TPiece::PieceCount;
  // Pretends that the player is carrying a piece. When the tip opens, the hand must be empty (-1)
  // and the conveyor must hold one piece more than was counted just above.
  PuzzleHeld = 4;

  Step();
  auto* tip = dynamic_cast<TipRoket_Puzzle*>(Shown());
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(TipValue[25], 0);
  EXPECT_EQ(PuzzleHeld, -1);
  EXPECT_EQ(TPiece::PieceCount, pieces + 1);
  // Several pieces may be on the conveyor, so the test looks for one that is both a bonus of the
  // kind added above and exactly where the tip points. Positions are cut to whole pixels before
  // they are compared.
  bool onRocket = false;
  for (const PieceRef& p : TPiece::PieceList)
    onRocket = onRocket || (p->bonus == 3 && int(p->x) == tip->pos_x && int(p->y) == tip->pos_y);
  EXPECT_TRUE(onRocket);
}

// ---- tips of their own ----

TEST_F(TipBoardTest, ATipWithNoSubjectIsSkippedAndKeepsItsFlag) {
  // With every flag cleared, the level queues no tips of its own. Flag 5 is then set again because
  // it belongs to the ice tip, and the test wants to see it survive.
  TipValue.fill(0);
  TipValue[5] = 1;
  Open(kMatch3, 1);  // no ice on this board
  CurrentTutorial = TGameTutorial::Create(1);
  CurrentTutorial->AddTip(std::make_shared<TipIce_Match3>());
  // Tests every frame, so a tip that flashed up briefly would be noticed too. Forty frames are the
  // limit for the tutorial to give up.
  for (int i = 0; i < 40 && CurrentTutorial; i++) {
    Step();
    EXPECT_EQ(Shown(), nullptr);
  }
  EXPECT_EQ(CurrentTutorial, nullptr);
  // The flag stays set because the player has not seen the tip; it can still appear on a board
  // that does have ice.
  EXPECT_EQ(TipValue[5], 1);
}

TEST_F(TipBoardTest, ThePuzzleGameplayTipTurnsItsPageWithTheFirstOk) {
  Open(kPuzzle, 1);
  // The same object shows both pages, so this pointer stays good across the first OK and only the
  // text behind it changes.
  auto* tip = dynamic_cast<TipGameplay_Puzzle*>(StepToTip());
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Text, GameText.Find("TIP_PUZZLE_GAMEPLAY_1"));
  PressOk();
  EXPECT_EQ(tip->Text, GameText.Find("TIP_PUZZLE_GAMEPLAY_2"));
  EXPECT_EQ(tip->State, 0);
  // If the first OK had also started to close the tip, it would be on its way out within these
  // frames.
  Step(5);
  EXPECT_EQ(Shown(), tip);
  PressOk();
  // State 2 is the tip leaving, so the second OK closes it where the first one only turned the
  // page.
  EXPECT_EQ(tip->State, 2);
}

TEST_F(TipBoardTest, ATipBoxIsAsLargeAsItsWordsNeedAndNoLargerThanItsPicture) {
  // Builds a box outside any tutorial, so its size depends on the text and the picture alone.
  auto boxFor = [](const std::string& text) {
    auto tip = std::make_shared<TTip>();
    tip->Init2(ImgTipTable1, 0, 0, true, false);
    tip->SetText(text, TTip::TEXT_INSET, TTip::TEXT_INSET);
    return tip;
  };
  const auto few = boxFor("Click!");
  const auto some = boxFor(GameText.Find("TIP_MATCH3_BOMB"));
  // Two long tips joined into one text, enough to push the box to the full height of its picture.
  const auto many =
      boxFor(GameText.Find("TIP_MATCH3_HAMMER") + " " + GameText.Find("TIP_MATCH3_BOX"));
  EXPECT_LT(few->ImageW(), some->ImageW());
  EXPECT_LE(few->ImageH(), some->ImageH());
  EXPECT_LT(some->ImageH(), many->ImageH());
  EXPECT_EQ(many->ImageH(), ImgTipTable1->Height()) << "more words than the picture holds";
  for (const auto& tip : {few, some, many}) {
    SCOPED_TRACE(tip->Text);
    EXPECT_LE(tip->ImageW(), ImgTipTable1->Width());
    // The button's width plus 40 pixels is the least width, so even a single word gets a box that
    // the button fits into.
    EXPECT_GE(tip->ImageW(), tip->Button->image->Width() + 40) << "the button has no room";
    EXPECT_GE(tip->Button_ox, 0);
    EXPECT_LE(tip->Button_ox + tip->Button->image->Width(), tip->ImageW());
  }
}

TEST_F(TipBoardTest, TheCollapseGameplayTipLightsAWholeGroupOfOneColour) {
  Open(kCollapse, 1);
  auto* tip = dynamic_cast<TipGameplay_Coll*>(StepToTip());
  ASSERT_NE(tip, nullptr);
  // Stops the test if the group is too small, which also makes the use of element 0 below valid.
  ASSERT_GE(tip->Group.size(), 3u);
  const int colour = CollGem[tip->Group[0].x][tip->Group[0].y];
  for (const auto& c : tip->Group) EXPECT_EQ(CollGem[c.x][c.y], colour);
  EXPECT_EQ(tip->pos_x, CollCellCentreX(tip->Group[0].x));
  EXPECT_EQ(CollGroupSize, 0) << "the board's own group (nothing under the mouse) is back";
}

// ---- what each tip points at ----

template <typename Tip, typename... Args>
std::function<std::shared_ptr<TBoardTip>()> Make(Args... args) {
  // The arguments are captured by value because the returned function is called after Make has
  // ended. Each call builds a new tip, which matters since a tip keeps its state once it has been
  // started.
  return [=] { return std::make_shared<Tip>(args...); };
}

// One row of the search tests: `plant` changes a freshly loaded board and `make` then builds the
// tip that must find (x, y). For puzzle tiles y is -1 and x is the tile's index in the list, not a
// position.
struct SubjectCase {
  const char* name;
  std::function<std::shared_ptr<TBoardTip>()> make;
  std::function<void()> plant;  // puts the subject (and things the search must pass over)
  int x, y;                     // the cell or tile the tip must find
};

// Returns the centre's x and writes its y into `cy`. For column 2 the result is the board's left
// edge plus two and a half cells.
int Match3Centre(int x, int y, int& cy) {
  cy = Match3BoardY + MATCH3_CELL * y + MATCH3_CELL / 2;
  return Match3BoardX + MATCH3_CELL * x + MATCH3_CELL / 2;
}

// Free-play level 1 of match3: floor in columns and rows 2 to 8, targets at (4..6, 5).
TEST_F(TipBoardTest, Match3TipsFindTheFirstCellOfTheirKindWhereTheSearchLooks) {
  Open(kMatch3, 1);
  // Replaces the gem in a cell by a special. The value is cleared too, so the old gem's value does
  // not stay under the new kind.
  auto special = [](int x, int y, int kind) { Match3Kind[x][y] = kind, Match3Value[x][y] = 0; };
  // Most rows plant a decoy or rely on the targets of the level. The ice row shows the order of
  // the search: with ice at (6, 3) and (3, 7) the tip must choose (3, 7), so the lower column wins
  // over the higher row.
  const SubjectCase cases[] = {
      {"tile1", Make<TipTile1_Match3>(), [] { Match3Tile[3][2] = 2; }, 4, 5},  // rows from 3
      {"ice", Make<TipIce_Match3>(),
       [] { Match3Kind[6][3] = CELL_ICE, Match3Kind[3][7] = CELL_ICE; }, 3, 7},
      {"box", Make<TipBox_Match3>(), [] { Match3Kind[5][2] = CELL_BOX, Match3Value[5][2] = 2; }, 5,
       2},
      {"tile2", Make<TipTile2_Match3>(),
       [] {
         // A decoy: the tile has the right value but a box stands on it, so the search must go on
         // to (8, 8).
         Match3Tile[7][3] = 3, Match3Kind[7][3] = CELL_BOX, Match3Value[7][3] = 1;  // no gem
         Match3Tile[8][8] = 3;
       },
       8, 8},
      {"bomb", Make<TipBomb_Match3>(), [&] { special(0, 0, CELL_BOMB), special(6, 8, CELL_BOMB); },
       6, 8},  // (0, 0): no floor
      {"dynamite", Make<TipDynamite_Match3>(), [&] { special(2, 2, CELL_DYNAMITE); }, 2, 2},
      {"lightning", Make<TipLightning_Match3>(), [&] { special(8, 2, CELL_LIGHTNING); }, 8, 2},
      {"bonus", Make<TipBonus_Match3>(4, 4), [&] { special(4, 4, CELL_BOMB); }, 4, 4},
  };
  for (const SubjectCase& c : cases) {
    // Loads the level again for each case, so that nothing planted by the case before is left on
    // the board.
    Match3LoadLevel();
    c.plant();
    int cy = 0;
    // Called in a statement of its own because it fills `cy`. Inside the argument list below, `cy`
    // might be read before it was set, as C++ does not fix the order of arguments.
    const int cx = Match3Centre(c.x, c.y, cy);
    ExpectTipAt(c.make(), cx, cy, std::string("match3-") + c.name);
  }
}

TEST_F(TipBoardTest, Match3TipsWithoutTheirSubjectAreSkipped) {
  Open(kMatch3, 1);
  const std::function<std::shared_ptr<TBoardTip>()> makes[] = {
      Make<TipIce_Match3>(), Make<TipBomb_Match3>(), Make<TipBonus_Match3>(11, 4),
      Make<TipBonus_Match3>(4, 4)};  // a plain gem in (4, 4): the special has gone off
  for (const auto& make : makes) {
    const auto tip = make();
    // Started directly, without a tutorial around it, so the checks see what the tip itself
    // decides: it is complete at once, it was not active, and it is still pending for another
    // time.
    tip->Start();
    EXPECT_EQ(tip->Complete, 1);
    EXPECT_EQ(tip->Active, 0);
    EXPECT_TRUE(tip->Pending());
  }
}

// Free-play level 1 of collapse: floor in columns and rows 2 to 9, targets at (5, 5), (5, 6),
// (6, 6) and (6, 7).
TEST_F(TipBoardTest, CollapseTipsFindTheFirstCellOfTheirKindWhereTheSearchLooks) {
  Open(kCollapse, 1);
  // This helper and the next also clear the gem, since the cell now holds a block or an item in
  // its place.
  auto block = [](int x, int y, uint8_t kind) { CollBlock[x][y] = kind, CollGem[x][y] = 0; };
  auto item = [](int x, int y, uint8_t kind) { CollItem[x][y] = kind, CollGem[x][y] = 0; };
  // In the tile1 row, the first target (5, 5) is put under ice, so the answer moves on to (5, 6).
  // In the tile2 row, (3, 4) has the same value as (7, 8) but must be passed over.
  const SubjectCase cases[] = {
      {"ice", Make<TipIce_Coll>(), [&] { block(2, 5, BLOCK_ICE); }, 2, 5},
      {"board", Make<TipBoard_Coll>(),
       [&] { block(3, 2, BLOCK_BOARD), block(7, 4, BLOCK_BOARD_HIT); }, 7, 4},  // rows from 3
      {"roket", Make<TipRoket_Coll>(), [&] { item(4, 3, ITEM_ROKET_RIGHT); }, 4, 3},
      {"bomb", Make<TipBomb_Coll>(), [&] { item(9, 9, ITEM_BOMB); }, 9, 9},
      {"lightning", Make<TipLightning_Coll>(), [&] { item(8, 2, ITEM_LIGHTNING); }, 8, 2},
      {"tile1", Make<TipTile1_Coll>(), [&] { block(5, 5, BLOCK_ICE); }, 5, 6},  // not under ice
      {"tile2", Make<TipTile2_Coll>(), [] { CollTile[3][4] = 3, CollTile[7][8] = 3; }, 7, 8},
  };
  for (const SubjectCase& c : cases) {
    CollLoadLevel();
    c.plant();
    ExpectTipAt(c.make(), CollCellCentreX(c.x), CollCellCentreY(c.y),
                std::string("collapse-") + c.name);
  }
}

// Free-play level 1 of the puzzle: six tiles of one group; bonus pieces planted on the conveyor.
TEST_F(TipBoardTest, PuzzleTipsFindTheirTileOrBonusPiece) {
  Open(kPuzzle, 1);
  // Puts a bonus piece on the conveyor where it would come to rest. Clearing `bonus_ice` makes it
  // a thawed one, ready to be explained.
  auto bonus = [](int x, int kind) { TPiece::Create(x, PIECE_LANDED_Y, 0, kind)->bonus_ice = 0; };
  // The kinds are 1 for magic, 2 for lightning and 3 for the rocket. The magic row plants a
  // lightning piece first, so the tip has to look at the kind and cannot just take the first
  // bonus.
  const SubjectCase cases[] = {
      {"board", Make<TipBoard_Puzzle>(), [] { TTile::TileList[4]->board = 1; }, 4, -1},
      {"tile", Make<TipTile_Puzzle>(), [] { TTile::TileList[2]->image = 3; }, 2, -1},
      {"magic", Make<TipMagicWant_Puzzle>(), [&] { bonus(368, 2), bonus(509, 1); }, 509,
       PIECE_LANDED_Y},
      {"lightning", Make<TipLightning_Puzzle>(), [&] { bonus(650, 2); }, 650, PIECE_LANDED_Y},
      {"roket", Make<TipRoket_Puzzle>(), [&] { bonus(227, 3); }, 227, PIECE_LANDED_Y},
  };
  for (const SubjectCase& c : cases) {
    PuzzleLoadLevel();
    // Makes all tiles alike before planting, so that the one tile changed afterwards is the only
    // one that fits.
    for (const TileRef& t : TTile::TileList) t->alpha = 1, t->image = 1;
    c.plant();
    const bool tile = c.y < 0;
    // For a tile the expected point is read from the list after the level was loaded, because
    // loading decides where the tiles lie.
    const int x = tile ? TTile::TileList[c.x]->x : c.x, y = tile ? TTile::TileList[c.x]->y : c.y;
    ExpectTipAt(c.make(), x, y, std::string("puzzle-") + c.name);
  }
}

// ---- on screen ----

struct ScreenCase {
  const Board* board;
  int level;
  int tips;  // the level-start tips of a new player that find their subject there
};

// Runs each board through its own loop, with a hook on the screen flip in the place of the player.
// It uses Choose and not Open, because the loop loads and frees the resources itself.
class TipScreens : public TipBoardTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // What the tip explains: the points its box must leave visible.
  static std::vector<std::pair<int, int>> Subject(const TTip& tip) {
    // The puzzle's gameplay tip has two arrows, so both of their points must stay visible. The
    // last case takes the tip for a TBoardTip, so a tip of another kind needs its own branch above
    // it.
    if (auto* t = dynamic_cast<const TipGameplay_Puzzle*>(&tip))
      return {{t->Arrow_x1, t->Arrow_y1}, {t->Arrow_x2, t->Arrow_y2}};
    if (auto* t = dynamic_cast<const TFixedTip*>(&tip)) return {{t->px, t->py}};
    auto* t = dynamic_cast<const TBoardTip*>(&tip);
    return {{t->pos_x, t->pos_y}};
  }
};

TEST_P(TipScreens, EachTipIsDrawnOverTheBoardBesideWhatItExplains) {
  const ScreenCase& c = GetParam();
  Choose(*c.board, c.level);
  const Rect shaman{0, 316, ImgShamanHelp->Width(), ImgShamanHelp->Height()};
  int shown = 0, frames = 0;
  TTip* last = nullptr;
  std::string lastText;  // a tip that turns its page shows again
  // Called at every flip inside the board's loop, after the frame has been drawn, so the captured
  // screen shows the tip that is being checked.
  seams::SetFlipHook([&](int64_t) {
    TTip* tip = Shown();
    // Sends the game to the menu, which ends the loop, once the tutorial is over or after 3000
    // frames at the latest. The first 200 frames are exempt so that the board has time to start.
    if (++frames > 3000 || (frames > 200 && !CurrentTutorial)) SetState(STATE_MENU);
    // Goes on only for a tip that is fully visible and not yet handled. A tip stays up for some
    // frames after its click, so the same tip with the same text is ignored, while a turned page
    // has a new text and counts as one more.
    if (!tip || tip->State != 0 || tip->Alpha < 1.0f || (tip == last && tip->Text == lastText))
      return;
    last = tip;
    lastText = tip->Text;
    const std::string name =
        std::string(c.board->name) + "-" + std::to_string(c.level) + "-" + std::to_string(++shown);
    Keep(name, seams::CaptureScreen());
    const Rect box{tip->x, tip->y, tip->ImageW(), tip->ImageH()};
    const Rect button{tip->Button->x, tip->Button->y, tip->Button->image->Width(),
                      tip->Button->image->Height()};
    // Two opposite corners are enough, since both shapes are upright rectangles. The - 1 gives the
    // button's last pixel, because Holds leaves out the far edges.
    EXPECT_TRUE(box.Holds(button.x, button.y) &&
                box.Holds(button.x + button.w - 1, button.y + button.h - 1))
        << name << ": the OK button leaves its box";
    for (auto [x, y] : Subject(*tip)) {
      EXPECT_FALSE(box.Holds(x, y)) << name << ": the box covers " << x << ", " << y;
      EXPECT_FALSE(shaman.Holds(x, y)) << name << ": the Shaman covers " << x << ", " << y;
    }
    // Presses OK as a player would, which turns the page or lets the next tip come.
    ClickAt(tip->Button->x + 60, tip->Button->y + 25);
  });
  c.board->loop();
  // Also catches a tip that found no subject and was skipped, as the count would then be too low.
  EXPECT_EQ(shown, c.tips);
  EXPECT_EQ(CurrentTutorial, nullptr) << "the board's tutorial ends with the board";
}

INSTANTIATE_TEST_SUITE_P(FreePlay, TipScreens,
                         ::testing::Values(ScreenCase{&kMatch3, 1, 2}, ScreenCase{&kMatch3, 2, 2},
                                           ScreenCase{&kCollapse, 1, 1},
                                           ScreenCase{&kCollapse, 2, 1}, ScreenCase{&kPuzzle, 1, 2},
                                           ScreenCase{&kPuzzle, 2, 3}),
                         [](const auto& info) {
                           // Gives names such as match3_1. GoogleTest accepts only letters, digits
                           // and underscores here, and each name must be unique, so a second case
                           // for the same board and level would need something added.
                           return std::string(info.param.board->name) + "_" +
                                  std::to_string(info.param.level);
                         });

}  // namespace
