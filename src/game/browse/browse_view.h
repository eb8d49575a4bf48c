#pragma once
// BrowseView: the lookup window (view "Browse"): the looked-up player's character and name, a
// column of page tabs and one equipment page at a time, from what the lookup model holds. The
// pages come in two groups: the circle group (the worn equipment of the four circle tiers) in
// the narrower frame, and the special group (the four saints' sets and the dragon emperor's) in
// the wider one, with the panel layout_jump_2 shown. A tap on a piece opens the item tip in its
// other-player mode; the window changes nothing on the server.
//
// The window reads the model when it loads, when it opens and when a page is shown, so a new
// answer while it is open shows at the next page change (the cells) or the next open (the
// character and the name). Reopened before its release it starts again at tab 1 of the group on
// show; after the release it starts in the circle group.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/browse/browse_data.h"
#include "game/common/xui_base_view.h"

class BaseGrid;
class BaseRender;
class ListView;
class RoleDisplay;
class SpecialEquipRender;

namespace ViewName {
inline constexpr const char* Browse = "Browse";
}  // namespace ViewName

class BrowseView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "browse_ui_cfg";
  static constexpr int kPages = BrowseData::EquipType::LH;
  // The dragon emperor's position kept apart on its own button.
  static constexpr int kLongHuangButtonPos = 14;
  static constexpr float kTabInterval = 4;

  BrowseView();
  ~BrowseView() override;

  // Shows a page, switching the group (and the frame) when the page is of the other one.
  void ChangeLayout(int page);

  int showEquipType = BrowseData::EquipType::Circle1;
  bool isShowSiSheng = false;
  bool is_ZhuanShen = true;

  // What tests and the gallery look at.
  BaseGrid* GetGrid(int page) const;
  SpecialEquipRender* GetSpecialRender(int page, int n) const;  // n from 1
  ListView* GetTabList() const { return tab_list_.get(); }
  RoleDisplay* GetRoleDisplay() const { return role_display_.get(); }
  const ItemRecord* GetLongHuangItem() const { return lh_item_ ? &*lh_item_ : nullptr; }
  // The page key of each cell of a grid page, in cell order (a cell whose placeholder is missing
  // is left out).
  const std::vector<int>& GetGridKeys(int page) const;

  void OnClickEquipCell(BaseRender* cell);
  void OnClickLongHuang();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  struct Page {
    NodeRef container;
    std::unique_ptr<BaseGrid> grid;
    std::vector<int> keys;  // grid pages: the page key of each cell
    std::vector<std::unique_ptr<SpecialEquipRender>> renders;
  };
  void BuildPages();
  void BuildGridPage(int page, const char* container, const std::string& ph_prefix, int cells, int ph_offset);
  void BuildRenderPage(int page, const char* container, const std::string& ph_prefix, int cells, const char* cell_layout);
  void StyleCells(int page);
  void CreateRoleDisplay();
  void FlushRole();
  void CreateTabList();
  void FillTabs();
  void OnSelectTab(int index);
  // The narrower circle frame or the wider special one, with its close button.
  void SetFrameForm(bool special);
  void FillPage(int page);
  void BindButtons();
  Page& PageAt(int page) { return pages_[static_cast<size_t>(page - 1)]; }
  const Page& PageAt(int page) const { return pages_[static_cast<size_t>(page - 1)]; }

  std::array<Page, kPages> pages_;
  std::unique_ptr<ListView> tab_list_;
  std::unique_ptr<RoleDisplay> role_display_;
  std::optional<ItemRecord> lh_item_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
