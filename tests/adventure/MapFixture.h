// The island map on the headless display, made the way start-up makes it (its background
// from the built Data.pak), over a small adventure and a small book of the test's own. Shop
// icons, buttons and boxes are plain stand-in pictures of their real sizes.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "adventure/Buildings.h"
#include "adventure/GameMap.h"
#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "adventure/Shop.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "support/HeadlessDisplay.h"
#include "support/Images.h"
#include "support/Input.h"
#include "support/Pak.h"
#include "support/TempAppData.h"

// Three stages; the first level of stage 2 is of no known game.
inline const char* const kMapCatalogue = R"(<?xml version="1.0"?>
<levels path="Data/Levels/">
  <stage>
    <level name="1-1" game="match3" file="Match3/1.lvl"/>
    <level name="1-2" game="match3" file="Match3/2.lvl"/>
  </stage>
  <stage>
    <level name="2-1" game="chess" file="x.lvl"/>
    <level name="2-2" game="match3" file="Match3/3.lvl"/>
  </stage>
  <stage>
    <level name="3-1" game="match3" file="Match3/4.lvl"/>
  </stage>
</levels>
)";

// Two pages: "One" is found by winning stages 1 and 2, "Two" by winning stage 3. The pieces
// the pictures or the adventure cannot hold are left out.
inline const char* const kMapBook = R"(<?xml version="1.0"?>
<book>
  <page x="128" y="390" name="One">
    <piece x="90" y="350" stage="2" cost="500"/>
    <note x="1"/>
    <piece x="160" y="350" stage="3" cost="700"/>
    <piece x="120" y="420" stage="3" cost="1"/>
  </page>
  <PAGE x="128" y="390" name="Two">
    <piece x="100" y="350" stage="4" cost="900"/>
    <piece x="110" y="350" stage="9" cost="5"/>
    <piece x="120" y="350" stage="0" cost="5"/>
  </PAGE>
</book>
)";

// A scene that runs until the test lets it finish.
class TestScene : public TScene {
 public:
  int updates = 0;
  bool finish = false;
  int Update() override {
    ++updates;
    return finish ? 1 : 0;
  }
  void Draw() override {}
};

class MapTest : public DataPakTest {
 protected:
  void SetUp() override {
    DataPakTest::SetUp();
    OpenHeadlessDisplay();
    seams::Messages().clear();
    for (const char* key : {"BUILDING_FRAME",      "BUILDING_WALLS",      "BUILDING_ROOF",
                            "BUILDING_WINDOW",     "BUILDING_PALM",       "BUILDING_BUSH",
                            "BUILDING_WATERFALL",  "BUILDING_GRASS",      "BUILDING_SETTLEMENT",
                            "BUILDING_BOAT",       "BUILDING_TEMPLE",     "BUILDING_LIGHTHOUSE",
                            "BUILDING_AIRPLANE_1", "BUILDING_AIRPLANE_2", "BUILDING_AIRPLANE_3",
                            "BUILD_ERROR_1",       "BUILD_ERROR_2",       "BUILD_ERROR_3",
                            "BUILD_ERROR_4",       "BUILD_ERROR_5",       "NEW_ARTIFACT",
                            "NEW_ARTIFACT_TEXT",   "CONGRATULATIONS",     "SC_SHOP1_COMPLETE",
                            "SC_SHOP2_COMPLETE",   "SC_SHOP3_COMPLETE",   "SC_SHOP4_COMPLETE"})
      GameText.Map[key] = std::string("text of ") + key;
    ASSERT_EQ(TAdventure::LoadData(appData.Write("Adventure.xml", kMapCatalogue)), 1);
    TAdventure::Stage = TAdventure::Level = 1;
    StageCompleted = 0;
    BuildingBuilt.fill(0);
    ScenePending.fill(0);  // the story scenes are seen; their own tests play them
    Coin::Set(100);
    GameState = NextState = STATE_MAP;

    ImgBtnSLPlay = Strip(142, 104, 2);
    ImgBtnSLBack = Strip(142, 104, 2);
    for (int n = 1; n <= 15; ++n) {
      ImgItem[n] = Strip(64, 60, 2);
      ImgItem[n]->MidHandle();
    }
    ImgShopTable = Strip(160, 86);
    ImgTipTable1 = Strip(300, 200);
    ImgBtnOk = Strip(142, 56, 3);
    ImgParts[1] = Strip(96, 96, 2);  // room for two of page One's three pieces
    ImgParts[2] = Strip(96, 96, 3);

    CreateGameMap();
    GameMap->Book = std::make_shared<TBook>();
    GameMap->Book->LoadFromXml(appData.Write("Book.xml", kMapBook));
  }

