// The boss card manual's window: its flush keys and the overview tab.
#include "game/boss_illustrated/boss_illustrated_view.h"

#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/boss_illustrated/boss_illustrated_ctrl.h"
#include "game/common/equip_tip.h"
#include "game/common/role_attr_format.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Runs the manual's main window: the groups, the chosen group's slots and bag cards, and the total
// attributes. Flush keys drive it: OnFlush sends them to the overview, to the devour tab or to
// both. OnPreviewFlush refills the group list and selects n_seclect again, and the list's select
// callback, SelectGroupCallback, fills the two grids. A click on a slot ends in one of three
// places: the tip of a better bag card, the devour tab or the locked-card tip. The built flags
// hold refreshes back until a tab's widgets exist, and ReleaseCallBack returns the shared state to
// its starting values.
constexpr int kListZ = 20;

// Read afresh at each call and may be null, so the callers test it before use.
BossIllustratedData* Model() { return BossIllustratedData::Instance; }

std::string ManualText(const char* key) {
  return Language::Instance ? Language::Instance->TextAt({"BossIllustrated", key}) : std::string();
}

}  // namespace

BossIllustratedView::BossIllustratedView() : XuiBaseView(ViewName::BossIllustratedView) {
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::bossillustrated_preview;
  texture_path_list = {"res/xui/f_bossillustrate.png"};
  // The last part of an entry names the tabs it belongs to: piece 1 of kLayout serves both tabs,
  // piece 2 the overview and piece 3 the devour tab.
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {"common_new_ui_cfg", 2, {0}},
                {kLayout, 1, {TabIndex::bossillustrated_preview, TabIndex::bossillustrated_eat}},
                {kLayout, 2, {TabIndex::bossillustrated_preview}},
                {kLayout, 3, {TabIndex::bossillustrated_eat}}};
  // The counts arrive for the window's whole life, shown or not.
  if (GlobalEventSystem::Instance)
    remind_change_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindChange(name, num); }));
}

BossIllustratedView::~BossIllustratedView() { DeleteMe(); }

// The manual may have changed while the window was shut (a card put on elsewhere, a new day):
// every opening asks for it.
void BossIllustratedView::OpenCallBack() { BossIllustratedCtrl::SendBossIllustratedReqInfo(); }

// Each tab is built on its own first load; any index other than the devour tab's builds the
// overview.
void BossIllustratedView::LoadCallBack(int index, int) {
  if (index == TabIndex::bossillustrated_eat) InitEat();
  else InitPreview();
}

void BossIllustratedView::ShowIndexCallBack(int index) { Flush(index, "all"); }

// The keys do not exclude each other: one flush may carry several, and they are handled in the
// order written here.
void BossIllustratedView::OnFlush(const XuiFlushParam& param_t, int index) {
  // "all" first and "item_data" last: the card handed over with the first showing of the devour
  // tab is not cleared by the tab's own "all".
  if (param_t.count("all")) {
    if (index == TabIndex::bossillustrated_eat) SelectIllustrated(std::nullopt);
    else OnPreviewFlush();
  }
  // Redraws the rows that exist without refilling them, so a changed count does not scroll the
  // lists back to the top.
  if (param_t.count("remind")) UpdateRemind();
  if (param_t.count("change_data")) OnPreviewFlush();
  // After a devour both tabs are out of date. FlushEatItem does nothing without a card, and
  // OnPreviewFlush nothing before the overview is built, so either tab may be absent.
  if (param_t.count("upgrade")) {
    FlushEatItem();
    OnPreviewFlush();
  }
  if (auto it = param_t.find("item_data"); it != param_t.end()) {
    // A flush keeps a value that is no table as its entry 1.
    const ViewValue& value = it->second.IsTable() ? it->second[int64_t{1}] : it->second;
    // A value holding no card gives null here, which SelectIllustrated receives as nullopt and
    // answers by hiding the panel.
    const auto* card = value.AsObject<BossIllustratedCard>();
    SelectIllustrated(card ? std::optional<BossIllustratedCard>(*card) : std::nullopt);
  }
}

void BossIllustratedView::CloseCallBack() {
  if (BossIllustratedCtrl::Instance) BossIllustratedCtrl::Instance->CloseTips();
}

void BossIllustratedView::ReleaseCallBack() {
  group_list_.reset();
  card_grid_.reset();
  bag_grid_.reset();
  total_list_.reset();
  eat_grid_.reset();
  cur_attr_list_.reset();
  next_attr_list_.reset();
  eat_bar_.reset();
  preview_bar_.reset();
  // With the flags down, a flush that comes before the next load returns early and does not work
  // on lists that are gone.
  preview_built_ = false;
  eat_built_ = false;
  n_seclect = 1;
  item_data.reset();
  item_eat_group.clear();
  seclect_quality = BossIllustratedData::QualityType::All;
  dropdown_shown = false;
}

