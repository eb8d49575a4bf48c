#pragma once
// ChatItemView: the item picker beside the chat inputs: the bag's items (tab 1) or the worn
// equipment (tab 2) in a paged grid; a tap opens the item tip for chat, from which the item
// goes into the chat input. A bag change while the picker is closed waits for its next showing.
//
// ChatItemGrid is the grid with its tab bar; the quick input panel builds one of its own with
// other sizes.
#include <memory>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_grid.h"

class RadioButton;

class ChatItemGrid {
 public:
  static constexpr float kTabSpace = 2;
  struct Param {
    int cell_count = 0;
    int col = 1;
    int row = 1;
    BaseGrid::RenderFactory itemRender;  // empty: the kit's cell
  };
  ChatItemGrid() = default;
  ChatItemGrid(const ChatItemGrid&) = delete;
  ChatItemGrid& operator=(const ChatItemGrid&) = delete;
  ~ChatItemGrid();

  // The tab bar at tab_pos and the grid at grid_pos under parent; on_tab runs on a tab click.
  void Build(Node* parent, Vec2 tab_pos, Vec2 grid_pos, const Param& param, std::function<void(int)> on_tab);
  // The bag's records for 0 and 1, a copy of the worn equipment for any other index, packed from
  // cell 0 in the order the source is walked.
  void SetTabSelect(int index);
  // The shown tab (0 counts as 1) gets the selected title image, the others the normal one.
  void SetTabImages(int index);
  // Nothing for an empty cell or an item without config; else the item tip for chat.
  void SelectCellCallBack(BaseRender* cell);
  bool IsBuilt() const { return grid_ != nullptr; }
  // Drops the tab bar and the grid (their widgets go with the window's release).
  void Reset();
  int selcetec_index = 1;
  BaseGrid* GetGrid() const { return grid_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  Node* GetTabImage(int tab) const;

 private:
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<BaseGrid> grid_;
  std::vector<NodeRef> tab_images_;
};

class ChatItemView : public XuiBaseView {
 public:
  static constexpr int kCellCount = 70;
  static constexpr int kCols = 7;
  static constexpr int kRows = 2;
  static constexpr int kPages = 5;

  ChatItemView();
  ~ChatItemView() override;

  void SetTabSelect(int index) { item_grid_.SetTabSelect(index); }
  void SelectCellCallBack(BaseRender* cell) { item_grid_.SelectCellCallBack(cell); }
  void OnItemDataListChange(int change_type, std::optional<int> item_id, std::optional<int> item_index,
                            std::optional<int64_t> series);
  const ChatItemGrid& GetItemGrid() const { return item_grid_; }
  int GetSelectIndex() const { return item_grid_.selcetec_index; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void OpenCallBack() override { PlayOpenCloseSound(); }
  void CloseCallBack() override { PlayOpenCloseSound(); }
  void ReleaseCallBack() override;

 private:
  ChatItemGrid item_grid_;
  std::unique_ptr<RadioButton> page_radio_;
  std::shared_ptr<ItemData::ChangeFn> on_change_;
};
