// Animated screen backgrounds: swinging pictures, clouds, water, birds and butterflies.
#pragma once

// The menu background in two layers: 0 behind the menu, 1 in front of it.
void LoadMenuFon();
void UpdateMenuFon();
void DrawMenuFon(int layer);
void FreeMenuFon();
// The menu's background, loaded when the menu opens without it (it is given back while the
// boards, the map and the comics show their own).
void EnsureMenuFon();
