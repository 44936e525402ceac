/*
 * Turns charge into a single-cell hammer strike on the match3 board, and draws the hint arrow and
 * lightning beams over it. The hammer goes from charging to in hand, then to striking or flying
 * back, tracked by Procent, Active, Kick and Put. Update handles input before it advances the
 * animations, so a strike or flight starts on the frame that asked for it. Taking the hammer
 * spends the charge at once; putting it away unused gives it back. The hint runs its own fade,
 * hold and fade cycle, which a slide on the board cuts short.
 */
#include "boards/match3/Match3Bonus.h"

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "audio/Audio.h"
#include "boards/frame/BoardCursor.h"
#include "boards/frame/PauseTable.h"
#include "boards/match3/Match3Board.h"
#include "data/Resources.h"
#include "effects/MotionPath.h"
#include "platform/Input.h"

namespace {

constexpr float CHARGE = 1.8f;  // per removed line: the bar is full after 56
constexpr float FULL = 100.0f;
constexpr float GLOW_STEP = 0.02f;
constexpr float STRIKE_STEP = 0.2f;
constexpr int HAMMER_FRAMES = 5;  // frames of the strike animation
constexpr float PUT_SPEED = 18.0f;
constexpr float HINT_STEP = 0.05f;
constexpr int HINT_HOLD = 200;

int Width(const gfx::ImageRef& image) {
  return image ? image->Width() : 0;
}
int Height(const gfx::ImageRef& image) {
  return image ? image->Height() : 0;
}

// Callers index the cell arrays with the hover position right after this, so the -1 that stands
// for no cell has to fail here first.
bool HoverValid() {
  return Match3HoverX >= 0 && Match3HoverY >= 0 && Match3Playable(Match3HoverX, Match3HoverY);
}

void ClearSelection() {
  Match3SelectX = Match3SelectY = -1;
}

// Sparkles over the middle of the bar when it is full.
void ShineAt(int x, int y) {
  if (!HammerShineEmitter) return;
  HammerShineEmitter->SetPosition(x, y);
  for (float spin : {1.5f, -1.0f, 0.5f})
    if (TParticle* p = HammerShineEmitter->AddParticle()) p->AngleDelta = spin;
}

}  // namespace

// ---- TBonus_Match3 ----

void TBonus_Match3::Init(int x, int y) {
  X = x, Y = y;
  for (const gfx::ImageRef* image : {&BackImage, &TopImage, &HGlowImage})
    if (*image) (*image)->SetHandle(0, 0);
  if (LineImage) LineImage->SetHandle(0, 2);
  if (LGlowImage) LGlowImage->SetHandle(0, 6);
  if (CursorImage) CursorImage->MidHandle();
  Coeff = Height(TopImage) / 100.0f;
}

// take is worked out once, before TakeHammer sets Active, so that one press of the tool key cannot
// both take the hammer and put it back in the same frame. The pause check comes after the input,
// which means a hammer taken on that very frame is returned as well.
void TBonus_Match3::Update() {
  // H (or a pad's X) takes the hammer and puts it back; Enter strikes the cursor's cell.
  const bool keys = TBoardCursor::Shown();
  const bool tool = input::ActionHit(input::ACT_TOOL) > 0;
  const bool barClicked = GetMouseHit(1) && RectsOverlap(input::MouseX(), input::MouseY(), 1, 1, X,
                                                         Y, Width(BackImage), Height(BackImage));
  const bool take = !Active && Procent >= FULL && (barClicked || tool);
  if (take) TakeHammer();
  if (Active) {
    AimHammer(keys);
    const bool strike = GetMouseHit(1) || (keys && input::ActionHit(input::ACT_OK));
    if (strike && HoverValid() && Match3Kind[Match3HoverX][Match3HoverY] != CELL_EMPTY)
      ToKick();
    else if (GetMouseHit(2) || (tool && !take))
      ToPut();
  }
  if (PauseTable) ToPutNoAnim();
  UpdateGlow();
  if (Kick) UpdateKick();
  if (Put) UpdatePut();
}

// The hammer hangs over the mouse, or over the cursor's cell while keys lead.
void TBonus_Match3::AimHammer(bool keys) {
  if (!keys) {
    CursorX = input::MouseX();
    CursorY = input::MouseY();
  } else if (HoverValid()) {
    CursorX = Match3BoardX + Match3HoverX * MATCH3_CELL + MATCH3_CELL / 2;
    CursorY = Match3BoardY + Match3HoverY * MATCH3_CELL + MATCH3_CELL / 2;
  }
}

