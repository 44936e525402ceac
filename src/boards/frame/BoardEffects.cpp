/*
 * Turns the events of a board's rules into sounds, particles, score texts and screen shake.
 */
#include "boards/frame/BoardEffects.h"

#include "audio/Audio.h"
#include "effects/BoardFX.h"
#include "side/Shake.h"

void PlayRuleSound(std::span<const TRuleSound> sounds, const std::string& name) {
  for (const TRuleSound& s : sounds)
    if (name == s.File) {
      // The first entry with a matching name wins and ends the search, so a later duplicate is
      // never played.
      Sound::Play(*s.Sound);
      return;
    }
}

void Burst(const EmitterRef& emitter, int x, int y, int count) {
  if (!emitter) return;
  emitter->SetPosition(x, y);
  emitter->CreateParticle(count);
}

void ShowScorePopup(const FontRef& font, int x, int y, int points) {
  TScoreFX::Create(font, x, y, "+" + std::to_string(points), 0.03f);
}

void BeamStrike(int px, int py) {
  ScreenShake.Create();
  Burst(FlashEmitter, px - 10, py - 256, 100);
}
