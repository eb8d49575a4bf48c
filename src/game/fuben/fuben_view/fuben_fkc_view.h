#pragma once
// FubenFkcView: the sky-city side panel: a title by dungeon kind, a description, the time left
// (counted against its due time on the device clock, never below 0) and two ranking buttons,
// the points ranking (the shared reward and ranking dialog on its second tab) and the kill
// ranking (a ranking window of its own, made at the first click and kept). Nothing builds its
// layout until it has a dungeon id or a remaining time above 0. No feature opens it yet; its
// state is set through its setters.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class CommonRank2;

class FubenFkcView : public XuiBaseView {
 public:
  FubenFkcView();
  ~FubenFkcView() override;

  void SetFubenId(int fuben_id) { fuben_id_ = fuben_id; }
  void SetFubenType(int fuben_type) { fuben_type_ = fuben_type; }
  // Seconds left; the due time is the device time in whole seconds at which the dungeon ends.
  void SetRemainTime(int64_t remain, int64_t due) {
    remain_time_ = remain;
    due_time_ = due;
  }
  void SetViewType(int view_type) { view_type_ = view_type; }
  int64_t GetRemainTime() const { return remain_time_; }

  void UpdateTime();
  void ChangeViewVis();
  void OpenPointsRank();
  void OpenKillRank();
  static std::string TimeLine(int64_t due_time, int64_t now);
  bool IsTicking() const { return tick_.pending(); }
  CommonRank2* GetKillRank() const { return kill_rank_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  int fuben_id_ = 0;
  int fuben_type_ = 0;
  int64_t remain_time_ = 0;
  int64_t due_time_ = 0;
  int view_type_ = 0;
  bool expanded_ = true;
  ScopedQuest tick_;
  std::unique_ptr<CommonRank2> kill_rank_;
};
