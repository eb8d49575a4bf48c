#pragma once
// ChargeEveryDayView: the daily recharge window under ViewName::ChargeEveryDay. Its frame
// (charge_ui_cfg record 11) holds the tab bar of the five families; the tabs' layouts are
// records 2, 7, 8, 9 and 10, loaded the first time each tab shows. The bar hides the toggles of
// families that are closed (a window opened at a hidden tab still shows that tab) and carries a
// red dot per family, redrawn on every reminder change. The daily, three-day and single gear
// tabs list their rows (AwardInfoListRender): a reached row claims with its button, and the row
// changes only with the family's next state message.
//
// The window's first layout load after it was made or released clears the model's login flag;
// a reopening within the release delay does not.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class ListView;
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

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ApplyTabVisibility();
  void DrawTabDots();
  std::unique_ptr<ListView> MakeList(const char* area, const char* row);
  void FillDaily();
  void FillThreeDay();
  void FillSingle();

  ScopedEvent remind_event_;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> daily_list_, tday_list_, single_list_;
  int tab_count_ = 0;
};
