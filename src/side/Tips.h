// The tip box: a fading box with a text, an OK button and a bobbing arrow that points at
// what the tip explains. The story scenes use it, and so do the boards' tutorials.
#pragma once
#include <list>
#include <memory>

#include "frontend/Dialogs.h"

// An arrow that rests with its tip a little short of a point and bobs back and forth
// along its direction.
class TAnimArrow {
 public:
  int x = 0, y = 0;                // rest position of the tip
  float Arrow_x = 0, Arrow_y = 0;  // current bob offset
  gfx::ImageRef Image;
  int Angle = 0;                   // pointing direction, degrees
  int Speed = 0;                   // phase step per frame, degrees
  float Speed_x = 0, Speed_y = 0;  // bob vector
  int Distance = 0;                // bob amplitude
  int Counter = 0;                 // phase, 0 .. 359

  static std::shared_ptr<TAnimArrow> Create(gfx::ImageRef image, int x, int y, int angle, int speed,
                                            int distance);
  virtual ~TAnimArrow() = default;
  virtual void CalckSpeed();
  // Points at (px, py) from the given direction, its tip dist pixels short of the point.
  virtual void SetPosition(int px, int py, int dist, int angle);
  virtual void Update();
  virtual void Draw();
};

class TTip : public TDialog {
 public:
  static constexpr int TEXT_INSET = 20;  // the words start clear of the box's carved frame
  std::shared_ptr<TAnimArrow> Arrow;
  ButtonRef Button;  // OK
  int Button_ox = 0, Button_oy = 0;

  virtual void Init2(gfx::ImageRef image, int nx, int ny, bool withButton, bool withArrow);
  // Centres the box between the point and the far edges of the screen.
  virtual void SetPositionAroundPoint(int px, int py);
  // Puts the box diagonally off the point with the arrow between them.
  virtual void SetPositionAroundArrow(int px, int py, int dist);
  // (0, 0): centred at the bottom of the box.
  virtual void SetButtonPosition(int ox, int oy);
  void SetText(const std::string& text, int tx, int ty) override;
  // An angle of -1 points from the box's centre.
  virtual void SetArrowPosition(int px, int py, int dist, int angle);
  void Update() override;
  void Draw() override;
};
using TipRef = std::shared_ptr<TTip>;

// The running sequence of tips: after `Timer` frames the Shaman fades in and the tips open
// one after another; once the last is closed she fades out and the sequence is complete.
class TGameTutorial {
 public:
  int Timer = 150;  // frames before the first tip opens
  std::list<TipRef> TipList;
  float SAlpha = 0.0f;  // opacity of the Shaman
  int ShamanState = 0;  // 0 steady, 1 fading in, 2 fading out
  int Complete = 0;
  TipRef Tip;  // the tip on screen

  static std::shared_ptr<TGameTutorial> Create(int timer = 150);
  virtual ~TGameTutorial() = default;
  virtual void ShowShaman() { ShamanState = 1; }
  virtual void HideShaman() { ShamanState = 2; }
  // The tips have begun: the board stands still until the sequence is complete.
  virtual bool IsActive() const { return Timer <= 0; }
  virtual void AddTip(TipRef tip) { TipList.push_back(std::move(tip)); }
  virtual TipRef GetTip();
  virtual void Update();
  virtual void Draw();

 private:
  void NextTip();
  void FadeShaman();
};
using TutorialRef = std::shared_ptr<TGameTutorial>;

// The tutorial of the running board, or null.
inline TutorialRef CurrentTutorial;

// Queues a tip, starting a new tutorial when none runs.
void AddTutorialTip(TipRef tip);
