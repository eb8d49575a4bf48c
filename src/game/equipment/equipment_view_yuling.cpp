// The workshop window's imbue tab: the ten imbuable positions with their levels, captions, red
// dots and cell effects; the selected position's attributes now and at the next level; the
// material with the activate button (level 0) or the level-up button (levels 1 to 9) and the
// large display effect. The transformation panel shares the tab; its page is built, flushed and
// released with it.
//
// Widgets are reached by their qualified names ("layout_yuling_tab.<name>").
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/qiang_hua_next_attr_item.h"
#include "game/equipment/yuling_render.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"

namespace {

// Prefix of this tab's widget names: the local W helpers put it and a dot before a name, so
// W("btn_streng") looks up "layout_yuling_tab.btn_streng". On its own it is the widget
// FlushYuLingView tests for before drawing.
constexpr const char* kRoot = "layout_yuling_tab";
constexpr float kFontSize = 16;
constexpr float kAttrLineSpace = 8;
constexpr float kNextAttrInterval = 5;
constexpr int kWidgetZ = 100;
constexpr int kLevelEffect = 907;
constexpr float kLevelEffectX = 450;
constexpr float kLevelEffectY = 420;
constexpr float kLowEffectDrop = 70;  // the display effect of levels 1 and 2 stands this much lower
constexpr int kLowEffectLevels = 2;

std::string Text(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

Color3B Rgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

// Without the equipment model the record still carries the asked slot, so a cell made from it can
// be matched with yuling_slot when it is clicked.
EQUIP_STRENGTHEN_INFO RecordOf(int slot) {
  if (EquipmentData::Instance) return EquipmentData::Instance->GetOneYuLingList(slot);
  EQUIP_STRENGTHEN_INFO r;
  r.slot = slot;
  return r;
}

void SetRich(Node* node, const std::string& text, Color3B color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kFontSize, color);
}

}  // namespace

using RoleAttrFormat::ToAttrListF;

EquipmentView::YuLingTab::YuLingTab() = default;
EquipmentView::YuLingTab::~YuLingTab() = default;

