// Data-driven 2D particle systems read from 140-byte ".p" effect files.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>

#include "platform/Graphics.h"

struct TVector {
  float x = 0;
  float y = 0;
};

struct TColor {
  int r = 255, g = 255, b = 255;
  float rf = 1, gf = 1, bf = 1;

  void SetiRGB(int red, int green, int blue);
  void SetfRGB(float red, float green, float blue);
  void Apply() const;
  static uint8_t GetR(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 16); }
  static uint8_t GetG(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 8); }
  static uint8_t GetB(uint32_t pixel) { return static_cast<uint8_t>(pixel); }
};

struct TParticle {
  int Life = 0;
  int Frame = 0;
  TVector Pos;
  TVector Vel;
  TVector Gravity;
  float Angle = 0;
  float AngleDelta = 0;
  float Scale = 0;
  float ScaleDelta = 0;
  float Alpha = 0;
  float AlphaDelta1 = 0;
  float AlphaDelta2 = 0;
  int AlphaTrigger = 0;
  TColor Color;
  TColor ColorDelta;
};

class TEmitter;
using EmitterRef = std::shared_ptr<TEmitter>;

// A screen's emitters, run in the given order; those not loaded are passed over.
void UpdateEmitters(std::span<const EmitterRef* const> emitters);
void DrawEmitters(std::span<const EmitterRef* const> emitters);

class TEmitter {
 public:
  enum : int {
    POSITION = 2,
    SPEED = 4,
    GRAVITY = 8,
    ANGLE = 16,
    SCALE = 32,
    COLOR = 64,
    ADDPAR = 128,
    ALPHA = 256,
    ALL = 510,
  };
  static constexpr int FILE_SIZE = 140;

  // Live particles of one emitter never exceed this (the shipped effects stay far below it):
  // a damaged effect file asking for millions would stall every frame.
  static constexpr size_t MAX_PARTICLES = 10000;
  std::list<TParticle> Particle_List;
  int ParticleCounter = 0;
  int emmFlag = ALL;
  int emmTimer = 0;
  int emmTimerMin = 0, emmTimerMax = 0;
  int emmMaxParticle = 0;
  TVector emmPos;
  uint8_t emmBlend = gfx::ALPHABLEND;
  gfx::ImageRef emmImage;
  gfx::PixmapRef emmBitmap;
  int parLifeMin = 0, parLifeMax = 0;
  int parFrameStart = 0, parFrameEnd = 0;
  TVector parZone;
  float parSpeedMin = 0, parSpeedMax = 0;
  float parGravityX = 0, parGravityY = 0;
  int parDirection = 0;
  int parSpread = 0;
  float parRotationMin = 0, parRotationMax = 0;
  float parScaleMin = 0, parScaleMax = 0;
  float parScaleDelta = 0;
  float parAlphaStart = 0, parAlphaEnd = 0, parAlphaMiddle = 0;
  float parAlphaTriggerPos = 0;
  TColor parColorStart, parColorEnd;

  static EmitterRef Create(const std::string& url, gfx::ImageRef image, gfx::PixmapRef bitmap);
  virtual ~TEmitter() = default;

  // 1 when the whole file was read; otherwise the fields are left as they were.
  virtual int LoadFromFile(const std::string& url);
  // 1 when the file was written.
  virtual int SaveToFile(const std::string& url);
  // The new particle, or null when the emission mask refused the spot.
  virtual TParticle* AddParticle();
  virtual void CreateParticle(int n);
  virtual void Update();
  virtual void Draw();
  virtual void SetPosition(int x, int y);
  virtual void SetImage(gfx::ImageRef image);
  virtual void SetBitmap(gfx::PixmapRef bitmap);
  virtual void Clear();

 private:
  bool has(int flag) const { return (emmFlag & flag) != 0; }
  bool SpawnPosition(TVector& pos) const;
  void StartAlphaCurve(TParticle& p) const;
  void StepParticle(TParticle& p) const;
  void StepAlpha(TParticle& p) const;
};
