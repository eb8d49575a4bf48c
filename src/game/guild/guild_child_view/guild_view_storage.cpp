// The guild window's depot tab: the guild's equipment depot beside the player's donatable bag
// equipment, moves both ways (quick-move or through the item tip), level and profession filters
// on each side, the two check boxes on the depot, recycling through the guild, the clearing
// level (only the leader and the assistant leader reach the clear button and the clearing box),
// the bind-coin donation and the event log. The server judges every move, recycle, clear and
// donation; the tab refuses only an empty recycle list and a donation of 0.
//
// The tab keeps a confirmation dialog and a keypad of its own: the other tabs keep theirs, and
// each release deletes only its own objects.
#include <algorithm>

#include "base/log.h"
#include "game/bag/bag_view.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_consts.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

using namespace guild_page;

namespace {

constexpr const char* kRoot = "layout_guild_storage";
// The donation keypad counts in units of 10000 coins: entering 3 stores 30000 in donate_count.
constexpr int64_t kCoinUnit = 10000;
// Side length of a page toggle; MakePages adds a gap of 4, so neighbouring toggles start 22 apart.
constexpr float kPageToggle = 18;

// Puts the tab's root before a widget name, so "btn_tips" becomes "layout_guild_storage.btn_tips".
std::string Qualified(const char* name) { return std::string(kRoot) + "." + name; }

// Points into the guild configuration instead of copying it. The result is null without the table,
// so callers must test it.
const GuildDepotCfg* DepotCfg() {
  const GuildConfigTable* cfg = GuildData::GetGuildCfg();
  return cfg ? &cfg->guildDepot : nullptr;
}

template <class Row>
std::vector<std::string> Names(const std::vector<Row>& rows) {
  // The names keep the order of the rows, so position n in a drop-down box, counted from 1,
  // belongs to the row that Entry returns for n.
  std::vector<std::string> out;
  out.reserve(rows.size());
  for (const Row& r : rows) out.push_back(r.name);
  return out;
}

// The entry at a position from 1, or nothing.
template <class Row>
const Row* Entry(const std::vector<Row>& rows, int index) {
  // With three rows, index 3 gives the last one, while 0 and 4 give null; the filters read null as
  // no restriction. The result points into the vector passed in, so that vector must outlive it.
  if (index < 1 || index > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(index - 1)];
}

// A cell of the two grids: the common slot on "item_bg2".
class StorageCell : public BaseCell {
 protected:
  // The base class builds its slot first; the background is set on it afterwards.
  void CreateChild() override {
    BaseCell::CreateChild();
    SetCellBg(ResPath::GetFCommon("item_bg2"));
  }
};

// Keys the items by list position from 0, as the grid takes them. A null item leaves its position
// empty and the later ones do not move up: A, null, B become cells 0 and 2.
std::map<int, ViewValue> Cells(const std::vector<ItemPtr>& items) {
  std::map<int, ViewValue> cells;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) cells[static_cast<int>(i)] = ViewValue::Object(*items[i]);
  return cells;
}

// The last profession condition of the item's configuration, or nothing.
std::optional<int64_t> ProfessionOf(const ItemConfigRecord& cfg) {
  std::optional<int64_t> prof;
  // An item without a condition list, or without a profession condition in it, gives no value;
  // StorageCheckedList takes that as open to every profession.
  if (cfg.conds)
    for (const ItemUseCond& c : *cfg.conds)
      if (c.cond == ItemData::UseCondition::ucJob) prof = c.value;
  return prof;
}

