// The speaker as a timeline of tones: each change of the speaker closes the segment before.
// A long run plays millions of tones, so the log keeps only the latest few that were asked
// for, and totals of the rest.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <span>
#include <vector>

namespace trollwick {

struct ToneSegment {
  int Hertz = 0;  // 0: silence
  std::int64_t Microseconds = 0;
  bool operator==(const ToneSegment&) const = default;
};

// How many of the tones are not silence.
std::int64_t CountSounding(std::span<const int> hertz);

class SpeakerLog {
 public:
  // How many of the latest segments are kept (none unless asked for).
  void Keep(std::size_t segments) {
    keep_ = segments;
    Trim();
  }
  void Change(int hertz, std::int64_t atMicros) {
    Close(atMicros);
    hertz_ = hertz;
  }
  // The speaker, sounding fromHertz, plays each tone of a run in turn for microsEach.
  void Run(int fromHertz, std::span<const int> hertz, std::int64_t atMicros, std::int64_t microsEach) {
    if (hertz.empty()) return;
    if (keep_ != 0) {
      for (const int tone : hertz) {
        if (tone != fromHertz) Change(fromHertz = tone, atMicros);
        atMicros += microsEach;
      }
      return;
    }
    // Nothing is kept, so only the totals move, without a change for each tone: the run's
    // tones up to its last stretch of one tone are over, and that stretch sounds on.
    Close(atMicros);
    const std::size_t last = StartOfLastStretch(hertz);
    const std::int64_t sounding = CountSounding(hertz.first(last));
    soundingMicros_ += sounding * microsEach;
    started_ = started_ || sounding != 0;
    hertz_ = hertz[last];
    since_ = atMicros + std::int64_t(last) * microsEach;
  }
  // Ends the running segment at the given time (silence before the first tone is not kept).
  void Close(std::int64_t atMicros) {
    if (atMicros <= since_) return;
    if (hertz_ != 0 || started_) Add({hertz_, atMicros - since_});
    since_ = atMicros;
  }
  // The latest segments kept, oldest first; a tone that sounded on unchanged is one segment.
  std::vector<ToneSegment> Segments() const { return {kept_.begin(), kept_.end()}; }
  // How long the speaker sounded in all, kept or not.
  std::int64_t SoundingMicros() const { return soundingMicros_; }
  void Clear() {
    kept_.clear();
    started_ = false;
  }

 private:
  // Where the run's last stretch of one tone starts. A noise of one tone is thousands long:
  // it is seen to be one stretch at a glance, as a run equal to itself moved by one.
  static std::size_t StartOfLastStretch(std::span<const int> hertz) {
    if (std::memcmp(hertz.data(), hertz.data() + 1, (hertz.size() - 1) * sizeof(int)) == 0) return 0;
    std::size_t last = hertz.size() - 1;
    while (last > 0 && hertz[last - 1] == hertz[last]) --last;
    return last;
  }
  void Add(ToneSegment segment) {
    started_ = true;
    if (segment.Hertz != 0) soundingMicros_ += segment.Microseconds;
    if (keep_ == 0) return;
    if (!kept_.empty() && kept_.back().Hertz == segment.Hertz) {
      kept_.back().Microseconds += segment.Microseconds;
    } else {
      kept_.push_back(segment);
      Trim();
    }
  }
  void Trim() {
    while (kept_.size() > keep_) kept_.pop_front();
  }

  int hertz_ = 0;
  std::int64_t since_ = 0;
  bool started_ = false;
  std::int64_t soundingMicros_ = 0;
  std::size_t keep_ = 0;
  std::deque<ToneSegment> kept_;
};

}  // namespace trollwick
