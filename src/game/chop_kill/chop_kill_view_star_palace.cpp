// The chop-kill window's star palace tab: one of twelve constellations' star sets by the shown
// grade with the level's stars lit, the grade title and text, power, the attributes of the level
// and the next one, the price and the level-up button, the four skills (each opens the skill
// window), the inline quick-buy list and the jump rows.
#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "config/server/star_palace_table.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "game/chop_kill/chop_kill_data.h"
#include "game/chop_kill/chop_kill_rows.h"
#include "game/chop_kill/chop_kill_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr const char* kXGRoot = "layout_xing_gong";
constexpr float kSkillNameFontSize = 15;
constexpr float kStarSize = 30;

std::vector<ViewValue> XGAttrRows(const ChopAttrItems& items) {
  std::vector<ViewValue> out;
  out.reserve(items.size());
  for (const ChopAttrItem& i : items) out.push_back(ViewValue::Object(i));
  return out;
}

Color3B XGRgb(C4b c) { return Color3B{c.r, c.g, c.b}; }

// Where star k of constellation g stands inside its set (a ring that turns with the set).
Vec2 StarPlace(int g, int k, Size area) {
  // Stars stand 36 degrees apart, and each constellation turns the ring 11 degrees further: star 1
  // of set 1 is at 47 degrees, star 1 of set 2 at 58.
  const float angle = static_cast<float>(k * 36 + g * 11) * 3.14159265f / 180;
  // Odd stars stand on a wider ring than even ones, measured by the shorter side. An area of 200
  // by 100 gives a radius of 42 for odd k and 30 for even k.
  const float radius = (k % 2 ? 0.42f : 0.30f) * std::min(area.width, area.height);
  // Half a star's size comes off both coordinates, so they name a corner of the star's square and
  // not its middle. In that 200 by 100 area, star 1 of set 1 lands near (113.6, 65.7).
  return Vec2(area.width / 2 + radius * std::cos(angle) - kStarSize / 2, area.height / 2 + radius * std::sin(angle) - kStarSize / 2);
}

}  // namespace

void ChopKillView::ShowXGView() {
  if (Node* page = GetWidget(kXGRoot)) page->setVisible(true);
}

