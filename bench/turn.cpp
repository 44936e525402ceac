// Turning one swinging picture the size of a palm frond (200 x 250, opaque inside a soft rim)
// through a small angle, as the software renderer's kept turned pictures are made.
// Run: ./bench_turn
#include "platform/Turn.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int W = 200, H = 250;

std::vector<uint32_t> Frond() {
  std::vector<uint32_t> px(size_t(W) * H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int edge = std::min({x, y, W - 1 - x, H - 1 - y});
      const uint32_t alpha = uint32_t(std::clamp(edge * 60, 0, 255));
      px[size_t(y) * W + x] = alpha << 24 | uint32_t(x) << 16 | uint32_t(y % 256) << 8 | 90u;
    }
  return px;
}

void BM_TurnPixels(benchmark::State& state) {
  const auto src = Frond();
  gfx::PixelBox box;
  float angle = 17.0f;
  for (auto _ : state) {
    gfx::TurnPixels(src.data(), W, H, W, angle, 55.0f, 0.0f, box);
    angle = angle > 19.0f ? 17.0f : angle + 0.125f;
    benchmark::DoNotOptimize(box.pixels.data());
  }
  state.counters["pixels/s"] =
      benchmark::Counter(double(W) * H, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TurnPixels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
