// The small animations that bring the screen backgrounds to life: swinging pictures, drifting
// clouds, flowing water, passing birds, falling leaves and wandering butterflies.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"

// A picture swinging around its handle (the pivot).
class TFonAnim {
 public:
  gfx::ImageRef image;
  int x = 0, y = 0;
  float angle = 0.0f;
  float angle_start = 0.0f;   // rest angle
  float angle_rotate = 0.0f;  // amplitude, degrees
  float angle_speed = 0.0f;   // phase advance per frame, degrees
  float angle_sin = 0.0f;     // phase, 0 .. 360

  // From a picture path or an already loaded picture; a missing picture ends the program.
  static std::shared_ptr<TFonAnim> Create(const std::string& path, int x, int y, float angle_start,
                                          float angle_rotate, float angle_speed);
  static std::shared_ptr<TFonAnim> Create(gfx::ImageRef image, int x, int y, float angle_start,
                                          float angle_rotate, float angle_speed);
  virtual ~TFonAnim() = default;
  virtual void Update();
  // Leaves the rotation set; the owner resets it after its swinging elements.
  virtual void Draw();
};
using FonAnimRef = std::shared_ptr<TFonAnim>;

// An 800-pixel band drawn twice so that it scrolls to the right without a gap.
class TCloud {
 public:
  gfx::ImageRef image;
  float x1 = 0.0f, x2 = -800.0f;
  int y = 0;
  float speed = 0.0f;

  static std::shared_ptr<TCloud> Create(const std::string& path, int y, float speed);
  static std::shared_ptr<TCloud> Create(const gfx::Pixmap& pixels, int y, float speed);
  virtual ~TCloud() = default;
  virtual void Update();
  virtual void Draw();

  // A run of blocks of the band that hold some cloud, in the picture's pixels.
  struct Part {
    int x, y, w, h;
  };
  static constexpr int PART_BLOCK = 16;
  // The runs of PART_BLOCK-square blocks with any opacity, row by row: only they are drawn, so a
  // drifting cloud repaints the sky where there are clouds, not the whole band.
  static std::vector<Part> CloudParts(const gfx::Pixmap& pixels);

 private:
  std::vector<Part> parts;
};

// A texture flowing downward inside its own rectangle.
class TWater {
 public:
  gfx::ImageRef image;
  int x = 0;
  float y = 0.0f;
  float y1 = 0.0f;  // scroll offset
  float speed = 0.0f;
  int image_w = 0, image_h = 0;

  // The picture at `path`, faded to `alpha` once.
  static std::shared_ptr<TWater> Create(const std::string& path, int x, float y, float speed,
                                        float alpha);
  virtual ~TWater() = default;
  virtual void Update();
  virtual void Draw();
  int64_t DrawnAt() const;  // where the texture lands, in whole pixels
};

// A flock crossing from left to right, then pausing off screen before it returns.
class TBird {
 public:
  gfx::ImageRef image;
  float x = -100.0f;
  int y = 0;
  float anim = 0.0f;
  uint8_t anim_count = 0;  // last frame index

  static std::shared_ptr<TBird> Create(const std::string& path, int cell_w, int cell_h, int first,
                                       int count, int y);
  virtual ~TBird() = default;
  virtual void Update();
  virtual void Draw();
};

// Falling leaves; the live ones are held by the class.
class TLeaf {
 public:
  int x = 0, y = 0;
  uint8_t frame = 0;
  int angle = 0;
  int angle_sin = 0;
  int speed = 0;  // swing amplitude

  static inline std::list<std::shared_ptr<TLeaf>> LeafList;
  static inline int LeafTimer = 0;
  static inline gfx::ImageRef Image;  // two cells, centred handle; set by the background

  static void Create(int x, int y);
  static void Update();
  static void Draw();
  // Drops every leaf; the next background starts again from none.
  static void Clear();
};

// A butterfly that wanders across the screen, described by a small XML file.
class TButterfly {
 public:
  float x = 0.0f, y = 0.0f;
  gfx::ImageRef image1, image2;  // flying right (dir 0) and left (dir 1)
  int image_h = 0, image_w = 0;
  float anim = 0.0f;
  uint8_t anim_start = 0, anim_end = 0;
  int angle = 0;
  int target = 0;
  uint8_t dir = 0;
  float speed = 0.0f;
  float speedx = 0.0f, speedy = 0.0f;
  int counter = 0;
  uint8_t run = 0;
  float boost = 0.0f;

  static std::shared_ptr<TButterfly> LoadFromXML(const std::string& path);
  // The signed turn from heading b to heading a, scaled by f (or its sign when f is 0).
  static float Point(float a, float b, float f);
  virtual ~TButterfly() = default;
  virtual void Update();
  virtual void Draw();
  virtual void RefreshTarget();
  virtual void RefreshButterfly();

 private:
  void FleeFrom(int mouseX, int mouseY);
};
using ButterflyRef = std::shared_ptr<TButterfly>;

// The layers of a background that lie under everything moving freely, composed into one opaque
// picture and drawn with a single copy. A band of rows that holds a slow mover (a cloud band, a
// water texture) is composed again only when that mover's drawn position has changed.
class TComposedFon {
 public:
  using Key = std::function<int64_t()>;  // the drawn position of what moves in a band

  explicit TComposedFon(std::function<void()> compose) : compose(std::move(compose)) {}
  void AddBand(int y, int h, Key key);
  void Draw();  // at (0, 0); leaves alpha blending set

 private:
  struct Band {
    int y, h;
    Key key;
    int64_t shown;
  };
  void Compose(int y, int h);

  std::function<void()> compose;
  std::vector<Band> bands;
  gfx::ImageRef picture;
};
