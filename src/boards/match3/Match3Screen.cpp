/*
 * Joins the match3 rules to the player: it turns mouse and keys into swaps, runs the rules once a
 * frame, and draws the board arrays those rules change. RunBoardLoop drives it through the
 * kMatch3Screen table. Loading a level reads the arrays, connects the hooks, resets the screen
 * state and then sets up the board. In a frame the hover is found first, input acts on it, the
 * rules move and refill the board, and the win is checked last. A goal of 0 or less closes input
 * and starts the countdown to the end of the level.
 */
#include "boards/match3/Match3Screen.h"

#include <string>
#include <utility>

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "app/ScreenLoops.h"
#include "audio/Audio.h"
#include "boards/frame/BoardCursor.h"
#include "boards/frame/BoardEffects.h"
#include "boards/frame/BoardScreen.h"
#include "boards/frame/TimeBar.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bonus.h"
#include "boards/match3/Match3Glow.h"
#include "boards/match3/Match3Level.h"
#include "boards/match3/Match3Resources.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "effects/Text.h"
#include "platform/Input.h"
#include "platform/Stream.h"
#include "side/BoardTips.h"
#include "side/Match3Tips.h"
#include "side/Shake.h"

namespace {

constexpr int BOARD_PIXELS = MATCH3_SIZE * MATCH3_CELL;
constexpr int HALF_CELL = MATCH3_CELL / 2;
constexpr float PULSE_STEP = 0.03f;
constexpr int IDLE_LIMIT = 1000;  // frames without a scored line before the hint
constexpr float TIME_PER_FRAME = 0.012f;

int Left(int x) {
  return Match3BoardX + MATCH3_CELL * x;
}
int Top(int y) {
  return Match3BoardY + MATCH3_CELL * y;
}

bool HoverValid() {
  return Match3HoverX >= 0 && Match3HoverY >= 0;
}

// A level read with no targets has goal 0 and counts as won from its first frame.
bool Match3Won() {
  return Match3Goal <= 0;
}

// ---- what the rules show and play ----

const TRuleSound kRuleSounds[] = {{"Wrong.ogg", &WrongSound},
                                  {"Bomb.ogg", &BombSound},
                                  {"Lightning.ogg", &LightningSound},
                                  {"Bonus_Active.ogg", &Bonus_ActiveSound},
                                  {"Tile1.ogg", &Tile1Sound},
                                  {"Piece1.ogg", &Piece1Sound},
                                  {"Ice.ogg", &IceSound},
                                  {"Board.ogg", &BoardSound},
                                  {"Piece_Click.ogg", &Piece_ClickSound}};

// Floor 3 throws pieces from frames 4..7, other floors from frames 0..3. The frame range is set on
// the shared emitter, so it must be chosen before each burst.
void TileHit(int x, int y, int floor) {
  if (!Tile1Emitter) return;
  Tile1Emitter->parFrameStart = floor == 3 ? 4 : 0;
  Tile1Emitter->parFrameEnd = floor == 3 ? 7 : 3;
  Burst(Tile1Emitter, Left(x) + 5, Top(y) + 5, 5);
}

// The gem bursts in its own colour.
void GemBurst(int x, int y, int colour) {
  if (!Piece1Emitter) return;
  const int cx = Left(x) + HALF_CELL, cy = Top(y) + HALF_CELL;
  Piece1Emitter->SetPosition(cx, cy);
  if (TParticle* p = Piece1Emitter->AddParticle()) {
    // Colours count from 1 and frames from 0: colour 3 uses frame 2.
    p->Frame = colour - 1;
    p->Pos = {static_cast<float>(cx), static_cast<float>(cy)};
  }
}

// The bomb's sparks and wave start further into the cell than those of the other kinds, whose wave
// starts at the cell centre. Each blast also shakes the screen.
void Blast(int x, int y, int kind) {
  const int off = kind == CELL_BOMB ? 10 : 5;
  Burst(BombEmitter, Left(x) + off, Top(y) + off, 35);
  const int wave = kind == CELL_BOMB ? 30 : HALF_CELL;
  Burst(WaveEmitter, Left(x) + wave, Top(y) + wave, 1);
  ScreenShake.Create();
}

void BonusCreated(int x, int y, int kind) {
  Match3SpecialTips(x, y, kind);
  const int cx = Left(x) + HALF_CELL, cy = Top(y) + HALF_CELL;
  Burst(BonusAppearEmitter, cx, cy, 1);
  // The three shines share one centre but turn at different rates, the first against the other
  // two.
  if (!HammerShineEmitter) return;
  HammerShineEmitter->SetPosition(cx, cy);
  for (float spin : {1.5f, -1.0f, -0.5f})
    if (TParticle* p = HammerShineEmitter->AddParticle()) p->AngleDelta = spin;
}

// ---- the frame ----

// The hover cell becomes the selection, or starts a swap with a selected neighbour.
void SelectHover() {
  // Callers test HoverSelectable first, so the hover here is a real cell and no swap is running.
  const int hx = Match3HoverX, hy = Match3HoverY;
  // A selection whose element has gone or changed meanwhile cannot be swapped any more.
  if (Match3SelectX >= 0 && Match3CanSelect(Match3SelectX, Match3SelectY) &&
      Match3IsNeighbour(Match3SelectX, Match3SelectY, hx, hy)) {
    Match3StartSwap(Match3SelectX, Match3SelectY, hx, hy);
    // The press is used up here, because Match3Input and the ClickHit hook both read mouse hits
    // and could take it for a second click.
    input::FlushMouse();
    ClearMouseHits();
    return;
  }
  Match3SelectX = hx;
  Match3SelectY = hy;
  // The pulse direction stays as it was. If it was falling, the next update clamps at 0 and turns
  // it upward.
  Match3SelectPulse = 0;
}

// Swings the glow between 0 and 1. At 0.03 a frame, 33 steps reach 0.99 and the 34th is clamped to
// 1, so a full rise and fall takes about 68 frames.
void UpdatePulse() {
  if (Match3PulseDir == 0) {
    Match3SelectPulse += PULSE_STEP;
    if (Match3SelectPulse >= 1.0f) {
      Match3SelectPulse = 1.0f;
      Match3PulseDir = 1;
    }
  } else {
    Match3SelectPulse -= PULSE_STEP;
    if (Match3SelectPulse <= 0.0f) {
      Match3SelectPulse = 0.0f;
      Match3PulseDir = 0;
    }
  }
}

// Puts the hammer away and drops the selection before handing over the share of time left.
// Clearing the timer keeps the next frame from finishing the level again.
void FinishLevel() {
  Match3Bonus->ToPutNoAnim();
  Match3CompleteTimer = 0;
  Match3SelectX = Match3SelectY = Match3TargetX = Match3TargetY = -1;
  FinishBoardLevel(Match3TimeBar->GetProcent());
}

// ---- drawing ----

gfx::ImageRef FloorImage(int floor) {
  // Stones are stored as negative floors, so -2 takes stone picture 2. A hole, 0, has no picture
  // and gives null.
  if (floor >= 1 && floor <= 3) return Match3FloorImage[floor];
  if (floor == -1 || floor == -2) return Match3StoneImage[-floor];
  return nullptr;
}

// The level reader accepts colours and strengths that have no picture, so the number is checked
// before it indexes the array. Gem colour 9 gives null and is not drawn.
template <size_t N>
gfx::ImageRef Numbered(const std::array<gfx::ImageRef, N>& images, int n) {
  return n >= 1 && n < static_cast<int>(N) ? images[n] : nullptr;
}

gfx::ImageRef SpecialImage(int kind) {
  if (kind == CELL_BOMB) return Match3BombImage;
  if (kind == CELL_DYNAMITE) return Match3DynamiteImage;
  if (kind == CELL_LIGHTNING) return Match3FlashImage;
  return nullptr;
}

// The element's picture and frame; null for nothing or a value outside the picture set.
gfx::ImageRef ElementImage(int x, int y, int& frame) {
  // Values are floats. For a special element the value is its animation frame, and the cast cuts
  // 12.7 down to frame 12.
  const int value = static_cast<int>(Match3Value[x][y]);
  frame = 0;
  switch (Match3Kind[x][y]) {
    case CELL_GEM:
      return Numbered(Match3GemImage, value);
    case CELL_ICE:
      return Numbered(Match3IceImage, value);
    case CELL_BOX:
      return Numbered(Match3BoxImage, value);
    case CELL_EMPTY:
      return nullptr;
    default: {
      gfx::ImageRef image = SpecialImage(Match3Kind[x][y]);
      if (!image || value < 0 || value >= image->Frames()) return nullptr;
      frame = value;
      return image;
    }
  }
}

// Hidden during a swap. The glow is added over the plain marker with the pulse as its alpha; blend
// and alpha are then restored for later drawing.
void DrawSelection() {
  if (Match3SelectX < 0 || Match3Swapping != 0) return;
  const float cx = Left(Match3SelectX) + HALF_CELL, cy = Top(Match3SelectY) + HALF_CELL;
  gfx::DrawImage(Match3SelectImage, cx, cy);
  gfx::SetBlend(gfx::LIGHTBLEND);
  gfx::SetAlpha(Match3SelectPulse);
  gfx::DrawImage(Match3SelectGlowImage, cx, cy);
  gfx::SetBlend(gfx::ALPHABLEND);
  gfx::SetAlpha(1.0f);
}

// The effect emitters of the board, in the order they are run.
const EmitterRef* const kEmitters[] = {
    &Tile1Emitter, &Piece1Emitter, &BoxEmitter,         &IceEmitter,         &BombEmitter,
    &WaveEmitter,  &FlashEmitter,  &BonusAppearEmitter, &HammerTraceEmitter, &HammerShineEmitter};

}  // namespace

