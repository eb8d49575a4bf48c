// The recycle settings window: one tab per settings page, each page a column of areas, each
// area its tick boxes three to a row. A tick changes the model at once (and the open recycle
// window's preselection); closing the window, however it closes, sends every page word.
#include <cmath>

#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_views.h"
#include "game/bag/recycle_view.h"
#include "game/common/res_path.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"

namespace {

// What an area item and a box item draw: their place in the model, read again at each draw.
struct AreaRef {
  int page = 0;
  int area = 0;
};
// Carries the box's two model indexes and its label. The tick state is left out, because OnFlush
// asks the model for it.
struct BoxRef {
  int page_index = 0;
  int count_index = 0;
  std::string boxName;
};

// Looks up the page, then the area in it, and gives null if either is gone. The pointer leads into
// the model's data, so use it within the current draw and do not store it.
const BagData::AreaData* FindArea(const AreaRef& ref) {
  if (!BagData::Instance) return nullptr;
  const auto& pages = BagData::Instance->GetSettingPageData();
  auto p = pages.find(ref.page);
  if (p == pages.end()) return nullptr;
  auto a = p->second.find(ref.area);
  return a == p->second.end() ? nullptr : &a->second;
}

class RecycleSettingBoxItem : public BaseRender {
 public:
  static constexpr float kW = RecycleSettingItem::DefW / RecycleSettingItem::LineCount;
  RecycleSettingBoxItem() { SetContentSize(Size(kW, RecycleSettingItem::DefAttrH)); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Node* view = GetView();
    if (!view) return;
    auto box = XUI::CreateButton(0, 2, 26, 26, "", ResPath::GetCommon("tick_bg"));
    box->setName("btn_box");
    Node* b = view->addChild(std::move(box));
    node_t_list["btn_box"] = NodeRef(b);
    XUI::AddClickEventListener(b, [this] { OnClickBox(); });
    auto tick = XUI::CreateImageView(0, 2, ResPath::GetCommon("tick"));
    tick->setName("img_tick");
    node_t_list["img_tick"] = NodeRef(view->addChild(std::move(tick), 1));
    auto label = XUI::CreateText(30, 0, kW - 30, RecycleSettingItem::DefAttrH, TextHAlign::Left, "", 18);
    label->setName("lbl_box_name");
    node_t_list["lbl_box_name"] = NodeRef(view->addChild(std::move(label)));
  }
  void OnFlush() override {
    const BoxRef* r = data_.AsObject<BoxRef>();
    if (!r) return;
    // A box with no stored value counts as unticked; only a value of 1 shows the tick.
    const bool on = BagData::Instance && BagData::Instance->GetRecycleSettingBoxData(r->page_index, r->count_index).value_or(0) == 1;
    if (Node* t = node_t_list["img_tick"].get()) t->setVisible(on);
    if (auto* l = dynamic_cast<Label*>(node_t_list["lbl_box_name"].get())) l->setString(r->boxName);
  }
  // No selection frame is drawn, as the tick is the only mark a box shows.
  void CreateSelectEffect() override {}

 private:
  void OnClickBox() {
    const BoxRef* r = data_.AsObject<BoxRef>();
    Node* t = node_t_list["img_tick"].get();
    if (!r || !t) return;
    // The tick is flipped first and its new state is what gets stored: a visible tick is hidden
    // and 0 goes to the model. The order of these two lines therefore matters.
    t->setVisible(!t->isVisible());
    if (BagCtrl::Instance) BagCtrl::Instance->ChangeRecycleSetting(r->page_index, r->count_index, t->isVisible() ? 1 : 0);
  }
};

}  // namespace

// ---------------------------------------------------------------------------- area item

RecycleSettingItem::RecycleSettingItem() { SetContentSize(Size(DefW, DefH)); }
RecycleSettingItem::~RecycleSettingItem() { grid_.reset(); }

void RecycleSettingItem::CreateChild() {
  BaseRender::CreateChild();
  Node* view = GetView();
  if (!view) return;
  // A provisional place for the header; OnFlush moves it once the number of rows is known.
  auto header = XUI::CreateText(10, DefH - DefUpH, DefW - 20, DefUpH, TextHAlign::Left, "", 20);
  header->setName("lbl_area_name");
  node_t_list["lbl_area_name"] = NodeRef(view->addChild(std::move(header)));
}

