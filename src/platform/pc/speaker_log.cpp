#include "platform/pc/speaker_log.h"

#include <algorithm>

namespace trollwick {

// A noise is tens of thousands of tones: they are counted in pieces small enough for 32-bit
// counts, which vectorise, and where the processor has wide vectors, eight at a time.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
std::int64_t
CountSounding(std::span<const int> hertz) {
  constexpr std::size_t kPiece = std::size_t(1) << 30;
  std::int64_t sounding = 0;
  for (std::size_t start = 0; start < hertz.size(); start += kPiece) {
    const std::span<const int> piece = hertz.subspan(start, std::min(kPiece, hertz.size() - start));
    std::uint32_t count = 0;
    for (const int tone : piece) count += tone != 0 ? 1u : 0u;
    sounding += count;
  }
  return sounding;
}

}  // namespace trollwick