// The rules reach sound, score and effects through these hooks. The set is built whole and then
// moved in; leaving the screen replaces it with an empty one.
void Match3ConnectHooks() {
  Match3Events hooks;
  hooks.PlaySound = [](const std::string& name) { PlayRuleSound(kRuleSounds, name); };
  hooks.AddScore = [](int points) { Score::Plus(points); };
  // Looks the hammer bar up at the time of the call, since it is created and dropped with the
  // screen's resources.
  hooks.AddEnergy = [] {
    if (Match3Bonus) Match3Bonus->AddEnergy();
  };
  hooks.ScorePopup = [](int px, int py, int points) { ShowScorePopup(ScoreFont, px, py, points); };
  hooks.TileHit = TileHit;
  hooks.GemBurst = GemBurst;
  hooks.IceBroken = [](int x, int y) {
    Burst(IceEmitter, Left(x) + HALF_CELL, Top(y) + HALF_CELL, 5);
  };
  hooks.BoxHit = [](int x, int y) {
    Burst(BoxEmitter, Left(x) + HALF_CELL, Top(y) + HALF_CELL, 5);
  };
  hooks.Blast = Blast;
  hooks.BonusCreated = BonusCreated;
  hooks.BeamStrike = BeamStrike;
  hooks.ClickHit = [] { return GetMouseHit(1) > 0; };
  Match3Hooks = std::move(hooks);
}

