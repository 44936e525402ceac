/*
 * Loads, animates and draws the main menu's island scene, held in one MenuFon object that exists
 * only while the background is loaded. LoadMenuFon builds it completely before publishing it in
 * MenuBackground; updating and drawing do nothing while that pointer is null. Drawing is split in
 * two so that the menu can be painted between the scenery behind it and the plants and butterflies
 * in front.
 */
#include "frontend/Backgrounds.h"

#include <array>

#include "frontend/FonAnim.h"
#include "platform/Graphics.h"

namespace {

const std::string kMenuFon = "pak::Data\\Menu\\Fon\\";

// A swinging element: picture, pivot position, rest angle, amplitude, phase speed, handle.
struct SwingSpec {
  const char* file;
  int x, y;
  float rest, amplitude, speed;
  float pivotX, pivotY;
};

FonAnimRef MakeSwing(const std::string& folder, const SwingSpec& s) {
  auto anim = TFonAnim::Create(folder + s.file, s.x, s.y, s.rest, s.amplitude, s.speed);
  anim->image->SetHandle(s.pivotX, s.pivotY);
  return anim;
}

// Pictures are placed by their top-left corner whatever the loader's handle mode is.
class TopLeftLoading {
 public:
  // Switches the loader's global handle mode off for the lifetime of this object and restores the
  // earlier setting on leaving the scope, so it has to be created before the first picture is
  // loaded.
  TopLeftLoading() : was(gfx::AutoMidHandleOn()) { gfx::AutoMidHandle(false); }
  ~TopLeftLoading() { gfx::AutoMidHandle(was); }

 private:
  bool was;
};

// The island behind the main menu.
struct MenuFon {
  gfx::ImageRef fon, water, grass, flower, palm;
  std::shared_ptr<TCloud> cloud;
  std::shared_ptr<TWater> waterTex;
  std::array<FonAnimRef, 4> leaf1, leaf2;  // the two palm crowns, fronds 1..4
  std::array<FonAnimRef, 3> grassAnim;     // tufts 1..3
  std::array<ButterflyRef, 3> butterflies;
  // Declared last and therefore destroyed first, because its callbacks refer to the other members.
  std::unique_ptr<TComposedFon> behind;  // sea, water texture and sky
};

std::unique_ptr<MenuFon> MenuBackground;

constexpr std::array<SwingSpec, 4> kLeaf1 = {{{"leaf1-1.png", 122, -32, 17, 2, 0.8f, 55, 0},
                                              {"leaf1-2.png", 143, -15, 343, 2, 0.7f, 40, 0},
                                              {"leaf1-3.png", 186, -16, 320, 1, 1.2f, 45, 0},
                                              {"leaf1-4.png", 180, -8, 301, 2, 0.8f, 40, 20}}};
constexpr std::array<SwingSpec, 4> kLeaf2 = {{{"leaf2-1.png", 825, -2, 350, 2, 0.9f, 225, 20},
                                              {"leaf2-2.png", 818, -1, 330, 2, 0.8f, 240, 30},
                                              {"leaf2-3.png", 826, 11, 45, 2, 0.7f, 50, 0},
                                              {"leaf2-4.png", 864, 33, 1, 2, 1.1f, 100, 0}}};
constexpr std::array<SwingSpec, 3> kGrassAnim = {
    {{"grass_anim_1.png", -68, 546, 50, 4, 0.6f, 53, 200},
     {"grass_anim_2.png", -24, 517, 23, 5, 0.7f, 50, 190},
     {"grass_anim_3.png", 870, 556, 328, 3, 0.8f, 70, 170}}};

// Sharing N between both arrays makes a table of the wrong length a compile error.
template <size_t N>
void MakeSwings(std::array<FonAnimRef, N>& out, const std::array<SwingSpec, N>& specs) {
  for (size_t i = 0; i < N; ++i) out[i] = MakeSwing(kMenuFon, specs[i]);
}

// The callbacks keep references to m and its water, so the MenuFon must stay at its address and
// waterTex must already be created. Moving the owning unique_ptr is fine, since the object itself
// stays put.
std::unique_ptr<TComposedFon> ComposedBehind(const MenuFon& m) {
  auto behind = std::make_unique<TComposedFon>([&m] {
    gfx::SetBlend(gfx::MASKBLEND);
    gfx::DrawImage(m.water, 0, 379);
    gfx::SetBlend(gfx::ALPHABLEND);
    m.waterTex->Draw();
    gfx::DrawImage(m.fon, 0, 0);
  });
  // The band gets DrawnAt as a callback, so the water's position is asked for anew whenever it is
  // called. Without a picture there is no band to add.
  if (const TWater& water = *m.waterTex; water.image)
    behind->AddBand(static_cast<int>(water.y), water.image_h, [&water] { return water.DrawnAt(); });
  return behind;
}

}  // namespace

