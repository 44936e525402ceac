// The window, the renderer and the frame flip.
#pragma once
#include <string>

namespace display {

int CountModes();                                   // display modes offered; <= 0 means none
bool RendererAvailable();                           // some renderer can be made on this system
bool Open(int width, int height, bool fullScreen);  // (re)opens; keeps loaded images
bool IsOpen();
bool IsFullScreen();
void SetTitle(const std::string& title);
void Close();
// Presents the back buffer, then pumps input. Calls the test flip hook first.
void Flip();

}  // namespace display
