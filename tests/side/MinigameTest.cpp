// The bonus game: its settings file, catching and missing pieces, the end with its
// statistics, and the hand-over to the next level or the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

#include "adventure/ScoreCoin.h"
#include "app/Display.h"
#include "app/ScreenLoops.h"
#include "boards/frame/FrameFixture.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/TimeBar.h"
#include "effects/BoardFX.h"
#include "effects/MotionPath.h"
#include "frontend/Dialogs.h"
#include "platform/Files.h"
#include "side/Minigame.h"
#include "support/BuiltGame.h"
#include "support/MemoryPak.h"

namespace {

// Each entry serves one test of the loader. "nine" has equal limits for frequency and speed, so a
// round played with it keeps a steady pace, while "twice" appears two times with different numbers
// to show which of them counts. The remaining four are entries the loader must refuse: an element
// spelt with a capital L, no pieces at all, a negative frequency, and a speed of zero.
const char* const kLevels = R"(<?xml version="1.0"?>
<MiniGame>
  <level name="nine" freq_min="0" freq_max="0" speed_min="6" speed_max="6" max_piece="9"/>
  <level name="twice" freq_min="1" freq_max="1" speed_min="1" speed_max="1" max_piece="1"/>
  <level name="twice" freq_min="5" freq_max="9" speed_min="2" speed_max="3" max_piece="4"/>
  <Level name="upper" freq_min="5" freq_max="9" speed_min="2" speed_max="3" max_piece="4"/>
  <level name="none" freq_min="5" freq_max="9" speed_min="2" speed_max="3" max_piece="0"/>
  <level name="stuck" freq_min="-1" freq_max="9" speed_min="2" speed_max="3" max_piece="4"/>
  <level name="still" freq_min="5" freq_max="9" speed_min="0" speed_max="0" max_piece="4"/>
</MiniGame>
)";

// `mg` is the name of an entry in the settings file, and an empty string means that no bonus
// follows the level. All these levels share one file path, which SetUp puts into the memory
// archive. Change the path here and there together, or the adventure will pass over the level.
LevelRef MakeLevel(const std::string& name, const std::string& game, const std::string& mg) {
  auto level = std::make_shared<TLevel>();
  level->Name = name;
  level->Game = game;
  level->File = "Data/Levels/x.lvl";
  level->MiniGame = mg;
  return level;
}

class MinigameTest : public FrameTest {
 protected:
  static constexpr int BAR_WIDTH = 250;

  void SetUp() override {
    FrameTest::SetUp();
    GameState = NextState = STATE_MINIGAME;
    for (audio::SoundRef* s : {&StartLevelSound, &Piece3Sound})
      *s = std::make_shared<audio::SoundData>();
    ScoreFont = FixedFont(10);
    // The dialog test compares its text with "Catch them", so that entry must stay in step with
    // it.
    GameText.Map.insert({{"BONUS_LEVEL", "Bonus level"},
                         {"MINIGAME_TUTORIAL", "Catch them"},
                         {"ACCURACY", "Accuracy"},
                         {"PIECE_COLLECT", "Caught"},
                         {"LEVEL_SCORE", "Level score"},
                         {"LEVEL_COIN", "Coins"}});
    ImgTipTable1 = Picture(320, 200);
    ImgBtnPlay = Picture(142, 56, 2);
    ImgBtnSkip = Picture(142, 56, 2);
    // The score starts at 1000, and the tests count from there: they expect 1000 plus the points
    // won, or exactly 1000 when nothing was caught.
    MakePlayer("Ann", 1000);
    Coin::Set(100);
    // The two levels name different games, so the state after the bonus shows which level was
    // started: STATE_MATCH3 can come from `next` but not from `won`, which is a puzzle.
    won = MakeLevel("1-3", "puzzle", "nine");
    next = MakeLevel("1-4", "match3", "");
    Minigame.Set(won, next);
    // The adventure passes over levels whose file the archive lacks.
    pak = MountMemoryPak({{"Data/Minigame/levels.xml", TextBytes(kLevels)},
                          {"Data/Levels/x.lvl", TextBytes("level")}});
  }

  // Minigame, the score effects and CurrentLevel are globals, so whatever is left in them would be
  // found by the next test. The base class is torn down last, the reverse of SetUp.
  void TearDown() override {
    Minigame.RemoveResourse();
    Minigame.Free();
    MinigamePieceImage = nullptr;
    TScoreFX::Clear();
    CurrentLevel = nullptr;
    if (pak) pak->Free();
    FrameTest::TearDown();
  }

