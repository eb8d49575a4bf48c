// The ghost equipment window's infuse-and-wash tab: a slot group's eight worn pieces, the
// selected piece's saved word (smith_1) and pending candidate (smith_2) with their ranges and the
// score change between them, the wash kinds with the infuse or wash cost, and the infuse, wash,
// save, bag and rules buttons. Every change is the server's: the buttons ask, and the answer
// comes back as the worn record's change.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/ghost_equip_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/ghost_equipment/ghost_equipment_renders.h"
#include "game/ghost_equipment/ghost_equipment_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Redraws from three choices held in ZhuLingTab: group, slot and wash kind. FlushZhuLingView
// copies the group's worn records into equip_list and fills the grid, then FlushZhuLingContentView
// draws the selected piece, its cost, words and score change from that copy. The buttons take the
// piece from the same copy through ZhuLingSelectData and send its series; its two words decide
// whether a question comes first. Refreshes do nothing until InitZhuLingView has set built, and
// DeleteZhuLingView clears it again.
constexpr const char* kWashTable = "ghost_equipmen_ui_cfg";
constexpr int kWashRecord = 4;
constexpr float kWashCostFont = 16;
constexpr float kWashFont = 18;
constexpr int kWashZ = 10;

std::string WashText(const char* key) {
  return Language::Instance ? Language::Instance->Text("GhostEquipment", key) : std::string();
}

// Positions count from 1, matching wash kinds and word prefixes: position 1 reads list[0], while 0
// or a position past the end gives an empty string.
std::string WashListEntry(const char* key, int position) {
  const std::vector<std::string> list =
      Language::Instance ? Language::Instance->List("GhostEquipment", key) : std::vector<std::string>();
  return position >= 1 && static_cast<size_t>(position) <= list.size() ? list[static_cast<size_t>(position - 1)]
                                                                        : std::string();
}

// Six upper-case digits without a prefix, as the word colour tag in the score line needs. Each
// byte gives its high four bits, then its low four: 255, 72, 0 becomes FF4800.
std::string WashHexOf(const C3b& c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (uint8_t v : {c.r, c.g, c.b}) {
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
  }
  return out;
}

Color4B WashRgba(const C3b& c) { return {c.r, c.g, c.b, 255}; }

std::string WashItemName(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemName(item_id) : std::string(); }

// Centring follows parsing, and a node that is missing or not rich text is skipped. An empty text
// is parsed too, which is how callers blank a line.
void WashRich(Node* node, const std::string& text, float size) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, size);
    XUI::RichTextSetCenter(rich);
  }
}

void WashShow(Node* node, bool on) {
  if (node) node->setVisible(on);
}

// The score of a packed word's attribute (0 for none).
int64_t WordScore(int64_t word) {
  // Zero means no word, so it is answered before decoding and an uninfused piece scores 0.
  if (word == 0) return 0;
  const GhostEquipmentData::WashWord w = GhostEquipmentData::GetXiLingAttrByNumberVal(word);
  return CommonDataManager::GetAttrSetScore(GhostEquipmentData::GetGhostEquipXlLingAttr(w.type, w.prefix, w.value));
}

// A word's attribute text and its range line at that slot position.
std::string WordText(int64_t word, int pos) {
  const GhostEquipmentData::WashWord w = GhostEquipmentData::GetXiLingAttrByNumberVal(word);
  // The range depends on the slot position as well as on the decoded word, so pos must be the slot
  // the piece is worn in.
  const auto [lo, hi] = GhostEquipmentData::GetGhostEquipXlLingAttrRange(pos, w.type, w.prefix, w.value);
  // The description comes first and the range goes on a second line, such as 10~20. Without the
  // language table just the description is returned.
  std::string out = GhostEquipmentData::GetGhostAttrDesc(w.type, w.prefix, w.value);
  if (Language::Instance)
    out += "\n" + Language::Instance->Format("GhostEquipment", "AttrRange", std::to_string(lo) + "~" + std::to_string(hi));
  return out;
}

const GodDemonWashRow* WashRow(int kind) {
  // Kind 1 is washCfg[0]. The result points into the config table and is not owned; null stands
  // for a missing table or a kind outside it, and the caller then shows no cost.
  if (!godDemonWashConfig || kind < 1 || static_cast<size_t>(kind) > godDemonWashConfig->washCfg.size()) return nullptr;
  return &godDemonWashConfig->washCfg[static_cast<size_t>(kind - 1)];
}

}  // namespace

// ---------------------------------------------------------------------------------- renders

