/*
 * Drives a board screen through the function pointers of its TBoardScreen. RunBoardLoop loads,
 * then repeats update, draw and frame pacing until GameState leaves the board's state, and tears
 * down in a fixed order. Within a frame, StartBoardUpdate moves the scenery and asks
 * RunBoardOverlay whether something holds the board. The overlays are shared globals whose pointer
 * is their state: while one is set it takes the frame, and once it is null the next in order gets
 * its turn.
 */
#include "boards/frame/BoardScreen.h"

#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/Statistic.h"
#include "boards/frame/TimeBar.h"
#include "boards/frame/TimeIsUp.h"
#include "boards/frame/UpperCase.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "effects/BoardFX.h"
#include "effects/Text.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "side/Shake.h"
#include "side/Tips.h"

namespace {

void StartTrack(const SoundRef& track) {
  // A track that is already current is only brought back to full volume, so it does not start
  // again from its beginning.
  if (Music::current && Music::current == track)
    Music::ChangeVolume(1.0f, 500);
  else
    Music::Play(track, 500);
}

// The second line is the time bonus, or what the board counts instead.
void ShowLevelStatistic(const char* secondKey, int second, int levelScore, int coins) {
  ShowStatistic(4);
  LevelStatistic->SetItem(0, GameText.Find("LEVEL"), CurrentLevel->Name);
  LevelStatistic->SetItem(1, GameText.Find(secondKey), std::to_string(second));
  LevelStatistic->SetItem(2, GameText.Find("LEVEL_SCORE"), std::to_string(levelScore));
  if (PlayMode == PLAY_FREEPLAY)
    LevelStatistic->SetItem(3, GameText.Find("TOTAL_SCORE"), std::to_string(Score::value));
  else
    LevelStatistic->SetItem(3, GameText.Find("LEVEL_COIN"), "$" + std::to_string(coins));
}

// Coins for the level's score (in the adventure only), then the statistics.
void PayLevel(const char* secondKey, int second, int levelScore) {
  // Whole division drops the remainder: a level score of 1259 pays 125 coins.
  const int coins = levelScore / 10;
  if (PlayMode != PLAY_FREEPLAY) Coin::Plus(coins, 0);
  SettleWonLevel();
  ShowLevelStatistic(secondKey, second, levelScore, coins);
}

void StatisticDismissed(const TBoardScreen& board) {
  LevelStatistic = nullptr;
  // This comes before the test below, which compares CurrentLevel with BoardLevel to see whether
  // another level has been chosen; without a new one the board is not loaded again.
  StartNextLevel();
  // The next level of the stage is the same game: the board restarts in place. A next
  // level of no known game is never started.
  if (GameState == board.State && NextState == board.State && CurrentLevel &&
      CurrentLevel != BoardLevel && CurrentLevel->Game == board.Game)
    board.LoadLevel();
}

// The board plays on while the tutorial counts down, and stands still from the Shaman's
// arrival until she has gone.
bool RunTutorial() {
  if (!CurrentTutorial) return false;
  CurrentTutorial->Update();
  // A completed tutorial is let go and answers false in the same frame, so the board moves on
  // without a lost frame.
  if (!CurrentTutorial->Complete) return CurrentTutorial->IsActive();
  CurrentTutorial = nullptr;
  return false;
}

}  // namespace

void RunBoardLoop(const TBoardScreen& board) {
  StartFade(0);
  board.LoadResources();
  board.LoadLevel();
  StartTrack(*board.Track);
  while (GameState == board.State) {
    if (!Paused) {
      board.Update();
      board.Draw();
      if (CurrentTutorial) CurrentTutorial->Draw();  // over everything the board shows
    }
    // These three also run while Paused skips the board's update and drawing, so the loop keeps
    // its pace and still notices a change of state.
    UpdateFrame();
    DrawFrame();
    WaitFrame();
  }
  board.Reset();
  if (board.Leave) board.Leave();
  CurrentTutorial = nullptr;  // its tips point into this board
  BoardLevel = nullptr;
  board.FreeResources();
}