// Makes one of the two grids. The area is shared out evenly between columns and rows: 370 wide
// over 5 columns would give cells 74 wide. The grid is returned even without a parent; it is then
// just not attached.
std::unique_ptr<BaseGrid> MakeGrid(Node* parent, const Rect& at, int cells, const char* name) {
  auto grid = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = cells;
  p.col = GuildView::kStorageCols;
  p.row = GuildView::kStorageRows;
  p.w = at.size.width / static_cast<float>(p.col);
  p.h = at.size.height / static_cast<float>(p.row);
  // The grid's own tips are off because OnStorageCellClick decides whether a click moves the item
  // or opens the tip.
  p.is_show_tips = false;
  p.itemRender = [] { return std::make_unique<StorageCell>(); };
  grid->CreateCells(p);
  // OnStorageCellClick tells the bag from the depot by this name, so the two grids must have
  // different ones.
  grid->SetGridName(name);
  if (parent) grid->AddTo(parent, at.origin.x, at.origin.y, 10);
  return grid;
}

// A page indicator of `pages` toggles in a row on `holder`, turning `grid`.
std::unique_ptr<RadioButton> MakePages(Node* holder, BaseGrid* grid, int pages) {
  auto radio = std::make_unique<RadioButton>();
  // Without a holder or grid an empty indicator is returned rather than null.
  if (!holder || !grid) return radio;
  const float h = holder->getContentSize().height;
  for (int k = 1; k <= pages; ++k) {
    // Toggles run from the left edge, centred in height: the first at x 0, the second at 22, the
    // third at 44.
    auto btn = XUI::CreateButton(static_cast<float>(k - 1) * (kPageToggle + 4), (h - kPageToggle) / 2, kPageToggle,
                                 kPageToggle, "", ResPath::GetCommon("toggle_page"));
    Button* b = static_cast<Button*>(holder->addChild(std::move(btn), 1));
    radio->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    // The click holds a plain pointer to the grid. The toggles must therefore leave the holder
    // when the grid is replaced, which UpdataGuildStorageGrid sees to.
    XUI::AddClickEventListener(b, [grid, k] { grid->ChangeToPage(k); });
  }
  // The grid receives a plain pointer to the indicator; the caller owns it and must keep it for as
  // long as the grid turns pages.
  grid->SetRadioBtn(radio.get());
  return radio;
}

}  // namespace

Node* GuildView::StorageWidget(const char* name) const { return GetWidget(Qualified(name)); }

// Finds a drop-down box by its member name. The result is null for an unknown name and also for a
// box whose place was missing in the layout.
DownBox* GuildView::GetStorageBox(const std::string& name) const {
  if (name == "EquipDownBox") return EquipDownBox.get();
  if (name == "GuildLevelBox") return GuildLevelBox.get();
  if (name == "GuildProBox") return GuildProBox.get();
  if (name == "BagLevelBox") return BagLevelBox.get();
  if (name == "BagProBox") return BagProBox.get();
  if (name == "RcyclProBox") return RcyclProBox.get();
  return nullptr;
}