  // The minigame as its loop starts it, with stand-in pictures for the archive's.
  void Start() {
    // A failed ASSERT leaves this helper but not the test that called it, so the lines after
    // Start() still run in the caller. Max_Piece must be loaded before the bar's step is worked
    // out below.
    ASSERT_TRUE(Minigame.LoadLevel());
    Minigame.Init();
    Minigame.TimeBar = std::make_shared<TTimeBar>();
    Minigame.TimeBar->bar_img = Picture(BAR_WIDTH, 20);
    Minigame.TimeBar->Init(485, 573);
    Minigame.TimeBar->Value = 0;
    Minigame.Sunduk = TSunduk::Create(Picture(134, 134, 2), 725, 524);
    MinigamePieceImage = Picture(48, 52, 9);
    MinigamePieceImage->MidHandle();
    // The cast makes this a float division: 250 / 9 gives 27.78 where whole numbers would give 27,
    // and nine catches would then stop short of the full bar.
    Minigame.BarMultiply = static_cast<float>(BAR_WIDTH) / Minigame.Max_Piece;
  }

  // Past the title and the Play / Skip dialog: the pieces fall.
  void StartPlaying() {
    // The dialog opens on frame 229, so setting the timer to 230 steps past that moment and no
    // dialog is made. The title has to go as well, because pieces wait for both.
    Start();
    Minigame.BonusLevelText = nullptr;
    TText::TextList.clear();
    Minigame.DialogTimer = 230;
  }

  // Turns the raw input into this frame's mouse state before the game reads it. Tests that set a
  // click with Mouse(..., true) call Minigame.Update() directly instead.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      UpdateMouse();
      Minigame.Update();
    }
  }

  // A piece standing still at (x, y), as if it had been made; no other comes for a while.
  static TMiniGamePiece& Place(float x, float y, float scale) {
    // The returned reference lives as long as something still holds the piece. Once a piece has
    // been caught, a test may compare its address but should not read its fields.
    auto p = std::make_shared<TMiniGamePiece>();
    p->x = x, p->y = y, p->scale = scale;
    Minigame.PieceList.push_back(p);
    Minigame.PieceTimer = 1000;
    return *p;
  }

  // Clicks where the piece will be once this frame has moved it.
  static void ClickPiece(const TMiniGamePiece& p) {
    // The position is read before Update, which may take the piece off the list. With a speed of
    // 6, a piece at y = 102 is clicked at 108.
    Mouse(static_cast<int>(p.x), static_cast<int>(p.y + p.speed), true);
    Minigame.Update();
  }

  // The lines are, from 0 on, the accuracy, the pieces caught, the level's score and its coins.
  // at() throws for a line that does not exist, so a shortened table fails the test rather than
  // reading past its end.
  std::string StatisticValue(int line) const { return LevelStatistic->item.at(line)->value; }

  LevelRef won, next;
  std::shared_ptr<TPakFile> pak;
};

TEST_F(MinigameTest, SmallerPiecesAreWorthMoreAndFlyIntoTheChest) {
  struct Case {
    float scale;
    int points;
  };
  // The middle case lies on the straight line between the other two: 100 - 30 * (1.0 - 0.77) /
  // (1.2 - 0.77) is 83.95, which rounds to 84.
  for (const Case& c : {Case{0.77f, 100}, Case{1.2f, 70}, Case{1.0f, 84}}) {
    SCOPED_TRACE(c.scale);
    StartPlaying();
    Place(400, 300, c.scale);
    Mouse(400, 300, true);
    Minigame.Update();
    EXPECT_EQ(Score::value, 1000 + c.points);
    EXPECT_EQ(Minigame.PieceCollect, 1);
    EXPECT_TRUE(Minigame.PieceList.empty());
    ASSERT_EQ(TScoreFX::ScoreList.size(), 1u);
    EXPECT_EQ(TScoreFX::ScoreList.front()->Score, "+" + std::to_string(c.points));
    ASSERT_EQ(Minigame.BezierList.size(), 1u);
    EXPECT_EQ(Played(Piece3Sound), 1);
    // Clears what the next case counts again: the floating scores, the recorded sounds and the
    // score itself. PieceCollect and BezierList are not cleared here, so their expected value of 1
    // relies on StartPlaying beginning a fresh run.
    TScoreFX::Clear();
    device->calls.clear();
    Score::Set(1000);
  }
}

