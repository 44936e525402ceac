// The puzzle rules on small boards of hand-placed tiles and pieces.
#include <cmath>
#include <cstdio>

#include "PuzzleFixture.h"

namespace {

class PuzzleRules : public PuzzleTest {};

TEST_F(PuzzleRules, TileKindsTakeTheirPiecesAndScore) {
  struct Case {
    int kind;
    std::vector<int> kindsAfter;  // after each piece
    int points;
  };
  for (const Case& c : {Case{1, {0}, 75}, Case{2, {0}, 75}, Case{3, {2, 0}, 125}}) {
    SCOPED_TRACE(c.kind);
    PuzzleReset();
    Score::Set(0);
    Tile(1, 500, 100, 9);  // keeps the level going
    TileRef t = Tile(c.kind, 300, 300, 4);
    for (int kind : c.kindsAfter) {
      EXPECT_EQ(PuzzlePlace(t), 1);
      EXPECT_EQ(t->image, kind);
    }
    EXPECT_EQ(PuzzlePlace(t), 0) << "a finished tile takes nothing";
    EXPECT_EQ(Score::value, c.points);
    EXPECT_EQ(TTile::TileOpen, 1);
    EXPECT_EQ(TTile::TileTotal, 1);
  }
  // Gold finishes burst; a plain finish or a first piece on thick gold shines.
  EXPECT_EQ(Played(Piece3goldSound), 2);
  EXPECT_EQ(Played(Piece3Sound), 2);
}

TEST_F(PuzzleRules, CoveredTileRefusesAPieceUntilANeighbourIsFinished) {
  TileRef covered = Tile(1, 300, 300, 2, 1);
  TileRef neighbour = Tile(1, 350, 300, 3);
  TileRef far = Tile(1, 300, 366, 5, 1);  // 66 pixels below: too far to be freed
  Tile(1, 600, 100, 7);
  EXPECT_EQ(TTile::TileBoards, 2);
  EXPECT_EQ(PuzzlePlace(covered), 0);
  EXPECT_EQ(covered->image, 1);
  EXPECT_EQ(PuzzlePlace(neighbour), 1);
  EXPECT_EQ(covered->board, 0);
  EXPECT_EQ(far->board, 1);
  EXPECT_EQ(TTile::TileBoards, 1);
  EXPECT_EQ(Score::value, 75 + 35);
  EXPECT_EQ(PuzzlePlace(covered), 1);
}

TEST_F(PuzzleRules, CarriedPieceGoesOnlyOnATileOfItsPicture) {
  TileRef other = Tile(1, 300, 200, 1);
  TileRef same = Tile(1, 400, 200, 6);
  HoldSpawns();
  PieceRef p = Landed(6);
  Click(static_cast<int>(p->x), PIECE_LANDED_Y);
  ASSERT_EQ(PuzzleHeld, 6);
  EXPECT_EQ(TPiece::PieceCount, 0);
  HoldSpawns();
  Click(other->x, other->y);
  EXPECT_EQ(PuzzleHeld, 6) << "a tile of another picture keeps the piece in hand";
  Click(same->x + 20, same->y - 22);
  EXPECT_EQ(PuzzleHeld, -1);
  EXPECT_EQ(same->image, 0);
}

TEST_F(PuzzleRules, ClickOnEmptySpacePutsTheCarriedPieceBack) {
  Tile(1, 300, 200, 1);
  PuzzleHeld = 1;
  HoldSpawns();
  Click(150, 400);
  EXPECT_EQ(PuzzleHeld, -1);
  ASSERT_EQ(TPiece::PieceCount, 1);
  const PieceRef p = TPiece::PieceList.front();
  EXPECT_FLOAT_EQ(p->frame, 1);
  Steps(700);
  EXPECT_TRUE(p->InSlot());
  EXPECT_EQ(p->tx, PIECE_FIRST_SLOT);
}

TEST_F(PuzzleRules, GroupsOpenInOrderAndFadeInOneAfterAnother) {
  TileRef first = Tile(1, 300, 100, 0);
  std::vector<TileRef> second = {Tile(1, 300, 200, 1, 0, 1), Tile(3, 350, 200, 2, 1, 1),
                                 Tile(1, 400, 200, 3, 0, 1)};
  TileRef third = Tile(1, 300, 300, 4, 0, 2);
  EXPECT_EQ(TTile::TileOpen, 1);
  EXPECT_EQ(TTile::TileTotal, 5);
  EXPECT_EQ(PuzzleRandomFrame(), 0);
  PuzzlePlace(first);
  EXPECT_EQ(TTile::TileOpen, 3);
  EXPECT_EQ(TTile::TileBoards, 1);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(second[i]->group, 0);
    EXPECT_EQ(second[i]->timer, 10 * i);
  }
  EXPECT_EQ(third->group, 1);
  // Only the pictures of open, uncovered tiles come now.
  for (int i = 0; i < 50; i++) {
    const int picture = PuzzleRandomFrame();
    EXPECT_TRUE(picture == 1 || picture == 3) << picture;
  }
}

