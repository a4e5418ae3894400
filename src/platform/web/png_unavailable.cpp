// The page replays key scripts for comparison with the native game; a picture there
// would need a PNG library the browser build does without, so {Png} reports that it
// could not write.
#include <system_error>

#include "platform/pc/png_writer.h"

namespace trollwick {

bool WritePng(const std::string&, const RgbImage&, std::error_code* why) {
  if (why) *why = std::make_error_code(std::errc::function_not_supported);
  return false;
}

}  // namespace trollwick
