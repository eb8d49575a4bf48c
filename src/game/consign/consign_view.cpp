// The older consignment window: frame, market tab, sell tab and their rows.
#include "game/consign/consign_view.h"

#include <algorithm>
#include <cctype>

#include "config/text/text_tables.h"
#include "game/audio/audio_manager.h"
#include "game/common/equip_tip.h"
#include "game/bag/bag_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/consign/consign_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Draw order where these share a parent: cells, then lists, then the drop-down. BuyItemInit puts
// the click-catching layer at kChoiceZ - 1, so it covers the lists but stays under the drop-down.
constexpr int kListZ = 100, kChoiceZ = 300, kCellZ = 50;
constexpr float kPriceFontSize = 22, kListGap = 2;
constexpr Color3B kRed{255, 39, 39};
constexpr Color3B kGrey{204, 204, 204};

// Gives an empty string while the language tables are not there, so callers can use the result
// without a check.
std::string CText(const char* key) { return Language::Instance ? Language::Instance->Text("Consign", key) : ""; }

// A null node, or one that is not a Label, is skipped, so widget lookups can be passed in
// unchecked. Without a color the label keeps the one it has.
void SetLabel(Node* node, const std::string& text, std::optional<Color3B> color = std::nullopt) {
  if (auto* l = dynamic_cast<Label*>(node)) {
    l->setString(text);
    if (color) l->setTextColor(Color4B{color->r, color->g, color->b, 255});
  }
}

Node* RenderNode(XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

// Returns the value of the first condition of this kind, and 0 when the item has none; LevelText
// relies on that 0 meaning "no requirement".
int64_t Cond(const ItemConfigRecord& cfg, int cond) {
  for (const ItemUseCond& c : cfg.conds.value_or(std::vector<ItemUseCond>{}))
    if (c.cond == cond) return c.value;
  return 0;
}

void SetName(Node* node, const ItemConfigRecord& cfg) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, ConsignView::ItemName(cfg), ConsignView::kNameFontSize);
}

// Null when the row layout has no ph_item_cell placeholder or the row has no view yet, which is
// why the rows test cell_ before filling it. `from` tells the item tip where it was opened.
std::unique_ptr<BaseCell> RowCell(BaseRender& row, int from) {
  auto ph = row.ph_list.find("ph_item_cell");
  Layout* view = row.GetView();
  if (ph == row.ph_list.end() || !view) return nullptr;
  auto cell = std::make_unique<BaseCell>();
  cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
  cell->SetTipsFrom(from);
  cell->AddTo(view, kCellZ);
  return cell;
}

}  // namespace

// ---- rows

void ChoiceRender::OnFlush() {
  const ConsignChoiceEntry* e = data_.AsObject<ConsignChoiceEntry>();
  SetLabel(RenderNode(node_t_list, "lbl_choice_name"), e ? e->name : "");
}

void BuyItemRender::CreateChild() {
  BaseRender::CreateChild();
  cell_ = RowCell(*this, EquipTip::FROM_CONSIGN_ON_BUY);
  SetSelectEffectImage(ResPath::GetCommon("img9_120"));
}

// Without a listing or its item the row is left untouched.
void BuyItemRender::OnFlush() {
  const ConsignItemRecord* r = data_.AsObject<ConsignItemRecord>();
  if (!r || !r->item_data) return;
  if (cell_) cell_->SetData(*r->item_data);
  const ItemConfigRecord* cfg = ItemData::Config(r->item_data->item_id);
  if (!cfg) return;  // the cell alone
  SetName(RenderNode(node_t_list, "rich_txt_item_name"), *cfg);
  const auto [level, red] = ConsignView::LevelText(*cfg);
  SetLabel(RenderNode(node_t_list, "txt_item_level"), level, red ? std::optional<Color3B>(kRed) : std::nullopt);
  SetLabel(RenderNode(node_t_list, "txt_price"), std::to_string(r->item_price));
  // Another player's text: a plain label only.
  SetLabel(RenderNode(node_t_list, "txt_consignment"), r->seller_name);
  // Only the text is taken; the ran-out flag, which colours the time in ConsignItemRender, is not
  // used here.
  SetLabel(RenderNode(node_t_list, "txt_remain_time"), ConsignView::TimeText(r->remain_time).first);
}

// The retry timer's callback holds `this`, so it must not outlive the row.
ConsignItemRender::~ConsignItemRender() { GlobalTimerQuest::CancelQuest(std::exchange(retry_, 0)); }

