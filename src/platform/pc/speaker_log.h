// The speaker as a timeline of tones: each change of the speaker closes the segment before.
#pragma once

#include <cstdint>
#include <vector>

namespace trollwick {

struct ToneSegment {
  int Hertz = 0;  // 0: silence
  std::int64_t Microseconds = 0;
};

class SpeakerLog {
 public:
  void Change(int hertz, std::int64_t atMicros) {
    Close(atMicros);
    hertz_ = hertz;
  }
  // Ends the running segment at the given time (silence before the first tone is not kept).
  void Close(std::int64_t atMicros) {
    if (atMicros > since_ && (hertz_ != 0 || !segments_.empty())) segments_.push_back({hertz_, atMicros - since_});
    since_ = atMicros;
  }
  const std::vector<ToneSegment>& Segments() const { return segments_; }
  void Clear() { segments_.clear(); }

 private:
  int hertz_ = 0;
  std::int64_t since_ = 0;
  std::vector<ToneSegment> segments_;
};

}  // namespace trollwick