TEST_F(PuzzleRules, SpawnIntervalGrowsWithTheSquareOfWaitingPieces) {
  Tile(1, 300, 100, 5);
  PuzzleSpawnTime = 100;
  for (int i = 0; i < 3; i++) Landed(5);
  PuzzleSpawnTimer = 1;
  Steps();
  EXPECT_EQ(TPiece::PieceCount, 4);
  EXPECT_EQ(PuzzleSpawnTimer, 100 + 22);  // 2.5 x 3 x 3, truncated
  EXPECT_FLOAT_EQ(TPiece::PieceList.back()->frame, 5);
}

TEST_F(PuzzleRules, TenthPieceInItsSlotLosesInTimedModeOnly) {
  for (int relaxed : {0, 1}) {
    SCOPED_TRACE(relaxed);
    PuzzleReset();
    RelaxMode = relaxed;
    Tile(1, 300, 100, 5);
    PuzzleSpawnTime = 10;
    Steps(4000);
    EXPECT_EQ(TPiece::PieceCount, relaxed ? 9 : 10);
    EXPECT_EQ(TimeIsUp != nullptr, !relaxed);
  }
  // With a piece in hand relaxed mode stops one piece earlier.
  PuzzleReset();
  Tile(1, 300, 100, 5);
  PuzzleHeld = 5;
  Steps(4000);
  EXPECT_EQ(TPiece::PieceCount, 8);
}

TEST_F(PuzzleRules, NewPieceButtonAddsAPlainPieceAndRestartsTheInterval) {
  Tile(1, 300, 100, 5);
  PuzzleSpawnTime = 300;
  Landed(5);
  PuzzleSpawnTimer = 40;
  Click(760, 580);
  EXPECT_EQ(TPiece::PieceCount, 2);
  EXPECT_EQ(PuzzleSpawnTimer, 300);
  EXPECT_EQ(TPiece::PieceList.back()->bonus, 0);
  for (int i = 2; i < 9; i++) Landed(5);
  Click(760, 580);
  EXPECT_EQ(TPiece::PieceCount, 9) << "no more than nine by the button";
}

TEST_F(PuzzleRules, BinTakesAPieceThenRefusesForItsCoolDown) {
  Tile(1, 300, 100, 5);
  Landed(5);
  HoldSpawns();
  PuzzleHeld = 5;
  input::OnMouseMove(760, 520);
  Steps();  // the bin sees the pointer
  Click(760, 520);
  EXPECT_EQ(PuzzleHeld, -1);
  EXPECT_EQ(PuzzleBin->Timer, BIN_COOL_DOWN);
  EXPECT_EQ(Played(BinSound), 1);
  PuzzleHeld = 5;
  Click(760, 520);
  EXPECT_EQ(PuzzleHeld, -1) << "the refused piece goes back to the conveyor";
  EXPECT_EQ(TPiece::PieceCount, 2);
  EXPECT_EQ(Played(BinSound), 1);
  HoldSpawns();
  Steps(BIN_COOL_DOWN);
  EXPECT_EQ(PuzzleBin->Timer, 0);
  PuzzleHeld = 5;
  Steps();
  Click(760, 520);
  EXPECT_EQ(Played(BinSound), 2);
  EXPECT_EQ(TPiece::PieceCount, 2);
}

TEST_F(PuzzleRules, MagicWandSendsMatchingLandedPiecesToTheFirstTile) {
  TileRef a = Tile(1, 300, 100, 3);
  TileRef b = Tile(1, 400, 100, 3);
  Tile(1, 500, 100, 8);
  HoldSpawns();
  for (int picture : {3, 3, 3, 8, 0}) Landed(picture);
  PuzzleMagicWand();
  EXPECT_EQ(TBonus_MagicWant::List.size(), 4u);
  EXPECT_EQ(TPiece::PieceCount, 1);
  EXPECT_EQ(Played(MagicSound), 1);
  HoldSpawns();
  Steps(400);
  EXPECT_TRUE(TBonus_MagicWant::List.empty()) << "every flyer arrives";
  EXPECT_EQ(a->image, 0);
  EXPECT_EQ(b->image, 1) << "surplus pieces vanish at the finished tile";
}

