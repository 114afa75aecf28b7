// The release's version, as the build names it: what --version prints and
// the About box shows.
#pragma once

namespace oz {

inline constexpr const char* kVersion = OZ_VERSION;

}  // namespace oz
