#pragma once
// The boss card manual's window, made by BossIllustratedCtrl:
//
//   boss_illustrated_view.cpp      BossIllustratedView: the window, its flush keys and the overview
//                                  tab (the groups, the chosen group's cards and bag cards, the
//                                  manual's total attributes)
//   boss_illustrated_view_eat.cpp  the devour tab of the same window: one card fed with other
//                                  cards of its group
//   boss_illustrated_renders.cpp   the renders the manual's windows share
//
// The window has no tab bar: the overview leads to the devour tab by a click on an activated
// card, the devour tab back by its card frame, its select button or a click outside.
#include <memory>
#include <optional>
#include <vector>

#include "game/boss_illustrated/boss_illustrated_data.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class GridScroll;
class GridScrollEx;
class ListView;
class ProgressBar;

// The manual window's two tabs (it has no tab bar, so they are its own numbers).
namespace TabIndex {
inline constexpr int bossillustrated_preview = 1;
inline constexpr int bossillustrated_eat = 2;
}  // namespace TabIndex

// Guide nodes: the second and the third card of the overview's card grid.
namespace NodeName {
inline constexpr const char* BossCard1 = "BossCard1";
inline constexpr const char* BossCard3 = "BossCard3";
}  // namespace NodeName

class BossIllustratedView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "boss_illustrated_ui_cfg";
  static constexpr int kBagCells = 80;
  static constexpr int kBagColumns = 4;
  static constexpr int kBagRows = 4;
  static constexpr float kGroupRowHeight = 125;
  static constexpr float kCardRowHeight = 231;
  static constexpr float kAttrGap = 13;
  static constexpr int kEatCells = 26;
  static constexpr int kEatColumns = 13;

  BossIllustratedView();
  ~BossIllustratedView() override;

  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;
  void OnCloseHandler() override;

  // ---- overview ----
  void SelectGroupCallback(BaseRender* row);
  void OnClickSeclect(BaseRender* render);
  void OnPreviewFlush();
  void UpdateRemind();

  // ---- devour tab ----
  void SelectIllustrated(const std::optional<BossIllustratedCard>& record);
  void UpdateItem(const BossIllustratedCard& record);
  void SetSelectAllItem();
  void UpdatEatExp(int64_t added);
  // A click on a devour cell (from 0): a filled cell joins or leaves the selection.
  void ToggleEatCell(int index);
  void OnSelectQuality(int value);
  void OnEatUpGrade();
  void FlushEatItem();
  void OnClickSelect();

  int n_seclect = 1;
  std::optional<BossIllustratedCard> item_data;
  std::vector<ItemRecord> item_eat_group;
  int seclect_quality = BossIllustratedData::QualityType::All;
  bool dropdown_shown = false;

  bool IsPreviewBuilt() const { return preview_built_; }
  bool IsEatBuilt() const { return eat_built_; }
  ListView* group_list() const { return group_list_.get(); }
  GridScroll* card_grid() const { return card_grid_.get(); }
  BaseGrid* bag_grid() const { return bag_grid_.get(); }
  ListView* total_list() const { return total_list_.get(); }
  GridScrollEx* eat_grid() const { return eat_grid_.get(); }
  ListView* cur_attr_list() const { return cur_attr_list_.get(); }
  ListView* next_attr_list() const { return next_attr_list_.get(); }
  ProgressBar* eat_bar() const { return eat_bar_.get(); }
  ProgressBar* preview_bar() const { return preview_bar_.get(); }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitPreview();
  void InitEat();
  void RemindChange(const std::string& remind_name, int num);
  // The bag cards a card may devour under the current filter, the first kEatCells.
  std::vector<ItemRecord> EatList() const;
  void FillEatGrid();
  void RecountSelection();

  bool preview_built_ = false;
  bool eat_built_ = false;
  std::unique_ptr<ListView> group_list_;
  std::unique_ptr<GridScroll> card_grid_;
  std::unique_ptr<BaseGrid> bag_grid_;
  std::unique_ptr<ListView> total_list_;
  std::unique_ptr<GridScrollEx> eat_grid_;
  std::unique_ptr<ListView> cur_attr_list_;
  std::unique_ptr<ListView> next_attr_list_;
  std::unique_ptr<ProgressBar> eat_bar_;
  std::unique_ptr<ProgressBar> preview_bar_;
  ScopedEvent remind_change_;
};

// A group of the manual: its share of activated slots, its title and its red dot. Its position
// in the list (from 1) is the group number.
class BossGroupRender : public BaseRender {
 public:
  bool show_remind = true;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override;
};

// One slot: the card's quality frame, the boss head, level and name; a locked slot is grey.
class BossIllustratedRender : public BaseRender {
 public:
  bool show_remind = true;
  const BossIllustratedCard* Card() const { return data_.AsObject<BossIllustratedCard>(); }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A bag card: a dot when it is better than its slot's card; its tip asks to put it on.
class SelectItemBagRender : public BaseCell {
 public:
  SelectItemBagRender();

 protected:
  void CreateChild() override;
  void FlushCallBack() override;
  void OnClick() override;
  void CreateSelectEffect() override;

 private:
  NodeRef remind_;
};

// An attribute row of the total list.
class AttrItemRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// An attribute row with its rise mark; `second_colour` draws the value in the second colour.
class AttrItemTipsRender : public BaseRender {
 public:
  explicit AttrItemTipsRender(bool second_colour = false) : second_colour_(second_colour) {}

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
  bool second_colour_;
};

// The same row centred (the locked-card tip).
class AttrItemCenterTipsRender : public AttrItemTipsRender {
 public:
  using AttrItemTipsRender::AttrItemTipsRender;

 protected:
  void OnFlush() override;
};
