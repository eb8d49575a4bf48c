// The workshop window's gem tab: the column of the eleven positions, the eight holes of the
// selected position with each gem's name and attributes, the position's chain bonus, the paged
// gem bag, the one-key inlay, the total attributes, the rules, the compose link and the gold
// confirmation of an upgrade. Single gems go in, come out and level up through the item tip
// that a bag gem or a hole opens; the tab itself sends only the one-key picks and the confirmed
// upgrade. Everything it draws comes from the gem model and the bag.
//
// Widgets are reached by their qualified names ("layout_wraithstone.<name>"); everything the tab
// makes is a child of layout_ly007.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/strength_index.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/common_data_manager.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/wraithstone_render.h"
#include "game/equipment/wraithstone_tab.h"
#include "game/wraithstone/wraithstone_ctrl.h"
#include "game/wraithstone/wraithstone_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/cell_item_read.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kRoot = "layout_wraithstone";
constexpr const char* kGroup = "WraithStone";
// Sixty cells shown six by two give twelve to a page, so the bag has five pages and the page dots
// follow that count. Gems are keyed from 1 in this grid.
constexpr int kBagCells = 60;
constexpr int kBagCols = 6;
constexpr int kBagRows = 2;
// The base depth of what the tab adds: name backgrounds go one below it, and the dots on the holes
// one above it.
constexpr int kWraithstoneWidgetZ = 100;
constexpr float kOnekeyScale = 0.8f;
constexpr float kHoleFont = 16;
constexpr float kChainFont = 18;
constexpr float kComposeFont = 20;
constexpr float kHintX = 445;
constexpr float kHintUpperY = 415;  // while a bonus line is empty
constexpr float kHintLowerY = 388;  // under both bonus lines
constexpr float kNameW = 120;
constexpr float kLineH = 20;
constexpr float kTextBgH = 42;
constexpr float kHoleDotSize = 20;
constexpr float kPageDot = 24;
constexpr float kPageDotStep = 30;
// Attribute types the total leaves out.
constexpr int kLeftOutAttrs[] = {69, 121};

// A missing text table gives an empty string, so callers need no check of their own. The widgets
// are then drawn blank.
std::string Text(const char* key, const char* group = kGroup) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

template <class... A>
std::string Format(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(kGroup, key, args...) : std::string();
}

// Lines stay centred in their width whatever they hold.
void SetWraithstoneRich(Node* node, const std::string& text, float font_size, bool centred = false) {
  // The cast also takes care of a null node, so a layout without this widget, or with another type
  // under its name, is skipped quietly.
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, font_size);
  if (centred) XUI::RichTextSetCenter(rich);
}

Vec2 CentreOf(const Rect& r) { return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}; }

// Points into the configuration table, so nothing is copied or owned here. Null means that the
// table is not loaded or has no row for the id; callers test for it before reading attributes.
const DaimondRow* StoneRow(int item_id) {
  const auto* list = WraithstoneData::GetStoneItemConfig();
  if (!list) return nullptr;
  auto it = list->find(item_id);
  return it == list->end() ? nullptr : &it->second;
}

// Matches the callback shape that CustomAttrContent expects, so that each attribute of a gem is
// written with the "ShowAttr" text.
std::string ShowAttrRow(const std::string& name, const std::string& value) { return Format("ShowAttr", name, value); }

}  // namespace

// Constructor and destructor are defined here, where the headers of the cells, grid and alert are
// included: a unique_ptr needs the complete type to destroy what it holds.
WraithStoneTab::WraithStoneTab() = default;
WraithStoneTab::~WraithStoneTab() = default;

// Puts the root layout before the name, so "layout_ly007" is looked up as
// "layout_wraithstone.layout_ly007".
Node* EquipmentView::StoneWidget(const std::string& name) const { return GetWidget(std::string(kRoot) + "." + name); }

// ---------------------------------------------------------------------------------- build

