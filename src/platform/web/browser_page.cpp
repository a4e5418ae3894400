#include "platform/web/browser_page.h"

#include <emscripten.h>

#include <cstdlib>
#include <ctime>

namespace {

// Each call hands over to the page's script, which the page has set up as
// Module.page before the game starts. The bodies are JavaScript, not C++.
// clang-format off

EM_ASYNC_JS(void, PageSleep, (int timeoutMillis, int wakeOnInput),
            { await Module.page.sleep(timeoutMillis, wakeOnInput !== 0); });

// Writes the next input into buffer (up to size bytes) and returns its kind: 0 none,
// 1 a key (two bytes: character, scan code), 2 typed text, 3 pasted text.
EM_JS(int, PageNextInput, (char* buffer, int size, int* length), {
  const input = Module.page.nextInput();
  if (!input) return 0;
  if (input.kind === 'key') {
    HEAPU8[buffer] = input.char;
    HEAPU8[buffer + 1] = input.scan;
    HEAP32[length >> 2] = 2;
    return 1;
  }
  HEAP32[length >> 2] = stringToUTF8(input.text, buffer, size);
  return input.kind === 'text' ? 2 : 3;
});

EM_JS(void, PagePresent, (const void* rgba, int width, int height, int firstRow, int lastRow),
      { Module.page.present(rgba, width, height, firstRow, lastRow); });

EM_JS(void, PageShowScreenText, (const char* utf8), { Module.page.showScreenText(UTF8ToString(utf8)); });

EM_JS(int, PageHasSound, (), { return Module.page.hasSound() ? 1 : 0; });

EM_JS(void, PageSpeakerChanged, (int hertz, double atMillis), { Module.page.speakerChanged(hertz, atMillis); });

EM_ASYNC_JS(void, PageStoreFiles, (), { await Module.page.storeFiles(); });

EM_JS(void, PageGameReady, (), { Module.page.gameReady(); });

EM_JS(void, PageGameEnded, (int status, const char* lastScreen),
      { Module.page.gameEnded(status, UTF8ToString(lastScreen)); });

EM_JS(void, PageReplayFinished, (int status, const char* snaps),
      { Module.page.replayFinished(status, UTF8ToString(snaps)); });
// clang-format on

}  // namespace

namespace trollwick::page {

double NowMillis() { return emscripten_get_now(); }

TimeOfDay LocalTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec, 0};
}

void Sleep(int timeoutMillis, bool wakeOnInput) { PageSleep(timeoutMillis, wakeOnInput ? 1 : 0); }

std::optional<Input> NextInput() {
  // A paste may be long; what does not fit comes as the next input.
  static constexpr int kBufferSize = 4096;
  std::string buffer(kBufferSize, '\0');
  int length = 0;
  const int kind = PageNextInput(buffer.data(), kBufferSize, &length);
  if (kind == 0) return std::nullopt;
  Input input;
  if (kind == 1) {
    input.Key = {std::uint8_t(buffer[0]), std::uint8_t(buffer[1])};
    return input;
  }
  input.What = kind == 2 ? Input::Kind::Text : Input::Kind::Paste;
  input.Utf8 = buffer.substr(0, std::size_t(length));
  return input;
}

void Present(const std::uint32_t* rgba, int width, int height, int firstRow, int lastRow) {
  PagePresent(rgba, width, height, firstRow, lastRow);
}

void ShowScreenText(const std::string& utf8) { PageShowScreenText(utf8.c_str()); }

bool HasSound() { return PageHasSound() != 0; }

void SpeakerChanged(int hertz, double atMillis) { PageSpeakerChanged(hertz, atMillis); }

void StoreFiles() { PageStoreFiles(); }

void GameReady() { PageGameReady(); }

void GameEnded(int status, const std::string& lastScreen) { PageGameEnded(status, lastScreen.c_str()); }

void ReplayFinished(int status, const std::string& snaps) { PageReplayFinished(status, snaps.c_str()); }

}  // namespace trollwick::page
