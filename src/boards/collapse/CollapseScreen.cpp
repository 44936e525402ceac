/*
 * Runs the collapse board as a playable screen: it connects the rules to sound, score and
 * particles, and drives and draws each frame. The shared board loop works from the kCollScreen
 * table, which names the functions for loading, resetting, updating and drawing. The rules keep
 * their state in globals that this code reads and partly resets, and they report back through
 * CollHooks, so the hooks must be connected before play. An update goes from input through the
 * rules to the win and no-move checks; drawing only reads the result.
 */
#include "boards/collapse/CollapseScreen.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "app/ScreenLoops.h"
#include "audio/Audio.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseGlow.h"
#include "boards/collapse/CollapseLevel.h"
#include "boards/collapse/CollapseResources.h"
#include "boards/frame/BoardCursor.h"
#include "boards/frame/BoardEffects.h"
#include "boards/frame/BoardScreen.h"
#include "boards/frame/TimeBar.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "effects/BoardFX.h"
#include "effects/Text.h"
#include "platform/Input.h"
#include "side/BoardTips.h"
#include "side/Shake.h"

namespace {

constexpr int N = COLL_SIZE;
constexpr int IDLE_LIMIT = 300;  // frames without a removal before the no-move check
constexpr float TIME_PER_FRAME = 0.015f;
constexpr int START_TEXT_DELAY = 50;
constexpr int ROKET_FRAME = 10;

int Left(int x) {
  return CollBoardX + COLL_CELL * x;
}
int Top(int y) {
  return CollBoardY + COLL_CELL * y;
}

// The hovered cell, when it is one of the board's.
void CollPointAt(int x, int y) {
  // A hole leaves the hover at the -1 set by CollUpdateHover, so nothing is hovered there.
  if (CollTile[x][y] == 0) return;
  CollHoverX = x;
  CollHoverY = y;
}

bool CollWon() {
  return CollGoal <= 0;
}

// ---- what the rules show and play ----

const TRuleSound kRuleSounds[] = {
    {"Piece2.ogg", &Piece2Sound},      {"Wrong.ogg", &WrongSound}, {"Ice.ogg", &IceSound},
    {"Board.ogg", &BoardSound},        {"Roket.ogg", &RoketSound}, {"Bomb.ogg", &BombSound},
    {"Lightning.ogg", &LightningSound}};

// Particles of a strip emitter drawn only from the frames first..last.
void BurstFrames(const EmitterRef& emitter, int x, int y, int first, int last, int count) {
  if (!emitter) return;
  // The frame range stays set on the shared emitter, so each caller passes its own range for each
  // burst.
  emitter->parFrameStart = first;
  emitter->parFrameEnd = last;
  Burst(emitter, x, y, count);
}

void GemBurst(int x, int y, int colour) {
  // Strip frames count from 0 and colours from 1: colour 3 shows frame 2, as a single particle.
  BurstFrames(Piece2Emitter, CollCellCentreX(x), CollCellCentreY(y), colour - 1, colour - 1, 1);
}

void TileHit(int x, int y, int floor) {
  // Floor 3 uses frames 4 to 7 of the strip, any other floor frames 0 to 3.
  const int first = floor == 3 ? 4 : 0;
  BurstFrames(Tile2Emitter, CollCellCentreX(x), CollCellCentreY(y), first, first + 3, 5);
}

void BlockHit(int x, int y, int block) {
  if (block == BLOCK_ICE)
    Burst(IceEmitter, Left(x), Top(y), 5);
  else
    Burst(BoardEmitter, Left(x), Top(y), block == BLOCK_BOARD_HIT ? 5 : 3);
}

void Blast(int x, int y) {
  Burst(BombEmitter, CollCellCentreX(x), CollCellCentreY(y), 35);
  Burst(WaveEmitter, CollCellCentreX(x), CollCellCentreY(y), 1);
  ScreenShake.Create();
}

// ---- the frame ----

void ClearMarks() {
  std::memset(CollMark, 0, sizeof CollMark);
  // The light grid is filled as one run of N * N floats, starting at its first element.
  std::fill(&CollLight[0][0], &CollLight[0][0] + N * N, 0.0f);
}

// A level that could not be read leaves an empty board behind for the frame that remains.
void ClearBoard() {
  std::memset(CollTile, 0, sizeof CollTile);
  std::memset(CollBlock, 0, sizeof CollBlock);
  std::memset(CollItem, 0, sizeof CollItem);
  std::fill(&CollGem[0][0], &CollGem[0][0] + N * N, -1);
  // A goal of 1 keeps CollWon false; with 0 the empty board would count as a completed level.
  CollGoal = 1;
}

// ---- drawing ----

gfx::ImageRef BlockImage(uint8_t block, int& frame) {
  // The frame matters only for boards, where 1 is the whole one; ice is a single picture and uses
  // 0.
  frame = block == BLOCK_BOARD ? 1 : 0;
  if (block == BLOCK_ICE) return CollIceImage;
  if (block == BLOCK_BOARD || block == BLOCK_BOARD_HIT) return CollBoardImage;
  return nullptr;
}

gfx::ImageRef ItemImage(uint8_t item) {
  switch (item) {
    case ITEM_ROKET_LEFT:
      return CollRoketLeftImage;
    case ITEM_ROKET_RIGHT:
      return CollRoketRightImage;
    case ITEM_BOMB:
      return CollBombImage;
    case ITEM_LIGHTNING:
      return CollFlashImage;
    default:
      return nullptr;
  }
}

gfx::ImageRef GemImage(int x, int y) {
  const int colour = CollGem[x][y];
  if (colour < 1 || colour > 7) return nullptr;
  // A gem on its own may be marked too, but it lights up only when its group is large enough to be
  // removed.
  const bool lit = CollMark[x][y] && CollGroupSize >= 2;
  return lit ? CollGemLitImage[colour] : CollGemImage[colour];
}

// The effect emitters of the board, in the order they are updated; drawing starts with
// the bomb's.
const EmitterRef* const kUpdateOrder[] = {&WaveEmitter,   &BombEmitter, &RoketEmitter,
                                          &Piece2Emitter, &IceEmitter,  &BoardEmitter,
                                          &Tile2Emitter,  &FlashEmitter};
const EmitterRef* const kDrawOrder[] = {&BombEmitter, &WaveEmitter,  &RoketEmitter, &Piece2Emitter,
                                        &IceEmitter,  &BoardEmitter, &Tile2Emitter, &FlashEmitter};

// Leave empties the hooks, so that rules run after it no longer reach this screen's sounds, score
// and emitters.
const TBoardScreen kCollScreen{.State = STATE_COLLAPSE,
                               .Game = "collapse",
                               .Track = &Game2Music,
                               .LoadResources = LoadCollapseResources,
                               .FreeResources = FreeCollapseResources,
                               .LoadLevel = CollLoadLevel,
                               .Reset = CollReset,
                               .Update = CollUpdate,
                               .Draw = CollDraw,
                               .Leave = [] { CollHooks = CollEvents{}; }};

}  // namespace

