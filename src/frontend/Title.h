// The logo sequence, the intro of the first menu visit and the title with its butterfly.
#pragma once
#include <list>
#include <memory>
#include <string>

#include "platform/Graphics.h"

class TTitleButterfly {
 public:
  gfx::ImageRef image;
  int x = 0, y = 0;
  float frame = 0.0f;
  int timer = 0;
  int anim = 0;
  float anim_speed = 0.2f;
  int active = 0;

  TTitleButterfly();
  virtual ~TTitleButterfly() = default;
  virtual void Update();
  virtual void Draw();
};

class TPmTitle {
 public:
  int x = 0, y = 0;
  gfx::ImageRef image;
  // Every title allocates its own butterfly when it is constructed, so the pointer is set before
  // InitFromXml runs. Copying a title copies only the pointer, and both titles then share one
  // butterfly.
  std::shared_ptr<TTitleButterfly> butterfly = std::make_shared<TTitleButterfly>();

  virtual ~TPmTitle() = default;
  virtual void InitFromXml(const std::string& url);
  virtual void Update();
  virtual void Draw();
};

class TLogo {
 public:
  gfx::ImageRef Image;
  int64_t Timer = 0;

  static inline std::list<std::shared_ptr<TLogo>> LogoList;
  static inline std::shared_ptr<TLogo> Current;
  static inline float LogoAlpha = 0.0f;
  // The numbers do not follow the order in time, so test them for equality, not with less-than or
  // greater-than.
  static inline int LogoState = 0;  // 0 fading in, 2 showing, 1 fading out
  static inline int LogoDone = 0;

  static void LoadFromXml(const std::string& url);
  static void Create(const std::string& url, int time);
  static void Get();
  virtual ~TLogo() = default;
  virtual void Update();
  virtual void Draw();
};

void ShowLogos(const std::string& url);

class TIntro {
 public:
  // Eight bits wide, so a stored sum wraps modulo 256: 250 plus 10 becomes 4.
  uint8_t IntroAngle = 0;
  float IntroScale = 1.0f;
  float IntroAlpha = 0.0f;
  float LoadBarDelta = 0.0f;
  uint8_t Complete = 0;

  virtual ~TIntro() = default;
  virtual void Update();
  virtual void Draw();
};

// Being inline, this is one pointer shared by all sources that include the header, and it is null
// until something assigns it.
inline std::shared_ptr<TIntro> IntroScreen;