const TBoardScreen kMatch3Screen{.State = STATE_MATCH3,
                                 .Game = "match3",
                                 .Track = &Game1Music,
                                 .LoadResources = LoadMatch3Resources,
                                 .FreeResources = FreeMatch3Resources,
                                 .LoadLevel = Match3LoadLevel,
                                 .Reset = Match3Reset,
                                 .Update = Match3Update,
                                 .Draw = Match3Draw,
                                 .Leave = [] { Match3Hooks = Match3Events{}; }};

void Match3Loop() {
  RunBoardLoop(kMatch3Screen);
}

// A refused file returns before anything else changes, so BoardLevel keeps its old value. The
// reset comes before Match3InitBoard, which then starts with no selection, swap or pending
// reshuffle.
void Match3LoadLevel() {
  if (!ReadCurrentLevel(Match3ReadLevel)) return;
  BoardLevel = CurrentLevel;
  Match3ConnectHooks();
  Match3Reset();
  Match3InitBoard();
  AddLevelTips();
  AnnounceLevelStart();
}

void Match3Reset() {
  // The key cursor starts in the middle cell: 11 / 2 gives 5, with five cells on either side.
  Match3Cursor.X = Match3Cursor.Y = MATCH3_SIZE / 2;
  // -1 means no cell, for the selection, the target and the hover alike.
  Match3SelectX = Match3SelectY = Match3TargetX = Match3TargetY = -1;
  Match3HoverX = Match3HoverY = -1;
  Match3Swapping = 0;
  Match3IdleTimer = 0;
  Match3CompleteTimer = 0;
  // A "no more moves" clearing still waiting belongs to the level that is gone.
  Match3Reshuffle = 0;
  Match3NoMovesText = nullptr;
  Match3TimeBar->Reset();
  TGlow_Match3::Reset();
  Match3Check = 1;
  Score::SetTemp();
  Match3Bonus->Reset();
  Match3Hint->Reset();
  Match3ClearLists();
  ClearBoardFrame();
}

