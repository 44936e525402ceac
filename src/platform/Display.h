// The window, the renderer and the frame flip.
#pragma once
#include <cstdint>
#include <string>

namespace display {

// The renderer PALMORA_RENDERER asks for: "software", "accelerated", or by default the
// accelerated one unless it draws on the CPU.
enum class RendererChoice { AUTO, SOFTWARE, ACCELERATED };
RendererChoice RequestedRenderer();
// Whether an OpenGL renderer string names a driver that draws on the CPU (llvmpipe, softpipe,
// swrast).
bool IsSoftwareGl(std::string glRenderer);
bool SoftwareRendering();  // the open display draws with SDL's software renderer

// Whether there is a screen to show the window on. False where SDL could only fall back to a
// driver that shows nothing (offscreen, dummy) without being asked for it by name, as over ssh
// or on a text console: the game would run unseen there, holding the one-copy lock.
bool HasScreen();
int CountModes();                                   // display modes offered; <= 0 means none
bool RendererAvailable();                           // some renderer can be made on this system
bool Open(int width, int height, bool fullScreen);  // (re)opens; keeps loaded images
bool IsOpen();
bool IsFullScreen();
// Whole-multiple scaling with a black border, for players who prefer square pixels to a
// picture that fills the output.
void SetSharpPixels(bool on);
void SetTitle(const std::string& title);
// The window's icon, from a picture of RGBA rows; nothing without a window.
void SetIcon(int width, int height, const uint8_t* rgba);
// Window class and application id: the name of the desktop entry, so docks group the window
// with its launcher.
inline constexpr const char* kAppId = "net.palmora.Palmora";
void Close();
// Presents the back buffer, then pumps input. Calls the test flip hook first. A frame that
// drew nothing new is shown again only when the window needs repainting (uncovered, resized).
void Flip(bool drawn = true);
int64_t Presented();  // frames presented since the program started

}  // namespace display