GhostZhuLingCell::GhostZhuLingCell(bool is_big) : is_big_(is_big) {
  SetSelectEffectImage(ResPath::GetFCommon("seclect_cell_13"), Rect(10, 10, 10, 10));
}

GhostZhuLingCell::~GhostZhuLingCell() { cell_.reset(); }

// Gives null for a name the layout lacks, which the casts and WashShow accept.
Node* GhostZhuLingCell::Find(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

std::string GhostZhuLingCell::NameText() const {
  auto* l = dynamic_cast<Label*>(Find("lbl_name"));
  return l ? l->getString() : std::string();
}

void GhostZhuLingCell::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  auto ph = ph_list.find("ph_item");
  // Without the placeholder cell_ stays null, and OnFlush then updates the name and background
  // alone.
  if (!v || ph == ph_list.end()) return;
  cell_ = std::make_unique<BaseCell>();
  cell_->SetIsShowTips(false);
  cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
  cell_->AddTo(v, 1);
  if (Layout* item = cell_->GetView()) {
    // The inner item takes touches in the large cell, where it opens the tip. In a small cell
    // touch is off, leaving the press to the grid's selection.
    item->setTouchEnabled(is_big_);
    if (is_big_)
      XUI::AddClickEventListener(item, [this] {
        // Read at click time, so the tip shows the record set last and an empty cell opens
        // nothing.
        const ItemRecord* rec = data_.AsObject<ItemRecord>();
        if (rec && TipsCtrl::Instance) TipsCtrl::Instance->OpenItem(ViewValue::Object(*rec), EquipTip::FROM_BAG_EQUIP);
      });
  }
}

// Has three outcomes: no record clears the icon and the name, an uninfused piece shows a fixed
// text in its own colour, and an infused one shows the name belonging to its word's prefix.
void GhostZhuLingCell::OnFlush() {
  const ItemRecord* rec = data_.AsObject<ItemRecord>();
  WashShow(Find("img_under"), rec != nullptr);
  if (cell_) {
    if (rec) cell_->SetData(*rec);
    else cell_->ClearData();
  }
  auto* name = dynamic_cast<Label*>(Find("lbl_name"));
  if (!name) return;
  if (!rec) {
    name->setString("");
    return;
  }
  // The saved word decides this; a pending candidate in smith_2 does not make a piece count as
  // infused.
  if (rec->smith_1 == 0) {
    name->setString(WashText("WeiZhuLing"));
    name->setTextColor(WashRgba(COLOR3B.COLOR_FF3C3C));
    return;
  }
  const GhostEquipmentData::WashWord w = GhostEquipmentData::GetXiLingAttrByNumberVal(rec->smith_1);
  std::string text = WashListEntry("SuitNameList", w.prefix);
  // The large cell has room for the item name, so it is added after the prefix name there and left
  // out in the grid.
  if (is_big_) text += "·" + WashItemName(rec->item_id);
  name->setString(text);
  name->setTextColor(WashRgba(COLOR3B.COLOR_FFDF3C));
}

void GhostZhuLingRender::CreateChild() {
  SetSelectEffectImage(ResPath::GetFCommon("seclect_cell_14"), Rect(10, 10, 10, 10));
  BaseRender::CreateChild();
}

// The row's data is a wash kind counted from 1, and the same number selects both the name and the
// picture.
void GhostZhuLingRender::OnFlush() {
  if (!data_.IsNumber()) return;
  const int kind = static_cast<int>(data_.AsInt());
  auto name = node_t_list.find("lbl_name");
  if (name != node_t_list.end())
    if (auto* l = dynamic_cast<Label*>(name->second.get())) l->setString(WashListEntry("WashNameContent", kind));
  auto pic = node_t_list.find("img_type");
  if (pic != node_t_list.end())
    if (auto* img = dynamic_cast<ImageView*>(pic->second.get()))
      img->loadTexture(ResPath::GetFGhostEquip("img_xiling_type_" + std::to_string(kind)));
}

// ---------------------------------------------------------------------------------- build

GhostEquipmentView::ZhuLingTab::ZhuLingTab() = default;
GhostEquipmentView::ZhuLingTab::~ZhuLingTab() = default;

