#include "platform/headless/headless_host.h"

#include <algorithm>

#include "platform/headless/png_writer.h"

namespace trollwick {

HeadlessHost::HeadlessHost(KeyScript script, std::ostream& snaps, HeadlessOptions options)
    : script_(std::move(script)), snaps_(snaps), options_(options) {
  speaker_.Keep(options_.SpeakerSegmentsKept);
}

void HeadlessHost::Wait(std::int64_t deadline, bool wakeOnKey) {
  if (!wakeOnKey) {
    now_ = std::max(now_, deadline);
    return;
  }
  if (!devices_->Keys.Empty()) return;
  if (deadline < 0) {
    // The game waits for a key: the script types it now, or the run is over.
    if (!DeliverNextKey(true)) EndOfScript();
    return;
  }
  // A poll. A single one (discarding typed-ahead keys) must not swallow the script's next
  // key; a loop of polls is the game waiting, and gets it.
  if (++emptyPolls_ >= 2) {
    if (DeliverNextKey(false)) return;
    if (ScriptFinished() && now_ >= keysHeldUntil_) {
      if (idleSince_ < 0) idleSince_ = now_;
      if (now_ - idleSince_ >= kIdleAfterScript) EndOfScript();
    }
  }
  now_ = std::max(now_, deadline);
}

bool HeadlessHost::DeliverNextKey(bool blocking) {
  for (;;) {
    if (now_ < keysHeldUntil_) {
      if (!blocking) return false;
      now_ = keysHeldUntil_;  // a blocking wait lets the held time pass at once
    }
    if (next_ >= script_.Items.size()) return false;
    const ScriptItem& item = script_.Items[next_++];
    if (const auto* key = std::get_if<PcKey>(&item)) {
      devices_->Keys.Push(*key);
      emptyPolls_ = 0;
      return true;
    }
    if (const auto* wait = std::get_if<ScriptWait>(&item)) {
      keysHeldUntil_ = now_ + std::int64_t(wait->Milliseconds) * 1000;
    } else if (const auto* snap = std::get_if<ScriptSnap>(&item)) {
      Snap(snap->Colours);
    } else if (const auto* png = std::get_if<ScriptPng>(&item)) {
      if (!WritePng(png->File, RenderDisplay(*devices_))) pngError_ = "cannot write " + png->File;
    }
  }
}

void HeadlessHost::EndOfScript() { throw ProgramEnd{0}; }

void HeadlessHost::Snap(bool colours) {
  snaps_ << "--- snap " << ++snapCount_ << " ---\n" << (colours ? SnapshotColours(*devices_) : SnapshotText(*devices_));
  snaps_.flush();
}

}  // namespace trollwick
