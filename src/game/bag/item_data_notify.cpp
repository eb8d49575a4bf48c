// ItemData: the change notifier. A change waits for the next frame; a different change reported
// after it pushes it out at once (inside the reporting writer); a repeat of the waiting change is
// dropped. So a run of identical changes in one frame is delivered once, and of k different
// changes the first k - 1 go out inside the writers and the last one on the next frame.
#include "game/bag/item_data.h"

void ItemData::NoticeItemChange(int change_type, std::optional<int> item_id, std::optional<int> cell,
                                std::optional<int64_t> series, std::optional<int> reason) {
  ItemChange c{change_type, item_id, cell, series, reason};
  if (delivering_) {
    // Reported by a callback: it waits for the running delivery, then follows the normal rules.
    deferred_.push_back(c);
    return;
  }
  Report(c);
  DrainDeferred();
}

void ItemData::Report(const ItemChange& c) {
  if (!item_data_query_t_) {
    item_data_query_t_ = c;
  } else if (*item_data_query_t_ == c && item_data_query_timer.pending()) {
    return;
  } else {
    ItemChange displaced = *item_data_query_t_;
    item_data_query_t_ = c;
    Deliver(displaced);
  }
  if (item_data_query_timer.pending()) return;
  if (!GlobalTimerQuest::Instance) {  // no frames to wait for
    OnDeliveryTimer();
    return;
  }
  item_data_query_timer = GlobalTimerQuest::AddDelayTimer([this] { OnDeliveryTimer(); }, 0);
}

void ItemData::OnDeliveryTimer() {
  item_data_query_timer = ScopedQuest();
  if (!item_data_query_t_) return;
  ItemChange c = *item_data_query_t_;
  item_data_query_t_.reset();
  Deliver(c);
  DrainDeferred();
}

void ItemData::Deliver(const ItemChange& c) {
  delivering_ = true;
  callbacks_.Call(c.change_type, c.change_item_id, c.change_item_index, c.series, c.reason);
  delivering_ = false;
}

void ItemData::DrainDeferred() {
  // Each reported change may deliver another, whose callbacks may report more: in report order.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    ItemChange c = deferred_[i];
    Report(c);
  }
  deferred_.clear();
}