TEST_F(MinigameTest, ACaughtPieceLandsInTheChestWhichFlashesAndTheBarFills) {
  StartPlaying();
  Place(400, 300, 1.0f);
  Place(600, 300, 1.0f);
  Mouse(400, 300, true);
  Minigame.Update();
  Mouse(0, 0);
  // The catching frame and these 49 make fifty, with the piece still in flight. Three more frames
  // are enough for it to land and set off the chest.
  Step(49);
  EXPECT_EQ(Minigame.BezierList.size(), 1u);  // fifty steps along the curve
  EXPECT_EQ(Minigame.Sunduk->trigger, 0);
  Step(3);
  EXPECT_TRUE(Minigame.BezierList.empty());
  EXPECT_EQ(Minigame.Sunduk->trigger, 1);
  // The flash rises and falls within these forty frames, so its end value alone would not show
  // that it happened. The highest value seen is kept for that.
  float peak = 0;
  for (int i = 0; i < 40; ++i) {
    Step();
    peak = std::max(peak, Minigame.Sunduk->value);
  }
  EXPECT_GE(peak, 1.0f);  // one flash, up and down again
  EXPECT_EQ(Minigame.Sunduk->value, 0.0f);
  EXPECT_EQ(Minigame.Sunduk->trigger, 0);
  EXPECT_FLOAT_EQ(Minigame.TimeBar->Value, BAR_WIDTH / 9.0f);
}

TEST_F(MinigameTest, OneClickCatchesOnlyTheEarliestPieceUnderTheMouse) {
  StartPlaying();
  // The centres are five pixels apart and each picture is 48 by 52, so the click at (402, 302)
  // lies well inside both pieces. Only the order in the list can decide which one is caught.
  TMiniGamePiece& first = Place(400, 300, 1.0f);
  Place(405, 305, 1.0f);
  Mouse(402, 302, true);
  Minigame.Update();
  EXPECT_EQ(Minigame.PieceCollect, 1);
  ASSERT_EQ(Minigame.PieceList.size(), 1u);
  EXPECT_NE(Minigame.PieceList.front().get(), &first);
  Mouse(402, 302);  // no click: nothing more is caught
  Minigame.Update();
  EXPECT_EQ(Minigame.PieceCollect, 1);
}

TEST_F(MinigameTest, SpaceCatchesThePieceNearestTheChest) {
  StartPlaying();
  Place(300, 100, 1.0f);
  // Measured from the chest, this piece is about 103 pixels away (70 across, 75 down), and the one
  // at (300, 100) is about 598.
  const TMiniGamePiece& nearest = Place(650, 450, 1.0f);  // the chest is at 720, 525
  Place(700, -20, 1.0f);                                  // not on screen yet
  HitKey(input::KEY_SPACE);
  Minigame.Update();
  EXPECT_EQ(Minigame.PieceCollect, 1);
  ASSERT_EQ(Minigame.PieceList.size(), 2u);
  for (const auto& p : Minigame.PieceList) EXPECT_NE(p.get(), &nearest);
  Minigame.Update();  // one press, one piece
  EXPECT_EQ(Minigame.PieceCollect, 1);
}

TEST_F(MinigameTest, AClickBesideAPieceMissesIt) {
  StartPlaying();
  Place(400, 300, 0.77f);  // 36 x 40 pixels on screen
  // Half the drawn width is 48 * 0.77 / 2 = 18.48 pixels, so 19 to the side is just outside the
  // picture.
  Mouse(400 + 19, 300, true);
  Minigame.Update();
  EXPECT_EQ(Minigame.PieceCollect, 0);
  EXPECT_EQ(Minigame.PieceList.size(), 1u);
  EXPECT_EQ(Score::value, 1000);
}