// Builds the tab once, and only when the guild data exists. The grids come before the drop-down
// boxes because restoring a stored filter can run a callback that fills a grid.
void GuildView::InitStorageView() {
  Node* root = GetWidget(kRoot);
  if (!root || guild_storage_grid || !GuildData::Instance) return;
  GuildData& data = *GuildData::Instance;
  // 1.
  is_one = false;
  // 2. The grids and their page indicators; their cells take the bag's item records.
  BaseCell::RegisterItemType<ItemRecord>();
  // Gives the rectangle the layout names, or the fallback when the layout has no such place.
  auto place = [this](const char* name, Rect fallback) {
    auto it = ph_list.find(name);
    return it != ph_list.end() ? it->second : fallback;
  };
  bag_grid = MakeGrid(root, place("ph_bag_grid", Rect(400, 110, 370, 275)), kBagGridCells, GRID_TYPE_BAG);
  bag_grid->SetDoubleClickCallBack([this](BaseRender* cell, int kind) { OnStorageCellClick(*bag_grid, cell, kind); });
  SetGuildStorageData();
  // The depot's size follows the guild's level, while the bag grid has a fixed number of cells.
  const int capacity = GuildData::GetGuildMaxDepotBagCount(data.GetGuildInfo().cur_guild_level);
  guild_storage_grid = MakeGrid(root, place("ph_guild_grid", Rect(10, 110, 385, 275)), capacity, kStorageGridName);
  guild_storage_grid->SetDoubleClickCallBack(
      [this](BaseRender* cell, int kind) { OnStorageCellClick(*guild_storage_grid, cell, kind); });
  bag_radio = MakePages(StorageWidget("layout_bag_page"), bag_grid.get(), bag_grid->GetPageCount());
  guild_radio = MakePages(StorageWidget("layout_guild_page"), guild_storage_grid.get(),
                          guild_storage_grid->GetPageCount());
  // 3. The boxes, each where its place exists.
  const GuildDepotCfg* cfg = DepotCfg();
  // Makes a box only if it does not exist and the layout has its place. True means newly made, so
  // the callbacks in the blocks below are attached once. The list part is added to the root at
  // order z, and the clearing box gets 30 where the others get 20.
  auto make_box = [&](std::unique_ptr<DownBox>& box, const char* ph, const std::vector<std::string>& texts,
                      int z) -> bool {
    auto it = ph_list.find(ph);
    if (box || it == ph_list.end()) return false;
    box = DownBox::New();
    box->Create(it->second);
    box->SetDataList(texts);
    if (Layout* v = box->GetView()) v->setPosition(it->second.origin);
    if (DropDownList* l = box->GetList()) l->AddTo(root, z);
    return true;
  };
  const std::vector<GuildDepotLevelRow> clear_rows = cfg ? cfg->clearEquipLvList : std::vector<GuildDepotLevelRow>{};
  const std::vector<std::string> level_rows = cfg ? Names(cfg->EquipLvList) : std::vector<std::string>{};
  const std::vector<std::string> pro_rows = cfg ? Names(cfg->OccupationEquipList) : std::vector<std::string>{};
  if (make_box(EquipDownBox, "ph_down_box_view", Names(clear_rows), 30)) {
    EquipDownBox->SetTouchEnabledTips(GuildText("GuildStorageTips"));
    // A missing entry is passed on as 0, which matches no row, as positions start at 1.
    EquipDownBox->SetSelectListCallBack([this](const DownBox::Entry* e) { OnSelectClearLevel(e ? e->GetIndex() : 0); });
    // Falls back to the first entry. While clearing is on, the row with the active id is looked up
    // and turned into a position from 1: a match at i = 2 selects 3.
    int select = 1;
    if (data.IsClear())
      for (size_t i = 0; i < clear_rows.size(); ++i)
        if (clear_rows[i].id == data.GetClearId()) select = static_cast<int>(i) + 1;
    // The callback is already attached, so this selection can reach OnSelectClearLevel. Its first
    // call is swallowed through is_one; without that, building the tab could send a clear request.
    EquipDownBox->SetListSelectItem(select);
  }
  if (make_box(GuildLevelBox, "ph_guild_level_view", level_rows, 20)) {
    // Selected before the callback is attached, so this step does not filter. The selection after
    // it brings back the stored choice with the callback in place.
    GuildLevelBox->SetListSelectItem(1);
    GuildLevelBox->SetSelectListCallBack(
        [this](const DownBox::Entry* e) { OnSelectStorageLevel(kDepotSide, e ? e->GetIndex() : 0); });
    GuildLevelBox->SetListSelectItem(data.GetStorageSelctList(GUILD_STORAGE_CHOICE::GUILD_LEVEL_ID));
  }
  if (make_box(GuildProBox, "ph_guild_pro_view", pro_rows, 20)) {
    GuildProBox->SetListSelectItem(1);
    GuildProBox->SetSelectListCallBack(
        [this](const DownBox::Entry* e) { OnSelectStoragePro(kDepotSide, e ? e->GetIndex() : 0); });
    GuildProBox->SetListSelectItem(data.GetStorageSelctList(GUILD_STORAGE_CHOICE::GUILD_PRO_ID));
  }
  // The bag side takes its levels from GetEquipLvList, not from the depot's table.
  // OnSelectStorageLevel and OnSelectStoragePro pick the same source for this side; otherwise a
  // position would stand for another level.
  if (make_box(BagLevelBox, "ph_bag_level_view", Names(GuildData::GetEquipLvList()), 20)) {
    BagLevelBox->SetListSelectItem(1);
    BagLevelBox->SetSelectListCallBack(
        [this](const DownBox::Entry* e) { OnSelectStorageLevel(kBagSide, e ? e->GetIndex() : 0); });
  }
  if (make_box(BagProBox, "ph_bag_pro_view", pro_rows, 20)) {
    BagProBox->SetListSelectItem(1);
    BagProBox->SetSelectListCallBack(
        [this](const DownBox::Entry* e) { OnSelectStoragePro(kBagSide, e ? e->GetIndex() : 0); });
  }
  if (make_box(RcyclProBox, "ph_recycl_view", Names(GuildData::GetClearEquipLvList()), 20)) {
    RcyclProBox->SetListSelectItem(1);
    // Nothing happens on selection: OnClickStorageRecycle reads the chosen entry when its button
    // is pressed.
    RcyclProBox->SetSelectListCallBack([](const DownBox::Entry*) {});
  }
  // 4.
  CreateCheckBox("show_exchange", StorageWidget("layout_box_show_exchange"));
  CreateCheckBox("show_self_prof", StorageWidget("layout_box_show_self_prof"));
  // 5.
  SetLabel(StorageWidget("lbl_guild_contribution_per"), GuildText("GuildPutInCoin"));
  const std::pair<const char*, void (GuildView::*)()> clicks[] = {
      {"layout_contribution_per", &GuildView::OpenStorageDonateKeypad},
      {"btn_donate", &GuildView::OnClickStorageDonate},
      {"btn_click_appea", &GuildView::OnClickFastExchange},
      {"btn_bag_clear", &GuildView::OnClickStorageClear},
      {"btn_click_clear", &GuildView::OnClickStorageClearSwitch},
      {"btn_recycl", &GuildView::OnClickStorageRecycle},
  };
  // Each handler is a member function called on this view, and a widget that is not in the layout
  // is skipped. fn = fn gives the lambda its own copy, since a structured binding cannot be
  // captured by plain name in C++17.
  for (const auto& [name, fn] : clicks)
    if (Node* b = StorageWidget(name)) XUI::AddClickEventListener(b, [this, fn = fn] { (this->*fn)(); }, true);
  if (Node* b = StorageWidget("btn_diary"))
    XUI::AddClickEventListener(b, [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_events);
    }, true);
  if (Node* b = StorageWidget("btn_tips"))
    XUI::AddClickEventListener(b, [] {
      if (DescTipService::Instance) DescTipService::Instance->SetContent(GuildText("StorageTips"), "系统说明");
    }, true);
  if (Node* b = StorageWidget("btn_storage_explain"))
    XUI::AddClickEventListener(b, [] {
      if (DescTipService::Instance)
        DescTipService::Instance->SetContent(GuildText("GuildStorageDetail"), GuildText("GuildStorageTitle"));
    }, true);
  // 6.
  donate_count = 0;
  // Quick-move starts off, and its tick is hidden with it; flag and tick must change together, as
  // in OnClickFastExchange.
  is_fast_exchange = false;
  if (Node* t = StorageWidget("img_tick")) t->setVisible(false);
  if (Node* t = StorageWidget("img_tick_clear")) t->setVisible(false);
}