void Match3Update() {
  // The quit table needs the mouse pointer: the hammer goes back to its bar.
  if (QuitShown) Match3Bonus->ToPutNoAnim();
  // When this returns false the frame stops here: no input is read, the rules stand still and
  // Match3Frame does not advance. The hammer is put away above it so that this happens on such
  // frames too.
  if (!StartBoardUpdate(kMatch3Screen, UpdateMatch3Fon, Match3UpdateFX)) return;
  Match3UpdateHover();
  Match3Input();
  Match3UpdateBoard();
  Match3Gravity();
  Match3Refill();
  Match3NoMoreMoves();
  Match3UpdatePanel();
  Match3CheckComplete();
  Match3Frame += 1;
}

void Match3UpdateHover() {
  // A still mouse leaves the hover alone, so it does not disturb a cell set by the keys.
  if (GetMouseSpeedX() == 0 && GetMouseSpeedY() == 0) return;
  const int mx = input::MouseX() - Match3BoardX, my = input::MouseY() - Match3BoardY;
  Match3HoverX = Match3HoverY = -1;
  // The range is tested before dividing, because division rounds toward zero: a mouse one pixel
  // left of the board, at -1, would otherwise land in column 0.
  if (mx < 0 || mx >= BOARD_PIXELS || my < 0 || my >= BOARD_PIXELS) return;
  const int x = mx / MATCH3_CELL, y = my / MATCH3_CELL;
  if (!Match3Playable(x, y)) return;
  Match3HoverX = x;
  Match3HoverY = y;
}

namespace {

// The cursor's cell is the hovered one, as the mouse's would be.
void PointAtCursor() {
  const bool playable = Match3Playable(Match3Cursor.X, Match3Cursor.Y);
  Match3HoverX = playable ? Match3Cursor.X : -1;
  Match3HoverY = playable ? Match3Cursor.Y : -1;
}

// The gate in front of SelectHover. Validity is tested first so that Match3CanSelect is not asked
// about cell -1.
bool HoverSelectable() {
  return HoverValid() && Match3Swapping == 0 && Match3CanSelect(Match3HoverX, Match3HoverY);
}

// Keys play through the mouse's own rule: Enter or Space picks the cursor's gem, and an arrow
// from a picked gem swaps it that way (or picks the neighbour, as a second click does).
void Match3KeyInput() {
  TBoardCursor::ForEachStep([](int dx, int dy) {
    // Taken before the step, while the cursor is still on the picked gem. With the gem at 5,5
    // picked, a right arrow moves the cursor to 6,5, and SelectHover then finds a neighbour and
    // swaps the two.
    const bool picked = Match3SelectX == Match3Cursor.X && Match3SelectY == Match3Cursor.Y;
    if (!Match3Cursor.Step(dx, dy, MATCH3_SIZE, MATCH3_SIZE)) return;
    PointAtCursor();
    if (picked && HoverSelectable()) SelectHover();
  });
  // Repeated without a step too, so while the key cursor is shown its cell replaces the hover the
  // mouse set earlier in the frame.
  PointAtCursor();
  if (Match3Bonus->Active) return;  // Enter strikes with the hammer
  if (input::ActionHit(input::ACT_OK) && HoverSelectable()) SelectHover();
}

void DrawCursor() {
  if (TBoardCursor::Shown() && !Match3Won())
    Match3Cursor.Draw(Left(Match3Cursor.X), Top(Match3Cursor.Y), MATCH3_CELL);
}

}  // namespace