void ConsignItemRender::CreateChild() {
  BaseRender::CreateChild();
  cell_ = RowCell(*this, 0);  // an own listing's tip only shows the item
  // The click reads the row's data when it happens, so a row that was given another listing
  // withdraws the one it shows now.
  XUI::AddClickEventListener(RenderNode(node_t_list, "btn_remove"), [this] { Withdraw(); }, true);
}

// Fills an own listing's row. While the item's config is missing only the cell is filled and
// retry_ holds at most one pending timer; the callback zeroes retry_ before calling Flush, so a
// flush that still finds no config can start the next one.
void ConsignItemRender::OnFlush() {
  const ConsignItemRecord* r = data_.AsObject<ConsignItemRecord>();
  if (!r || !r->item_data) return;
  if (cell_) cell_->SetData(*r->item_data);
  const ItemConfigRecord* cfg = ItemData::Config(r->item_data->item_id);
  if (!cfg) {
    // The row tries again on the next frame while it exists (the tables may still be loading).
    if (!retry_) retry_ = GlobalTimerQuest::AddDelayTimer([this] { retry_ = 0; Flush(); }, 0);
    return;
  }
  SetName(RenderNode(node_t_list, "rich_txt_item_name"), *cfg);
  const auto [level, red] = ConsignView::LevelText(*cfg);
  SetLabel(RenderNode(node_t_list, "txt_item_level"), level, red ? std::optional<Color3B>(kRed) : std::nullopt);
  SetLabel(RenderNode(node_t_list, "txt_price"), std::to_string(r->item_price));
  const auto [left, out] = ConsignView::TimeText(r->remain_time);
  // Both colours are set explicitly, so a row that showed a listing past its end turns grey again
  // when it gets a running one.
  SetLabel(RenderNode(node_t_list, "txt_remain_time"), left, out ? kRed : kGrey);
}

// The operation is worked out from the server time at the click, not from the text on the row: a
// listing that ended since the last flush is already sent as 1.
void ConsignItemRender::Withdraw() {
  const ConsignItemRecord* r = data_.AsObject<ConsignItemRecord>();
  if (!r || !r->item_data) return;
  ConsignCtrl::SendCancelConsignItemReq(r->item_data->series, r->item_handle, ConsignView::WithdrawOperation(r->remain_time));
}

// ---- frame

ConsignView::ConsignView() : XuiBaseView(ViewName::Consign) {
  SetModal(true);
  def_index = TabIndex::consign_buy_item;
  texture_path_list = {"res/xui/consign.png"};
  // Layout rows 1 and 4 belong to the market tab, 2 and 3 to the sell tab. Rows 3 and 4 are the
  // panels HideSideRows hides, so a new tab or row has to be matched there too.
  config_tab = {{"common_ui_cfg", 1, {0}},
                {"common_ui_cfg", 2, {0}},
                {kLayout, 1, {TabIndex::consign_buy_item}},
                {kLayout, 4, {TabIndex::consign_buy_item}},
                {kLayout, 2, {TabIndex::consign_my_item}},
                {kLayout, 3, {TabIndex::consign_my_item}}};
}

ConsignView::~ConsignView() {
  // Both timers hold `this`. The exchange zeroes each handle as it is cancelled, so a later cancel
  // of the same member only sees 0. DeleteMe runs in this body, while the class's own members and
  // overrides still exist.
  GlobalTimerQuest::CancelQuest(std::exchange(refresh_, 0));
  GlobalTimerQuest::CancelQuest(std::exchange(choice_scroll_, 0));
  DeleteMe();
}

void ConsignView::LoadCallBack(int index, int loaded_times) {
  // The window-wide parts (bag callback, tab bar, refresh timer) are set up on the first load
  // only, and each is also guarded by its own handle or pointer. The tab pages below are built
  // when their index loads.
  if (loaded_times <= 1) {
    // Any bag change redraws the current tab, whatever changed. The callback holds `this`, so
    // ReleaseCallBack has to unregister it.
    if (ItemData::Instance && !bag_handle_)
      bag_handle_ = ItemData::Instance->NotifyDataChangeCallBack(std::make_shared<ItemData::ChangeFn>(
          [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { Flush(0); }));
    if (Node* root = GetRootNode(); root && !tabbar_) {
      tabbar_ = std::make_unique<TabbarTwo>();
      const std::vector<std::string> names =
          Language::Instance ? Language::Instance->List("Consign", "TabGroup") : std::vector<std::string>{};
      std::vector<TabbarTwo::TitleImages> titles;
      // At least two titles are made, one for each tab, even when the text table gives no names.
      // Image names count from 1: k = 0 uses consign_tab_1_normal and consign_tab_1_select.
      for (size_t k = 0; k < std::max<size_t>(names.size(), 2); ++k) {
        const std::string base = "consign_tab_" + std::to_string(k + 1);
        titles.push_back({ResPath::GetFTabbar(base + "_normal"), ResPath::GetFTabbar(base + "_select")});
      }
      // Tab calls that arrive while the window is not open are dropped.
      tabbar_->Create(root, 40, 570, [this](int tab) { if (IsOpen()) ChangeToIndex(tab); }, {ResPath::GetTabbarBtn("btn_001")},
                      titles);
      if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::Consign, tabbar_.get());
    }
    // Every opening refreshes on its own every 20 s, from the window's build to its release.
    if (!refresh_) refresh_ = GlobalTimerQuest::AddRunQuest([this] { ++refreshes_; Flush(0); }, kRefreshSeconds);
  }
  // Done after every load and not just the first, because the two side panels belong to different
  // tabs.
  HideSideRows();
  if (index == TabIndex::consign_buy_item) BuyItemInit();
  else if (index == TabIndex::consign_my_item) ConsignMyItemInit();
}