// Nine pieces, one a frame, falling six pixels a frame: seven are caught, two fall out of
// sight. Then the profile is saved, the coins are paid and the statistics show the run.
TEST_F(MinigameTest, EndsWhenEveryPieceIsCaughtOrGoneWithItsStatistics) {
  StartPlaying();
  int clicked = 0;
  // The limit of 400 frames ends the loop if the statistics never come, and the ASSERT below then
  // reports it.
  for (int frame = 0; frame < 400 && !LevelStatistic; ++frame) {
    // `clicked` counts clicks, not catches; the check of PieceCollect below proves that each of
    // the seven hit a piece. Waiting for y > 100 makes sure that the piece is well on screen.
    // After the seventh click the mouse rests in the corner and the remaining pieces fall.
    if (clicked < 7 && !Minigame.PieceList.empty() && Minigame.PieceList.back()->y > 100) {
      ClickPiece(*Minigame.PieceList.back());
      ++clicked;
    } else {
      Mouse(0, 0);
      Minigame.Update();
    }
  }
  ASSERT_TRUE(LevelStatistic);
  EXPECT_EQ(Minigame.PieceCounter, 9);
  EXPECT_EQ(Minigame.PieceCollect, 7);
  const int levelScore = Score::value - 1000;
  // 70 is the value of the largest piece, so seven catches bring at least 490 whatever sizes were
  // drawn.
  EXPECT_GE(levelScore, 7 * 70);
  // 7 / 9 is 77.78 percent and the fraction is cut off, not rounded to 78.
  EXPECT_EQ(StatisticValue(0), "77%");
  EXPECT_EQ(StatisticValue(1), "7/9");
  EXPECT_EQ(StatisticValue(2), std::to_string(levelScore));
  // A tenth of the level's score in whole coins: 497 points would pay 49.
  EXPECT_EQ(StatisticValue(3), "$" + std::to_string(levelScore / 10));
  EXPECT_EQ(Coin::Get(), 100 + levelScore / 10);
  EXPECT_EQ(StoredScore("Ann"), Score::value);
}

TEST_F(MinigameTest, NoPauseTableOpensOverTheStatistics) {
  CreatePauseButton();
  StartPlaying();
  // Setting the counter to its limit with no piece on the list meets the end condition at once, so
  // the statistics and the Escape key fall in the same frame.
  Minigame.PieceCounter = Minigame.Max_Piece;  // the last piece has gone: this frame ends it
  input::OnKey(input::KEY_ESCAPE, true);       // held, as the pause button takes it
  Step();
  input::OnKey(input::KEY_ESCAPE, false);
  ASSERT_TRUE(LevelStatistic);
  EXPECT_EQ(PauseTable, nullptr);
  PauseButton = nullptr;
}

TEST_F(MinigameTest, DismissedStatisticsStartTheNextLevelOrReturnToTheMap) {
  struct Case {
    bool hasNext;
    uint8_t state;
  };
  for (const Case& c : {Case{true, STATE_MATCH3}, Case{false, STATE_MAP}}) {
    SCOPED_TRACE(c.hasNext);
    GameState = NextState = STATE_MINIGAME;
    // The first case leaves `next` in CurrentLevel, so it is put back before each case. Without
    // that, the second case could not show that returning to the map leaves the level as it was.
    CurrentLevel = won;
    Minigame.Set(won, c.hasNext ? next : nullptr);
    StartPlaying();
    ShowStatistic(4);
    // Marks the table as dismissed without playing its closing, so that one Step is enough to see
    // where the bonus leads.
    LevelStatistic->Complete = 1;
    Step();
    EXPECT_EQ(GameState, c.state);
    EXPECT_EQ(LevelStatistic, nullptr);
    EXPECT_EQ(CurrentLevel, c.hasNext ? next : won);
  }
}

TEST_F(MinigameTest, TheDialogOpensOnFrame229AndSkipLeavesWithoutPoints) {
  Start();
  Step(228);
  EXPECT_EQ(Minigame.Dialog, nullptr);
  Step();
  ASSERT_NE(Minigame.Dialog, nullptr);
  EXPECT_EQ(Minigame.Dialog->Text, "Catch them");
  Step(12);  // faded in
  const auto& skip = Minigame.Dialog->btn2;
  // The button's picture is 142 by 56 and its position is the top left corner, so an offset of
  // (60, 25) is safely inside it.
  Mouse(skip->x + 60, skip->y + 25, true);
  Minigame.Update();
  EXPECT_EQ(NextState, STATE_MATCH3);
  EXPECT_EQ(CurrentLevel, next);
  EXPECT_EQ(Score::value, 1000);
  EXPECT_EQ(Played(ClickSound), 1);
  Mouse(Minigame.Dialog->btn1->x + 60, Minigame.Dialog->btn1->y + 25, true);
  Minigame.Update();  // leaving: Play no longer acts
  EXPECT_EQ(Minigame.Dialog->State, 0);
}