// Builds the tab into the loaded layout. The cells are thrown away and rebuilt on a repeated call,
// while the button, effect, material cell and list are guarded, so the existing ones are kept;
// ReleaseYuLing empties them so that the next call makes new ones.
void EquipmentView::InitYuLingWindow() {
  YuLingTab& t = yuling_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kRoot) + "." + name); };
  Node* page = W("layout_yuling");
  if (!page) {
    ErrorLog("[EquipmentView] the imbue tab's layout is missing");
    return;
  }
  // 1. The transformation panel shows its own page when asked; the imbue page first.
  t.yuling_cells.clear();
  t.captions.clear();
  t.reminds.clear();
  InitHuaShen();
  // Runs after InitHuaShen, so whatever visibility that leaves on the panel's page, it ends up
  // hidden here.
  if (Node* hs = W("layout_huashen")) hs->setVisible(false);
  page->setVisible(true);
  // 2. Buttons and texts.
  XUI::AddClickEventListener(W("btn_streng"), [this] { OnClickYuLingHandler(); });
  XUI::AddClickEventListener(W("btn_explain"), [this] { OnClickYuLingTipHandler(); });
  for (const char* name : {"rich_cur_attr", "rich_next_attr", "rich_activate_need"})
    if (auto* rich = dynamic_cast<RichText*>(W(name))) {
      if (std::string(name) != "rich_activate_need") rich->setVerticalSpace(kAttrLineSpace);
      XUI::RichTextSetCenter(rich);
    }
  if (Node* line = W("img_line_2")) line->setScaleX(-1);
  // 3. The cells (none for the decoration), their captions and red dots.
  const auto first_ph = ph_list.find("ph_qhcell_1");
  // Each cell is given the first placeholder's size, whatever the size of its own; without that
  // placeholder it is a square of twice kCentre.
  const Size cell_size = first_ph != ph_list.end() ? first_ph->second.size : Size(2 * YuLingRender::kCentre, 2 * YuLingRender::kCentre);
  for (int slot = 0; slot <= STRENGTH_INDEX::StrengthCount; ++slot) {
    if (IsCancelEquipIndex(slot)) continue;
    // Placeholder names count from 1 and slots from 0: slot 0 takes ph_qhcell_1 and slot 4 takes
    // ph_qhcell_5. A skipped slot leaves its number unused, and a slot without a placeholder gets
    // no cell.
    auto ph = ph_list.find("ph_qhcell_" + std::to_string(slot + 1));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<YuLingRender>();
    const YuLingRender::Marks marks = cell->PlaceOnPage(page, ph->second, cell_size);
    // The click depends on this record: OnClickYuLingCell reads the slot from it and ignores a
    // cell that has none.
    cell->SetRecord(RecordOf(slot));
    // The raw pointer stays valid after the move into yuling_cells, since moving a unique_ptr does
    // not move the cell it owns.
    YuLingRender* raw = cell.get();
    XUI::AddClickEventListener(raw->GetView(), [this, raw] { OnClickYuLingCell(raw); });
    t.captions[slot] = marks.caption;
    if (marks.dot) t.reminds[slot] = marks.dot;
    t.yuling_cells[slot] = std::move(cell);
  }
  // 4. Once each: the activate button and the display effect at ph_actBtn, the material cell and
  // the next-attribute list.
  const auto act = ph_list.find("ph_actBtn");
  // Centre of the placeholder: an origin x of 100 and a width of 120 give 160. The button and the
  // effect share this point, which falls back to the page origin when the placeholder is absent.
  const Vec2 act_at = act != ph_list.end() ? Vec2(act->second.origin.x + act->second.size.width / 2,
                                                  act->second.origin.y + act->second.size.height / 2)
                                           : Vec2();
  if (!t.btn_activate) {
    const std::string image = ResPath::GetFEquipment("btn_yuling");
    auto btn = XUI::CreateButton(act_at.x, act_at.y, act != ph_list.end() ? act->second.size.width : 120,
                                 act != ph_list.end() ? act->second.size.height : 60, "", image, image);
    btn->setAnchorPoint({0.5f, 0.5f});
    btn->setName("btn_yuling");
    btn->setVisible(false);
    t.btn_activate = page->addChild(std::move(btn), kWidgetZ);
    XUI::AddClickEventListener(t.btn_activate.get(), [this] { OnClickYuLingHandler(); });
  }
  if (!t.play_effect) {
    auto eff = AnimateSprite::create();
    eff->setPosition(act_at);
    eff->setVisible(false);
    t.play_effect = page->addChild(std::move(eff), kWidgetZ);
  }
  if (auto ph = ph_list.find("ph_need_cell"); ph != ph_list.end() && !t.cost_cell) {
    t.cost_cell = std::make_unique<BaseCell>();
    const Rect r = ph->second;
    // The cell is drawn at half scale, so half of kSize is what gets centred: a placeholder 20
    // wider than that leaves a margin of 10 on the left.
    t.cost_cell->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize / 2) / 2,
                             r.origin.y + (r.size.height - BaseCell::kSize / 2) / 2);
    t.cost_cell->AddTo(page, kWidgetZ);
    if (Layout* v = t.cost_cell->GetView()) v->setScale(0.5f);
  }
  if (auto ph = ph_list.find("ph_nextAttr_list"); ph != ph_list.end() && !t.next_attr_list) {
    const LayoutTablePtr table = UiLayoutTables::Get("equipment_new_ui_cfg");
    const LayoutRecord* row = table ? table->Get(2) : nullptr;
    const Rect r = ph->second;
    t.next_attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                        [] { return std::make_unique<QiangHuaNextAttrItem>(); }, row);
    t.next_attr_list->SetItemsInterval(kNextAttrInterval);
    t.next_attr_list->SetJumpDirection(ListView::Top);
    t.next_attr_list->AddTo(page, kWidgetZ);
  }
}

// Acts only on a flush that carries the "all" key; with other keys alone the tab stays as it is.
void EquipmentView::FlushYuLing(const XuiFlushParam& param_t) {
  if (!param_t.count("all")) return;
  FlushYuLingView();
  FlushHuaShen();
}