void EquipmentView::InitStoneWindow() {
  // Everything the tab makes hangs under this node, so without it nothing is built and the tab
  // state is left as it was.
  Node* parent = StoneWidget("layout_ly007");
  if (!parent) {
    ErrorLog("[EquipmentView] the gem tab's layout is missing");
    return;
  }
  // The state object is made before the release below and stays allocated after it. Being non-null
  // therefore doesn't mean that the tab is built; the handlers also look at the lists or the grid
  // inside it.
  if (!stone_) stone_ = std::make_unique<WraithStoneTab>();
  ReleaseCallBackStone();  // a second build starts from nothing
  WraithStoneTab& t = *stone_;
  BaseCell::RegisterItemType<ItemRecord>();
  // 1. The base: the selection at the weapon, the buttons and the hint's centring.
  t.equip_select_index = STONE_EQUIP_INDEX::Weapon;
  // The same selection in two countings: equip_select_index starts at one and keys the lists,
  // while this one starts at zero and goes into the tip parameters and the server messages. Both
  // must change together.
  t.equip_operation_index = 0;
  t.bag_redraws = 0;
  if (Node* b = StoneWidget("btn_onekey")) {
    b->setScale(kOnekeyScale);
    XUI::AddClickEventListener(b, [this] { OnClickOnekeyBtn(); }, true);
  }
  XUI::AddClickEventListener(StoneWidget("btn_total_attr"), [this] { OnClickTotalAttrBtn(); }, true);
  XUI::AddClickEventListener(StoneWidget("btn_god_wraithstone"), [this] { OnClickStoneTipsBtn(); }, true);
  // 2 - 7.
  CreateWraithStoneEquip(parent);
  // Each flush follows the creation of its own widgets, because it walks the lists that the
  // creation fills. The selection is set earlier, as the flushes read it.
  FlushWraithStoneCellView();
  CreateWraithStoneCells(parent);
  FlushWraithStoneCells();
  CreateWraithBag(parent);
  FlushStoneBag();
  CreateComposeBtn(parent);
  // 8. The bag grid follows the bag by itself. The item model keeps no item-config listeners, so
  // there is no second listener to register.
  t.update_shop_callback2 = std::make_shared<ItemData::ChangeFn>(
      [this](int change_type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        UpdateBagChange(change_type, item_id);
      });
  // Registered last, when the grid already exists, since a change redraws it. The pointer is kept
  // in the tab because the release needs the same one to take the listener out again.
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(t.update_shop_callback2);
}

void EquipmentView::CreateWraithStoneEquip(Node* parent) {
  WraithStoneTab& t = *stone_;
  // The upper bound is inclusive, as positions count from one. A position whose placeholder is
  // absent gets no entry in the list, so later loops walk the list and not the range.
  for (int position = STONE_EQUIP_INDEX::Weapon; position <= STONE_EQUIP_INDEX::TotalCount; ++position) {
    auto ph = ph_list.find("ph_hscell_" + std::to_string(position));
    if (ph == ph_list.end()) continue;
    auto render = std::make_unique<WraithStoneRender>();
    const Vec2 c = CentreOf(ph->second);
    // Shifts the render by half its size so that its middle falls on the placeholder's middle,
    // whatever size the placeholder has.
    render->SetPosition(c.x - WraithStoneRender::kSize / 2, c.y - WraithStoneRender::kSize / 2);
    render->SetIndex(position);
    render->AddTo(parent, kWraithstoneWidgetZ);
    render->SetClickCallBack([this](BaseRender* r) { OnClickWraithStoneCellBtn(r); });
    // The hidden render still enters the list and is refreshed with the others; it only can't be
    // seen.
    if (position == STONE_EQUIP_INDEX::Decoration) render->SetVisible(false);
    t.equip_cell_list[position] = std::move(render);
  }
}

