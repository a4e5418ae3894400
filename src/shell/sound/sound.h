// The speaker effects. Each does nothing at all, neither tone nor delay, unless SoundOn
// is 1 and a sound device plays the speaker; every effect ends with the speaker off.
#pragma once

#include <cstdint>

#include "shell/shell.h"

namespace trollwick {

void RandomTone(Shell& shell, int base, int spread, int count);
void ErrorBeep(Shell& shell);
void AlertTone(Shell& shell);
void WinnerSignal(Shell& shell);
void RumbleDown(Shell& shell, int count);
void RevUp(Shell& shell, int count);
void RevDown(Shell& shell, int count);
void MotorPulse(Shell& shell, int frequency);
void ClickPulse(Shell& shell, int frequency);
void NoiseBurst(Shell& shell, std::int32_t count, int spread);
void NoiseRoll(Shell& shell, std::uint8_t a);
// Draws its numbers even with the sound off, so a silent game takes the same chances.
void CrankMotor(Shell& shell);

}  // namespace trollwick
