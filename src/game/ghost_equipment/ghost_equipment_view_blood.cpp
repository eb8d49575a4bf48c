// The ghost equipment window's blood-vessel tab: the seven vessels in a list with their levels and
// dots, the selected vessel's level number, picture or animation, its attributes now and at the
// next level, its activation rule or the next level's cost, the level button, the vessel treasure
// cell, the link to the vessels' NPC and the rules. The button checks what the player can see
// (the previous vessel, the rule, the cost) before asking; the server decides.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/ghost_equipment/ghost_equipment_renders.h"
#include "game/ghost_equipment/ghost_equipment_view.h"
#include "game/map/map_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Both the vessel cell and the attribute row are looked up by name inside this one record of the
// table.
constexpr const char* kBloodTable = "ghost_equipmen_ui_cfg";
constexpr int kBloodRecord = 6;
constexpr float kBloodListGap = 4;
// Among the children of the page a higher number is drawn on top: the list at 999 over the digits
// and the treasure cell at 20, and those over the animation at 2.
constexpr int kBloodListZ = 999;
constexpr float kBloodAttrGap = 2;
constexpr float kBloodFont = 18;
constexpr float kBloodStatusFont = 16;
constexpr float kBloodLinkFromLabel = 125;
constexpr int kBloodLinkZ = 10;
constexpr float kBloodDigitsRight = 10;
// The negative space draws the digits closer together.
constexpr float kBloodDigitSpace = -3;
constexpr int kBloodNumberZ = 20;
constexpr int kBloodAnimZ = 2;

GhostEquipmentData* BloodModel() { return GhostEquipmentData::Instance; }

std::string BloodText(const char* key) {
  return Language::Instance ? Language::Instance->Text("GhostEquipment", key) : std::string();
}

Color3B BloodRgb(const C3b& c) { return {c.r, c.g, c.b}; }

// Centring is applied after the parse and only on request: the attribute rows pass false and stay
// as they are laid out. Null nodes and other widget types are skipped.
void BloodRich(Node* node, const std::string& text, float size, Color3B colour, bool centre) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, size, colour);
    if (centre) XUI::RichTextSetCenter(rich);
  }
}

void BloodShow(Node* node, bool on) {
  if (node) node->setVisible(on);
}

