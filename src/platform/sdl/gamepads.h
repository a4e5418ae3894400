// SDL's game controllers as the PC's keys: the d-pad and the left stick are the arrow keys
// (repeating while held, as a held key does), A is Enter, B Esc, X Space, the shoulders
// the drag up and down, Back the key help; Start pauses the game. Controllers plugged in
// while the game runs are taken.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/key_queue.h"

namespace trollwick {

struct PadPress {
  bool Pause = false;  // Start: the frontend's pause rather than a key
  PcKey Key{};
};

class Gamepads {
 public:
  // A held direction repeats after this long, then at this pace: the usual keyboard's.
  static constexpr std::int64_t kRepeatDelayMicros = 500'000, kRepeatMicros = 33'333;
  // How far the stick goes before it counts as pressed, and back before it counts as let go.
  static constexpr int kStickPressed = 16'000, kStickReleased = 10'000;

  Gamepads() = default;
  ~Gamepads() { CloseAll(); }
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Takes a controller event (others are left alone); what it presses, if anything.
  std::optional<PadPress> Handle(const SDL_Event& event, std::int64_t now);
  // When the held direction repeats next; -1 when none is held.
  std::int64_t NextRepeatAt() const { return held_ ? nextRepeat_ : -1; }
  // The key of the held direction once its repeat is due.
  std::optional<PcKey> Repeat(std::int64_t now);
  bool InUse() const { return !open_.empty(); }
  // Before SDL's controllers go.
  void CloseAll();

 private:
  enum class Source { DPad, Stick };
  void Hold(PcKey key, Source source, std::int64_t now);
  void Release(Source source);
  std::optional<PcKey> StickDirection(SDL_GameController* controller) const;

  std::vector<SDL_GameController*> open_;
  std::optional<PcKey> held_;
  Source heldBy_ = Source::DPad;
  std::optional<PcKey> stick_;  // the direction the stick is pressed in
  std::int64_t nextRepeat_ = 0;
};

}  // namespace trollwick
