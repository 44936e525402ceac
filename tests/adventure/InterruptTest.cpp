// The adventure ended at awkward moments and started again: whatever ended it, every book piece
// is paid exactly once, a shop's banner and story scene come back when they were cut short, and
// the final comic stays reachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include "MapFixture.h"
#include "adventure/SceneHooks.h"
#include "adventure/Scenes.h"
#include "data/IniFile.h"
#include "effects/Text.h"
#include "frontend/OptionsTables.h"
#include "platform/System.h"
#include "platform/TestSeams.h"
#include "side/Tips.h"

namespace {

class InterruptTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    LoadStoryArt();
    Records.Load();
    MakePlayer("Ann", 0);
    ScenePending.fill(0);
    Coin::Set(100);
  }
  void TearDown() override {
    TText::TextList.clear();
    MapTest::TearDown();
  }

  // A fresh start: the map made anew, the progress read back from the disk, and the map
  // entered from the menu.
  void Restart() {
    GameMap.reset();
    ShopList.clear();
    FreeBuildings();
    Coin::Set(0);
    StageCompleted = 0;
    BuildingBuilt.fill(0);
    ScenePending.fill(0);
    TAdventure::Stage = TAdventure::Level = 1;
    CreateGameMap();
    GameMap->Book = std::make_shared<TBook>();
    GameMap->Book->LoadFromXml(appData.Write("Book.xml", kMapBook));
    LoadProfile();
    GameState = NextState = STATE_MAP;
    GameMap->OnStart();
  }

  int Stored(const char* key) const {
    return TIniFile::Open(ProfileFile, 1)->ReadInt("Ann", key, -1);
  }

  template <class T>
  bool Queued() const {
    for (const SceneRef& s : GameMap->SceneList)
      if (dynamic_cast<T*>(s.get())) return true;
    return false;
  }

  // Every due piece lands and the scenes in the queue are clicked through.
  void PlayOut() {
    ASSERT_TRUE(RunUntil([] { return !GameMap->Book->IsAnim(); }));
    for (int i = 0; i < 4000 && !GameMap->SceneList.empty(); ++i) {
      TScene* scene = GameMap->SceneList.front().get();
      TTip* tip = nullptr;
      if (auto* first = dynamic_cast<TScene1*>(scene)) tip = first->Tip.get();
      if (tip && tip->Active && tip->State == 0 && tip->Button)
        Frame(tip->x + tip->Button_ox + 60, tip->y + tip->Button_oy + 25, i % 15 == 0);
      else
        Frame(400, 300, i % 15 == 0);
    }
    EXPECT_TRUE(GameMap->SceneList.empty());
  }

  // All fifteen buildings, the adventure won: only the final scene and comic are lef
  void AdventureWon() {
    for (int n = 1; n <= 15; ++n) BuildingBuilt[n] = 1;
    TAdventure::Stage = TAdventure::GetMaxStage() + 1;
    TAdventure::Level = 1;
  }

  void BuyLastOf(int shop) {
    Coin::Set(100000);
    EnterFromMenu();
    ASSERT_EQ(GameMap->Shop, ShopNo(shop));
    Buy(*ShopNo(shop)->Items.back());
    ASSERT_EQ(BuildingsAnimating, 1);
    Frames(100);  // the game ends half way through the build
  }
};