void RecycleSettingItem::OnFlush() {
  const AreaRef* ref = data_.AsObject<AreaRef>();
  const BagData::AreaData* area = ref ? FindArea(*ref) : nullptr;
  if (!area) return;
  const int n = static_cast<int>(area->area_list.size());
  // Rounds up to whole rows: with three to a row, 7 boxes give (7 + 2) / 3 = 3 rows, and no boxes
  // give 0.
  const int rows = (n + LineCount - 1) / LineCount;
  const float height = rows * (DefAttrH + DefAttrIt);
  if (!grid_) {
    grid_ = std::make_unique<GridScrollEx>();
    GridScrollEx::Param p;
    p.w = DefW;
    // An area without boxes has a height of 0, so the grid is given at least 1.
    p.h = std::max(height, 1.0f);
    p.columns = LineCount;
    p.row_height = DefAttrH + DefAttrIt;
    p.max_count = n;
    p.step = 0;
    p.itemRender = [] { return std::make_unique<RecycleSettingBoxItem>(); };
    grid_->Create(p);
    grid_->AddTo(GetView(), 0, 0);
  }
  std::vector<ViewValue> boxes;
  for (const auto& box : area->area_list) boxes.push_back(ViewValue::Object(BoxRef{box.page_index, box.count_index, box.row.boxName}));
  grid_->SetDataList(std::move(boxes));
  // The grid fills the item from y 0 up to height, and the header strip of DefUpH lies on top of
  // it, hence the header's new y below.
  SetContentSize(Size(DefW, DefUpH + height));
  if (auto* header = dynamic_cast<Label*>(node_t_list["lbl_area_name"].get())) {
    header->setString(area->area_cfg ? area->area_cfg->areaName : "");
    header->setPosition(10, height);
  }
  // Must come after SetContentSize, because the window's LayPage reads this item's size to place
  // it and the items around it.
  if (on_resize) on_resize();
}

// ---------------------------------------------------------------------------- settings window

RecycleSettingView::RecycleSettingView() : XuiBaseView(ViewName::RecycleSetting) {
  is_modal = true;
  is_any_click_close = true;
  // One above the recycle window's zorder of 1, since this window is opened from that one.
  zorder = 2;
  def_index = 1;
  texture_path_list = {"res/xui/bag.png"};
  config_tab = {{"bag_ui_cfg", 7, {0}}};
}

RecycleSettingView::~RecycleSettingView() { DeleteMe(); }

void RecycleSettingView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1 || !BagData::Instance) return;
  maxPage_ = BagData::Instance->GetMaxPage();
  Node* panel = GetWidget("layout_recycle_setting");
  auto bar_ph = ph_list.find("ph_setting_tabbar");
  auto list_ph = ph_list.find("ph_setting_list");
  // If the panel or either placeholder is missing, no tabs or lists are made; lists_ stays empty
  // and OnFlush then skips every page.
  if (!panel || bar_ph == ph_list.end() || list_ph == ph_list.end()) return;
  std::vector<std::string> names = Language::Instance ? Language::Instance->List("Bag", "SettingTabNameList") : std::vector<std::string>{};
  // Makes one name per page: missing names become blank tabs and surplus ones are dropped. The max
  // keeps a negative count from turning into a huge size.
  names.resize(static_cast<size_t>(std::max(0, maxPage_)));
  tabbar_ = std::make_unique<Tabbar>();
  // One tab per page across the bar's place: as narrow as the pages' count asks, so that the
  // row stays inside the window.
  constexpr float kTabSpace = 1;
  const Size bar = bar_ph->second.size;
  // At least 1, so that the division below is never by zero.
  const float pages = static_cast<float>(std::max(1, maxPage_));
  // For a bar 400 wide and 4 pages, (400 - 3) / 4 is 99.25, floored to 99; four tabs and three
  // gaps then take 399. A narrower default width wins over this result.
  tabbar_->SetStandInToggleSize(
      Size(std::min(kDefaultToggleSize.width, std::floor((bar.width - (pages - 1) * kTabSpace) / pages)), bar.height));
  tabbar_->CreateWithNameList(panel, bar_ph->second.origin.x, bar_ph->second.origin.y, [this](int i) { SelectTabCallBack(i); },
                              names, false, ResPath::GetFBag("tab_normal"));
  tabbar_->SetSpaceInterval(kTabSpace);
  const Rect at = list_ph->second;
  // Pages count from 1, like the tab indexes, so SelectTabCallBack can compare the two directly.
  // All the lists share one rectangle.
  for (int page = 1; page <= maxPage_; ++page) {
    auto view = XUI::CreateScrollView(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical);
    view->setName("list_view" + std::to_string(page));
    // The panel owns the scroll view; the map only refers to it, so users of the reference test it
    // first.
    lists_[page].view = NodeRef(panel->addChild(std::move(view), 5));
  }
  if (Node* b = GetWidget("btn_sure")) XUI::AddClickEventListener(b, [this] { Close(); }, true);
  tabbar_->ChangeToIndex(1);
  // The lists are all created on the same spot, so this hides all but page 1 whether or not
  // ChangeToIndex calls back.
  SelectTabCallBack(1);
}

