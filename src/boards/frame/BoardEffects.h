// What the board screens show and play when their rules report an event.
#pragma once
#include <span>
#include <string>

#include "data/Resources.h"

// A sound of a board's rules, by the file name the rules report it by.
struct TRuleSound {
  const char* File;
  const SoundRef* Sound;
};

// Plays the sound the rules name from the board's list; a name not in it stays silent.
void PlayRuleSound(std::span<const TRuleSound> sounds, const std::string& name);

// `count` particles of the emitter at (x, y); nothing when the set has no such emitter.
void Burst(const EmitterRef& emitter, int x, int y, int count);

// The points a move scored, "+N", rising from (x, y) in `font`.
void ShowScorePopup(const FontRef& font, int x, int y, int points);

// A lightning beam striking at (px, py): the screen shakes under the flash.
void BeamStrike(int px, int py);
