// The adventure's first two stages, through the real screens: the island map, every level of a
// stage won with the match3 bot's moves, the stage's book piece landing and paying its coins,
// and buildings bought with what the coins allow. The program is quit and started again after
// each stage; the book, the buildings, the coins and the position must be found as they were
// left. The first stage starts from a new player and is played whole; the second starts from
// the profile the first leaves, saved before the stage's last level, so that each test stays
// within its time on a busy machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "e2e/MapPlayer.h"
#include "platform/System.h"
#include "side/Minigame.h"

namespace {

using namespace e2e;

const std::string kPlayer = "Mapper";
constexpr int64_t kStageBudget = 90000;  // frames for all the levels of one stage
constexpr int kDrawEvery = 20;           // drawing is what costs time; the logic runs every frame
constexpr bool kWithShop = true;         // every stage played here has its shop's bar on the map

// A bonus round after a level is skipped from its Play-or-Skip question.
void SkipBonusRound() {
  if (GameState != STATE_MINIGAME || !Minigame.Dialog || !Minigame.Dialog->btn2) return;
  if (Minigame.Dialog->State == 0 && seams::FrameCount() % 20 == 0)
    ScriptedPlayer::Press(*Minigame.Dialog->btn2);
}

// The intro comic of a new adventure is another screen's; its end is played here by the script.
void EndIntroComic() {
  if (GameState == STATE_START_COMIX && NextState == STATE_START_COMIX && GetFadeAlpha() == 0.0f) {
    Comix = 0;
    ChangeState(STATE_MAP, 0);
  }
}

void Watchers(ScriptedPlayer& p) {
  p.Watch(ClickThroughScenes);
  p.Watch(SkipBonusRound);
  p.Watch(DismissTips);
  p.Watch(EndIntroComic);
}

// Play, then every level left in the stage until the map is back.
void PlayStage(ScriptedPlayer& p, std::shared_ptr<int64_t> coinsBefore) {
  auto board = std::make_shared<BoardPlayer>();
  auto level = std::make_shared<LevelRef>();
  p.Watch([&p, level] {
    if (CurrentLevel == *level || GameState != STATE_MATCH3) return;
    *level = CurrentLevel;
    p.Note("frame " + std::to_string(seams::FrameCount()) + ": level " + CurrentLevel->Name);
  });
  p.Then("Play starts the stage's first level", [coinsBefore] {
    if (!MapCalm()) return false;
    ScriptedPlayer::Press(*GameMap->btnPlay);
    return true;
  });
  p.Then("the first level's board runs", [] { return GameState == STATE_MATCH3; });
  p.Then(
      "every level of the stage is won",
      [&p, board, coinsBefore] {
        if (GameState == STATE_MAP) {
          *coinsBefore = Coin::Get();
          p.Note(board->State());
          return true;
        }
        if (LevelStatistic) {
          // The first click shows every line at once, the next one leaves.
          if (LevelStatistic->text->State == TLevelCompleteText::COMPLETE &&
              seams::FrameCount() % 20 == 0)
            ScriptedPlayer::ClickAt(400, 300);
          return false;
        }
        if (GameState == STATE_MATCH3) board->Play();
        return false;
      },
      kStageBudget, [board] { return board->State(); });
}

// Back on the map: the stage's piece flies in and pays its coins once.
void CollectPiece(ScriptedPlayer& p, std::shared_ptr<int64_t> coinsBefore,
                  const std::string& shot) {
  p.Then("the found piece lands and pays", [&p, coinsBefore, shot] {
    if (!MapCalm() || !seams::DrawsFrame()) return false;
    const TPagePiece* piece = PieceOf(TAdventure::Stage);
    p.Check(piece && piece->IsActive(), "the piece of the new stage is on its page");
    if (piece)
      p.Check(Coin::Get() == *coinsBefore + piece->Cost,
              "the piece paid " + std::to_string(piece->Cost) +
                  " coins: " + std::to_string(*coinsBefore) + " -> " + std::to_string(Coin::Get()));
    p.Check(p.Shot(shot), "the map is drawn after the stage");
    return true;
  });
}

// Buys the current shop's items in order while the coins allow.
void BuyWhatCoinsAllow(ScriptedPlayer& p) {
  auto bought = std::make_shared<int>(0);
  auto clicked = std::make_shared<int64_t>(-1);  // the frame of the last click
  p.Then(
      "buildings are bought while the coins allow",
      [&p, bought, clicked] {
        if (seams::FrameCount() < *clicked + 3) return false;  // the click is on its way
        if (!MapCalm() || (GameMap->Shop && !GameMap->Shop->IsShow())) return false;
        if (TShopItem* item = Affordable()) {
          p.Note("buying " + item->Building->Info + " for " + std::to_string(item->Building->Cost) +
                 " of " + std::to_string(Coin::Get()));
          Buy(*item);
          *clicked = seams::FrameCount();
          ++*bought;
          return false;
        }
        p.Note(std::to_string(*bought) + " bought, " + std::to_string(Coin::Get()) + " left");
        return true;
      },
      6000);
}

void Quit(ScriptedPlayer& p) {
  p.Then("Back leads to the menu", [] {
    if (!MapCalm()) return false;
    ScriptedPlayer::Press(*GameMap->btnBack);
    return true;
  });
  p.Then("the menu's Exit and the quit table's Yes end the program", QuitFromMenu);
}

// One stage from the map and back, with its reward spent.
void StageRun(ScriptedPlayer& p, int stage) {
  auto coins = std::make_shared<int64_t>(0);
  const std::string n = std::to_string(stage);
  PlayStage(p, coins);
  CollectPiece(p, coins, "map-after-stage-" + n);
  BuyWhatCoinsAllow(p);
  p.Then("the bought buildings stand", [&p, n] {
    if (!MapCalm() || !seams::DrawsFrame()) return false;
    p.Check(p.Shot("map-bought-" + n), "the map is drawn with the new buildings");
    return true;
  });
  Quit(p);
}

// The profile of a player who won stage 1, bought the hut's frame and has come to the last
// level of stage 2, written the way the game writes it.
Progress SeedAfterFirstStage() {
  SettingsFolder = sys::SettingsFolder("Palmora");
  ProfileFile = SettingsFolder + "Profile.ini";
  SettingFile = SettingsFolder + "Setting.ini";
  PlayerName = kPlayer;
  SaveProfile();  // makes the file, from the new-player values
  RelaxMode = 1;
  Comix = 0;
  TAdventure::LoadData(std::string(PALMORA_SOURCE_DIR) + "/content/frame/Adventure.xml");
  TAdventure::Stage = 2;
  TAdventure::Level = TAdventure::GetMaxLevel(2);
  Coin::Set(402);
  BuildingBuilt[1] = 1;
  ScenePending[0] = ScenePending[1] = 0;  // the shop's introduction and tutorial were seen
  FullScreen = 0;
  SaveProfile();
  SaveSettings();
  return Current();
}

// The program started again finds the player, and the map as the last run left it.
void Reopened(ScriptedPlayer& p, const Progress& saved, const std::string& shot) {
  Watchers(p);
  KnownPlayer(p, kPlayer, saved);
  OpenMap(p);
  CheckMapFromMenu(p, shot, kWithShop);
}

// Keys walk from Play to the shop's first item for sale, whose box opens as under the mouse.
void FocusOnTheShop(ScriptedPlayer& p, const std::string& shot) {
  p.Then("keys walk to the shop's first item for sale", [&p, shot] {
    if (!MapCalm() || !GameMap->Shop || !GameMap->Shop->IsShow()) return false;
    const auto& items = GameMap->Shop->Items;
    const auto forSale = std::find_if(items.begin(), items.end(),
                                      [](const auto& item) { return !item->Building->Active; });
    if (forSale == items.end()) return true;
    const TShopItem& item = **forSale;
    if (!item.Key.Focus) {
      if (seams::FrameCount() % 8 == 0) ScriptedPlayer::HitKey(input::KEY_LEFT);
      return false;
    }
    if (!item.Dialog->Active || item.Dialog->State != 0 || !seams::DrawsFrame()) return false;
    p.Check(p.Shot(shot), "the map is drawn with the focus on the shop");
    return true;
  });
}

void Restarted(ScriptedPlayer& p, const Progress& saved, const std::string& shot) {
  Reopened(p, saved, shot);
  FocusOnTheShop(p, shot + "-keys");
  Quit(p);
}

class MapRunTest : public GameRunTest {
 protected:
  // `stage` played from what `start` opens, in one run: the next stage's first level and the
  // building the stage pays for are saved, and a restart finds it all again.
  void WinStageAndRestart(int stage, const std::function<void(ScriptedPlayer&)>& start,
                          const std::string& paidFor) {
    const std::string n = std::to_string(stage);
    ASSERT_EQ(Run(
                  "stage " + n,
                  [&](ScriptedPlayer& p) {
                    start(p);
                    StageRun(p, stage);
                  },
                  540, kDrawEvery),
              ENDED_WELL)
        << report;
    const Progress saved = Stored(settingsFolder, kPlayer);
    EXPECT_EQ(saved.stage, stage + 1);
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.built[stage], 1) << "stage " << n << " pays for " << paidFor;
    ASSERT_EQ(Run(
                  "restart", [&](ScriptedPlayer& p) { Restarted(p, saved, "map-restarted-" + n); },
                  240, kDrawEvery),
              ENDED_WELL)
        << report;
  }
};

TEST_F(MapRunTest, NewPlayerWinsTheFirstStageBuysAndFindsItAllAfterARestart) {
  WinStageAndRestart(
      1,
      [](ScriptedPlayer& p) {
        Watchers(p);
        NewPlayer(p, kPlayer);
        OpenMap(p);
        CheckMapFromMenu(p, "map-new-player", kWithShop);
      },
      "the hut's frame");
}

TEST_F(MapRunTest, SecondStageEndsOnTheSavedIslandBuysTheWallsAndSurvivesARestart) {
  const Progress seeded = SeedAfterFirstStage();
  ASSERT_EQ(Stored(settingsFolder, kPlayer).stage, 2);
  ASSERT_GT(seeded.level, 1);
  WinStageAndRestart(
      2, [&](ScriptedPlayer& p) { Reopened(p, seeded, "map-stage-2"); }, "the walls");
}

}  // namespace
