#include "platform/headless/headless_host.h"

#include <algorithm>

#include "platform/pc/png_writer.h"

namespace trollwick {

HeadlessHost::HeadlessHost(KeyScript script, std::ostream& snaps, HeadlessOptions options)
    : script_(std::move(script)), snaps_(snaps), options_(options) {
  speaker_.Keep(options_.SpeakerSegmentsKept);
}

void HeadlessHost::Wait(std::int64_t deadline, bool wakeOnKey) {
  NoteKeyTaken();
  if (!wakeOnKey) {
    now_ = std::max(now_, deadline);
    return;
  }
  if (!devices_->Keys.Empty()) return;
  const bool blocking = deadline < 0;
  if (TypeNextKey(blocking)) return;
  if (blocking) EndOfScript();  // the game waits for a key the script will never type
  // A poll that found nothing; a key typed while it lasts is found by the next read.
  if (next_ >= script_.Items.size() && live_ == nullptr) {
    if (idleSince_ < 0) idleSince_ = std::max(now_, scriptClock_);
    if (now_ - idleSince_ >= kIdleAfterScript) EndOfScript();
  }
  now_ = std::max(now_, deadline);
}

void HeadlessHost::NoteKeyTaken() {
  if (!keyInQueue_ || !devices_->Keys.Empty()) return;
  keyInQueue_ = false;
  scriptClock_ = now_;  // time moves only inside a wait, so this is when it was taken
}

bool HeadlessHost::TypeNextKey(bool blocking) {
  bool looked = false;  // a snap was taken at this read: what is typed now, it finds
  while (ItemAhead()) {
    const ScriptItem& item = script_.Items[next_];
    if (const auto* wait = std::get_if<ScriptWait>(&item)) {
      scriptClock_ += std::int64_t(wait->Milliseconds) * 1000;
      ++next_;
      continue;
    }
    const auto* key = std::get_if<PcKey>(&item);
    // A key must be typed before the read, or while the read shows its screen. A snap is
    // taken by a read that comes later than the moment the script has reached: a read at
    // that very moment (a flush right after a key) is the same look again.
    const bool due = now_ > scriptClock_ || (key && looked);
    if (!due && !blocking) return false;
    now_ = std::max(now_, scriptClock_);
    ++next_;
    if (key) {
      devices_->Keys.Push(*key);
      keyInQueue_ = true;
      return true;
    }
    if (const auto* snap = std::get_if<ScriptSnap>(&item)) {
      Snap(snap->Colours);
      looked = true;
    } else if (const auto* png = std::get_if<ScriptPng>(&item)) {
      if (!WritePng(png->File, RenderDisplay(*devices_))) pngError_ = "cannot write " + png->File;
    }
    scriptClock_ = now_;
  }
  return false;
}

bool HeadlessHost::ItemAhead() {
  std::string line;
  while (next_ >= script_.Items.size()) {
    if (live_ == nullptr) return false;
    if (!std::getline(*live_, line)) {
      live_ = nullptr;
      return false;
    }
    // What has been typed is not needed again: a long game keeps only what lies ahead.
    script_.Items.clear();
    next_ = 0;
    const KeyScript more = ParseKeyScript(line, ++liveLine_);
    if (!more.Error.empty()) {
      scriptError_ = more.Error;
      EndOfScript(2);
    }
    script_.Items.insert(script_.Items.end(), more.Items.begin(), more.Items.end());
  }
  return true;
}

void HeadlessHost::EndOfScript(int status) { throw ProgramEnd{status}; }

void HeadlessHost::Snap(bool colours) {
  snaps_ << "--- snap " << ++snapCount_ << " ---\n" << (colours ? SnapshotColours(*devices_) : SnapshotText(*devices_));
  snaps_.flush();
}

}  // namespace trollwick
