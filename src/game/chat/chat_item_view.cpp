/*
 * Lets the player pick an item from the bag or the worn equipment and opens its tip for the chat.
 * Loading the view builds the tab bar and grid, links them to the page buttons and subscribes to
 * item changes. Showing a tab then fills the grid and swaps the title images. An item change only
 * requests a flush, and the flush refills the tab in use. Release drops the widgets' owners, after
 * which the grid can be built again.
 */
#include "game/chat/chat_item_view.h"

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_view.h"
#include "game/bag/equip_data.h"
#include "game/common/res_path.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {
constexpr const char* kItemLayoutName = "chat_ui_cfg";
constexpr int kItemLayoutIndex = 3;
// Where the picker stands: above the chat window's input row.
constexpr Vec2 kItemPlace{120, 80};
}  // namespace

// ---- ChatItemGrid ----

ChatItemGrid::~ChatItemGrid() = default;

void ChatItemGrid::Reset() {
  tab_images_.clear();
  grid_.reset();
  tabbar_.reset();
}

void ChatItemGrid::Build(Node* parent, Vec2 tab_pos, Vec2 grid_pos, const Param& param, std::function<void(int)> on_tab) {
  // While a grid exists a further Build does nothing; Reset has to come first.
  if (!parent || grid_) return;
  tabbar_ = std::make_unique<Tabbar>();
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("Chat", "TabItemGroup") : std::vector<std::string>{};
  tabbar_->CreateWithNameList(parent, tab_pos.x, tab_pos.y, std::move(on_tab), names, false,
                              ResPath::GetTabbarBtn("btn_005"));
  tabbar_->SetSpaceInterval(kTabSpace);
  // grid_ is still null at this point, so a SetTabSelect reached through the tab callback would
  // only store the index.
  tabbar_->ChangeToIndex(1);
  tab_images_.clear();
  int k = 0;
  for (const RadioButton::Toggle& t : tabbar_->GetRadioButton().GetToggleList()) {
    ++k;
    if (Node* title = t.txt_title.get()) title->setVisible(false);
    Node* button = t.view.get();
    if (!button) {
      // The empty handle keeps the list in step with the tabs, so that entry k - 1 still belongs
      // to tab k.
      tab_images_.emplace_back();
      continue;
    }
    auto img = XUI::CreateImageView(button->getContentSize().width / 2, button->getContentSize().height / 2,
                                    ResPath::GetFTabbar(FormatText("chat_tab_bag_%s_normal", k)));
    img->setAnchorPoint({0.5f, 0.5f});
    tab_images_.emplace_back(button->addChild(std::move(img), 2));
  }
  grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam cp;
  cp.cell_count = param.cell_count;
  cp.col = param.col;
  cp.row = param.row;
  // The cells' own tips are off because SelectCellCallBack opens the tip itself, with the chat as
  // its origin.
  cp.is_show_tips = false;
  cp.itemRender = param.itemRender;
  grid_->CreateCells(cp);
  grid_->AddTo(parent, grid_pos.x, grid_pos.y, 1);
  grid_->SetSelectCallBack([this](BaseRender* cell, int) { SelectCellCallBack(cell); });
}

Node* ChatItemGrid::GetTabImage(int tab) const {
  if (tab < 1 || static_cast<size_t>(tab) > tab_images_.size()) return nullptr;
  return tab_images_[static_cast<size_t>(tab - 1)].get();
}

void ChatItemGrid::SetTabImages(int index) {
  // Index 2 gives tab 1 "chat_tab_bag_1_normal" and tab 2 "chat_tab_bag_2_select".
  const int shown = index == 0 ? 1 : index;
  for (size_t i = 0; i < tab_images_.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    if (auto* img = tab_images_[i].as<ImageView>())
      img->loadTexture(ResPath::GetFTabbar(FormatText(k == shown ? "chat_tab_bag_%s_select" : "chat_tab_bag_%s_normal", k)));
  }
}

void ChatItemGrid::SetTabSelect(int index) {
  // Stored even without a grid, because OnFlush and the item tip read it later.
  selcetec_index = index;
  if (!grid_) return;
  std::vector<ViewValue> list;
  if (index == 0 || index == 1) {
    if (ItemData::Instance)
      for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList())
        if (item) list.push_back(ViewValue::Object(*item));
  } else if (EquipData::Instance) {
    for (const auto& [slot, item] : EquipData::Instance->GetDataList()) list.push_back(ViewValue::Object(item));
  }
  BaseCell::RegisterItemType<ItemRecord>();
  grid_->SetDataList(list);
}

