#pragma once
// LingLongExploreHuntView: the window of a library hunt, written once for both hunts
// (LingLongExploreView and LingLongExploreTwoView are its two instances, which differ by their
// hunt's traits). Its countdown, the 12-cell prize grid with what is left of each prize, the
// server's draw count against the cap, three draw buttons with their costs, and two tabs: the
// cumulative awards with the recycle rows, and the world records. Its warehouse button is where
// the drawn items fly.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

struct LingLongHuntTraits;
class Alert;
class BaseGrid;
class ListView;
class NumberBar;
class Tabbar;

class LingLongExploreHuntView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "ling_long_explore";
  static constexpr int kHuntLayout = 1;
  static constexpr int kPrizeCells = 12, kPrizeCols = 4, kPrizeRows = 3;
  static constexpr int kDrawButtons = 3;
  static constexpr int kStoreEffect = 35;
  // A cumulative award list this tall or less shows everything: no arrow.
  static constexpr float kArrowListHeight = 180;

  explicit LingLongExploreHuntView(const LingLongHuntTraits& traits);
  ~LingLongExploreHuntView() override;

  using XuiBaseView::GetWidget;
  // The warehouse button, where the drawn items fly.
  Node* GetWidget() const;

  // Draw button `index` (1 to 3): the confirmation first when the keys are some but too few.
  void OnClickDraw(int index);
  void SelectTab(int index);
  int64_t GetRemainTime() const { return remain_time_; }
  const std::optional<std::string>& ConfirmText(int index) const { return confirm_[static_cast<size_t>(index - 1)]; }
  BaseGrid* GetPrizeGrid() const { return prize_grid_.get(); }
  ListView* GetAddUpList() const { return add_up_list_.get(); }
  ListView* GetWorldList() const { return world_list_.get(); }
  ListView* GetRecycleList() const { return recycle_list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  Alert* GetAlert() const { return alert_.get(); }
  Node* GetArrow() const { return arrow_.get(); }
  NumberBar* GetCapNumber() const { return cap_number_.get(); }

  int cur_grade = 1;

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void CreatePrizeGrid();
  std::unique_ptr<ListView> CreateList(const char* ph_name, const char* item_name, bool from_bottom,
                                       std::unique_ptr<BaseRender> (*make)());
  void CreateTabbar();
  void CreateCapNumber();
  void BindButtons();
  void CreateArrow();
  void FlushAll();
  void FlushCosts();
  void FlushRecycle();
  void FlushStoreEffect();
  void OnAddUpListEvent();
  void OnTimer();
  void CancelTimer();
  void Draw(int index);

  const LingLongHuntTraits& traits_;
  std::unique_ptr<BaseGrid> prize_grid_;
  std::unique_ptr<ListView> add_up_list_;
  std::unique_ptr<ListView> world_list_;
  std::unique_ptr<ListView> recycle_list_;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<NumberBar> cap_number_;
  std::unique_ptr<Alert> alert_;
  NodeRef arrow_;
  std::array<std::optional<std::string>, kDrawButtons> confirm_{};
  QuestHandle timer_ = 0;
  int64_t remain_time_ = 0;
};

class LingLongExploreView : public LingLongExploreHuntView {
 public:
  LingLongExploreView();
};