// Returns the depot items that pass the ticked boxes, in depot order. With both boxes unticked it
// is the whole depot without its null entries.
std::vector<ItemPtr> GuildView::StorageCheckedList(int64_t contribution, int64_t prof) const {
  std::vector<ItemPtr> out;
  if (!GuildData::Instance) return out;
  // A box that was not created counts as unticked. The keys must match those given to
  // CreateCheckBox in InitStorageView.
  auto status = [this](const char* key) {
    auto it = check_box_list.find(key);
    return it != check_box_list.end() && it->second.status;
  };
  const bool exchange = status("show_exchange"), self_prof = status("show_self_prof");
  for (const ItemPtr& item : GuildData::Instance->GetStorageList()) {
    if (!item) continue;
    const ItemConfigRecord* cfg = ItemData::Config(item->item_id);
    // An item without a configuration has neither cost nor conditions to test, so it stays in the
    // list.
    if (cfg) {
      // Only items dearer than the contribution drop out: with 500, an item costing 500 stays and
      // one costing 501 goes.
      if (exchange && GuildData::GetDonateEquipCost(cfg) > contribution) continue;
      if (self_prof) {
        const std::optional<int64_t> need = ProfessionOf(*cfg);
        if (need && *need != prof) continue;
      }
    }
    out.push_back(item);
  }
  return out;
}

