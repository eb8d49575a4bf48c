// The chop-kill window's inner demon tab: the grade title, the level with its grade and star,
// power, the attributes of the level and the next one, the next level's one or two prices and
// the level-up button, the four skills with their activation (each opens the skill tips), the
// inline quick-buy list and the jump rows.
#include "base/format.h"
#include "base/log.h"
#include "config/server/demon_table.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "game/chop_kill/chop_kill_data.h"
#include "game/chop_kill/chop_kill_rows.h"
#include "game/chop_kill/chop_kill_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr const char* kXMRoot = "layout_xin_mo";
constexpr float kXMSkillFontSize = 16;
constexpr float kXMEffectX = 275, kXMEffectY = 350, kXMEffectScale = 0.9f;
constexpr int kXMEffect = 854;
// Where the (empty) monster display stands.
constexpr float kXMModelX = 470, kXMModelY = 168;

std::vector<ViewValue> XMAttrRows(const ChopAttrItems& items) {
  std::vector<ViewValue> out;
  out.reserve(items.size());
  for (const ChopAttrItem& i : items) out.push_back(ViewValue::Object(i));
  return out;
}

Color3B XMRgb(C4b c) { return Color3B{c.r, c.g, c.b}; }

// Writes the owned count before the needed one, so 3 of 10 reads "3/10", green when met and red
// when not. A null node, or one that is no Label, is passed over, because dynamic_cast gives null
// for both.
void XMCostText(Node* node, int64_t owned, int64_t needed, bool enough) {
  if (auto* cost = dynamic_cast<Label*>(node)) {
    cost->setString(std::to_string(owned) + "/" + std::to_string(needed));
    cost->setColor(XMRgb(enough ? COLOR4B.COLOR_0CFF00 : COLOR4B.COLOR_FE1414));
  }
}

}  // namespace

// Puts the tab's root before the name, so "btn_xm_level_up" is looked up as
// "layout_xin_mo.btn_xm_level_up". Callers must leave the root out.
Node* ChopKillView::XMWidget(const std::string& name) const { return GetWidget(std::string(kXMRoot) + "." + name); }

// Builds the parts whose slots are empty, then redraws through FlushXinMoInfo and hooks up the
// skill icons. The lists and the power bar must come before that redraw, which fills them.
// ReleaseXinMoUpgrade empties the slots, so that the next call builds again.
void ChopKillView::InitXinMoView() {
  Node* root = GetWidget(kXMRoot);
  if (!root || !XMWidget("img9_xm_bg")) {
    ErrorLog("[ChopKillView] the inner demon tab's layout is missing");
    return;
  }
  InnerDemonTab& t = xm_;
  // 1. The attribute lists.
  if (!t.cur_list)
    t.cur_list = MakeTabList(root, kXMRoot, "ph_xm_curAttr_list", "ph_xm_curAttr",
                           [] { return std::make_unique<chop_kill::CurAttrItem>(); }, kAttrInterval, kListZ);
  if (!t.next_list)
    t.next_list = MakeTabList(root, kXMRoot, "ph_xm_nextAttr_list", "ph_xm_nextAttr",
                            [] { return std::make_unique<chop_kill::XGNextAttrItem>(); }, kAttrInterval, kListZ);
  // 2. The power.
  if (!t.power) t.power = MakePowerBar(root, kXMRoot, "ph_xm_power", "charge_continuous_");
  // 3. The inline quick-buy list, filled once.
  if (!t.quick_buy_list) {
    t.quick_buy_list = MakeTabList(root, kXMRoot, "ph_xm_quick_buy", "ph_xm_quickbuy_cell",
                                 [] { return std::make_unique<chop_kill::QuickXMBuyCellRender>(); }, kQuickBuyInterval,
                                 kQuickBuyZ);
    if (t.quick_buy_list && ChopKillData::Instance) {
      std::vector<ViewValue> rows;
      // An entry without materials still gets a row, a default QuickBuyRow, so rows and entries
      // match one to one. Of the other entries only the first material is used.
      for (const DemonQuickBuy& q : ChopKillData::Instance->getXMQuickBuyDataList())
        rows.push_back(ViewValue::Object(q.materials.empty() ? chop_kill::QuickBuyRow{}
                                                              : chop_kill::QuickBuyRow{q.materials[0].id, q.materials[0].count}));
      t.quick_buy_list->SetDataList(std::move(rows));
    }
  }
  // 4. The level-up button.
  XUI::AddClickEventListener(XMWidget("btn_xm_level_up"), [this] { OnClickXMLevelUp(); }, true);
  // 5. The jump rows.
  if (!t.jump_list) {
    t.jump_list = MakeTabList(root, kXMRoot, "ph_xinmo_rightdown", "ph_xm_rightdown_cell",
                            [] { return std::make_unique<chop_kill::XinMoTiaoZhuanRender>(); }, kJumpInterval, kJumpZ);
    if (t.jump_list && ChopKillData::Instance) {
      std::vector<ViewValue> rows;
      for (const DemonLinkRow& l : ChopKillData::Instance->getXMTiaoZhuanCfg())
        rows.push_back(ViewValue::Object(chop_kill::JumpRow{l.tid, l.name, l.des}));
      t.jump_list->SetDataList(std::move(rows));
    }
  }
  // The monster display is prepared and stays empty: the tab shows no model.
  if (!t.model.get()) {
    // The root owns the node once addChild has taken it. The tab keeps a reference, and finding it
    // set is what stops a later call from adding a second node.
    auto model = std::make_unique<Node>();
    model->setPosition(kXMModelX, kXMModelY);
    t.model = NodeRef(root->addChild(std::move(model), 1));
  }
  // 6. The redraw.
  FlushXinMoInfo();
  // 7. The skill icons open the skill tips of their skill.
  for (int i = 1; i <= ChopKillData::kSkillCount; ++i) {
    // The number i is captured by value, so each icon passes on its own skill, from 1 upwards. The
    // view is captured as a pointer and must outlive these listeners.
    XUI::AddClickEventListener(XMWidget("img_xm_skil_" + std::to_string(i)), [this, i] { OnClickXMSkill(i); }, true);
    if (auto* name = dynamic_cast<RichText*>(XMWidget("rich_xm_skil_name_" + std::to_string(i)))) XUI::RichTextSetCenter(name);
  }
}