TEST_F(PuzzleRules, MagicWandWithNoMatchingOpenTileDoesNothing) {
  Tile(1, 300, 100, 3);
  Tile(1, 400, 100, 4, 1);     // covered
  Tile(1, 500, 100, 5, 0, 1);  // not open yet
  for (int picture : {4, 5}) Landed(picture);
  PuzzleMagicWand();
  EXPECT_TRUE(TBonus_MagicWant::List.empty());
  EXPECT_EQ(TPiece::PieceCount, 2);
  EXPECT_EQ(Played(MagicSound), 0);
}

TEST_F(PuzzleRules, LightningFreesUpToThreeCoveredTilesThirtyFramesApart) {
  std::vector<TileRef> covered;
  for (int i = 0; i < 4; i++) covered.push_back(Tile(1, 250 + 100 * i, 300, i, 1));
  Tile(1, 300, 100, 9);
  PuzzleLightning();
  ASSERT_EQ(TBonus_Lightning::List.size(), 3u);
  int i = 0;
  for (const auto& strike : TBonus_Lightning::List) EXPECT_EQ(strike->Timer, 1 + 30 * i++);
  HoldSpawns();
  Steps(200);
  EXPECT_TRUE(TBonus_Lightning::List.empty());
  for (int k = 0; k < 3; k++) EXPECT_EQ(covered[k]->board, 0) << k;
  EXPECT_EQ(covered[3]->board, 1);
  EXPECT_EQ(Played(LightningSound), 3);
}

TEST_F(PuzzleRules, RocketDestroysEveryPieceToItsRight) {
  Tile(1, 300, 100, 1);
  HoldSpawns();
  for (int i = 0; i < 3; i++) Landed(1);
  PieceRef rocket = Landed(0, 3);
  const std::vector<PieceRef> left = {Landed(1), Landed(0, 1)};  // these stay, the bonus too
  Click(static_cast<int>(rocket->x), PIECE_LANDED_Y);
  HoldSpawns();
  Steps(150);
  EXPECT_TRUE(TBonus_Roket::List.empty());
  EXPECT_EQ(PuzzlePieces(), left);
}

TEST_F(PuzzleRules, FrozenBonusThawsOnLandingAndExpires) {
  Tile(1, 300, 100, 1, 0);
  TPiece::AddBonus(2);
  PieceRef p = TPiece::PieceList.front();
  EXPECT_EQ(p->bonus_ice, 1);
  HoldSpawns();
  Steps(200);
  EXPECT_EQ(p->bonus_ice, 0);
  EXPECT_EQ(p->bonus, 1) << "a lightning with nothing covered becomes a magic wand";
  EXPECT_EQ(Played(IceSound), 1);
  Steps(BONUS_LIFE - 200);
  EXPECT_TRUE(p->Removed());
  EXPECT_EQ(TPiece::PieceBonusCount, 0);
}

TEST_F(PuzzleRules, LastTileShowsTheStatisticsAtOnceWithTheTileCount) {
  PlayMode = PLAY_FREEPLAY;
  TileRef a = Tile(1, 300, 100, 1);
  TileRef b = Tile(2, 400, 100, 2, 0, 1);
  PuzzlePlace(a);
  EXPECT_EQ(LevelStatistic, nullptr);
  b->timer = 0;
  PuzzlePlace(b);
  ASSERT_NE(LevelStatistic, nullptr);
  EXPECT_EQ(LevelStatistic->item[1]->value, "2");
  EXPECT_EQ(LevelStatistic->item[2]->value, "150");
}

}  // namespace

namespace {

// Flyers home in from every conveyor slot onto every place a layout can put a tile.
TEST(PuzzleWandFlight, ReachesEveryTilePlaceFromEverySlot) {
  int longest = 0;
  for (int slot = 0; slot < PUZZLE_MAX_PIECES; slot++)
    for (int ty = 62; ty <= 440; ty += 54)
      for (int tx = 250; tx <= 750; tx += 50) {
        TBonus_MagicWant fly;
        fly.x = PIECE_FIRST_SLOT - PIECE_SLOT * slot;
        fly.y = PIECE_LANDED_Y;
        fly.tx = tx;
        fly.ty = ty;
        fly.Speed = 5;
        fly.Angle = 270;
        int frames = 0;
        while (std::fabs(fly.x - tx) + std::fabs(fly.y - ty) > 25 && frames < 2000) {
          fly.TBaseFly::Update();
          frames++;
        }
        EXPECT_LT(frames, 2000) << "slot " << slot << " to " << tx << ", " << ty;
        longest = std::max(longest, frames);
      }
  std::printf("longest wand flight: %d frames\n", longest);
}

}  // namespace

