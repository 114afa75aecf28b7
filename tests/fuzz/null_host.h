// A host that shows nothing: the fuzz targets only look for crashes.
#pragma once

#include "interp/script_host.h"

namespace oz::fuzz {

class NullHost final : public ScriptHost {
 public:
  void ShowError(std::string_view, int) override {}
};

}  // namespace oz::fuzz
