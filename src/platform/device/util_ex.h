#pragma once
// UtilEx: small device helpers of the native layer.
#include <string>

#include "platform/device/platform_adapter.h"

struct UtilEx {
  // The writable data folder, ending in '/' ("" before the device store exists).
  static std::string getDataPath() { return PlatformAdapter::GetCachePath(); }
};
