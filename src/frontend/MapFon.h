// The island map's background in two layers: 0 the sea, the island, the clouds, the title and
// the island's emitters; 1 the swaying grass in front of what the map draws between them.
#pragma once

void LoadMapFon();
void UpdateMapFon();
void DrawMapFon(int layer);
void FreeMapFon();