void GhostEquipmentView::InitZhuLingView() {
  ZhuLingTab& t = zhuling_;
  Node* page = GetWidget(kZhuLingRoot);
  // The infuse button stands for the whole layout. If it is missing, built stays false and the
  // refresh methods return at once.
  if (!page || !ZhuLingWidget("btn_zhuling")) {
    ErrorLog("[GhostEquipmentView] the infuse tab's layout is missing");
    return;
  }
  // 1.
  XUI::AddClickEventListener(ZhuLingWidget("btn_zhuling"), [this] { OnClickZhuLing(); });
  XUI::AddClickEventListener(ZhuLingWidget("btn_xilian"), [this] { OnClickXiLian(); });
  XUI::AddClickEventListener(ZhuLingWidget("btn_save"), [this] { OnClickSave(); });
  XUI::AddClickEventListener(ZhuLingWidget("btn_bag"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GhostEquipmentBag);
  });
  XUI::AddClickEventListener(ZhuLingWidget("btn_zhuling_tips"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(WashText("ZhuLingTipContent"), WashText("ZhuLingTipTitle"));
  });
  for (const char* name : {"rich_zuling_consume", "rich_xilian_consume"})
    if (auto* rich = dynamic_cast<RichText*>(ZhuLingWidget(name))) XUI::RichTextSetCenter(rich);
  // 2.
  t.select_type = 1;
  t.select_pos = 1;
  t.washType = 1;
  const LayoutTablePtr table = UiLayoutTables::Get(kWashTable);
  const LayoutRecord* record = table ? table->Get(kWashRecord) : nullptr;
  const LayoutRecord* cell_layout = record ? FindLayoutRecord(*record, "ph_zhuling_cell") : nullptr;
  // 3. The slot grid (empty cells selectable) and the large cell.
  if (Node* cells = ZhuLingWidget("layout_zhuling_cells")) {
    std::vector<Vec2> places;
    for (int i = 1; i <= EQUIP_MAX_NUM; ++i) {
      const std::optional<Rect> ph = TabPlaceholder(kZhuLingRoot, "ph_cell_" + std::to_string(i));
      // A missing placeholder still takes an entry, because the index in this vector ties a cell
      // to its slot.
      places.push_back(ph ? ph->origin : Vec2{0, 0});
    }
    const Size size = cells->getContentSize();
    t.slot_grid = std::make_unique<BaseGrid>();
    t.slot_grid->CreateCellsByPos(size.width, size.height, places, [cell_layout] {
      auto cell = std::make_unique<GhostZhuLingCell>();
      if (cell_layout) cell->SetUiConfig(*cell_layout);
      return cell;
    });
    t.slot_grid->AddTo(cells, 0, 0, kWashZ);
    t.slot_grid->SetSelectCallBack([this](BaseRender* cell, int) {
      // The grid counts cells from 0 and select_pos counts slots from 1, so cell 0 reports slot 1.
      if (cell) OnClickZhuLingCell(cell->GetIndex() + 1);
    });
  }
  if (const std::optional<Rect> ph = TabPlaceholder(kZhuLingRoot, "ph_big_cell")) {
    auto big = std::make_unique<GhostZhuLingCell>(true);
    if (cell_layout) big->SetUiConfig(*cell_layout);
    big->SetPosition(ph->origin.x, ph->origin.y);
    big->AddTo(page, kWashZ);
    // Draws the empty state at once, so the cell does not show the layout's sample content before
    // the first refresh.
    big->SetData(ViewValue());
    t.big_cell = std::move(big);
  }
  // Set before the group list is filled, since selecting its first row leads to FlushZhuLingView,
  // which returns while built is false.
  t.built = true;
  // 4. The group list, its first row selected.
  if (const std::optional<Rect> ph = TabPlaceholder(kZhuLingRoot, "ph_left_select_panel")) {
    const LayoutRecord* row = record ? FindLayoutRecord(*record, "ph_left_select_cell") : nullptr;
    t.group_list = ListView::Create(ph->origin.x, ph->origin.y, ph->size.width, ph->size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<GhostEquipBaseRender>(); }, row);
    t.group_list->SetJumpDirection(ListView::Top);
    t.group_list->AddTo(page, kWashZ);
    t.group_list->SetSelectCallBack([this](BaseRender* render, int) {
      auto* r = dynamic_cast<GhostLeftBaseRender*>(render);
      OnSelectZhuLingGroup(r && r->Group() > 0 ? r->Group() : 1);
    });
    const size_t groups = godDemonConfig ? godDemonConfig->godDemonBasicInfo.size() : 0;
    std::vector<ViewValue> rows;
    // Capped at EQUIP_MAX_NUM like the list of the other tab. Each row carries its group number,
    // which the selection callback reads back through Group().
    for (size_t g = 1; g <= std::min<size_t>(groups, EQUIP_MAX_NUM); ++g) rows.emplace_back(static_cast<int>(g));
    t.group_list->SetDataList(std::move(rows));
    // This selection performs the first full refresh, at a point where the slot grid and the large
    // cell already exist.
    if (t.group_list->GetCount() > 0) t.group_list->SelectIndex(1);
  }
  // 5. The wash kinds, one preselected.
  if (const std::optional<Rect> ph = TabPlaceholder(kZhuLingRoot, "ph_wash_kind_list")) {
    const LayoutRecord* item = record ? FindLayoutRecord(*record, "ph_wash_kind_item") : nullptr;
    Node* parent = ZhuLingWidget("layer_zhuling");
    t.kind_list = ListView::Create(ph->origin.x, ph->origin.y, ph->size.width, ph->size.height, ScrollDirection::Horizontal,
                                   [] { return std::make_unique<GhostZhuLingRender>(); }, item);
    // Placed in the infuse layer, so the kinds disappear with that layer when an infused piece is
    // selected; washType keeps its value and still sets the wash cost. The page is the fallback
    // parent.
    t.kind_list->AddTo(parent ? parent : page, kWashZ);
    t.kind_list->SetSelectCallBack([this](BaseRender*, int index) { OnSelectWashKind(index); });
    std::vector<ViewValue> kinds;
    const size_t n = godDemonWashConfig ? godDemonWashConfig->washCfg.size() : 0;
    // Rows run from 1 without gaps, so a list index and a wash kind are the same number, which
    // ZhuLingListSelectIndex relies on.
    for (size_t k = 1; k <= n; ++k) kinds.emplace_back(static_cast<int>(k));
    t.kind_list->SetDataList(std::move(kinds));
  }
  // Comes last because it needs both built and the filled kind list.
  ZhuLingListSelectIndex();
}

