// The island map's background in two layers: 0 the sea, the island, the clouds, a passing flock
// of gulls, the coin plaque and the island's emitters; 1 the swaying grass in front of what the map
// draws between them.
#pragma once

void LoadMapFon();
void UpdateMapFon();
void DrawMapFon(int layer);
void FreeMapFon();
// Everything only the island map shows, its background and buildings: loaded as the map opens
// (its screen is black then, between the fades) and given back as it closes.
void OpenMapPictures();
void CloseMapPictures();
