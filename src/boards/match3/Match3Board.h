// The match3 board: cell arrays, board globals and the rules that run on them.
// The rules are headless; everything they show or play goes through Match3Hooks.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

constexpr int MATCH3_SIZE = 11;  // cells per side
constexpr int MATCH3_CELL = 50;  // pixels per cell

// Element kinds (Match3Kind).
constexpr int CELL_EMPTY = 0;
constexpr int CELL_GEM = 1;
constexpr int CELL_ICE = 2;
constexpr int CELL_BOX = 3;
constexpr int CELL_BOMB = 4;
constexpr int CELL_DYNAMITE = 5;
constexpr int CELL_LIGHTNING = 6;

// Motion states (Match3Slide).
constexpr int SLIDE_NONE = 0;
constexpr int SLIDE_FALL = 1;
constexpr int SLIDE_SWAP = 2;

// Line and move directions.
constexpr int DIR_LEFT = 0;
constexpr int DIR_RIGHT = 1;
constexpr int DIR_UP = 2;
constexpr int DIR_DOWN = 3;

// A plain reference to a cell; the element itself lives in the arrays.
struct TGem_Match3 {
  int x = 0;
  int y = 0;
  static TGem_Match3 Create(int x, int y) { return TGem_Match3{x, y}; }
};

// Per-cell state, indexed [x][y].
inline int Match3Tile[MATCH3_SIZE][MATCH3_SIZE];
inline int Match3Spawn[MATCH3_SIZE][MATCH3_SIZE];
inline int Match3Kind[MATCH3_SIZE][MATCH3_SIZE];
inline float Match3Value[MATCH3_SIZE][MATCH3_SIZE];
inline float Match3Alpha[MATCH3_SIZE][MATCH3_SIZE];
inline int Match3Delay[MATCH3_SIZE][MATCH3_SIZE];
inline int Match3Slide[MATCH3_SIZE][MATCH3_SIZE];
inline float Match3OffsetX[MATCH3_SIZE][MATCH3_SIZE];
inline float Match3OffsetY[MATCH3_SIZE][MATCH3_SIZE];
inline float Match3Speed[MATCH3_SIZE][MATCH3_SIZE];

// Board globals.
inline int Match3BoardX = 0;
inline int Match3BoardY = 0;
inline int Match3HoverX = -1;
inline int Match3HoverY = -1;
inline int Match3SelectX = -1;
inline int Match3SelectY = -1;
inline int Match3TargetX = -1;
inline int Match3TargetY = -1;
inline float Match3SelectPulse = 0;
inline uint8_t Match3PulseDir = 0;
inline int Match3Swapping = 0;
inline int Match3Goal = 0;
inline int Match3IdleTimer = 0;
inline int Match3Reshuffle = 0;
inline int Match3CompleteTimer = 0;
inline int Match3Frame = 0;
inline uint8_t Match3Check = 0;
inline std::vector<uint8_t> Match3Colours;
// Sounds requested by this frame's hits, played at most once per frame.
inline uint8_t Match3SoundPiece = 0;
inline uint8_t Match3SoundIce = 0;
inline uint8_t Match3SoundBox = 0;
inline uint8_t Match3SoundTile = 0;
inline std::list<TGem_Match3> Match3SwapList;
inline std::list<TGem_Match3> Match3FallList;
inline std::list<TGem_Match3> Match3SpawnList;

// What the rules show and play. Every hook may be left empty (tests, the bot);
// the match3 screen wires them to the sounds, emitters, score and hammer bar.
struct Match3Events {
  std::function<void(const std::string& sound)> PlaySound;     // "Wrong.ogg", "Bomb.ogg", ...
  std::function<void(int points)> AddScore;                    // Score.Plus
  std::function<void()> AddEnergy;                             // the hammer bar's charge
  std::function<void(int px, int py, int points)> ScorePopup;  // "+points" at a screen point
  std::function<void(int x, int y, int floor)> TileHit;    // target floor hit; floor before the hit
  std::function<void(int x, int y, int colour)> GemBurst;  // a gem removed
  std::function<void(int x, int y)> IceBroken;
  std::function<void(int x, int y)> BoxHit;
  std::function<void(int x, int y, int kind)> Blast;  // a bomb or dynamite went off (shake, smoke)
  std::function<void(int x, int y, int kind)> BonusCreated;  // tips and sparkles of a new special
  std::function<void(int px, int py)> BeamStrike;  // a beam at screen point px, py hits its column
  std::function<bool()> ClickHit;                  // left button clicked this frame
};
inline Match3Events Match3Hooks;

// One running lightning beam; it hits its whole column 42 updates after it starts.
class TFlash_Match3 {
 public:
  int mx = 0, my = 0;  // the cell of the lightning special
  int x = 0, y = 0;    // screen centre of the beam
  float Frame = 0;
  uint8_t Timer = 0;
  uint8_t Complete = 0;

  static inline std::list<std::shared_ptr<TFlash_Match3>> List;
  static std::shared_ptr<TFlash_Match3> Create(int mx, int my);
  static void UpdateAll();
  void Update();
};

bool Match3OnBoard(int x, int y);
bool Match3Playable(int x, int y);
// A cell the player may pick up: a gem or a special that is standing still.
bool Match3CanSelect(int x, int y);

void Match3Swap(int ax, int ay, int bx, int by);
int Match3IsNeighbour(int ax, int ay, int bx, int by);
// The player's swap of the selection a with its neighbour b.
void Match3StartSwap(int ax, int ay, int bx, int by);
int Match3CheckSwap(int x, int y);
uint8_t Match3CountLine(int x, int y, uint8_t colour, int dir);
void Match3RemoveLine(int x, int y, int count, int dir, int popup);
void Match3HitCell(int x, int y);
void Match3CreateBonus(int x, int y);
int Match3FallStep(int x, int y, int start);
int Match3ColumnFree(int x, int y);
int Match3IsFalling();
int Match3IsSliding();
int Match3FindMove(int& x, int& y, int& dir);
uint8_t Match3RandomColour();

// Fills a freshly loaded board. Returns false when no line-free colouring was found
// within the re-roll budget; the board is then left with its lines, which the first
// line scan removes.
bool Match3InitBoard();
void Match3UpdateBoard();
void Match3Gravity();
void Match3Refill();
// The no-more-moves way out: hits every plain gem of the colour of the lowest gem in
// the leftmost column that holds one. Scores nothing.
void Match3ClearOneColour();
// Empties the three cell lists and stops running beams (level start and end).
void Match3ClearLists();