void ConsignView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Brings the tab bar in line with the tab the window opens on, which need not be the first one.
  if (tabbar_) tabbar_->ChangeToIndex(GetShowIndex());
}

void ConsignView::ShowIndexCallBack(int index) {
  HideSideRows();
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // The market is asked for on every showing of its tab, while ConsignMyItemInit asks for the own
  // listings once per build. The flush below does not wait for an answer and draws what the model
  // holds.
  if (index == TabIndex::consign_buy_item) ConsignCtrl::SendSearchConsignItemsReq();
  Flush(index);
}

void ConsignView::OnFlush(const XuiFlushParam&, int index) {
  // Index 0 stands for the tab now shown. The refresh timer, the bag callback, the search button
  // and the price field all flush with 0, so only the visible tab is redrawn.
  const int tab = index == 0 ? GetShowIndex() : index;
  if (tab == TabIndex::consign_buy_item) OnFlushBuyItem();
  else if (tab == TabIndex::consign_my_item) OnFlushConsignMyItem();
}

void ConsignView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Undoes LoadCallBack and both tab inits. The timers and the bag callback stop before the lists
// and the grid are freed, since they lead to flushes of those widgets. The handles go back to 0
// because the next build tests them to decide what to set up.
void ConsignView::ReleaseCallBack() {
  tabbar = nullptr;
  tabbar_.reset();
  GlobalTimerQuest::CancelQuest(std::exchange(refresh_, 0));
  GlobalTimerQuest::CancelQuest(std::exchange(choice_scroll_, 0));
  if (ItemData::Instance && bag_handle_) ItemData::Instance->UnNotifyDataChangeCallBack(bag_handle_);
  bag_handle_ = 0;
  BuyItemDelete();
  ConsignMyItemDelete();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Consign);
}

// Rows 3 and 4 (the own listings and the drop-down) start hidden on every showing.
void ConsignView::HideSideRows() {
  if (Node* n = GetWidget("layout_my_consign")) n->setVisible(false);
  HideChoiceList();
}

// ---- market tab

