/*
 * Runs the game's waits in the browser, carrying input from the page to the PC's key queue and the
 * PC's display back to the page. Each pass of Wait takes the queued input, refreshes the display
 * and sleeps for a time worked out from the deadline and the next picture, text mirror or blink
 * that is due. Refresh gathers changed rows and holds them back to the rate limits; NextWakeAt
 * plans from the same pending flags and last-sent times. Moments are microseconds since
 * construction.
 */
#include "platform/web/web_host.h"

#include <algorithm>

#include "platform/headless/headless_host.h"
#include "platform/pc/typed_text.h"
#include "platform/web/browser_page.h"

namespace trollwick {

namespace {

// The canvas takes bytes in the order red, green, blue, alpha.
std::uint32_t RgbaOfArgb(std::uint32_t argb) {
  // Alpha and green stay put while red and blue trade places: 0xFF102030 becomes 0xFF302010, which
  // little-endian memory holds as the bytes 10 20 30 FF.
  return (argb & 0xFF00FF00u) | (argb & 0xFFu) << 16 | (argb >> 16 & 0xFFu);
}

}  // namespace

WebHost::WebHost() : startMillis_(page::NowMillis()), startTime_(page::LocalTimeOfDay()), hasSound_(page::HasSound()) {}

// Multiplying before the cast keeps fractions of a millisecond: 12.5 ms after the start gives
// 12500.
std::int64_t WebHost::Now() { return std::int64_t((page::NowMillis() - startMillis_) * 1000); }

std::int64_t WebHost::SleepPieceMicros() const { return hasSound_ ? kSoundSleepPieceMicros : Host::SleepPieceMicros(); }

void WebHost::SpeakerChanged(int hertz, std::int64_t atMicros) {
  if (hasSound_) page::SpeakerChanged(hertz, double(atMicros) / 1000);
}

void WebHost::FileWritten() { page::StoreFiles(); }

void WebHost::Wait(std::int64_t deadline, bool wakeOnKey) {
  for (;;) {
    TakeInput();
    const std::int64_t now = Now();
    // Comes before both returns, so even a wait whose deadline has already passed gives a due
    // picture its chance.
    Refresh(now);
    if (wakeOnKey && !devices_->Keys.Empty()) return;
    if (deadline >= 0 && now >= deadline) return;
    // The first time the game waits for a key with everything shown, the title is up.
    if (!ready_ && wakeOnKey && deadline < 0 && !presentPending_ && !textPending_) {
      ready_ = true;
      page::GameReady();
    }
    // (the page's timers count whole milliseconds)
    const std::optional<int> timeout = SleepMillis(now, NextWakeAt(now), deadline, wakeOnKey);
    if (!timeout) return;
    page::Sleep(*timeout, wakeOnKey);
  }
}

void WebHost::TakeInput() {
  while (const auto input = page::NextInput()) {
    lastActivity_ = Now();
    switch (input->What) {
      case page::Input::Kind::Key: devices_->Keys.Push(input->Key); break;
      case page::Input::Kind::Text:
        for (const PcKey key : PcKeysOfText(input->Utf8)) devices_->Keys.Push(key);
        break;
      case page::Input::Kind::Paste:
        for (const PcKey key : PcKeysOfPaste(input->Utf8)) devices_->Keys.Paste(key);
        break;
    }
  }
}

// The picture of the display changes with the blink of the text cursor and of blinking
// text; otherwise only when the game draws. Nothing else wakes the page.
std::int64_t WebHost::NextWakeAt(std::int64_t now) const {
  std::int64_t at = -1;
  const auto earliest = [&](std::int64_t moment) { at = at < 0 ? moment : std::min(at, moment); };
  if (presentPending_) earliest(lastPresent_ + kFrameMicros);
  if (textPending_) earliest(lastText_ + kScreenTextMicros);
  // Wakes at the next cursor phase, but no later than the end of blinking: after activity at
  // 3,000,000 that is 13,000,000, when Refresh has to draw the steady picture.
  if (frame_.Blinks() && Blinking(now))
    earliest(std::min((now / kCursorBlinkMicros + 1) * kCursorBlinkMicros, lastActivity_ + kBlinkForMicros));
  return at;
}

void WebHost::NoteDrawing(std::int64_t now) {
  const TextScreen& text = devices_->Text;
  const GraphicsAdapter& graphics = devices_->Graphics;
  Drawn drawn{text.Version(), text.CursorColumn(), text.CursorRow(), devices_->ShowingGraphics()};
  // In text mode the graphics fields stay 0, so drawing on a hidden graphics page does not count
  // as activity.
  if (drawn.Graphics) {
    drawn.VisualPage = graphics.VisualPage();
    drawn.PageVersion = graphics.Page(drawn.VisualPage).Version;
    drawn.PaletteVersion = graphics.PaletteVersion();
  }
  // Blink phases are not among the compared values, so blinking cannot prolong itself.
  if (drawn == drawn_) return;
  drawn_ = drawn;
  lastActivity_ = now;
}

void WebHost::Refresh(std::int64_t now) {
  if (!devices_) return;
  // Has to precede Blinking, which reads the lastActivity_ set here.
  NoteDrawing(now);
  const bool blinking = Blinking(now);
  const FrameConverter::Phases phases{!blinking || (now / kTextBlinkMicros) % 2 == 0,
                                      !blinking || (now / kCursorBlinkMicros) % 2 == 0};
  const FrameConverter::Rows& rows = frame_.Update(*devices_, phases);
  if (!rows.Empty()) {
    // Rows add up over several passes while the rate limit holds a picture back; replacing them
    // would lose the earlier changes.
    changedRows_.Add(rows);
    presentPending_ = textPending_ = true;
  }
  if (textPending_ && now - lastText_ >= kScreenTextMicros) {
    MirrorText();
    lastText_ = now;
  }
  // A change 5,000 microseconds after the last picture waits another 11,666.
  if (presentPending_ && now - lastPresent_ >= kFrameMicros) {
    PresentChangedRows();
    lastPresent_ = now;
  }
}

void WebHost::PresentChangedRows() {
  const int width = frame_.Width(), height = frame_.Height();
  if (width != presentedWidth_ || height != presentedHeight_) {
    // The page's canvas takes the new size, blank: every row goes again.
    changedRows_.Clear();
    changedRows_.Add(0, height - 1);
    presentedWidth_ = width;
    presentedHeight_ = height;
  }
  const auto& argb = frame_.Pixels();
  rgba_.resize(argb.size());
  // Whole rows go to the page: a band of the canvas is one copy whatever its width.
  changedRows_.ForEachBand([&](int first, int last, int, int) {
    // The end is exclusive: at width 640, rows 2 to 3 convert pixels 1280 to 2559. The rest of
    // rgba_ keeps its earlier conversion.
    for (std::size_t i = std::size_t(first * width); i < std::size_t((last + 1) * width); ++i)
      rgba_[i] = RgbaOfArgb(argb[i]);
    page::Present(rgba_.data(), width, height, first, last);
  });
  changedRows_.Clear();
  presentPending_ = false;
}

void WebHost::MirrorText() {
  textPending_ = false;
  std::string text = SnapshotText(*devices_);
  // A blink marks the text pending without changing a letter; the comparison keeps such repeats
  // from the page.
  if (text == shownText_) return;
  shownText_ = std::move(text);
  page::ShowScreenText(shownText_);
}

void WebHost::ShowLastPicture() {
  if (!devices_) return;
  const std::int64_t now = Now();
  // Blinking text is held visible and the cursor hidden, whatever the clock says. Rows still held
  // back go out too, since the limits are not consulted.
  const FrameConverter::Rows& rows = frame_.Update(*devices_, {true, false});
  changedRows_.Add(rows);
  PresentChangedRows();
  MirrorText();
  lastPresent_ = lastText_ = now;
}

}  // namespace trollwick