// Brings the tab in line with the model: the depot's items, the contribution, the grid's size, the
// stored filters and the controls that depend on the player's post.
void GuildView::OnFlushStorageView(const XuiFlushParam&) {
  if (!guild_storage_grid || !GuildData::Instance || !RoleData::Instance) return;
  GuildData& data = *GuildData::Instance;
  // 1.
  const int64_t contribution = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON);
  // 2-3.
  guild_storage_grid->SetDataList(Cells(StorageCheckedList(contribution, RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF))));
  SetLabel(StorageWidget("lbl_guild_stoare_contribution"), std::to_string(contribution));
  // 4.
  UpdataGuildStorageGrid();
  // 5.
  if (GuildProBox) GuildProBox->SetListSelectItem(data.GetStorageSelctList(GUILD_STORAGE_CHOICE::GUILD_PRO_ID));
  if (GuildLevelBox) GuildLevelBox->SetListSelectItem(data.GetStorageSelctList(GUILD_STORAGE_CHOICE::GUILD_LEVEL_ID));
  // 6.
  for (DownBox* box : {BagLevelBox.get(), BagProBox.get(), EquipDownBox.get()})
    if (box) box->SetListPopState(false);
  // 7.
  const int64_t post = data.GetMyGuildPosNum();
  const bool manager = post == SOCIAL_MASK_DEF::GUILD_LEADER || post == SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER;
  if (Node* b = StorageWidget("btn_bag_clear")) b->setVisible(manager);
  if (EquipDownBox) EquipDownBox->SetTouchEnabled(manager);
  // 8.
  if (Node* t = StorageWidget("img_tick_clear")) t->setVisible(data.IsClear());
}

// Remakes the depot grid when the guild's level calls for another number of pages, and otherwise
// leaves it untouched.
void GuildView::UpdataGuildStorageGrid() {
  if (!guild_storage_grid || !GuildData::Instance) return;
  const int per_page = kStorageCols * kStorageRows;
  const int capacity = GuildData::GetGuildMaxDepotBagCount(GuildData::Instance->GetGuildInfo().cur_guild_level);
  // Division rounded up: with 25 cells to a page, 60 places need 3 pages and 50 need 2.
  const int need = (capacity + per_page - 1) / per_page;
  if (guild_storage_grid->GetPageCount() == need) return;
  // The grid's cells are made once: a grid of another size is made again at the capacity.
  Node* root = GetWidget(kRoot);
  auto it = ph_list.find("ph_guild_grid");
  const Rect at = it != ph_list.end() ? it->second : Rect(10, 110, 385, 275);
  guild_radio.reset();
  guild_storage_grid = MakeGrid(root, at, capacity, kStorageGridName);
  // The new grid needs its click callback again. The lambda reaches it through the member, so it
  // refers to the grid now stored there.
  guild_storage_grid->SetDoubleClickCallBack(
      [this](BaseRender* cell, int kind) { OnStorageCellClick(*guild_storage_grid, cell, kind); });
  // The old toggles point to the replaced grid and lie where the new ones go, so they are removed
  // before MakePages fills the holder.
  if (Node* holder = StorageWidget("layout_guild_page")) holder->removeAllChildren();
  guild_radio = MakePages(StorageWidget("layout_guild_page"), guild_storage_grid.get(), guild_storage_grid->GetPageCount());
}

