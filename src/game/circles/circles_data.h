#pragma once
// CirclesData: the rebirth model. The item conditions read the rebirth level from it; the
// rebirth screens keep it current (0 until they do). It also gives the rebirth stage of a circle
// count: circles are grouped into stages (stage_circles.h), and the blood vessels compare stages.
#include "base/singleton.h"

class CirclesData : public Singleton<CirclesData> {
 public:
  CirclesData();
  ~CirclesData();
  CirclesData(const CirclesData&) = delete;
  CirclesData& operator=(const CirclesData&) = delete;

  int GetCircleLv() const { return circle_lv_; }
  void SetCircleLv(int level) { circle_lv_ = level; }

  // The stage of a circle count: 0 below the first stage's circle.
  static int GetCircleJieShu(int circle);
  // The role's own stage, from its circle attribute.
  static int GetCircleJieShu();

 private:
  int circle_lv_ = 0;
};
