// Frame cost of the island map in the headless software renderer: the busy map with all fifteen
// buildings built, the settlement's fires and the island's emitters running, the book open.
// With "--shots DIR" it writes screenshots (PPM) of the map with no, some and all buildings
// instead, for looking at the art.
// Run from the folder that holds Data.pak: cd build/game && ../bench_map_frame
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "BenchGame.h"
#include "adventure/Buildings.h"
#include "adventure/GameMap.h"
#include "adventure/Level.h"
#include "adventure/Shop.h"
#include "data/Profile.h"
#include "frontend/MapFon.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/TestSeams.h"

namespace {

void SetBuilt(int upTo) {
  for (int n = 1; n <= 15; ++n) BuildingBuilt[n] = n <= upTo ? 1 : 0;
}

// The map as it stands after `frames` frames on the given stage.
void Settle(int stage, int frames) {
  TAdventure::Stage = stage;
  TAdventure::Level = 1;
  StageCompleted = 0;
  GameMap->OnStart();
  for (int i = 0; i < frames; ++i) GameMap->Update();
}

void BM_BusyMapFrame(benchmark::State& state) {
  rnd::Seed(7);
  SetBuilt(15);
  Settle(12, 240);
  gfx::Stats() = {};
  for (auto _ : state) {
    GameMap->Update();
    GameMap->Draw();
    display::Flip();
  }
  ReportDraws(state);
}

BENCHMARK(BM_BusyMapFrame)->Unit(benchmark::kMillisecond);

void Shot(const std::string& path) {
  GameMap->Draw();
  const std::vector<uint8_t> rgba = seams::CaptureScreen();
  std::ofstream out(path, std::ios::binary);
  out << "P6\n800 600\n255\n";
  for (size_t i = 0; i + 3 < rgba.size(); i += 4)
    out.write(reinterpret_cast<const char*>(&rgba[i]), 3);
}

void Shots(const std::string& dir) {
  rnd::Seed(7);
  const int counts[] = {0, 6, 15};
  for (int built : counts) {
    SetBuilt(built);
    Settle(built == 0 ? 1 : built == 6 ? 9 : 30, 240);
    Shot(dir + "/map-" + std::to_string(built) + ".ppm");
  }
  // A piece flying onto the page it completes, then the artefact's presentation.
  SetBuilt(4);
  Settle(3, 10);
  TAdventure::Stage = 4;
  StageCompleted = 1;
  GameMap->OnStart();
  for (int i = 0; i < 70; ++i) GameMap->Update();
  Shot(dir + "/piece-flight.ppm");
  TBook& book = *GameMap->Book;
  for (int i = 0; i < 600 && !(book.ArtefactAnim && book.ArtefactAnim->State == 2); ++i)
    GameMap->Update();
  for (int i = 0; i < 30; ++i) GameMap->Update();
  Shot(dir + "/artefact.ppm");
  // A building half way through its build.
  GameMap->OnExit();
  SetBuilt(8);
  Settle(12, 60);
  BuildingSettlement->Build();
  for (int i = 0; i < 110; ++i) GameMap->Update();
  Shot(dir + "/build.ppm");
  // The message of a step bought before its predecessor.
  GameMap->OnExit();
  SetBuilt(0);
  Settle(2, 60);
  BuildingWalls->Build();
  for (int i = 0; i < 20; ++i) GameMap->Update();
  Shot(dir + "/build-error.ppm");
}

}  // namespace

int main(int argc, char** argv) {
  if (!LoadGlobalSet()) return 1;
  TAdventure::LoadData("pak::Data/Levels/Adventure.xml");
  CreateGameMap();
  OpenMapPictures();
  if (argc == 3 && std::strcmp(argv[1], "--shots") == 0) {
    Shots(argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
