#pragma once
// MythSeasonSelectView: the myth's season selection (view name MythSelectView), opened by the
// attach-soul and season equipment tabs. One button per open season, the selected season
// marked; a choice sets the model's selected season, redraws the myth window's season tabs and
// closes.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* MythSelectView = "MythSelectView";
}  // namespace ViewName

class Button;

class MythSeasonSelectView : public XuiBaseView {
 public:
  static constexpr float kButtonW = 180, kButtonH = 56, kButtonGapX = 40, kButtonGapY = 20;
  MythSeasonSelectView();
  ~MythSeasonSelectView() override;
  // A choice, as its button runs it.
  void OnSelectSeason(int season);
  // The season buttons shown now, by season from 1 (null past the open seasons).
  Button* GetSeasonButton(int season) const;
  // The season the mark stands on; 0 when none shows.
  int GetMarkedSeason() const { return marked_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  std::vector<NodeRef> buttons_;
  NodeRef mark_;
  int marked_ = 0;
};
