// The manual window's devour tab: one activated card, its experience with a grey preview of
// what the chosen bag cards add, its attributes now and at the next level, the day's figure and
// the grid of the cards it may devour, filtered by quality.
#include <algorithm>
#include <string>

#include "config/text/text_tables.h"
#include "game/boss_illustrated/boss_illustrated_ctrl.h"
#include "game/boss_illustrated/boss_illustrated_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

// Feeds chosen bag cards to one activated card and previews the result before anything is sent.
// SelectIllustrated takes the card or hides the panel; UpdateItem reads the slot's current record
// and fills bars, attributes and grid; SetSelectAllItem then ticks the filled cells. A change of
// selection rebuilds item_eat_group and hands its total experience to UpdatEatExp, which moves the
// preview bar and the text but leaves eat_bar_ at the real value. OnEatUpGrade passes the
// selection to the controller, and the "upgrade" flush comes back through FlushEatItem. An empty
// item_data means no card is shown.
void DrawBossCard(const XuiNodeList& nodes, const BossIllustratedCard& card, int boss_id);

namespace {

constexpr int kEatZ = 20;
constexpr float kEatTextSize = 16;
constexpr float kPressScale = 1.01f;
constexpr Color3B kGreyBar{150, 150, 150};

template <class... A>
std::string EatFormat(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("BossIllustrated", key, args...) : std::string();
}

// A measure of 0 or less gives 0 and avoids the division. The result is not capped: 30 of 120
// gives 25, 150 of 120 gives 125. The division is done in double because float would lose digits
// of large experience values.
float EatPercent(int64_t value, int64_t measure) {
  return measure > 0 ? static_cast<float>(static_cast<double>(value) / static_cast<double>(measure) * 100.0) : 0.0f;
}

}  // namespace

void BossIllustratedView::InitEat() {
  // SelectIllustrated refuses a card while this is false, since the grid, lists and bars it fills
  // do not exist before this method has run.
  eat_built_ = true;
  // 1. No card, nothing chosen, every quality.
  item_data.reset();
  item_eat_group.clear();
  seclect_quality = BossIllustratedData::QualityType::All;
  // 2. The buttons; the drop-down starts hidden.
  for (const char* back : {"layout_select_cell", "btn_select"})
    XUI::AddClickEventListener(GetWidget(back), [this] { OnClickSelect(); }, true);
  // The value 0 just opens or shuts the drop-down; the buttons 1 to 5 also set the filter.
  XUI::AddClickEventListener(GetWidget("btn_main_1"), [this] { OnSelectQuality(0); }, true);
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "btn_" + std::to_string(i);
    // i is captured by value, because the handler runs long after the loop variable is gone.
    XUI::AddClickEventListener(GetWidget(name.c_str()), [this, i] { OnSelectQuality(i); }, true);
  }
  XUI::AddClickEventListener(GetWidget("btn_main_2"), [this] { OnEatUpGrade(); }, true);
  if (auto* layer = dynamic_cast<Widget*>(GetWidget("layout_btn_groups"))) {
    // Touches go on to what lies below; the drop-down closes.
    layer->setSwallowTouches(false);
    layer->addClickEventListener([this](Widget*) {
      dropdown_shown = false;
      if (Node* d = GetWidget("layout_dropdown")) d->setVisible(false);
    });
  }
  if (Node* layout = GetWidget("layout_boss_eat")) {
    for (const std::unique_ptr<Node>& owned : layout->getChildren()) {
      Node* child = owned.get();
      if (!child) continue;
      if (child->getName() != "btn_tip") continue;
      XUI::AddClickEventListener(child, [] {
        if (DescTipService::Instance)
          DescTipService::Instance->SetContent(Language::Instance ? Language::Instance->TextAt({"BossIllustrated", "EatContent"}) : "",
                                               Language::Instance ? Language::Instance->TextAt({"BossIllustrated", "EatTitle"}) : "");
      }, true);
    }
  }
  dropdown_shown = false;
  if (Node* d = GetWidget("layout_dropdown")) d->setVisible(false);
  // 3. The devourable cards, several chosen at once.
  Node* panel = GetWidget("layout_select_boss");
  if (panel) {
    const Rect r = PlaceholderRect("ph_eat_grid", Rect(20, 20, 910, 140));
    eat_grid_ = std::make_unique<GridScrollEx>();
    GridScrollEx::Param p;
    p.w = r.size.width;
    p.h = r.size.height;
    p.columns = kEatColumns;
    // kEatCells 26 in kEatColumns 13 make two rows, hence half the height: 140 / 2 = 70 with the
    // fallback rect. Changing either constant means changing this divisor.
    p.row_height = r.size.height / 2;
    p.max_count = kEatCells;
    p.step = 0;
    p.multi_select = true;
    p.itemRender = [] {
      auto cell = std::make_unique<SelectItemBagRender>();
      // In this grid a click chooses a card, so the cell's own tip is switched off.
      cell->SetIsShowTips(false);
      return cell;
    };
    eat_grid_->Create(p);
    eat_grid_->SetSelectCallBack([this](BaseRender* cell, int) {
      if (cell) ToggleEatCell(cell->GetIndex());
    });
    eat_grid_->AddTo(panel, r.origin.x, r.origin.y, kEatZ);
  }
  // 4. The attribute lists (the current one in the second colour) and the bars.
  auto make_list = [this, panel](const char* ph, bool second_colour) -> std::unique_ptr<ListView> {
    if (!panel) return nullptr;
    const Rect r = PlaceholderRect(ph, Rect(0, 0, 200, 120));
    std::optional<LayoutRecord> item = ListItemRecord("ph_attr_cell");
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [second_colour] { return std::make_unique<AttrItemTipsRender>(second_colour); },
                                 item ? &*item : nullptr);
    list->SetItemsInterval(kAttrGap);
    list->SetMargin(2);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(panel, kEatZ);
    return list;
  };
  cur_attr_list_ = make_list("ph_cur_attr", true);
  next_attr_list_ = make_list("ph_next_attr", false);
  eat_bar_ = std::make_unique<ProgressBar>();
  eat_bar_->SetView(dynamic_cast<LoadingBar*>(GetWidget("pro_upgrade_percent")));
  eat_bar_->SetPercent(0);
  preview_bar_ = std::make_unique<ProgressBar>();
  preview_bar_->SetView(dynamic_cast<LoadingBar*>(GetWidget("pro_xui_upgrade_percent")));
  // The cast above gives null if the widget is missing or of another type, so the view is tested
  // before it is coloured.
  if (LoadingBar* grey = preview_bar_->GetView()) grey->setColor(kGreyBar);
  preview_bar_->SetPercent(0);
  // 5. No card yet.
  SelectIllustrated(std::nullopt);
}