void ConsignView::BuyItemInit() {
  Node* page = GetWidget("layout_buy_item");
  // market_list_ doubles as the mark that the page is built, so a repeated load adds no second set
  // of listeners.
  if (!page || market_list_) return;
  if (!buy_built_) {
    buy_built_ = true;
    // Puts the filters back to their first entries once per build; BuyItemDelete clears
    // buy_built_, so a rebuilt window starts unfiltered.
    if (ConsignData::Instance) ConsignData::Instance->InitChoiceData();
  }
  const std::pair<const char*, const char*> filters[] = {
      {"type", "btn_species"}, {"level", "btn_level"}, {"profession", "btn_profession"}};
  const char* backgrounds[] = {"img9_type_bg", "img9_level_bg", "img9_profession_bg"};
  for (size_t k = 0; k < 3; ++k) {
    // Copied into a string that the listeners capture by value, as they run long after this
    // function's arrays are gone.
    const std::string tag = filters[k].first;
    XUI::AddClickEventListener(BuyWidget(filters[k].second), [this, tag] { OnClickFilter(tag); }, true);
    // The box behind a filter opens the same drop-down as its button, so touch has to be switched
    // on for it first.
    if (Node* bg = BuyWidget(backgrounds[k])) {
      if (auto* w = dynamic_cast<Widget*>(bg)) w->setTouchEnabled(true);
      XUI::AddClickEventListener(bg, [this, tag] { OnClickFilter(tag); });
    }
  }
  XUI::AddClickEventListener(BuyWidget("btn_research"), [this] { OnClickResearch(); }, true);
  if (auto it = ph_list.find("layout_buy_item.ph_consign_list"); it != ph_list.end()) {
    const std::optional<LayoutRecord> item = ListItemRecord("ph_list_consign_item");
    const Rect r = it->second;
    market_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<BuyItemRender>(); }, item ? &*item : nullptr);
    market_list_->SetItemsInterval(kListGap);
    market_list_->SetJumpDirection(ListView::Top);
    market_list_->AddTo(page, kListZ);
  }
  // The drop-down's list and, behind it, the full-screen layer that hides it.
  if (Node* drop = GetWidget("layout_choice_list")) {
    if (auto it = ph_list.find("ph_choice_list"); it != ph_list.end()) {
      const std::optional<LayoutRecord> item = ListItemRecord("ph_choice_cell");
      const Rect r = it->second;
      choice_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                      [] { return std::make_unique<ChoiceRender>(); }, item ? &*item : nullptr);
      choice_list_->SetJumpDirection(ListView::Top);
      // The callback goes straight to OnChooseEntry, which finds the filter through choice_tag_:
      // the list itself does not know which of the three it is showing.
      choice_list_->SetSelectCallBack([this](BaseRender* render, int index) {
        (void)render;
        OnChooseEntry(index);
      });
      choice_list_->AddTo(drop, kListZ);
    }
    if (Node* root = GetRootNode()) {
      auto layer = Layout::create();
      // With a size of 4000 and an offset of -2000 the root's origin lies in the middle, so the
      // layer spans -2000 to 2000 both ways and catches clicks outside the window's own area.
      layer->setContentSize(Size(4000, 4000));
      layer->setPosition(-2000, -2000);
      layer->setTouchEnabled(true);
      layer->setVisible(false);
      // The root owns the layer; touch_layer_ only refers to it and is tested before each use.
      touch_layer_ = NodeRef(root->addChild(std::move(layer), kChoiceZ - 1));
      XUI::AddClickEventListener(touch_layer_.get(), [this] { HideChoiceList(); });
    }
    drop->setLocalZOrder(kChoiceZ);
  }
  // Shows the choices at once, without waiting for the first flush of the tab.
  FlushFilterLabels();
}

void ConsignView::OnClickFilter(const std::string& tag) { OnFlushChoiceList(tag); }

// One drop-down serves all three filters: this moves it under the filter clicked, resizes it,
// refills it and shows it. choice_tag_ records the filter for the later OnChooseEntry.
void ConsignView::OnFlushChoiceList(const std::string& tag) {
  Node* drop = GetWidget("layout_choice_list");
  if (!drop || !choice_list_) return;
  choice_tag_ = tag;
  const char* anchor = tag == "type" ? "img9_type_bg" : tag == "level" ? "img9_level_bg" : "img9_profession_bg";
  Node* filter = BuyWidget(anchor);
  Node* parent = drop->getParent();
  if (filter && parent) {
    // The filter's lower left corner is turned into the coordinates of the drop-down's parent,
    // then lowered by the drop-down's height so that its top edge meets the filter's bottom edge.
    // With the corner at y = 400 and a height of 300, it is placed at y = 100.
    const Vec2 at = parent->convertToNodeSpace(filter->convertToWorldSpace({0, 0}));
    drop->setPosition(at.x, at.y - drop->getContentSize().height);
  }
  // The profession list is shorter: its background is kProfessionListH high, centred where the
  // full background stood, and the list shortened to match.
  auto* bg = dynamic_cast<Node*>(ChoiceWidget("img9_choice_bg"));
  const Size full = drop->getContentSize();
  // If the layout has no placeholder, the list fills the drop-down less a margin of 10 on each
  // side: 200 x 330 gives a list of 180 x 310.
  const Rect list_at = PlaceholderRect("ph_choice_list", Rect(10, 10, full.width - 20, full.height - 20));
  const bool short_list = tag == "profession";
  const float h = short_list ? kProfessionListH : full.height;
  // Size and position are set for every filter, not only the short one, because the next filter
  // reuses the same nodes and must undo the shortening.
  if (bg) {
    bg->setContentSize(Size(full.width, h));
    bg->setPosition(0, (full.height - h) / 2);
  }
  if (ScrollView* v = choice_list_->GetView()) {
    // The list loses as much height as the background, which keeps its margins. With a full height
    // of 330 and a list of 310 at y = 10, the profession background is 230 high at y = 50, and the
    // list is 230 - 20 = 210 high at y = 60.
    const float list_h = short_list ? h - (full.height - list_at.size.height) : list_at.size.height;
    v->setContentSize(Size(list_at.size.width, list_h));
    v->setPosition(list_at.origin.x, short_list ? (full.height - h) / 2 + list_at.origin.y : list_at.origin.y);
  }
  std::vector<ViewValue> rows;
  // The entries come back by value, so they can be moved into the rows without touching the model.
  for (ConsignChoiceEntry& e : ConsignData::GetSearchChoiceData(tag)) rows.push_back(ViewValue::Object(std::move(e)));
  choice_list_->SetDataList(std::move(rows));
  drop->setVisible(true);
  if (Node* layer = touch_layer_.get()) layer->setVisible(true);
  // The list scrolls to the current choice once its rows are laid out, on the next frame.
  const int current = ConsignData::Instance ? ConsignData::Instance->GetNowChoiceIndex(tag) : 1;
  // Drops a scroll still pending from a filter opened just before; otherwise that filter's index
  // would be applied to this list.
  GlobalTimerQuest::CancelQuest(std::exchange(choice_scroll_, 0));
  choice_scroll_ = GlobalTimerQuest::AddDelayTimer([this, current] {
    choice_scroll_ = 0;
    if (choice_list_) choice_list_->JumpToIndex(current);
  }, 0);
}