void Match3Input() {
  if (Match3Won()) return;
  if (TBoardCursor::Shown()) Match3KeyInput();
  // A tap on a touchpad presses and releases within one frame: count its click as a press too.
  const bool pressed = GetMouseState(1) == MOUSE_HELD || GetMouseHit(1) > 0;
  // A held button selects on each frame, so dragging from a picked gem onto its neighbour starts
  // the swap without a second click.
  if (pressed && HoverSelectable()) SelectHover();
  UpdatePulse();
}

void Match3NoMoreMoves() {
  // Fires on frame 1001 of the count and starts over, so the hint can come again while the board
  // stays idle. The same search decides between the hint and the "no more moves" text.
  if (++Match3IdleTimer > IDLE_LIMIT) {
    Match3IdleTimer = 0;
    int x = 0, y = 0, dir = 0;
    if (Match3FindMove(x, y, dir))
      Match3Hint->Show(x, y, dir);
    else
      AnnounceNoMoves(Match3Reshuffle, Match3NoMovesText);
  }
  // Asked on each frame, not just when the timer fires, because the text has to run its course
  // before a colour is cleared.
  if (NoMovesAnnounced(Match3Reshuffle, Match3NoMovesText)) Match3ClearOneColour();
  Match3Hint->Update();
}

void Match3UpdatePanel() {
  UpdateBoardPanel(*Match3TimeBar, TIME_PER_FRAME, Match3Won());
  Match3Bonus->Update();
}

void Match3CheckComplete() {
  if (!Match3Won()) return;
  // Counts won frames and finishes on number COMPLETE_FRAMES + 1. Until then the rules and effects
  // keep running, so falling gems and bursts can play out.
  if (++Match3CompleteTimer > COMPLETE_FRAMES) FinishLevel();
}

// Drawn back to front: the key cursor lies over the gems but under the panel, and the effects
// cover everything, texts included.
void Match3Draw() {
  DrawBoardFrame([] {
    DrawMatch3Fon();
    Match3DrawTiles();
    Match3DrawElements();
    Match3Hint->Draw();
    DrawCursor();
    Match3DrawPanel();
    TText::Draw();
    Match3DrawFX();
  });
}

void Match3DrawTiles() {
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++)
      gfx::DrawImage(FloorImage(Match3Tile[x][y]), Left(x), Top(y));
  // Drawn after all the floors and before the elements, so neighbouring tiles do not cover the
  // marker and the gem stays on top of it.
  if (HoverValid() && !Match3Won())
    gfx::DrawImage(Match3HoverImage, Left(Match3HoverX) + HALF_CELL, Top(Match3HoverY) + HALF_CELL);
}

void Match3DrawElements() {
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++) {
      if (!Match3Playable(x, y)) continue;
      int frame = 0;
      gfx::ImageRef image = ElementImage(x, y, frame);
      if (!image) continue;
      gfx::SetAlpha(Match3Alpha[x][y]);
      // The offset shifts a moving element away from its cell centre. The cast keeps it on whole
      // pixels: a centre of 200 with offset -12.6 gives 187.
      const float px = static_cast<int>(Left(x) + HALF_CELL + Match3OffsetX[x][y]);
      const float py = static_cast<int>(Top(y) + HALF_CELL + Match3OffsetY[x][y]);
      gfx::DrawImage(*image, px, py, frame);
    }
  // Each element set its own alpha, so it goes back to full before the flashes and the selection.
  gfx::SetAlpha(1.0f);
  Match3DrawFlashes();
  DrawSelection();
}

void Match3DrawPanel() {
  DrawLevelPanel();
  Match3TimeBar->Draw();
  Match3Bonus->Draw();
}

// Match3Update does not call this itself but passes it to StartBoardUpdate, which decides when the
// effects advance.
void Match3UpdateFX() {
  UpdateEmitters(kEmitters);
  TShineFX::UpdateAll();
  TScoreFX::UpdateAll();
  TGlow_Match3::Update();
}

// Uses the same emitter list as the update, so its order also decides which effect lies on top.
void Match3DrawFX() {
  DrawEmitters(kEmitters);
  TShineFX::DrawAll();
  TScoreFX::DrawAll();
}