void BossIllustratedView::SelectIllustrated(const std::optional<BossIllustratedCard>& record) {
  // Cleared before any check, so each early return leaves the tab without a card or a selection.
  // The argument must therefore not be item_data itself, which would be emptied before it is read.
  item_data.reset();
  item_eat_group.clear();
  Node* panel = GetWidget("layout_select_boss");
  if (!record) {
    if (panel) panel->setVisible(false);
    return;
  }
  if (!eat_built_ || !panel) return;
  BossIllustratedData* d = BossIllustratedData::Instance;
  // A record naming a slot the manual lacks shows nothing.
  if (!d || !d->GetEachGroupConfing(record->Group, record->index)) {
    panel->setVisible(false);
    return;
  }
  // Reset before UpdateItem, which fills the grid through EatList and so reads this filter.
  seclect_quality = BossIllustratedData::QualityType::All;
  panel->setVisible(true);
  UpdateItem(*record);
  // Has to follow UpdateItem: it ticks the cells just filled and then raises the preview bar,
  // which UpdateItem has set to the real value.
  SetSelectAllItem();
}

// Works from item_data and seclect_quality, so both must be set before a fill; without a card the
// list is empty. With 30 matching cards the first 26 are returned.
std::vector<ItemRecord> BossIllustratedView::EatList() const {
  const BossIllustratedData* d = BossIllustratedData::Instance;
  if (!d || !item_data) return {};
  std::vector<ItemRecord> list = d->GetIllustratedSameGroup(item_data->Group, item_data->index, seclect_quality);
  // The grid holds kEatCells: the rest show after the next answer.
  if (list.size() > static_cast<size_t>(kEatCells)) list.resize(kEatCells);
  return list;
}