// Runs when a level is chosen on either side. The choice is stored, then the list is filtered from
// the full set by this level and by the profession stored for that side, so widening one filter
// brings items back without losing the other.
void GuildView::OnSelectStorageLevel(int side, int index) {
  if (!GuildData::Instance) return;
  GuildData& data = *GuildData::Instance;
  const GuildDepotCfg* cfg = DepotCfg();
  if (!cfg) return;
  const bool depot = side == kDepotSide;
  // Must be the same list the side's box was filled from, because index is a position in it.
  const std::vector<GuildDepotLevelRow> levels = depot ? cfg->EquipLvList : GuildData::GetEquipLvList();
  data.SetStorageSelctList(index, depot ? GUILD_STORAGE_CHOICE::GUILD_LEVEL_ID : GUILD_STORAGE_CHOICE::BAG_LEVEL_ID);
  std::vector<ItemPtr> list = depot ? data.GetStorageList() : data.GetDonateEquipList();
  if (const GuildDepotLevelRow* level = Entry(levels, index)) list = GuildData::FilterEquipmentLevel(list, level->id);
  const int pro = data.GetStorageSelctList(depot ? GUILD_STORAGE_CHOICE::GUILD_PRO_ID : GUILD_STORAGE_CHOICE::BAG_PRO_ID);
  if (const GuildDepotProfRow* p = Entry(cfg->OccupationEquipList, pro)) list = GuildData::FilterEquipmentPro(list, p->id);
  BaseGrid* grid = depot ? guild_storage_grid.get() : bag_grid.get();
  if (grid) grid->SetDataList(Cells(list));
}

// The counterpart for the profession: it stores the choice, filters by it and then by the level
// stored for that side. An item has to pass both, whichever box was changed last.
void GuildView::OnSelectStoragePro(int side, int index) {
  if (!GuildData::Instance) return;
  GuildData& data = *GuildData::Instance;
  const GuildDepotCfg* cfg = DepotCfg();
  if (!cfg) return;
  const bool depot = side == kDepotSide;
  // Storing the choice is what lets OnSelectStorageLevel apply it later; each side has its own
  // pair of slots.
  data.SetStorageSelctList(index, depot ? GUILD_STORAGE_CHOICE::GUILD_PRO_ID : GUILD_STORAGE_CHOICE::BAG_PRO_ID);
  std::vector<ItemPtr> list = depot ? data.GetStorageList() : data.GetDonateEquipList();
  if (const GuildDepotProfRow* p = Entry(cfg->OccupationEquipList, index)) list = GuildData::FilterEquipmentPro(list, p->id);
  const std::vector<GuildDepotLevelRow> levels = depot ? cfg->EquipLvList : GuildData::GetEquipLvList();
  const int level =
      data.GetStorageSelctList(depot ? GUILD_STORAGE_CHOICE::GUILD_LEVEL_ID : GUILD_STORAGE_CHOICE::BAG_LEVEL_ID);
  if (const GuildDepotLevelRow* l = Entry(levels, level)) list = GuildData::FilterEquipmentLevel(list, l->id);
  BaseGrid* grid = depot ? guild_storage_grid.get() : bag_grid.get();
  if (grid) grid->SetDataList(Cells(list));
}

