// The ghost equipment window's beast-soul tab: the seven souls in a horizontal list, the selected
// soul's attributes at its level and the next, the next level's cost and the activate / raise
// button, the worn beast-soul pieces, the link to the souls' NPC and the rules. The server
// decides every raise; the button asks without checking the cost.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/ghost_equip_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/ghost_equipment/ghost_equipment_renders.h"
#include "game/ghost_equipment/ghost_equipment_view.h"
#include "game/map/map_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// The table name, the record number and the cell name work as one path in CreateBeastSoulList. If
// a step of it finds nothing, the list is still created, with a null cell layout.
constexpr const char* kSoulTable = "ghost_equipmen_ui_cfg";
constexpr int kSoulRecord = 3;
constexpr const char* kSoulCellLayout = "ph_item_cell";
constexpr float kSoulListGap = 27;
constexpr float kSoulFont = 18;
constexpr float kSoulLinkFromLabel = 170;
constexpr int kSoulZ = 10;
// The slot pictures of the eleven worn beast-soul cells, by cell.
constexpr int kSoulCellKinds[COMMON_CONSTS::MAX_NORMAL_EQUIP_PART] = {0, 1, 2, 3, 5, 6, 7, 8, 8, 9, 10};

GhostEquipmentData* SoulModel() { return GhostEquipmentData::Instance; }

// Gives an empty string while there is no Language service, so callers can hand the result
// straight to a widget.
std::string SoulText(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// Each channel gives two upper-case digits, high half first and with no leading sign: {255, 190,
// 92} becomes "FFBE5C". The attribute formatter takes its colours in this form.
std::string SoulHex(const C3b& c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (uint8_t v : {c.r, c.g, c.b}) {
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
  }
  return out;
}

Color3B SoulRgb(const C3b& c) { return {c.r, c.g, c.b}; }

// The attribute rows of the role's profession, names and values in these colours, one a line.
std::string SoulAttrText(const AttrList& attrs, const std::string& value_colour) {
  // Attribute names keep one colour here and only the value colour comes from the caller, which is
  // how the current and the next level are told apart on screen.
  const RoleAttrFormat::AttrTextList rows = RoleAttrFormat::FormatAttrList(RoleAttrFormat::ToAttrListF(attrs),
                                                           AttrStrColors{SoulHex(COLOR3B.COLOR_FFBE5C), value_colour},
                                                           RoleAttrFormat::RoleProf());
  std::string out;
  for (const std::string& row : rows.rows) {
    // The break goes in front of a row once there is text, so three rows get two breaks and
    // nothing trails after the last one.
    if (!out.empty()) out += "\n";
    out += row;
  }
  return out;
}

// Takes the raw result of a widget lookup: a null node or one of another type fails the cast and
// is skipped. Centring is set again after each parse.
void SoulRich(Node* node, const std::string& text, Color3B colour) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kSoulFont, colour);
    XUI::RichTextSetCenter(rich);
  }
}

void SoulShow(Node* node, bool on) {
  if (node) node->setVisible(on);
}

// Must agree with the loop in FlushBeastSoulGrid, which covers the same ends and skips the same
// SpecialRing5. A slot let through here is turned into a cell index by subtracting
// itBeastSoulWeaponPos.
bool InSoulRange(int slot) {
  return slot >= EquipIndex::itBeastSoulWeaponPos && slot <= EquipIndex::itBeastSoulShoesPos &&
         slot != EquipIndex::SpecialRing5;
}

}  // namespace

// ---------------------------------------------------------------------------------- soul render

