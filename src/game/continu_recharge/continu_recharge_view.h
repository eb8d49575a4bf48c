#pragma once
// ContinuRechargeView: the continuous recharge window (view name ContinuRechargeView): three grade
// tabs, the current grade's day awards (RechargeAwardRender rows, claimable first), its showcase
// strip and amount image, today's recharge, the time left and a button to the recharge store.
// Opening asks the server for the state; the rows' claims wait for its answer.
#include <cstdint>
#include <memory>
#include <optional>

#include "config/server/recharge_reward_tables.h"
#include "game/common/xui_base_view.h"
#include "game/continu_recharge/continu_recharge_data.h"
#include "runtime/ui/base_render.h"

class ListView;
class Tabbar;

// One row's record: the day entry's record and, when the table has the entry, its grade's amount
// and the entry itself.
struct ContinuRechargeRow {
  ContinuRechargeRecord record;
  int32_t needYB = 0;
  std::optional<ContinueRechargeDay> day;
};

class ContinuRechargeView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "continu_recharge_ui_cfg";
  static constexpr int kGrades = 3;
  static constexpr float kRowSpace = 3;
  static constexpr float kShowSpace = 72;
  static constexpr float kTabSpace = 10;
  ContinuRechargeView();
  ~ContinuRechargeView() override;

  int GetCurGrade() const { return cur_grade_; }
  // The time label: days, hours, minutes and seconds of `seconds`; nothing at 0 or below.
  void UpdateTimeLab(int64_t seconds);
  ListView* GetAwardList() const { return award_list_.get(); }
  ListView* GetShowList() const { return show_list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  void SelectGrade(int grade);

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void FillAwardList();
  void FlushTabRemind();
  void FlushRechargeCount();
  std::unique_ptr<ListView> award_list_;
  std::unique_ptr<ListView> show_list_;
  std::unique_ptr<Tabbar> tabbar_;
  int cur_grade_ = 1;
};

// One day award of the current grade: the grade's amount, the day image, the awards and the claim
// button or the claimed mark by the day's state.
class RechargeAwardRender : public BaseRender {
 public:
  static constexpr float kAwardSpace = 5;
  RechargeAwardRender();
  ~RechargeAwardRender() override;
  ListView* GetAwardCells() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickDraw();
  std::unique_ptr<ListView> awards_;
};