// Also runs before the drop-down or its layer has been built, hence both checks. The two are shown
// and hidden together: a layer left visible would go on catching clicks meant for the window.
void ConsignView::HideChoiceList() {
  if (Node* drop = GetWidget("layout_choice_list")) drop->setVisible(false);
  if (Node* layer = touch_layer_.get()) layer->setVisible(false);
}

// A choice relabels the three filters; the list is filtered again only at the next refresh.
void ConsignView::OnChooseEntry(int index) {
  // The row index is passed on as the filter index unchanged, because the rows were filled in the
  // order of GetSearchChoiceData. Before any filter was opened the tag is empty and counts as
  // "type".
  if (ConsignData::Instance) ConsignData::Instance->SetNowChoiceData(choice_tag_.empty() ? "type" : choice_tag_, index);
  FlushFilterLabels();
  HideChoiceList();
}

void ConsignView::FlushFilterLabels() {
  const ConsignData* d = ConsignData::Instance;
  // Without a model or a current entry the name is empty, which blanks the label.
  auto name = [d](const char* tag) {
    const std::optional<ConsignChoiceEntry> e = d ? d->GetNowChoiceData(tag) : std::nullopt;
    return e ? e->name : std::string();
  };
  SetLabel(BuyWidget("txt_type"), name("type"));
  SetLabel(BuyWidget("txt_level"), name("level"));
  SetLabel(BuyWidget("txt_profession"), name("profession"));
}

void ConsignView::OnFlushBuyItem() {
  FlushFilterLabels();
  if (!market_list_ || !ConsignData::Instance) return;
  // An empty result is not the same as no result: when the filters match nothing, the rows are
  // cleared.
  const std::optional<std::vector<ConsignItemRecord>> list = ConsignData::Instance->GetSearchChoiceItemDataList();
  if (!list) return;  // no market list: the list is left as it is
  std::vector<ViewValue> rows;
  for (const ConsignItemRecord& r : *list) rows.push_back(ViewValue::Object(r));
  market_list_->SetDataList(std::move(rows));
}

// Resets everything BuyItemInit tests, so the next load builds the page again. The layer is only
// let go of here, as the root owns it.
void ConsignView::BuyItemDelete() {
  GlobalTimerQuest::CancelQuest(std::exchange(choice_scroll_, 0));
  market_list_.reset();
  choice_list_.reset();
  touch_layer_ = NodeRef();
  choice_tag_.clear();
  buy_built_ = false;
}

// ---- sell tab