Node* DisplayCellItem::Find(const char* name) const {
  // An unknown name gives null instead of adding an entry to the map, so a cell layout that lacks
  // a widget is tolerated by the callers, which test or cast the result.
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

// Reads the widget, not the model, so the answer is the one left by the last OnFlush. IsGrey works
// the same way.
bool DisplayCellItem::IsRemindShown() const {
  Node* n = Find("img_remind");
  return n && n->isVisible();
}

bool DisplayCellItem::IsGrey() const {
  Node* n = Find("img_seven_love_has");
  return n && n->isGray();
}

void DisplayCellItem::CreateChild() {
  BaseRender::CreateChild();
  // The dot's picture is the same for every soul, so it is loaded once here, while OnFlush only
  // switches its visibility.
  if (auto* dot = dynamic_cast<ImageView*>(Find("img_remind"))) dot->loadTexture(ResPath::GetFCommon("remind_bg_1"));
  if (auto* v = dynamic_cast<Widget*>(GetView())) v->setPressedActionEnabled(true);
}

void DisplayCellItem::OnFlush() {
  // The dot is hidden before the data check, so a cell that has lost its row does not keep the dot
  // of the soul it showed before.
  SoulShow(Find("img_remind"), false);
  if (!HasData()) return;
  // The cell's place in the list is the soul's number, counted from 1; the row's contents are not
  // read. The third cell asks the model about soul 3 and loads "beast_soul_he_3", so the order of
  // the rows must follow the numbers of the souls.
  const int soul = GetIndex();
  SoulShow(Find("img_select"), IsSelect());
  GhostEquipmentData* m = SoulModel();
  // Grey means not yet activated, that is level 0 or lower. Without a model every soul counts as
  // inactive.
  const bool grey = !m || m->GetBeastSoulLv(soul) <= 0;
  for (const char* name : {"img_bg", "img_seven_love_has", "img_name"})
    if (Node* n = Find(name)) n->setGray(grey);
  SoulShow(Find("img_remind"), m && m->GetBeastSoulRemidnItemNum(soul) != 0);
  if (auto* img = dynamic_cast<ImageView*>(Find("img_seven_love_has")))
    img->loadTexture(ResPath::GetFGhostEquip("beast_soul_he_" + std::to_string(soul)));
  if (auto* img = dynamic_cast<ImageView*>(Find("img_name")))
    img->loadTexture(ResPath::GetFGhostEquip("beast_soul_name_" + std::to_string(soul)));
}

// A selection change touches only the frame, without a full flush. The data check keeps an empty
// cell from showing it.
void DisplayCellItem::OnSelectChange(bool is_select) { SoulShow(Find("img_select"), is_select && HasData()); }

// ---------------------------------------------------------------------------------- build

GhostEquipmentView::BeastSoulTab::BeastSoulTab() = default;
// Defaulted here, where the list and grid headers are included, so that the owning pointers of the
// tab can destroy complete types.
GhostEquipmentView::BeastSoulTab::~BeastSoulTab() = default;

// Sets up the listeners and the worn grid first and the soul list last. When it gives up early,
// built stays unset and the flush methods that test it return at once.
void GhostEquipmentView::InitBeastSoulView() {
  BeastSoulTab& t = beast_soul_;
  // The upgrade button stands for the whole layout: if it cannot be found, nothing else is set up.
  if (!BeastSoulWidget("btn_seven_love_upgrade")) {
    ErrorLog("[GhostEquipmentView] the beast-soul tab's layout is missing");
    return;
  }
  t.beast_soul_select = 1;
  // 1. The arrows bring the first or the last soul to the list's left end.
  if (Node* top = BeastSoulWidget("img_jiantou_top")) {
    top->setRotation(90);
    // The listener looks up the list at the time of the click, because the list is created only at
    // the end of this method and stays null when its placeholder is missing.
    XUI::AddClickEventListener(top, [this] {
      if (beast_soul_.beast_soul_display) beast_soul_.beast_soul_display->JumpToIndex(1);
    });
  }
  if (Node* down = BeastSoulWidget("img_jiantou_down")) {
    down->setRotation(270);
    XUI::AddClickEventListener(down, [this] {
      if (beast_soul_.beast_soul_display) beast_soul_.beast_soul_display->JumpToIndex(GhostEquipmentData::kSouls);
    });
  }
  XUI::AddClickEventListener(BeastSoulWidget("btn_seven_love_upgrade"), [this] { OnClickBeastSoulUpgrade(); });
  XUI::AddClickEventListener(BeastSoulWidget("btn_seven_love_tips"), [] {
    if (DescTipService::Instance)
      DescTipService::Instance->SetContent(SoulText("GhostEquipment", "SoulContent"), SoulText("GhostEquipment", "SoulTitle"));
  }, true);
  // A set worn_owner means a callback is already registered, so a repeated call does not add a
  // second. The pointer is kept so that ReleaseBeastSoulView can tell whether the same EquipData
  // is still there.
  if (EquipData::Instance && !t.worn_owner) {
    t.worn_owner = EquipData::Instance;
    t.equip_data_change_fun = t.worn_owner->NotifyDataChangeCallBack([this](int slot, int64_t) { OnBeastSoulWornChange(slot); });
  }
  CreateBeastSoulGrid();
  for (const char* name : {"rich_cur_seven_love_attr", "rich_next_seven_love_attr", "rich_seven_love_none",
                           "rich_seven_love_maxlv", "rich_seven_love_consume"})
    if (auto* rich = dynamic_cast<RichText*>(BeastSoulWidget(name))) XUI::RichTextSetCenter(rich);
  // Must come before CreateBeastSoulList. That method ends by selecting soul 1, and
  // FlushBeastSoulAttr would return without filling the panel while built is false.
  t.built = true;
  CreateBeastSoulList();
}

void GhostEquipmentView::CreateBeastSoulList() {
  BeastSoulTab& t = beast_soul_;
  Node* page = GetWidget(kBeastSoulRoot);
  const std::optional<Rect> ph = TabPlaceholder(kBeastSoulRoot, "ph_seven_love_list");
  // Without the page or the placeholder there is no list, no NPC link and no first selection. An
  // existing list makes a second call do nothing.
  if (!page || !ph || t.beast_soul_display) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kSoulTable);
  const LayoutRecord* record = table ? table->Get(kSoulRecord) : nullptr;
  const LayoutRecord* cell = record ? FindLayoutRecord(*record, kSoulCellLayout) : nullptr;
  t.beast_soul_display = ListView::Create(ph->origin.x, ph->origin.y, ph->size.width, ph->size.height,
                                          ScrollDirection::Horizontal, [] { return std::make_unique<DisplayCellItem>(); }, cell);
  t.beast_soul_display->SetItemsInterval(kSoulListGap);
  // A refill (every flush) keeps the list where the player scrolled it.
  t.beast_soul_display->SetJumpDirection(ListView::Keep);
  t.beast_soul_display->AddTo(page, kSoulZ);
  t.beast_soul_display->SetSelectCallBack([this](BaseRender*, int index) { SelectBeastSoul(index); });
  // The number of config rows decides how many cells there are; without the config the list is
  // empty.
  std::vector<ViewValue> rows;
  if (MonsterSoulSysConfig)
    for (const MonsterSoulUpgradeRow& row : MonsterSoulSysConfig->UpgradeList) rows.push_back(ViewValue::Object(row));
  t.beast_soul_display->SetDataList(std::move(rows));
  // The link to the souls' NPC, beside its label.
  if (Node* label = BeastSoulWidget("lbl_go_to"); label && label->getParent() && !t.record_btn) {
    auto link = RichTextUtil::CreateLinkText(SoulText("GhostEquipment", "GoToNpc"), kSoulFont, SoulRgb(COLOR3B.COLOR_1CF21C),
                                             [this] { OnClickGoToNpc(); });
    link->setName("link_go_to_npc");
    // The link hangs from its upper left corner, hence the label's height is added to y. A label
    // at (100, 40) that is 20 high puts that corner at (270, 60).
    link->setAnchorPoint({0, 1});
    const Vec2 at = label->getPosition();
    link->setPosition(at.x + kSoulLinkFromLabel, at.y + label->getContentSize().height);
    // The parent takes ownership of the link and the tab keeps only the handle that addChild
    // returns. While it is set, no second link is made.
    t.record_btn = label->getParent()->addChild(std::move(link), kSoulZ);
  }
  // An empty list has no cell to select, so the panel is then filled for soul 1 directly.
  if (t.beast_soul_display->GetCount() > 0) t.beast_soul_display->SelectIndex(1);
  else SelectBeastSoul(1);
}

