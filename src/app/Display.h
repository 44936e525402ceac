// Opening the display and the small geometric and input helpers.
#pragma once

inline int DesktopRefresh = 60;

void InitGraphics(int width, int height, int fullScreen);
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2, int debugDraw = 0);
int RectsOverlapCentered(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2,
                         int debugDraw = 0);
double Distance(int x1, int y1, int x2, int y2);
int Clamp(int value, int low, int high);
int AnyKeyOrClick();
