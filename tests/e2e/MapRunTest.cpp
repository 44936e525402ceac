// The adventure's first two stages, through the real screens: the island map, every level of a
// stage won with the match3 bot's moves, the stage's book piece landing and paying its coins,
// and buildings bought with what the coins allow. The program is quit and started again after
// each stage; the book, the buildings, the coins and the position must be found as they were
// left. The first stage starts from a new player and is played whole; the second starts from
// the profile the first leaves, saved before the stage's last level, so that each test stays
// within its time on a busy machine.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "adventure/Buildings.h"
#include "adventure/GameMap.h"
#include "adventure/Level.h"
#include "adventure/Scenes.h"
#include "adventure/ScoreCoin.h"
#include "adventure/Shop.h"
#include "data/IniFile.h"
#include "data/Profile.h"
#include "e2e/GameRun.h"
#include "effects/BoardFX.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "frontend/ProfileTable.h"
#include "frontend/SelectLevel.h"
#include "frontend/Title.h"
#include "platform/System.h"
#include "side/Minigame.h"
#include "side/Tips.h"

namespace {

using namespace e2e;

const std::string kPlayer = "Mapper";
constexpr int64_t kStageBudget = 90000;  // frames for all the levels of one stage

// What a run leaves in the profile and the next run must find.
struct Progress {
  int stage = 0, level = 0, coins = 0;
  std::array<int, 16> built{};
};

Progress Current() {
  Progress now;
  now.stage = TAdventure::Stage;
  now.level = TAdventure::Level;
  now.coins = Coin::Get();
  now.built = BuildingBuilt;
  return now;
}

// The story on the map is clicked through as a player would: a tip's OK button when one is
// open, otherwise a click in the middle of the screen for each speech box and banner.
void ClickThroughScenes() {
  if (GameState != STATE_MAP || !GameMap || GameMap->SceneList.empty()) return;
  if (seams::FrameCount() % 15 != 0) return;
  TScene* scene = GameMap->SceneList.front().get();
  TTip* tip = nullptr;
  if (auto* first = dynamic_cast<TScene1*>(scene)) tip = first->Tip.get();
  if (auto* tutorial = dynamic_cast<TShopTutorial*>(scene)) tip = tutorial->Tip.get();
  if (tip && tip->Active && tip->State == 0 && tip->Button) {
    ScriptedPlayer::Press(*tip->Button);
    return;
  }
  ScriptedPlayer::ClickAt(400, 300);
}

// A bonus round after a level is skipped from its Play-or-Skip question.
void SkipBonusRound() {
  if (GameState != STATE_MINIGAME || !Minigame.Dialog || !Minigame.Dialog->btn2) return;
  if (Minigame.Dialog->State == 0 && seams::FrameCount() % 20 == 0)
    ScriptedPlayer::Press(*Minigame.Dialog->btn2);
}

bool MapReady() {
  return GameState == STATE_MAP && GetFadeAlpha() == 0.0f && GameMap &&
         GameMap->btnState == TGameMap::BTN_USABLE && !QuitShown;
}

// Nothing moves on the map: the book, the coins and every build are at rest.
bool MapCalm() {
  return MapReady() && !GameMap->Book->IsAnim() && !Coin::IsAnim() && TCoinFX::CoinList.empty() &&
         BuildingsAnimating == 0 && GameMap->SceneList.empty() && !GameMap->Dialog;
}

// The piece the book pays for reaching `stage`.
const TPagePiece* PieceOf(int stage) {
  for (const auto& page : GameMap->Book->PageList)
    for (const auto& piece : page->PieceList)
      if (piece->Stage == stage) return piece.get();
  return nullptr;
}

void Watchers(ScriptedPlayer& p) {
  p.Watch(ClickThroughScenes);
  p.Watch(SkipBonusRound);
  p.Watch(DismissTips);
}

void NewPlayer(ScriptedPlayer& p) {
  Watchers(p);
  p.Then("the intro waits for a click", [] {
    if (!Dispatching || !IntroScreen || (LoadBar && LoadBar->y < 650)) return false;
    ScriptedPlayer::ClickAt(400, 300);
    return true;
  });
  p.Then("the new-player table is in place", [] {
    if (!InPlace(ProfileTable)) return false;
    ScriptedPlayer::Type(kPlayer);
    return true;
  });
  p.Then("the name is typed", [] {
    if (!ProfileTable || ProfileTable->TextField->GetText() != kPlayer) return false;
    ScriptedPlayer::HitKey(input::KEY_ENTER);
    return true;
  });
  p.Then("relaxed play is chosen", [] {
    if (ProfileTable || !InPlace(RelaxModeDialog)) return false;
    ScriptedPlayer::Press(*RelaxModeDialog->btnRelax);
    return true;
  });
}

void KnownPlayer(ScriptedPlayer& p, const Progress& saved) {
  Watchers(p);
  p.Then("the intro waits for a click", [&p, saved] {
    if (!Dispatching || !IntroScreen) return false;
    const Progress now = Current();
    p.Check(PlayerName == kPlayer, "the player is back");
    p.Check(now.stage == saved.stage && now.level == saved.level,
            "the position is back: " + std::to_string(now.stage) + "-" + std::to_string(now.level));
    p.Check(now.coins == saved.coins, "the coins are back: " + std::to_string(now.coins) + " of " +
                                          std::to_string(saved.coins));
    p.Check(now.built == saved.built, "the buildings are back");
    ScriptedPlayer::ClickAt(400, 300);
    return true;
  });
}

// From the menu to the map. The intro comic of a new adventure is another screen's; its end
// is played here by the script.
void OpenMap(ScriptedPlayer& p) {
  p.Then("the menu table is in place", [] {
    if (!InPlace(MenuTable)) return false;
    ScriptedPlayer::Press(*MenuTable->btnStart);
    return true;
  });
  p.Then("the map is ready", [] {
    if (GameState == STATE_START_COMIX && NextState == STATE_START_COMIX &&
        GetFadeAlpha() == 0.0f) {
      Comix = 0;
      ChangeState(STATE_MAP, 0);
    }
    return MapReady();
  });
}

// The map as entered from the menu: the page of the position, nothing flying, the buildings
// of the profile standing, the current shop's bar rising.
void CheckMapFromMenu(ScriptedPlayer& p, const std::string& shot) {
  p.Then("the map shows the saved island", [&p, shot] {
    if (!MapCalm() || !GameMap->Shop || !GameMap->Shop->IsShow()) return false;
    const int stage = TAdventure::Stage;
    p.Check(GameMap->Book->Page && GameMap->Book->Page->IsCurrentFor(stage),
            "the book shows the page of stage " + std::to_string(stage));
    for (int s = 2; s <= stage; ++s)
      if (const TPagePiece* piece = PieceOf(s))
        p.Check(piece->IsActive() && !piece->IsAnim(),
                "the piece of stage " + std::to_string(s) + " is in place");
    int shown = 0;
    for (TBuilding* b : TBuilding::BuildingList) shown += b->Active;
    int saved = 0;
    for (int n = 1; n <= 15; ++n) saved += BuildingBuilt[n];
    p.Check(shown == saved, "the saved buildings stand on the island");
    p.Check(p.Shot(shot), "the map is drawn");
    return true;
  });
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
    if (!MapCalm()) return false;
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
        if (!MapCalm() || !GameMap->Shop) return !GameMap->Shop && MapCalm();
        if (!GameMap->Shop->IsShow()) return false;
        for (const auto& item : GameMap->Shop->Items) {
          if (item->Building->Active) continue;
          if (!item->Building->ReadyToBuy()) break;
          const int before = Coin::Get();
          ScriptedPlayer::ClickAt(static_cast<int>(item->x) + 20, 585);
          *clicked = seams::FrameCount();
          p.Note("buying " + item->Building->Info + " for " + std::to_string(item->Building->Cost) +
                 " of " + std::to_string(before));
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
  p.Then("the menu table is in place", [] {
    if (GameState != STATE_MENU || !InPlace(MenuTable)) return false;
    ScriptedPlayer::Press(*MenuTable->btnExit);
    return true;
  });
  p.Then("the quit table asks", [] {
    if (!InPlace(QuitTable)) return false;
    ScriptedPlayer::Press(*std::static_pointer_cast<TQuitTable>(QuitTable)->btnYes);
    return true;
  });
}

// One stage from the map and back, with its reward spent.
void StageRun(ScriptedPlayer& p, int stage) {
  auto coins = std::make_shared<int64_t>(0);
  const std::string n = std::to_string(stage);
  PlayStage(p, coins);
  CollectPiece(p, coins, "map-after-stage-" + n);
  BuyWhatCoinsAllow(p);
  p.Then("the bought buildings stand", [&p, n] {
    if (!MapCalm()) return false;
    p.Check(p.Shot("map-bought-" + n), "the map is drawn with the new buildings");
    return true;
  });
  Quit(p);
}

Progress Stored(const std::string& folder) {
  Progress saved;
  auto ini = TIniFile::Open(folder + "Profile.ini", 1);
  if (!ini) return saved;
  saved.stage = ini->ReadInt(kPlayer, "Stage", -1);
  saved.level = ini->ReadInt(kPlayer, "Level", -1);
  saved.coins = ini->ReadInt(kPlayer, "Coin", -1);
  for (int n = 1; n <= 15; ++n)
    saved.built[n] = ini->ReadInt(kPlayer, "Building" + std::to_string(n), -1);
  return saved;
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

// The program started again finds the map as the last run left it.
void Restarted(ScriptedPlayer& p, const Progress& saved, const std::string& shot) {
  KnownPlayer(p, saved);
  OpenMap(p);
  CheckMapFromMenu(p, shot);
  Quit(p);
}

using MapRunTest = GameRunTest;

TEST_F(MapRunTest, NewPlayerWinsTheFirstStageBuysAndFindsItAllAfterARestart) {
  ASSERT_EQ(Run(
                "stage 1",
                [](ScriptedPlayer& p) {
                  NewPlayer(p);
                  OpenMap(p);
                  CheckMapFromMenu(p, "map-new-player");
                  StageRun(p, 1);
                },
                540),
            ENDED_WELL)
      << report;
  const Progress saved = Stored(settingsFolder);
  EXPECT_EQ(saved.stage, 2);
  EXPECT_EQ(saved.level, 1);
  EXPECT_EQ(saved.built[1], 1) << "the first stage pays for the hut's frame";
  ASSERT_EQ(Run("restart", [&](ScriptedPlayer& p) { Restarted(p, saved, "map-restarted-1"); }),
            ENDED_WELL)
      << report;
}

TEST_F(MapRunTest, SecondStageEndsOnTheSavedIslandBuysTheWallsAndSurvivesARestart) {
  const Progress seeded = SeedAfterFirstStage();
  ASSERT_EQ(Stored(settingsFolder).stage, 2);
  ASSERT_GT(seeded.level, 1);
  ASSERT_EQ(Run(
                "stage 2",
                [&](ScriptedPlayer& p) {
                  KnownPlayer(p, seeded);
                  OpenMap(p);
                  CheckMapFromMenu(p, "map-stage-2");
                  StageRun(p, 2);
                },
                540),
            ENDED_WELL)
      << report;
  const Progress saved = Stored(settingsFolder);
  EXPECT_EQ(saved.stage, 3);
  EXPECT_EQ(saved.level, 1);
  EXPECT_EQ(saved.built[2], 1) << "the second stage pays for the walls";
  ASSERT_EQ(Run("restart", [&](ScriptedPlayer& p) { Restarted(p, saved, "map-restarted-2"); }),
            ENDED_WELL)
      << report;
}

}  // namespace