void ConsignView::ConsignMyItemInit() {
  Node* page = GetWidget("layout_consign_item");
  // bag_grid_ marks this page as built, and OnFlushConsignMyItem does nothing until it exists.
  if (!page || bag_grid_) return;
  XUI::AddClickEventListener(SellWidget("btn_sell_tips"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(CText("SellDetail"), CText("SellTitle"));
  }, true);
  XUI::AddClickEventListener(SellWidget("btn_shelves_item"), [this] { OnClickShelvesItemHandler(); }, true);
  XUI::AddClickEventListener(SellWidget("btn_myself_consign"), [this] { ShowMyConsign(true); }, true);
  XUI::AddClickEventListener(MineWidget("btn_back"), [this] { ShowMyConsign(false); }, true);
  // The sale cell.
  const Rect cell_at = PlaceholderRect("ph_item_path", Rect(40, 360, 80, 80));
  sale_cell_ = std::make_unique<BaseCell>();
  sale_cell_->SetPosition(cell_at.origin.x, cell_at.origin.y);
  sale_cell_->SetIsShowTips(false);
  sale_cell_->AddTo(page, kCellZ);
  // The bag grid: 5 x 5 a page, its page dots, and the sell tip of an item.
  const Rect grid_at = PlaceholderRect("ph_grid", Rect(480, 110, 375, 375));
  BaseGrid::CellsParam p;
  // 75 cells at 25 a page make 3 pages. With the fallback area of 375 x 375 each cell is 75 x 75.
  p.cell_count = kBagCells;
  p.col = kBagCols;
  p.row = kBagRows;
  p.w = grid_at.size.width / kBagCols;
  p.h = grid_at.size.height / kBagRows;
  // The cells' own tips are off because the select callback opens the tip itself, with the source
  // that marks it as a sale.
  p.is_show_tips = false;
  bag_grid_ = std::make_unique<BaseGrid>();
  bag_grid_->CreateCells(p);
  bag_grid_->SetGridName(GRID_TYPE_BAG);
  bag_grid_->AddTo(page, grid_at.origin.x, grid_at.origin.y, kCellZ);
  bag_grid_->SetSelectCallBack([](BaseRender* cell, int) {
    const ItemRecord* r = cell ? cell->GetData().AsObject<ItemRecord>() : nullptr;
    // Empty cells, with no record or with item id 0, open nothing.
    if (r && r->item_id != 0 && ItemTipService::Instance)
      ItemTipService::Instance->OpenItem(ViewValue::Object(*r), EquipTip::FROM_CONSIGN_ON_SELL);
  });
  bag_radio_ = std::make_unique<RadioButton>();
  for (int k = 0; k < bag_grid_->GetPageCount(); ++k) {
    auto* btn = dynamic_cast<Button*>(GetWidget("layout_bag_grid_page.toggle_radio" + std::to_string(k)));
    if (!btn) continue;
    bag_radio_->AddToggle(btn, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    // Read after AddToggle, so pages count from 1 while the widget names count from 0:
    // toggle_radio0 opens page 1.
    const int pg = bag_radio_->GetCount();
    XUI::AddClickEventListener(btn, [this, pg] { if (bag_grid_) bag_grid_->ChangeToPage(pg); });
  }
  // The grid gets a plain pointer, so bag_radio_ has to live as long as the grid does;
  // ConsignMyItemDelete frees the grid first for that reason.
  bag_grid_->SetRadioBtn(bag_radio_.get());
  // The price field.
  if (auto* edit = dynamic_cast<EditBox*>(SellWidget("edit_yuanbao"))) {
    const C3b c = COLOR3B.G_W;
    edit->setFontColor(Color4B{c.r, c.g, c.b, 255});
    edit->setMaxLength(kPriceDigits);
    edit->setText(std::to_string(EditBoxInitNum));
    // Other edit events are ignored, so the text is unchecked while the player types; PriceValue
    // therefore tests it again.
    edit->registerScriptEditBoxHandler([this](EditBox*, const std::string& e) {
      if (e == "return") OnPriceReturn();
    });
  }
  // The own listings.
  if (Node* mine = GetWidget("layout_my_consign"))
    if (auto it = ph_list.find("layout_my_consign.ph_my_consign_list"); it != ph_list.end()) {
      const std::optional<LayoutRecord> item = ListItemRecord("ph_list_my_consign_item");
      const Rect r = it->second;
      my_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<ConsignItemRender>(); }, item ? &*item : nullptr);
      my_list_->SetItemsInterval(kListGap);
      my_list_->SetJumpDirection(ListView::Top);
      my_list_->AddTo(mine, kListZ);
      my_list_->JumpToTop();
    }
  if (!sell_built_) {
    sell_built_ = true;
    // Sent once per build, after the page's widgets are in place.
    ConsignCtrl::SendGetMyConsignItemsReq();
  }
}

// The sell panel and the own listings take the same tab in turn: exactly one of them is made
// visible.
void ConsignView::ShowMyConsign(bool mine) {
  if (Node* sell = GetWidget("layout_consign_item")) sell->setVisible(!mine);
  if (Node* own = GetWidget("layout_my_consign")) own->setVisible(mine);
}

