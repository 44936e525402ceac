// The end-of-level statistics: the level-complete title, four result lines that pop in one
// after another, fireworks, and the click prompt that leads on to the next level.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Resources.h"

class TClickToContinue;

// The title: its letters drop in one by one, then it rises to the top.
class TLevelCompleteText {
 public:
  enum : uint8_t { BUILDING = 0, MOVE = 1, COMPLETE = 2 };

  std::string Text;
  uint8_t State = BUILDING;
  float Speed = 0.0f;  // vertical speed
  float Pos_y = 0.0f;
  int Timer = 0;
  std::vector<std::string> Char;  // one character each, UTF-8
  std::vector<float> CharX, CharScale, CharAlpha;
  std::vector<int> CharTimer;

  static std::shared_ptr<TLevelCompleteText> Create();
  virtual ~TLevelCompleteText() = default;
  virtual void CharReset();
  virtual void Update();
  virtual void Draw();
  virtual void Reset();
};

// One result line: a caption on the left and its value centred on the right.
class TStatisticItem {
 public:
  float text_step = 0.0f;  // leftward shift of the caption while it is enlarged
  int line_y = 0;
  std::string text;  // caption
  std::string value;
  float alpha = 0.0f;
  float scale = 1.0f;
  int timer = 0;       // frames until the line shows
  int SinCounter = 0;  // degrees of the appearance bump

  // Columns shared by all lines: left edge of the captions, centre of the values.
  static inline int TextX = 270;
  static inline int ValueX = 500;

  static std::shared_ptr<TStatisticItem> Create(int index, const std::string& text,
                                                const std::string& value);
  // Restores the columns.
  static void Reset();
  virtual ~TStatisticItem() = default;
  // Moves both columns apart when this line's caption and value would come too close.
  virtual void CalckOffset();
  virtual void Skip();
  virtual void Update();
  virtual void Draw();
};

class TStatistic {
 public:
  std::shared_ptr<TLevelCompleteText> text;
  std::vector<std::shared_ptr<TStatisticItem>> item;
  float Alpha = 0.0f;     // darkening of the level behind, 0 .. 0.5
  float scrAlpha = 0.0f;  // the final fade to black
  uint8_t FadeScreen = 0;
  uint8_t SoundPlay = 1;  // 1 until the fanfare has played
  uint8_t Complete = 0;   // 1 when the player may leave
  std::shared_ptr<TClickToContinue> ClickToContinue;

  // The fonts and the count are not used: the title and the lines have fonts of their own.
  static std::shared_ptr<TStatistic> Create(FontRef titleFont, FontRef lineFont, int count);
  TStatistic();
  virtual ~TStatistic();
  TStatistic(const TStatistic&) = delete;
  TStatistic& operator=(const TStatistic&) = delete;
  virtual void Update();
  virtual void Draw();
  virtual void SetItem(int index, const std::string& caption, const std::string& value);
  // A click: first all lines at once, then the fade to black.
  virtual void SkipStatistic();
  virtual void Reset();

 private:
  void UpdateFireworks();
};

// The statistics of a finished level, or null. Never destroyed at program exit, so its
// clean-up (music back up, fireworks cleared) runs only when a board drops it.
inline std::shared_ptr<TStatistic>& LevelStatistic = *new std::shared_ptr<TStatistic>;

// Starts the statistics; the caller then adds its lines with SetItem(0 .. 3, caption, value).
void ShowStatistic(int count);
