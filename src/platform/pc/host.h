// What a frontend provides to the emulated PC: time, waiting, input and presentation.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/platform.h"

namespace trollwick {

struct PcDevices;

class Host {
 public:
  // How long a piece of owed delays a frontend that plays sound sleeps at once.
  static constexpr std::int64_t kSoundSleepPieceMicros = 8000;

  virtual ~Host() = default;
  virtual void Attach(PcDevices& devices) = 0;
  // Microseconds since the machine started; never goes back.
  virtual std::int64_t Now() = 0;
  virtual TimeOfDay TimeOfDayAtStart() = 0;
  // Lets time pass until the deadline (a negative deadline: none) or, when wakeOnKey is
  // set, until a key is in the queue. Real frontends sleep here and present the screen.
  virtual void Wait(std::int64_t deadline, bool wakeOnKey) = 0;
  virtual int DetectAdapter() = 0;
  virtual bool CanShowGraphics() = 0;
  // False where only ASCII and line signs can be drawn.
  virtual bool ShowsEveryCharacter() { return true; }
  virtual void SpeakerChanged(int hertz, std::int64_t atMicros) = 0;
  // Whether a sound device plays what the speaker sounds; a host that records the
  // speaker counts as one.
  virtual bool SpeakerHeard() { return true; }
  // The speaker, sounding fromHertz, plays each tone of a run in turn for microsEach, from
  // atMicros on.
  virtual void SpeakerRun(int fromHertz, std::span<const int> hertz, std::int64_t atMicros, std::int64_t microsEach) {
    for (const int tone : hertz) {
      if (tone != fromHertz) SpeakerChanged(fromHertz = tone, atMicros);
      atMicros += microsEach;
    }
  }
  // Short delays are owed until this much has added up and are then slept in one piece.
  // A frontend that plays sound keeps its pieces short, so tones stay in step with the
  // screen; one that plays none sleeps a whole sound effect at the pace of the screen.
  virtual std::int64_t SleepPieceMicros() const { return 100'000; }
  // Whether a wait for a key until a given time goes as the game's old loop of polls did,
  // one poll after another (the virtual clock, so that key scripts replay exactly), rather
  // than in one sleep.
  virtual bool WaitsInPolls() const { return false; }
  // Whether a game controller is plugged in, so the key help names its buttons too.
  virtual bool GamepadInUse() { return false; }
  // A file of the player's has just been written whole, or set aside under a new name. A
  // frontend that keeps the player's files somewhere of its own (the browser's storage)
  // puts them there now.
  virtual void FileWritten() {}
};

// How long a frontend whose timers count whole milliseconds sleeps, from now, to wake at
// wakeAt (-1: no time of its own) or at the deadline (-1: none), whichever comes first: -1
// for no limit, nothing when the wait is over already. A delay ends early rather than
// late: the machine owes the rest and sleeps it with its next delay, so tones keep their
// lengths. Anything else ends at its moment or just after, in one wait.
inline std::optional<int> SleepMillis(std::int64_t now, std::int64_t wakeAt, std::int64_t deadline, bool wakeOnKey) {
  const bool untilDeadline = deadline >= 0 && (wakeAt < 0 || deadline < wakeAt);
  if (untilDeadline) wakeAt = deadline;
  if (wakeAt < 0) return -1;
  // (a moment already past, as on a busy machine, is no wait: never one without a limit)
  const std::int64_t left = wakeAt > now ? wakeAt - now : 0;
  if (untilDeadline && !wakeOnKey) {
    const auto millis = int(left / 1000);
    if (millis == 0) return std::nullopt;
    return millis;
  }
  return int((left + 999) / 1000);
}

}  // namespace trollwick