void GhostEquipmentView::CreateBeastSoulGrid() {
  BeastSoulTab& t = beast_soul_;
  Node* layout = BeastSoulWidget("layout_equip");
  if (!layout || t.equip_beast_soul_grid) return;
  std::vector<Vec2> places;
  // Each cell needs its own entry, in order. A missing placeholder therefore adds (0, 0) instead
  // of being left out, which would move the later cells one place forward.
  for (int k = 0; k < COMMON_CONSTS::MAX_NORMAL_EQUIP_PART; ++k) {
    const std::optional<Rect> ph = TabPlaceholder(kBeastSoulRoot, "ph_equip_cell_" + std::to_string(k));
    places.push_back(ph ? ph->origin : Vec2{0, 0});
  }
  const Size size = layout->getContentSize();
  t.equip_beast_soul_grid = std::make_unique<BaseGrid>();
  t.equip_beast_soul_grid->CreateCellsByPos(size.width, size.height, places, [] {
    auto cell = std::make_unique<BaseCell>();
    // The cell's own tip is switched off because OnClickBeastSoulCell opens the tip itself.
    cell->SetIsShowTips(false);
    return cell;
  });
  t.equip_beast_soul_grid->AddTo(layout, 0, 0, kSoulZ);
  t.equip_beast_soul_grid->SetSelectCallBack([this](BaseRender* cell, int) { OnClickBeastSoulCell(cell); });
  // Cell index and kind part ways after the fourth cell: the table has no 4 and holds 8 twice, so
  // cell 4 takes kind 5 and cells 7 and 8 share one background picture.
  for (int k = 0; k < COMMON_CONSTS::MAX_NORMAL_EQUIP_PART; ++k)
    if (auto* cell = dynamic_cast<BaseCell*>(t.equip_beast_soul_grid->GetCell(k)))
      cell->SetSkinStyle({.bg = ResPath::GetFCommon("item_bg_4"),
                          .bg_ta = ResPath::GetFCommon(std::to_string(EquipData::GetEquipBg(kSoulCellKinds[k])))});
  FlushBeastSoulGrid();
}