void LoadMenuFon() {
  TopLeftLoading topLeft;
  auto m = std::make_unique<MenuFon>();
  m->fon = gfx::LoadImage(kMenuFon + "fon.png");
  m->water = gfx::LoadImage(kMenuFon + "water.png");
  m->grass = gfx::LoadImage(kMenuFon + "grass.png");
  m->flower = gfx::LoadImage(kMenuFon + "flower.png");
  m->palm = gfx::LoadImage(kMenuFon + "palm.png");
  m->cloud = TCloud::Create(kMenuFon + "cloud.png", 50, 0.3f);
  m->waterTex = TWater::Create(kMenuFon + "water_tex.png", 0, 379, 0.08f, 0.2f);
  MakeSwings(m->leaf1, kLeaf1);
  MakeSwings(m->leaf2, kLeaf2);
  MakeSwings(m->grassAnim, kGrassAnim);
  for (size_t i = 0; i < m->butterflies.size(); ++i)
    m->butterflies[i] = TButterfly::LoadFromXML(kMenuFon + "b" + std::to_string(i + 1) + ".xml");
  m->behind = ComposedBehind(*m);
  // An earlier background is released only here, after the new one has been built.
  MenuBackground = std::move(m);
}

void UpdateMenuFon() {
  if (!MenuBackground) return;
  MenuBackground->cloud->Update();
  for (auto& leaf : MenuBackground->leaf1) leaf->Update();
  for (auto& leaf : MenuBackground->leaf2) leaf->Update();
  for (auto& tuft : MenuBackground->grassAnim) tuft->Update();
  MenuBackground->waterTex->Update();
  for (auto& b : MenuBackground->butterflies) b->Update();
}

void DrawMenuFon(int layer) {
  if (!MenuBackground) return;
  const MenuFon& m = *MenuBackground;
  if (layer == 0) {
    m.behind->Draw();
    m.cloud->Draw();
    gfx::DrawImage(m.palm, 0, 37);
    // Drawn from frond 4 to frond 1, so the first frond of this crown ends up on top; the other
    // crown goes in table order.
    for (int i : {3, 2, 1, 0}) m.leaf1[i]->Draw();
    for (auto& leaf : m.leaf2) leaf->Draw();
    gfx::SetRotation(0.0f);
  } else {
    for (auto& b : m.butterflies) b->Draw();
    // The tufts come before the still grass and flowers, which cover them where they overlap.
    for (int i : {1, 0, 2}) m.grassAnim[i]->Draw();
    gfx::SetRotation(0.0f);
    gfx::DrawImage(m.grass, 0, 531);
    gfx::DrawImage(m.flower, 0, 510);
  }
}

void FreeMenuFon() {
  MenuBackground.reset();
}

// A newly loaded scene gets one update before its first drawing; one already loaded is left alone,
// so calling this again doesn't advance the animation.
void EnsureMenuFon() {
  if (MenuBackground) return;
  LoadMenuFon();
  UpdateMenuFon();
}