void ConsignView::OnFlushConsignMyItem() {
  if (!bag_grid_) return;
  if (const RoleData* role = RoleData::Instance) {
    SetLabel(SellWidget("lbl_bd_gold_count"), std::to_string(role->GetAttr(OBJ_ATTR::ACTOR_BIND_GOLD)));
    SetLabel(SellWidget("lbl_gold_count"), std::to_string(role->GetAttr(OBJ_ATTR::ACTOR_GOLD)));
  }
  FlushSellDetails();
  // The sale price label repeats the field's text, so it follows the field only when a flush runs.
  if (auto* edit = dynamic_cast<EditBox*>(SellWidget("edit_yuanbao"))) SetLabel(SellWidget("txt_sale_price"), edit->getText());
  // The bag grid from cell 0.
  const std::map<int, ItemPtr> bag = ConsignData::GetBagItemDataList();
  // Goes through all the cells and not just the items, so that a cell whose item has left the bag
  // is cleared. Items with an index past the last cell are not shown.
  for (int k = 0; k < bag_grid_->GetCellCount(); ++k) {
    auto* cell = dynamic_cast<BaseCell*>(bag_grid_->GetCell(k));
    if (!cell) continue;
    auto it = bag.find(k);
    if (it != bag.end() && it->second) cell->SetData(*it->second);
    else cell->ClearData();
  }
  const ConsignData* d = ConsignData::Instance;
  // While no own listings are stored the list keeps its rows; a stored but empty list clears them.
  if (my_list_ && d && d->GetMyConsignItemsData()) {
    std::vector<ViewValue> rows;
    for (const ConsignItemRecord& r : d->GetMyConsignItemsData()->item_list) rows.push_back(ViewValue::Object(r));
    my_list_->SetDataList(std::move(rows));
  }
}

void ConsignView::FlushSellDetails() {
  // With no item for sale nothing is cleared here; EmptyMyCell blanks these labels itself.
  if (!consign_cell_data) return;
  const ItemConfigRecord* cfg = ItemData::Config(consign_cell_data->item_id);
  if (!cfg) return;  // the details stay as they were
  SetName(SellWidget("rich_item_name"), *cfg);
  const auto [level, red] = LevelText(*cfg);
  SetLabel(SellWidget("txt_consume_level"), level, red ? std::optional<Color3B>(kRed) : std::nullopt);
  std::string type = ItemData::GetItemTypeName(cfg->type, cfg->nGodDemonType);
  // The consignment name is the fallback for types that have no item type name of their own.
  if (type.empty()) type = ItemData::GetConsignmentTypeName(cfg->type);
  SetLabel(SellWidget("txt_item_type"), type);
}

void ConsignView::SetMyItemCellData(const ItemRecord& item) {
  if (!sale_cell_) return;
  // A copy is kept, so the panel holds the item as it was when chosen until another replaces it or
  // EmptyMyCell runs.
  consign_cell_data = item;
  sale_cell_->SetData(item);
  Flush(0);
}

// Clears the item, its details and the price. The field is reset before the flush because the
// flush copies its text to the sale price label.
void ConsignView::EmptyMyCell() {
  consign_cell_data.reset();
  if (sale_cell_) sale_cell_->ClearData();
  SetLabel(SellWidget("txt_item_type"), "");
  SetLabel(SellWidget("txt_consume_level"), "");
  if (auto* rich = dynamic_cast<RichText*>(SellWidget("rich_item_name"))) RichTextUtil::ParseRichText(rich, "", kNameFontSize);
  if (auto* edit = dynamic_cast<EditBox*>(SellWidget("edit_yuanbao"))) edit->setText(std::to_string(EditBoxInitNum));
  Flush(0);
}

// Only digits stay; nothing or 0 shows EditBoxInitNum; a longer run is cut to its first
// kPriceDigits digits, which the player is told. The number is read after the cut, so it always
// fits.
void ConsignView::OnPriceReturn() {
  auto* edit = dynamic_cast<EditBox*>(SellWidget("edit_yuanbao"));
  if (!edit) return;
  std::string digits;
  for (char c : edit->getText())
    if (c >= '0' && c <= '9') digits.push_back(c);
  if (digits.size() > static_cast<size_t>(kPriceDigits)) {
    // The cut comes before the leading zeros are dropped, so zeros count towards the limit:
    // "0000000012345" is cut to "000000001" and ends up as "1".
    digits.resize(kPriceDigits);
    if (SysMsgService::Instance && Language::Instance)
      SysMsgService::Instance->ErrorRemind(Language::Instance->Format("Consign", "ContentToLong", kPriceDigits));
  }
  // Drops leading zeros: "12a34" arrives here as "1234" and stays, "007" becomes "7", and "000"
  // becomes empty and is shown as EditBoxInitNum.
  const size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? std::string() : digits.substr(first);
  edit->setText(digits.empty() ? std::to_string(EditBoxInitNum) : digits);
  Flush(0);
}

