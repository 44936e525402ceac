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
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["draws/frame"] = static_cast<double>(gfx::Stats().draws) / n;
  state.counters["rotated/frame"] = static_cast<double>(gfx::Stats().rotated) / n;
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
}

}  // namespace

int main(int argc, char** argv) {
  if (!LoadGlobalSet()) return 1;
  TAdventure::LoadData("pak::Data/Levels/Adventure.xml");
  CreateGameMap();
  if (argc == 3 && std::strcmp(argv[1], "--shots") == 0) {
    Shots(argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
