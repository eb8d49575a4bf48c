#pragma once
// TakeRedenvelopeData: the red-packet task, as the chat bar's red-packet bar reads it: the task
// total (taskId of the red data) and the number done (the awards index). The red-packet window
// fills it; nothing makes it before that window exists.
#include "base/singleton.h"

struct RedDataList {
  int taskId = 0;  // the task total
};

class TakeRedenvelopeData : public Singleton<TakeRedenvelopeData> {
 public:
  TakeRedenvelopeData() : Singleton(this, "[TakeRedenvelopeData] Attemp to create a singleton twice !") {}
  const RedDataList& GetRedDataList() const { return red_; }
  int GetAwardsIndex() const { return awards_index_; }
  void SetData(int total, int done) {
    red_.taskId = total;
    awards_index_ = done;
  }

 private:
  RedDataList red_;
  int awards_index_ = 0;
};