TEST_F(MinigameTest, PiecesWaitForTheTitleAndTheDialogThenFallAfterPlay) {
  Start();
  // 229 frames open the dialog and 12 more fade it in, after which its buttons take clicks.
  Step(229 + 12);
  EXPECT_EQ(Minigame.BonusLevelText->CharCount, 0);  // every letter of the title has gone
  EXPECT_EQ(Minigame.PieceCounter, 0);               // but the open dialog holds the pieces
  // A reference into the dialog, so it must not be used after the loop below, where the dialog
  // goes away.
  const auto& play = Minigame.Dialog->btn1;
  Mouse(play->x + 60, play->y + 25, true);
  Minigame.Update();
  Mouse(0, 0);
  for (int i = 0; i < 30 && Minigame.Dialog; ++i) Step();
  EXPECT_EQ(Minigame.Dialog, nullptr);
  Step();  // the title is dropped
  EXPECT_EQ(Minigame.BonusLevelText, nullptr);
  EXPECT_EQ(Minigame.PieceCounter, 0);
  Step();
  EXPECT_EQ(Minigame.PieceCounter, 1);  // the first piece of a run falls at once
}

TEST_F(MinigameTest, SettingsAreReadByNameAndUnusableOnesAreRefused) {
  struct Case {
    const char* name;
    bool usable;
  };
  // "upper" is refused because element names are matched with their case, and "missing" because no
  // entry has that name. The last three are found but could not give a round that finishes.
  for (const Case& c :
       {Case{"nine", true}, Case{"twice", true}, Case{"upper", false}, Case{"missing", false},
        Case{"none", false}, Case{"stuck", false}, Case{"still", false}}) {
    SCOPED_TRACE(c.name);
    Minigame.Set(MakeLevel("1-3", "puzzle", c.name), next);
    EXPECT_EQ(Minigame.LoadLevel(), c.usable);
  }
  Minigame.Set(MakeLevel("1-3", "puzzle", "twice"), next);
  ASSERT_TRUE(Minigame.LoadLevel());
  EXPECT_EQ(Minigame.Max_Piece, 4);  // the last of two settings with one name
  // The earlier entry called "twice" has 1 here, so 5 proves that the whole later entry was taken
  // and not just its piece count.
  EXPECT_EQ(Minigame.Freq_Min, 5);
  EXPECT_FLOAT_EQ(Minigame.Speed_Max, 3.0f);
}

TEST_F(MinigameTest, AMissingOrBrokenSettingsFileSkipsTheBonus) {
  // The empty string stands for an archive without the settings file. The second text breaks off
  // inside a tag, and the third is well formed but has the wrong root element.
  for (const char* file : {"", "<minigame><level", "<other/>"}) {
    SCOPED_TRACE(file);
    // The archive from SetUp, or from the case before, must go first, or its settings file could
    // still be found.
    pak->Free();
    pak = MountMemoryPak(
        *file ? std::map<std::string, std::vector<uint8_t>>{{"Data/Minigame/levels.xml",
                                                             TextBytes(file)}}
              : std::map<std::string, std::vector<uint8_t>>{{"Data/Other.xml", TextBytes("<x/>")}});
    GameState = NextState = STATE_MINIGAME;
    Minigame.Set(won, next);
    MinigameLoop();  // returns at once: nothing is loaded, nothing is fatal
    EXPECT_EQ(GameState, STATE_MATCH3);
    EXPECT_EQ(CurrentLevel, next);
    EXPECT_EQ(Minigame.Level, nullptr);
    EXPECT_EQ(Played(StartLevelSound), 0);
  }
}

TEST_F(MinigameTest, WinningALevelThatNamesABonusHandsBothLevelsOver) {
  auto stage = std::make_shared<TStage>();
  const LevelRef first = MakeLevel("1", "match3", "nine"), last = MakeLevel("2", "match3", "nine");
  stage->AddLevel(first);
  stage->AddLevel(last);
  TAdventure::Stages = {stage};
  // Stage and level count from 1, so this is the first level of the only stage. The first
  // StartNextLevel moves on to level 2, and the second one finds nothing after it.
  TAdventure::Stage = TAdventure::Level = 1;
  GameState = NextState = STATE_MATCH3;
  StartNextLevel();
  EXPECT_EQ(GameState, STATE_MINIGAME);
  EXPECT_EQ(Minigame.Level, first);
  EXPECT_EQ(Minigame.NextLevel, last);
  GameState = NextState = STATE_MATCH3;
  StartNextLevel();  // the last level of the stage: the bonus returns to the map
  EXPECT_EQ(Minigame.Level, last);
  EXPECT_EQ(Minigame.NextLevel, nullptr);
  EXPECT_EQ(StageCompleted, 1);
  // TearDown does not touch the adventure's stages or StageCompleted, so the test clears them
  // itself.
  TAdventure::Stages.clear();
  StageCompleted = 0;
}

}  // namespace

