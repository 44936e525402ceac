// Jess and the Shaman and the story scenes on the island map: sliding and speech boxes, the
// dialogues, the shop introduction and tutorial, the banners, and when each scene is queued,
// across a save and a restart and after a finished adventure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "MapFixture.h"
#include "adventure/Characters.h"
#include "adventure/SceneHooks.h"
#include "adventure/Scenes.h"
#include "data/BitmapFont.h"
#include "effects/Emitter.h"
#include "effects/Text.h"
#include "frontend/OptionsTables.h"
#include "platform/Display.h"
#include "platform/TestSeams.h"
#include "side/ClickToContinue.h"
#include "side/Tips.h"

namespace {

// Runs the story scenes on the fixture's map with the real pictures, fonts and texts. The helpers
// play the user: they wait with a frame limit until a box or tip can be clicked, then click it.
// Their assertions leave only the helper, so a test goes on after a failed one.
class SceneTest : public MapTest {
 protected:
  // The base comes first: it opens the display and sets the plain pictures, some of which, such as
  // ImgBtnOk, LoadStoryArt then replaces with the real ones.
  void SetUp() override {
    MapTest::SetUp();
    LoadStoryArt();
  }
  // The list of flying texts is shared by the whole program, so a title left over from one test
  // would otherwise live on into the next.
  void TearDown() override {
    TText::TextList.clear();
    MapTest::TearDown();
  }

  // The map and its scene drawn and shown; kept as raw RGBA when PALMORA_SHOTS names a folder.
  void Shot(const std::string& name) {
    // The screen is captured at the moment of the flip. The hook refers to the local name, so it
    // must be removed before this function returns. Without PALMORA_SHOTS nothing is written, but
    // the scene is still drawn once.
    seams::SetFlipHook([&](int64_t) {
      if (const char* folder = std::getenv("PALMORA_SHOTS")) {
        const auto rgba = seams::CaptureScreen();
        std::ofstream(std::string(folder) + "/" + name + ".rgba", std::ios::binary)
            .write(reinterpret_cast<const char*>(rgba.data()), std::streamsize(rgba.size()));
      }
    });
    GameMap->Draw();
    display::Flip();
    seams::SetFlipHook(nullptr);
  }

