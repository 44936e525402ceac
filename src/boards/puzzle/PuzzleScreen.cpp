/*
 * Connects the puzzle board to the shared screen loop: kPuzzleScreen hands over the functions for
 * loading, resetting, updating and drawing, and PuzzleLoop runs it. A level reaches the board only
 * after both its tiles and its spawn interval have been read and accepted. Updating passes through
 * the shared frame step before the board's rules run, and drawing layers the scene from back to
 * front. The state is in shared lists and variables, so PuzzleReset must clear it between levels.
 */
#include "boards/puzzle/PuzzleScreen.h"

#include <string>
#include <vector>

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "app/ScreenLoops.h"
#include "boards/frame/BoardScreen.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "boards/puzzle/PuzzleGlow.h"
#include "boards/puzzle/PuzzleLevel.h"
#include "boards/puzzle/PuzzleResources.h"
#include "data/IniFile.h"
#include "data/Resources.h"
#include "effects/BoardFX.h"
#include "effects/Text.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "side/BoardTips.h"

namespace {

// The effect emitters of the board, in the order they are run and drawn.
const EmitterRef* const kEmitters[] = {&Tile3Emitter,        &Piece3Emitter,   &Tile3DoubleEmitter,
                                       &Bonus3DeleteEmitter, &IceEmitter,      &BoardEmitter,
                                       &RoketEmitter,        &MagicWantEmitter};

// Skips a missing image or a frame outside the strip, so callers can pass a state or animation
// counter without checking it.
void DrawAt(const gfx::ImageRef& image, float x, float y, int frame = 0) {
  if (image && frame >= 0 && frame < image->Frames()) gfx::DrawImage(*image, x, y, frame);
}

// bonus_ice wins over the bonus number, and any number other than 1 or 2 falls through to the last
// picture.
gfx::ImageRef BonusImage(const TPiece& p) {
  if (p.bonus_ice) return PuzzleIceImage;
  if (p.bonus == 1) return PuzzleMagicWantImage;
  if (p.bonus == 2) return PuzzleFlashImage;
  return PuzzleRoketImage;
}

// The spawn interval of the level from "Timer.ini" beside its file; "" or why it is unusable.
std::string ReadSpawnTime(const std::string& levelFile, uint16_t& interval) {
  const std::string path = PuzzleTimerFile(levelFile);
  io::StreamRef in = OpenLevelFile(path);
  std::vector<uint8_t> bytes(static_cast<size_t>(in->Size()));
  // An empty file has nothing to read and is left to the key check below.
  if (!bytes.empty() && in->Read(bytes.data(), bytes.size()) != bytes.size())
    return "could not be read";
  TIniFile ini;
  ini.Contents = TIniFile::FromBytes(bytes);
  const std::string key = PuzzleTimerKey(levelFile);
  // Tested first so that a missing key gets its own message instead of the default 0 being
  // reported as a bad value.
  if (!ini.KeyExists("timer", key)) return "no interval for level \"" + key + "\"";
  const int value = ini.ReadInt("timer", key, 0);
  // 65535 is the most the 16-bit interval holds; 65536 would wrap to 0 in the cast.
  if (value < PUZZLE_MIN_INTERVAL || value > 65535)
    return "not faithful value " + std::to_string(value) + " for level \"" + key +
           "\" (10 frames at least)";
  interval = static_cast<uint16_t>(value);
  return "";
}

}  // namespace

// Designated initialisers must follow the order in which TBoardScreen declares its fields.
const TBoardScreen kPuzzleScreen{.State = STATE_PUZZLE,
                                 .Game = "puzzle",
                                 .Track = &Game3Music,
                                 .LoadResources = LoadPuzzleResources,
                                 .FreeResources = FreePuzzleResources,
                                 .LoadLevel = PuzzleLoadLevel,
                                 .Reset = PuzzleReset,
                                 .Update = PuzzleUpdate,
                                 .Draw = PuzzleDraw};

void PuzzleLoop() {
  RunBoardLoop(kPuzzleScreen);
}