// Returns the tab to its state before InitBeastSoulView, so that the window can build it again.
void GhostEquipmentView::ReleaseBeastSoulView() {
  BeastSoulTab& t = beast_soul_;
  t.beast_soul_display.reset();
  t.equip_beast_soul_grid.reset();
  // The callback is removed only if the EquipData it was registered with is still the current
  // instance. Otherwise worn_owner may point to a destroyed object; it is compared but not
  // followed.
  if (t.worn_owner && t.worn_owner == EquipData::Instance) t.worn_owner->UnNotifyDataChangeCallBack(t.equip_data_change_fun);
  t.worn_owner = nullptr;
  t.equip_data_change_fun = {};
  t.record_btn.reset();
  t.beast_soul_select = 1;
  t.built = false;
}

// ---------------------------------------------------------------------------------- refresh

void GhostEquipmentView::FlushBeastSoulView() {
  BeastSoulTab& t = beast_soul_;
  GhostEquipmentData* m = SoulModel();
  if (!t.built || !m) return;
  if (t.beast_soul_display) {
    // The rows do not change here; handing them back is what makes the cells redraw with new
    // levels and dots. A copy is taken first, so the list is not given its own storage to move
    // from.
    std::vector<ViewValue> rows = t.beast_soul_display->GetDataList();
    t.beast_soul_display->SetDataList(std::move(rows));
  }
  FlushBeastSoulGrid();
  // Selecting the same soul again has no early return, so this refreshes the attributes, the cost
  // and the pictures after a raise.
  SelectBeastSoul(t.beast_soul_select);
  // A raise of an active soul plays its effect once, while the window is open.
  if (IsOpen() && m->IsUpgradeEff()) PlayUiEffect(kBeastSoulEffect, kBeastSoulEffectX, kBeastSoulEffectY);
  // The mark is cleared even when the window is closed, so a raise flushed in that state does not
  // play its effect at a later opening.
  m->SetUpgradeEffFalse();
}