void GhostEquipmentView::DeleteZhuLingView() {
  ZhuLingTab& t = zhuling_;
  t.group_list.reset();
  t.slot_grid.reset();
  t.kind_list.reset();
  t.big_cell.reset();
  // The dialog is told to close itself down before its pointer is released.
  if (t.alert) t.alert->DeleteMe();
  t.alert.reset();
  // With the copy emptied, ZhuLingSelectData returns null until the next refresh fills it.
  t.equip_list.clear();
  t.is_show_tips = false;
  // The answer not to be asked again lasts until this point, so a rebuilt tab asks once more.
  t.skip_better_question = false;
  t.built = false;
}

// ---------------------------------------------------------------------------------- refresh

void GhostEquipmentView::ZhuLingListSelectIndex() {
  if (!zhuling_.built) return;
  const int kind = GhostEquipmentData::GetSelectZhuLingConsume();
  // Goes through the list when the kind has a row, so the row is highlighted as well. Otherwise
  // the kind is stored directly, where a value below 1 becomes 1.
  if (zhuling_.kind_list && kind >= 1 && kind <= zhuling_.kind_list->GetCount()) zhuling_.kind_list->SelectIndex(kind);
  else OnSelectWashKind(kind);
}

void GhostEquipmentView::FlushZhuLingView() {
  ZhuLingTab& t = zhuling_;
  if (!t.built) return;
  // 1. The group's eight worn records.
  t.equip_list.assign(EQUIP_MAX_NUM, std::nullopt);
  for (int i = 1; i <= EQUIP_MAX_NUM; ++i)
    if (const ItemRecord* r = EquipData::Instance ? EquipData::Instance->GetGridData(GhostEquipmentData::WornPos(t.select_type, i)) : nullptr)
      t.equip_list[static_cast<size_t>(i - 1)] = *r;
  if (t.slot_grid)
    for (int i = 1; i <= EQUIP_MAX_NUM; ++i)
      if (BaseRender* cell = t.slot_grid->GetCell(i - 1)) {
        const std::optional<ItemRecord>& r = t.equip_list[static_cast<size_t>(i - 1)];
        // An empty slot receives an empty value, which makes the cell draw its bare state.
        cell->SetData(r ? ViewValue::Object(*r) : ViewValue());
        // 2. The selected cell marked again: no click, no tip.
        cell->SetSelect(i == t.select_pos);
      }
  // 3.
  FlushZhuLingContentView();
}