// Shared click handler of both grids. With quick-move on, a click sends the item straight to the
// other side; otherwise it opens the item tip, which is told the side it came from and whether the
// click was a double one.
void GuildView::OnStorageCellClick(const BaseGrid& grid, BaseRender* cell, int click_kind) {
  if (!cell) return;
  const ItemRecord* item = cell->GetData().AsObject<ItemRecord>();
  if (!item) return;
  const bool from_bag = grid.GetGridName() == GRID_TYPE_BAG;
  if (is_fast_exchange) {
    // A move names the item by its series number, so an item with 0 cannot be addressed; it is
    // logged and nothing is sent.
    if (item->series == 0) {
      DebugLog("[GuildView] depot move of an item without a guid: ", item->item_id);
      return;
    }
    if (from_bag)
      GuildCtrl::MoveToGuildStorageFromBag(item->series);
    else
      GuildCtrl::MoveToBagFromGuildStorage(item->series, 0);
    // Leaves here so that a quick move does not open the tip as well.
    return;
  }
  if (!TipsCtrl::Instance) return;
  TipsCtrl::Instance->OpenItem(cell->GetData(),
                               from_bag ? EquipTip::FROM_BAG_ON_GUILD_STORAGE : EquipTip::FROM_STORAGE_ON_GUILD_STORAGE,
                               ViewValue(), click_kind == CLICK_TYPE::DOUBLE);
}

void GuildView::OnClickFastExchange() {
  is_fast_exchange = !is_fast_exchange;
  if (Node* t = StorageWidget("img_tick")) t->setVisible(is_fast_exchange);
}

void GuildView::OnClickStorageRecycle() {
  if (!GuildData::Instance) return;
  // A named copy of the rows is needed: Entry returns a pointer into it, which is read two lines
  // further down.
  const std::vector<GuildDepotLevelRow> rows = GuildData::GetClearEquipLvList();
  const GuildDepotLevelRow* entry = RcyclProBox ? Entry(rows, RcyclProBox->GetListSelectIndex()) : nullptr;
  // Without a box or a valid choice the id is 0, and GetRecycleListData still decides which items
  // qualify.
  const int32_t id = entry ? entry->id : 0;
  const std::vector<ItemPtr> candidates = GuildData::Instance->GetDonateEquipList();
  std::vector<int64_t> list = GuildData::GetRecycleListData(id, &candidates);
  if (list.empty()) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(GuildText("GuildNoRecycle"));
    return;
  }
  GuildCtrl::CSGuildStorageEquipRecycle(std::move(list));
}

namespace {
// Returns the clearing level chosen in the box, or null without box, table or valid position. The
// pointer leads into the configuration itself, not into a local copy, so it stays usable after the
// return.
const GuildDepotLevelRow* ChosenClearEntry(const DownBox* box) {
  const GuildDepotCfg* cfg = DepotCfg();
  if (!box || !cfg) return nullptr;
  return Entry(cfg->clearEquipLvList, box->GetListSelectIndex());
}
}  // namespace

void GuildView::OnClickStorageClear() {
  const GuildDepotLevelRow* entry = ChosenClearEntry(EquipDownBox.get());
  if (!entry) return;
  // The id is copied so that the dialog's callback carries the level named in its text, even if
  // another entry is chosen before the player confirms.
  const int32_t id = entry->id;
  // The dialog is made at the first use and kept. Its texts and its confirm action are set again
  // at each call, so it does not act on an earlier choice.
  if (!storage_alert_) storage_alert_ = std::make_unique<Alert>();
  storage_alert_->SetLableString(GuildFormat("GuildStoragePopStr", entry->name));
  storage_alert_->SetCancelString(Language::Instance ? Language::Instance->TextAt({"Common", "Cancel"}) : std::string());
  storage_alert_->SetOkString(Language::Instance ? Language::Instance->TextAt({"Escort", "Confirm"}) : std::string());
  storage_alert_->SetOkFunc([id] { GuildCtrl::OnClearGuildStorage(id); });
  storage_alert_->SetCancelFunc(nullptr);
  if (!storage_alert_->IsOpen()) storage_alert_->Open();
}

// Clicking the clearing box while clearing is on sends a request at once; while it is off the
// click goes through the confirmation dialog. Without a valid level nothing happens.
void GuildView::OnClickStorageClearSwitch() {
  const GuildDepotLevelRow* entry = ChosenClearEntry(EquipDownBox.get());
  if (!entry || !GuildData::Instance) return;
  if (GuildData::Instance->IsClear()) {
    GuildCtrl::CSGuildStorageClearReq(entry->id);
    return;
  }
  OnClickStorageClear();
}

