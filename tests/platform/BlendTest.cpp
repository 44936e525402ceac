// Our own blending must give the software renderer's bytes to the last bit: the frames drawn
// either way are compared, and pictures turned by our pass meet ones the renderer drew.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/Blend.h"

namespace {

constexpr int SIDE = 256;

// Every alpha against a spread of source and screen colours; widths that leave tails.
std::vector<uint32_t> Sources() {
  std::vector<uint32_t> px(SIDE * SIDE);
  for (int i = 0; i < SIDE * SIDE; ++i) {
    const uint32_t a = i & 255, c = (i >> 8) & 255;
    px[i] = a << 24 | c << 16 | (c * 7 & 255) << 8 | (255 - c);
  }
  return px;
}

std::vector<uint32_t> Screen() {
  std::vector<uint32_t> px(SIDE * SIDE);
  for (int i = 0; i < SIDE * SIDE; ++i) {
    const uint32_t c = i * 37 & 255;
    px[i] = 0xFF000000u | c << 16 | (255 - c) << 8 | (c * 13 & 255);
  }
  return px;
}

SDL_BlendMode ToSdl(gfx::BlendKind kind) {
  switch (kind) {
    case gfx::BlendKind::COPY:
      return SDL_BLENDMODE_NONE;
    case gfx::BlendKind::ADD:
      return SDL_BLENDMODE_ADD;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

// The renderer's result: SDL's blitter from ARGB8888 onto the window's XRGB8888.
std::vector<uint32_t> SdlBlend(std::vector<uint32_t> src, std::vector<uint32_t> dst, int w,
                               gfx::BlendKind kind, const gfx::Modulation& m) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), w, SIDE * SIDE / w, 32, w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(dst.data(), w, SIDE * SIDE / w, 32, w * 4,
                                                      SDL_PIXELFORMAT_RGB888);
  SDL_SetSurfaceBlendMode(s, ToSdl(kind));
  SDL_SetSurfaceColorMod(s, m.r, m.g, m.b);
  SDL_SetSurfaceAlphaMod(s, m.a);
  SDL_BlitSurface(s, nullptr, d, nullptr);
  SDL_FreeSurface(s);
  SDL_FreeSurface(d);
  return dst;
}

TEST(BlendTest, GivesTheRenderersColours) {
  using gfx::BlendKind;
  const struct {
    BlendKind kind;
    gfx::Modulation mod;
    int width;
  } cases[] = {
      {BlendKind::COPY, {}, 256},
      {BlendKind::BLEND, {}, 256},
      {BlendKind::BLEND, {}, 61},  // three pixels left over in each row
      {BlendKind::BLEND, {255, 255, 255, 128}, 256},
      {BlendKind::BLEND, {90, 200, 255, 255}, 254},
      {BlendKind::BLEND, {10, 20, 30, 40}, 256},
      {BlendKind::BLEND, {255, 255, 255, 0}, 256},
      {BlendKind::ADD, {}, 256},
      {BlendKind::ADD, {255, 128, 0, 200}, 59},
  };
  const std::vector<uint32_t> src = Sources(), screen = Screen();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << int(c.kind) << " mod " << int(c.mod.r) << "," << int(c.mod.g) << ","
                 << int(c.mod.b) << "," << int(c.mod.a) << " width " << c.width);
    ASSERT_TRUE(gfx::BlendsLikeRenderer(c.kind, c.mod));
    const int h = SIDE * SIDE / c.width;
    const std::vector<uint32_t> want = SdlBlend(src, screen, c.width, c.kind, c.mod);
    std::vector<uint32_t> got = screen;
    gfx::BlendPixels(src.data(), c.width, got.data(), c.width, c.width, h, c.kind, c.mod);
    for (int i = 0; i < c.width * h; ++i)  // the top byte of the screen's pixels is unused
      ASSERT_EQ(got[i] & 0xFFFFFF, want[i] & 0xFFFFFF)
          << "pixel " << i << " source " << std::hex << src[i] << " screen " << screen[i];
  }
  EXPECT_FALSE(gfx::BlendsLikeRenderer(BlendKind::COPY, {255, 0, 255, 255}));
}

}  // namespace
