#pragma once
// BubblePointData: the experience bubble activity's table: its scene, its areas and the marker
// effects by experience multiple. It keeps no state of its own.
#include <vector>

#include "base/singleton.h"

struct AddExpArea;

class BubblePointData : public Singleton<BubblePointData> {
 public:
  BubblePointData();

  static int GetActSceneId();
  // The areas in table order; empty without the table.
  static const std::vector<AddExpArea>& GetExpTimesEffectPos();
  // The marker effect of each multiple (entry m, from 1, for multiple m).
  static const std::vector<int>& GetExpTimeEffectId();
};