void GhostEquipmentView::SelectBeastSoul(int soul) {
  BeastSoulTab& t = beast_soul_;
  // A number outside the range falls back to soul 1, so 0 and 8 both select the first. The number
  // is stored before the flush below, which reads it from the tab.
  t.beast_soul_select = soul >= 1 && soul <= GhostEquipmentData::kSouls ? soul : 1;
  FlushBeastSoulAttr();
  const std::string s = std::to_string(t.beast_soul_select);
  if (auto* bg = dynamic_cast<ImageView*>(BeastSoulWidget("img_beast_soul_bg"))) bg->loadTexture(ResPath::GetFBigPainting("beast_soul_bg_" + s));
  if (auto* title = dynamic_cast<ImageView*>(BeastSoulWidget("img_title"))) {
    title->loadTexture(ResPath::GetFGhostEquip("beast_soul_name_" + s));
  }
}

// Rebuilds the right-hand side for the stored selection: current level, next level, cost and
// button. Each pair of widgets in it is switched both ways, because the panel is reused from soul
// to soul.
void GhostEquipmentView::FlushBeastSoulAttr() {
  BeastSoulTab& t = beast_soul_;
  GhostEquipmentData* m = SoulModel();
  if (!t.built || !m) return;
  const int soul = t.beast_soul_select;
  const int level = m->GetBeastSoulLv(soul);
  // The attribute and cost calls below pass a level but no soul, so the model is told of the
  // selection before them.
  m->SetBeastSoulSelectItem(soul);
  // 4. The current level.
  Node* cur = BeastSoulWidget("rich_cur_seven_love_attr");
  Node* none = BeastSoulWidget("rich_seven_love_none");
  SoulShow(BeastSoulWidget("img_seven_love_cur_lv"), level != 0);
  SoulShow(BeastSoulWidget("img_seven_love_cur_bg"), level != 0);
  // Level 0 is an inactive soul: the attribute text gives way to the "No" text, and the level
  // badge and its background are hidden above.
  if (level == 0) {
    SoulShow(cur, false);
    SoulShow(none, true);
    SoulRich(none, SoulText("Common", "No"), SoulRgb(COLOR3B.OLIVE));
  } else {
    SoulShow(cur, true);
    SoulShow(none, false);
    SoulRich(cur, SoulAttrText(m->GetBeastSoulAttr(level), SoulHex(COLOR3B.COLOR_FFFBF3)), SoulRgb(COLOR3B.OLIVE));
    if (auto* img = dynamic_cast<ImageView*>(BeastSoulWidget("img_seven_love_cur_lv"))) {
      img->loadTexture(ResPath::GetFUINumber("mounts_num_" + std::to_string(level)));
      img->setStandInCaption(std::to_string(level));
    }
  }
  // 5. The next level.
  Node* next = BeastSoulWidget("rich_next_seven_love_attr");
  Node* top = BeastSoulWidget("rich_seven_love_maxlv");
  // The question is put about the level after the current one. At level 4 the model is asked about
  // 5, and a yes replaces the next level's attributes with the maximum text.
  if (m->IsMaxBeastSoulLv(level + 1)) {
    SoulShow(next, false);
    SoulShow(top, true);
    SoulRich(top, SoulText("Circle", "MaxLv"), SoulRgb(COLOR3B.OLIVE));
  } else {
    SoulShow(next, true);
    SoulShow(top, false);
    SoulRich(next, SoulAttrText(m->GetBeastSoulAttr(level + 1), SoulHex(COLOR3B.GREEN)), SoulRgb(COLOR3B.OLIVE));
  }
  // 6. The cost of the next level and the button's face.
  std::string cost_text;
  // No cost entry for the next level leaves the text empty, as does a missing item record.
  if (const std::optional<ConsumeEntry> cost = m->GetBeastSoulConsume(level + 1)) {
    const ItemConfigRecord* cfg = ItemData::Config(cost->id);
    const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost->id) : 0;
    // Red means short, green means enough, and an equal count is enough: 3 held of 5 gives FF0000,
    // 5 of 5 gives 00FF00.
    if (cfg && Language::Instance)
      cost_text = Language::Instance->Format("GhostEquipment", "MagicMountsConsume", held < cost->count ? "FF0000" : "00FF00",
                                             cfg->name, held, cost->count);
  }
  // Written even when the text is empty, otherwise the cost of the soul selected before would stay
  // on screen.
  SoulRich(BeastSoulWidget("rich_seven_love_consume"), cost_text, kWhite3B);
  // Only the button's picture tells activation from a raise; the click sends the same request for
  // both.
  if (auto* btn = dynamic_cast<Button*>(BeastSoulWidget("btn_seven_love_upgrade")))
    btn->loadTextures(ResPath::GetFButtonImg(level == 0 ? "087" : "010"));
}