void GuildView::OnSelectClearLevel(int index) {
  // The first call after a build is taken as the selection made in InitStorageView and is not
  // sent. Later ones are the player's.
  if (!is_one) {
    is_one = true;
    return;
  }
  // A new level is sent only while clearing is on, and then without the dialog; while it is off
  // the choice just waits in the box.
  if (!GuildData::Instance || !GuildData::Instance->IsClear()) return;
  const GuildDepotCfg* cfg = DepotCfg();
  if (const GuildDepotLevelRow* entry = cfg ? Entry(cfg->clearEquipLvList, index) : nullptr)
    GuildCtrl::OnClearGuildStorage(entry->id);
}

// Largest entry for the donation keypad, in units of 10000 coins. Take 10 donations of 50000, so
// an allowance of 500000: with 120000 given today, 380000 remain, or 38 units; 255000 bind coins
// make 25 units, so the result is 25.
int64_t GuildView::StorageDonateMax() {
  const GuildConfigTable* cfg = GuildData::GetGuildCfg();
  // Widened to 64 bits before the multiplication, so that the product is not limited to the range
  // of the table's own number type.
  const int64_t allowance = cfg ? static_cast<int64_t>(cfg->global.donateTimes) * cfg->global.coinLimit : 0;
  const int64_t today = GuildData::Instance ? GuildData::Instance->GetGuildInfo().today_donate_val : 0;
  // A day's total above the allowance gives 0 units instead of a negative number.
  const int64_t by_day = std::max<int64_t>(0, allowance - today) / kCoinUnit;
  const int64_t by_coins = std::max<int64_t>(0, CommonFunc::CheckMoneyCount(OBJ_ATTR::ACTOR_BIND_COIN)) / kCoinUnit;
  return std::min(by_day, by_coins);
}

// Opens the donation keypad, which is made on first use. The amount is kept twice: donate_count in
// coins for the request, the label in units as typed.
void GuildView::OpenStorageDonateKeypad() {
  if (!storage_keypad_) {
    storage_keypad_ = std::make_unique<NumKeypad>();
    storage_keypad_->SetOkCallBack([this](int64_t n) {
      donate_count = n * kCoinUnit;
      SetLabel(StorageWidget("lbl_guild_contribution_per"), std::to_string(n));
    });
  }
  storage_keypad_->SetText(0);
  // Worked out at each opening, because donations made today and coins spent since then lower it.
  storage_keypad_->SetMaxValue(StorageDonateMax());
  storage_keypad_->Open();
}

void GuildView::OnClickStorageDonate() {
  // donate_count is 0 until the keypad has confirmed an amount, and an entry of 0 leaves it there,
  // so neither case sends a request.
  if (donate_count <= 0) return;
  GuildCtrl::DonateGuildBankroll(GUILD_DONATE_OPT::BIND_COIN, donate_count);
}

// Takes the tab down so that InitStorageView can build it again; that method tests
// guild_storage_grid, which is empty after this.
void GuildView::DeleteStorageView() {
  bag_radio.reset();
  guild_radio.reset();
  bag_grid.reset();
  guild_storage_grid.reset();
  // Each box gets DeleteMe before its pointer is released, and the dialog below follows the same
  // order; after reset there would be no object left to call.
  for (std::unique_ptr<DownBox>* box : {&EquipDownBox, &GuildLevelBox, &GuildProBox, &BagLevelBox, &BagProBox, &RcyclProBox})
    if (*box) {
      (*box)->DeleteMe();
      box->reset();
    }
  if (storage_alert_) {
    storage_alert_->DeleteMe();
    storage_alert_.reset();
  }
  storage_keypad_.reset();
  is_fast_exchange = false;
  // Cleared so that the first selection after the next build is swallowed again.
  is_one = false;
}
