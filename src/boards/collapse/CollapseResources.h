// The collapse screen's own resource set, loaded when the screen starts and freed when it
// ends, and its animated background.
#pragma once
#include <array>
#include <memory>

#include "platform/Graphics.h"

class TTimeBar;

inline std::array<gfx::ImageRef, 8> CollGemImage;     // [1..7] by colour
inline std::array<gfx::ImageRef, 8> CollGemLitImage;  // [1..7]: the lit versions
inline std::array<gfx::ImageRef, 4> CollFloorImage;   // [1..3]: "tile1" .. "tile3"
inline gfx::ImageRef CollIceImage;                    // "ice1"
inline gfx::ImageRef CollBoardImage;                  // "ice2": frame 1 whole, 0 broken
inline gfx::ImageRef CollRoketLeftImage, CollRoketRightImage, CollBombImage, CollFlashImage;
inline gfx::ImageRef CollLightImage;       // the beam, 3 frames
inline gfx::ImageRef CollGroupLightImage;  // the highlight under a hovered group
inline std::shared_ptr<TTimeBar> CollTimeBar;

// Behind "LOADING": the background, the board pictures and the time bar.
void LoadCollapseResources();
void FreeCollapseResources();

void LoadCollapseFon();
void UpdateCollapseFon();
void DrawCollapseFon();
void FreeCollapseFon();
