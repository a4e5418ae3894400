// The page the game runs in, as the C++ side sees it: the calls into the page's script
// (site/trollwick-page.js), which owns the canvas, the keyboard, Web Audio and the
// browser's storage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pc/key_queue.h"
#include "platform/platform.h"

namespace trollwick::page {

// Milliseconds on the page's steady clock.
double NowMillis();
// The local time of day, as the browser knows it.
TimeOfDay LocalTimeOfDay();

// Gives the browser its turn until timeoutMillis have passed (negative: no limit) or,
// when wakeOnInput is set, until the player types or clicks something.
void Sleep(int timeoutMillis, bool wakeOnInput);

// What the player typed, in the order typed.
struct Input {
  enum class Kind { Key, Text, Paste } What = Kind::Key;
  PcKey Key;         // Key: a key with no text (Enter, a cursor key, Alt+letter)
  std::string Utf8;  // Text: one typed character; Paste: pasted text
};
std::optional<Input> NextInput();

// Rows firstRow..lastRow of an RGBA picture of width x height have changed.
void Present(const std::uint32_t* rgba, int width, int height, int firstRow, int lastRow);
// The screen's 25 lines of text changed (the mirror for screen readers and scripts).
void ShowScreenText(const std::string& utf8);

bool HasSound();
// The speaker sounds hertz (0: silence) from the machine's moment atMillis on.
void SpeakerChanged(int hertz, double atMillis);

// Puts the player's directory into the browser's storage and waits until it is there.
void StoreFiles();

// The title is up and waits for the player.
void GameReady();
void GameEnded(int status, const std::string& lastScreen);
// A replayed key script has run out: every snapshot it took, as the headless game prints them.
void ReplayFinished(int status, const std::string& snaps);

}  // namespace trollwick::page
