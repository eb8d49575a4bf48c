#include "game/best_fall/best_fall_ctrl.h"

#include <algorithm>
#include <utility>

#include "game/best_fall/best_fall_data.h"
#include "game/best_fall/best_fall_view.h"
#include "game/common/view_def.h"
#include "protocol/best_fall_msg.h"
#include "runtime/view/view_manager.h"

BestFallCtrl::BestFallCtrl() : Singleton(this, "[BestFallCtrl] Attemp to create a singleton twice !") {
  data_ = std::make_unique<BestFallData>();
  start_view_ = std::make_unique<BestFallView>();
  RegisterProtocol(&BestFallCtrl::OnBestFallInfo);
}

BestFallCtrl::~BestFallCtrl() {
  for (auto& v : notices_) v->DeleteMe();
  notices_.clear();
  if (start_view_) start_view_->DeleteMe();
  start_view_.reset();
  data_.reset();
}

void BestFallCtrl::OnBestFallInfo(const SCBestFallInfo& msg) {
  // A closed notice first, else a new one while the pool has room, else the oldest shown.
  auto closed = std::find_if(notices_.begin(), notices_.end(), [](const auto& v) { return !v->IsOpen(); });
  std::unique_ptr<BestFallView> view;
  if (closed != notices_.end()) {
    view = std::move(*closed);
    notices_.erase(closed);
  } else if (notices_.size() < kMaxNotices) {
    view = std::make_unique<BestFallView>(false);
  } else {
    view = std::move(notices_.front());
    notices_.pop_front();
  }
  // The view name finds the newest notice; taking the name over is no second registration.
  if (ViewManager::Instance) {
    ViewManager::Instance->UnRegisterView(ViewName::BestFallView);
    ViewManager::Instance->RegisterView(view.get(), ViewName::BestFallView);
  }
  BestFallView* shown = view.get();
  notices_.push_back(std::move(view));
  shown->SetInfo(msg);
  if (!shown->IsOpen()) shown->Open();
}