// On the devour tab closing is a step back to the overview; from there it shuts the window.
void BossIllustratedView::OnCloseHandler() {
  if (GetShowIndex() == TabIndex::bossillustrated_eat) Open(TabIndex::bossillustrated_preview);
  else Close();
}

// Other reminders are ignored, and so is the count: the flush just makes the rows draw themselves
// again.
void BossIllustratedView::RemindChange(const std::string& remind_name, int) {
  if (remind_name == RemindName::BossIllustrated) Flush(0, "remind");
}

// The base class looks first. A guide name it does not find is mapped to a grid position,
// BossCard1 to 2 and BossCard3 to 3, and 0 means the name is not one of these. Without a grid, or
// a cell that has a view, the base's empty answer is returned.
std::pair<Node*, bool> BossIllustratedView::OnGetUiNode(const std::string& node_name) {
  std::pair<Node*, bool> base = XuiBaseView::OnGetUiNode(node_name);
  if (base.first) return base;
  int at = 0;
  if (node_name == NodeName::BossCard1) at = 2;
  else if (node_name == NodeName::BossCard3) at = 3;
  if (at == 0 || !card_grid_) return base;
  BaseRender* r = card_grid_->GetItemAt(at);
  if (!r || !r->GetView()) return base;
  return {r->GetView(), true};
}

// ---- the overview ----

void BossIllustratedView::InitPreview() {
  // Set before the fill at the end of this method, because OnPreviewFlush returns at once while
  // the flag is down.
  preview_built_ = true;
  n_seclect = 1;
  Node* preview = GetWidget("layout_boss_preview");
  // 1. The chosen group's cards in the bag, 4 x 4 a page.
  if (Node* at = preview) {
    const Rect r = PlaceholderRect("ph_bag_grid", Rect(750, 150, 208, 208));
    bag_grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    // 80 cells at 4 x 4 a page make 5 pages. With the fallback rect a cell is 208 / 4 = 52 on each
    // side.
    p.cell_count = kBagCells;
    p.col = kBagColumns;
    p.row = kBagRows;
    p.w = r.size.width / kBagColumns;
    p.h = r.size.height / kBagRows;
    p.is_show_tips = true;
    p.itemRender = [] { return std::make_unique<SelectItemBagRender>(); };
    bag_grid_->CreateCells(p);
    bag_grid_->AddTo(at, r.origin.x, r.origin.y, kListZ);
  }
  // 2. The chosen group's slots, three a row.
  if (Node* at = preview) {
    const Rect r = PlaceholderRect("ph_card_list", Rect(220, 10, 520, 486));
    std::optional<LayoutRecord> item = ListItemRecord("ph_card_cell");
    card_grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, 3,
                                    [] { return std::make_unique<BossIllustratedRender>(); }, item ? &*item : nullptr);
    card_grid_->SetJumpDirection(ListView::Top);
    card_grid_->SetSelectCallBack([this](BaseRender* render, int) { OnClickSeclect(render); });
    card_grid_->AddTo(at, kListZ);
  }
  // 3. The groups, the first chosen.
  if (Node* at = preview) {
    const Rect r = PlaceholderRect("ph_group_list", Rect(10, 10, 200, 486));
    std::optional<LayoutRecord> item = ListItemRecord("ph_group_cell");
    group_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<BossGroupRender>(); }, item ? &*item : nullptr);
    group_list_->SetJumpDirection(ListView::Top);
    group_list_->SetSelectCallBack([this](BaseRender* row, int) { SelectGroupCallback(row); });
    group_list_->AddTo(at, kListZ);
  }
  // 4. The manual's total attributes.
  if (Node* at = preview) {
    const Rect r = PlaceholderRect("ph_total_list", Rect(750, 360, 208, 66));
    std::optional<LayoutRecord> item = ListItemRecord("ph_total_cell");
    total_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<AttrItemRender>(); }, item ? &*item : nullptr);
    total_list_->SetItemsInterval(kAttrGap);
    total_list_->SetMargin(2);
    total_list_->SetJumpDirection(ListView::Top);
    total_list_->AddTo(at, kListZ);
  }
  // 5. The buttons.
  XUI::AddClickEventListener(GetWidget("btn_level_suit"), [this] {
    // n_seclect is read at the moment of the click, so the tip follows the group chosen then. The
    // 1 here and the 2 below are BossSuitTips::Type's Level and Quality.
    if (BossIllustratedCtrl::Instance) BossIllustratedCtrl::Instance->OpenSuitTips(1, n_seclect);
  }, true);
  XUI::AddClickEventListener(GetWidget("btn_quality_suit"), [this] {
    if (BossIllustratedCtrl::Instance) BossIllustratedCtrl::Instance->OpenSuitTips(2, n_seclect);
  }, true);
  if (Node* layout = GetWidget("layout_boss_preview")) {
    // Goes through the direct children so that each one named btn_tip gets the handler, not just
    // the first match; deeper nodes are not reached.
    for (const std::unique_ptr<Node>& owned : layout->getChildren()) {
      Node* child = owned.get();
      if (!child) continue;
      if (child->getName() != "btn_tip") continue;
      XUI::AddClickEventListener(child, [] {
        if (DescTipService::Instance) DescTipService::Instance->SetContent(ManualText("PreviewContent"), ManualText("PreviewTitle"));
      }, true);
    }
  }
  OnPreviewFlush();
}