// ---- on the built archive ----

namespace {

// The output is bare pixels without a header, so whoever opens it has to give the size and the
// format. Nothing is written unless the variable is set.
void Keep(const std::vector<uint8_t>& rgba, const std::string& name) {
  if (const char* folder = std::getenv("PALMORA_SHOTS"))
    std::ofstream(std::string(folder) + "/" + name + ".rgba", std::ios::binary)
        .write(reinterpret_cast<const char*>(rgba.data()), std::streamsize(rgba.size()));
}

// Sends a whole click through the input layer, as a real mouse would, since here the game's own
// loop reads the input. The move comes first so that the press lands at the new place.
void LeftClick(int x, int y) {
  input::OnMouseMove(x, y);
  input::OnMouseButton(1, true);
  input::OnMouseButton(1, false);
}

TEST(MinigameScreen, ABonusRoundOnTheBuiltArchiveFromTitleToTheNextLevel) {
  if (files::FileType("Data.pak") != files::FILETYPE_FILE) GTEST_SKIP() << "no Data.pak here";
  TempAppData appData;
  StartOnBuiltArchive(3);
  MakePlayer("Ann", 5000);
  PlayMode = PLAY_ADVENTURE;

  const LevelRef won = MakeLevel("1-3", "match3", "1"), next = MakeLevel("1-4", "match3", "");
  CurrentLevel = won;
  Minigame.Set(won, next);
  GameState = NextState = STATE_MINIGAME;
  std::map<std::string, std::vector<uint8_t>> shots;
  int statisticFrames = 0;
  seams::ResetFrameCount();
  // The hook runs inside MinigameLoop and works on this test's local variables through references,
  // so it has to be removed before the test returns.
  seams::SetFlipHook([&](int64_t frame) {
    auto keep = [&](const char* name) { Keep(shots[name] = seams::CaptureScreen(), name); };
    if (frame == 60) keep("minigame-title");
    if (frame == 250) keep("minigame-dialog");
    if (frame == 260 && Minigame.Dialog)
      LeftClick(Minigame.Dialog->btn1->x + 60, Minigame.Dialog->btn1->y + 25);
    // Tries the piece at the front of the list on every seventh frame, aiming where it will be
    // after its next move, as ClickPiece does. Many pieces still get away, so the checks below ask
    // for some catches and not for a number.
    if (frame > 300 && !LevelStatistic && !Minigame.PieceList.empty() && frame % 7 == 0) {
      const TMiniGamePiece& p = *Minigame.PieceList.front();
      if (p.y > 60) LeftClick(static_cast<int>(p.x), static_cast<int>(p.y + p.speed));
    }
    if (frame == 700) keep("minigame-play");
    // The count runs only while the statistics are up. The picture is taken at 150, before the
    // first click can dismiss the table, and a click follows every further 150 frames until it
    // closes.
    if (LevelStatistic && ++statisticFrames % 150 == 0) {
      if (statisticFrames == 150) keep("minigame-statistics");
      LeftClick(400, 300);
    }
    // Ends a round that does not finish; the expected state below then fails, where the test would
    // otherwise hang.
    if (frame > 6000) SetState(STATE_MENU);
  });
  MinigameLoop();
  seams::SetFlipHook(nullptr);

  EXPECT_EQ(GameState, STATE_MATCH3);
  EXPECT_EQ(CurrentLevel, next);
  EXPECT_GT(Minigame.PieceCollect, 0);
  EXPECT_GT(Score::value, 5000);
  EXPECT_EQ(StoredScore("Ann"), Score::value);
  EXPECT_EQ(MinigamePieceImage, nullptr);  // freed on leaving
  EXPECT_EQ(Minigame.Sunduk, nullptr);
  // One picture each for the title, the dialog, the play and the statistics, so this also proves
  // that the run reached all four.
  EXPECT_EQ(shots.size(), 4u);
}

}  // namespace
