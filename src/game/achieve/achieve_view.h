#pragma once
// The achievement window (AchieveView, under ViewName::Achieve, the HUD icon row's name) and the
// achievement hint popup (AchieveHintView, under ViewName::AchieveHint).
// The least windows for now: they open, close and take their flushes; the hint popup keeps the
// achievement it is given. Their content comes with the achievement window's own work.
#include <optional>

#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* Achieve = "Achieve";
inline constexpr const char* AchieveHint = "AchieveHint";
}  // namespace ViewName

class AchieveView : public XuiBaseView {
 public:
  AchieveView();
  ~AchieveView() override;
};

class AchieveHintView : public XuiBaseView {
 public:
  AchieveHintView();
  ~AchieveHintView() override;

  // The finished achievement the popup shows.
  void SetName(int achieve_id) { achieve_id_ = achieve_id; }
  std::optional<int> GetAchieveId() const { return achieve_id_; }

 private:
  std::optional<int> achieve_id_;
};