// Active blocks further charging while the hammer is held. Procent stays 0 until the hammer is put
// back, so the bar is drawn empty meanwhile.
void TBonus_Match3::TakeHammer() {
  // A swap still sliding keeps its cells: it resolves through them when the slide ends.
  if (Match3Swapping == 0) ClearSelection();
  Active = 1;
  Procent = 0;
  input::ShowPointer(false);
}

// One pulse takes about 100 updates, 50 up and 50 down at 0.02 each. It runs whatever the charge
// is, because the fill line and the full bar share GlowAlpha.
void TBonus_Match3::UpdateGlow() {
  if (GlowState == 0) {
    GlowAlpha += GLOW_STEP;
    if (GlowAlpha >= 1.0f) {
      GlowAlpha = 1.0f;
      GlowState = 1;
    }
  } else {
    GlowAlpha -= GLOW_STEP;
    if (GlowAlpha <= 0.0f) {
      GlowAlpha = 0.0f;
      GlowState = 0;
    }
  }
}

// The cell is hit when the swing ends, not when the player clicks: at 0.2 per update, passing 5
// takes about 25 updates. The hit goes through the normal line removal as a line one cell long.
void TBonus_Match3::UpdateKick() {
  CursorFrame += STRIKE_STEP;
  if (CursorFrame <= HAMMER_FRAMES) return;
  Match3RemoveLine(TileX, TileY, 1, DIR_RIGHT, 0);
  CursorFrame = 0;
  input::ShowPointer(true);
  Kick = 0;
}

void TBonus_Match3::UpdatePut() {
  Put->Update();
  if (HammerTraceEmitter) {
    HammerTraceEmitter->SetPosition(static_cast<int>(Put->x), static_cast<int>(Put->y));
    HammerTraceEmitter->CreateParticle(0);
  }
  // The charge returns only when the hammer lands. Until then Procent is below FULL, which keeps
  // Update from handing out a second hammer during the flight.
  if (Put->Complete) {
    Procent = FULL;
    Put = nullptr;
  }
}

// Charge earned while the hammer is in hand is dropped. Procent is pinned to exactly FULL, since
// 56 steps of 1.8 make 100.8 and DrawFill would otherwise reveal more than the bar's height.
void TBonus_Match3::AddEnergy() {
  if (Active || Procent >= FULL) return;
  Procent += CHARGE;
  if (Procent < FULL) return;
  Procent = FULL;
  ShineAt(X + Width(BackImage) / 2, Y + Height(BackImage) / 2);
  Sound::Play(Bonus_ActiveSound);
}

void TBonus_Match3::ToPut() {
  if (!Active) return;
  Put = TMoveToPoint::Create(CursorImage, static_cast<float>(input::MouseX()),
                             static_cast<float>(input::MouseY()), static_cast<float>(X),
                             static_cast<float>(Y), PUT_SPEED);
  Active = 0;
  input::ShowPointer(true);
}

void TBonus_Match3::ToPutNoAnim() {
  // A strike keeps its swing for later, but the table or statistics over the board need the
  // pointer now.
  if (Kick) input::ShowPointer(true);
  if (!Active) return;
  Active = 0;
  Procent = FULL;
  input::ShowPointer(true);
}

// The target is copied because the hover may move to another cell during the swing. Clearing
// Active lets the bar charge again while the strike runs, and the pointer stays hidden until
// UpdateKick finishes. The mouse state is flushed so the striking click is not picked up again.
void TBonus_Match3::ToKick() {
  TileX = Match3HoverX;
  TileY = Match3HoverY;
  ClearSelection();
  input::FlushMouse();
  ClearMouseHits();
  Active = 0;
  Kick = 1;
}

// Unlike ToPutNoAnim this gives no charge back, and it drops a running strike before its cell is
// hit.
void TBonus_Match3::Reset() {
  // The pointer is hidden from taking the hammer to the end of its strike.
  if (Active || Kick) input::ShowPointer(true);
  Active = 0;
  Put = nullptr;
  Procent = 0;
  CursorFrame = 0;
  Kick = 0;
}

void TBonus_Match3::Draw() {
  if (Procent < FULL) gfx::DrawImage(BackImage, X, Y);
  if (Procent > 0) DrawFill();
  if (Active || Kick) {
    if (HoverValid() && Match3Kind[Match3HoverX][Match3HoverY] == CELL_GEM) {
      gfx::SetAlpha(0.15f);
      gfx::DrawRect(Match3BoardX + MATCH3_CELL * Match3HoverX,
                    Match3BoardY + MATCH3_CELL * Match3HoverY, MATCH3_CELL, MATCH3_CELL);
      gfx::SetAlpha(1.0f);
    }
    gfx::DrawImage(CursorImage, CursorX, CursorY, static_cast<int>(CursorFrame));
  }
  if (Put) Put->Draw();
}

