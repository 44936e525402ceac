// The puzzle board's rules: picture tiles opening group by group, pieces falling onto the
// conveyor, the piece the player carries, the three bonus pieces and the bin.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "effects/FxList.h"
#include "frontend/Widgets.h"
#include "platform/Graphics.h"

constexpr int PUZZLE_PICTURES = 14;  // frames of the tile and piece pictures
constexpr int TILE_W = 48, TILE_H = 52;
constexpr int PIECE_LANDED_Y = 568;    // the conveyor's height
constexpr int PIECE_FIRST_SLOT = 697;  // the rightmost slot; the others follow leftward
constexpr int PIECE_SLOT = 47;
constexpr int PUZZLE_MAX_PIECES = 10;  // in timed mode this many landed pieces lose the level
constexpr int BIN_COOL_DOWN = 540;
constexpr int BONUS_LIFE = 1000;

// One picture tile. Kinds: 0 finished, 1 needs one piece, 2 gold, 3 thick gold (two pieces).
class TTile {
 public:
  uint8_t group = 0;  // 0 open; n opens after n more group openings
  int timer = 0;      // frames until an opened tile starts to fade in
  float alpha = 0;
  uint8_t image = 0;
  int x = 0, y = 0;   // centre
  uint8_t frame = 0;  // the picture
  uint8_t board = 0;  // 1 while covered

  static inline std::vector<std::shared_ptr<TTile>> TileList;
  static inline int TileTotal = 0;   // unfinished tiles of all groups
  static inline int TileOpen = 0;    // unfinished open tiles
  static inline int TileBoards = 0;  // covered open tiles

  static std::shared_ptr<TTile> Create(uint8_t image, int x, int y, uint8_t frame, uint8_t board,
                                       uint8_t group);
  // The next group opens; its tiles fade in one after another, 10 frames apart.
  static void OpenNextGroup();

  bool Open() const { return group == 0; }
  // Open, unfinished and uncovered: it takes a piece of its picture now.
  bool Takes() const { return group == 0 && image != 0 && board == 0; }
};
using TileRef = std::shared_ptr<TTile>;

// A piece on the conveyor: a plain picture or a bonus (1 magic wand, 2 lightning, 3 rocket).
class TPiece {
 public:
  float x = 0, y = 0;  // centre
  float frame = 0;     // the picture of a plain piece, the animation frame of a bonus
  int tx = 0;          // the slot it slides to
  uint8_t bonus = 0;
  uint8_t bonus_ice = 0;
  uint16_t bonus_timer = 0;

  static inline std::list<std::shared_ptr<TPiece>> PieceList;
  static inline int PieceCount = 0;
  static inline uint8_t PieceBonusCount = 0;

  static std::shared_ptr<TPiece> Create(float x, float y, int frame, int bonus);
  // A new piece over the next free slot: a picture that fits an open tile, and with bonus 1
  // perhaps a bonus instead.
  static void AddPiece(int withBonus);
  static void AddBonus(int kind);
  static int Compare_x(const TPiece& a, const TPiece& b);
  // Leaves the conveyor; the others close the gap.
  void Remove();

  bool Landed() const { return y >= PIECE_LANDED_Y; }
  bool InSlot() const { return Landed() && x == static_cast<float>(tx); }
  bool Removed() const { return removed; }

 private:
  bool removed = false;
};
using PieceRef = std::shared_ptr<TPiece>;

// A homing flyer: turns a tenth of the remaining angle per frame at constant speed.
class TBaseFly : public TFxMember {
 public:
  TileRef tile;
  float x = 0, y = 0;
  int tx = 0, ty = 0;
  float Speed = 0;
  float SpeedX = 0, SpeedY = 0;
  int Angle = 0;
  int Timer = 0;

  virtual void Update();
  static float AngleToTarget(float x1, float y1, float x2, float y2);
  static float Point(float a, float b, float f);
};

// A piece flying from the conveyor to its tile.
class TBonus_MagicWant : public TBaseFly {
 public:
  static inline FxList<TBonus_MagicWant> List;
  static std::shared_ptr<TBonus_MagicWant> Create(TileRef tile, float x, float y, int tx, int ty);
  void Update() override;
  void Draw();
};

// A lightning strike freeing a covered tile.
class TBonus_Lightning : public TFxMember {
 public:
  int x = 0, y = 0;
  TileRef Tile;
  float Frame = 0;
  int Timer = 0;  // frames before the strike starts
  int Time = 0;   // frames the strike lasts

  static inline FxList<TBonus_Lightning> List;
  static std::shared_ptr<TBonus_Lightning> Create(TileRef tile, int x, int y, int delay);
  void Update();
  void Draw();
};

// A rocket flying right along the conveyor, destroying the pieces it meets.
class TBonus_Roket : public TFxMember {
 public:
  int x = 0, y = 0;

  static inline FxList<TBonus_Roket> List;
  static std::shared_ptr<TBonus_Roket> Create(int x, int y);
  void Update();
  void Draw();
  static void CreateParticle(int x, int y, int frame);
};

// The bin: takes the carried piece, then refuses pieces while its arrow swings.
class TBin {
 public:
  ButtonRef Bin;
  gfx::ImageRef Arrow_img;
  uint16_t Timer = 0;  // frames until the bin can be used again
  float Angle = 0;

  static std::shared_ptr<TBin> Create(gfx::ImageRef button, gfx::ImageRef arrow, int x, int y);
  void Update();
  void Draw();
  uint8_t Collide() const;
  void Reset();
};

inline uint16_t PuzzleSpawnTime = 0;   // the level's base interval between pieces, frames
inline uint16_t PuzzleSpawnTimer = 0;  // frames until the next automatic piece
inline int PuzzleHeld = -1;            // picture of the carried piece, or -1
inline uint8_t PuzzleButtonState = 0;  // look of the new-piece button: 0 rest, 1 over, 2 held
inline std::shared_ptr<TBin> PuzzleBin;

// Where the player points: the mouse, or the key cursor while keys lead.
int PuzzlePointerX();
int PuzzlePointerY();
void PuzzleDrawCursor();

// The board's logic steps of one frame, in the order PuzzleUpdateBoard runs them.
void PuzzleUpdateBoard();
void PuzzleUpdateTiles();
void PuzzleUpdatePieces();
void PuzzleUpdateBonus();
void PuzzleUpdatePanel();
// In timed mode ten pieces waiting in their slots lose the level. It is decided last in the
// frame, so that a level finished in the same frame (by the carried piece or a wand's piece)
// is won, never lost.
void PuzzleCheckLost();

// A piece on the tile; 0 when the tile cannot take one (finished or covered).
int PuzzlePlace(const TileRef& tile);
void PuzzleFreeBoards(int x, int y);
void PuzzleRemoveBoard(const TileRef& tile);
void PuzzleMagicWand();
void PuzzleLightning();
void PuzzleRocket(int x, int y);
void PuzzleCheckComplete();
// The carried piece falls back onto the conveyor from where it was dropped.
void PuzzlePutBackHeldPiece();
void PuzzleSortPieces();
int PuzzleRandomFrame();
int PuzzleRandomBonus();

// Empties the tile, piece and bonus lists and their counters.
void PuzzleClearLists();
// The pieces in conveyor order (right to left), without those removed meanwhile.
std::vector<PieceRef> PuzzlePieces();
