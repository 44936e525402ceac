// The game played without a mouse: a new player goes from the intro through the menu into free
// play and wins level 1 of each board with key presses alone, then leaves through the quit
// table; and the same with a pad's buttons (sent as the system's controller events) on one
// board. No mouse event is ever sent; the screens are kept for a look at the focus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "adventure/Level.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/Statistic.h"
#include "data/Profile.h"
#include "e2e/GameRun.h"
#include "e2e/ScriptedPlayer.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "frontend/ProfileTable.h"
#include "frontend/SelectLevel.h"
#include "frontend/Title.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"

namespace {

using namespace e2e;
using input::KEY_DOWN, input::KEY_ENTER, input::KEY_ESCAPE, input::KEY_LEFT, input::KEY_RIGHT;

const std::string kPlayer = "Kim";
const uint8_t kBoards[] = {STATE_MATCH3, STATE_COLLAPSE, STATE_PUZZLE};

// A key every few frames until the button has the focus.
bool FocusOn(const TButton& b, int key) {
  if (b.Focus) return true;
  if (seams::FrameCount() % 8 == 0) PressKey(key);
  return false;
}

// From the level selection in place: the game's photo, then Play, with keys.
void ChooseAndPlay(ScriptedPlayer& p, int game) {
  const std::string name = std::to_string(game);
  p.Then("the photo of game " + name + " is chosen", [game] {
    if (TFreePlay::ActiveGame == game) return true;
    TFoto* fotos[] = {SelectLevel->Foto1.get(), SelectLevel->Foto2.get(), SelectLevel->Foto3.get()};
    if (FocusOn(fotos[game]->Key, KEY_LEFT)) PressKey(KEY_ENTER);
    return false;
  });
  p.Then("Play has the focus", [&p, game] {
    if (!FocusOn(*SelectLevel->btnSLPlay, KEY_RIGHT)) return false;
    if (game == 1) p.Check(p.Shot("keys-select-level"), "the level selection is drawn");
    PressKey(KEY_ENTER);
    return true;
  });
}

// From the board's level 1 start: won with keys, the statistics passed with Enter, and back
// to the level selection through the pause table of level 2.
void WinAndLeave(ScriptedPlayer& p, int game) {
  const std::string name = std::to_string(game);
  auto board = std::make_shared<BoardPlayer>(KeyBoardPlayer());
  auto frames = std::make_shared<int>(0);  // of play, for one look at the cursor
  p.Then("level 1 of game " + name + " runs", [game] {
    return GameState == kBoards[game] && GetFadeAlpha() == 0.0f && CurrentLevel &&
           CurrentLevel->Name == "1";
  });
  p.Then(
      "level 1 of game " + name + " is won with keys",
      [&p, board, frames, name] {
        if (++*frames >= 8 && *frames < 1000 && seams::DrawsFrame() && BoardTakesInput()) {
          p.Check(p.Shot("keys-board-" + name), "the board is drawn with its cursor");
          *frames = 1000;
        }
        if (!board->Play()) return false;
        p.Note(board->State());
        return true;
      },
      20000, [board] { return board->State(); });
  p.Then("the statistics are passed with Enter", [] {
    if (!LevelStatistic) return true;
    if (seams::FrameCount() % 30 == 0) PressKey(KEY_ENTER);
    return false;
  });
  p.Then("level 2 runs and Escape pauses it", [game] {
    if (GameState != kBoards[game] || !CurrentLevel || CurrentLevel->Name != "2") return false;
    if (GetFadeAlpha() != 0.0f || !BoardTakesInput()) return false;
    PressKey(KEY_ESCAPE);
    return true;
  });
  p.Then("the pause table's menu button has the focus", [] {
    if (!InPlace(PauseTable)) return false;
    if (!FocusOn(*PauseTable->btnMenu, KEY_DOWN)) return false;
    PressKey(KEY_ENTER);
    return true;
  });
  p.Then("the level selection is back", [&p, game] {
    if (GameState != STATE_MENU || !SelectLevel || SelectLevel->SL_State != 1) return false;
    if (SelectLevel->Foto3->state != 2) return false;
    const int opened[] = {TFreePlay::MaxLevel1, TFreePlay::MaxLevel2, TFreePlay::MaxLevel3};
    p.Check(opened[game] == 2, "level 2 of game " + std::to_string(game) + " is opened");
    return true;
  });
}

void KeysOnly(ScriptedPlayer& p, int games) {
  p.Watch(CloseTipsWithEnter);
  p.Then("the intro takes Enter", [] {
    if (!Dispatching || !IntroScreen) return false;
    PressKey(KEY_ENTER);
    return true;
  });
  p.Then("the new-player table takes a name and Enter", [&p] {
    if (!InPlace(ProfileTable)) return false;
    if (ProfileTable->TextField->GetText() != kPlayer) {
      if (ProfileTable->TextField->GetText().empty()) ScriptedPlayer::Type(kPlayer);
      return false;
    }
    p.Check(p.Shot("keys-new-player"), "the new-player table is drawn");
    PressKey(KEY_ENTER);
    return true;
  });
  p.Then("the pace is chosen with Right and Enter", [&p] {
    if (ProfileTable || !InPlace(RelaxModeDialog)) return false;
    if (!FocusOn(*RelaxModeDialog->btnTimed, KEY_RIGHT)) return false;
    p.Check(p.Shot("keys-pace"), "the pace choice is drawn");
    PressKey(KEY_ENTER);
    return true;
  });
  p.Then("the menu goes to free play", [&p] {
    if (RelaxModeDialog || !InPlace(MenuTable)) return false;
    p.Check(PlayerName == kPlayer && RelaxMode == 0, "the player plays timed");
    if (!FocusOn(*MenuTable->btnFreePlay, KEY_DOWN)) return false;
    p.Check(p.Shot("keys-menu"), "the menu is drawn with its focus");
    PressKey(KEY_ENTER);
    return true;
  });
  p.Then("the level selection is ready", [] {
    return SelectLevel && SelectLevel->SL_State == 1 && SelectLevel->Foto3->state == 2;
  });
  for (int game = 0; game < games; ++game) {
    ChooseAndPlay(p, game);
    WinAndLeave(p, game);
  }
  p.Then("Escape leaves the level selection", [] {
    PressKey(KEY_ESCAPE);
    return true;
  });
  p.Then("Escape on the menu asks to quit", [] {
    if (SelectLevel || !InPlace(MenuTable)) return false;
    PressKey(KEY_ESCAPE);
    return true;
  });
  p.Then("Yes takes the focus and Enter quits", [&p] {
    if (!InPlace(QuitTable)) return false;
    auto& quit = static_cast<TQuitTable&>(*QuitTable);
    if (!FocusOn(*quit.btnYes, KEY_LEFT)) return false;
    p.Check(p.Shot("keys-quit"), "the quit table is drawn with its focus");
    PressKey(KEY_ENTER);
    return true;
  });
}

using KeyRunTest = GameRunTest;

TEST_F(KeyRunTest, ANewPlayerWinsLevelOneOfEachBoardWithKeysAlone) {
  ASSERT_EQ(Run(
                "keys only", [](ScriptedPlayer& p) { KeysOnly(p, 3); }, 600, 4),
            ENDED_WELL)
      << report;
}

TEST_F(KeyRunTest, APadAloneTakesANewPlayerToAWonBoardAndOut) {
  auto padOnly = [](ScriptedPlayer& p) {
    PlayWithPad = true;
    KeysOnly(p, 1);
  };
  ASSERT_EQ(Run("pad only", padOnly, 300, 4), ENDED_WELL) << report;
}

}  // namespace