void ChatItemGrid::SelectCellCallBack(BaseRender* cell) {
  // Param::itemRender may supply another render class; a tap on one that is not a BaseCell is
  // ignored.
  auto* bc = dynamic_cast<BaseCell*>(cell);
  if (!bc || bc->GetCellItem().item_id <= 0) return;
  if (!ItemData::Config(bc->GetCellItem().item_id)) return;
  const ViewValue param = ViewValue::Map({{"selcetec_index", ViewValue(selcetec_index)}});
  if (ItemTipService::Instance) ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_CHAT_BAG, param);
}

// ---- ChatItemView ----

ChatItemView::ChatItemView() {
  texture_path_list = {"res/xui/chat.png"};
  config_tab.emplace_back(kItemLayoutName, kItemLayoutIndex, std::vector<int>{0});
  is_any_click_close = true;
  def_index = 1;
  // One subscription per picker: registering the same function object again adds nothing.
  on_change_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> cell, std::optional<int64_t> series, std::optional<int>) {
        OnItemDataListChange(type, id, cell, series);
      });
}

ChatItemView::~ChatItemView() {
  // The callback holds a plain this, so it must be gone before the object is. DeleteMe is called
  // here because virtual calls from the base destructor would no longer reach this class's
  // overrides.
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(on_change_);
  DeleteMe();
}

// The details of the change are dropped: whatever changed, the whole tab is filled again on the
// flush.
void ChatItemView::OnItemDataListChange(int, std::optional<int>, std::optional<int>, std::optional<int64_t>) {
  Flush(0, "item_datalist_change");
}

void ChatItemView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  Node* root = root_node.get();
  auto tab_ph = ph_list.find("ph_item_tabbar");
  auto grid_ph = ph_list.find("ph_item_grid");
  // Without the root or either placeholder nothing is built and no subscription is made.
  if (!root || tab_ph == ph_list.end() || grid_ph == ph_list.end()) return;
  ChatItemGrid::Param p;
  // 7 columns by 2 rows make 14 cells a page, so 70 cells fill the 5 pages. Change these constants
  // together.
  p.cell_count = kCellCount;
  p.col = kCols;
  p.row = kRows;
  item_grid_.Build(root, tab_ph->second.origin, grid_ph->second.origin, p, [this](int i) { ChangeToIndex(i); });
  tabbar = item_grid_.GetTabbar();
  page_radio_ = std::make_unique<RadioButton>();
  for (int i = 0; i < kPages; ++i) {
    auto it = node_t_list.find(FormatText("toggle_radio%d", i));
    auto* btn = it == node_t_list.end() ? nullptr : it->second.as<Button>();
    if (btn) page_radio_->AddToggle(btn, nullptr, nullptr, "res/xui/common/toggle_radio.png");
  }
  // The link runs both ways: a button turns the page here, and SetRadioBtn gives the grid the
  // buttons. The grid is looked up at each click, so a missing one is tolerated.
  page_radio_->SetSelectCallBack([this](int page) {
    if (BaseGrid* g = item_grid_.GetGrid()) g->ChangeToPage(page);
  });
  if (BaseGrid* g = item_grid_.GetGrid()) g->SetRadioBtn(page_radio_.get());
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(on_change_);
  root->setPosition(kItemPlace);
}

void ChatItemView::ShowIndexCallBack(int index) {
  // 0 and 1 both mean the bag, but the tab bar counts from 1.
  if (Tabbar* t = item_grid_.GetTabbar()) t->ChangeToIndex(index == 0 ? 1 : index);
  item_grid_.SetTabSelect(index);
  item_grid_.SetTabImages(index);
}

void ChatItemView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  if (param_t.count("item_datalist_change")) item_grid_.SetTabSelect(item_grid_.selcetec_index);
}

// The order matters: tabbar is a plain pointer to what Reset frees, so it is cleared first, and
// the grid lets go of the page buttons before either is destroyed.
void ChatItemView::ReleaseCallBack() {
  tabbar = nullptr;
  if (BaseGrid* g = item_grid_.GetGrid()) g->SetRadioBtn(nullptr);
  item_grid_.Reset();
  page_radio_.reset();
}