void CollConnectHooks() {
  // A fresh set replaces the old one as a whole, so no hook from an earlier owner survives.
  CollEvents hooks;
  hooks.PlaySound = [](const std::string& name) { PlayRuleSound(kRuleSounds, name); };
  hooks.AddScore = [](int points) { Score::Plus(points); };
  hooks.ScorePopup = [](int points) {
    ShowScorePopup(ScoreFont, input::MouseX() - 10, input::MouseY() - 20, points);
  };
  hooks.GemBurst = GemBurst;
  hooks.TileHit = TileHit;
  hooks.BlockHit = BlockHit;
  hooks.Blast = Blast;
  hooks.BeamStrike = BeamStrike;
  hooks.RoketTrail = [](int px, int py) { Burst(RoketEmitter, px, py, 1); };
  // Enter or Space clears the group under the cursor as a click does.
  hooks.ClickHit = [] {
    return GetMouseHit(1) > 0 || (TBoardCursor::Shown() && input::ActionHit(input::ACT_OK) > 0);
  };
  CollHooks = std::move(hooks);
}

void CollapseLoop() {
  CollLoop();
}

void CollLoop() {
  RunBoardLoop(kCollScreen);
}

void CollLoadLevel() {
  // If reading fails, the callback leaves an empty board with reset state and the function ends,
  // without connecting hooks or announcing a start.
  if (!ReadCurrentLevel(CollReadLevel, [] {
        ClearBoard();
        CollReset();
      }))
    return;
  // Set only after a successful read. CollInitBoard then works on the grid and colours just read,
  // and CollReset clears the state around them.
  BoardLevel = CurrentLevel;
  CollConnectHooks();
  CollInitBoard();
  CollReset();
  AddLevelTips();
  AnnounceLevelStart(START_TEXT_DELAY);
}