// Builds each hole's cell together with its background, two text lines and dot. Only the cell is
// owned through a pointer; the other four are children of the layout held by reference, which is
// why the release removes them one by one.
void EquipmentView::CreateWraithStoneCells(Node* parent) {
  WraithStoneTab& t = *stone_;
  for (int hole = 1; hole <= WraithstoneData::HoleCount; ++hole) {
    auto ph = ph_list.find("ph_item_bg_" + std::to_string(hole));
    if (ph == ph_list.end()) continue;
    const Rect r = ph->second;
    const Vec2 c = CentreOf(r);
    WraithStoneTab::Hole h;
    h.cell = std::make_unique<StoneBaseCell>();
    h.cell->SetContentSize(r.size);
    h.cell->SetPosition(r.origin.x, r.origin.y);
    h.cell->SetIndex(hole);
    h.cell->AddTo(parent, kWraithstoneWidgetZ);
    // Holes seven and eight get a different background. The same limit of six decides in the hole
    // flush whether a gem's attributes are written under its name.
    if (hole > 6) h.cell->SetCellBg(ResPath::GetFCommon("equip_ta_1005"));
    if (ImageView* bind = h.cell->bind_mark()) bind->setVisible(false);
    // The texts hang below the hole. For a hole whose lower edge is at 200, the background is
    // placed at 158, the name at 180 and the second line at 160, so the 42-high strip holds both
    // 20-high lines.
    auto bg = XUI::CreateImageViewScale9(c.x - kNameW / 2, r.origin.y - kTextBgH, kNameW, kTextBgH,
                                         ResPath::GetFCommon("img_text_bg"));
    h.text_bg = parent->addChild(std::move(bg), kWraithstoneWidgetZ - 1);
    auto name = XUI::CreateRichText(c.x - kNameW / 2, r.origin.y - kLineH, kNameW, kLineH);
    h.rich_node = parent->addChild(std::move(name), kWraithstoneWidgetZ);
    auto second = XUI::CreateRichText(c.x - kNameW / 2, r.origin.y - 2 * kLineH, kNameW, kLineH);
    h.rich_node_2 = parent->addChild(std::move(second), kWraithstoneWidgetZ);
    // The centre sits half a dot inside both edges, so the dot fills the hole's upper right corner
    // without sticking out.
    auto dot = XUI::CreateImageView(r.origin.x + r.size.width - kHoleDotSize / 2, r.origin.y + r.size.height - kHoleDotSize / 2,
                                    ResPath::GetFCommon("remind_bg_1"));
    dot->setAnchorPoint({0.5f, 0.5f});
    dot->setContentSize(Size(kHoleDotSize, kHoleDotSize));
    // Stays hidden until a flush finds an improvement for this hole.
    dot->setVisible(false);
    h.img_node = parent->addChild(std::move(dot), kWraithstoneWidgetZ + 1);
    t.wraithstone_cell_list[hole] = std::move(h);
  }
}

void EquipmentView::CreateWraithBag(Node* parent) {
  WraithStoneTab& t = *stone_;
  auto ph = ph_list.find("ph_scroll_list");
  // Without the placeholder scroll_bag stays null; the bag flush checks for that and draws
  // nothing.
  if (ph == ph_list.end()) return;
  t.scroll_bag = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kBagCells;
  p.col = kBagCols;
  p.row = kBagRows;
  p.w = ph->second.size.width / kBagCols;
  p.h = ph->second.size.height / kBagRows;
  // Turns off the cells' own tips, because OnSelectBag opens the tip with the position and trench
  // that an inlay needs.
  p.is_show_tips = false;
  // The first cell answers to key 1, so the map built in FlushStoneBag has to start at 1 too.
  p.start_index = 1;
  p.itemRender = [] { return std::make_unique<CommonCell>(); };
  t.scroll_bag->CreateCells(p);
  t.scroll_bag->AddTo(parent, ph->second.origin.x, ph->second.origin.y, kWraithstoneWidgetZ);
  t.scroll_bag->SetDoubleClickCallBack([this](BaseRender* cell, int kind) { OnSelectBag(cell, kind); });
  t.bag_radio = std::make_unique<RadioButton>();
  Node* dots = StoneWidget("layout_bag_grid_page");
  // The test of dots is part of the loop condition: a layout without the dot container makes no
  // dots, and the paging grid still works.
  for (int page = 1; dots && page <= t.scroll_bag->GetPageCount(); ++page) {
    // Dots are spaced 30 apart and centred in their 24-wide box: page 1 lies at x 12, page 2 at
    // 42, page 3 at 72.
    auto btn = XUI::CreateButton(static_cast<float>(page - 1) * kPageDotStep + kPageDot / 2, kPageDot / 2 + 3, kPageDot,
                                 kPageDot, "", ResPath::GetCommon("toggle_page"));
    btn->setName("toggle_radio" + std::to_string(page));
    auto* b = static_cast<Button*>(dots->addChild(std::move(btn), 1));
    t.bag_radio->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    // BagRadioHandler: a dot shows its page.
    XUI::AddClickEventListener(b, [this, page] {
      if (stone_ && stone_->scroll_bag) stone_->scroll_bag->ChangeToPage(page);
    });
  }
  // The grid gets a plain pointer while the tab keeps ownership, so the radio group must outlive
  // the grid.
  t.scroll_bag->SetRadioBtn(t.bag_radio.get());
}

