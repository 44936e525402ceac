// The per-frame services every screen loop ends its frame with.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/Graphics.h"

class TTable_A;

constexpr double FRAME_TIME = static_cast<double>(1000.0f / 60.0f);
// The longest sleep of a paused game between looks at the platform's events.
constexpr int PAUSED_WAIT_MS = 100;
constexpr float FADE_STEP = 1.0f / 21.0f;

enum : uint8_t { MOUSE_UP = 0, MOUSE_HELD = 1, MOUSE_RELEASED = 2 };

inline double NextFrameTime = 0.0;
inline int FadeState = -1;
inline float FadeAlpha = 0.0f;
inline uint8_t Paused = 0;
inline uint8_t PauseShown = 0;
inline uint8_t QuitShown = 0;
inline uint8_t FullScreen = 1;
inline uint8_t SharpPixels = 0;  // whole-multiple scaling with a black border
inline std::shared_ptr<TTable_A> QuitTable;
// The picture drawn over a paused game (loaded with the global resources).
inline gfx::ImageRef PauseImage;

void UpdateFrame();
void DrawFrame();
void WaitFrame();
void StartFade(int direction);
float GetFadeAlpha();
void UpdateFade();
void DrawFade();
void CheckStateChange();
void CheckPause();
void ToggleFullScreen();
void ShowQuitTable();
// Leaves the game as the quit table's Yes does: a level in progress is abandoned, settings and
// player are saved, and the program ends (status 1 when the progress could not be saved).
[[noreturn]] void QuitGame();
// What every end of the game keeps: a book piece in flight is paid, a level in progress adds
// nothing, settings and player are saved; false when something could not be saved.
bool SaveForEnd();

void UpdateMouse();
uint8_t GetMouseHit(uint8_t button);
void ClearMouseHits();
uint8_t GetMouseState(uint8_t button);
int GetMouseSpeedX();
int GetMouseSpeedY();
void ResetFrameLoop();  // back to the initial values (start-up and tests)
