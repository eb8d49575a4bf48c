#pragma once
// BestFallData: the top-drop notice's model; the notices carry their own message and nothing
// else is kept.
#include "base/singleton.h"

class BestFallData : public Singleton<BestFallData> {
 public:
  BestFallData();
};