void EquipmentView::FlushYuLingView() {
  if (!GetWidget(kRoot)) return;
  FlushQiangHuaCells();
  FlushSelectCellAndAttr();
  FlushQiangHuaCost();
}

void EquipmentView::FlushQiangHuaCells() {
  YuLingTab& t = yuling_;
  const int top = EquipmentData::GetYuLingLevelCount();
  const Color3B green = Rgb(COLOR4B.COLOR_27EE18.rgb());
  for (auto& [slot, cell] : t.yuling_cells) {
    const EQUIP_STRENGTHEN_INFO r = RecordOf(slot);
    cell->SetRecord(r);
    cell->SetSelect(slot == t.yuling_slot);
    if (auto it = t.captions.find(slot); it != t.captions.end())
      SetRich(it->second.get(), "+ " + std::to_string(r.strengthen_level), green);
    auto dot = t.reminds.find(slot);
    if (dot == t.reminds.end() || !dot->second) continue;
    // The price is looked up for the level after the current one, so the dot tells whether the
    // next step can be paid. The exact amount is enough: 5 held for 5 needed shows it.
    const auto [item, need] = EquipmentData::GetYuLingConsume(slot, r.strengthen_level + 1);
    const bool known = item != 0 && ItemData::Instance && ItemData::Instance->GetItemConfig(item);
    const bool shown = r.strengthen_level < top && known && ItemData::Instance->GetItemNumInBagById(item) >= need;
    dot->second->setVisible(shown);
  }
}

void EquipmentView::FlushSelectCellAndAttr() {
  YuLingTab& t = yuling_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kRoot) + "." + name); };
  const int slot = t.yuling_slot;
  const int level = RecordOf(slot).strengthen_level;
  // The level effect plays only when the selected position's level differs from the one last
  // drawn, say 4 after 3. On the first draw, or after a change of selection, old_yuling_level is
  // empty and nothing plays, so picking a position of another level does not look like a level-up.
  if (t.old_yuling_level && *t.old_yuling_level != level) SetShowPlayEff(kLevelEffect, kLevelEffectX, kLevelEffectY);
  t.old_yuling_level = level;
  const AttrList* cur = EquipmentData::GetYuLingAttrCfg(slot, level);
  SetRich(W("rich_cur_attr"),
          cur ? RoleAttrFormat::FormatAttrContent(ToAttrListF(*cur)) : Text("Common", "No"),
          Rgb(COLOR4B.COLOR_9A7F5B.rgb()));
  const AttrList* next = EquipmentData::GetYuLingAttrCfg(slot, level + 1);
  std::vector<ViewValue> rows;
  if (next)
    for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(ToAttrListF(*next), RoleAttrFormat::RoleProf()))
      rows.push_back(ViewValue::Map({{"type_str", r.type_str}, {"value_str", r.value_str}}));
  // Without a next level the rows are empty, which clears the list, and the text below takes its
  // place. Otherwise that text is emptied, so the two do not show together.
  if (t.next_attr_list) t.next_attr_list->SetDataList(std::move(rows));
  SetRich(W("rich_next_attr"), next ? "" : Text("Common", "AlreadyTopLv"), Rgb(COLOR4B.COLOR_27EE18.rgb()));
}