// Collects the star sets, builds the parts whose slots are empty, then redraws and hooks up the
// skill icons. The sets must be complete before FlushStarInfo runs, because they are all hidden
// here and that method shows the one in use. ReleaseXingGongUpgrade empties the slots for a fresh
// build.
void ChopKillView::InitXingGongView() {
  Node* root = GetWidget(kXGRoot);
  if (!root || !XGWidget("img9_xg_bg")) {
    ErrorLog("[ChopKillView] the star palace tab's layout is missing");
    return;
  }
  StarPalaceTab& t = xg_;
  // 1. The twelve star sets, all hidden.
  t.xgStarList.clear();
  for (int g = 1; g <= kStarSets; ++g) {
    StarPalaceTab::StarSet set;
    Node* node = XGWidget("starnode" + std::to_string(g));
    set.node = NodeRef(node);
    if (node) {
      for (int k = 1; k <= kStarCount; ++k) {
        const std::string name = "img_star_" + std::to_string(k);
        Node* star = node->getChildByName(name);
        // A star the layout lacks is made here under the very name it was looked up by, so a later
        // call on the same node finds it and adds no second one.
        if (!star) {
          auto img = XUI::CreateImageView(0, 0, ResPath::GetStarPalace("img_xg_star"));
          img->setContentSize(Size(kStarSize, kStarSize));
          img->setName(name);
          const Vec2 at = StarPlace(g, k, node->getContentSize());
          img->setPosition(at.x, at.y);
          star = node->addChild(std::move(img));
        }
        set.stars.push_back(NodeRef(star));
      }
      node->setVisible(false);
    }
    // The set is added even when its node is missing, so set g stays at index g - 1, where
    // FlushStarInfo looks for it. Such a set has no stars and draws nothing.
    t.xgStarList.push_back(std::move(set));
  }
  ShowXGView();
  // 2. The attribute lists.
  if (!t.cur_list)
    t.cur_list = MakeTabList(root, kXGRoot, "ph_curAttr_list", "ph_chopkill_curAttr",
                           [] { return std::make_unique<chop_kill::CurAttrItem>(); }, kAttrInterval, kListZ);
  if (!t.next_list)
    t.next_list = MakeTabList(root, kXGRoot, "ph_nextAttr_list", "ph_chopkill_nextAttr",
                            [] { return std::make_unique<chop_kill::XGNextAttrItem>(); }, kAttrInterval, kListZ);
  // 3. The power.
  if (!t.power) t.power = MakePowerBar(root, kXGRoot, "ph_bat_num", "chop_kilnum");
  // 4. The inline quick-buy list, filled once.
  if (!t.quick_buy_list) {
    t.quick_buy_list = MakeTabList(root, kXGRoot, "ph_quick_buy", "ph_quickbuy_cell",
                                 [] { return std::make_unique<chop_kill::QuickBuyCellRender_Chop>(); }, kQuickBuyInterval,
                                 kQuickBuyZ);
    if (t.quick_buy_list && ChopKillData::Instance) {
      std::vector<ViewValue> rows;
      for (const StarPalaceQuickBuy& q : ChopKillData::Instance->getXGQuickBuyDataList())
        rows.push_back(ViewValue::Object(q.materials.empty() ? chop_kill::QuickBuyRow{}
                                                              : chop_kill::QuickBuyRow{q.materials[0].id, q.materials[0].count}));
      t.quick_buy_list->SetDataList(std::move(rows));
    }
  }
  // 5. The level-up button.
  XUI::AddClickEventListener(XGWidget("btn_xg_level_up"), [this] { OnClickXGLevelUp(); }, true);
  // 6. The jump rows.
  if (!t.jump_list) {
    t.jump_list = MakeTabList(root, kXGRoot, "ph_chopkill_rightdown", "ph_xg_rightdown_cell",
                            [] { return std::make_unique<chop_kill::XingGongTiaoZhuanRender>(); }, kJumpInterval, kJumpZ);
    if (t.jump_list && ChopKillData::Instance) {
      std::vector<ViewValue> rows;
      // The first field, which the other two tabs fill with a tid, is 0 in these rows.
      for (const StarPalaceJumpRow& j : ChopKillData::Instance->getXGTiaoZhuanCfg())
        rows.push_back(ViewValue::Object(chop_kill::JumpRow{0, j.name, j.des}));
      t.jump_list->SetDataList(std::move(rows));
    }
  }
  // 7. The redraw.
  FlushStarInfo();
  // 8. The skill icons open the skill window on their skill.
  for (int i = 1; i <= ChopKillData::kSkillCount; ++i) {
    XUI::AddClickEventListener(XGWidget("img_sl_skil_" + std::to_string(i)), [this, i] { OnClickXGSkill(i); }, true);
    if (auto* name = dynamic_cast<RichText*>(XGWidget("rich_sl_skil_name_" + std::to_string(i)))) XUI::RichTextSetCenter(name);
  }
}