void EquipmentView::CreateComposeBtn(Node* parent) {
  auto ph = ph_list.find("ph_compose");
  if (ph == ph_list.end()) return;
  auto link = RichTextUtil::CreateLinkText(Text("GoCompose", "Equipment"), kComposeFont, Color3B{0x1c, 0xf2, 0x1c},
                                           [this] { OnGoToCompose(); });
  link->setName("btn_compose");
  link->setPosition(ph->second.origin.x, ph->second.origin.y);
  stone_->btn_compose = parent->addChild(std::move(link), kWraithstoneWidgetZ);
}

// ---------------------------------------------------------------------------------- flushes

// "all" redraws the holes, then the positions; "UpdateEquipView" the positions.
void EquipmentView::FlushStone(const XuiFlushParam& param_t) {
  // The position list is empty before the first build and after a release, so a flush arriving
  // then touches no widgets.
  if (!stone_ || stone_->equip_cell_list.empty()) return;
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      FlushWraithStoneCells();
      FlushWraithStoneCellView();
    } else if (key == "UpdateEquipView") {
      FlushWraithStoneCellView();
    }
  }
}

void EquipmentView::FlushWraithStoneCellView() {
  WraithStoneTab& t = *stone_;
  // Also brings the highlight in line with the stored selection, so a redraw never loses it.
  for (auto& [position, render] : t.equip_cell_list) {
    render->SetPositionIndex(position);
    render->SetSelect(position == t.equip_select_index);
  }
}

void EquipmentView::OnClickWraithStoneCellBtn(BaseRender* render) {
  if (!stone_ || !render) return;
  WraithStoneTab& t = *stone_;
  t.equip_select_index = render->GetIndex();
  t.equip_operation_index = render->GetIndex() - 1;
  // Clears the old highlight and sets the new one in a single pass by comparing pointers. The
  // holes are redrawn afterwards, because they show the position just stored above.
  for (auto& [position, r] : t.equip_cell_list) r->SetSelect(r.get() == render);
  FlushWraithStoneCells();
}

void EquipmentView::FlushWraithStoneCells() {
  WraithStoneTab& t = *stone_;
  const WraithstoneData* gems = WraithstoneData::Instance;
  // The record belongs to the selected position alone. Without a model or record the total level
  // counts as 0.
  const MsgWraithstonPos* record = gems ? gems->GetStoneListByIndex(t.equip_select_index) : nullptr;
  const int total_level = record ? record->total_level : 0;
  for (auto& [hole, h] : t.wraithstone_cell_list) {
    bool locked = false;
    if (record && static_cast<size_t>(hole) <= record->smith.size()) {
      const int gem = record->smith[static_cast<size_t>(hole - 1)];
      const std::optional<int> opening = WraithstoneData::GetStoneActivateLevel(hole);
      // A hole with no opening level is never locked. With an opening level of 30, a total of 29
      // keeps it locked and a total of 30 opens it.
      locked = opening && total_level < *opening;
      // The second line starts as the opening condition of a locked hole and is otherwise empty. A
      // gem drawn in colour in holes one to six replaces it with its attributes.
      std::string name, second = locked ? Format("StoneActTip", *opening) : std::string();
      h.cell->SetData(ViewValue::Map({{"item_id", gem}, {"lock", locked}}));
      const bool grey = WraithstoneData::IsWraithStoneCellGray(gem, t.equip_operation_index);
      h.cell->MakeGray(grey);
      if (!grey) {
        const ItemConfigRecord* cfg = ItemData::Config(gem);
        if (cfg) name = Format("ShowName", cfg->color, cfg->name);
        const DaimondRow* row = StoneRow(gem);
        if (row && hole <= 6) second = RoleAttrFormat::CustomAttrContent(RoleAttrFormat::ToAttrListF(row->staitcAttrs), ShowAttrRow);
      }
      // Reached by grey holes and by gems without an item configuration. A hole with a gem id gets
      // the common text, an empty one the name that belongs to its number.
      if (name.empty()) {
        name = gem != 0 ? Text("ShowActivie")
                        : (Language::Instance ? Language::Instance->TextAt({kGroup, "StoneName", hole}) : std::string());
      }
      SetWraithstoneRich(h.rich_node.get(), name, kHoleFont, true);
      SetWraithstoneRich(h.rich_node_2.get(), second, kHoleFont, true);
    }
    // Both values count from zero: hole 1 of position 1 becomes location 0, trench 0. They must be
    // refreshed with each selection, since the cells are shared by all positions.
    h.cell->SetTipParam(ViewValue::Map({{"location", t.equip_operation_index}, {"trench", hole - 1}}));
    // The lock is tested first, so a closed hole shows no dot even when the bag has a better gem.
    // This call takes the position and hole counted from one, unlike the tip parameters above.
    const bool dot = !locked && gems && gems->GetIsUpdateWraithStone(t.equip_select_index, hole);
    if (Node* d = h.img_node.get()) d->setVisible(dot);
  }
  FlushStoneChain();
}