// The full bar revealed from the bottom up to the charge, with its line or its glow.
void TBonus_Match3::DrawFill() {
  // With a bar 200 pixels high Coeff is 2, so a charge of 25 gives h = 50 and t = Y + 150: the
  // viewport lets through the bottom 50 rows of an image still drawn at its usual place. The
  // viewport must go back to the full screen before anything else is drawn.
  const int topH = Height(TopImage);
  const int h = static_cast<int>(Procent * Coeff);
  const int t = static_cast<int>(topH - Procent * Coeff + Y);
  gfx::SetViewport(X, t, Width(TopImage), h);
  gfx::DrawImage(TopImage, X, Y);
  gfx::SetViewport(0, 0, gfx::SCREEN_W, gfx::SCREEN_H);
  if (Procent >= FULL) {
    gfx::SetAlpha(GlowAlpha);
    gfx::DrawImage(HGlowImage, X, Y);
    gfx::SetAlpha(1.0f);
    return;
  }
  // Keeps the line inside the bar's ends. At charge 1 on a 200 pixel bar t is Y + 198, and the
  // line is held at Y + 195.
  const int ly = Clamp(t, Y + 7, Y + topH - 5);
  gfx::DrawImage(LineImage, X, ly);
  gfx::SetAlpha(GlowAlpha);
  gfx::SetBlend(gfx::LIGHTBLEND);
  gfx::DrawImage(LGlowImage, X, ly);
  gfx::SetBlend(gfx::ALPHABLEND);
  gfx::SetAlpha(1.0f);
}

// ---- TNMMHelp_Match3 ----

std::shared_ptr<TNMMHelp_Match3> TNMMHelp_Match3::Create(gfx::ImageRef image) {
  auto hint = std::make_shared<TNMMHelp_Match3>();
  hint->Image = std::move(image);
  return hint;
}

// Cell (2, 3) with DIR_RIGHT gives x = board + 150 and y = board + 175, the middle of the edge
// shared with cell (3, 3). Opposite directions use the same angle and differ only in the edge.
void TNMMHelp_Match3::Show(int cx, int cy, int dir) {
  Activ = 1;
  Triger = 0;
  Timer = 0;
  x = Match3BoardX + MATCH3_CELL * cx;
  y = Match3BoardY + MATCH3_CELL * cy;
  const int half = MATCH3_CELL / 2;
  switch (dir) {
    case DIR_UP:
      x += half, Angle = 90;
      break;
    case DIR_DOWN:
      x += half, y += MATCH3_CELL, Angle = 90;
      break;
    case DIR_LEFT:
      y += half, Angle = 0;
      break;
    default:
      x += MATCH3_CELL, y += half, Angle = 0;
      break;
  }
}

void TNMMHelp_Match3::Update() {
  if (!Activ) return;
  if (Match3IsSliding()) {
    Reset();
    return;
  }
  // About 20 updates fading in, 200 holding and 20 fading out, after which the arrow switches
  // itself off.
  if (Triger == 0) {
    Alpha += HINT_STEP;
    if (Alpha >= 1.0f) Triger = 1;
  } else if (Triger == 1) {
    if (++Timer >= HINT_HOLD) Triger = 2;
  } else {
    Alpha -= HINT_STEP;
    if (Alpha <= 0.0f) Reset();
  }
}

void TNMMHelp_Match3::Draw() {
  if (!Activ) return;
  gfx::SetAlpha(Alpha);
  gfx::SetRotation(static_cast<float>(Angle));
  gfx::DrawImage(Image, x, y);
  gfx::SetRotation(0);
  gfx::SetAlpha(1.0f);
  gfx::SetBlend(gfx::ALPHABLEND);
}

void TNMMHelp_Match3::Reset() {
  Activ = 0;
  Triger = 0;
  Timer = 0;
}

// ---- lightning beams ----

void Match3DrawFlashes() {
  // The image is dereferenced for each beam, so it has to be loaded first. Blending is set back
  // afterwards because it is global drawing state.
  if (!Match3FlashAnimImage) return;
  gfx::SetBlend(gfx::LIGHTBLEND);
  for (const auto& beam : TFlash_Match3::List)
    gfx::DrawImage(*Match3FlashAnimImage, beam->x, beam->y, static_cast<int>(beam->Frame));
  gfx::SetBlend(gfx::ALPHABLEND);
}
