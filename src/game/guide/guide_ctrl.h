#pragma once
// GuideCtrl: the tutorial guides' controller. So far it starts a guide on request (the guide's
// own steps come with the guide feature): a guide starts unless guides are switched off, the
// guide system is closed, a guide is running, or the guide table has no such guide.
//
// It makes the function-opening gate (FunOpen) in its constructor and keeps it for its life.
//
// The drop wait and the pending task click that the auto-battle loop reads: SCDropInfoEvent
// stamps NOW_TIME in IsHaveFallDrop; the loop waits after it, resets it, and hands a pending
// task click back through AutoDoTask (a hook until the automatic main task comes).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/base_controller.h"

class FunOpen;
struct SCDropInfoEvent;
struct TaskVo;

class GuideCtrl : public BaseController, public Singleton<GuideCtrl> {
 public:
  GuideCtrl();
  ~GuideCtrl() override;

  // The gate's keyed check: the row's level, open-day and merged-day rules; nothing for an
  // unknown key (which callers count as not open).
  std::optional<bool> CheckFunOpenByKey(std::string_view row_key) const;

  std::optional<double> GetIsHaveFallDrop() const { return IsHaveFallDrop; }
  void SetPickFallDrop(std::optional<double> time) { IsHaveFallDrop = time; }
  bool GetIsNeedAutoTask() const { return isNeedToClickTask; }
  void SetIsNeedAutoTask(bool on) { isNeedToClickTask = on; }
  // One automatic task click.
  void AutoDoTask(const TaskVo& task) {
    if (auto_do_task_hook) auto_do_task_hook(task);
  }
  std::function<void(const TaskVo&)> auto_do_task_hook;

  std::optional<double> IsHaveFallDrop;
  bool isNeedToClickTask = false;

  // Starts the guide, at step_index of view_name's steps when given; no result.
  void StartGuide(int guide_id, const std::string& view_name = "", int step_index = 0);
  // The guide finished or was stopped.
  void EndGuide() { cur_guide_id = 0; }
  bool IsGuiding() const { return cur_guide_id != 0; }

  // Stand-ins until the guide controller's own pause, resume and save arrive: automatic battle
  // off with its mode kept, and back on with the kept mode; the save keeps the value.
  void StopAllGuajiOperate();
  void ResumeAllGuajiOperate();
  void CSSaveGuideInfo(int flag, int value);
  int saved_preview_id = 0;

  bool guide_switch = true;  // the player's setting
  bool is_open = true;       // the guide system
  int cur_guide_id = 0;
  std::string cur_view_name;
  int cur_step_index = 0;

 private:
  void OnDropInfoEvent(const SCDropInfoEvent&);
  std::unique_ptr<FunOpen> fun_open_;
};