TEST_F(InterruptTest, WhateverEndsTheGameEveryRewardAndSceneComesBackOnce) {
  struct Case {
    const char* name;
    std::function<void()> play;   // up to the moment the game ends
    std::function<void()> after;  // on the map entered after the restart
  };
  const Case cases[] = {
      {"quit during the bonus round after a stage's last level",
       [this] {
         PlayMode = PLAY_ADVENTURE;
         TAdventure::Stage = 1;
         TAdventure::Level = 2;
         CurrentLevel = TAdventure::GetLevel(1, 2);
         GameState = STATE_MATCH3;
         Coin::Plus(30, 0);  // the level's coins, paid with its statistics
         SettleWonLevel();
         GameState = STATE_MINIGAME;
       },
       [this] {
         EXPECT_EQ(TAdventure::Stage, 2);
         EXPECT_TRUE(GameMap->Book->IsAnim()) << "the stage's piece flies on arrival";
         PlayOut();
         EXPECT_EQ(Coin::Get(), 630);
       }},
      {"the quit table's Yes while the piece flies",
       [this] {
         ArriveAtStage(2);
         Frames(50);
       },
       [this] {
         EXPECT_FALSE(GameMap->Book->IsAnim()) << "paid when the game ended";
         EXPECT_EQ(Coin::Get(), 600);
       }},
      {"quit during the last build of the first shop",
       [this] {
         for (int n = 1; n <= 3; ++n) BuildingBuilt[n] = 1;
         Scene2Pending = 1;
         BuyLastOf(1);
       },
       [this] {
         ASSERT_EQ(GameMap->SceneList.size(), 2u);
         EXPECT_TRUE(Queued<TShopComplete>());
         EXPECT_TRUE(Queued<TScene2>());
         PlayOut();
         EXPECT_EQ(Scene2Pending, 0) << "seen once it has run to its end";
       }},
      {"quit during the story scene of a completed shop",
       [this] {
         for (int n = 1; n <= 4; ++n) BuildingBuilt[n] = 1;
         Scene2Pending = 1;
         EnterFromMenu();
         ASSERT_TRUE(Queued<TShopComplete>());
         GameMap->SceneList.pop_front();  // the banner was clicked away
         Frames(80);                      // Jess has come in and speaks
       },
       [this] { EXPECT_TRUE(Queued<TScene2>()); }},
      {"quit during the last build of the last shop with the adventure won",
       [this] {
         AdventureWon();
         BuildingBuilt[15] = 0;
         BuyLastOf(4);
       },
       [this] {
         EXPECT_TRUE(Queued<TFinalScene>());
         PlayOut();
         EXPECT_EQ(NextState, STATE_FINAL_COMIX);
         FinishAdventure();  // as the final comic does when it starts
         EXPECT_EQ(Stored("GameFinished"), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.play();
    ASSERT_TRUE(SaveForEnd());
    Restart();
    c.after();
    const int coins = Coin::Get();
    ASSERT_TRUE(SaveForEnd());
    Restart();
    PlayOut();
    EXPECT_EQ(Coin::Get(), coins) << "nothing is paid twice";
    EXPECT_EQ(Stored("PieceDue"), 0);
    // The next row starts from a player of its own.
    GameMap->SceneList.clear();
    MakePlayer("Ann", 0);
    ScenePending.fill(0);
    GameFinished = 0;
    Coin::Set(100);
  }
}

TEST_F(InterruptTest, QuitTableAnsweredNoLetsThePieceLandAsUsual) {
  ArriveAtStage(2);
  Frames(50);
  QuitShown = 1;
  Frames(30);
  QuitShown = 0;
  EXPECT_EQ(Coin::Get(), 100) << "nothing is settled before the player says Yes";
  ASSERT_TRUE(RunUntil([] { return !GameMap->Book->IsAnim() || Coin::IsAnim(); }));
  EXPECT_EQ(Coin::Get(), 600);
  EXPECT_TRUE(Coin::IsAnim()) << "the counter counts the piece up";
  EXPECT_EQ(Stored("Coin"), 600) << "saved as it is paid";
}

TEST_F(InterruptTest, ASignalWhileThePieceFliesPaysItBeforeTheGameEnds) {
  ArriveAtStage(2);
  Frames(50);
  sys::CatchTerminationSignals(true);
  std::raise(SIGTERM);
  EXPECT_THROW(UpdateFrame(), seams::ProgramEnded);
  EXPECT_EQ(Stored("Coin"), 600);
  EXPECT_EQ(Stored("PieceDue"), 0);
}

TEST_F(InterruptTest, FinalSceneComesOnAnyEntryAndNothingReplacesTheComic) {
  AdventureWon();
  EnterFromMenu();
  ASSERT_TRUE(Queued<TFinalScene>());
  ASSERT_TRUE(RunUntil([] { return GameMap->btnState == TGameMap::BTN_USABLE; }));
  Frames(60);
  Frame(400, 300, true);
  ASSERT_TRUE(RunUntil([] { return GameMap->SceneList.empty(); }));
  ASSERT_EQ(NextState, STATE_FINAL_COMIX);
  HitKey(input::KEY_ESCAPE);
  Frame();
  const TButton& back = *GameMap->btnBack;
  Frame(back.x + 70, back.y + 50, true);
  EXPECT_EQ(NextState, STATE_FINAL_COMIX);
}

TEST_F(InterruptTest, PlayPastAnEmptyStagePaysTheFlyingPieceFirst) {
  TAdventure::Stage = 2;
  EnterFromMenu();
  ArriveAtStage(3);  // stage 2's piece starts to fly
  ASSERT_TRUE(RunUntil([] { return GameMap->btnState == TGameMap::BTN_USABLE; }, 200));
  ASSERT_TRUE(GameMap->Book->IsAnim());
  TAdventure::Stage = 3;
  TAdventure::Level = 2;  // past the last level of stage 3: Play ends the stage
  const TButton& play = *GameMap->btnPlay;
  Frame(play.x + 70, play.y + 50, true);
  EXPECT_EQ(TAdventure::Stage, 4);
  PlayOut();
  EXPECT_EQ(Coin::Get(), 100 + 700 + 900) << "stage 3's piece of page One and stage 4's of Two";
  const int flying = std::count_if(GameMap->Book->PageList.begin(), GameMap->Book->PageList.end(),
                                   [](const PageRef& p) { return p->IsAnim() != 0; });
  EXPECT_EQ(flying, 0);
}

}  // namespace
