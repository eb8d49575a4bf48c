#pragma once
// BestFallCtrl: the top-drop notice. Every SCBestFallInfo shows a notice of its own, so that
// notices close together show at the same time. The notices come from a pool of at most three
// windows: a closed one is used again, and a message while all three show takes the oldest,
// which starts again with the new message; the view name always finds the newest notice. The
// window made at start only holds the view name until the first notice.
#include <deque>
#include <memory>

#include "game/common/base_controller.h"

class BestFallData;
class BestFallView;
struct SCBestFallInfo;

class BestFallCtrl : public BaseController, public Singleton<BestFallCtrl> {
 public:
  static constexpr size_t kMaxNotices = 3;

  BestFallCtrl();
  ~BestFallCtrl() override;

  BestFallData* GetData() const { return data_.get(); }
  // The notices made so far, the least recently shown first.
  const std::deque<std::unique_ptr<BestFallView>>& GetNotices() const { return notices_; }
  // Thanks for a drop: nothing to do on this client.
  void ShowThankView(const SCBestFallInfo&) {}

 private:
  void OnBestFallInfo(const SCBestFallInfo& msg);

  std::unique_ptr<BestFallData> data_;
  std::unique_ptr<BestFallView> start_view_;
  std::deque<std::unique_ptr<BestFallView>> notices_;
};