// The row's position in the list is the group number. It is stored first, so that later refreshes
// and the suit buttons use the same group as the two grids filled here.
void BossIllustratedView::SelectGroupCallback(BaseRender* row) {
  BossIllustratedData* d = Model();
  if (!row || !d) return;
  n_seclect = row->GetIndex();
  if (card_grid_) {
    std::vector<ViewValue> cards;
    for (const auto& [index, card] : d->GetEachGroupConfing(n_seclect)) cards.push_back(ViewValue::Object(card));
    card_grid_->SetDataList(std::move(cards));
    card_grid_->JumpToTop();
  }
  if (bag_grid_) {
    std::vector<ViewValue> items;
    for (const ItemRecord& item : d->GetIllustratedByGroup(n_seclect)) items.push_back(ViewValue::Object(item));
    bag_grid_->SetDataList(items);
  }
}

void BossIllustratedView::OnPreviewFlush() {
  BossIllustratedData* d = Model();
  if (!preview_built_ || !d) return;
  if (group_list_) {
    std::vector<ViewValue> groups;
    for (const auto& [group, slots] : d->GetAllConfing()) groups.push_back(ViewValue::Object(slots));
    group_list_->SetDataList(std::move(groups));
    group_list_->JumpToTop();
    // Selecting again is what refills the card and bag grids, through SelectGroupCallback. A
    // number outside the list, such as 6 with 5 groups, selects nothing and leaves the grids as
    // they were.
    if (n_seclect >= 1 && n_seclect <= group_list_->GetCount()) group_list_->SelectIndex(n_seclect);
  }
  if (total_list_) {
    std::vector<ViewValue> rows;
    for (AttrShowRow& row : RoleAttrFormat::FormatRoleAttrStr(d->GetToTalAttr())) rows.push_back(ViewValue::Object(std::move(row)));
    total_list_->SetDataList(std::move(rows));
    total_list_->JumpToTop();
  }
}

void BossIllustratedView::OnClickSeclect(BaseRender* render) {
  const auto* r = dynamic_cast<BossIllustratedRender*>(render);
  const BossIllustratedCard* card = r ? r->Card() : nullptr;
  BossIllustratedData* d = Model();
  if (!card || !d) return;
  // A better card in the bag: its tip, which offers putting it on.
  if (const BossIllustratedData::Better* better = d->GetMaxBetterBossItem(card->Group, card->index);
      better && (better->show_quality > BossIllustratedData::CardQuality(card->itemId) || !card->nExp)) {
    ViewValue param = ViewValue::EmptyTable();
    if (card->nExp) param.Set(std::string("nType"), ViewValue(*card->nExp));
    if (ItemTipService::Instance)
      ItemTipService::Instance->OpenItem(ViewValue::Object(better->data), EquipTip::FROM_BOSS_ILLUSTRATED, param);
    // Returns even without a tip service, so a better card never leads on to the devour tab or the
    // locked-card tip.
    return;
  }
  if (card->IsActivated()) {
    Open(TabIndex::bossillustrated_eat);
    // Open carries nothing but the tab number, so the card follows as a flush value; OnFlush hands
    // a copy of it to SelectIllustrated.
    Flush(TabIndex::bossillustrated_eat, "item_data", ViewValue::Object(*card));
    return;
  }
  if (BossIllustratedCtrl::Instance) BossIllustratedCtrl::Instance->OpenBossDevourView(*card);
}

// Flushes the existing rows and cells in place. Unlike OnPreviewFlush it sets no data and keeps
// the scroll position and the chosen group.
void BossIllustratedView::UpdateRemind() {
  if (group_list_)
    for (BaseRender* row : group_list_->GetAllItems()) row->Flush();
  if (card_grid_)
    for (BaseRender* cell : card_grid_->GetAllItems()) cell->Flush();
}
