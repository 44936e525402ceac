// Jess and the Shaman: they slide in from the screen's edges, speak in speech boxes the
// player clicks away, and slide out again.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Graphics.h"

class TDialog;

class TCharacter {
 public:
  enum : uint8_t { ST_NOT_ACTIVE = 0, ST_ACTIVE = 1, ST_SHOW = 2, ST_HIDE = 3 };
  // The speech box's own states, driven here.
  enum : uint8_t { BOX_CLOSED = 0, BOX_SHOWN = 1, BOX_OPENING = 2, BOX_CLOSING = 3 };

  float X = 0, Y = 0;  // the picture's handle
  gfx::ImageRef Image;
  int Count = 0;  // slide progress in degrees: 0 out, 90 in
  int ShowX = 0, HideX = 0;
  int State = ST_NOT_ACTIVE;
  std::shared_ptr<TDialog> Dialog;
  float DialogScale = 1;

  virtual ~TCharacter() = default;
  virtual void Show() { State = ST_SHOW; }
  virtual void Hide() { State = ST_HIDE; }
  virtual bool IsHide() const { return State == ST_NOT_ACTIVE; }
  virtual bool IsShow() const { return State == ST_ACTIVE; }
  virtual void SetHide();
  virtual void SetShow();
  virtual void Say(const std::string& text);
  virtual void CloseDialog();
  virtual void StopDialog();
  virtual int DialogIsActive() const;
  virtual int DialogIsComplete() const;
  virtual void Update();
  virtual void Draw();

 protected:
  // Sets up the picture, its handle, the rest and hidden x and the speech box; the new
  // character starts out of sight and slides in at once.
  void Setup(gfx::ImageRef image, float handleX, int showX, int hideX, gfx::ImageRef box, int boxX,
             int boxY, int centreX, int centreY);
  // One frame of the slide; side is -1 when the character comes in from the right.
  void Slide(int side);
};

// Comes in from the right edge.
class TJess : public TCharacter {
 public:
  static std::shared_ptr<TJess> Create();
  void Update() override;
};

// Comes in from the left edge.
class TShaman : public TCharacter {
 public:
  static std::shared_ptr<TShaman> Create();
  void Update() override;
};