void BloodHint(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

// Whether vessel v comes after a vessel still at level 0 (it cannot be activated before it).
bool BloodBlocked(const GhostEquipmentData& m, int vessel) { return vessel > 1 && m.GetBloodLevelByIndex(vessel - 1) == 0; }

// Keeps the order of the rows; an empty input gives an empty list, which is how the next-level
// list goes blank at the top.
std::vector<ViewValue> BloodRows(const std::vector<GhostEquipmentData::BloodAttrRow>& rows) {
  std::vector<ViewValue> out;
  for (const GhostEquipmentData::BloodAttrRow& r : rows) out.push_back(ViewValue::Object(r));
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------- renders

Node* BloodItemRender::Find(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

// Tells what the last OnFlush left on screen, without asking the model again.
bool BloodItemRender::IsRemindShown() const {
  Node* n = Find("img_red_remind");
  return n && n->isVisible();
}

void BloodItemRender::CreateChild() {
  BaseRender::CreateChild();
  for (const char* name : {"rich_name", "rich_status"})
    if (auto* rich = dynamic_cast<RichText*>(Find(name))) XUI::RichTextSetCenter(rich);
}

void BloodItemRender::OnFlush() {
  if (!HasData()) return;
  // Position and data mean different things here: the index is the vessel's number and the data is
  // its level. The third row holding 5 is vessel 3 at level 5.
  const int vessel = GetIndex();
  const int level = static_cast<int>(data_.AsInt());
  BloodShow(Find("img_select"), IsSelect());
  GhostEquipmentData* m = BloodModel();
  BloodShow(Find("img_red_remind"), m && m->GetBloodPosRemindNum(vessel) > 0);
  // The names are stored from 0 and the vessels are numbered from 1, so vessel 1 takes names[0]. A
  // vessel beyond the end of the list gets an empty name instead of a read outside it.
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("GhostEquipment", "BloodName") : std::vector<std::string>();
  const std::string name =
      vessel >= 1 && static_cast<size_t>(vessel) <= names.size() ? names[static_cast<size_t>(vessel - 1)] : std::string();
  BloodRich(Find("rich_name"), name, kBloodFont, BloodRgb(COLOR3B.COLOR_FFE9B9), true);
  // Level 0 reads as not activated, in red; higher levels show their number in green.
  if (level > 0) {
    BloodRich(Find("rich_status"), Language::Instance ? Language::Instance->Format("GhostEquipment", "BloodLevel", level) : "",
              kBloodStatusFont, BloodRgb(COLOR3B.COLOR_27EE18), true);
  } else {
    BloodRich(Find("rich_status"), BloodText("BloodNoAct"), kBloodStatusFont, BloodRgb(COLOR3B.COLOR_FF0000), true);
  }
  if (auto* bg = dynamic_cast<ImageView*>(Find("img_bg"))) bg->loadTexture(ResPath::GetFGhostEquip("img_blood_" + std::to_string(vessel)));
}

// Moves only the frame, so a click does not rebuild the row's texts.
void BloodItemRender::OnSelectChange(bool is_select) { BloodShow(Find("img_select"), is_select && HasData()); }

Node* BloodAttrRender::Find(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void BloodAttrRender::OnFlush() {
  const auto* row = data_.AsObject<GhostEquipmentData::BloodAttrRow>();
  if (!row) return;
  // The presence of up_str alone marks a row as a gain; its text is not shown. A gain gets a green
  // value and the arrow, a plain row a pale value and no arrow.
  const bool gain = row->up_str.has_value();
  // The line has two coloured parts, name then value, each opened by its colour code, so the base
  // colour passed below covers only text outside them.
  const std::string line = "{wordcolor;FFBE5C;" + row->type_str + "：}{wordcolor;" + (gain ? "36FF00" : "FFF7D8") + ";" +
                           row->value_str + "}";
  BloodRich(Find("rich_attr"), line, kBloodFont, BloodRgb(COLOR3B.OLIVE), false);
  BloodShow(Find("img_arrow_up"), gain);
}

// ---------------------------------------------------------------------------------- build

GhostEquipmentView::BloodTab::BloodTab() = default;
GhostEquipmentView::BloodTab::~BloodTab() = default;

// Builds the widgets but selects no vessel. The first FlushBloodView does that, so all parts exist
// by the time the attributes are filled in.
void GhostEquipmentView::InitBloodView() {
  BloodTab& t = blood_;
  Node* page = GetWidget(kBloodRoot);
  // Nothing is built without the page and the button, and built stays false, which turns the later
  // flushes into no-ops.
  if (!page || !BloodWidget("btn_upgrade")) {
    ErrorLog("[GhostEquipmentView] the blood-vessel tab's layout is missing");
    return;
  }
  // 1.
  t.select_blood_index.reset();
  if (Node* line = BloodWidget("img_flower_line")) line->setRotation(90);
  if (auto* rich = dynamic_cast<RichText*>(BloodWidget("rich_consume"))) XUI::RichTextSetCenter(rich);
  if (auto* lbl = dynamic_cast<Label*>(BloodWidget("lbl_equip_tips"))) lbl->setHorizontalAlignment(TextHAlign::Center);
  XUI::AddClickEventListener(BloodWidget("btn_tips"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(BloodText("BloodContent"), BloodText("BloodTitle"));
  });
  XUI::AddClickEventListener(BloodWidget("btn_upgrade"), [this] { OnClickBloodUpgrade(); });
  // Hidden until FlushBloodAttr has a vessel's level to compare with the maximum.
  BloodShow(BloodWidget("lbl_max_level"), false);
  const LayoutTablePtr table = UiLayoutTables::Get(kBloodTable);
  const LayoutRecord* record = table ? table->Get(kBloodRecord) : nullptr;
  // 2. The vessel list.
  if (const std::optional<Rect> ph = TabPlaceholder(kBloodRoot, "ph_blood_list")) {
    const LayoutRecord* item = record ? FindLayoutRecord(*record, "ph_blood_item") : nullptr;
    t.blood_list = ListView::Create(ph->origin.x, ph->origin.y, ph->size.width, ph->size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<BloodItemRender>(); }, item);
    t.blood_list->SetItemsInterval(kBloodListGap);
    t.blood_list->SetJumpDirection(ListView::Top);
    t.blood_list->AddTo(page, kBloodListZ);
    // Clicks on a cell without data are ignored, so the selection cannot move to a row that holds
    // no vessel.
    t.blood_list->SetSelectCallBack([this](BaseRender* render, int index) {
      if (render && render->HasData()) SelectBlood(index);
    });
  }
  // 3. The two attribute lists.
  const LayoutRecord* attr_item = record ? FindLayoutRecord(*record, "ph_blood_attr_item") : nullptr;
  // Both lists differ only in their placeholder. A missing one gives a null list, which
  // FlushBloodAttr tests before each use.
  auto attr_list = [&](const char* ph_name) -> std::unique_ptr<ListView> {
    const std::optional<Rect> ph = TabPlaceholder(kBloodRoot, ph_name);
    if (!ph) return nullptr;
    auto list = ListView::Create(ph->origin.x, ph->origin.y, ph->size.width, ph->size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<BloodAttrRender>(); }, attr_item);
    list->SetItemsInterval(kBloodAttrGap);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(page);
    return list;
  };
  t.blood_attr_list = attr_list("ph_blood_attr_list");
  t.blood_next_attr_list = attr_list("ph_blood_next_attr_list");
  // 4. The link to the vessels' NPC, beside its label.
  if (Node* label = BloodWidget("lbl_upgrade_tips"); label && label->getParent()) {
    auto link = RichTextUtil::CreateLinkText(BloodText("GoToBlood"), kBloodFont, BloodRgb(COLOR3B.COLOR_1CF21C),
                                             [this] { OnClickGoToBlood(); });
    link->setName("link_go_to_blood");
    link->setAnchorPoint({0, 1});
    const Vec2 at = label->getPosition();
    // The label's height lifts the link so that its upper left corner sits level with the label's
    // top: a label at (50, 30) that is 22 high gives (175, 52).
    link->setPosition(at.x + kBloodLinkFromLabel, at.y + label->getContentSize().height);
    // The label's parent owns the link from here on; the tab holds a handle, which
    // ReleaseBloodView resets.
    t.npc_link = label->getParent()->addChild(std::move(link), kBloodLinkZ);
  }
  // 5. The level number.
  if (const std::optional<Rect> ph = TabPlaceholder(kBloodRoot, "ph_grade")) {
    t.blood_level_num = std::make_unique<NumberBar>();
    t.blood_level_num->SetRootPath(ResPath::GetFUINumberRoot() + "inner_");
    t.blood_level_num->SetSpace(kBloodDigitSpace);
    t.blood_level_num->SetGravity(1);
    // The page takes over the number's node, while the NumberBar stays with the tab so that
    // SetNumber can change the digits later.
    if (std::unique_ptr<Node> v = t.blood_level_num->TakeView()) {
      v->setName("blood_level_number");
      // The number stands at the middle of its placeholder, moved 10 to the right: an origin of
      // 200 and a width of 60 give x = 240.
      v->setPosition(ph->origin.x + ph->size.width / 2 + kBloodDigitsRight, ph->origin.y);
      page->addChild(std::move(v), kBloodNumberZ);
    }
  }
  // 6. The treasure cell.
  if (const std::optional<Rect> ph = TabPlaceholder(kBloodRoot, "ph_cell")) {
    t.blood_cell = std::make_unique<BaseCell>();
    t.blood_cell->SetPosition(ph->origin.x, ph->origin.y);
    t.blood_cell->AddTo(page, kBloodNumberZ);
  }
  // 7. The vessel animation, hidden until a vessel is active.
  auto anim = AnimateSprite::create();
  anim->setName("blood_effect");
  anim->setPosition(kBloodAnimX, kBloodAnimY);
  anim->setVisible(false);
  t.blood_effect = page->addChild(std::move(anim), kBloodAnimZ);
  t.built = true;
}

// Drops the widgets together with the selection and both button flags, so a rebuilt tab starts
// again at vessel 1 and does not act on an old check.
void GhostEquipmentView::ReleaseBloodView() {
  BloodTab& t = blood_;
  t.blood_list.reset();
  t.blood_attr_list.reset();
  t.blood_next_attr_list.reset();
  t.blood_level_num.reset();
  t.blood_cell.reset();
  t.npc_link.reset();
  t.blood_effect.reset();
  t.select_blood_index.reset();
  t.can_upgrade = t.can_activate = false;
  t.built = false;
}

// ---------------------------------------------------------------------------------- refresh

void GhostEquipmentView::FlushBloodView() {
  BloodTab& t = blood_;
  GhostEquipmentData* m = BloodModel();
  if (!t.built || !m) return;
  if (t.blood_list) {
    // The rows are the levels themselves, so they are read from the model again on each flush;
    // giving back the old rows would keep the old levels.
    std::vector<ViewValue> rows;
    for (int32_t level : m->GetBloodLevelList()) rows.emplace_back(static_cast<int>(level));
    t.blood_list->SetDataList(std::move(rows));
    t.blood_list->JumpToTop();
  }
  // The first flush selects vessel 1, and SelectBlood fills the panel itself. Later flushes call
  // both parts directly, because SelectBlood returns at once when the vessel has not changed and a
  // new level would not be shown.
  if (!t.select_blood_index) {
    SelectBlood(1);
  } else {
    FlushBloodAttr();
    FlushBloodConsume();
  }
  // Comes after the refill and the jump to the top, so the list ends on the selected vessel.
  // Should this report the selection again, SelectBlood sees the same number and does nothing.
  if (t.blood_list && t.select_blood_index) t.blood_list->ChangeToIndex(*t.select_blood_index);
}

void GhostEquipmentView::SelectBlood(int vessel) {
  BloodTab& t = blood_;
  // An empty selection equals no number, so the first call gets through even for vessel 1.
  if (t.select_blood_index == vessel) return;
  // Stored before the two flushes, since both take the vessel from the tab and return when it is
  // empty.
  t.select_blood_index = vessel;
  if (GhostEquipmentData* m = BloodModel()) m->SetSelectBloodIndex(vessel);
  FlushBloodAttr();
  FlushBloodConsume();
}

void GhostEquipmentView::FlushBloodAttr() {
  BloodTab& t = blood_;
  GhostEquipmentData* m = BloodModel();
  if (!t.built || !m || !t.select_blood_index) return;
  const int vessel = *t.select_blood_index;
  const int level = m->GetBloodLevelByIndex(vessel);
  // The treasure.
  const int trump = m->GetBloodTrumpLevel();
  if (auto* tips = dynamic_cast<Label*>(BloodWidget("lbl_equip_tips"))) tips->setString(BloodText("TrumpAct"));
  // A treasure level of 0 means it is not active yet: the hint is shown, and the cell below stays
  // at its placeholder and is grey.
  BloodShow(BloodWidget("lbl_equip_tips"), trump == 0);
  if (t.blood_cell) {
    // The place is worked out from the placeholder each time, not from where the cell is now, so
    // the shift for an active treasure does not add up over several flushes.
    if (const std::optional<Rect> ph = TabPlaceholder(kBloodRoot, "ph_cell"))
      t.blood_cell->SetPosition(ph->origin.x + (trump == 0 ? 0 : kTrumpMoveX), ph->origin.y + (trump == 0 ? 0 : kTrumpMoveY));
    // With no item for the treasure the cell is emptied, so it does not keep an earlier one.
    if (const ItemConfigRecord* item = m->GetTrumpDataByLevel()) t.blood_cell->SetData(ViewValue::Map({{"type", 0}, {"item_id", item->id}}));
    else t.blood_cell->ClearData();
    t.blood_cell->MakeGray(trump == 0);
  }
  // The level, the animation or the still picture.
  if (t.blood_level_num) t.blood_level_num->SetNumber(level);
  if (auto* anim = t.blood_effect.as<AnimateSprite>()) {
    // The animation is chosen only for an active vessel; at level 0 the sprite is just hidden.
    if (level > 0) {
      const AnimRes res = ResPath::GetEffectUiAnimPath(m->GetBloodEffectIDByIndex(vessel));
      anim->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
    }
    // The animation and the still picture below use opposite tests on the level, so one of them is
    // visible at a time.
    anim->setVisible(level != 0);
  }
  if (auto* img = dynamic_cast<ImageView*>(BloodWidget("img_blood"))) {
    // The picture is loaded even while hidden, so it already fits the vessel if the level is 0.
    img->loadTexture(ResPath::GetFBigPainting("img_blood_bg_" + std::to_string(vessel)));
    img->setVisible(level == 0);
  }
  // The attribute lists: the next level's rows are gains; at the top the next list is empty.
  if (t.blood_attr_list) t.blood_attr_list->SetDataList(BloodRows(m->GetBloodAttrListByIndex(vessel)));
  if (t.blood_next_attr_list) t.blood_next_attr_list->SetDataList(BloodRows(m->GetBloodAttrListByIndex(vessel, level + 1)));
  // The first value of the pair is taken as the highest level: with 10 the label stays hidden at
  // level 9 and appears at 10.
  BloodShow(BloodWidget("lbl_max_level"), m->GetBloodAttrData(vessel, level).first <= level);
}

// Works out the text under the vessel and the two flags that OnClickBloodUpgrade relies on, so it
// has to run whenever the vessel, its level or the bag count shown here changes.
void GhostEquipmentView::FlushBloodConsume() {
  BloodTab& t = blood_;
  GhostEquipmentData* m = BloodModel();
  if (!t.built || !m || !t.select_blood_index) return;
  const int vessel = *t.select_blood_index;
  const int level = m->GetBloodLevelByIndex(vessel);
  // Both flags are cleared first, because each branch below sets at most one of them and a yes
  // from the vessel selected before must not carry over.
  t.can_upgrade = false;
  t.can_activate = false;
  const auto [max, cost] = m->GetBloodConsumeData(vessel);
  std::string text;
  if (level == 0) {
    const GhostEquipmentData::BloodActCmd cmd = m->GetBloodActCmdByIndex(vessel);
    // At level 0 the rule alone decides; the item cost is not looked at until the vessel is
    // active.
    t.can_activate = cmd.can;
    const std::vector<std::string> rules =
        Language::Instance ? Language::Instance->List("GhostEquipment", "BloodAct") : std::vector<std::string>();
    // Rule kinds count from 1, so kind 2 takes the second text. A kind outside the list leaves the
    // line blank but does not change can_activate.
    if (cmd.kind >= 1 && static_cast<size_t>(cmd.kind) <= rules.size() && Language::Instance)
      text = Language::Instance->FormatAt({"GhostEquipment", "BloodAct", cmd.kind}, cmd.need);
  } else if (level >= max) {
    // Both flags stay false at the maximum, and the button is disabled below.
    text = BloodText("BloodMaxLevel");
  } else if (cost) {
    const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost->id) : 0;
    // An exact count is enough: 5 held for a cost of 5 allows the raise, 4 does not. The flag also
    // picks the colour of the cost text.
    t.can_upgrade = cost->count <= held;
    const ItemConfigRecord* cfg = ItemData::Config(cost->id);
    if (Language::Instance)
      text = Language::Instance->Format("GhostEquipment", "BloodConsume", t.can_upgrade ? "27EE18" : "FF0000",
                                        cfg ? cfg->name : std::string(), held, cost->count);
  }
  BloodRich(BloodWidget("rich_consume"), text, kBloodFont, BloodRgb(COLOR3B.COLOR_27EE18), true);
  Node* button = BloodWidget("btn_upgrade");
  // The highlight asks for more than the button does. If vessel 3 meets its rule while vessel 2 is
  // at level 0, there is no highlight, yet the button stays enabled so that a click can tell the
  // player why.
  XUI::SetButtonEffect(button, level < max && (t.can_upgrade || t.can_activate) && !BloodBlocked(*m, vessel));
  // The picture follows the level only: one for activation at level 0, another for raises.
  if (auto* btn = dynamic_cast<Button*>(button)) btn->loadTextures(ResPath::GetFButtonImg(level == 0 ? "ji_huo" : "wing_upgrade"));
  XUI::SetButtonEnabled(button, level < max);
}

// ---------------------------------------------------------------------------------- actions

void GhostEquipmentView::OnClickBloodUpgrade() {
  BloodTab& t = blood_;
  GhostEquipmentData* m = BloodModel();
  // 1.
  if (!m || !t.select_blood_index) return;
  const int vessel = *t.select_blood_index;
  // 2.
  if (BloodBlocked(*m, vessel)) {
    // This check comes first, so a player who has met the rule but skipped a vessel is told about
    // the vessel before it. Vessel 1 has none before it and is not stopped here.
    BloodHint(BloodText("BloodActCmd"));
    return;
  }
  // 3.
  const int level = m->GetBloodLevelByIndex(vessel);
  // The level is read from the model now, but the flag dates from the last FlushBloodConsume. Each
  // flag is tested only for its own case, since the other one is false there.
  if (level == 0 && !t.can_activate) {
    BloodHint(BloodText("BloodActTip"));
    return;
  }
  // Also catches a vessel below the maximum that has no cost entry, as can_upgrade stays false for
  // it. Once past this point, activation and raise send the same UPGRADE request.
  if (level > 0 && !t.can_upgrade) {
    BloodHint(BloodText("BloodUpgradeTip"));
    return;
  }
  // 4.
  GhostEquipmentCtrl::SendCSGhostEquipBloodReq(GhostEquipmentData::BloodOpType::UPGRADE, vessel);
}

void GhostEquipmentView::OnClickGoToBlood() {
  // As with the souls' link, the window closes straight after the call, so the player is not left
  // with it open at the destination.
  MapCtrl::QuickTelepotNoAlert(kBloodNpc);
  Close();
}
