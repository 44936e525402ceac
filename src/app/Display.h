// Opening the display and the small geometric and input helpers.
#pragma once
#include <string>

inline int DesktopRefresh = 60;

// The game's emblem in the archive, shown as the window's icon.
inline constexpr const char* WINDOW_ICON = "Data/Icon/Palmora.png";

void InitGraphics(int width, int height, int fullScreen);
void SetWindowIcon(const std::string& member);
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2, int debugDraw = 0);
int RectsOverlapCentered(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2,
                         int debugDraw = 0);
double Distance(int x1, int y1, int x2, int y2);
int Clamp(int value, int low, int high);
int AnyKeyOrClick();
