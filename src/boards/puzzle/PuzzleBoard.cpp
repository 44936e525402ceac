/*
 * Runs one frame of the puzzle board at a time: pointer input, tiles, conveyor pieces, bonus
 * effects, panel and the lost check. Tiles and pieces live in static lists with counters beside
 * them, and those counters decide when the next group opens, when a piece may come and when the
 * level is finished. The carried piece is no object, only its picture number in PuzzleHeld, so
 * taking a piece removes it from the conveyor and putting it back creates a new one. A single
 * click is shared by the steps, and a step that uses it up calls ConsumeClick so that later steps
 * do not act on it again.
 */
#include "boards/puzzle/PuzzleBoard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "adventure/ScoreCoin.h"
#include "app/Display.h"
#include "app/FrameLoop.h"
#include "audio/Audio.h"
#include "boards/frame/BoardCursor.h"
#include "boards/frame/BoardEffects.h"
#include "boards/frame/BoardScreen.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/Statistic.h"
#include "boards/frame/TimeIsUp.h"
#include "boards/frame/UpperCase.h"
#include "boards/puzzle/PuzzleResources.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "effects/BoardFX.h"
#include "frontend/FonAnim.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "side/PuzzleTips.h"
#include "side/Shake.h"

namespace {

// Pixels per frame. From y -25 to the conveyor at 568 a plain piece needs about 330 frames, a
// bonus about 132.
constexpr float PIECE_FALL = 1.8f, BONUS_FALL = 4.5f;
constexpr int PIECE_HIT = 47;  // the square a click must land in to take a piece
constexpr float DEG = 3.14159265358979f / 180.0f;

void Play(const SoundRef& sound) {
  if (sound) Sound::Play(sound);
}

// While keys lead, the cursor stands for the mouse: the rules read the pointer and its click
// through the functions below, whichever of the two gives them.
struct TPuzzleKeys {
  TBoardCursor cursor;                           // drawn only; the place is x, y
  int x = PIECE_FIRST_SLOT, y = PIECE_LANDED_Y;  // centre of the tile or slot pointed at
  bool click = false;                            // Enter or Space, this frame
  bool bin = false;                              // B or a pad's X
  bool fresh = false;                            // N or a pad's Y: a new piece
};
TPuzzleKeys Keys;

int MouseX() {
  return TBoardCursor::Shown() ? Keys.x : input::MouseX();
}
int MouseY() {
  return TBoardCursor::Shown() ? Keys.y : input::MouseY();
}

bool Clicked() {
  return GetMouseHit(1) > 0 || Keys.click;
}

// A click acted on is gone, from the mouse or from the keys.
void ConsumeClick() {
  ClearMouseHits();
  Keys.click = false;
}

// The places the cursor stops at: the tiles shown and the conveyor's slots.
std::vector<std::pair<int, int>> CursorStops() {
  // Finished open tiles stay in the list too, so the cursor can still cross the places they
  // occupied. The ten slots run from x 697 down to 274, whether or not a piece lies in them.
  std::vector<std::pair<int, int>> stops;
  for (const TileRef& t : TTile::TileList)
    if (t->Open() && t->alpha > 0) stops.emplace_back(t->x, t->y);
  for (int slot = 0; slot < PUZZLE_MAX_PIECES; ++slot)
    stops.emplace_back(PIECE_FIRST_SLOT - slot * PIECE_SLOT, PIECE_LANDED_Y);
  return stops;
}

void ReadKeys() {
  // Cleared even while the mouse leads, so a key press from an earlier frame cannot linger.
  Keys.click = Keys.bin = Keys.fresh = false;
  if (!TBoardCursor::Shown()) return;
  TBoardCursor::ForEachStep([](int dx, int dy) {
    // Built anew for each step, since the next one starts from where the last one ended. A
    // negative index means nothing lies that way, and the cursor stays.
    const auto stops = CursorStops();
    const int next = NearestToward(Keys.x, Keys.y, stops, dx, dy);
    if (next >= 0) std::tie(Keys.x, Keys.y) = stops[static_cast<size_t>(next)];
  });
  Keys.click = input::ActionHit(input::ACT_OK) > 0;
  Keys.bin = input::ActionHit(input::ACT_TOOL) > 0;
  Keys.fresh = input::ActionHit(input::ACT_NEW) > 0;
}

bool MouseOnPiece(const TPiece& p) {
  return RectsOverlapCentered(static_cast<int>(p.x), static_cast<int>(p.y), PIECE_HIT, PIECE_HIT,
                              MouseX(), MouseY(), 1, 1) != 0;
}

// A click on a tile of another picture keeps the carried piece in hand. Finished tiles and
// tiles not yet shown are empty space to the player: a click there puts the piece back.
bool MouseOnWaitingTile() {
  for (const TileRef& t : TTile::TileList)
    if (t->Open() && t->image != 0 && t->alpha > 0 &&
        RectsOverlapCentered(t->x, t->y, TILE_W, TILE_H, MouseX(), MouseY(), 1, 1))
      return true;
  return false;
}

// Timed mode lets pieces come until ten wait; relaxed mode stops at nine with the carried one.
bool NewPieceAllowed() {
  if (RelaxMode) return TPiece::PieceCount + (PuzzleHeld >= 0 ? 1 : 0) < PUZZLE_MAX_PIECES - 1;
  return TPiece::PieceCount < PUZZLE_MAX_PIECES;
}

// Falls first, then slides one pixel per frame toward its slot. The clamps end both movements
// exactly on the target; InSlot compares x with tx for equality, so an overshoot would keep a
// piece from ever counting as waiting.
void MovePiece(TPiece& p) {
  if (!p.Landed()) {
    p.y += p.bonus ? BONUS_FALL : PIECE_FALL;
    if (p.y >= PIECE_LANDED_Y) p.y = PIECE_LANDED_Y;
    return;
  }
  if (p.x < p.tx)
    p.x = std::min(p.x + 1.0f, static_cast<float>(p.tx));
  else if (p.x > p.tx)
    p.x = std::max(p.x - 1.0f, static_cast<float>(p.tx));
}

// Consuming the click matters here: PuzzleUpdatePieces goes on to test for a put-back, and the
// same click would drop the piece at once.
void TakePiece(TPiece& p) {
  PuzzleHeld = static_cast<int>(p.frame);
  Play(ClickSound);
  p.Remove();
  ConsumeClick();
}

// Lightning needs a covered open tile to strike. If none is left by the time the piece lands, it
// turns into a magic wand before its ice breaks and its tip is shown.
void ThawBonus(TPiece& p) {
  if (p.bonus == 2 && TTile::TileBoards == 0) p.bonus = 1;
  Burst(IceEmitter, static_cast<int>(p.x) - 23, static_cast<int>(p.y) - 30, 5);
  p.bonus_ice = 0;
  ScreenShake.Create();
  Play(IceSound);
  PuzzleBonusTip(p.bonus);
}

// The effect is started before the piece goes, because the rocket takes off from the piece's
// place.
void UseBonus(TPiece& p) {
  switch (p.bonus) {
    case 1:
      PuzzleMagicWand();
      break;
    case 2:
      PuzzleLightning();
      break;
    default:
      PuzzleRocket(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  p.Remove();
  ConsumeClick();
}

void UpdateBonusPiece(TPiece& p) {
  p.frame += 0.35f;
  if (p.frame >= 31) p.frame = 0;
  // The life counts from creation, so the fall and the time under ice are part of its 1000 frames.
  if (++p.bonus_timer >= BONUS_LIFE) {
    if (Bonus3DeleteEmitter)
      Burst(Bonus3DeleteEmitter, static_cast<int>(p.x), static_cast<int>(p.y),
            Bonus3DeleteEmitter->emmMaxParticle);
    p.Remove();
    return;
  }
  // The ice breaks on landing, and from that same frame on the bonus can be clicked, provided no
  // piece is carried.
  if (p.bonus_ice && p.Landed()) ThawBonus(p);
  if (!p.bonus_ice && PuzzleHeld < 0 && Clicked() && MouseOnPiece(p)) UseBonus(p);
}

// A release over the button, or a tap pressed and released within one frame.
bool ReleasedOver() {
  return GetMouseState(1) == MOUSE_RELEASED || (Clicked() && GetMouseState(1) == MOUSE_UP);
}

// Stops one short of the automatic limit in timed mode: with nine pieces on the conveyor the
// request does nothing. A piece asked for is a plain one, and it restarts the automatic timer at
// the base interval without the extra wait for a full conveyor.
void AskNewPiece() {
  if (TPiece::PieceCount >= PUZZLE_MAX_PIECES - 1) return;
  TPiece::AddPiece(0);
  PuzzleSpawnTimer = PuzzleSpawnTime;
}

void UpdateNewPieceButton() {
  if (Keys.fresh && PuzzleHeld < 0) {
    Play(ClickSound);
    AskNewPiece();
  }
  const bool over = RectsOverlap(730, 565, 80, 32, MouseX(), MouseY(), 1, 1) != 0;
  // While a piece is carried the button is dead, so a release over it cannot bring a new piece.
  if (!over || PuzzleHeld >= 0) {
    PuzzleButtonState = 0;
    return;
  }
  if (Clicked()) Play(ClickSound);
  PuzzleButtonState = GetMouseState(1) == MOUSE_HELD ? 2 : 1;
  if (ReleasedOver()) AskNewPiece();
}

int TilesOfLevel() {
  return static_cast<int>(TTile::TileList.size());
}

}  // namespace

// Needs a carried piece. Dropped above the conveyor it falls again from the pointer, and the sort
// inside Create gives it a slot according to its x, so it can push in between others.
void PuzzlePutBackHeldPiece() {
  // Dropped over the conveyor, it lies on the conveyor rather than below it.
  TPiece::Create(MouseX(), std::min(MouseY(), PIECE_LANDED_Y), PuzzleHeld, 0);
  Play(ClickSound);
  PuzzleHeld = -1;
  ConsumeClick();
}

int PuzzlePointerX() {
  return MouseX();
}
int PuzzlePointerY() {
  return MouseY();
}

void PuzzleDrawCursor() {
  constexpr int size = TILE_H;
  if (TBoardCursor::Shown() && TTile::TileTotal > 0)
    Keys.cursor.Draw(Keys.x - size / 2, Keys.y - size / 2, size);
}

// ---- tiles ----

TileRef TTile::Create(uint8_t image, int x, int y, uint8_t frame, uint8_t board, uint8_t group) {
  auto tile = std::make_shared<TTile>();
  TileTotal++;
  tile->image = image;
  tile->x = x;
  tile->y = y;
  tile->frame = frame;
  tile->board = board;
  tile->group = group;
  TileList.push_back(tile);
  if (group == 0) {
    TileOpen++;
    if (board) TileBoards++;
  }
  return tile;
}

// Each waiting tile moves one group nearer, and those that reach 0 open. The delay uses TileOpen
// before it is raised: starting from no open tiles, the new ones wait 0, 10, 20 frames and so on.
void TTile::OpenNextGroup() {
  for (const TileRef& t : TileList) {
    if (t->group == 0) continue;
    if (--t->group > 0) continue;
    t->timer = TileOpen * 10;
    t->alpha = 0;
    TileOpen++;
    if (t->board) TileBoards++;
  }
}

// ---- pieces ----

PieceRef TPiece::Create(float x, float y, int frame, int bonus) {
  auto p = std::make_shared<TPiece>();
  PieceCount++;
  p->x = x;
  p->y = y;
  p->frame = static_cast<float>(frame);
  p->tx = static_cast<int>(x);
  if (bonus > 0) {
    p->bonus = static_cast<uint8_t>(bonus);
    p->bonus_ice = 1;
    PieceBonusCount++;
  }
  PieceList.push_back(p);
  PuzzleSortPieces();
  return p;
}

// Starts above the screen over the first free slot: with three pieces present, x is 697 - 3 * 47 =
// 556.
void TPiece::AddPiece(int withBonus) {
  const float x = static_cast<float>(PIECE_FIRST_SLOT - PIECE_SLOT * PieceCount);
  Create(x, -25, PuzzleRandomFrame(), withBonus == 1 ? PuzzleRandomBonus() : 0);
}

void TPiece::AddBonus(int kind) {
  Create(static_cast<float>(PIECE_FIRST_SLOT - PIECE_SLOT * PieceCount), -25, 0, kind);
}

int TPiece::Compare_x(const TPiece& a, const TPiece& b) {
  return static_cast<int>(a.x - b.x);
}

// Safe to repeat: the flag keeps the counters from dropping twice. Erasing may release the list's
// reference while this method still reads its members, so the caller must hold a PieceRef, as
// loops over PuzzlePieces() do.
void TPiece::Remove() {
  if (removed) return;
  removed = true;
  PieceList.remove_if([this](const PieceRef& p) { return p.get() == this; });
  PieceCount--;
  if (bonus) PieceBonusCount--;
  PuzzleSortPieces();
}

// A copy, so that loops can remove pieces while they run. A piece removed meanwhile is still in
// the copy, which is what Removed() is there to tell.
std::vector<PieceRef> PuzzlePieces() {
  return {TPiece::PieceList.begin(), TPiece::PieceList.end()};
}

// Orders the list from right to left and deals out the slots 697, 650, 603 and so on. Pieces only
// get a new tx here; MovePiece brings them there.
void PuzzleSortPieces() {
  TPiece::PieceList.sort(
      [](const PieceRef& a, const PieceRef& b) { return TPiece::Compare_x(*a, *b) > 0; });
  int i = 0;
  for (const PieceRef& p : TPiece::PieceList) p->tx = PIECE_FIRST_SLOT - PIECE_SLOT * i++;
}

// Each picture is entered once, so one wanted by five tiles is no likelier than one wanted by a
// single tile. Covered tiles do not count, and with no tile to serve the result is picture 0.
int PuzzleRandomFrame() {
  std::vector<int> pictures;
  for (const TileRef& t : TTile::TileList)
    if (t->Takes() && std::find(pictures.begin(), pictures.end(), t->frame) == pictures.end())
      pictures.push_back(t->frame);
  if (pictures.empty()) return 0;
  return pictures[rnd::Rand(0, static_cast<int>(pictures.size()) - 1)];
}

// Bonuses come only with four to eight pieces on the conveyor and fewer than two bonuses among
// them. Rolls of 18, 19 and 20 give kinds 1, 2 and 3, lower ones none, and lightning is dropped
// when no open tile is covered.
int PuzzleRandomBonus() {
  if (TPiece::PieceBonusCount >= 2 || TPiece::PieceCount < 4 || TPiece::PieceCount > 8) return 0;
  const int r = rnd::Rand(1, 20) - 17;
  if (r == 2 && TTile::TileBoards == 0) return 0;
  return r >= 1 && r <= 3 ? r : 0;
}

// ---- placing ----

int PuzzlePlace(const TileRef& tile) {
  TTile& t = *tile;
  if (t.image == 0 || t.board) return 0;
  // Kind 3 becomes 2 and stays open for 50 points. Kind 2 passes through 1 straight to 0 as a
  // golden finish, and kind 1 goes to 0; both of these finish the tile for 75.
  t.image--;
  int points = 50;
  bool golden = false;
  if (t.image < 2) {
    if (t.image == 1) {
      t.image = 0;
      golden = true;
    }
    // Neighbours are freed before the next group opens, so covered tiles of that new group keep
    // their boards.
    PuzzleFreeBoards(t.x, t.y);
    TTile::TileOpen--;
    TTile::TileTotal--;
    points = 75;
  }
  if (TTile::TileOpen < 1 && TTile::TileTotal > 0) TTile::OpenNextGroup();
  Score::Plus(points);
  ShowScorePopup(ScoreFont, t.x, t.y - 20, points);
  if (golden) {
    Play(Piece3goldSound);
    Burst(Tile3Emitter, t.x - 20, t.y - 25, 10);
    Burst(Tile3DoubleEmitter, t.x - 20, t.y - 25, 20);
  } else {
    Play(Piece3Sound);
    TShineFX::Create(t.x, t.y, TileShine3, 1.0f, 0.06f, 0);
  }
  PuzzleCheckComplete();
  return 1;
}

// The distance of 65 reaches tiles that touch side by side (48) or one above the other (52), but
// not diagonal ones, which are about 71 away.
void PuzzleFreeBoards(int x, int y) {
  for (const TileRef& t : TTile::TileList)
    if (t->Open() && t->board && Distance(t->x, t->y, x, y) < 65) PuzzleRemoveBoard(t);
}

// The tile must be open and covered, as both callers check; otherwise TileBoards would no longer
// match the tiles.
void PuzzleRemoveBoard(const TileRef& tile) {
  tile->board = 0;
  TTile::TileBoards--;
  ShowScorePopup(ProfileFont, tile->x, tile->y - 20, 35);
  Burst(BoardEmitter, tile->x - 20, tile->y - 25, 5);
  Play(BoardSound);
  Score::Plus(35);
}

// Once LevelStatistic is set, the finish is not started a second time.
void PuzzleCheckComplete() {
  if (TTile::TileTotal >= 1 || LevelStatistic) return;
  FinishBoardLevelCounting("TILES", TilesOfLevel());
}

// ---- bonuses ----

void PuzzleMagicWand() {
  bool flew = false;
  for (const TileRef& t : TTile::TileList) {
    if (!t->Takes()) continue;
    for (const PieceRef& p : PuzzlePieces()) {
      if (p->bonus || !p->Landed() || static_cast<int>(p->frame) != t->frame) continue;
      TBonus_MagicWant::Create(t, p->x, p->y, t->x, t->y);
      p->Remove();
      flew = true;
    }
  }
  if (flew) Play(MagicSound);
}

// Strikes at most three covered tiles, with delays of 1, 31 and 61 frames. The delay starts at 1
// and not 0 because the sound plays when the timer passes 1.
void PuzzleLightning() {
  int i = 0;
  for (const TileRef& t : TTile::TileList) {
    if (i == 3) break;
    if (!t->Open() || !t->board) continue;
    TBonus_Lightning::Create(t, t->x, t->y, 1 + 30 * i++);
  }
}

void PuzzleRocket(int x, int y) {
  TBonus_Roket::Create(x, y);
  Play(RoketSound);
}

float TBaseFly::AngleToTarget(float x1, float y1, float x2, float y2) {
  float a = std::atan2(y2 - y1, x2 - x1) / DEG;
  if (a < 0) a += 360;
  return a;
}

float TBaseFly::Point(float a, float b, float f) {
  return TButterfly::Point(a, b, f);
}

// The angle is measured from the target to the flyer, and the step goes against it, hence toward
// the target. A flyer straight below its target has angle 90 and moves up, since y grows downward.
void TBaseFly::Update() {
  const float a = AngleToTarget(tx, ty, x, y);
  Angle = static_cast<int>(Angle - Point(Angle, a, 0.1f));
  SpeedX = Speed * std::cos(Angle * DEG);
  SpeedY = -Speed * std::sin(Angle * DEG);
  x -= SpeedX;
  y += SpeedY;
}

std::shared_ptr<TBonus_MagicWant> TBonus_MagicWant::Create(TileRef tile, float x, float y, int tx,
                                                           int ty) {
  auto fly = std::make_shared<TBonus_MagicWant>();
  fly->tile = std::move(tile);
  fly->x = x;
  fly->y = y;
  fly->tx = tx;
  fly->ty = ty;
  fly->Speed = 5;
  // With this angle the first movement is downward, so the piece dips before it curves toward its
  // tile.
  fly->Angle = 270;
  List.push_back(fly);
  return fly;
}

void TBonus_MagicWant::Update() {
  TBaseFly::Update();
  // Arrival is judged within 25 pixels, x and y distances added, because steps of 5 along a curve
  // would seldom hit the centre exactly.
  if (std::fabs(x - tx) + std::fabs(y - ty) > 25) return;
  PuzzlePlace(tile);
  Remove();
  Burst(MagicWantEmitter, static_cast<int>(x), static_cast<int>(y), 1);
}

void TBonus_MagicWant::Draw() {
  if (PuzzlePieceImage) gfx::DrawImage(*PuzzlePieceImage, x, y, tile->frame);
}

std::shared_ptr<TBonus_Lightning> TBonus_Lightning::Create(TileRef tile, int x, int y, int delay) {
  auto strike = std::make_shared<TBonus_Lightning>();
  strike->Tile = std::move(tile);
  strike->x = x;
  strike->y = y;
  strike->Timer = delay;
  strike->Time = rnd::Rand(50, 75);
  List.push_back(strike);
  return strike;
}

void TBonus_Lightning::Update() {
  if (Timer > 0) {
    if (Timer == 1) Play(LightningSound);
    Timer--;
    return;
  }
  Frame += 0.2f;
  if (Frame >= 2.0f) Frame = 0;
  Time--;
  // The board breaks five frames before the flash ends. It is checked again because a neighbour
  // finished during the wait may already have freed this tile.
  if (Time == 5 && Tile->board) PuzzleRemoveBoard(Tile);
  if (Time <= 0) Remove();
}

void TBonus_Lightning::Draw() {
  if (Timer > 0 || !PuzzleLightningImage) return;
  gfx::SetBlend(gfx::LIGHTBLEND);
  gfx::DrawImage(*PuzzleLightningImage, x, y, static_cast<int>(Frame));
  gfx::SetBlend(gfx::ALPHABLEND);
}

std::shared_ptr<TBonus_Roket> TBonus_Roket::Create(int x, int y) {
  auto rocket = std::make_shared<TBonus_Roket>();
  rocket->x = x;
  rocket->y = y;
  List.push_back(rocket);
  return rocket;
}

void TBonus_Roket::CreateParticle(int x, int y, int frame) {
  if (!Piece3Emitter) return;
  // The emitter borrows the piece picture on first use, so the fragment can show the frame of the
  // destroyed piece.
  if (!Piece3Emitter->emmImage && PuzzlePieceImage) Piece3Emitter->SetImage(PuzzlePieceImage);
  Piece3Emitter->SetPosition(x, y);
  if (TParticle* p = Piece3Emitter->AddParticle()) {
    p->Frame = frame;
    p->Pos = {static_cast<float>(x), static_cast<float>(y)};
  }
}

void TBonus_Roket::Update() {
  x += 5;
  Burst(RoketEmitter, x - 30, y, 1);
  if (x > 830) {
    Remove();
    return;
  }
  // Bonus pieces are destroyed as well, but without a fragment, since their frame is an animation
  // step and not a picture. The carried piece is not in the list and is spared.
  for (const PieceRef& p : PuzzlePieces()) {
    if (!RectsOverlapCentered(static_cast<int>(p->x), static_cast<int>(p->y), 44, 44, x, y, 40, 24))
      continue;
    if (!p->bonus) CreateParticle(static_cast<int>(p->x), static_cast<int>(p->y), p->frame);
    p->Remove();
  }
}

void TBonus_Roket::Draw() {
  if (PuzzleRoketImage) gfx::DrawImage(*PuzzleRoketImage, x, y, 1);
}

// ---- bin ----

std::shared_ptr<TBin> TBin::Create(gfx::ImageRef button, gfx::ImageRef arrow, int x, int y) {
  auto bin = std::make_shared<TBin>();
  bin->Bin = TButton::Create(std::move(button), x, y);
  bin->Arrow_img = std::move(arrow);
  if (bin->Arrow_img) bin->Arrow_img->MidHandle();
  return bin;
}

void TBin::Update() {
  if (Timer == 0) {
    if (!Bin->GetActiv()) Bin->SetActiv(1);
  } else {
    Timer--;
    // A full swing takes 120 frames, so the 540 frames of cooling are four and a half swings. The
    // angle then ends at 180 or 0, where the sine is zero and the arrow stands straight.
    Angle += 3;
    if (Angle >= 360) Angle = 0;
    if (Bin->GetActiv()) {
      Bin->SetActiv(0);
      Bin->Reset();
    }
  }
  if (PuzzleHeld < 0) return;
  Bin->Update();
  // The key works wherever the cursor points; a click must be on the button. Both are refused
  // while the bin cools down.
  if ((Clicked() && Collide()) || (Keys.bin && Timer == 0)) {
    Play(BinSound);
    PuzzleHeld = -1;
    Timer = BIN_COOL_DOWN;
  }
}

void TBin::Draw() {
  Bin->Draw();
  if (!Arrow_img) return;
  gfx::SetRotation(std::sin(Angle * DEG) * 50);
  gfx::DrawImage(*Arrow_img, Bin->x + 45, Bin->y + 56, Timer > 0 ? 1 : 0);
  gfx::SetRotation(0);
}

// Reports the button's state only when the bin is ready. PuzzleUpdatePieces asks before the panel
// step, so there it sees the state left by the previous frame.
uint8_t TBin::Collide() const {
  return Timer == 0 ? Bin->State : 0;
}

void TBin::Reset() {
  Timer = 0;
  Angle = 0;  // the arrow rests when the next level starts, even if it was swinging
}

// ---- the frame's steps ----

void PuzzleUpdateTiles() {
  for (const TileRef& t : TTile::TileList) {
    if (!t->Open()) continue;
    // A tile still waiting for its turn neither fades in nor takes a click. After that the fade
    // lasts about 20 frames, and a piece can be placed from the first of them.
    if (t->timer > 0) {
      t->timer--;
      continue;
    }
    t->alpha = std::min(1.0f, t->alpha + 0.05f);
    if (PuzzleHeld < 0 || !Clicked() || !t->Takes() || t->frame != PuzzleHeld) continue;
    if (!RectsOverlapCentered(t->x, t->y, TILE_W, TILE_H, MouseX(), MouseY(), 1, 1)) continue;
    PuzzlePlace(t);
    PuzzleHeld = -1;
    ConsumeClick();
  }
}

void PuzzleUpdatePieces() {
  if (PuzzleSpawnTimer > 0) PuzzleSpawnTimer--;
  // An empty conveyor with nothing in hand brings the next piece at once instead of letting the
  // player wait.
  if (TPiece::PieceCount == 0 && PuzzleHeld < 0) PuzzleSpawnTimer = 0;
  if (PuzzleSpawnTimer == 0 && NewPieceAllowed()) {
    const float n = static_cast<float>(TPiece::PieceCount);
    // The wait grows with the square of the pieces present: six of them add 2.5 * 36 = 90 frames
    // to the base. The cap keeps the sum within the 16-bit timer. While the conveyor is full the
    // timer rests at 0, so a freed place is filled without delay.
    PuzzleSpawnTimer = static_cast<uint16_t>(std::min(65535.0f, 2.5f * n * n + PuzzleSpawnTime));
    TPiece::AddPiece(1);
  }
  for (const PieceRef& p : PuzzlePieces()) {
    if (p->Removed()) continue;
    MovePiece(*p);
    if (PuzzleHeld < 0 && !p->bonus && Clicked() && MouseOnPiece(*p)) TakePiece(*p);
  }
  // Over a ready bin the click is left alone, for TBin::Update to take the piece later in the
  // frame.
  if (PuzzleHeld >= 0 && Clicked() && !(PuzzleBin && PuzzleBin->Collide()) && !MouseOnWaitingTile())
    PuzzlePutBackHeldPiece();
}

void PuzzleUpdateBonus() {
  for (const PieceRef& p : PuzzlePieces())
    if (!p->Removed() && p->bonus) UpdateBonusPiece(*p);
  UpdateFxList(TBonus_MagicWant::List);
  UpdateFxList(TBonus_Lightning::List);
  UpdateFxList(TBonus_Roket::List);
}

void PuzzleCheckLost() {
  if (RelaxMode || TimeIsUp || TTile::TileTotal < 1) return;
  // Pieces still falling or sliding do not count, so a tenth piece leaves the player time until it
  // has settled.
  const auto waiting = std::count_if(TPiece::PieceList.begin(), TPiece::PieceList.end(),
                                     [](const PieceRef& p) { return p->InSlot(); });
  if (waiting >= PUZZLE_MAX_PIECES) StartTimeIsUp(UpperCase(GameText.Find("TRY_AGAIN")));
}

void PuzzleUpdatePanel() {
  // With a piece in hand the pause button is held at rest, so a click meant for the piece does not
  // pause the game.
  if (PuzzleHeld < 0)
    UpdatePauseButton();
  else if (PauseButton)
    PauseButton->Reset();
  UpdateNewPieceButton();
  if (PuzzleBin) PuzzleBin->Update();
}

// Keys are read first because every later step may ask for the pointer or the click. Tiles come
// before pieces, so a click on a fitting tile places the carried piece before it could count as a
// put-back.
void PuzzleUpdateBoard() {
  ReadKeys();
  PuzzleUpdateTiles();
  PuzzleUpdatePieces();
  PuzzleUpdateBonus();
  PuzzleUpdatePanel();
  PuzzleCheckLost();
}

// Also returns the key cursor to the first slot. PuzzleHeld, the spawn timer and the bin are not
// touched here, so a new level has to set them separately.
void PuzzleClearLists() {
  Keys = TPuzzleKeys{};
  TTile::TileList.clear();
  TTile::TileTotal = TTile::TileOpen = TTile::TileBoards = 0;
  TPiece::PieceList.clear();
  TPiece::PieceCount = 0;
  TPiece::PieceBonusCount = 0;
  TBonus_MagicWant::List.clear();
  TBonus_Lightning::List.clear();
  TBonus_Roket::List.clear();
}