// Clears what surrounds the level: cursor, timers, animation, queue and effects. It writes no
// floor, obstacle, item, gem or goal itself, so those must be set by the loading code.
void CollReset() {
  CollCursor.X = CollCursor.Y = COLL_SIZE / 2;
  CollHoverX = CollHoverY = -1;
  CollGroupSize = 0;
  CollGroupColour = -1;
  CollIdleTimer = 0;
  CollCompleteTimer = 0;
  // A "no more moves" clearing still waiting belongs to the level that is gone.
  CollReshuffle = 0;
  CollNoMovesText = nullptr;
  Score::SetTemp();
  if (CollTimeBar) CollTimeBar->Reset();
  TGlow_Coll::Reset();
  ClearMarks();
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      // Offset 0, full alpha and no delay mean a gem at rest in its cell.
      CollOffsetY[x][y] = 0;
      CollAlpha[x][y] = 1.0f;
      CollDelay[x][y] = 0;
    }
  // A negative entry ends the queue for those who walk it, such as the bot, so a queue full of -1
  // is an empty group.
  std::fill(std::begin(CollQueueX), std::end(CollQueueX), -1);
  std::fill(std::begin(CollQueueY), std::end(CollQueueY), -1);
  CollClearLists();
  ClearBoardFrame();
}

void CollUpdate() {
  // When this returns false, the rules stand still for the frame.
  if (!StartBoardUpdate(kCollScreen, UpdateCollapseFon, CollUpdateFX)) return;
  CollUpdateHover();
  // After the win no new group is looked for, and CollCheckComplete sets the group size to 0 on
  // each frame. The bot's Frame repeats this order of steps, so a change here has to be made there
  // too, or its results stop matching the screen.
  if (!CollWon()) CollFindGroup();
  CollClick();
  CollGravity();
  CollRefill();
  CollCheckComplete();
  CollUpdateBonus();
  CollUpdatePanel();
  CollNoMoreMoves();
}

void CollUpdateHover() {
  // Starts from nothing on each frame, so leaving the board or entering a hole ends the hover.
  CollHoverX = CollHoverY = -1;
  if (TBoardCursor::Shown()) {
    CollCursor.Move(COLL_SIZE, COLL_SIZE);
    CollPointAt(CollCursor.X, CollCursor.Y);
    return;
  }
  const int mx = input::MouseX() - CollBoardX, my = input::MouseY() - CollBoardY;
  // Negative positions must be caught before the division: integer division rounds toward zero, so
  // a mouse 5 pixels left of the board would land in column 0.
  if (mx < 0 || mx >= COLL_PIXELS || my < 0 || my >= COLL_PIXELS) return;
  CollPointAt(mx / COLL_CELL, my / COLL_CELL);
}

void CollCheckComplete() {
  if (!CollWon()) return;
  // Counts frames since the win was first seen, which leaves time for the last effects before the
  // level is finished.
  CollCompleteTimer += 1;
  CollGroupSize = 0;
  ClearMarks();
  if (CollCompleteTimer > COMPLETE_FRAMES) {
    // Back to 0 before finishing, so the next frame cannot finish the level a second time.
    CollCompleteTimer = 0;
    FinishBoardLevel(CollTimeBar->GetProcent());
  }
}

void CollUpdatePanel() {
  UpdateBoardPanel(*CollTimeBar, TIME_PER_FRAME, CollWon());
}

void CollNoMoreMoves() {
  // The idle timer stands still while a reshuffle is pending, because the first test fails before
  // the increment. Otherwise the check runs on frame 301, and the timer restarts even when a move
  // exists, so the check comes round again.
  if (CollReshuffle == 0 && ++CollIdleTimer > IDLE_LIMIT) {
    CollIdleTimer = 0;
    if (CollNoMoves()) AnnounceNoMoves(CollReshuffle, CollNoMovesText);
  }
  // The one-colour clearing waits until the announcement is over, so the player can read the text
  // first.
  if (NoMovesAnnounced(CollReshuffle, CollNoMovesText)) CollClearOneColour();
}

