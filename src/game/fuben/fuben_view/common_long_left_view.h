#pragma once
// CommonLongLeftView: the tall side panel of the camp war. It draws the shared side-panel record
// with its view type's row as a reduced common panel (title, description template, a row of
// award cells with the draw and pass marks, one or two buttons, the rules button and the arrow)
// and adds the camp-war countdown with its boss-time line. Every button action except a walk
// ends in the exit confirmation, whose OK sends the button event. Building its layout folds the
// HUD's function icon bar away.
#include <memory>
#include <optional>
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class Alert;
class ListView;
struct CommonLeftViewData;
struct CommonLeftViewRow;

class CommonLongLeftView : public XuiBaseView {
 public:
  CommonLongLeftView();
  ~CommonLongLeftView() override;

  // The redraw every flush and every layout build runs.
  void OnFlushData();
  // One second of the countdown (the quest calls it).
  void UpdateRemainTime();
  // A click on button 1 (btn_1_1, btn_2_1) or 2 (btn_2_2).
  void OnClickBtnHandler(int index);
  void ChangeViewVis();
  void OpenTips();
  void RefreshAdaptNotchPos() override;

  // The countdown label's text for `remaining` seconds of the record.
  static std::string RemainTimeText(int64_t remaining, const CommonLeftViewData& record, int scene_id);
  // The boss-time line for boss time `boss_time` (server mini time, 0 for none) at `now`.
  static std::string BossTimeText(double boss_time, double now);
  static constexpr int64_t kRedBelowSeconds = 60;
  static constexpr size_t kMaxTemplateParams = 7;

  int GetShownViewType() const { return viewType; }
  bool IsFirstFillDone() const { return first_fill_; }
  bool IsExpanded() const { return expanded_; }
  bool IsCountdownRunning() const { return timer_quest.pending(); }
  ListView* GetAwardList() const { return award_list_.get(); }
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override { viewType = 0; }
  void ReleaseCallBack() override;

 private:
  void FirstFill(const CommonLeftViewData& record, const CommonLeftViewRow& row);
  void UpdateAwards(const CommonLeftViewRow& row, const CommonLeftViewData& record);
  void UpdateButtons(const CommonLeftViewRow& row);
  void Confirm(int index);

  int viewType = 0;
  bool first_fill_ = false;
  bool expanded_ = true;
  std::optional<float> real_x;
  ScopedQuest timer_quest;
  std::unique_ptr<ListView> award_list_;
  std::unique_ptr<Alert> alert_;
};
