/*
 * Spawns, moves, ages and draws image particles whose settings come from a binary effect file.
 * Create loads the settings and attaches the picture and an optional spawn mask; after that,
 * Update counts down to the next burst and steps the live particles, and Draw paints those left in
 * the list. The bits of emmFlag switch single behaviours on, and the same bits are tested while
 * spawning, stepping and drawing. ParticleCounter has to change together with Particle_List.
 */
#include "effects/Emitter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Random.h"
#include "platform/Stream.h"
#include "platform/System.h"

namespace {

constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;
constexpr int FILE_VALUES = TEmitter::FILE_SIZE / 4;

int ClampByte(int v) {
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// 255 x f clamped to 0..255 and truncated; a NaN counts as 0.
int FloatToByte(float f) {
  float v = 255.0f * f;
  // Written as !(v > 0) because a comparison with NaN is false, which keeps NaN away from the
  // undefined float-to-int cast.
  if (!(v > 0.0f)) return 0;
  return v > 255.0f ? 255 : static_cast<int>(v);
}

// A change spread over a number of frames; nothing to spread over gives no change.
float PerFrame(float change, float frames) {
  return frames > 0.0f ? change / frames : 0.0f;
}

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The ".p" file is 35 little-endian 32-bit slots; floats are stored bit for bit.
using Slots = std::array<int32_t, FILE_VALUES>;

int32_t Int(int v) {
  return v;
}
int32_t Float(float v) {
  return std::bit_cast<int32_t>(v);
}
float AsFloat(int32_t v) {
  return std::bit_cast<float>(v);
}

}  // namespace

void TColor::SetiRGB(int red, int green, int blue) {
  r = ClampByte(red), g = ClampByte(green), b = ClampByte(blue);
  rf = r / 255.0f, gf = g / 255.0f, bf = b / 255.0f;
}

void TColor::SetfRGB(float red, float green, float blue) {
  rf = red, gf = green, bf = blue;
  r = FloatToByte(red), g = FloatToByte(green), b = FloatToByte(blue);
}

void TColor::Apply() const {
  gfx::SetColor(r, g, b);
}

// An emitter is returned even when the file can't be read; it then has its default fields, and
// with emmMaxParticle at 0 its bursts are empty.
EmitterRef TEmitter::Create(const std::string& url, gfx::ImageRef image, gfx::PixmapRef bitmap) {
  auto emitter = std::make_shared<TEmitter>();
  emitter->LoadFromFile(url);
  emitter->SetImage(std::move(image));
  emitter->SetBitmap(std::move(bitmap));
  return emitter;
}

int TEmitter::LoadFromFile(const std::string& url) {
  io::StreamRef in = io::ReadStream(url);
  if (!in) {
    sys::Message(url + " - Not Found");
    return 0;
  }
  Slots v;
  for (int32_t& slot : v) slot = in->ReadInt();
  if (in->Failed()) {
    // A cut-short file would leave half the fields zero; keep the emitter whole instead.
    sys::DebugLog(url + " - shorter than an effect file");
    return 0;
  }
  // These indices must match the order of the list in SaveToFile slot for slot, including which
  // slots hold whole numbers and which hold float bits.
  emmFlag = v[0], emmTimer = v[1], emmTimerMin = v[2], emmTimerMax = v[3];
  emmMaxParticle = v[4];
  emmPos = {static_cast<float>(v[5]), static_cast<float>(v[6])};
  emmBlend = static_cast<uint8_t>(v[7]);
  parLifeMin = v[8], parLifeMax = v[9], parFrameStart = v[10], parFrameEnd = v[11];
  parZone = {static_cast<float>(v[12]), static_cast<float>(v[13])};
  parSpeedMin = AsFloat(v[14]), parSpeedMax = AsFloat(v[15]), parGravityX = AsFloat(v[16]),
  parGravityY = AsFloat(v[17]);
  parDirection = v[18], parSpread = v[19];
  parRotationMin = AsFloat(v[20]), parRotationMax = AsFloat(v[21]);
  parScaleMin = AsFloat(v[22]), parScaleMax = AsFloat(v[23]), parScaleDelta = AsFloat(v[24]);
  parAlphaStart = AsFloat(v[25]), parAlphaEnd = AsFloat(v[26]), parAlphaMiddle = AsFloat(v[27]);
  parAlphaTriggerPos = AsFloat(v[28]);
  parColorStart.SetiRGB(v[29], v[30], v[31]);
  parColorEnd.SetiRGB(v[32], v[33], v[34]);
  return 1;
}

// Saves the current state, so emmTimer goes out as the frames left in the running countdown.
// Position and zone lose their fraction: 12.7 becomes 12.
int TEmitter::SaveToFile(const std::string& url) {
  const Slots v = {
      Int(emmFlag),
      Int(emmTimer),
      Int(emmTimerMin),
      Int(emmTimerMax),
      Int(emmMaxParticle),
      Int(static_cast<int>(emmPos.x)),
      Int(static_cast<int>(emmPos.y)),
      Int(emmBlend),
      Int(parLifeMin),
      Int(parLifeMax),
      Int(parFrameStart),
      Int(parFrameEnd),
      Int(static_cast<int>(parZone.x)),
      Int(static_cast<int>(parZone.y)),
      Float(parSpeedMin),
      Float(parSpeedMax),
      Float(parGravityX),
      Float(parGravityY),
      Int(parDirection),
      Int(parSpread),
      Float(parRotationMin),
      Float(parRotationMax),
      Float(parScaleMin),
      Float(parScaleMax),
      Float(parScaleDelta),
      Float(parAlphaStart),
      Float(parAlphaEnd),
      Float(parAlphaMiddle),
      Float(parAlphaTriggerPos),
      Int(parColorStart.r),
      Int(parColorStart.g),
      Int(parColorStart.b),
      Int(parColorEnd.r),
      Int(parColorEnd.g),
      Int(parColorEnd.b),
  };
  io::MemoryStream out({}, true);
  for (int32_t slot : v) out.WriteInt(slot);
  return io::SaveBytes(url, out.Bytes()) ? 1 : 0;
}

// Without POSITION the particle starts exactly at emmPos and the mask isn't consulted. With a
// mask, the random pixel's coordinates are added to emmPos, which makes emmPos the mask's top-left
// corner, and parZone is ignored.
bool TEmitter::SpawnPosition(TVector& pos) const {
  pos = emmPos;
  if (!has(POSITION)) return true;
  if (emmBitmap) {
    const int x = rnd::Rand(0, emmBitmap->width - 1);
    const int y = rnd::Rand(0, emmBitmap->height - 1);
    if (emmBitmap->Pixel(x, y) == OPAQUE_BLACK) return false;
    pos.x += x, pos.y += y;
  } else {
    pos.x += rnd::Rand(static_cast<int>(parZone.x), 1);
    pos.y += rnd::Rand(static_cast<int>(parZone.y), 1);
  }
  return true;
}

// Splits the life into two straight ramps that meet at parAlphaMiddle. With Life 40, trigger
// position 0.25 and alphas 0, 1, 0, the first step is 1 / 10 = 0.1 and the second -1 / 30. Trigger
// position 1 leaves the second ramp no frames, so PerFrame makes its step 0.
void TEmitter::StartAlphaCurve(TParticle& p) const {
  const float life = static_cast<float>(p.Life);
  if (parAlphaTriggerPos > 0) {
    p.Alpha = parAlphaStart;
    p.AlphaDelta1 = PerFrame(parAlphaMiddle - parAlphaStart, life * parAlphaTriggerPos);
    p.AlphaDelta2 = PerFrame(parAlphaEnd - parAlphaMiddle, life * (1 - parAlphaTriggerPos));
  } else {
    p.Alpha = parAlphaMiddle;
    p.AlphaDelta2 = PerFrame(parAlphaEnd - parAlphaMiddle, life);
    p.AlphaTrigger = 1;
  }
}

// Also returns null when the list is full. The pointer stays valid while the particle lives, since
// std::list doesn't move its elements.
TParticle* TEmitter::AddParticle() {
  if (Particle_List.size() >= MAX_PARTICLES) return nullptr;
  TParticle p;
  if (!SpawnPosition(p.Pos)) return nullptr;
  p.Life = rnd::Rand(parLifeMin, parLifeMax);
  p.Frame = rnd::Rand(parFrameStart, parFrameEnd);
  if (has(SPEED)) {
    // The spread opens to one side: direction 270 with spread 40 aims between 270 and 310.
    const float angle = Radians(parDirection + rnd::RandF(0, static_cast<float>(parSpread)));
    const float speed = rnd::RandF(parSpeedMin, parSpeedMax);
    p.Vel = {std::cos(angle) * speed, std::sin(angle) * speed};
  }
  if (has(ANGLE)) p.AngleDelta = rnd::RandF(parRotationMin, parRotationMax);
  if (has(SCALE)) p.Scale = rnd::RandF(parScaleMin, parScaleMax);
  if (has(COLOR)) {
    const float life = static_cast<float>(p.Life);
    p.Color.SetiRGB(parColorStart.r, parColorStart.g, parColorStart.b);
    p.ColorDelta.rf = PerFrame(parColorEnd.rf - parColorStart.rf, life);
    p.ColorDelta.gf = PerFrame(parColorEnd.gf - parColorStart.gf, life);
    p.ColorDelta.bf = PerFrame(parColorEnd.bf - parColorStart.bf, life);
  }
  if (has(ALPHA)) StartAlphaCurve(p);
  Particle_List.push_back(p);
  ParticleCounter++;
  return &Particle_List.back();
}

// An n of 0 or less means the effect's own burst size. A try refused by the mask still counts, so
// a burst can bring fewer particles than asked.
void TEmitter::CreateParticle(int n) {
  const int count = n > 0 ? n : emmMaxParticle;
  const int room = static_cast<int>(MAX_PARTICLES - std::min(Particle_List.size(), MAX_PARTICLES));
  for (int i = 0; i < std::min(count, room); i++) AddParticle();
}

// The second ramp starts when alpha reaches parAlphaMiddle, not at a counted frame, so the first
// ramp's direction decides which comparison applies. Snapping to the middle value removes the last
// step's overshoot.
void TEmitter::StepAlpha(TParticle& p) const {
  if (p.AlphaTrigger != 0) {
    p.Alpha += p.AlphaDelta2;
    return;
  }
  p.Alpha += p.AlphaDelta1;
  const bool rose = parAlphaStart < parAlphaMiddle && p.Alpha >= parAlphaMiddle;
  const bool fell = parAlphaStart > parAlphaMiddle && p.Alpha <= parAlphaMiddle;
  if (rose || fell) {
    p.AlphaTrigger = 1;
    p.Alpha = parAlphaMiddle;
  }
}

// Position moves before gravity changes the velocity, so the first step uses the launch speed.
// Gravity and scale steps are read from the emitter, so changing them affects particles already in
// flight.
void TEmitter::StepParticle(TParticle& p) const {
  if (p.Life > 0) p.Life--;
  if (has(SPEED)) p.Pos.x += p.Vel.x, p.Pos.y += p.Vel.y;
  if (has(GRAVITY)) p.Vel.x += parGravityX, p.Vel.y += parGravityY;
  if (has(ANGLE)) p.Angle += p.AngleDelta;
  if (has(SCALE)) p.Scale += parScaleDelta;
  if (has(COLOR)) {
    const TColor& d = p.ColorDelta;
    p.Color.SetfRGB(p.Color.rf + d.rf, p.Color.gf + d.gf, p.Color.bf + d.bf);
  }
  if (has(ALPHA)) StepAlpha(p);
}

// A new burst is added before the loop and stepped in the same call, so a particle born here with
// Life 1 is erased before it can be drawn.
void TEmitter::Update() {
  if (has(ADDPAR)) {
    if (emmTimer > 0) emmTimer--;
    if (emmTimer <= 0) {
      emmTimer = rnd::Rand(emmTimerMin, emmTimerMax);
      CreateParticle(emmMaxParticle);
    }
  }
  for (auto it = Particle_List.begin(); it != Particle_List.end();) {
    StepParticle(*it);
    if (it->Life <= 0) {
      it = Particle_List.erase(it);
      ParticleCounter--;
    } else {
      ++it;
    }
  }
}

// Blend, rotation and scale return to the caller's values, but alpha and colour end at 1 and white
// whatever they were before.
void TEmitter::Draw() {
  if (!emmImage) return;  // an emitter may wait for its picture until first use
  const int blend = gfx::GetBlend();
  const float rotation = gfx::GetRotation();
  float sx, sy;
  gfx::GetScale(sx, sy);
  gfx::SetBlend(emmBlend);
  for (const TParticle& p : Particle_List) {
    if (has(COLOR)) p.Color.Apply();
    if (has(ALPHA)) gfx::SetAlpha(p.Alpha);
    if (has(SCALE)) gfx::SetScale(p.Scale, p.Scale);
    if (has(ANGLE)) gfx::SetRotation(p.Angle);
    gfx::DrawImage(*emmImage, p.Pos.x, p.Pos.y, p.Frame);
  }
  gfx::SetBlend(blend);
  gfx::SetRotation(rotation);
  gfx::SetScale(sx, sy);
  gfx::SetAlpha(1);
  gfx::SetColor(255, 255, 255);
}

void TEmitter::SetPosition(int x, int y) {
  emmPos = {static_cast<float>(x), static_cast<float>(y)};
}

void TEmitter::SetImage(gfx::ImageRef image) {
  emmImage = std::move(image);
}

void TEmitter::SetBitmap(gfx::PixmapRef bitmap) {
  emmBitmap = std::move(bitmap);
}

void TEmitter::Clear() {
  Particle_List.clear();
  ParticleCounter = 0;
}

// The span points at the refs themselves, so a ref filled or reset later is seen in its current
// state.
void UpdateEmitters(std::span<const EmitterRef* const> emitters) {
  for (const EmitterRef* emitter : emitters)
    if (*emitter) (*emitter)->Update();
}

void DrawEmitters(std::span<const EmitterRef* const> emitters) {
  for (const EmitterRef* emitter : emitters)
    if (*emitter) (*emitter)->Draw();
}
