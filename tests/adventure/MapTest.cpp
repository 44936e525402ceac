// The island map with its book, buildings and shops, driven frame by frame as the map loop
// drives it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "adventure/MapFixture.h"
#include "platform/Input.h"

namespace {

// ---- the book ----

TEST_F(MapTest, BookKeepsOnlyPiecesItsPicturesAndTheAdventureCanHold) {
  // The catalogue has three stages, so a piece may name stage 2, 3 or 4: a piece is found by
  // winning the stage before its own, and 4 stands for having won the last.
  const TBook& book = *GameMap->Book;
  ASSERT_EQ(book.PageList.size(), 2u);
  const TPage& one = *book.PageList.front();
  const TPage& two = *book.PageList.back();
  EXPECT_EQ(one.Name, "One");
  EXPECT_EQ(two.Name, "Two");           // element names are compared in lower case
  ASSERT_EQ(one.PieceList.size(), 2u);  // the third has no frame in the page's picture
  // The range is taken from the pieces that were kept, here stages 2 and 3.
  EXPECT_EQ(one.MinStage, 2);
  EXPECT_EQ(one.MaxStage, 3);
  EXPECT_EQ(one.PieceList.back()->Frame, 1);  // the skipped <note> does not count
  ASSERT_EQ(two.PieceList.size(), 1u);        // stages 9 and 0 are outside the adventure
  EXPECT_EQ(two.PieceList.front()->Cost, 900);
  // Each piece points back to the page that owns it, so the pointer must match the page in the
  // list and not a temporary made while parsing.
  for (const auto& page : book.PageList)
    for (const auto& piece : page->PieceList) EXPECT_EQ(piece->Page, page.get());
}

TEST_F(MapTest, BookWithoutItsFileOrWithAnotherRootStaysEmptyAndTheMapStillPlays) {
  // The three inputs are well-formed XML with another root, XML that does not parse, and a file
  // that is not there. None may throw the map off.
  for (const std::string& url :
       {appData.Write("Bad.xml", "<pages><page/></pages>"), appData.Write("Broken.xml", "<book"),
        std::string("pak::Data/Map/NoSuchBook.xml")}) {
    GameMap->Book = std::make_shared<TBook>();
    GameMap->Book->LoadFromXml(url);
    EXPECT_TRUE(GameMap->Book->PageList.empty()) << url;
    // With the normal book this arrival would start a flying piece worth 500. With no pages
    // nothing flies and nothing is paid, so the balance stays at 100 through all three rounds.
    ArriveAtStage(2);
    Frames(30);
    EXPECT_FALSE(GameMap->Book->IsAnim());
    GameMap->OnExit();
  }
  EXPECT_EQ(Coin::Get(), 100);
}

TEST_F(MapTest, PageFollowsTheStageAndTheClosingPageComesAfterTheLast) {
  TBook& book = *GameMap->Book;
  // Page One covers stages up to 3, yet at stage 3 the book already shows Two, because both of
  // One's pieces are found by then. Stage 4 is past the last one. The final return to stage 1
  // shows that Complete is set back to 0 and does not stick.
  const struct {
    int stage;
    const char* page;  // "" for the closing page
  } cases[] = {{1, "One"}, {2, "One"}, {3, "Two"}, {4, ""}, {1, "One"}};
  for (const auto& c : cases) {
    TAdventure::Stage = c.stage;
    EXPECT_EQ(book.RefreshPage(0), 1) << c.stage;
    if (*c.page) {
      EXPECT_EQ(book.Complete, 0) << c.stage;
      EXPECT_EQ(book.Page->Name, c.page) << c.stage;
    } else {
      EXPECT_EQ(book.Complete, 1) << c.stage;
    }
    EXPECT_EQ(book.Fade, nullptr);
  }
}

TEST_F(MapTest, FoundPiecePaysWhenItLandsAndAStageWonOnceNeverPaysTwice) {
  // Entering stage 2 with StageCompleted set sends page One's first piece, worth 500, into flight.
  // The coins go from 100 to 600 only when AnimFound is cleared, which happens some time after the
  // first 100 frames.
  ArriveAtStage(2);
  const TPagePiece& piece = *GameMap->Book->PageList.front()->PieceList.front();
  ASSERT_NE(piece.AnimFound, nullptr);
  Frames(100);
  EXPECT_EQ(Coin::Get(), 100) << "paid before landing";
  ASSERT_TRUE(RunUntil([&] { return !piece.AnimFound; }));
  EXPECT_EQ(Coin::Get(), 600);
  EXPECT_TRUE(Coin::IsAnim()) << "the counter counts up";
  EXPECT_NE(piece.AnimBlik, nullptr) << "the page's pieces flash";
  ASSERT_TRUE(RunUntil([&] { return BookCalm(); }));
  EXPECT_EQ(GameMap->Book->ArtefactAnim, nullptr) << "the page is not complete yet";

  // The second visit has the same stage but StageCompleted is 0, so the piece is simply in place:
  // 200 quiet frames leave the balance at 600.
  GameMap->OnExit();
  EnterFromMenu();
  Frames(200);
  EXPECT_EQ(Coin::Get(), 600);
  EXPECT_TRUE(BookCalm());
}

TEST_F(MapTest, CompletedPagePresentsItsArtefactAndTurnsToTheNextPage) {
  // Entering at stage 2 from the menu puts the first piece in place without paying. Only the stage
  // 3 piece is then found, so 100 + 700 gives 800, and it completes page One.
  TAdventure::Stage = 2;
  EnterFromMenu();
  ArriveAtStage(3);
  TBook& book = *GameMap->Book;
  ASSERT_TRUE(RunUntil([&] { return book.ArtefactAnim != nullptr; }));
  EXPECT_EQ(Coin::Get(), 800);
  // The flashes end, then the page cross-fades to the next while the artefact is shown.
  ASSERT_TRUE(RunUntil([&] { return book.Fade != nullptr; }));
  EXPECT_EQ(book.Page->Name, "Two");
  EXPECT_EQ(book.Fade->Name, "One");
  ASSERT_NE(book.ArtefactAnim, nullptr);

  // Clicks count only once the artefact is shown in the middle.
  auto& artefact = *book.ArtefactAnim;
  // Every frame clicks, including the one in which State reaches 2. State must still be 2 after
  // the loop, so a click made before the artefact was in place is not carried over; the next one
  // moves it to 3.
  while (artefact.State < 2) {
    Frame(400, 300, true);
    ASSERT_NE(book.ArtefactAnim, nullptr);
  }
  EXPECT_EQ(artefact.State, 2);
  Frame(400, 300, true);
  EXPECT_EQ(artefact.State, 3);
  ASSERT_TRUE(RunUntil([&] { return BookCalm(); }, 200));
  EXPECT_EQ(book.Fade, nullptr);
}

TEST_F(MapTest, ArtefactLeavesByItselfAfterBeingShown270Frames) {
  TAdventure::Stage = 2;
  EnterFromMenu();
  ArriveAtStage(3);
  TBook& book = *GameMap->Book;
  // RunUntil tests its condition before running a frame, so it stops right after the frame that
  // set State to 2 and the count below starts from there. The mouse stays unclicked, which leaves
  // the time as the only way out.
  ASSERT_TRUE(RunUntil([&] { return book.ArtefactAnim && book.ArtefactAnim->State == 2; }));
  Frames(269);
  EXPECT_EQ(book.ArtefactAnim->State, 2);
  Frame();
  EXPECT_EQ(book.ArtefactAnim->State, 3);
}

TEST_F(MapTest, PieceInFlightIsPaidAtOnceWhenTheMapIsLeft) {
  ArriveAtStage(2);
  // Fifty frames are well short of the landing, so the 500 can only come from OnExit. It is added
  // without the counting animation, and the next visit neither flies the piece nor pays again.
  Frames(50);
  GameMap->OnExit();
  EXPECT_EQ(Coin::Get(), 600);
  EXPECT_EQ(Coin::IsAnim(), 0);
  EnterFromMenu();
  EXPECT_TRUE(BookCalm()) << "the piece shows in place on the next visit";
  EXPECT_EQ(GameMap->Book->PageList.front()->PieceList.front()->IsActive(), 1);
}

TEST_F(MapTest, BookShowsTheClosingPageAfterTheLastStage) {
  TAdventure::Stage = 3;
  EnterFromMenu();
  // Stage 4 finds the only piece of page Two, worth 900, so 100 becomes 1000. No page follows, and
  // the book ends on its closing page.
  ArriveAtStage(4);
  ASSERT_TRUE(RunUntil([&] { return BookCalm(); }));
  EXPECT_EQ(GameMap->Book->Complete, 1);
  EXPECT_EQ(Coin::Get(), 1000);
}

// ---- buildings and the shop ----

TEST_F(MapTest, PurchaseTakesTheCoinsAndTheBuildLastsExactly300Frames) {
  Coin::Set(2000);
  EnterFromMenu();
  // Buy ends with the click frame, which is not part of the count: 40 + 259 = 299 further frames
  // still animate, and the 300th ends the build. The price is 1500, so 2000 leaves 500.
  Buy(Item(1, 1));
  EXPECT_EQ(Coin::Get(), 500);
  EXPECT_EQ(BuildingFrame->Active, 1);
  EXPECT_EQ(BuildingBuilt[1], 1) << "saved as built";
  EXPECT_EQ(BuildingsAnimating, 1);
  Frames(40);
  EXPECT_EQ(GameMap->Shop->IsHide(), 1) << "the bar sinks during the build";
  Frames(259);
  EXPECT_EQ(BuildingFrame->Animation, 1);
  Frame();
  EXPECT_EQ(BuildingFrame->Animation, 0);
  EXPECT_EQ(BuildingsAnimating, 0);
  EXPECT_EQ(Item(1, 2).State, TShopItem::ST_RISING) << "the bar comes back";
}

TEST_F(MapTest, TooFewCoinsShowTheRedPriceAndAClickChangesNothing) {
  // One coin short of the price of 1500.
  Coin::Set(1499);
  EnterFromMenu();
  TShopItem& frame = Item(1, 1);
  Buy(frame);
  EXPECT_EQ(frame.Dialog->Red, 1);
  EXPECT_EQ(Coin::Get(), 1499);
  EXPECT_EQ(BuildingFrame->Active, 0);
  EXPECT_EQ(BuildingsAnimating, 0);
  // The mouse has not left the item, so its box is still the one opened with 1499 coins. Earning
  // more does not recolour an open box.
  Coin::Set(5000);
  Frame(static_cast<int>(frame.x) + 20, 580);
  EXPECT_EQ(frame.Dialog->Red, 1) << "red is decided when the box opens";
}

TEST_F(MapTest, StepBeforeItsPredecessorIsRefusedWithItsMessageAndCostsNothing) {
  const struct {
    TBuilding* building;
    const char* error;
  } cases[] = {{BuildingWalls.get(), "BUILD_ERROR_1"},
               {BuildingRoof.get(), "BUILD_ERROR_2"},
               {BuildingWindow.get(), "BUILD_ERROR_3"},
               {BuildingAirplane2.get(), "BUILD_ERROR_4"},
               {BuildingAirplane3.get(), "BUILD_ERROR_5"}};
  // Nothing is built yet, so every step in the table lacks its predecessor. The dialog is emptied
  // each round so that a box left by the round before cannot pass the check.
  for (const auto& c : cases) {
    GameMap->Dialog = nullptr;
    EXPECT_EQ(c.building->Build(), 0) << c.error;
    EXPECT_EQ(c.building->Active, 0) << c.error;
    ASSERT_NE(GameMap->Dialog, nullptr) << c.error;
    EXPECT_EQ(GameMap->Dialog->Text, GameText.Find(c.error));
  }
  EXPECT_EQ(BuildingsAnimating, 0);

  // Through the shop: the bar stays, the coins stay, the box holds the map until OK.
  GameMap->Dialog = nullptr;
  // 9000 coins rule out a lack of money, leaving the unbuilt frame as the only reason for the
  // refusal.
  Coin::Set(9000);
  EnterFromMenu();
  Buy(Item(1, 2));
  EXPECT_EQ(Coin::Get(), 9000);
  ASSERT_NE(GameMap->Dialog, nullptr);
  // This would normally bring the buttons in, but while a dialog is open the map does not move
  // them, so after 20 frames y is still 605.
  GameMap->ShowInterface();
  Frames(20);
  EXPECT_EQ(GameMap->btnPlay->y, 605) << "the buttons are frozen under the box";
  EXPECT_NE(GameMap->Shop->IsShow(), 1);
}

TEST_F(MapTest, HoverAreaStartsAtTheIconsCentre) {
  EnterFromMenu();
  TShopItem& item = Item(1, 1);
  ASSERT_TRUE(RunUntil([&] { return GameMap->Shop->IsShow(); }));
  const int cx = static_cast<int>(item.x);
  // The icon is 64 wide and drawn around its centre, while the hover area runs from x to about x +
  // 64. That is why 10 to the left misses and 63 to the right hits, and why Buy aims at x + 20.
  const struct {
    int x;
    int over;
  } cases[] = {{cx - 10, 0}, {cx, 1}, {cx + 63, 1}, {cx + 65, 0}};
  for (const auto& c : cases) {
    Frame(c.x, 580);
    EXPECT_EQ(item.MouseOver, c.over) << c.x - cx;
  }
}

TEST_F(MapTest, CompletedShopHandsOverToTheNextShop) {
  // Three of the first shop's four steps are marked as built, so buying the fourth completes it.
  // The handover comes only when that build's animation has ended.
  for (int n = 1; n <= 3; ++n) BuildingBuilt[n] = 1;
  Coin::Set(4000);
  EnterFromMenu();
  EXPECT_EQ(GameMap->Shop, ShopNo(1));
  Buy(Item(1, 4));
  EXPECT_EQ(BuildingWindow->Active, 1);
  ASSERT_TRUE(RunUntil([] { return BuildingsAnimating == 0; }));
  EXPECT_EQ(GameMap->Shop, ShopNo(2));
  EXPECT_EQ(Item(2, 1).State, TShopItem::ST_RISING);
  // The fourth item has three to its left: 3 * 5 = 15.
  EXPECT_EQ(Item(2, 4).DelayTime, 15) << "each item waits 5 frames per item to its left";

  // With all fifteen built no shop is left to offer, and Shop becomes null. Code that uses it must
  // allow for that.
  for (int n = 1; n <= 15; ++n) BuildingBuilt[n] = 1;
  GameMap->RefreshShop();
  EXPECT_EQ(GameMap->Shop, nullptr);
  EXPECT_EQ(ShopNo(4)->Items.front()->x, 341);
}

// ---- the map's own rules ----

TEST_F(MapTest, PlayAndBackWaitForQueuedScenesAndBuilds) {
  EnterFromMenu();
  ASSERT_TRUE(RunUntil([] { return GameMap->btnState == TGameMap::BTN_USABLE; }));
  const TButton& play = *GameMap->btnPlay;
  // The button picture is 142 by 104, so this is close to its middle. The position is read only
  // once the buttons are usable, since they slide before that.
  const int px = play.x + 70, py = play.y + 50;

  auto scene = std::make_shared<TestScene>();
  GameMap->AddScene(scene);
  Frame(px, py, true);
  HitKey(input::KEY_ESCAPE);
  Frame();
  EXPECT_EQ(NextState, STATE_MAP);
  EXPECT_GT(scene->updates, 0);
  scene->finish = true;
  Frame();
  EXPECT_TRUE(GameMap->SceneList.empty());
  Frame();
  EXPECT_EQ(NextState, STATE_MAP) << "the Escape hit during the scene is not acted on later";

  // The counter is set by hand to stand for a running build. The same click that is refused here
  // goes through once it is back at 0.
  BuildingsAnimating = 1;
  Frame(px, py, true);
  EXPECT_EQ(NextState, STATE_MAP);
  BuildingsAnimating = 0;

  Frame(px, py, true);
  EXPECT_EQ(NextState, STATE_MATCH3);
  ASSERT_NE(CurrentLevel, nullptr);
  EXPECT_EQ(CurrentLevel->Name, "1-1");
  EXPECT_EQ(GameMap->btnState, TGameMap::BTN_SLIDING_OUT);
}

TEST_F(MapTest, EscapeLeavesForTheMenuLikeBack) {
  EnterFromMenu();
  ASSERT_TRUE(RunUntil([] { return GameMap->btnState == TGameMap::BTN_USABLE; }));
  HitKey(input::KEY_ESCAPE);
  Frame();
  EXPECT_EQ(NextState, STATE_MENU);
  EXPECT_EQ(GameMap->btnState, TGameMap::BTN_SLIDING_OUT);
}

TEST_F(MapTest, KeysWalkFromPlayToTheShopAndBuyWithEnter) {
  Coin::Set(2000);
  EnterFromMenu();
  ASSERT_TRUE(RunUntil([] {
    return GameMap->btnState == TGameMap::BTN_USABLE && GameMap->Shop && GameMap->Shop->IsShow();
  }));
  HitKey(input::KEY_TAB);  // shows the focus, on Play
  Frame();
  EXPECT_EQ(GameMap->btnPlay->Focus, 1);
  TShopItem& frame = Item(1, 1);
  // The number of steps is bounded, so a focus that never reaches the shop fails the assertion
  // below instead of looping forever.
  for (int i = 0; i < 10 && !frame.Key.Focus; ++i) {
    HitKey(input::KEY_LEFT);
    Frame();
  }
  ASSERT_EQ(frame.Key.Focus, 1);
  Frames(12);
  EXPECT_EQ(frame.Dialog->Active, 1) << "the focused item shows its box as under the mouse";
  HitKey(input::KEY_ENTER);
  Frame();
  EXPECT_EQ(Coin::Get(), 500);
  EXPECT_EQ(BuildingFrame->Active, 1);
}

TEST_F(MapTest, APadsBLeavesForTheMenuLikeEscape) {
  EnterFromMenu();
  ASSERT_TRUE(RunUntil([] { return GameMap->btnState == TGameMap::BTN_USABLE; }));
  // Press and release both arrive before the frame runs, so a short tap must be remembered until
  // Update reads it.
  input::OnPadButton(SDL_CONTROLLER_BUTTON_B, true);
  input::OnPadButton(SDL_CONTROLLER_BUTTON_B, false);
  Frame();
  EXPECT_EQ(NextState, STATE_MENU);
}

TEST_F(MapTest, ScenesRunOneAfterAnotherOnlyWhileTheBookIsCalm) {
  auto first = std::make_shared<TestScene>(), second = std::make_shared<TestScene>();
  GameMap->AddScene(first);
  GameMap->AddScene(second);
  // A null scene is not queued: the size of 1 at the end counts only the second scene.
  GameMap->AddScene(nullptr);
  ArriveAtStage(2);
  Frames(10);
  EXPECT_EQ(first->updates, 0) << "the piece is flying";
  ASSERT_TRUE(RunUntil([&] { return BookCalm(); }));
  // The frame that calmed the book may already have run the scene, so the count is taken relative
  // to this value.
  const int calm = first->updates;
  Frames(3);
  EXPECT_EQ(first->updates, calm + 3);
  EXPECT_EQ(second->updates, 0);
  first->finish = true;
  // The first frame ends and removes the first scene, and the second one gives the next scene its
  // first update. Two scenes never share a frame here.
  Frame();
  Frame();
  EXPECT_EQ(second->updates, 1);
  EXPECT_EQ(GameMap->SceneList.size(), 1u);
}

TEST_F(MapTest, PlayPassesOverLevelsOfNoKnownGame) {
  // Stage 2 starts with 2-1, whose game is chess, so Play moves Level on to 2 and starts 2-2.
  TAdventure::Stage = 2;
  EnterFromMenu();
  ASSERT_TRUE(RunUntil([] { return GameMap->btnState == TGameMap::BTN_USABLE; }));
  Frame(GameMap->btnPlay->x + 70, GameMap->btnPlay->y + 50, true);
  EXPECT_EQ(NextState, STATE_MATCH3);
  EXPECT_EQ(TAdventure::Level, 2);
  EXPECT_EQ(CurrentLevel->Name, "2-2");
}

TEST_F(MapTest, DamagedProgressIsBroughtIntoRange) {
  // Stage 4 is valid and means that all three stages are won, so 9 comes down to 4. A level
  // outside its stage goes back to 1: stage 3 has a single level, so 3-7 becomes 3-1.
  const struct {
    int stage, level, wantStage, wantLevel;
  } cases[] = {{2, 2, 2, 2},   {9, 3, 4, 1}, {0, 1, 1, 1},
               {-5, -2, 1, 1}, {3, 7, 3, 1}, {4, 1, 4, 1}};
  for (const auto& c : cases) {
    TAdventure::Stage = c.stage;
    TAdventure::Level = c.level;
    // The flags are spoilt again each round. Any positive value counts as set and becomes 1, and a
    // negative one becomes 0.
    BuildingBuilt[3] = 7;
    ScenePending[2] = -1;
    ClampProgress();
    EXPECT_EQ(TAdventure::Stage, c.wantStage) << c.stage << "-" << c.level;
    EXPECT_EQ(TAdventure::Level, c.wantLevel) << c.stage << "-" << c.level;
    EXPECT_EQ(BuildingBuilt[3], 1);
    EXPECT_EQ(ScenePending[2], 0);
  }
}

}  // namespace
