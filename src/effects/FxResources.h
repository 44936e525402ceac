// Program-wide pictures, sounds, fonts and emitters that the effects draw with. The
// global resource set fills them at start-up; until then they are empty and the
// effects that need them draw or play nothing.
#pragma once
#include <memory>

#include "effects/Emitter.h"
#include "platform/AudioDevice.h"
#include "platform/Graphics.h"

class TBitmapFont;

inline std::shared_ptr<TBitmapFont> Font32;        // "font_32": the score in the level panel
inline std::shared_ptr<TBitmapFont> TutorialFont;  // "TutorialFont": the coin counter
inline gfx::ImageRef MapCoinImage;                 // "Data/Map/coin.png", 32 x 32 x 32
inline audio::SoundRef CoinSound;                  // "Data/Sound/Coin.ogg"
inline EmitterRef ArtPieceEmitter;                 // "Data/FX/ArtPiece.p": coin sparkles
inline gfx::ImageRef TileShine1;                   // match3 goal glows
inline gfx::ImageRef TileShine2;                   // collapse goal glows
inline gfx::ImageRef TileShine3;                   // puzzle goal glows and finished tiles