// Redraws the tab from the current level. flushAttrList runs before the price step and at the top
// level hides the cost text and the price icon; the price step then fills them but does not show
// them again.
void ChopKillView::FlushStarInfo() {
  ChopKillData* data = ChopKillData::Instance;
  if (!data || !XGWidget("img9_xg_bg")) return;
  StarPalaceTab& t = xg_;
  const int32_t level = data->GetXGLevel();
  const auto [grade, star] = ChopKillData::GetGradeAndStar(level);
  // Two gradings of the same level are in use: g picks the star set, the title and the big
  // picture, while grade goes into the text. The number of lit stars comes from the first call.
  const int g = ChopKillData::GetXGGradeAndStar(level).first;
  // 1. Only set g shows, with its first `star` stars.
  for (int s = 1; s <= static_cast<int>(t.xgStarList.size()); ++s) {
    const StarPalaceTab::StarSet& set = t.xgStarList[static_cast<size_t>(s - 1)];
    if (Node* n = set.node.get()) n->setVisible(s == g);
    // The stars of a hidden set are left as they are and get their state when their set is shown.
    // With a star count of 4, stars 1 to 4 of set g are visible and the rest hidden.
    if (s != g) continue;
    for (int k = 1; k <= static_cast<int>(set.stars.size()); ++k)
      if (Node* st = set.stars[static_cast<size_t>(k - 1)].get()) st->setVisible(k <= star);
  }
  // 2. The grade title; 3. the grade text, not wrapped to 12.
  if (auto* title = dynamic_cast<ImageView*>(XGWidget("img_level")))
    title->loadTexture(ResPath::GetStarPalace("img_tytle_" + std::to_string(g)));
  if (auto* rich = dynamic_cast<RichText*>(XGWidget("rich_star_jiestar"))) {
    const std::string text = Language::Instance ? Language::Instance->Format("ChopKill", "Jie_and_Xing", grade, star) : "";
    RichTextUtil::ParseRichText(rich, "{wordcolor;COLOR_FFE9B9;" + text + "}", kGradeFontSize);
  }
  // 4. The power; 5. the lists and the skills.
  if (t.power) t.power->SetNumber(data->getXGPower(level));
  flushAttrList();
  flushSkillList();
  // 6. The next level's price: at the top the chapter lookup wraps to level 1's, drawn unmet.
  const std::optional<int32_t> money = data->getXGNextLevelMoneyType(level);
  // The item is null without a price and also without a config record. That skips the price block
  // but must not end the method, because the big constellation is still to be drawn.
  const ItemConfigRecord* item = money ? ItemData::Config(0, *money) : nullptr;
  if (item) {
    if (auto* icon = dynamic_cast<ImageView*>(XGWidget("img_xg_mongey"))) {
      icon->loadTexture(ResPath::GetItem(item->icon));
      icon->setScale(0.5f);
    }
    const int64_t owned = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(0, *money) : 0;
    const ChopCostCheck check = data->formatXGComsuseShow(owned, level);
    t.isGreen = check.enough;
    // The level test is what draws the wrapped price as unmet at the top, however many of the item
    // the player owns.
    const bool green = check.enough && level != data->getMaxXGLevel();
    if (auto* cost = dynamic_cast<Label*>(XGWidget("text_xg_cost"))) {
      cost->setString(std::to_string(owned) + "/" + std::to_string(check.needed));
      cost->setColor(XGRgb(green ? COLOR4B.COLOR_0CFF00 : COLOR4B.COLOR_FE1414));
    }
    XUI::SetButtonEffect(XGWidget("btn_xg_level_up"), green);
  }
  // 7. The big constellation.
  if (auto* big = dynamic_cast<ImageView*>(XGWidget("img_star_palace")))
    big->loadTexture(ResPath::GetStarPalace("img_star_big_" + std::to_string(g)));
}

// Serves the star palace tab; FlushAttrList with a capital F is the eliminate tab's. With a top
// level of 120, level 0 shows only level 1 as the next one, level 60 shows 60 and 61, and level
// 120 shows 120 alone. A missing next list is passed over, since the top level drops it here.
void ChopKillView::flushAttrList() {
  ChopKillData* data = ChopKillData::Instance;
  StarPalaceTab& t = xg_;
  if (!data || !t.cur_list) return;
  const int32_t level = data->GetXGLevel();
  const int32_t top = data->getMaxXGLevel();
  if (Node* zero = XGWidget("text_0_level")) zero->setVisible(false);
  if (Node* ymj = XGWidget("img_ymj")) ymj->setVisible(false);
  if (level <= 0) {
    if (Node* zero = XGWidget("text_0_level")) zero->setVisible(true);
    if (t.next_list) t.next_list->SetDataList(XGAttrRows(data->GetXGAttrShow(1)));
    t.cur_list->SetDataList({});
  } else if (level >= top) {
    if (Node* ymj = XGWidget("img_ymj")) ymj->setVisible(true);
    for (const char* name : {"layout_stars_level_up_view", "text_xg_cost", "txt_xg_condition", "img_xg_mongey"})
      if (Node* n = XGWidget(name)) n->setVisible(false);
    t.cur_list->SetDataList(XGAttrRows(data->GetXGAttrShow(top)));
    // The next list goes altogether; the tab's next load builds it again.
    t.next_list.reset();
  } else {
    t.cur_list->SetDataList(XGAttrRows(data->GetXGAttrShow(level)));
    if (t.next_list) t.next_list->SetDataList(XGAttrRows(data->GetXGAttrShow(level + 1)));
  }
}