void EquipmentView::FlushStoneChain() {
  const int position = stone_->equip_select_index;
  const int chain = WraithstoneData::Instance ? WraithstoneData::Instance->GetStoneChainLevelByIndex(position) : 0;
  // At chain level 0 the row found serves only to name the level that the hint asks for, and both
  // bonus lines stay empty.
  const DiamondLevelRow* row = WraithstoneData::GetStoneChainDataByLevel(position, chain);
  std::string cur, next_line, hint;
  if (chain == 0) {
    if (row) hint = Format("ChainActTip", row->level);
  } else {
    // The count is in ten-thousandths and is shown as a percentage: 1250 is written as 12.5.
    // OnClickTotalAttrBtn turns the same 1250 into a factor of 1.125.
    if (row) cur = Format("ChainCurAttr", RoleAttrFormat::FormatAttrValue(row->count / 100.0));
    const DiamondLevelRow* next = WraithstoneData::GetStoneChainDataByLevel(position, chain + 1);
    if (next) {
      next_line = Format("ChainNextAttr", RoleAttrFormat::FormatAttrValue(next->count / 100.0));
      // The model is used without a check here because a chain level other than 0 can only have
      // come from it. The hint shows how many gems already reach the next level, out of the eight
      // holes.
      hint = Format("ChainUpTip", next->level, WraithstoneData::Instance->GetStoneCountByIndex(position, next->level),
                    WraithstoneData::HoleCount);
    } else {
      hint = Text("ChainMaxLevel");
    }
  }
  SetWraithstoneRich(StoneWidget("rich_cur_chain_attr"), cur, kChainFont);
  SetWraithstoneRich(StoneWidget("rich_next_chain_attr"), next_line, kChainFont);
  Node* hint_node = StoneWidget("rich_chain_act_cmd");
  SetWraithstoneRich(hint_node, hint, kChainFont, true);
  // Set on each flush, as the previous position may have moved the hint. At chain level 0 or at
  // the highest level at least one line is empty and the hint goes to 415; with both lines filled
  // it goes to 388, below them.
  if (hint_node) hint_node->setPosition(kHintX, cur.empty() || next_line.empty() ? kHintUpperY : kHintLowerY);
}

// ---------------------------------------------------------------------------------- the gem bag

void EquipmentView::FlushStoneBag() {
  WraithStoneTab& t = *stone_;
  if (!t.scroll_bag) return;
  std::vector<const ItemRecord*> gems = BagStonesOfKind(0);
  // Orders by item id, smallest first. Gems with the same id keep their order from the bag, so
  // equal stacks don't swap places between redraws.
  std::stable_sort(gems.begin(), gems.end(), [](const ItemRecord* a, const ItemRecord* b) { return a->item_id < b->item_id; });
  std::map<int, ViewValue> list;
  for (size_t k = 0; k < gems.size(); ++k) list.emplace(static_cast<int>(k) + 1, ViewValue::Object(*gems[k]));
  t.scroll_bag->SetDataList(list);
  ++t.bag_redraws;
}

// Filters the bag's notices, so that changes to other items don't redraw the grid. A change of the
// whole list redraws it even without an item id; a single change does so only if the configuration
// says that the item is a gem.
void EquipmentView::UpdateBagChange(int change_type, std::optional<int> item_id) {
  if (!stone_) return;
  bool gem = false;
  if (item_id)
    if (const ItemConfigRecord* cfg = ItemData::Config(*item_id)) gem = cfg->type == ItemType::itItemDiamond;
  if (change_type == ITEM_CHANGE_TYPE::LIST || gem) FlushStoneBag();
}

