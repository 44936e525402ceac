// The collapse board: cell arrays, board globals and the rules that run on them.
// The rules are headless; everything they show or play goes through CollHooks.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

constexpr int COLL_SIZE = 12;                       // cells per side
constexpr int COLL_CELL = 46;                       // pixels per cell
constexpr int COLL_PIXELS = COLL_SIZE * COLL_CELL;  // 552
// Room for a group of every cell of the board and the -1 that ends the queue.
constexpr int COLL_QUEUE = COLL_SIZE * COLL_SIZE + 1;
constexpr int COLL_CLOSED = 25;  // frames a cell stays closed after something left it

// Obstacles (CollBlock).
constexpr uint8_t BLOCK_NONE = 0;
constexpr uint8_t BLOCK_ICE = 1;
constexpr uint8_t BLOCK_BOARD_HIT = 11;  // a board after its first hit
constexpr uint8_t BLOCK_BOARD = 12;

// Bonus items (CollItem).
constexpr uint8_t ITEM_NONE = 0;
constexpr uint8_t ITEM_ROKET_LEFT = 1;
constexpr uint8_t ITEM_ROKET_RIGHT = 2;
constexpr uint8_t ITEM_BOMB = 3;
constexpr uint8_t ITEM_LIGHTNING = 4;

// Per-cell state, indexed [x][y].
inline uint8_t CollTile[COLL_SIZE][COLL_SIZE];
inline uint8_t CollBlock[COLL_SIZE][COLL_SIZE];
inline uint8_t CollItem[COLL_SIZE][COLL_SIZE];
inline int CollGem[COLL_SIZE][COLL_SIZE];
inline float CollOffsetY[COLL_SIZE][COLL_SIZE];
inline float CollAlpha[COLL_SIZE][COLL_SIZE];
inline uint8_t CollDelay[COLL_SIZE][COLL_SIZE];
inline float CollLight[COLL_SIZE][COLL_SIZE];
inline uint8_t CollMark[COLL_SIZE][COLL_SIZE];

// Board globals.
inline int CollBoardX = 0;
inline int CollBoardY = 0;
inline int CollHoverX = -1;
inline int CollHoverY = -1;
inline int CollQueueX[COLL_QUEUE];
inline int CollQueueY[COLL_QUEUE];
inline int CollGroupColour = -1;
inline int CollGroupSize = 0;
inline int CollGoal = 0;
inline int CollCompleteTimer = 0;
inline float CollAnimFrame = 0;
inline int CollIdleTimer = 0;
inline int CollReshuffle = 0;
inline std::vector<uint8_t> CollColours;

// What the rules show and play. Every hook may be left empty (tests, the bot); the
// collapse screen wires them to the sounds, emitters, score and screen shake.
struct CollEvents {
  std::function<void(const std::string& sound)> PlaySound;  // "Wrong.ogg", "Bomb.ogg", ...
  std::function<void(int points)> AddScore;                 // Score.Plus
  std::function<void(int points)> ScorePopup;               // "+points" at the mouse
  std::function<void(int x, int y, int colour)> GemBurst;   // a gem removed
  std::function<void(int x, int y, int floor)> TileHit;     // target floor hit; floor before
  std::function<void(int x, int y, int block)> BlockHit;    // obstacle hit; value before
  std::function<void(int x, int y)> Blast;                  // a bomb went off
  std::function<void(int px, int py)> BeamStrike;           // a beam strikes its column
  std::function<void(int px, int py)> RoketTrail;           // a rocket moved to px, py
  std::function<bool()> ClickHit;                           // left button clicked this frame
};
inline CollEvents CollHooks;

// One flying rocket; it acts on every column of its row it crosses.
class TRoket {
 public:
  int x = 0, y = 0;  // screen position of its centre
  int last = -1;     // the last column it acted on
  uint8_t dir = 0;   // 0 flies left, 1 flies right
  uint8_t Complete = 0;

  static inline std::list<std::shared_ptr<TRoket>> List;
  static std::shared_ptr<TRoket> Create(int x, int y, uint8_t dir);  // a cell and direction
  static void UpdateAll();
  void Update();
};

// One lightning beam; it clears its column 42 updates after it was set off.
class TLight {
 public:
  uint8_t mx = 0, my = 0;  // the cell of the lightning item
  int x = 0, y = 0;        // screen position of the beam's centre
  float Frame = 0;
  uint8_t Timer = 0;
  uint8_t Complete = 0;

  static inline std::list<std::shared_ptr<TLight>> List;
  static std::shared_ptr<TLight> Create(uint8_t mx, uint8_t my);
  static void UpdateAll();
  void Update();
};

bool CollOnBoard(int x, int y);
int CollCellCentreX(int x);
int CollCellCentreY(int y);
// An empty cell with a floor that nothing blocks: a gem may fall or be spawned into it.
bool CollOpen(int x, int y);

// Fills every free cell with a gem; obstacle and item cells stay empty.
void CollInitBoard();
void CollFindGroup();
void CollGrowGroup(int x, int y, int colour);
void CollClick();
void CollGravity();
void CollRefill();
void CollUpdateBonus();
int CollNoMoves();
// The no-more-moves way out: every gem of the colour of the lowest gem in the leftmost
// column that holds one vanishes, without score or hits.
void CollClearOneColour();

void CollRemoveGem(int x, int y, int score);
void CollHitBlock(int x, int y, int score);
void CollActivateItem(uint8_t x, uint8_t y);
void CollBomb(uint8_t x, uint8_t y);
uint8_t CollRandomColour();

// Empties the rocket and beam lists (level start and end).
void CollClearLists();