// Null means an empty slot, a position out of range or a list not yet filled. The pointer leads
// into equip_list and goes stale when FlushZhuLingView reassigns the list, so copy what a later
// callback needs.
const ItemRecord* GhostEquipmentView::ZhuLingSelectData() const {
  const ZhuLingTab& t = zhuling_;
  if (t.select_pos < 1 || static_cast<size_t>(t.select_pos) > t.equip_list.size()) return nullptr;
  const std::optional<ItemRecord>& r = t.equip_list[static_cast<size_t>(t.select_pos - 1)];
  return r ? &*r : nullptr;
}

void GhostEquipmentView::FlushZhuLingContentView() {
  ZhuLingTab& t = zhuling_;
  if (!t.built) return;
  const ItemRecord* d = ZhuLingSelectData();
  // This flag chooses both the cost table and the visible layer, so the price always matches the
  // panel shown.
  const bool infused = d && d->smith_1 != 0;
  // 1. The infuse cost, or for an infused piece the wash cost, of the chosen kind.
  std::string cost_text;
  if (const GodDemonWashRow* row = WashRow(t.washType)) {
    const ConsumeList& costs = infused ? row->washConsumes : row->zhulinConsumes;
    if (!costs.empty() && Language::Instance) {
      // Just the first cost entry is displayed, even if the row lists several.
      const ConsumeEntry& c = costs.front();
      const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0;
      // The held amount turns red when short: 3 of 5 uses FF0000, while 5 of 5 counts as enough
      // and uses 00FF00.
      cost_text = Language::Instance->Format("Mounts", "MagicMountsConsume", c.id, WashItemName(c.id),
                                             held < c.count ? "FF0000" : "00FF00", held, c.count);
    }
  }
  // Both lines receive the same text, since infused has already settled which of the two costs it
  // holds.
  WashRich(ZhuLingWidget("rich_zuling_consume"), cost_text, kWashCostFont);
  WashRich(ZhuLingWidget("rich_xilian_consume"), cost_text, kWashCostFont);
  // 2.
  if (t.big_cell) t.big_cell->SetData(d ? ViewValue::Object(*d) : ViewValue());
  // 3. The saved word, with the wash panel; or the infuse panel.
  WashRich(ZhuLingWidget("rich_cur_attr"), infused ? WordText(d->smith_1, t.select_pos) : "", kWashFont);
  // Exactly one of the two layers is visible. With no piece selected infused is false, so the
  // infuse layer is the one shown.
  WashShow(ZhuLingWidget("layer_xilian"), infused);
  WashShow(ZhuLingWidget("layer_zhuling"), !infused);
  // 4. The candidate and the score change.
  std::string candidate, score;
  // A candidate may exist without a saved word, so this test does not look at infused.
  if (d && d->smith_2 != 0) {
    candidate = WordText(d->smith_2, t.select_pos);
    // An absent saved word scores 0, so a first candidate is compared against 0.
    const int64_t cur = WordScore(d->smith_1), next = WordScore(d->smith_2);
    // Equal scores leave the score line blank although the candidate is still shown.
    if (cur != next && Language::Instance) {
      // From 100 to 130 this is true: the first Change entry is used with the amount 30. From 130
      // to 100 the second entry appears with the same 30, because the sign is carried by the
      // wording and colour.
      const bool better = next > cur;
      const std::string line = Language::Instance->Format("GhostEquipment", "ZhuLingDesc3",
                                                          WashListEntry("Change", better ? 1 : 2),
                                                          static_cast<int64_t>(std::ceil(std::abs(static_cast<double>(cur - next)))));
      score = "{wordcolor;" + WashHexOf(better ? COLOR3B.COLOR_27EE18 : COLOR3B.COLOR_FF4800) + ";" + line + "}";
    }
  }
  // Written even when empty, which wipes the candidate of the piece selected before.
  WashRich(ZhuLingWidget("rich_new_attr"), candidate, kWashFont);
  WashRich(ZhuLingWidget("rich_score"), score, kWashFont);
}

// ---------------------------------------------------------------------------------- choices

void GhostEquipmentView::OnSelectZhuLingGroup(int group) {
  // Clearing the flag makes the next cell click select without opening a tip. select_pos is kept,
  // so the new group opens on the same slot.
  zhuling_.is_show_tips = false;
  zhuling_.select_type = group >= 1 && group <= EQUIP_MAX_NUM ? group : 1;
  FlushZhuLingView();
}

void GhostEquipmentView::OnSelectWashKind(int kind) {
  // Nothing limits the kind upward here; WashRow returns null for one past the table and the cost
  // line is then empty. The refresh is needed because the cost depends on the kind.
  zhuling_.washType = kind >= 1 ? kind : 1;
  FlushZhuLingView();
}

