/*
 * Works out when the next clock tick falls and sleeps until then or until a key comes.
 */
#include "shell/clock_ticks.h"

#include <cmath>

namespace trollwick {

TimeOfDay AtHundredths(TimeOfDay now, int hundredths) {
  TimeOfDay at = now;
  if (hundredths < 100) {
    at.Hundredths = hundredths;
    return at;
  }
  at.Hundredths = 0;
  if (++at.Second < 60) return at;
  at.Second = 0;
  if (++at.Minute < 60) return at;
  at.Minute = 0;
  at.Hour = (at.Hour + 1) % 24;
  return at;
}

bool WaitForKeyOrTick(Platform& pc, double tickHundredths, bool tickWaiting) {
  if (tickWaiting) return pc.KeyPressed();
  const TimeOfDay now = pc.GetTime();
  // Adding 1 puts the tick after the present moment: with ticks of 25, both 25 and 49 hundredths
  // give 50.
  const double nextTick = (std::trunc(now.Hundredths / tickHundredths) + 1) * tickHundredths;
  return pc.WaitForKeyUntil(AtHundredths(now, int(std::ceil(nextTick))));
}

}  // namespace trollwick