void BossIllustratedView::FillEatGrid() {
  if (!eat_grid_) return;
  // Ticks are held by cell position, so they are cleared first; otherwise a card moving into a
  // ticked cell would look chosen. item_eat_group is not touched here, so the callers have to
  // bring it into line.
  for (int i = 0; i < kEatCells; ++i) eat_grid_->SetSelected(i, false);
  std::vector<ViewValue> cells;
  for (const ItemRecord& item : EatList()) cells.push_back(ViewValue::Object(item));
  eat_grid_->SetDataList(std::move(cells));
}

// Takes just the slot's address and bossId from the record; level, item and experience come from
// the manual. It fills the grid but ticks nothing, which leaves the selection to the caller.
void BossIllustratedView::UpdateItem(const BossIllustratedCard& record) {
  BossIllustratedData* d = BossIllustratedData::Instance;
  if (!d) return;
  // 1. The manual's own record of the slot: the tab always shows its current state.
  std::optional<BossIllustratedCard> current = d->GetEachGroupConfing(record.Group, record.index);
  if (!current) return;
  // Stored before FillEatGrid below, because EatList takes its group and index from item_data.
  item_data = current;
  const BossIllustratedCard& card = *item_data;
  const int level = card.nLevel.value_or(1);
  const int quality = BossIllustratedData::CardQuality(card.itemId);
  const int64_t measure = d->GetLimitExp(card.itemId);
  const int64_t exp = card.nExp.value_or(0);
  // 2. The card itself; its level text shows the level it has.
  DrawBossCard(node_t_list, card, record.bossId);
  // 3. The experience.
  if (auto* text = dynamic_cast<Label*>(GetWidget("txt_eat_exp"))) text->setString(EatFormat("PrePrecent", exp, measure));
  // Both bars start at the same real value; UpdatEatExp later moves the preview bar ahead of the
  // other.
  const float p = EatPercent(exp, measure);
  if (eat_bar_) eat_bar_->SetPercent(p);
  if (preview_bar_) preview_bar_->SetPercent(p);
  // 4. What it may devour.
  FillEatGrid();
  // 5. Its attributes now and at the next level.
  const AttrShowList cur = RoleAttrFormat::FormatRoleAttrStr(d->GetCurAttr(card.Group, level, card.itemId));
  // Same item one level higher: a card at level 4 is set against its values at level 5.
  const AttrShowList next = RoleAttrFormat::FormatRoleAttrStr(d->GetCurAttr(card.Group, level + 1, card.itemId));
  if (cur_attr_list_) {
    std::vector<ViewValue> rows;
    for (const AttrShowRow& row : cur) rows.push_back(ViewValue::Object(row));
    cur_attr_list_->SetDataList(std::move(rows));
    cur_attr_list_->JumpToTop();
  }
  if (next_attr_list_) {
    std::vector<ViewValue> rows;
    for (BossIllustratedData::ShownAttr& row : BossIllustratedData::GetAttrIsShow(cur, next)) rows.push_back(ViewValue::Object(std::move(row)));
    next_attr_list_->SetDataList(std::move(rows));
    next_attr_list_->JumpToTop();
  }
  // 6. The day's figure.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_today_eat_num")))
    RichTextUtil::ParseRichText(rich, EatFormat("TodayEat", d->GetTodayLimitExp(), d->GetTodayTotalLimitExp()), kEatTextSize);
  // 7. The full-bar notice.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_eat_exp"))) {
    // Stays empty below a full bar, and parsing the empty text clears an earlier notice. At 100
    // percent a Red card gets "Max_Level" without a level check; another quality gets "Max_Exp" if
    // GetIsMaxLevel says so.
    std::string notice;
    if (p >= 100 && quality == BossIllustratedData::Quality::Red) notice = EatFormat("Max_Level");
    else if (p >= 100 && d->GetIsMaxLevel(level, quality)) notice = EatFormat("Max_Exp");
    RichTextUtil::ParseRichText(rich, notice, kEatTextSize);
    XUI::RichTextSetCenter(rich);
  }
}

// Selects each filled cell and rebuilds item_eat_group from the grid's own data, so the list to be
// sent matches what is ticked. Without the model the cards are still chosen but add 0.
void BossIllustratedView::SetSelectAllItem() {
  item_eat_group.clear();
  if (!eat_grid_) return;
  const BossIllustratedData* d = BossIllustratedData::Instance;
  int64_t added = 0;
  const std::vector<ViewValue>& data = eat_grid_->GetDataList();
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    const ItemRecord* item = data[static_cast<size_t>(i)].AsObject<ItemRecord>();
    if (!item) continue;
    eat_grid_->SetSelected(i, true);
    item_eat_group.push_back(*item);
    if (d) added += d->GetChangeExp(item->item_id, item->num);
  }
  UpdatEatExp(added);
}