void PuzzleLoadLevel() {
  if (!CurrentLevel) sys::Fatal("Level = Null");
  ForgetWonLevel();
  // Resetting before the file is read keeps the last level's state from lingering if this one is
  // refused.
  PuzzleReset();
  const std::string file = CurrentLevel->File;
  std::vector<PuzzleTileRecord> tiles;
  std::string error = PuzzleReadTiles(*OpenLevelFile(file), tiles);
  if (!error.empty()) {
    RefuseLevel(file, error);
    return;
  }
  uint16_t interval = 0;
  error = ReadSpawnTime(file, interval);
  if (!error.empty()) {
    // The fault lies in the timer file here, so that path is reported instead of the level's.
    RefuseLevel(PuzzleTimerFile(file), error);
    return;
  }
  PuzzleStartTiles(tiles, interval);
  // Set only once both files are accepted; a refused level returns earlier and does not become the
  // board's level.
  BoardLevel = CurrentLevel;
  AnnounceLevelStart();
  AddLevelTips();
}

void PuzzleReset() {
  PuzzleSpawnTimer = 0;
  // -1 means no piece is carried, since 0 is a real picture.
  PuzzleHeld = -1;
  PuzzleButtonState = 0;
  TGlow_Puzzle::Reset();
  Score::SetTemp();
  // The bin exists only between loading and freeing the resources, so a reset may find none.
  if (PuzzleBin) PuzzleBin->Reset();
  PuzzleClearLists();
  ClearBoardFrame();
}

void PuzzleUpdate() {
  // When the shared step returns false, the board's rules skip this frame. PuzzlePlayLevel calls
  // PuzzleUpdateBoard directly and so bypasses this step.
  if (!StartBoardUpdate(kPuzzleScreen, UpdatePuzzleFon, PuzzleUpdateFX)) return;
  PuzzleUpdateBoard();
}

void PuzzleDraw() {
  DrawBoardFrame([] {
    DrawPuzzleFon();
    PuzzleDrawTiles();
    PuzzleDrawBonus();
    PuzzleDrawPanel();
    PuzzleDrawPieces();
    PuzzleDrawFX();
    TText::Draw();
  });
}

void PuzzleDrawTiles() {
  for (const TileRef& t : TTile::TileList) {
    if (!t->Open() || t->alpha <= 0) continue;
    // The alpha covers the tile and its board, so both fade together.
    gfx::SetAlpha(t->alpha);
    DrawAt(PuzzleTileImage[t->image & 3], t->x, t->y, t->frame);
    if (t->board) DrawAt(PuzzleBoardImage, t->x, t->y);
  }
  // Alpha stays set between draws; without this, what follows would fade like the last tile.
  gfx::SetAlpha(1.0f);
}

void PuzzleDrawBonus() {
  // Only bonus pieces are drawn here, under the panel; PuzzleDrawPieces walks the same list for
  // the others, over it. Ice is a single picture, so it takes frame 0, as DrawAt would skip a
  // higher one.
  for (const PieceRef& p : TPiece::PieceList)
    if (p->bonus) DrawAt(BonusImage(*p), p->x, p->y, p->bonus_ice ? 0 : static_cast<int>(p->frame));
  DrawFxList(TBonus_MagicWant::List);
  DrawFxList(TBonus_Lightning::List);
  DrawFxList(TBonus_Roket::List);
}

void PuzzleDrawPanel() {
  DrawLevelPanel();
  DrawAt(PuzzleButtonImage, 730, 566, PuzzleButtonState);
  if (PuzzleBin) PuzzleBin->Draw();
}

void PuzzleDrawPieces() {
  for (const PieceRef& p : TPiece::PieceList)
    if (!p->bonus) DrawAt(PuzzlePieceImage, p->x, p->y, static_cast<int>(p->frame));
  PuzzleDrawCursor();
  // Drawn after the cursor, so the carried piece lies over it.
  if (PuzzleHeld >= 0) DrawAt(PuzzlePieceImage, PuzzlePointerX(), PuzzlePointerY(), PuzzleHeld);
}

void PuzzleUpdateFX() {
  TScoreFX::UpdateAll();
  TShineFX::UpdateAll();
  // Runs after the shines have been updated, so those it spawns get their first update in the next
  // frame.
  TGlow_Puzzle::Update();
  UpdateEmitters(kEmitters);
}

void PuzzleDrawFX() {
  TScoreFX::DrawAll();
  TShineFX::DrawAll();
  DrawEmitters(kEmitters);
}