void EquipmentView::OnSelectBag(BaseRender* cell, int click_kind) {
  if (!stone_ || !cell || !cell->HasData() || !ItemTipService::Instance) return;
  // Read for the id and series alone; the tip itself receives the cell's full data. A gem for
  // trench 3 is converted here to 2, as the message counts from zero.
  const CellItem gem = ReadCellItem(cell->GetData());
  // A gem of none of the eight kinds has no hole: its trench is -1, which the tip's inlay refuses.
  const ViewValue param = ViewValue::Map({{"location", stone_->equip_operation_index},
                                          {"trench", WraithstoneData::WraithstoneIDChangeTrench(gem.item_id) - 1},
                                          {"llid", gem.series}});
  // The last argument tells the tip whether this was a double click; a single click passes false.
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROME_BAG_STONE, param, click_kind == CLICK_TYPE::DOUBLE);
}

// ---------------------------------------------------------------------------------- buttons

// A larger item id counts as the better gem. Closed and grey holes are not skipped: the server
// decides whether the gem may go in.
void EquipmentView::OnClickOnekeyBtn() {
  if (!stone_) return;
  bool sent = false;
  for (auto& [hole, h] : stone_->wraithstone_cell_list) {
    // Cells that have not been filled by a flush yet carry no gem to compare with and are passed
    // over.
    if (!h.cell->HasData()) continue;
    const int inlaid = h.cell->GetCellItem().item_id;
    const ItemRecord* best = nullptr;
    // Only gems of the kind this hole takes compete, and the first of equal ids stays chosen.
    for (const ItemRecord* r : BagStonesOfKind(WraithstoneData::GetGemTypeByPos(hole)))
      if (!best || r->item_id > best->item_id) best = r;
    // An equal gem isn't sent, as nothing would improve. With 305 inlaid, a best bag gem of 305 is
    // skipped and 306 is sent; an empty hole has id 0, so any positive id beats it.
    if (!best || inlaid >= best->item_id) continue;
    WraithstoneCtrl::SendWraithstonPick(stone_->equip_operation_index,
                                        WraithstoneData::WraithstoneIDChangeTrench(best->item_id) - 1, best->series);
    sent = true;
  }
  // The hint appears only when not one hole had anything to send; a single pick is enough to
  // suppress it.
  if (!sent && SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(Text("OnekeyHint"));
}

// Adds up the gems of each position, multiplies that sum by the position's own chain factor and
// only then adds it to the total. The factor must not be applied to the total, because positions
// can have different chain levels.
void EquipmentView::OnClickTotalAttrBtn() {
  const WraithstoneData* gems = WraithstoneData::Instance;
  if (!gems) return;
  AttrListF total;
  const auto& list = gems->GetWraithStoneList();
  for (size_t k = 0; k < list.size(); ++k) {
    const int position = static_cast<int>(k) + 1;
    AttrListF sum;
    for (int id : list[k].smith)
      if (const DaimondRow* row = StoneRow(id)) sum = CommonDataManager::AddAttr(RoleAttrFormat::ToAttrListF(row->staitcAttrs), sum);
    // Stays at 1 when the position has no chain, no row or a count of 0. With a count of 1000 the
    // factor is 1.1, so a sum of 200 becomes 220.
    double factor = 1;
    const int chain = gems->GetStoneChainLevelByIndex(position);
    if (chain > 0)
      if (const DiamondLevelRow* row = WraithstoneData::GetStoneChainDataByLevel(position, chain); row && row->count)
        factor = row->count / 10000.0 + 1;
    total = CommonDataManager::AddAttr(CommonDataManager::MulAtt(sum, factor), total);
  }
  std::erase_if(total, [](const AttrEntryF& a) {
    return std::find(std::begin(kLeftOutAttrs), std::end(kLeftOutAttrs), a.type) != std::end(kLeftOutAttrs);
  });
  // Rounding comes last, on the finished total, so the fractions of single positions don't add up
  // to a visible error.
  const std::string content = RoleAttrFormat::CustomAttrContent(
      RoleAttrFormat::RoundAttrList(total, 1),
      [](const std::string& name, const std::string& value) { return Format("StoneAttr", name, value); });
  if (DescTipService::Instance) DescTipService::Instance->SetContent(content, Text("StoneTotalAttr"));
}

void EquipmentView::OnClickStoneTipsBtn() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(Text("WraithstoneContent"), Text("WraithstoneTitle"));
}