// Redraws the tab from the current level. The titles, power, lists and skills come before the
// prices, because the method ends there when no first price item is found.
void ChopKillView::FlushXinMoInfo() {
  ChopKillData* data = ChopKillData::Instance;
  if (!data || !XMWidget("img9_xm_bg")) return;
  InnerDemonTab& t = xm_;
  const int32_t level = data->GetXMLevel();
  const auto [grade, star] = ChopKillData::GetGradeAndStar(level);
  // 1. The grade title; 2. the level, grade and star.
  if (auto* title = dynamic_cast<ImageView*>(XMWidget("img_xm_jie_txt")))
    title->loadTexture(ResPath::GetInnerDemon("img_txt_" + std::to_string(grade)));
  if (auto* rich = dynamic_cast<RichText*>(XMWidget("rich_xm_star_jiestar"))) {
    XUI::RichTextSetCenter(rich);
    const std::string text = Language::Instance ? Language::Instance->Format("ChopKill", "XM_Jie_and_Xing", level, grade, star) : "";
    RichTextUtil::ParseRichText(rich, text, kGradeFontSize);
  }
  // 3. The power; 4. the lists and the skills.
  if (t.power) t.power->SetNumber(data->getXMPower(level));
  flushXMAttrList();
  flushXMSkillList();
  // 5. The prices; none at the top level.
  const std::optional<ChopXMMoneyTypes> money = data->getXMNextLevelMoneyType(level);
  // An absent price leaves item1 null, so the return below covers both cases, no price and no item
  // record. The later uses of money->first and money->second rely on that return.
  const ItemConfigRecord* item1 = money ? ItemData::Config(0, money->first) : nullptr;
  if (!item1) return;
  // A second id of 0 means that the level has one price: no record is looked up, and the second
  // icon and cost text are hidden below. An id without a record hides them too.
  const ItemConfigRecord* item2 = money->second ? ItemData::Config(0, money->second) : nullptr;
  if (auto* icon = dynamic_cast<ImageView*>(XMWidget("img_xm_item1"))) {
    icon->loadTexture(ResPath::GetItem(item1->icon));
    icon->setScale(0.5f);
  }
  if (auto* icon = dynamic_cast<ImageView*>(XMWidget("img_xm_item2"))) {
    if (item2) icon->loadTexture(ResPath::GetItem(item2->icon));
    icon->setScale(0.5f);
    icon->setVisible(item2 != nullptr);
  }
  if (Node* cost2 = XMWidget("text_xm_cost2")) cost2->setVisible(item2 != nullptr);
  const int64_t o1 = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(0, money->first) : 0;
  const int64_t o2 = ItemData::Instance && money->second ? ItemData::Instance->GetItemNumInBagById(0, money->second) : 0;
  const ChopXMCostCheck check = data->formatXMComsuseShow(o1, level, o2, item2 != nullptr);
  // Both prices must be met: a met first price with an unmet second one leaves the flag false, and
  // OnClickXMLevelUp then opens the quick-buy popup. With a single price, the last argument above
  // tells the check that there is no second.
  t.isXMGreen = check.enough1 && check.enough2;
  XMCostText(XMWidget("text_xm_cost1"), o1, check.needed1, check.enough1);
  XMCostText(XMWidget("text_xm_cost2"), o2, check.needed2, check.enough2);
  XUI::SetButtonEffect(XMWidget("btn_xm_level_up"), t.isXMGreen && level != data->getMaxXMlevel());
  // 6. The ambient animation, made at first need.
  Node* root = GetWidget(kXMRoot);
  if (!t.ambient.get() && root) {
    // The sprite is made without an animation. SetAnimation below supplies it on each redraw that
    // gets this far, so a new sprite and a kept one are treated alike.
    auto eff = AnimateSprite::create();
    eff->setPosition(kXMEffectX, kXMEffectY);
    eff->setScale(kXMEffectScale);
    t.ambient = NodeRef(root->addChild(std::move(eff), kAmbientZ));
  }
  if (auto* eff = t.ambient.as<AnimateSprite>()) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(kXMEffect);
    eff->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, kChopEffectFrame);
  }
}

