#pragma once
// ChargeEveryDayView: the daily recharge window under ViewName::ChargeEveryDay. Its frame
// (charge_ui_cfg record 11) holds the tab bar of the five families; the tabs' layouts are
// records 2, 7, 8, 9 and 10, loaded the first time each tab shows. The bar hides the toggles of
// families that are closed (a window opened at a hidden tab still shows that tab) and carries a
// red dot per family, redrawn on every reminder change. The daily, three-day and single gear
// tabs list their rows (AwardInfoListRender): a reached row claims with its button, and the row
// changes only with the family's next state message. The recharge gift tab shows its grades as
// cards in a strip between two arrows; the multi-stage tab one picture tab per stage with the
// stage's days below.
//
// The window's first layout load after it was made or released clears the model's login flag;
// a reopening within the release delay does not.
#include <memory>

#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class ListView;
class NumberBar;
class Tabbar;

// An award cell of a row: the item's quality effect over the frame "img_frame", no selection.
class ChargeEveryDayGridCell : public BaseCell {
 public:
  ChargeEveryDayGridCell();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
};

// One row of the daily, three-day or single gear list (a ChargeEveryDayData::GradeRow or
// HaoLiRow): its amount or day, its awards and its claim button or claimed mark.
class AwardInfoListRender : public BaseRender {
 public:
  // 0 not reached, 1 claimable, 2 claimed.
  static int RowCode(const ViewValue& data);
  AwardInfoListRender();
  ~AwardInfoListRender() override;
  void OnClickDraw();
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// A recharge gift card: one grade of CumulativeChargeCfg.awardLib with its awards (the rows for
// every profession and the role's own), its amount in yuan, the role's progress and the claim
// button while the grade is not yet claimed.
class RechargeGiftItemRender : public BaseRender {
 public:
  static constexpr int kCols = 3, kRows = 2;
  RechargeGiftItemRender();
  ~RechargeGiftItemRender() override;
  void OnClickGet();
  BaseGrid* GetGrid() const { return grid_.get(); }
  NumberBar* GetNumber() const { return num_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<NumberBar> num_;
};

// An award of a multi-stage day row: the item's quality effect, no selection.
class MultiChargeGridCell : public BaseCell {
 public:
  MultiChargeGridCell();

 protected:
  void CreateSelectEffect() override {}
};

// One day row of the selected multi-stage stage (a ChargeEveryDayData::MultiRow): the awards of
// the current column, the stage's amount, the day and what the player can do about it.
class MultiAwardInfoRender : public BaseRender {
 public:
  MultiAwardInfoRender();
  ~MultiAwardInfoRender() override;
  void OnClickGetBtn();
  void OnClickGoTo();
  ListView* GetAwardList() const { return awards_.get(); }
  NumberBar* GetNumber() const { return num_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
  std::unique_ptr<NumberBar> num_;
};

class ChargeEveryDayView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "charge_ui_cfg";
  static constexpr int kFrameLayout = 11;
  static constexpr int kTabs = 5;
  static constexpr float kTabSpace = 10;

  ChargeEveryDayView();
  ~ChargeEveryDayView() override;

  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetList(int tab) const;
  // Whether tab `tab`'s toggle shows, and its dot.
  bool IsTabShown(int tab) const;
  void OnClickGotoCost();
  void OnClickSingleGotoCost();

  // ---- recharge gift tab ----
  // Set-up at the tab's layout load: the card strip, the arrows and their dots; grade 1 selected.
  void InitRGView();
  // Gives the strip every grade and brings the first grade worth seeing to its left edge (or,
  // once, the grade the opening asked for with jump_index). The selected grade stays.
  void OnFlushGiftView();
  void ReleaseRGCallBack();
  void OnClickBtnLeft();
  void OnClickBtnRight();
  void refreshRGRemind();
  int GetSelectHaoLiIndex() const { return selectHaoLiIndex; }
  ListView* GetGiftList() const { return gift_list_.get(); }

  // ---- multi-stage tab ----
  // Set-up at the tab's layout load: the day list, the stage tabs and the 1 s time quest.
  void InitMultiStageView();
  // Shows `stage` (the selected one when none is given): its sorted days, today's recharge and
  // the stage dots of the last count.
  void MultiSelectCallBack(std::optional<int> stage = std::nullopt);
  void ReleaseMultiStageCallBack();
  void FlushMultiChargeRed();
  int GetMultiCurIndex() const { return cur_index; }
  ListView* GetMultiList() const { return multi_list_.get(); }
  Tabbar* GetMultiTabbar() const { return multi_tabbar_.get(); }
  bool HasMultiTimeQuest() const { return multi_quest_ != 0; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ApplyTabVisibility();
  void DrawTabDots();
  // The row layout `row` of a tab as an item layout at (0, 0), and the tab's page; null when no
  // tab's layout holds it.
  Node* RowRecord(const char* row, LayoutRecord& item) const;
  std::unique_ptr<ListView> MakeList(const char* area, const char* row);
  void FillDaily();
  void FillThreeDay();
  void FillSingle();

  void UpdateMultiTime();

  int selectHaoLiIndex = 1;
  std::unique_ptr<ListView> gift_list_;
  int cur_index = 1;
  std::unique_ptr<ListView> multi_list_;
  std::unique_ptr<Tabbar> multi_tabbar_;
  QuestHandle multi_quest_ = 0;

  ScopedEvent remind_event_;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> daily_list_, tday_list_, single_list_;
  int tab_count_ = 0;
};
