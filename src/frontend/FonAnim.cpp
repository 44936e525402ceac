/*
 * Advances and draws the moving pieces of the backgrounds by a fixed step per Update call, so
 * their pace follows the number of calls and not a clock. For the movers, Draw only reads the
 * positions that Update left. Swinging pictures and leaves share the renderer's rotation, which
 * stays set until something resets it. TComposedFon has no Update: it keeps a canvas between
 * frames and asks each band's key whether its rows must be composed again.
 */
#include "frontend/FonAnim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Display.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Xml.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/System.h"

namespace {

float SinDeg(float degrees) {
  return std::sin(degrees * std::numbers::pi_v<float> / 180.0f);
}
float CosDeg(float degrees) {
  return std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

// ---- TFonAnim ----

std::shared_ptr<TFonAnim> TFonAnim::Create(const std::string& path, int x, int y, float angle_start,
                                           float angle_rotate, float angle_speed) {
  return Create(gfx::LoadImage(path), x, y, angle_start, angle_rotate, angle_speed);
}

std::shared_ptr<TFonAnim> TFonAnim::Create(gfx::ImageRef image, int x, int y, float angle_start,
                                           float angle_rotate, float angle_speed) {
  // Draw, MakeSwings and LoadMapFon dereference the picture without a test, so a null one must not
  // get past this point.
  if (!image) sys::Fatal("");
  auto a = std::make_shared<TFonAnim>();
  a->image = std::move(image);
  a->x = x;
  a->y = y;
  a->angle_start = angle_start;
  a->angle_rotate = angle_rotate;
  a->angle_speed = angle_speed;
  a->angle = angle_start;
  // A random phase keeps pictures of equal speed from swinging in step. The angle is the rest
  // angle only until the first Update: with rest 20, amplitude 3 and phase near 90 it then becomes
  // about 23.
  a->angle_sin = static_cast<float>(rnd::Rand(0, 360));
  return a;
}

void TFonAnim::Update() {
  angle_sin += angle_speed;
  if (angle_sin >= 360.0f) angle_sin -= 360.0f;
  angle = angle_start + SinDeg(angle_sin) * angle_rotate;
}

void TFonAnim::Draw() {
  gfx::SetRotation(angle);
  gfx::DrawImage(*image, x, y);
}

// ---- TCloud ----

std::shared_ptr<TCloud> TCloud::Create(const std::string& path, int y, float speed) {
  auto c = std::make_shared<TCloud>();
  c->y = y;
  c->speed = speed;
  // Where the clouds are is read from the logical pixels; the picture drawn is the screen's
  // art set. No picture: nothing drawn.
  if (gfx::PixmapRef pm = gfx::LoadPixmap(path)) {
    c->parts = CloudParts(*pm);
    c->image = gfx::LoadImage(path);
  }
  return c;
}

std::shared_ptr<TCloud> TCloud::Create(const gfx::Pixmap& pixels, int y, float speed) {
  auto c = std::make_shared<TCloud>();
  c->parts = CloudParts(pixels);
  c->image = gfx::CreateImage(pixels);
  c->y = y;
  c->speed = speed;
  return c;
}

std::vector<TCloud::Part> TCloud::CloudParts(const gfx::Pixmap& pixels) {
  auto blockHolds = [&](int bx, int by) {
    for (int y = by; y < std::min(by + PART_BLOCK, pixels.height); ++y)
      for (int x = bx; x < std::min(bx + PART_BLOCK, pixels.width); ++x)
        if (pixels.Alpha(x, y)) return true;
    return false;
  };
  std::vector<Part> found;
  for (int by = 0; by < pixels.height; by += PART_BLOCK) {
    const int h = std::min(PART_BLOCK, pixels.height - by);
    for (int bx = 0; bx < pixels.width; bx += PART_BLOCK) {
      if (!blockHolds(bx, by)) continue;
      const int w = std::min(PART_BLOCK, pixels.width - bx);
      // A block extends the last run only if it is in the same row and touches it. In a row 40
      // pixels wide, blocks 0, 16 and 32 give one part of width 16 + 16 + 8 = 40; with the middle
      // one empty they give two parts.
      if (!found.empty() && found.back().y == by && found.back().x + found.back().w == bx)
        found.back().w += w;
      else
        found.push_back(Part{bx, by, w, h});
    }
  }
  return found;
}

void TCloud::Update() {
  // A copy that has reached 800 goes to exactly -800, where x2 began, instead of taking a step.
  // Only the right end wraps, so the speed must not be negative.
  for (float* x : {&x1, &x2}) *x = *x >= 800.0f ? -800.0f : *x + speed;
}

void TCloud::Draw() {
  if (!image) return;
  // Placed from the whole pixel the band lands on, as the renderer would place it whole: parts
  // on either side of the screen's edge must not round apart.
  for (float x : {std::trunc(x1), std::trunc(x2)})
    for (const Part& p : parts) gfx::DrawImageRect(*image, x + p.x, y + p.y, p.x, p.y, p.w, p.h, 0);
}

// ---- TWater ----

std::shared_ptr<TWater> TWater::Create(const std::string& path, int x, float y, float speed,
                                       float alpha) {
  auto w = std::make_shared<TWater>();
  // The texture is always drawn this faint: faded once here, it blends on the renderer's fast
  // path instead of its general one at every frame.
  w->image = gfx::LoadFadedImage(path, alpha);
  w->x = x;
  w->y = y;
  w->speed = speed;
  // Without a picture both sizes stay 0, so Update keeps putting the offset back to 0 and Draw
  // returns early.
  if (w->image) {
    w->image_w = w->image->Width();
    w->image_h = w->image->Height();
  }
  return w;
}

void TWater::Update() {
  y1 += speed;
  // An offset equal to the height looks the same as 0, since the upper copy then fills the
  // rectangle; that is why the restart does not show.
  if (y1 > static_cast<float>(image_h)) y1 = 0.0f;
}

void TWater::Draw() {
  if (!image) return;
  // The viewport cuts two stacked copies to one texture's size. At height 100 and offset 30 they
  // cover rows 30 to 130 and -70 to 30 from y, which together fill 0 to 100. Without the reset,
  // later drawing would be clipped too.
  gfx::SetViewport(x, static_cast<int>(y), image_w, image_h);
  gfx::DrawImage(*image, x, y + y1);
  gfx::DrawImage(*image, x, y + y1 - image_h);
  gfx::ResetViewport();
}

int64_t TWater::DrawnAt() const {
  // Suits a TComposedFon key, as it changes only when the texture moves a whole pixel: from 150 at
  // speed 0.08, the 13th update is the first to give 151.
  return static_cast<int>(y + y1);
}

// ---- TBird ----

std::shared_ptr<TBird> TBird::Create(const std::string& path, int cell_w, int cell_h, int first,
                                     int count, int y) {
  auto b = std::make_shared<TBird>();
  b->image = gfx::LoadAnimImage(path, cell_w, cell_h, first, count);
  b->y = y;
  // The index is held in 8 bits, so count must be from 1 to 256.
  b->anim_count = static_cast<uint8_t>(count - 1);
  return b;
}

void TBird::Update() {
  x += 0.5f;
  // Off the right edge the flock waits out of sight before it crosses again.
  if (x > 900.0f) x = static_cast<float>(-rnd::Rand(500, 900));
  if (anim >= anim_count)
    anim = 0.0f;
  else
    anim += 0.3f;
}

void TBird::Draw() {
  if (image) gfx::DrawImage(*image, x, y, static_cast<int>(anim));
}

// ---- TLeaf ----

void TLeaf::Create(int x, int y) {
  auto leaf = std::make_shared<TLeaf>();
  leaf->x = x;
  leaf->y = y;
  leaf->frame = static_cast<uint8_t>(rnd::Rand(0, 1));
  leaf->speed = rnd::Rand(30, 100);
  LeafList.push_back(std::move(leaf));
}

void TLeaf::Update() {
  // The timer starts at 0, so the first update drops a leaf at once; later ones follow 100 to 300
  // updates apart.
  if (--LeafTimer < 1) {
    Create(rnd::Rand(1, 800), -30);
    LeafTimer = rnd::Rand(100, 300);
  }
  for (auto it = LeafList.begin(); it != LeafList.end();) {
    TLeaf& leaf = **it;
    leaf.y += 1;
    leaf.angle_sin += 2;
    if (leaf.angle_sin >= 360) leaf.angle_sin = 0;
    // The phase takes 180 updates to go round. With speed 60 it gives 60 degrees at phase 90, and
    // Draw then also shifts the leaf 60 pixels right.
    leaf.angle = static_cast<int>(SinDeg(static_cast<float>(leaf.angle_sin)) * leaf.speed);
    it = leaf.y > 600 ? LeafList.erase(it) : std::next(it);
  }
}

void TLeaf::Draw() {
  if (!Image) return;
  // A leaf sways sideways by as many pixels as it tilts in degrees.
  for (const auto& leaf : LeafList) {
    gfx::SetRotation(static_cast<float>(leaf->angle));
    gfx::DrawImage(*Image, leaf->x + leaf->angle, leaf->y, leaf->frame);
  }
  gfx::SetRotation(0.0f);
}

void TLeaf::Clear() {
  // Image is kept; a zero timer makes the next Update drop a leaf immediately.
  LeafList.clear();
  LeafTimer = 0;
}

// ---- TButterfly ----

std::shared_ptr<TButterfly> TButterfly::LoadFromXML(const std::string& path) {
  xml::Doc doc = LoadXml(path);
  if (!doc) sys::MessageAndEnd(path + " - not found");
  xmlNode* root = xml::Root(doc);
  if (!root || text::Lower(xml::Name(root)) != "butterfly")
    sys::MessageAndEnd("incorrect xml " + path);

  auto b = std::make_shared<TButterfly>();
  for (xmlNode* node : xml::Elements(root)) {
    const std::string name = xml::Name(node);
    if (name == "info") {
      b->run = static_cast<uint8_t>(xml::AttrInt(node, "run"));
    } else if (name == "image") {
      b->image_w = xml::AttrInt(node, "image_w");
      b->image_h = xml::AttrInt(node, "image_h");
      b->anim_start = static_cast<uint8_t>(xml::AttrInt(node, "anim_start"));
      b->anim_end = static_cast<uint8_t>(xml::AttrInt(node, "anim_end"));
      for (auto [attr, image] :
           {std::pair{"image1", &b->image1}, std::pair{"image2", &b->image2}}) {
        *image = gfx::LoadAnimImage("pak::" + xml::Attr(node, attr), b->image_w, b->image_h,
                                    b->anim_start, b->anim_end);
        if (*image) (*image)->MidHandle();
      }
    }
  }
  // The order matters: RefreshButterfly picks dir, which RefreshTarget reads, and needs image_w
  // from the XML.
  b->RefreshButterfly();
  b->RefreshTarget();
  // The first appearance is somewhere on the screen, not at an edge.
  b->x = static_cast<float>(rnd::Rand(0, 750));
  b->y = static_cast<float>(rnd::Rand(0, 550));
  b->anim = rnd::RandF(b->anim_start, b->anim_end);
  return b;
}

// Takes the shorter way round the circle: for a = 350 and b = 10 the difference 340 becomes -20,
// so f = 0.1 gives -2, and Update, which subtracts it, turns 350 to 352. One correction is enough
// only while the headings differ by at most 540.
float TButterfly::Point(float a, float b, float f) {
  float d = a - b;
  if (d > 180.0f)
    d -= 360.0f;
  else if (d < -180.0f)
    d += 360.0f;
  if (f != 0.0f) return f * d;
  return static_cast<float>((d > 0.0f) - (d < 0.0f));
}

void TButterfly::RefreshButterfly() {
  speed = rnd::RandF(0.6f, 1.0f);
  dir = static_cast<uint8_t>(rnd::Rand(0, 1));
  y = static_cast<float>(rnd::Rand(50, 550));
  x = dir == 0 ? static_cast<float>(-image_w) : static_cast<float>(800 + image_w);
}

void TButterfly::RefreshTarget() {
  // Heading 0 flies left, 90 up and 180 right, so each range stays within 30 degrees of level in
  // the direction of dir. A negative pick is wrapped, -20 becoming 340.
  target = dir == 1 ? rnd::Rand(-30, 30) : rnd::Rand(150, 210);
  if (target < 0) target += 360;
}

void TButterfly::FleeFrom(int mouseX, int mouseY) {
  const bool mouseBelow = static_cast<float>(mouseY) > y;
  if (mouseBelow)
    target = dir == 1 ? 50 : 130;
  else
    target = dir == 1 ? -50 : 230;
  // Added to the speed and worn off by 0.03 per update, so the dash fades over about 67 updates.
  boost = 2.0f;
}

void TButterfly::Update() {
  if (boost > 0.0f)
    boost -= 0.03f;
  else
    boost = 0.0f;

  if (counter > 0) --counter;
  // The counter starts at 0, so the first update already chooses a target. A flight heading set by
  // FleeFrom lasts only until this runs again.
  if (counter == 0) {
    RefreshTarget();
    counter = rnd::Rand(100, 200);
  }

  // The heading turns a tenth of the way to the target each frame.
  angle = static_cast<int>(static_cast<float>(angle) - Point(angle, target, 0.1f));
  const float s = speed + boost;
  speedx = CosDeg(angle) * s;
  speedy = -SinDeg(angle) * s;
  x -= speedx;
  y += speedy;

  // Each direction is tested only at its far edge; a newcomer placed outside the near edge would
  // otherwise be sent back at once.
  if ((dir == 1 && x < -50.0f) || (dir == 0 && x > 850.0f)) RefreshButterfly();

  if (anim >= anim_end - 1)
    anim = anim_start;
  else
    anim += 0.5f;

  const int mx = input::MouseX(), my = input::MouseY();
  if (run == 1 &&
      RectsOverlapCentered(static_cast<int>(x), static_cast<int>(y), 30, 30, mx, my, 1, 1))
    FleeFrom(mx, my);

  // Coming last, this overrides both the random target and a downward flight from the pointer; the
  // turn begins with the next update.
  if (y > 530.0f) target = dir == 1 ? 50 : 130;  // climbs back from the ground
}

void TButterfly::Draw() {
  const gfx::ImageRef& image = dir == 0 ? image1 : image2;
  if (image) gfx::DrawImage(*image, x, y, static_cast<int>(anim));
}

// ---- TComposedFon ----

void TComposedFon::AddBand(int y, int h, Key key) {
  // The 0 is a placeholder that Draw overwrites with the key's value when it makes the picture.
  // Whatever the key refers to must outlive this object.
  bands.push_back(Band{y, h, std::move(key), 0});
}

void TComposedFon::Compose(int y, int h) {
  // compose() is not told which band is wanted and issues the whole scene each time, so this
  // rectangle has to limit what changes. DrawToScreen must follow, or later drawing would still go
  // into the picture.
  gfx::DrawInto(*picture, 0, y, gfx::SCREEN_W, h);
  // The screen is cleared to black before a frame; the picture is too, band by band.
  gfx::SetBlend(gfx::SOLIDBLEND);
  gfx::SetColor(0, 0, 0);
  gfx::DrawRect(0, 0, gfx::SCREEN_W, gfx::SCREEN_H);
  gfx::SetColor(255, 255, 255);
  gfx::SetBlend(gfx::ALPHABLEND);
  compose();
  gfx::DrawToScreen();
}

void TComposedFon::Draw() {
  if (!gfx::FrameShown()) return;  // the bands that moved are composed in the next frame shown
  if (!picture) {
    picture = gfx::CreateCanvasImage(gfx::SCREEN_W, gfx::SCREEN_H);
    if (!picture) return compose();  // no display to compose on
    // Taking the keys before the full composition lets the loop below find nothing changed, so no
    // band is composed twice on the first frame.
    for (Band& band : bands) band.shown = band.key();
    Compose(0, gfx::SCREEN_H);
  }
  for (Band& band : bands) {
    const int64_t now = band.key();
    if (now == band.shown) continue;
    // Only this band's rows are renewed, so a mover reaching outside them would leave stale pixels
    // there.
    band.shown = now;
    Compose(band.y, band.h);
  }
  gfx::SetBlend(gfx::ALPHABLEND);
  gfx::DrawImage(*picture, 0, 0);
}
