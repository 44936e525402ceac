// Which level comes next: the adventure's stages read from "Adventure.xml", the numbered
// free-play levels of each game, and starting the next level once a level is won.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One playable level.
class TLevel {
 public:
  std::string Name;      // shown in the level panel
  std::string Game;      // "match3", "collapse" or "puzzle"
  std::string File;      // archive member of the board's level file, without "pak::"
  std::string MiniGame;  // minigame level played after this one, or empty
};
using LevelRef = std::shared_ptr<TLevel>;

// The levels of one stage, in file order.
class TStage {
 public:
  std::vector<LevelRef> Levels;

  virtual ~TStage() = default;
  virtual void AddLevel(LevelRef level);   // a null level is ignored
  virtual LevelRef GetLevel(int i) const;  // 1-based; null outside 1 .. Count()
  virtual int Count() const { return static_cast<int>(Levels.size()); }
};
using StageRef = std::shared_ptr<TStage>;

// The adventure's catalogue and the player's position in it (both 1-based).
class TAdventure {
 public:
  static inline std::vector<StageRef> Stages;
  static inline int Stage = 1;
  static inline int Level = 1;

  // Reads the catalogue; 1 when the document was there, 0 (and a message) when not.
  static int LoadData(const std::string& url);
  static LevelRef GetLevel(int stage, int level);
  static int GetMaxStage();
  static int GetMaxLevel(int stage);
  // 1 once every stage has been won.
  static int IsComplete();

  // A level the boards can play: a game they know and a file the mounted archives hold.
  static bool Playable(const TLevel& level);
  // The level at the position, after moving the position past what cannot be played (levels
  // of no known game or without their file, a position beyond its stage's levels, an empty
  // stage), each logged. Null when the position ran out of its stage, which then sets
  // `stageEnded` and leaves the position at the next stage's start, or when the adventure
  // is complete.
  static LevelRef PlayableInStage(bool& stageEnded);
};

// The three numbered sequences of free play, one per game.
class TFreePlay {
 public:
  static constexpr uint8_t MaxLevel = 50;
  static inline uint8_t ActiveGame = 0;  // 0 match3, 1 collapse, 2 puzzle
  static inline int ActiveLevel1 = 1, ActiveLevel2 = 1, ActiveLevel3 = 1;
  static inline int MaxLevel1 = 1, MaxLevel2 = 1, MaxLevel3 = 1;

  // A new level for the active game and its active level; empty for an unknown game.
  static LevelRef GetLevel();
  // Moves the active game one level on and opens it; 0 when its last level was played.
  static int OpenNextLevel();
};

enum : uint8_t { PLAY_ADVENTURE = 0, PLAY_FREEPLAY = 1 };

inline uint8_t PlayMode = PLAY_ADVENTURE;
inline LevelRef CurrentLevel;  // the level the boards load
inline int GameFinished = 0;   // adventures completed by the player
// Set when the last level of a stage was won and kept until the stage's book piece is paid;
// saved with the profile, so the island map pays it on its next entry whatever came between.
inline uint8_t StageCompleted = 0;

// The board state that plays a game, or -1 for a name that is no game.
int BoardStateOf(const std::string& game);
// Called when a won level is paid: moves the position past it and saves the progress, once
// per win.
void SettleWonLevel();
// Called when a won level's statistics are dismissed: what follows the won level starts.
void StartNextLevel();
// Called when a level begins, so that its win is settled in its turn.
void ForgetWonLevel();
// Called once on entering the final comic: records the run and starts the adventure anew.
void FinishAdventure();
// "LOADING" on a cleared screen, shown at once while a screen loads its resources.
void ShowLoading();
// The level panel of the board screens: menu button, level name and score.
void DrawLevelPanel();