void EquipmentView::OnGoToCompose() {
  if (!ViewManager::Instance) return;
  // The window is opened on the compose tab before the flush hands that same tab its key.
  ViewManager::Instance->Open(ViewName::EquipmentCompose, TabIndex::compose_god_advanced);
  ViewManager::Instance->FlushView(ViewName::EquipmentCompose, TabIndex::compose_god_advanced, "wraithstone_item");
}

// The text is the entry of the last material that costs gold; with more than one such material,
// the entry after them with the sum (when the texts have it). OK sends even with too little gold:
// the server refuses what the player cannot pay.
void EquipmentView::OpenUpgradeAlert(int type, int location, int trench, const std::vector<int64_t>& costs) {
  // The request may come when the player has already closed the window or changed tabs; then no
  // confirmation appears and nothing is sent.
  if (!stone_ || !IsOpen() || GetShowIndex() != TabIndex::equipment_wraithstone) return;
  std::string text;
  size_t n = 0;
  int64_t total = 0;
  const Language* lang = Language::Instance;
  const size_t entries = lang ? lang->Count(kGroup, "UpgradeAlertTips") : 0;
  for (size_t i = 1; i <= costs.size(); ++i) {
    // Free materials are skipped but keep their number: costs of 0 and 30 use entry 2, not entry
    // 1.
    if (costs[i - 1] <= 0) continue;
    if (lang) text = lang->FormatAt({kGroup, "UpgradeAlertTips", static_cast<int64_t>(i)}, costs[i - 1]);
    ++n;
    total += costs[i - 1];
  }
  // Texts that end before entry n + 1 keep the last material's.
  if (lang && entries == n + 1)
    text = lang->FormatAt({kGroup, "UpgradeAlertTips", static_cast<int64_t>(n + 1)}, total);
  WraithStoneTab& t = *stone_;
  // Made on first use and kept until the release. The fixed parts are set once here, while the
  // text and the OK action below are replaced on each call.
  if (!t.upgrade_alert) {
    t.upgrade_alert = std::make_unique<Alert>();
    t.upgrade_alert->SetCancelString(Text("Cancel", "Common"));
    t.upgrade_alert->SetOkString(Text("Confirm", "Common"));
    t.upgrade_alert->SetShowCheckBox(false);
  }
  t.upgrade_alert->SetLableString(text);
  // Holds copies of the values and not the view, so the action doesn't depend on the tab's later
  // selection. The gold is read when OK is pressed, as it may have changed since the alert opened.
  t.upgrade_alert->SetOkFunc([type, location, trench, total] {
    const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
    if (gold < total && SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(Text("NoEnoughGold", "Common"));
    WraithstoneCtrl::SendWraithstonUpgrade(type, location, trench);
  });
  // An alert that is already open simply takes over the new text and action.
  if (!t.upgrade_alert->IsOpen()) t.upgrade_alert->Open();
}

// ---------------------------------------------------------------------------------- release

void EquipmentView::ReleaseCallBackStone() {
  // Can run before the first build or twice in a row: each step below checks for or tolerates
  // something already gone.
  if (!stone_) return;
  WraithStoneTab& t = *stone_;
  for (auto& [hole, h] : t.wraithstone_cell_list)
    for (NodeRef* n : {&h.rich_node, &h.rich_node_2, &h.img_node, &h.text_bg})
      if (Node* node = n->get()) node->removeFromParent();
  t.wraithstone_cell_list.clear();
  t.equip_cell_list.clear();
  // The grid goes before the radio group because it was given a plain pointer to it.
  t.scroll_bag.reset();
  t.bag_radio.reset();
  if (Node* link = t.btn_compose.get()) link->removeFromParent();
  t.btn_compose = NodeRef();
  // The listener's function captures this view, so it must be taken out before the view goes away.
  // That needs the pointer itself, hence the reset comes afterwards.
  if (t.update_shop_callback2 && ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(t.update_shop_callback2);
  t.update_shop_callback2.reset();
  if (t.upgrade_alert) {
    t.upgrade_alert->DeleteMe();
    t.upgrade_alert.reset();
  }
}
