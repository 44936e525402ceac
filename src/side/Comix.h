// The comic pages that open and close the adventure: panels glide in from the edges and
// speech balloons pop up one after another; a click completes a page, the next slides it
// out to the left.
#pragma once
#include <cstdint>
#include <list>
#include <memory>

#include "platform/Graphics.h"

class TClickToContinue;

// One picture of a page: it waits Counter frames, then eases from its start to its end
// while fading and growing in; once hidden it accelerates off to the left.
class TComixImage {
 public:
  int Counter = 0;
  float SinCounter = 0;  // progress angle, 0 .. 90
  gfx::ImageRef Image;
  float X = 0, Y = 0;
  float StartX = 0, StartY = 0;
  float EndX = 0, EndY = 0;
  float Speed = 0;  // progress added per frame
  float Alpha = 1, AlphaStart = 1;
  float Scale = 1, ScaleStart = 1;
  int Hided = 0;
  int Complete = 0;  // 1 once it has left the screen

  static std::shared_ptr<TComixImage> Create(gfx::ImageRef image, float x, float y, float ex,
                                             float ey, float speed, int counter);
  virtual ~TComixImage() = default;
  virtual void SetupAlpha(float a);
  virtual void SetupScale(float s);
  virtual int IsBuild() const;
  virtual void Build();
  virtual void Hide();
  virtual void Update();
  virtual void Draw();
};
using ComixImageRef = std::shared_ptr<TComixImage>;

// The pictures of one page, in the order added.
class TComixPage : public std::list<ComixImageRef> {
 public:
  virtual ~TComixPage() = default;
  bool IsEmpty() const { return empty(); }
  virtual uint8_t IsBuild() const;
  virtual void Build();
  virtual void Hide();
  virtual void Update();
  virtual void Draw();
};

class TComix {
 public:
  virtual ~TComix() = default;
  virtual void Update() = 0;
  virtual void Draw() = 0;
  virtual void LoadResourse() = 0;
  virtual void RemoveResourse() = 0;

 protected:
  // A click or Escape: complete the page, or slide it out once it is complete.
  static void Advance(TComixPage* page);
};

class TStartComix : public TComix {
 public:
  TComixPage Page1, Page2;
  std::shared_ptr<TClickToContinue> ClickTo;

  void Update() override;
  void Draw() override;
  void LoadResourse() override;
  void RemoveResourse() override;
  virtual void LoadPage1();
  virtual void LoadPage2();
};

class TFinalComix : public TComix {
 public:
  TComixPage Page;
  std::shared_ptr<TClickToContinue> ClickTo;

  void Update() override;
  void Draw() override;
  void LoadResourse() override;
  void RemoveResourse() override;
};
