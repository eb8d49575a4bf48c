#pragma once
// CirclesData: the rebirth model. The item conditions read the rebirth level from it; the
// rebirth screens keep it current (0 until they do).
#include "base/singleton.h"

class CirclesData : public Singleton<CirclesData> {
 public:
  CirclesData();
  ~CirclesData();
  CirclesData(const CirclesData&) = delete;
  CirclesData& operator=(const CirclesData&) = delete;

  int GetCircleLv() const { return circle_lv_; }
  void SetCircleLv(int level) { circle_lv_ = level; }

 private:
  int circle_lv_ = 0;
};