// Reads the field strictly, as the sell button can be pressed on text OnPriceReturn has not seen.
// A missing field, an empty or too long text or any other character gives 0, which the caller
// refuses. Nine digits reach at most 999999999, so the sum cannot overflow.
int64_t ConsignView::PriceValue() const {
  auto* edit = dynamic_cast<EditBox*>(SellWidget("edit_yuanbao"));
  if (!edit) return 0;
  const std::string& t = edit->getText();
  if (t.empty() || t.size() > static_cast<size_t>(kPriceDigits)) return 0;
  int64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Checks the item, then the number of own listings, then the price. The first check that fails
// shows its reminder and nothing is sent.
void ConsignView::OnClickShelvesItemHandler() {
  auto remind = [](const std::string& text) {
    if (SysMsgService::Instance) SysMsgService::Instance->ErrorRemind(text);
  };
  if (!consign_cell_data) {
    remind(CText("ConsignDataNil"));
    return;
  }
  const ConsignData* d = ConsignData::Instance;
  // Counts as 0 while no own listings are stored, so the limit does not block a sale then.
  const int listed = d && d->GetMyConsignItemsData() ? static_cast<int>(d->GetMyConsignItemsData()->item_list.size()) : 0;
  if (listed >= ConsignData::MaxConsignNum) {
    remind(Language::Instance ? Language::Instance->Format("Consign", "ConsignMax", ConsignData::MaxConsignNum) : "");
    return;
  }
  const int64_t price = PriceValue();
  // Covers a price of 0 as well as text PriceValue could not read.
  if (price <= 0) {
    remind(CText("PriceIsZero"));
    return;
  }
  // The item is named by its series. The panel is not emptied here, so the item and its price stay
  // in place after the request.
  ConsignCtrl::SendConsignItemReq(consign_cell_data->series, price);
}

void ConsignView::ConsignMyItemDelete() {
  bag_grid_.reset();
  bag_radio_.reset();
  sale_cell_.reset();
  my_list_.reset();
  consign_cell_data.reset();
  sell_built_ = false;
}

// ---- shared texts

std::string ConsignView::ItemName(const ItemConfigRecord& cfg) {
  const C3b c = Str2C3b(cfg.color);
  char hex[8];
  // Six hex digits and the end mark fit the buffer: the colour 255, 39, 39 gives "ff2727". The
  // name is escaped so that its own characters are not read as markup inside the braces.
  std::snprintf(hex, sizeof hex, "%02x%02x%02x", c.r, c.g, c.b);
  return "{wordcolor;" + std::string(hex) + ";" + RichTextUtil::EscapeRichText(cfg.name) + "}";
}

// Red when the role is below the level or below the circle the item asks for.
std::pair<std::string, bool> ConsignView::LevelText(const ItemConfigRecord& cfg) {
  const int64_t level = Cond(cfg, UseCondition::ucLevel), circle = Cond(cfg, UseCondition::ucMinCircle);
  const RoleData* role = RoleData::Instance;
  // Without role data both values are 0, so any item that asks for a level or a circle is drawn
  // red.
  const int64_t role_level = role ? role->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const int64_t role_circle = role ? role->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  const bool red = level > role_level || circle > role_circle;
  std::string text = std::to_string(level);
  // The circle is named only when the item asks for one. An item of level 60 and circle 2 is red
  // for a role of level 80 and circle 1; with no circle asked for, the text is just "60" and that
  // role sees it as met.
  if (circle > 0 && Language::Instance) text = Language::Instance->Format("Consign", "ItemLevelZhuan", circle, level);
  return {text, red};
}

std::pair<std::string, bool> ConsignView::TimeText(int64_t end) {
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  // A listing counts as ended in the very second of its end time.
  if (end <= now) return {CText("TimeOut"), true};
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(end - now);
  // Seconds are left out of the text: 93780 s left give 1 day, 2 hours and 3 minutes, and 45 s
  // left give three zeros although the listing still runs.
  return {Language::Instance ? Language::Instance->Format("Consign", "TimeTips", t.day, t.hour, t.min) : "", false};
}

// Uses the same comparison as TimeText, so at any given second the operation agrees with the text;
// change the two together.
int ConsignView::WithdrawOperation(int64_t end) { return end <= static_cast<int64_t>(TimeCtrl::GetServerTime()) ? 1 : 0; }