// With a top level of 100, level 0 shows only level 1 as the next one, level 40 shows 40 and 41,
// and level 100 shows 100 alone. A missing current list ends the method at once; a missing next
// list is merely passed over, since the top level drops it here.
void ChopKillView::flushXMAttrList() {
  ChopKillData* data = ChopKillData::Instance;
  InnerDemonTab& t = xm_;
  if (!data || !t.cur_list) return;
  const int32_t level = data->GetXMLevel();
  const int32_t top = data->getMaxXMlevel();
  // Both notes are cleared first and the branches below put back the one that fits. Otherwise a
  // note from an earlier level would stay on show.
  if (Node* zero = XMWidget("text_0_xm_level")) zero->setVisible(false);
  if (auto* max = dynamic_cast<RichText*>(XMWidget("rich_xm_max_level"))) RichTextUtil::ParseRichText(max, "", kGradeFontSize);
  if (level <= 0) {
    if (Node* zero = XMWidget("text_0_xm_level")) zero->setVisible(true);
    if (t.next_list) t.next_list->SetDataList(XMAttrRows(data->GetXMAttrShow(1)));
    t.cur_list->SetDataList({});
  } else if (level >= top) {
    if (auto* max = dynamic_cast<RichText*>(XMWidget("rich_xm_max_level"))) {
      const std::string text = Language::Instance ? Language::Instance->Text("ChopKill", "full_level") : "";
      RichTextUtil::ParseRichText(max, text, kGradeFontSize, XMRgb(COLOR4B.COLOR_FFE9B9));
    }
    if (Node* panel = XMWidget("layout_xinmo_level_up_view")) panel->setVisible(false);
    t.cur_list->SetDataList(XMAttrRows(data->GetXMAttrShow(top)));
    // The next list goes altogether; the tab's next load builds it again.
    t.next_list.reset();
  } else {
    t.cur_list->SetDataList(XMAttrRows(data->GetXMAttrShow(level)));
    if (t.next_list) t.next_list->SetDataList(XMAttrRows(data->GetXMAttrShow(level + 1)));
  }
}

void ChopKillView::flushXMSkillList() {
  ChopKillData* data = ChopKillData::Instance;
  if (!data) return;
  for (int i = 1; i <= ChopKillData::kSkillCount; ++i) {
    const std::string n = std::to_string(i);
    const bool active = data->IsXinMoSkillActive(i);
    if (auto* icon = dynamic_cast<ImageView*>(XMWidget("img_xm_skil_" + n))) {
      icon->loadTexture(ResPath::GetInnerDemon("img_xm_skill_" + n));
      icon->setGray(!active);
    }
    if (auto* name = dynamic_cast<RichText*>(XMWidget("rich_xm_skil_name_" + n))) {
      const std::optional<ChopXMSkillConfig> skill = data->GetXMSkillConfig(i);
      // An active skill reads as activated, in green. A locked one names its unlock level in red,
      // so an activeLevel of 30 gives "30级解锁"; without a config record the number shown is 0.
      const std::string text = active ? "{wordcolor;00ff00;已激活}"
                                      : FormatText("{wordcolor;ff0000;%d级解锁}", skill ? skill->activeLevel : 0);
      RichTextUtil::ParseRichText(name, text, kXMSkillFontSize, XMRgb(COLOR4B.COLOR_FFE9B9));
    }
  }
}

// Goes by isXMGreen as the last redraw left it. For the popup, entries without materials are left
// out, unlike in the inline list, where they keep a row; the first material of the others is
// passed as id and count.
void ChopKillView::OnClickXMLevelUp() {
  if (xm_.isXMGreen) {
    ChopKillCtrl::CSChopXinMoReq();
    return;
  }
  std::vector<std::pair<int, int>> materials;
  if (ChopKillData::Instance)
    for (const DemonQuickBuy& q : ChopKillData::Instance->getXMQuickBuyDataList())
      if (!q.materials.empty()) materials.emplace_back(q.materials[0].id, q.materials[0].count);
  OpenQuickBuy(std::move(materials));
}

void ChopKillView::OnClickXMSkill(int skill) {
  if (ChopKillCtrl::Instance) ChopKillCtrl::Instance->ShowXMSkillView(skill);
}

// The ambient sprite is a child of the layout root, so it is taken off its parent while the
// reference can still reach it. The emptied slots make the next InitXinMoView build the lists and
// the power bar again, and the cleared flag sends clicks to the popup until a redraw finds the
// prices met.
void ChopKillView::ReleaseXinMoUpgrade() {
  if (Node* eff = xm_.ambient.get()) eff->removeFromParent();
  xm_.ambient = NodeRef();
  xm_.model = NodeRef();
  xm_.cur_list.reset();
  xm_.next_list.reset();
  xm_.jump_list.reset();
  xm_.quick_buy_list.reset();
  xm_.power.reset();
  xm_.isXMGreen = false;
}