void GhostEquipmentView::FlushBeastSoulGrid() {
  BeastSoulTab& t = beast_soul_;
  if (!t.equip_beast_soul_grid) return;
  for (int p = EquipIndex::itBeastSoulWeaponPos; p <= EquipIndex::itBeastSoulShoesPos; ++p) {
    // This slot lies outside the set that the grid shows. InSoulRange leaves it out for single
    // changes too.
    if (p == EquipIndex::SpecialRing5) continue;
    // Cells are counted from the weapon slot: itBeastSoulWeaponPos goes to cell 0 and the slot
    // four places after it to cell 4.
    auto* cell = dynamic_cast<BaseCell*>(t.equip_beast_soul_grid->GetCell(p - EquipIndex::itBeastSoulWeaponPos));
    if (!cell) continue;
    const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(p) : nullptr;
    // An empty slot must be cleared, or a piece that was taken off would stay in its cell.
    if (worn) cell->SetData(*worn);
    else cell->ClearData();
  }
}

void GhostEquipmentView::OnBeastSoulWornChange(int slot) {
  BeastSoulTab& t = beast_soul_;
  if (!t.equip_beast_soul_grid) return;
  // A negative slot stands for no particular one, so the whole grid is filled again.
  if (slot < 0) {
    FlushBeastSoulGrid();
    return;
  }
  // The callback also reports changes in other equipment slots; those have no cell here.
  if (!InSoulRange(slot)) return;
  auto* cell = dynamic_cast<BaseCell*>(t.equip_beast_soul_grid->GetCell(slot - EquipIndex::itBeastSoulWeaponPos));
  if (!cell) return;
  // The selection mark is read before the data is replaced and put back afterwards, so a changed
  // piece does not disturb what the player had selected.
  const bool selected = cell->IsSelect();
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr;
  if (worn) cell->SetData(*worn);
  else cell->ClearData();
  cell->SetSelect(selected);
}

// ---------------------------------------------------------------------------------- actions

void GhostEquipmentView::OnClickBeastSoulUpgrade() {
  // The soul number is within range because SelectBeastSoul is what stores it after a click in the
  // list.
  GhostEquipmentCtrl::SendCSBeastSoulUpgrade(MonsterSoulOpEnum::UpgradeSys, beast_soul_.beast_soul_select);
}

void GhostEquipmentView::OnClickBeastSoulCell(BaseRender* cell) {
  auto* c = dynamic_cast<BaseCell*>(cell);
  // An item id of 0 marks an empty cell, which opens no tip.
  if (!c || c->GetCellItem().item_id == 0 || !TipsCtrl::Instance) return;
  // The record is taken from the clicked cell, so the tip shows the piece as last flushed.
  // fromIndex is the cell's index in the grid, not the equipment slot number.
  if (const ItemRecord* rec = c->GetData().AsObject<ItemRecord>())
    TipsCtrl::Instance->OpenItem(ViewValue::Object(*rec), EquipTip::FROM_BAG_EQUIP,
                                 ViewValue::Map({{"fromIndex", c->GetIndex()}}));
}

void GhostEquipmentView::OnClickGoToNpc() {
  // The window closes right after the teleport call, without waiting for a result.
  MapCtrl::QuickTelepotNoAlert(kBeastSoulNpc);
  Close();
}
