// What the tips of the three boards share: the pending flag kept in the profile, the search
// for the subject, the box placed around it with its glow, and the tips queued at level start.
#pragma once
#include <functional>
#include <memory>

#include "side/Tips.h"

// A tip about one thing on a board. It shows once per profile: it opens only while its
// pending flag is set, and clears the flag when it does. A tip that finds no subject
// completes at once and keeps its flag, so it comes back at the next suitable level.
class TBoardTip : public TTip {
 public:
  int pos_x = 0, pos_y = 0;  // the subject's centre; the glow sits on it
  int Flag = 0;              // number of the pending flag ("Value" + number in the profile)
  const char* Key = "";      // text key
  const gfx::ImageRef* Glow = nullptr;  // drawn centred over the subject, at the box's opacity
  bool WithArrow = true;
  int ArrowDist = 20;  // how far the arrow's tip stays from the subject

  TBoardTip(int flag, const char* key) : Flag(flag), Key(key) {}
  bool Pending() const;
  void Start() override;
  void Draw() override;

 protected:
  // Finds the subject and sets pos_x, pos_y; false when there is none.
  virtual bool FindSubject() = 0;
  // Places the box (and the arrow) once the box exists.
  virtual void Place() { SetPositionAroundArrow(pos_x, pos_y, ArrowDist); }
  virtual void DrawGlow();
};

// A tip about a fixed place of the board's frame: the box centred at (cx, cy), the arrow
// pointing at (px, py) from `dist` in direction `angle`.
class TFixedTip : public TBoardTip {
 public:
  int cx, cy, px, py, dist, angle;

  TFixedTip(int flag, const char* key, int cx, int cy, int px, int py, int dist, int angle)
      : TBoardTip(flag, key), cx(cx), cy(cy), px(px), py(py), dist(dist), angle(angle) {}

 protected:
  // The glow, if any, goes where the subclass put pos_x, pos_y.
  bool FindSubject() override { return true; }
  void Place() override;
};

// The first cell of a square board, column by column from `column`, in each column the rows
// from `row`, for which `test` holds. False when none does.
bool FindBoardCell(int size, int column, int row, const std::function<bool(int, int)>& test, int& x,
                   int& y);

// A tip that opens stops what the player was doing on the running board: the match3 hover
// cell is cleared, a carried puzzle piece goes back to the conveyor.
void EndBoardInput();

// The file name of the level without folder and extension: "Data/Levels/Match3/4.lvl" is "4".
std::string LevelBaseName(const std::string& file);

// Level start: drops a running tutorial and queues the pending tips of the running board's
// game for the current level.
void AddLevelTips();