namespace {

class PuzzleSlip;

// A slip the player could see: a row plays it and checks what the player sees after it.
struct Slip {
  const char* name;
  void (PuzzleSlip::*play)();
};

class PuzzleSlip : public PuzzleTest, public ::testing::WithParamInterface<Slip> {
 public:
  // Dropped anywhere over the conveyor strip, the piece lies on the conveyor, not below it.
  void PutBackOnTheStrip() {
    Tile(1, 300, 200, 1);
    PuzzleHeld = 1;
    HoldSpawns();
    Click(150, 599);
    ASSERT_EQ(TPiece::PieceCount, 1);
    const PieceRef p = TPiece::PieceList.front();
    EXPECT_FLOAT_EQ(p->y, PIECE_LANDED_Y);
    Steps(700);
    EXPECT_TRUE(p->InSlot());
    EXPECT_FLOAT_EQ(p->y, PIECE_LANDED_Y);
  }

  // The last tile finished by the carried piece in the frame the tenth piece settles.
  void WonByHandAsTheTenthPieceSettles() {
    TileRef last = Tile(1, 400, 300, 3);
    TenthPieceSettling();
    PuzzleHeld = 3;
    Click(last->x, last->y);
    ExpectWonNotLost();
  }

  // The last tile finished by a wand's piece in the frame the tenth piece settles.
  void WonByWandAsTheTenthPieceSettles() {
    TileRef last = Tile(1, 400, 300, 3);
    TenthPieceSettling();
    TBonus_MagicWant::Create(last, last->x, last->y, last->x, last->y);  // arrives at once
    Steps();
    ExpectWonNotLost();
  }

  // A finished tile and one not yet faded in look like empty space: a click there puts the
  // carried piece back, even when it is the hidden tile's picture.
  void ClickOnAFinishedOrHiddenTilePutsThePieceBack() {
    TileRef finished = Tile(1, 300, 200, 5);
    Tile(1, 600, 100, 9);  // keeps the level going
    PuzzlePlace(finished);
    TileRef hidden = Tile(1, 400, 200, 6);
    hidden->timer = 30;
    hidden->alpha = 0;
    HoldSpawns();
    for (const TileRef& t : {finished, hidden}) {
      PuzzleHeld = 6;
      Click(t->x, t->y);
      EXPECT_EQ(PuzzleHeld, -1) << t->x;
    }
    EXPECT_EQ(TPiece::PieceCount, 2);
    EXPECT_EQ(hidden->image, 1);
  }

  // The next level starting in place shows the bin's arrow at rest.
  void BinArrowRestsInTheNextLevel() {
    Tile(1, 300, 100, 5);
    HoldSpawns();
    PuzzleHeld = 5;
    input::OnMouseMove(760, 520);
    Steps();
    Click(760, 520);
    ASSERT_EQ(PuzzleBin->Timer, BIN_COOL_DOWN);
    Steps(30);
    ASSERT_NE(PuzzleBin->Angle, 0);
    PuzzleReset();  // as the next level does when it starts in place
    EXPECT_EQ(PuzzleBin->Timer, 0);
    EXPECT_EQ(PuzzleBin->Angle, 0);
  }

 private:
  // Nine pieces in their slots and a tenth a pixel short of its own: it settles next frame.
  static void TenthPieceSettling() {
    HoldSpawns();
    for (int i = 0; i < PUZZLE_MAX_PIECES; i++) Landed(5);
    TPiece::PieceList.back()->x += 1;
  }

  void ExpectWonNotLost() {
    EXPECT_NE(LevelStatistic, nullptr);
    EXPECT_EQ(TimeIsUp, nullptr);
    EXPECT_EQ(Played(TimeIsUpSound), 0);
    EXPECT_TRUE(TText::TextList.empty()) << "no \"TRY AGAIN\" under the statistics";
  }
};

TEST_P(PuzzleSlip, IsMended) {
  (this->*GetParam().play)();
}

INSTANTIATE_TEST_SUITE_P(
    Puzzle, PuzzleSlip,
    ::testing::Values(
        Slip{"PutBackOnTheStrip", &PuzzleSlip::PutBackOnTheStrip},
        Slip{"WonByHandAsTheTenthPieceSettles", &PuzzleSlip::WonByHandAsTheTenthPieceSettles},
        Slip{"WonByWandAsTheTenthPieceSettles", &PuzzleSlip::WonByWandAsTheTenthPieceSettles},
        Slip{"ClickOnAFinishedOrHiddenTilePutsThePieceBack",
             &PuzzleSlip::ClickOnAFinishedOrHiddenTilePutsThePieceBack},
        Slip{"BinArrowRestsInTheNextLevel", &PuzzleSlip::BinArrowRestsInTheNextLevel}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
