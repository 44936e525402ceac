// The window, the renderer and the frame flip.
#pragma once
#include <cstdint>
#include <string>

namespace display {

int CountModes();                                   // display modes offered; <= 0 means none
bool RendererAvailable();                           // some renderer can be made on this system
bool Open(int width, int height, bool fullScreen);  // (re)opens; keeps loaded images
bool IsOpen();
bool IsFullScreen();
void SetTitle(const std::string& title);
// The window's icon, from a picture of RGBA rows; nothing without a window.
void SetIcon(int width, int height, const uint8_t* rgba);
// Window class and application id: the name of the desktop entry, so docks group the window
// with its launcher.
inline constexpr const char* kAppId = "net.palmora.Palmora";
void Close();
// Presents the back buffer, then pumps input. Calls the test flip hook first.
void Flip();

}  // namespace display
