#pragma once
// ChargeFirstView: the first-recharge window under ViewName::ChargeFirst (layout charge_ui_cfg
// record 1, for every tab). Page 1 shows the three first-recharge day awards; pages 2 and 3,
// reached by opening the window at tab 2 or 3 (its tab bar has the one tab of page 1), show the
// day awards of further gear 1 and 2. A day of the day list shows its six award cells, its
// showcase (a left and a right element by kind, with the notice picture and frames their marks
// choose) and either the three recharge buttons or the claim button. A claim only asks: the
// window changes with the server's next information message, which returns page 1 to day 1.
//
// The state of a further gear's day, on a page refresh and on a tap alike, is judged by the
// server's counted recharge (GetFirstChargeOnesStatus), never by the role's gold: gold is spent
// and earned in play and says nothing of what was recharged.
#include <array>
#include <memory>
#include <string>

#include "game/common/common_func.h"
#include "game/common/xui_base_view.h"

class ListView;
class NumberBar;
class Tabbar;
class BaseCell;

class ChargeFirstView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "charge_ui_cfg";
  static constexpr int kCells = 6;
  static constexpr int kRechargeButtons = 3;
  // The first load's right-side effect and its scale.
  static constexpr int kFirstRightEffect = 531;
  static constexpr float kFirstRightEffectScale = 0.6f;

  ChargeFirstView();
  ~ChargeFirstView() override;

  // The page shown: 1 the first-recharge days, 2 and 3 the further gears.
  int gearIndx = 1;
  // The day selected, 1 to 3.
  int cur_index = 1;

  // Draws a page in its six steps; on page 1 it selects day 1.
  void ShowPage(int page);
  // A tap on day `day` of the day list.
  void SelectDayItemCallback(int day);
  void OnClickGetReward();
  // Recharge button i (from 1): the recharge store, the primordial gift, the month card.
  void OnClickRecharge(int i);
  // The tab's red dot: any first-recharge day claimable.
  void FlushTabRemind();

  ListView* GetDayList() const { return day_list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  BaseCell* GetCell(int i) const;
  // The notice picture's path, the marks of the last showcase drawn.
  std::string GetNoticePath() const;
  // A showcase element by name ("right_effect", "right_head", "right_bubble", "right_pic",
  // "right_monster", "right_cloth", "left_monster", "left_weapon", "left_cloth",
  // "left_effect", "head_frame", "bubble_frame"), or null before the first load.
  Node* GetShowNode(const std::string& name) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void CreateDayList();
  void CreateCells();
  void CreateRechargeButtons();
  void CreateShowcase();
  // The six cells show these awards (the rest empty).
  void ShowAwards(const std::vector<CommonFunc::AwardData>& awards);
  void SetRechargeVisible(bool visible);
  // The claim button's look: shown, enabled, pressed scale, and its picture.
  void SetClaimButton(bool shown, bool enabled, bool press_scale, const char* image);
  void DrawShowcase(int day);
  void SetNotice(const std::string& name);

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> day_list_;
  std::array<std::unique_ptr<BaseCell>, kCells> cells_;
  std::array<std::unique_ptr<NumberBar>, kRechargeButtons> rmb_bars_;
  // Showcase elements; the two floating groups rise and sink for as long as the window lives.
  NodeRef right_float_, left_float_;
  NodeRef right_effect_, right_head_, right_bubble_, right_pic_, right_monster_, right_cloth_;
  NodeRef left_monster_, left_weapon_, left_cloth_, left_effect_;
  NodeRef head_frame_, bubble_frame_;
  std::string notice_;
};