  void TearDown() override {
    GameMap.reset();
    ShopList.clear();
    FreeBuildings();
    seams::ClearScript();
  }

  // One frame of the map with the mouse at (x, y), optionally clicking.
  void Frame(int x = 0, int y = 0, bool click = false) {
    Mouse(x, y, click);
    GameMap->Update();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs frames until `done`, at most `limit`; false when it never came.
  template <typename Done>
  bool RunUntil(Done done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  // The map entered after winning the last level of stage - 1.
  void ArriveAtStage(int stage) {
    TAdventure::Stage = stage;
    TAdventure::Level = 1;
    StageCompleted = 1;
    GameMap->OnStart();
  }
  void EnterFromMenu() {
    StageCompleted = 0;
    GameMap->OnStart();
  }

  TShopItem& Item(int shop, int n) {
    auto it = ShopList.begin();
    std::advance(it, shop - 1);
    return *(*it)->Items[n - 1];
  }
  TShop* ShopNo(int n) {
    auto it = ShopList.begin();
    std::advance(it, n - 1);
    return it->get();
  }
  // Waits for the bar to rise, then clicks the item in its hover area.
  void Buy(TShopItem& item) {
    ASSERT_TRUE(RunUntil([&] { return GameMap->Shop && GameMap->Shop->IsShow(); }));
    Frame(static_cast<int>(item.x) + 20, 580);
    Frame(static_cast<int>(item.x) + 20, 580, true);
  }
  bool BookCalm() const { return !GameMap->Book->IsAnim(); }

  // The pictures, fonts and texts of the characters, the scenes and their tips, from the
  // built Data.pak.
  void LoadStoryArt() {
    ASSERT_EQ(GameText.Load(LanguageFolder + "Text.xml"), 1);
    gfx::AutoMidHandle(true);
    ImgJess = gfx::LoadImage("pak::Data/Map/Jess.png");
    ImgShaman = gfx::LoadImage("pak::Data/Map/Shaman.png");
    ImgDialogTable1 = gfx::LoadImage("pak::Data/Map/DialogTable1.png");
    ImgDialogTable2 = gfx::LoadImage("pak::Data/Map/DialogTable2.png");
    gfx::AutoMidHandle(false);
    ImgTipTable1 = gfx::LoadImage("pak::Data/Tutorial/table1.png");
    ImgTipTable2 = gfx::LoadImage("pak::Data/Tutorial/table2.png");
    ImgTipArrowBig = gfx::LoadImage("pak::Data/Tutorial/Arrow.png");
    ImgTipArrowBig->SetHandle(40, 13);
    ImgBtnOk = gfx::LoadAnimImage(LanguageFolder + "Menu/btnOk.png", 142, 56, 0, 3);
    ImgClickToContinue1 = gfx::LoadImage(LanguageFolder + "Menu/ClickToContinue1.png");
    ImgClickToContinue2 = gfx::LoadImage(LanguageFolder + "Menu/ClickToContinue2.png");
    ImgClickToContinue1->MidHandle();
    ImgClickToContinue2->MidHandle();
    TutorialFont = TBitmapFont::Create(LanguageFolder + "Fonts/TutorialFont.fnt");
    StartFont = TBitmapFont::Create(LanguageFolder + "Fonts/StartFont.fnt");
  }

  TempAppData appData;
};