void EquipmentView::FlushQiangHuaCost() {
  YuLingTab& t = yuling_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kRoot) + "." + name); };
  const int slot = t.yuling_slot;
  const int level = RecordOf(slot).strengthen_level;
  const int top = EquipmentData::GetYuLingLevelCount();
  // 1. The material lines.
  const auto [item, need] = EquipmentData::GetYuLingConsume(slot, level + 1);
  const ItemConfigRecord* config = item != 0 && ItemData::Instance ? ItemData::Instance->GetItemConfig(item) : nullptr;
  if (config) {
    const int64_t have = ItemData::Instance->GetItemNumInBagById(item);
    const bool enough = have >= need;
    t.materialIsEnough = enough;
    if (Language::Instance) {
      SetRich(W("rich_need"), Language::Instance->Format("Equipment", enough ? "NeedMaterial1" : "NeedMaterial2",
                                                         config->name, have, need),
              kWhite3B);
      // Unlike the rich_need text, this format takes the item id as its first argument, so the
      // keys of the two texts cannot be swapped.
      SetRich(W("rich_activate_need"),
              Language::Instance->Format("Equipment", enough ? "YuLingActivate1" : "YuLingActivate2", item, config->name,
                                         have, need),
              Rgb(COLOR4B.COLOR_FFDF3C.rgb()));
    }
    if (t.cost_cell) {
      ItemRecord shown;
      shown.item_id = item;
      t.cost_cell->SetData(shown);
    }
  }
  // 2. What shows at the level.
  const bool unlit = level == 0;
  const bool rising = level > 0 && level < top;
  if (Node* n = t.btn_activate.get()) n->setVisible(unlit);
  if (Node* n = W("rich_activate_need")) n->setVisible(unlit);
  if (Node* n = W("btn_streng")) n->setVisible(rising);
  if (Node* n = W("rich_need")) n->setVisible(rising);
  if (t.cost_cell) t.cost_cell->SetVisible(rising);
  // 3. The display effect at the activate button's point, lower for the first two levels.
  auto* eff = t.play_effect.as<AnimateSprite>();
  if (!eff) return;
  eff->setVisible(!unlit);
  if (unlit) return;
  const auto act = ph_list.find("ph_actBtn");
  if (act != ph_list.end()) {
    const float x = act->second.origin.x + act->second.size.width / 2;
    const float y = act->second.origin.y + act->second.size.height / 2;
    // Set on each draw because it depends on the level: with the centre at y 200, levels 1 and 2
    // stand at 130 and level 3 at 200.
    eff->setPosition(x, level <= kLowEffectLevels ? y - kLowEffectDrop : y);
  }
  const AnimRes res = ResPath::GetEffectUiAnimPath(EquipmentData::GetYuLingEffect(level));
  // Setting the animation only when the sheet changes keeps the running loop from starting over at
  // each flush.
  if (eff->GetSheet() != res.path) eff->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
}

void EquipmentView::OnClickYuLingCell(BaseRender* cell) {
  auto* render = dynamic_cast<YuLingRender*>(cell);
  const EQUIP_STRENGTHEN_INFO* r = render ? render->GetRecord() : nullptr;
  if (!r || r->slot == yuling_.yuling_slot) return;
  yuling_.yuling_slot = r->slot;
  yuling_.old_yuling_level.reset();
  FlushYuLingView();
}

// Shared by the activate and level-up buttons, which send the same request. Too little material
// shows a hint and sends nothing; otherwise the request carries the equip index worked out from
// the slot, not the slot itself.
void EquipmentView::OnClickYuLingHandler() {
  if (!yuling_.materialIsEnough) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(Text("Equipment", "YuLingFail"));
    return;
  }
  EquipmentCtrl::SendEquipYuLing(EquipmentData::GetEquipIndex(yuling_.yuling_slot));
}

void EquipmentView::OnClickYuLingTipHandler() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(Text("Equipment", "YuLingDetail"), Text("Equipment", "YuLingTitle"));
}

// Only sends a request for the strengthen info; nothing is drawn here.
void EquipmentView::OpenYuLingView() { EquipmentCtrl::SendEquipStrengthen(EQUIP_POS_STRENG_OPTYPE::GET_INFO, 0, 0); }

// The button and the effect are children of the page, so they are detached before their references
// are dropped. Emptying the references and pointers lets the guards in InitYuLingWindow build them
// again, and resetting old_yuling_level keeps the first draw after that from playing the level
// effect.
void EquipmentView::ReleaseYuLing() {
  YuLingTab& t = yuling_;
  t.yuling_cells.clear();
  t.captions.clear();
  t.reminds.clear();
  t.cost_cell.reset();
  t.next_attr_list.reset();
  if (Node* n = t.btn_activate.get()) n->removeFromParent();
  if (Node* n = t.play_effect.get()) n->removeFromParent();
  t.btn_activate = NodeRef();
  t.play_effect = NodeRef();
  t.materialIsEnough = false;
  t.old_yuling_level.reset();
  ReleaseHuaShen();
}
