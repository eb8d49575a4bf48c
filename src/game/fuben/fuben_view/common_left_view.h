#pragma once
// CommonLeftView: the generic side panel the server drives in dungeons and activity scenes; it draws
// the shared side-panel record of the dungeon model with its view type's row: title, description
// template, remaining-time row, rules button and the record's extra image. Its layout shows once
// its nodes have loaded. Buttons, awards, skills and the type-specific modes are steps of the
// refresh that come with their own work.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/loose_value.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

struct CommonLeftViewData;
struct CommonLeftViewRow;

class CommonLeftView : public XuiBaseView {
 public:
  CommonLeftView();
  ~CommonLeftView() override;

  // The description template filled with the record's params: with n the row's paramList count,
  // for n from 1 to 11 the template's directives take params 1 to n in order (a text param
  // escaped, so it shows as text and never becomes markup; a missing param as 0); for any other
  // n the template stays as written. The one checked formatter fills it: a directive without a
  // fitting value stays as written.
  static std::string FormatDescribe(std::string_view tmpl, const LooseList& params, size_t param_count);
  static constexpr size_t kMaxTemplateParams = 11;
  // The remaining-time line for `remaining` seconds: the camp-war scene's, the horse race's and
  // the gathering task's own texts, else the common one, which turns red below 120 s. The time
  // is the long duration text above an hour and the minutes-and-seconds clock at and below it.
  static std::string RemainTimeLine(int view_type, int64_t remaining, int scene_id);
  static constexpr int64_t kRedBelowSeconds = 120;
  // A link of the description: types 1 and 2 open the scene map; 3 is the tab mode's (it selects
  // tab 2 once the panel's tabs exist); every other type does nothing.
  void OnTaskCallBackHandle(int link_type);

  // The top countdown of nTime seconds the dungeon starts; the panel keeps the seconds (its drawing
  // comes with the panel).
  void StartTopTimeLeft(int seconds) { top_time_left_ = seconds; }
  int GetTopTimeLeft() const { return top_time_left_; }

  // The panel refresh: nothing before the layout has loaded or for a record whose view type has
  // no row; else it keeps the record and redraws the description, title and remaining-time row.
  void OnFlushData();
  // Collapse or expand the info area (the arrow's click); survives refreshes, closes and releases.
  void ChangeViewVis();
  void OpenTips();
  // Re-applies the notch offset to the panel's x in design space (computed once per panel).
  void RefreshAdaptNotchPos() override;
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;
  void OpenView();
  void CloseAndSetVisible();

  // One tick of the remaining-time ticker (the timer calls it once a second).
  void UpdateRemainTimeText();

  int GetViewType() const { return viewType; }
  bool GetViewIsVis() const { return viewIsVis; }
  bool GetIsFirstFlush() const { return IsFirstFlush; }
  bool IsTickerRunning() const { return timer_quest.pending(); }
  int GetSelectTab() const { return select_tab.value_or(1); }
  static constexpr const char* kUseSkillNode = "UseSkill";
  static constexpr int kAddImgZOrder = 99;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnFlushDataByOnceOpen(const CommonLeftViewData& record, const CommonLeftViewRow& row);
  void ExepFbRemainTime();
  void SetAdaptation();
  void ApplyViewVis();
  static const CommonLeftViewRow* RowOf(int view_type);

  int top_time_left_ = 0;
  int viewType = 0;
  std::shared_ptr<CommonLeftViewData> data;
  bool IsFirstFlush = false;
  bool viewIsVis = true;
  std::optional<int> select_tab;
  std::optional<float> real_x;
  ScopedQuest timer_quest;
};
