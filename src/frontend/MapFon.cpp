/*
 * Holds the island map's background as one set that is either fully loaded or absent, so updating
 * and drawing do nothing before loading or after freeing. The emitters belong to the island set,
 * which OpenMapPictures loads first and CloseMapPictures frees last.
 */
#include "frontend/MapFon.h"

#include <array>
#include <memory>
#include <string>

#include "data/Resources.h"
#include "frontend/FonAnim.h"
#include "platform/Graphics.h"

namespace {

const std::string kMapFon = "pak::Data\\Map\\Fon\\";

struct MapFon {
  gfx::ImageRef fon, water, title;
  std::shared_ptr<TWater> waterTex;
  std::shared_ptr<TCloud> clouds;
  std::shared_ptr<TBird> birds;
  FonAnimRef grass;
};

std::unique_ptr<MapFon> MapBackground;

// The waterfalls' mist and spray, the ripples of the pool and the volcano's smoke.
std::array<TEmitter*, 4> IslandEmitters() {
  // The pointers are borrowed and fetched anew on each call, so none outlives a freed island set;
  // callers test each for null.
  return {Waterfall2Emitter.get(), Waterfall3Emitter.get(), WaterCircleEmitter.get(),
          VolcanoEmitter.get()};
}

}  // namespace

void LoadMapFon() {
  // Automatic centring is switched off while loading, because the pictures are placed by their top
  // left corner, and the caller's setting is put back afterwards.
  const bool centred = gfx::AutoMidHandleOn();
  gfx::AutoMidHandle(false);
  auto m = std::make_unique<MapFon>();
  m->fon = gfx::LoadImage(kMapFon + "fon.png");
  m->water = gfx::LoadImage(kMapFon + "water.png");
  m->title = gfx::LoadImage(kMapFon + "map_title.png");
  m->waterTex = TWater::Create(kMapFon + "water_tex.png", 225, 150, 0.08f, 1.0f);
  m->clouds = TCloud::Create(kMapFon + "clouds.png", 0, 0.2f);
  m->birds = TBird::Create(kMapFon + "birds.png", 64, 36, 0, 10, 22);
  m->grass = TFonAnim::Create(kMapFon + "grass.png", -10, 595, 20, 3, 0.8f);
  m->grass->image->SetHandle(45, 165);
  gfx::AutoMidHandle(centred);
  // Stored only once complete; a set loaded earlier is released here.
  MapBackground = std::move(m);
}

void UpdateMapFon() {
  if (!MapBackground) return;
  MapBackground->waterTex->Update();
  MapBackground->clouds->Update();
  MapBackground->birds->Update();
  MapBackground->grass->Update();
  for (TEmitter* e : IslandEmitters())
    if (e) e->Update();
}

void DrawMapFon(int layer) {
  if (!MapBackground) return;
  const MapFon& m = *MapBackground;
  if (layer == 0) {
    gfx::SetBlend(gfx::MASKBLEND);
    gfx::DrawImage(m.water, 224, 148);
    gfx::SetBlend(gfx::ALPHABLEND);
    // The flowing texture must come after the still water and before the island picture, which
    // covers both.
    m.waterTex->Draw();
    gfx::DrawImage(m.fon, 0, 0);
    m.clouds->Draw();
    m.birds->Draw();
    gfx::DrawImage(m.title, 0, 0);
    for (TEmitter* e : IslandEmitters())
      if (e) e->Draw();
  } else {
    m.grass->Draw();
    gfx::SetRotation(0.0f);
  }
}

void FreeMapFon() {
  MapBackground.reset();
}

void OpenMapPictures() {
  LoadIslandSet();
  LoadMapFon();
}

void CloseMapPictures() {
  FreeMapFon();
  FreeIslandSet();
}