void GhostEquipmentView::OnClickZhuLingCell(int pos) {
  ZhuLingTab& t = zhuling_;
  // Has to be compared before select_pos is overwritten on the next line, or every click would
  // look like a repeat.
  const bool second = pos == t.select_pos;
  t.select_pos = pos;
  FlushZhuLingContentView();
  // Slot 1 starts selected with the flag off, so its first click just turns the flag on and its
  // second opens the tip. Moving on to slot 4 selects it, and another click there opens its tip.
  if (second && t.is_show_tips) {
    // An empty slot has no record, so a repeated click on it opens nothing.
    if (const ItemRecord* d = ZhuLingSelectData(); d && TipsCtrl::Instance)
      TipsCtrl::Instance->OpenItem(ViewValue::Object(*d), EquipTip::FROM_BAG_EQUIP, ViewValue::Map({{"fromIndex", pos}}));
    return;
  }
  t.is_show_tips = true;
}

// ---------------------------------------------------------------------------------- buttons

void GhostEquipmentView::OnClickZhuLing() {
  const ItemRecord* d = ZhuLingSelectData();
  // Tells the player why nothing happens when the slot is empty, instead of sending a request
  // without a piece.
  if (!d) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(WashText("ZhuLingDesc5"));
    return;
  }
  // Infusing uses the same XILING operation as washing, with the kind and the piece's series as
  // its arguments.
  GhostEquipmentCtrl::SendCSGhostEquipWashInfo(XILING, zhuling_.washType, d->series);
}

void GhostEquipmentView::OnClickXiLian() {
  const ItemRecord* d = ZhuLingSelectData();
  if (!d) return;
  const int kind = zhuling_.washType;
  // The kind and series are copied out because the dialog may be answered after a refresh has
  // replaced the records d points into.
  const int64_t series = d->series;
  // With no candidate pending there is nothing to discard or lose, so the wash is requested
  // straight away.
  if (d->smith_2 == 0) {
    GhostEquipmentCtrl::SendCSGhostEquipWashInfo(XILING, kind, series);
    return;
  }
  // The pending candidate is discarded first and the new wash requested second; both requests name
  // the same piece and kind.
  auto rewash = [kind, series] {
    GhostEquipmentCtrl::SendCSGhostEquipWashInfo(DISCARD, kind, series);
    GhostEquipmentCtrl::SendCSGhostEquipWashInfo(XILING, kind, series);
  };
  // Asks when a better result is about to be thrown away: a saved 100 against a candidate of 130
  // counts, equal scores do not. Without a saved word the wash goes ahead unasked.
  const bool better = d->smith_1 != 0 && WordScore(d->smith_2) > WordScore(d->smith_1);
  if (better && !zhuling_.skip_better_question) {
    AskZhuLing(WashText("ZhuLingDesc2"), true, [this, rewash] {
      // The check box is read on confirmation, so ticking it and then cancelling is not
      // remembered.
      if (zhuling_.alert && zhuling_.alert->GetIsNolongerTips()) zhuling_.skip_better_question = true;
      rewash();
    });
    return;
  }
  rewash();
}

void GhostEquipmentView::OnClickSave() {
  const ItemRecord* d = ZhuLingSelectData();
  if (!d) return;
  const int kind = zhuling_.washType;
  const int64_t series = d->series;
  auto save = [kind, series] { GhostEquipmentCtrl::SendCSGhostEquipWashInfo(SAVE, kind, series); };
  // The reverse of the wash question: it asks when the candidate would replace a higher-scoring
  // word, such as 130 by 100. With either word absent, or equal scores, the save goes out
  // directly.
  if (d->smith_1 != 0 && d->smith_2 != 0 && WordScore(d->smith_2) < WordScore(d->smith_1)) {
    // No check box is offered, so this question returns at every lowering save.
    AskZhuLing(WashText("ZhuLingDesc"), false, save);
    return;
  }
  save();
}

void GhostEquipmentView::AskZhuLing(const std::string& text, bool check_box, std::function<void()> ok) {
  ZhuLingTab& t = zhuling_;
  // One dialog, made at the first question and reused.
  if (!t.alert) t.alert = std::make_unique<Alert>();
  // Text, check box and confirm action are all set again on each call, because the wash and save
  // questions share this dialog and would otherwise inherit each other's settings.
  t.alert->SetLableString(text);
  t.alert->SetShowCheckBox(check_box, WashText("ZhuLingNoTips"));
  t.alert->SetOkFunc(std::move(ok));
  t.alert->Open();
}