  // Clicks the speech box away once it is open, then waits for the next one.
  void ClickThrough(TCharacter& c) {
    // A click made while the box is still opening is lost, so the wait for BOX_SHOWN must come
    // first.
    ASSERT_TRUE(RunUntil([&] { return c.Dialog->State == TCharacter::BOX_SHOWN; }, 400));
    Frame(400, 300, true);
  }
  // The Shaman and Jess speak in turn, each box clicked away once it is open.
  void PlayDialogueOfSceneOne(TScene1& scene) {
    // The casts give both characters their common base type, which the list needs.
    for (TCharacter* c :
         {static_cast<TCharacter*>(scene.Shaman.get()), static_cast<TCharacter*>(scene.Jess.get()),
          static_cast<TCharacter*>(scene.Shaman.get()),
          static_cast<TCharacter*>(scene.Jess.get())}) {
      ASSERT_TRUE(RunUntil([&] { return c->DialogIsActive() == 1; }, 400));
      ClickThrough(*c);
    }
  }
  void ClickTipOk(TTip& tip) {
    // The same tip object is used for several texts. State 0 is the one in which its button takes
    // a click, and the offsets land inside the 142 by 56 picture.
    ASSERT_TRUE(RunUntil([&] { return tip.Active && tip.State == 0; }, 400));
    Frame(tip.x + tip.Button_ox + 60, tip.y + tip.Button_oy + 25, true);
  }
  template <class T>
  bool Queued() const {
    // Looks through the whole queue, whereas Front below looks only at the scene that plays next.
    return std::any_of(GameMap->SceneList.begin(), GameMap->SceneList.end(),
                       [](const SceneRef& s) { return dynamic_cast<T*>(s.get()) != nullptr; });
  }
  template <class T>
  T* Front() {
    // Gives null both for an empty queue and for a scene of another type in front.
    return GameMap->SceneList.empty() ? nullptr
                                      : dynamic_cast<T*>(GameMap->SceneList.front().get());
  }
};

TEST_F(SceneTest, CharactersSlideInAndOnlyAShownBoxIsClickedAway) {
  auto jess = TJess::Create();
  // She starts just beyond the right edge of the 800 wide screen and stops at 800.
  EXPECT_EQ(jess->X, 800 + ImgJess->Width());
  // The slide takes 45 updates: after 44 she is still in ST_SHOW, and the next one finishes it.
  // The character is updated directly, without the map.
  for (int i = 0; i < 44; ++i) {
    Mouse(400, 300, true);  // clicks while sliding do nothing
    jess->Update();
  }
  EXPECT_EQ(jess->State, TCharacter::ST_SHOW);
  jess->Update();
  EXPECT_TRUE(jess->IsShow());
  EXPECT_EQ(jess->X, 800);

  jess->Say("Hello");
  Mouse(400, 300, true);
  jess->Update();  // still opening: the click is lost
  EXPECT_EQ(jess->Dialog->State, TCharacter::BOX_OPENING);
  // The click is taken back before waiting. Otherwise it would close the box as soon as it had
  // opened.
  Mouse(0, 0);
  for (int i = 0; i < 20 && jess->Dialog->State != TCharacter::BOX_SHOWN; ++i) jess->Update();
  EXPECT_EQ(jess->DialogScale, 1.0f);
  Mouse(400, 300, true);
  jess->Update();
  Mouse(0, 0);
  int frames = 0;
  // The loop allows 30 frames so that a box that never closes fails the checks below; closing may
  // take at most 11.
  while (!jess->DialogIsComplete() && frames < 30) {
    jess->Update();
    ++frames;
  }
  EXPECT_EQ(jess->DialogIsComplete(), 1);
  EXPECT_EQ(jess->DialogIsActive(), 0);
  EXPECT_LE(frames, 11);

  jess->Hide();
  for (int i = 0; i < 30; ++i) jess->Update();
  EXPECT_TRUE(jess->IsHide());
}

TEST_F(SceneTest, ShamanComesFromTheLeft) {
  auto shaman = TShaman::Create();
  EXPECT_EQ(shaman->X, -ImgShaman->Width());
  // The same 45 updates as for Jess, mirrored: from minus his own width to 0.
  for (int i = 0; i < 45; ++i) shaman->Update();
  EXPECT_EQ(shaman->X, 0);
  EXPECT_TRUE(shaman->IsShow());
}

TEST_F(SceneTest, DialogueSaysItsLinesInTurnThenBothLeave) {
  // The fixture has marked the story scenes as seen, so the queue is empty and the scene made here
  // is the only one to play.
  EnterFromMenu();
  auto scene = TScene3::Create();
  EXPECT_EQ(Scene3Pending, 0);  // cleared when made, before it plays
  GameMap->AddScene(scene);
  const char* order[] = {"SC3_JESS_1", "SC3_SHAMAN_1", "SC3_JESS_2", "SC3_SHAMAN_2", "SC3_JESS_3"};
  for (int i = 0; i < 5; ++i) {
    // Jess has the even lines and the Shaman the odd ones, so five lines begin and end with Jess.
    TCharacter& speaker = i % 2 ? static_cast<TCharacter&>(*scene->Shaman) : *scene->Jess;
    ASSERT_TRUE(RunUntil([&] { return speaker.DialogIsActive() == 1; }, 400)) << order[i];
    EXPECT_EQ(speaker.Dialog->Text, GameText.Find(order[i]));
    ASSERT_TRUE(RunUntil([&] { return speaker.Dialog->State == TCharacter::BOX_SHOWN; }, 400));
    if (i < 2) Shot(i ? "scene3-shaman" : "scene3-jess");
    ClickThrough(speaker);
  }
  // After the last line the scene stays queued until both have slid off the screen.
  ASSERT_TRUE(RunUntil([&] { return GameMap->SceneList.empty(); }, 200));
  EXPECT_TRUE(scene->Jess->IsHide());
  EXPECT_TRUE(scene->Shaman->IsHide());
}

TEST_F(SceneTest, SceneOneIntroducesTheShopOnceTheCharactersHaveGone) {
  // Undoes the fixture's setting, which marks the story scenes as seen.
  ScenePending.fill(1);
  EnterFromMenu();  // the first shop rises and queues its introduction
  ASSERT_EQ(GameMap->SceneList.size(), 1u);
  TScene1* scene = Front<TScene1>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(Scene1Pending, 1) << "seen only once it has run to its end";
  TShopItem& first = Item(1, 1);
  // Compared exactly after the dialogue, so even one step of the bar's rise would be noticed.
  const float hidden = first.y;
  PlayDialogueOfSceneOne(*scene);
  EXPECT_EQ(first.y, hidden) << "the shop bar waits for the dialogue";
  ASSERT_TRUE(RunUntil([&] { return scene->Tip->Active == 1; }));
  EXPECT_TRUE(GameMap->Shop->IsShow());
  EXPECT_EQ(scene->Tip->Text, GameText.Find("SC1_TUTORIAL_1"));
  EXPECT_EQ(scene->Tip->Arrow, nullptr);
  Shot("scene1-tip");
  ClickTipOk(*scene->Tip);
  // The second step reuses the tip with a new text, so the change of text is what shows that the
  // click was taken. This step also has an arrow, which the first does not.
  ASSERT_TRUE(RunUntil([&] { return scene->Tip->Text == GameText.Find("SC1_TUTORIAL_2"); }));
  EXPECT_NE(scene->Tip->Arrow, nullptr);
  ClickTipOk(*scene->Tip);
  EXPECT_TRUE(RunUntil([&] { return GameMap->SceneList.empty(); }));
  EXPECT_EQ(Scene1Pending, 0);
}

TEST_F(SceneTest, SceneOneWithoutAShopEndsAfterTheDialogue) {
  // With everything built there is no shop to introduce. The scene must then stop after the four
  // speeches, without waiting for a bar that never rises.
  for (int n = 1; n <= 15; ++n) BuildingBuilt[n] = 1;
  GameMap->RefreshShop();
  ASSERT_EQ(GameMap->Shop, nullptr);
  auto scene = MakeStoryScene(1);
  GameMap->AddScene(scene);
  auto* first = static_cast<TScene1*>(scene.get());
  PlayDialogueOfSceneOne(*first);
  EXPECT_TRUE(RunUntil([&] { return GameMap->SceneList.empty(); }, 400));
}

TEST_F(SceneTest, ShopTutorialEndsWhenTheHouseFrameIsBoughtOrOkIsPressed) {
  // Both ways out are played on the same map, so buildings, coins and the pending flag are set
  // back first.
  for (bool buy : {true, false}) {
    SCOPED_TRACE(buy ? "bought" : "ok");
    BuildingBuilt.fill(0);
    // The piece found on arriving at stage 2 pays 500, which makes exactly the 1500 that the house
    // frame costs in the buying round.
    Coin::Set(1000);
    Scene0Pending = 1;
    ArriveAtStage(2);
    ASSERT_NE(Front<TShopTutorial>(), nullptr);
    // This copy keeps the scene alive after the queue lets go of it, so the reference below stays
    // valid.
    auto tutorial = GameMap->SceneList.front();
    auto& scene = static_cast<TShopTutorial&>(*tutorial);
    ASSERT_TRUE(RunUntil([&] { return scene.Tip->Active == 1; }));
    EXPECT_EQ(scene.Tip->Text, GameText.Find("SHOP_TUTORIAL_1"));
    ClickTipOk(*scene.Tip);
    ASSERT_TRUE(RunUntil([&] { return scene.State == 2 && scene.Tip->State == 0; }));
    Frames(20);
    EXPECT_GT(scene.BlikAlpha, 0.0f);  // the house frame glows
    if (buy) {
      Shot("shop-tutorial");
      Buy(Item(1, 1));
      EXPECT_EQ(BuildingFrame->Active, 1);
    } else {
      ClickTipOk(*scene.Tip);
    }
    ASSERT_TRUE(RunUntil([&] { return GameMap->SceneList.empty(); }));
    EXPECT_EQ(BuildingFrame->Active, buy ? 1 : 0);
    EXPECT_EQ(Scene0Pending, 0);
    GameMap->SceneList.clear();
  }
}

TEST_F(SceneTest, BannerEndsAfterTheClickTheFadeTheTitleAndTheFireworks) {
  // The emitters are program-wide and are not made by the fixture. They get small plain pictures
  // here and are released at the end of the test.
  Firework1Emitter = TEmitter::Create("pak::Data/FX/Firework1.p", Strip(8, 8), nullptr);
  Firework2Emitter = TEmitter::Create("pak::Data/FX/Firework2.p", Strip(4, 4), nullptr);
  auto banner = TShopComplete::Create("WELL DONE", GameText.Find("SC_SHOP1_COMPLETE"));
  GameMap->AddScene(banner);
  // Without a click the banner waits: after 200 frames it is still in State 0, with the screen
  // dimmed to one half.
  Frames(200);
  EXPECT_EQ(banner->State, 0);
  EXPECT_FLOAT_EQ(banner->Alpha, 0.5f);
  EXPECT_FALSE(Firework1Emitter->Particle_List.empty());
  Shot("banner");
  Frame(400, 300, true);
  EXPECT_EQ(banner->State, 2);
  int frames = 0;
  while (!GameMap->SceneList.empty() && frames < 2000) {
    // while a firework particle or a letter of the title is left, the banner stays
    const bool left = !Firework1Emitter->Particle_List.empty() ||
                      !Firework2Emitter->Particle_List.empty() ||
                      (banner->Text && banner->Text->CharCount > 0);
    Frame();
    ++frames;
    if (left) EXPECT_FALSE(GameMap->SceneList.empty()) << frames;
  }
  EXPECT_TRUE(GameMap->SceneList.empty());
  EXPECT_GE(frames, 50);  // the dimming fades out first
  Firework1Emitter = Firework2Emitter = nullptr;
}

TEST_F(SceneTest, FinalSceneLeadsToTheFinalComic) {
  auto final = MakeFinalScene();
  GameMap->AddScene(final);
  Frames(60);
  Frame(400, 300, true);
  // The scene asks for the next game state itself, so the check follows once the queue is empty.
  ASSERT_TRUE(RunUntil([&] { return GameMap->SceneList.empty(); }));
  EXPECT_EQ(NextState, STATE_FINAL_COMIX);
}

// ---- when the scenes come ----

TEST_F(SceneTest, AStoryCutShortPlaysAgainAfterARestartAndOneSeenDoesNot) {
  // Saving and loading need a current player.
  MakePlayer("Ann", 0);
  ScenePending.fill(1);
  EnterFromMenu();
  EXPECT_NE(Front<TScene1>(), nullptr);
  EnterFromMenu();
  EXPECT_EQ(GameMap->SceneList.size(), 1u) << "queued once, however often it is found due";
  GameMap->SceneList.clear();
  ArriveAtStage(2);  // the house frame is not built: the shop tutorial is due
  EXPECT_TRUE(Queued<TShopTutorial>());
  SaveProfile();  // the program ends with the scenes queued but not yet seen

  // Cleared in memory so that the ones found after loading can only have come from the saved
  // profile.
  ScenePending.fill(0);
  LoadProfile();
  EXPECT_EQ(Scene0Pending, 1);
  EXPECT_EQ(Scene1Pending, 1);
  GameMap->SceneList.clear();
  EnterFromMenu();
  EXPECT_NE(Front<TScene1>(), nullptr) << "cut short: it plays again";

  auto seen = std::make_shared<TestScene>();
  // Pending names the flag a scene clears when it ends. With 1 this plain scene stands in for the
  // first story scene, and finishing on its first update clears Scene1Pending and saves it.
  seen->Pending = 1;
  GameMap->OnExit();  // the piece is in place: scenes run
  GameMap->SceneList.clear();
  GameMap->AddScene(seen);
  seen->finish = true;
  Frame();
  EXPECT_EQ(Scene1Pending, 0);
  // Set to the opposite value, so that the 0 below must come from the profile.
  ScenePending.fill(1);
  LoadProfile();
  EXPECT_EQ(Scene1Pending, 0) << "saved as seen when it ended";
}

TEST_F(SceneTest, CompletedShopsQueueTheirBannerAndStoryScene) {
  struct Case {
    int shop;
    bool adventureComplete;
    bool (*isStory)(TScene*);
  };
  // The fourth shop appears twice because its story depends on the adventure: the final scene
  // comes only when all stages are won as well.
  const Case cases[] = {
      {1, false, [](TScene* s) { return dynamic_cast<TScene2*>(s) != nullptr; }},
      {2, false, [](TScene* s) { return dynamic_cast<TScene3*>(s) != nullptr; }},
      {3, false, [](TScene* s) { return dynamic_cast<TScene4*>(s) != nullptr; }},
      {4, false, [](TScene* s) { return dynamic_cast<TScene5*>(s) != nullptr; }},
      {4, true, [](TScene* s) { return dynamic_cast<TFinalScene*>(s) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shop);
    // Making a scene can clear its flag, so all are set again for each case.
    ScenePending.fill(1);
    GameMap->SceneList.clear();
    // One past the last stage, here 4, is how a finished adventure is stored.
    TAdventure::Stage = c.adventureComplete ? TAdventure::GetMaxStage() + 1 : 1;
    ShopNo(c.shop)->OnComplete();
    ASSERT_EQ(GameMap->SceneList.size(), 2u);
    EXPECT_NE(dynamic_cast<TShopComplete*>(GameMap->SceneList.front().get()), nullptr);
    EXPECT_TRUE(c.isStory(GameMap->SceneList.back().get()));
  }
}

TEST_F(SceneTest, TheStoryPlaysAgainAfterAFinishedAdventureButNotTheShopTutorial) {
  MakePlayer("Ann", 0);
  Records.Load();
  // Everything counts as seen before the finish, so the first scene can only be due again because
  // FinishAdventure made it so.
  ScenePending.fill(0);
  FinishAdventure();
  EXPECT_EQ(Scene0Pending, 0);
  EnterFromMenu();
  EXPECT_NE(Front<TScene1>(), nullptr);
  GameMap->SceneList.clear();
  // The same arrival queues the tutorial when Scene0Pending is 1; here the flag stayed 0.
  ArriveAtStage(2);
  EXPECT_FALSE(Queued<TShopTutorial>());
}

}  // namespace