void ChopKillView::flushSkillList() {
  ChopKillData* data = ChopKillData::Instance;
  if (!data) return;
  for (int i = 1; i <= ChopKillData::kSkillCount; ++i) {
    const std::string n = std::to_string(i);
    Node* icon = XGWidget("img_sl_skil_" + n);
    auto* name = dynamic_cast<RichText*>(XGWidget("rich_sl_skil_name_" + n));
    Node* dot = XGWidget("img_skill_remind_" + n);
    const std::optional<int32_t> v = data->GetSkillLevel(i);
    // No value is not the same as level 0. Without a value the icon, name and reminder dot are
    // cleared and the loop moves on; at level 0 the skill stays on show, greyed.
    if (!v) {
      if (icon) icon->setVisible(false);
      if (name) RichTextUtil::ParseRichText(name, "", kSkillNameFontSize);
      if (dot) dot->setVisible(false);
      continue;
    }
    if (auto* img = dynamic_cast<ImageView*>(icon)) {
      // An earlier redraw without a value may have hidden the icon, so it has to be shown again
      // here.
      img->setVisible(true);
      img->loadTexture(ResPath::GetStarPalace("img_xg_skill_" + n));
      img->setGray(*v == 0);
    }
    if (name) {
      // Level 0 borrows the record of level 1 to have a name, while the text still says Lv0. At
      // level 3 record 3 is used and the text says Lv3. Without a record the name part is empty.
      const std::optional<ChopStarSkillConfig> rec = data->GetSkillConfig(i, *v == 0 ? 1 : *v);
      const std::string text = FormatText("%s {wordcolor;27EE18;   Lv%d}", rec ? rec->name : std::string(), *v);
      RichTextUtil::ParseRichText(name, text, kSkillNameFontSize, XGRgb(COLOR4B.COLOR_FFE9B9));
    }
    if (dot) dot->setVisible(data->GetOneSkillRemind(i) > 0);
  }
}

// Sends the chapter from getXGType with the request if the last redraw found the price met.
// Otherwise the first material of each quick-buy entry that has one goes to the popup as id and
// count.
void ChopKillView::OnClickXGLevelUp() {
  if (xg_.isGreen && ChopKillData::Instance) {
    ChopKillCtrl::CSXingGongReq(1, ChopKillData::Instance->getXGType().chapter);
    return;
  }
  std::vector<std::pair<int, int>> materials;
  if (ChopKillData::Instance)
    for (const StarPalaceQuickBuy& q : ChopKillData::Instance->getXGQuickBuyDataList())
      if (!q.materials.empty()) materials.emplace_back(q.materials[0].id, q.materials[0].count);
  OpenQuickBuy(std::move(materials));
}

void ChopKillView::OnClickXGSkill(int skill) {
  if (ChopKillCtrl::Instance) ChopKillCtrl::Instance->ShowSkillView(skill);
}

// Empties the slots that InitXingGongView tests, so that its next call builds again. The stars
// belong to their set nodes, so clearing xgStarList drops references and not the stars. The
// cleared flag sends clicks to the popup until a redraw finds the price met.
void ChopKillView::ReleaseXingGongUpgrade() {
  xg_.xgStarList.clear();
  xg_.cur_list.reset();
  xg_.next_list.reset();
  xg_.jump_list.reset();
  xg_.quick_buy_list.reset();
  xg_.power.reset();
  xg_.isGreen = false;
}
