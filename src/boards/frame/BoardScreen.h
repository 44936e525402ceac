// What the three board screens share: the state loop, the level frame's overlays with the
// restart in place, the end of a won level, and opening a level file.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "adventure/Level.h"
#include "data/Resources.h"
#include "platform/Stream.h"

class TText;
class TTimeBar;

// Frames a grid board keeps moving after its last target before the level ends; its headless
// player waits as long.
constexpr int COMPLETE_FRAMES = 100;

// One board screen, described by its state, game name, track and steps.
struct TBoardScreen {
  uint8_t State = 0;
  const char* Game = "";  // the catalogue's name of the board's game
  const SoundRef* Track = nullptr;
  void (*LoadResources)() = nullptr;
  void (*FreeResources)() = nullptr;
  void (*LoadLevel)() = nullptr;  // sets the board up for CurrentLevel
  void (*Reset)() = nullptr;      // clears the board's state and lists
  void (*Update)() = nullptr;
  void (*Draw)() = nullptr;
  void (*Leave)() = nullptr;  // optional: what the board undoes after Reset on exit
};

// The level the running board was last set up with.
inline LevelRef BoardLevel;

// Fades in, loads the set and the level, starts the track and runs the frames until the
// state changes; then resets the board and frees its set.
void RunBoardLoop(const TBoardScreen& board);

// The overlays of the level frame, first present first: pause table, statistics, time is
// up, then a running tutorial. Dismissing the statistics starts the next level, in place when
// it is the same game. True when an overlay ran or a tip holds the board, so the board's own
// steps wait.
bool RunBoardOverlay(const TBoardScreen& board);

// The end of a won level: time bonus (none in relaxed mode), coins in the adventure, and
// the statistics with level, time bonus, level score and coins or total score.
void FinishBoardLevel(int timeProcent);
// The same for a board without a time bonus: the second line shows a count of the level
// under the text key (such as the tiles of a puzzle level).
void FinishBoardLevelCounting(const char* key, int count);

// The archive stream of a level file; a missing file ends the program with its message.
io::StreamRef OpenLevelFile(const std::string& file);

// A level file the board cannot use: say why and go back to the menu.
void RefuseLevel(const std::string& file, const std::string& reason);

// The announcement at the start of a level.
void AnnounceLevelStart();
// The same with the text waiting `delay` frames before it shows.
void AnnounceLevelStart(int delay);

// Reads the level file of CurrentLevel with the board's reader. A missing file ends the
// program; a file the board cannot use is refused, after `refused` (when given) has tidied
// the board. True when the level was read.
bool ReadCurrentLevel(std::string (*read)(io::Stream& in), void (*refused)() = nullptr);

// The start of a board's logic frame: nothing while the quit table shows; otherwise the
// background, the effects, the texts and then the overlays. True when the board's own steps
// may run.
bool StartBoardUpdate(const TBoardScreen& board, void (*updateBackground)(),
                      void (*updateEffects)());

// The frame's picture: the board's scene, shaken with the screen, then the pause table and
// the statistics over it.
void DrawBoardFrame(void (*drawScene)());

// The pause button, and the time bar running down by `perFrame` (held full in relaxed mode).
// Once the level is won it is won, even if the bar runs out meanwhile.
void UpdateBoardPanel(TTimeBar& bar, float perFrame, bool won);

// What every board's reset clears after its own lists: texts, shines and the overlays.
void ClearBoardFrame();

// The "no more moves" announcement: shown and sounded, and the board's reshuffle waits for it.
void AnnounceNoMoves(int& reshuffle, std::shared_ptr<TText>& text);
// True once a waiting announcement has begun to leave: it is let go and the reshuffle is
// due now.
bool NoMovesAnnounced(int& reshuffle, std::shared_ptr<TText>& text);