void CollDraw() {
  // Painted from back to front: gems cover floors and items, flying rockets and beams pass over
  // the panel, and text comes last.
  DrawBoardFrame([] {
    DrawCollapseFon();
    CollDrawTiles();
    CollDrawGems();
    CollDrawPanel();
    CollDrawBonus();
    CollDrawFX();
    if (TBoardCursor::Shown() && !CollWon())
      CollCursor.Draw(Left(CollCursor.X), Top(CollCursor.Y), COLL_CELL);
    TText::Draw();
  });
}

void CollDrawTiles() {
  // Every item shares this one animation frame, cut to a whole number, so they all turn in step.
  const int frame = static_cast<int>(CollAnimFrame);
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      const uint8_t floor = CollTile[x][y];
      if (floor == 0) continue;
      const float cx = CollCellCentreX(x), cy = CollCellCentreY(y);
      // The picture array ends at index 3, so a higher floor value must not be used as an index.
      if (floor <= 3) gfx::DrawImage(CollFloorImage[floor], cx, cy);
      int blockFrame = 0;
      gfx::DrawImage(BlockImage(CollBlock[x][y], blockFrame), cx, cy, blockFrame);
      gfx::DrawImage(ItemImage(CollItem[x][y]), cx, cy, frame);
    }
}

void CollDrawGems() {
  for (int x = 0; x < N; x++)
    for (int y = 0; y < N; y++) {
      if (CollTile[x][y] == 0) continue;
      const float cx = CollCellCentreX(x);
      // The offset lifts a falling gem above its cell, in whole pixels: 12.7 draws it 12 pixels
      // higher, and 0 puts it in place.
      const float cy = CollCellCentreY(y) - static_cast<int>(CollOffsetY[x][y]);
      // The highlight goes under the gem and needs additive blending for itself alone, so normal
      // blending returns before the gem is drawn. It does not depend on there being a gem.
      if (CollLight[x][y] > 0) {
        gfx::SetBlend(gfx::LIGHTBLEND);
        gfx::SetAlpha(CollLight[x][y]);
        gfx::DrawImage(CollGroupLightImage, cx, cy);
        gfx::SetBlend(gfx::ALPHABLEND);
      }
      const gfx::ImageRef gem = GemImage(x, y);
      if (!gem) continue;
      gfx::SetAlpha(CollAlpha[x][y]);
      gfx::DrawImage(*gem, cx, cy);
    }
  // The last gem may have been half faded; without this reset the panel drawn next would take over
  // its alpha.
  gfx::SetScale(1.0f, 1.0f);
  gfx::SetAlpha(1.0f);
}

void CollDrawPanel() {
  DrawLevelPanel();
  // Needs the bar made by LoadCollapseResources.
  CollTimeBar->Draw();
}

void CollDrawBonus() {
  // Direction 0 flies left, any other right. A rocket in flight keeps one fixed frame, unlike the
  // turning item on the board.
  for (const auto& roket : TRoket::List)
    gfx::DrawImage(roket->dir == 0 ? CollRoketLeftImage : CollRoketRightImage, roket->x, roket->y,
                   ROKET_FRAME);
  gfx::SetBlend(gfx::LIGHTBLEND);
  for (const auto& beam : TLight::List)
    gfx::DrawImage(CollLightImage, beam->x, beam->y, static_cast<int>(beam->Frame));
  // Beams are drawn additively; the effects and text that follow expect normal blending again.
  gfx::SetBlend(gfx::ALPHABLEND);
}

// Handed to StartBoardUpdate instead of being called among the rule steps, so effects are not tied
// to the rules going on.
void CollUpdateFX() {
  UpdateEmitters(kUpdateOrder);
  TScoreFX::UpdateAll();
  TShineFX::UpdateAll();
  TGlow_Coll::Update();
}

void CollDrawFX() {
  // Particles go first, so that score popups and shines stay visible on top of them.
  DrawEmitters(kDrawOrder);
  TScoreFX::DrawAll();
  TShineFX::DrawAll();
}