void BossIllustratedView::ToggleEatCell(int index) {
  if (!eat_grid_) return;
  const std::vector<ViewValue>& data = eat_grid_->GetDataList();
  // An index out of range or an empty cell changes no tick. The recount below runs in any case and
  // finds the same selection again.
  if (index >= 0 && index < static_cast<int>(data.size()) && !data[static_cast<size_t>(index)].IsNil())
    eat_grid_->SetSelected(index, !eat_grid_->IsSelected(index));
  RecountSelection();
}

// Sums from scratch instead of adding or taking off one card, so the total cannot drift from the
// ticks. Cells worth 10, 20 and 30 with the middle one unticked give 40.
void BossIllustratedView::RecountSelection() {
  item_eat_group.clear();
  if (!eat_grid_) return;
  const BossIllustratedData* d = BossIllustratedData::Instance;
  int64_t added = 0;
  const std::vector<ViewValue>& data = eat_grid_->GetDataList();
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    const ItemRecord* item = data[static_cast<size_t>(i)].AsObject<ItemRecord>();
    if (!item || !eat_grid_->IsSelected(i)) continue;
    item_eat_group.push_back(*item);
    if (d) added += d->GetChangeExp(item->item_id, item->num);
  }
  UpdatEatExp(added);
}

// Expects the whole selection's experience, not a change to it. For a card with 30 of 100 and 50
// added, text and preview bar show 80 while eat_bar_ stays at 30.
void BossIllustratedView::UpdatEatExp(int64_t added) {
  const BossIllustratedData* d = BossIllustratedData::Instance;
  if (!item_data || !d) return;
  const int64_t measure = d->GetLimitExp(item_data->itemId);
  // Neither the day's cap nor the highest level limits the preview: it shows what the cards hold.
  const int64_t total = item_data->nExp.value_or(0) + added;
  if (auto* text = dynamic_cast<Label*>(GetWidget("txt_eat_exp"))) text->setString(EatFormat("PrePrecent", total, measure));
  if (preview_bar_) preview_bar_->SetPercent(EatPercent(total, measure));
}

void BossIllustratedView::OnSelectQuality(int value) {
  dropdown_shown = !dropdown_shown;
  if (Node* d = GetWidget("layout_dropdown")) d->setVisible(dropdown_shown);
  // Choosing the filter already in force ends here, so ticks the player has changed by hand are
  // kept. A new filter refills the grid and selects all of it.
  if (value <= 0 || !item_data || seclect_quality == value) return;
  seclect_quality = value;
  FillEatGrid();
  SetSelectAllItem();
}

// Sends a message entry for each chosen record with its full num, so a stack goes as a whole.
// Nothing shown or selected changes here apart from the drop-down; the card is redrawn when the
// "upgrade" flush arrives.
void BossIllustratedView::OnEatUpGrade() {
  dropdown_shown = false;
  if (Node* d = GetWidget("layout_dropdown")) d->setVisible(false);
  if (!item_data) return;
  std::vector<MsgBossIllustratedItem> list;
  for (const ItemRecord& item : item_eat_group) {
    MsgBossIllustratedItem m;
    m.series = item.series;
    m.item_id = item.item_id;
    m.num = item.num;
    list.push_back(m);
  }
  if (BossIllustratedCtrl::Instance) BossIllustratedCtrl::Instance->RequestUpgrade(item_data->Group, item_data->index, list);
}

void BossIllustratedView::FlushEatItem() {
  if (!item_data) return;
  // A copy, because UpdateItem overwrites item_data and still reads bossId from its argument
  // afterwards; a reference to item_data would change under it.
  const BossIllustratedCard shown = *item_data;
  item_eat_group.clear();
  UpdateItem(shown);
  // Nothing is chosen after a devour, so text and preview bar go back to the card's real
  // experience.
  UpdatEatExp(0);
}

// Changes the tab and leaves item_data set; it is emptied by the next SelectIllustrated or by the
// window's release.
void BossIllustratedView::OnClickSelect() { Open(TabIndex::bossillustrated_preview); }
