#pragma once
// CommonLeftView: the generic side panel the server drives in dungeons and activity scenes; it draws
// the shared side-panel record of the dungeon model. Its layout shows once its nodes have loaded.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include <string>
#include <string_view>

#include "base/loose_value.h"
#include "game/common/xui_base_view.h"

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

 private:
  int top_time_left_ = 0;
};
