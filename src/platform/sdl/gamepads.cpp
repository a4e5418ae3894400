/*
 * Turns SDL controller events into key presses and keeps one held direction, shared by the d-pad
 * and the stick, for repeating. Handle returns a new direction at once and records it with its
 * source; Repeat returns it again when it is due, so both need times from the same microsecond
 * clock. A newer direction replaces the older one, and letting go counts only from the source that
 * set it. The other buttons give a single press and leave the held direction alone.
 */
#include "platform/sdl/gamepads.h"

#include <algorithm>
#include <cstdlib>

namespace trollwick {

namespace {

std::optional<PcKey> DirectionOfButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return ExtendedKey(kScanUp);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return ExtendedKey(kScanDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return ExtendedKey(kScanLeft);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return ExtendedKey(kScanRight);
    default: return std::nullopt;
  }
}

std::optional<PadPress> PressOfButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadPress{false, {13, 0}};
    case SDL_CONTROLLER_BUTTON_B: return PadPress{false, {27, 0}};
    case SDL_CONTROLLER_BUTTON_X: return PadPress{false, {' ', 0}};
    // The drag: up and down 5%, as the arrow keys up and down set it while fishing.
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadPress{false, ExtendedKey(kScanUp)};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadPress{false, ExtendedKey(kScanDown)};
    case SDL_CONTROLLER_BUTTON_BACK: return PadPress{false, ExtendedKey(kScanF1)};
    case SDL_CONTROLLER_BUTTON_START: return PadPress{true, {}};
    default: return std::nullopt;
  }
}

bool SameKey(PcKey a, PcKey b) { return a.Char == b.Char && a.Scan == b.Scan; }

}  // namespace

// Emptying the list lets the destructor call this again after an earlier call without closing a
// controller twice.
void Gamepads::CloseAll() {
  for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
  open_.clear();
  held_.reset();
  stick_.reset();
}

void Gamepads::Hold(PcKey key, Source source, std::int64_t now) {
  held_ = key;
  heldBy_ = source;
  nextRepeat_ = now + kRepeatDelayMicros;
}

// If the d-pad has taken over from the stick, centring the stick leaves the d-pad's direction
// repeating.
void Gamepads::Release(Source source) {
  if (heldBy_ == source) held_.reset();
}

// The stick's direction, along the axis it is pushed furthest; once pressed it stays so
// until it is nearly back, so a stick held at the edge does not flicker.
std::optional<PcKey> Gamepads::StickDirection(SDL_GameController* controller) const {
  const int x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
  const int y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
  // From rest the stick must reach 16000, but once pressed it counts down to 10000: a reading of
  // 12000 starts nothing, yet keeps a press going.
  const int threshold = stick_ ? kStickReleased : kStickPressed;
  if (std::max(std::abs(x), std::abs(y)) < threshold) return std::nullopt;
  // On an exact diagonal the vertical axis wins: x = y = 20000 gives down, since SDL's y grows
  // downwards.
  if (std::abs(x) > std::abs(y)) return ExtendedKey(x > 0 ? kScanRight : kScanLeft);
  return ExtendedKey(y > 0 ? kScanDown : kScanUp);
}

std::optional<PadPress> Gamepads::Handle(const SDL_Event& event, std::int64_t now) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        if (std::find(open_.begin(), open_.end(), controller) == open_.end()) {
          open_.push_back(controller);
        } else {
          SDL_GameControllerClose(controller);  // one already taken: opening it again only counted it twice
        }
      }
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
        std::erase(open_, controller);
        SDL_GameControllerClose(controller);
        // The held direction does not record its controller, so removing any one drops it;
        // otherwise a direction held on the removed one could repeat with no release to end it.
        held_.reset();
        stick_.reset();
      }
      return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
      if (const auto direction = DirectionOfButton(event.cbutton.button)) {
        Hold(*direction, Source::DPad, now);
        return PadPress{false, *direction};
      }
      return PressOfButton(event.cbutton.button);
    case SDL_CONTROLLERBUTTONUP:
      // Only the direction now held ends the repeat: with left down and then up pressed, letting
      // go of left keeps up repeating.
      if (const auto direction = DirectionOfButton(event.cbutton.button);
          direction && held_ && SameKey(*held_, *direction))
        Release(Source::DPad);
      return std::nullopt;
    case SDL_CONTROLLERAXISMOTION: {
      if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
        return std::nullopt;
      SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.caxis.which);
      if (!controller) return std::nullopt;
      const auto direction = StickDirection(controller);
      // Small movements within one direction stop here, or each would press the key again and put
      // off its repeat.
      if (direction && stick_ && SameKey(*direction, *stick_)) return std::nullopt;
      stick_ = direction;
      if (!direction) {
        Release(Source::Stick);
        return std::nullopt;
      }
      Hold(*direction, Source::Stick, now);
      return PadPress{false, *direction};
    }
    default: return std::nullopt;
  }
}

std::optional<PcKey> Gamepads::Repeat(std::int64_t now) {
  if (!held_ || now < nextRepeat_) return std::nullopt;
  // A game that looked away for a while gets one key, not all it missed.
  nextRepeat_ += kRepeatMicros;
  // With a repeat due at 500000, a call at 510000 sets the next to 533333, so small delays do not
  // add up; a call at 600000 finds 533333 already past and sets 633333.
  if (nextRepeat_ <= now) nextRepeat_ = now + kRepeatMicros;
  return held_;
}

}  // namespace trollwick