void RecycleSettingView::ShowIndexCallBack(int) { Flush(); }

void RecycleSettingView::SelectTabCallBack(int index) {
  for (auto& [page, list] : lists_)
    if (Node* v = list.view.get()) v->setVisible(page == index);
}

void RecycleSettingView::OnFlush(const XuiFlushParam&, int) {
  if (!BagData::Instance) return;
  for (const auto& [page, areas] : BagData::Instance->GetSettingPageData()) {
    auto it = lists_.find(page);
    if (it == lists_.end()) continue;
    PageList& list = it->second;
    auto* scroll = list.view.as<ScrollView>();
    if (!scroll) continue;
    size_t k = 0;
    for (const auto& [area, data] : areas) {
      // Area items are reused: k counts the areas handled so far, and an item is created only when
      // the page has none left. A second flush with the same 5 areas creates nothing.
      if (k == list.items.size()) {
        auto item = std::make_unique<RecycleSettingItem>();
        // The callback is set before the data, so that no draw of the item can miss it.
        item->on_resize = [this, page = page] { LayPage(page); };
        item->AddTo(scroll->getInnerContainer());
        list.items.push_back(std::move(item));
      }
      list.items[k]->SetData(ViewValue::Object(AreaRef{page, area}));
      ++k;
    }
    // Places the items with the sizes they have now; each one asks for another layout through
    // on_resize when its draw fixes its real height.
    LayPage(page);
  }
}

// Areas stack from the top, kItemSpace apart; the list scrolls when they are taller than it.
void RecycleSettingView::LayPage(int page) {
  auto it = lists_.find(page);
  if (it == lists_.end()) return;
  auto* scroll = it->second.view.as<ScrollView>();
  if (!scroll) return;
  float total = 0;
  for (const auto& item : it->second.items) total += item->GetContentSize().height + kItemSpace;
  scroll->setInnerContainerSize(Size(scroll->getContentSize().width, total));
  // The height is read back instead of using total, because the scroll view may keep its container
  // at least as tall as itself. A short page then still starts at the top.
  float y = scroll->getInnerContainerSize().height;
  for (const auto& item : it->second.items) {
    // Positions are lower edges, so the height comes off first: in a container 300 high with a gap
    // of 10, items 120 and 80 high land at y 180 and 90.
    y -= item->GetContentSize().height;
    item->SetPosition(0, y);
    y -= kItemSpace;
  }
}

// The pointers are borrowed; they are valid until ReleaseCallBack clears the lists. An unknown
// page gives an empty list.
std::vector<RecycleSettingItem*> RecycleSettingView::page_items(int page) const {
  std::vector<RecycleSettingItem*> out;
  auto it = lists_.find(page);
  if (it != lists_.end())
    for (const auto& item : it->second.items) out.push_back(item.get());
  return out;
}

Node* RecycleSettingView::page_list(int page) const {
  auto it = lists_.find(page);
  return it == lists_.end() ? nullptr : it->second.view.get();
}

void RecycleSettingView::HandleDataSave() {
  if (BagCtrl::Instance) BagCtrl::Instance->SaveRecycleSettingData();
}

void RecycleSettingView::CloseCallBack() { HandleDataSave(); }

void RecycleSettingView::ReleaseCallBack() {
  // Destroys the area items together with their on_resize callbacks, which hold a pointer to this
  // window.
  lists_.clear();
  tabbar_.reset();
  maxPage_ = 0;
}