bool RunBoardOverlay(const TBoardScreen& board) {
  if (PauseTable) {
    PauseTable->Update();
    // The frame that closes the table still returns true, so the board's own steps resume one
    // frame later.
    if (PauseTable->Complete) PauseTable = nullptr;
    return true;
  }
  if (LevelStatistic) {
    LevelStatistic->Update();
    if (LevelStatistic->Complete) StatisticDismissed(board);
    return true;
  }
  if (TimeIsUp) {
    TimeIsUp->Update();
    // Completion is not tested here, so this overlay holds the board until the pointer is cleared
    // elsewhere, as ClearBoardFrame does.
    return true;
  }
  return RunTutorial();
}

void FinishBoardLevel(int timeProcent) {
  const int timeBonus = RelaxMode ? 0 : timeProcent * 10;
  // Score::temp is subtracted to leave the level's own points, and the bonus is added here before
  // Score::Plus so that it counts once. With value 5200, temp 5000 and timeProcent 40, the bonus
  // is 400 and the level score 600, which pays 60 coins.
  const int levelScore = Score::value - Score::temp + timeBonus;
  if (timeBonus > 0) Score::Plus(timeBonus);
  PayLevel("TIME_BONUS", timeBonus, levelScore);
}

void FinishBoardLevelCounting(const char* key, int count) {
  PayLevel(key, count, Score::value - Score::temp);
}

io::StreamRef OpenLevelFile(const std::string& file) {
  io::StreamRef in = io::Exists("pak::" + file) ? io::ReadStream("pak::" + file) : nullptr;
  if (!in) sys::MessageAndEnd(file + " - Not Load");
  return in;
}

void RefuseLevel(const std::string& file, const std::string& reason) {
  sys::Message(file + " - " + reason);
  SetState(STATE_MENU);
}

void AnnounceLevelStart() {
  AnnounceLevelStart(0);
}

void AnnounceLevelStart(int delay) {
  TText::Create(StartFont, UpperCase(GameText.Find("LEVEL")) + " " + CurrentLevel->Name, 510, 270,
                delay);
  Sound::Play(StartLevelSound);
}

bool ReadCurrentLevel(std::string (*read)(io::Stream& in), void (*refused)()) {
  if (!CurrentLevel) sys::Fatal("Level = Null");
  ForgetWonLevel();
  const std::string file = CurrentLevel->File;
  io::StreamRef in = OpenLevelFile(file);
  // The reader answers with an empty string on success, and with the reason otherwise. On a
  // refusal the board is tidied first, before the message appears and the state changes to the
  // menu.
  const std::string error = read(*in);
  if (error.empty()) return true;
  if (refused) refused();
  RefuseLevel(file, error);
  return false;
}

bool StartBoardUpdate(const TBoardScreen& board, void (*updateBackground)(),
                      void (*updateEffects)()) {
  if (QuitShown) return false;
  // Background, effects and texts advance before the overlays are asked, so they keep moving while
  // an overlay holds the board.
  updateBackground();
  updateEffects();
  TText::Update();
  return !RunBoardOverlay(board);
}

void DrawBoardFrame(void (*drawScene)()) {
  gfx::Cls();
  ScreenShake.Start();
  drawScene();
  ScreenShake.Stop();
  if (PauseTable) PauseTable->Draw();
  if (LevelStatistic) LevelStatistic->Draw();
}

void UpdateBoardPanel(TTimeBar& bar, float perFrame, bool won) {
  UpdatePauseButton();
  // Relaxed mode returns before the test for an empty bar, so time can never run out from here.
  if (RelaxMode) {
    bar.Update(0);
    return;
  }
  bar.Update(perFrame);
  if (bar.Value <= 0 && !won) StartTimeIsUp("");
}

void ClearBoardFrame() {
  TText::TextList.clear();
  TShineFX::Clear();
  PauseTable = nullptr;
  TimeIsUp = nullptr;
  LevelStatistic = nullptr;
}

void AnnounceNoMoves(int& reshuffle, std::shared_ptr<TText>& text) {
  // The value 1 means that a reshuffle is waiting for the text; NoMovesAnnounced looks for it and
  // sets it back to 0.
  reshuffle = 1;
  text = TText::Create(StartFont, UpperCase(GameText.Find("NO_MORE_MOVES")), 510, 270, 0);
  Sound::Play(TimeIsUpSound);
}

bool NoMovesAnnounced(int& reshuffle, std::shared_ptr<TText>& text) {
  // Clearing both the text and the flag below makes the answer true just once for each
  // announcement, so the caller reshuffles once.
  if (reshuffle != 1 || !text || !text->Destroy) return false;
  text = nullptr;
  reshuffle = 0;
  return true;
}
