// The page replays key scripts for comparison with the native game; a picture there
// would need a PNG library the browser build does without, so {Png} reports that it
// could not write.
#include "platform/headless/png_writer.h"

namespace trollwick {

bool WritePng(const std::string&, const RgbImage&) { return false; }

}  // namespace trollwick
