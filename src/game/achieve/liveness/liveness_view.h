#pragma once
// The liveness window (LivenessView, under ViewName::Liveness: the liveness page, the limited
// page, the activity page and the experience challenge page), its reward preview popup
// (LivenessPrizeView, without a view name) and the challenge level tips (ExperimentTipsView,
// under ViewName::ExperimentTipsView).
// The least windows for now: they open, close and take their flushes; the preview popup keeps
// what it is given. Their content comes with the liveness window's own work.
#include <string>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* ExperimentTipsView = "ExperimentTipsView";
}  // namespace ViewName

class LivenessView : public XuiBaseView {
 public:
  LivenessView();
  ~LivenessView() override;
};

class LivenessPrizeView : public XuiBaseView {
 public:
  LivenessPrizeView();
  ~LivenessPrizeView() override;

  // The rewards to preview, the title and the popup's size.
  void ShowData(AwardList rewards, std::string title, float width, float height) {
    rewards_ = std::move(rewards);
    title_ = std::move(title);
    width_ = width;
    height_ = height;
  }
  const AwardList& GetRewards() const { return rewards_; }
  const std::string& GetTitle() const { return title_; }
  float GetShowWidth() const { return width_; }
  float GetShowHeight() const { return height_; }

 private:
  AwardList rewards_;
  std::string title_;
  float width_ = 0;
  float height_ = 0;
};

class ExperimentTipsView : public XuiBaseView {
 public:
  ExperimentTipsView();
  ~ExperimentTipsView() override;
};
