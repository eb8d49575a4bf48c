// The treasure page's parts as the shown tab draws them: the level-0 part, the activated part,
// the common part, the upgrade-item line and the experience bar; and the attribute row.
#include <algorithm>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "core/core_consts.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "game/magic_weapon/magic_weapon_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/game_math.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// The attribute lists' colours: names, current values, next-level and preview values.
constexpr const char* kNameColor = "FFBE5C";
constexpr const char* kCurColor = "FFFBF3";
constexpr const char* kNextColor = "00FF00";

Color3B MwColor(C3b c) { return Color3B{c.r, c.g, c.b}; }
Color3B MwColor(C4b c) { return Color3B{c.r, c.g, c.b}; }

// Takes null, so the results of MwWidget and of the list and button refs can be passed straight
// in; a widget the layout lacks is skipped.
void MwShow(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

// A null node, or one that is no RichText, fails the cast and is left as it is.
void MwRich(Node* node, const std::string& text, float size, Color3B color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, color);
}

std::string MwPartText(const char* key) { return Language::Instance ? Language::Instance->Text("MagicWeapon", key) : ""; }

// Reads 0 while there is no role data, so a rate drawn that early shows as "0".
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// A rate as the digits show it: whole numbers without a fraction, else up to two decimals.
std::string RateDigits(double value) {
  // The format leaves two decimals, so stripping zeros stops at the dot at the latest: 2.50
  // becomes "2.5", and 100.00 becomes "100." with the zeros of the whole part kept.
  std::string s = FormatText("%.2f", value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Drops the dot left over from a whole number, turning "100." into "100".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s.empty() ? "0" : s;
}

// The level's attribute rows as marked-up texts; the light treasure adds its debuff chance and
// duration of that level.
std::vector<ViewValue> AttrRows(int tab, int level, const char* value_color) {
  // Stays empty for a tab that is none of the three treasures.
  AttrList attrs;
  if (tab == TabIndex::magic_tawer_view) attrs = MagicWeaponData::GetMagicWeaponAttr(level);
  else if (tab == TabIndex::magic_light_view) attrs = MagicWeaponData::GetMagicLightAttr(level);
  else if (tab == TabIndex::magic_three_view) attrs = MagicWeaponData::GetMagicThreeAttr(level);
  RoleAttrFormat::AttrTextList list = RoleAttrFormat::FormatAttrList(
      RoleAttrFormat::ToAttrListF(attrs), AttrStrColors{kNameColor, value_color}, RoleAttr(OBJ_ATTR::ACTOR_PROF));
  // Appended after the formatted attributes, so the two debuff rows come last. They take the same
  // level argument, so a preview list shows the debuff of the previewed level too.
  if (tab == TabIndex::magic_light_view) {
    RoleAttrFormat::AddToAttrList(list, MwPartText("AttrPercent"), MagicWeaponData::GetMagicDefuffPercent(level));
    RoleAttrFormat::AddToAttrList(list, MwPartText("AttrTime"), MagicWeaponData::GetMagicDefuffTime(level));
  }
  // Each row becomes one list entry, which MagicWeaponAttrItem::OnFlush reads back as a string;
  // the texts are moved out because the formatted list ends here.
  std::vector<ViewValue> rows;
  rows.reserve(list.rows.size());
  for (std::string& r : list.rows) rows.emplace_back(std::move(r));
  return rows;
}

}  // namespace

// ================================================================================ attribute row

void MagicWeaponAttrItem::OnFlush() {
  auto it = node_t_list.find("rich_mw_attr");
  if (it == node_t_list.end()) return;
  MwRich(it->second.get(), data_.AsString(), kFontSize, MwColor(COLOR3B.OLIVE));
}

// ================================================================================ parts

void MagicWeaponView::FlushLevelZeroPart() {
  // Counterpart of FlushActivatedPart: each hides its own widgets when the level belongs to the
  // other. Above level 0 this one also hides the display and both attribute lists, which
  // FlushActivatedPart shows again, so it has to run first; in the other order an activated
  // treasure would lose its lists.
  const MagicWeaponData* m = MagicWeaponData::Instance;
  if (!m || !built_) return;
  const int tab = cur_index;
  const int level = m->GetMagicLevel(tab);
  Node* panel = MwWidget("layout_activation");
  Node* display = MwWidget("layout_display");
  // The skill button belongs to the tower, greyed until the gift has been used.
  if (Node* skill = MwWidget("btn_skill")) {
    const bool tower = tab == TabIndex::magic_tawer_view;
    skill->setVisible(tower);
    // Without the gift controller or its data the gift counts as unused, and the tower's button is
    // grey.
    const FaBaoGiftData* gift = FabaoGiftCtrl::Instance ? FabaoGiftCtrl::Instance->data.get() : nullptr;
    skill->setGray(tower && !(gift && gift->IsUseCount()));
  }
  if (level > 0) {
    MwShow(act_btn_.get(), false);
    MwShow(panel, false);
    MwShow(display, false);
    if (cur_list_) MwShow(cur_list_->GetView(), false);
    if (next_list_) MwShow(next_list_->GetView(), false);
    return;
  }
  MwShow(act_btn_.get(), true);
  MwShow(panel, true);
  if (next_list_) {
    MwShow(next_list_->GetView(), true);
    // Nothing is owned yet, so the next-level list previews level 1, which is what activation
    // brings.
    next_list_->SetDataList(AttrRows(tab, 1, kNextColor));
  }
  std::string tip;
  if (tab == TabIndex::magic_tawer_view) {
    const MagicKeySysTable* t = MagicWeaponData::GetConfig();
    // Points into the config table and looks at its first entry alone; null when the table is
    // missing or asks for no item.
    const ConsumeEntry* cost = t && !t->needConsume.empty() ? &t->needConsume.front() : nullptr;
    const std::string name = cost && ItemData::Instance ? ItemData::Instance->GetItemName(cost->id) : "";
    // Without server data the day is 0, which counts as early. With needOpenSerDay 7 and a cost of
    // 3 items, day 5 needs 3 in the bag, while day 7 needs none.
    const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
    // Before the opening day the activation item is asked for; an unnamed item asks nothing.
    if (!name.empty() && t && day < t->needOpenSerDay)
      isActivationCount = ItemData::Instance && ItemData::Instance->GetItemNumInBagById(cost->id) >= cost->count;
    else
      isActivationCount = true;
    tip = MwPartText("NoActivationTip");
  } else if (tab == TabIndex::magic_light_view) {
    // The treasures unlock in a chain: the light one by the level of the first treasure, the third
    // one by the level of the light one. With a need of 10, level 9 leaves the flag false and
    // level 10 sets it. The flag is refreshed only while its own tab is shown.
    const int need = MagicWeaponData::GetMagicLightActLvl();
    isLightActivate = m->GetMagicWeaponLevel() >= need;
    tip = FormatText(MwPartText("NoActivationTip2"), need);
  } else if (tab == TabIndex::magic_three_view) {
    const int need = MagicWeaponData::GetMagicThreeActLevel();
    isThreeActivate = m->GetMagicLightLevel() >= need;
    tip = FormatText(MwPartText("NoActivationTip3"), need);
  }
  // Written on each pass, so the tip of a tab shown earlier doesn't stay.
  MwRich(MwWidget("rich_act_tip"), tip, kTextFontSize, MwColor(COLOR4B.COLOR_FFE9B9));
  if (Node* btn = act_btn_.get()) XUI::SetButtonEffect(btn, m->GetMagicRemindNum(tab) > 0);
}

void MagicWeaponView::FlushActivatedPart() {
  const MagicWeaponData* m = MagicWeaponData::Instance;
  if (!m || !built_) return;
  const int tab = cur_index;
  const int level = m->GetMagicLevel(tab);
  Node* upgrade = MwWidget("layout_upgrade");
  Node* display = MwWidget("layout_display");
  Node* btn_up = MwWidget("btn_upgrade");
  Node* btn_auto = MwWidget("btn_auto_upgrade");
  Node* btn_adv = MwWidget("btn_advance");
  // The next-level list is left alone here, because FlushLevelZeroPart fills it with the level 1
  // preview and shows it.
  if (level <= 0) {
    if (cur_list_) MwShow(cur_list_->GetView(), false);
    MwShow(upgrade, false);
    MwShow(display, false);
    for (Node* b : {btn_up, btn_auto, btn_adv}) MwShow(b, false);
    MwShow(MwWidget("lbl_mw_max"), false);
    return;
  }
  // 1.
  if (cur_list_) MwShow(cur_list_->GetView(), true);
  // Shown for now; the top-level branch below hides it again, as there is no next level to list.
  if (next_list_) MwShow(next_list_->GetView(), true);
  MwShow(display, true);
  MwShow(upgrade, true);
  // Resets the buttons to the state of an unfilled bar. FlushExpBar only ever switches from these
  // two to the advance button, so without this reset they would stay hidden after the level went
  // up.
  MwShow(btn_up, true);
  MwShow(btn_auto, true);
  MwShow(btn_adv, false);
  // 2.
  if (level_num_) level_num_->SetNumber(level);
  if (cur_list_) cur_list_->SetDataList(AttrRows(tab, level, kCurColor));
  // 3. The rate line, and the tower's daily experience cost.
  double rate = 0;
  // The attribute is held in hundredths: 250 gives 2.5. The cast comes before the division so that
  // the fraction survives.
  if (tab == TabIndex::magic_tawer_view) rate = static_cast<double>(RoleAttr(OBJ_ATTR::PROP_ACTOR_DOUBLE_DROP_RATE)) / 100;
  else if (tab == TabIndex::magic_light_view) rate = m->GetCurMagicDebuff();
  else if (tab == TabIndex::magic_three_view) rate = m->GetCurMagicThreeBuff();
  if (rate_num_) rate_num_->SetText(RateDigits(rate));
  if (auto* label = dynamic_cast<ImageView*>(MwWidget("img_extra")))
    label->loadTexture(ResPath::GetFMagic("img_extra_" + std::to_string(tab)));
  Node* deduction = MwWidget("rich_deduction");
  MwShow(deduction, tab == TabIndex::magic_tawer_view);
  if (tab == TabIndex::magic_tawer_view) {
    // A cost of 0 empties the line instead of showing a deduction of nothing.
    const int cost = m->GetNewDayCostExp();
    MwRich(deduction, cost > 0 ? FormatText(MwPartText("Deduction"), cost) : "", kTextFontSize, MwColor(COLOR4B.COLOR_FFE9B9));
  }
  const bool lit = m->GetMagicRemindNum(tab) > 0;
  if (!m->GetIsMaxMagicLevel(tab)) {
    // 4.
    FlushConsume();
    // Below the top level, so level + 1 is still a level to preview.
    if (next_list_) next_list_->SetDataList(AttrRows(tab, level + 1, kNextColor));
    MwShow(MwWidget("lbl_mw_max"), false);
    FlushExpBar();
    XUI::SetButtonEffect(btn_up, lit);
    XUI::SetButtonEffect(btn_adv, lit);
  } else {
    // 5.
    if (next_list_) MwShow(next_list_->GetView(), false);
    MwShow(MwWidget("lbl_mw_max"), true);
    MwRich(MwWidget("rich_mw_consume"), "", kTextFontSize, MwColor(COLOR4B.COLOR_FFE9B9));
    // FlushExpBar is not called at the top level, so the bar, its label and the tail are set by
    // hand here.
    if (bar_) bar_->SetPercent(100);
    if (auto* lbl = dynamic_cast<Label*>(MwWidget("lbl_mw_exp"))) lbl->setString("max");
    MwShow(ball_tail_.get(), false);
    XUI::SetButtonEffect(btn_up, false);
  }
  // 6.
  MwShow(MwWidget("img_display_mark"), m->GetShowMagicType() == tab);
}

void MagicWeaponView::FlushCommonPart() {
  // Needs only static lookups by tab and no MagicWeaponData instance, so name and model are drawn
  // the same whether or not the treasure is activated.
  if (!built_) return;
  if (auto* name = dynamic_cast<ImageView*>(MwWidget("img_mw_name")))
    name->loadTexture(MagicWeaponData::GetWuqiNamePath(cur_index));
  if (auto* model = model_.as<AnimateSprite>()) {
    const AnimRes res = ResPath::GetWuqiBigAnimPath(MagicWeaponData::GetWuqiResId(cur_index), "stand", GameMath::DirDown);
    model->SetAnimation(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
}

void MagicWeaponView::FlushConsume() {
  const int item_id = MagicWeaponData::GetMagicConsumeItemID(cur_index);
  // Without an upgrade item the line keeps what it showed.
  if (item_id == 0 || !built_) return;
  // An item without a name empties the line, unlike an item id of 0, which leaves the old text
  // standing.
  const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(item_id) : "";
  const int64_t owned = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0;
  const std::string text = name.empty() ? "" : FormatText(MwPartText("QHUpgrade"), item_id, name, owned);
  MwRich(MwWidget("rich_mw_consume"), text, kTextFontSize, MwColor(COLOR4B.COLOR_FFE9B9));
}

void MagicWeaponView::FlushExpBar() {
  const MagicWeaponData* m = MagicWeaponData::Instance;
  if (!m || !bar_) return;
  const int expe = m->GetCurMagicExp(cur_index);
  const int max_exp = m->GetCurMaxExp(cur_index);
  // The label shows the raw figures, so 250 of 200 reads "250/200" although the bar stops at 100.
  if (auto* lbl = dynamic_cast<Label*>(MwWidget("lbl_mw_exp")))
    lbl->setString(std::to_string(expe) + "/" + std::to_string(max_exp));
  // A level without a bar counts as full; experience past the bar draws it full.
  const double percent = max_exp > 0 ? std::min(100.0, static_cast<double>(expe) / max_exp * 100) : 100.0;
  // Reached as soon as the experience equals the bar: 200 of 200 gives 100, while 50 of 200 gives
  // 25 and keeps the upgrade buttons. The advance button then takes the place of both.
  if (percent >= 100) {
    MwShow(MwWidget("btn_upgrade"), false);
    MwShow(MwWidget("btn_auto_upgrade"), false);
    MwShow(MwWidget("btn_advance"), true);
  }
  bar_->SetPercent(static_cast<float>(percent), true);
  // Must follow SetPercent, since the tail's visibility is judged by the target just set.
  UpdateBallTail(bar_->GetCurPercent());
}

void MagicWeaponView::UpdateBallTail(float current) {
  Node* tail = ball_tail_.get();
  if (!tail || !bar_) return;
  const float target = bar_->GetTargetPercent();
  // Visibility goes by the target and position by the current percent, as the two can differ. An
  // empty or full bar has no tail.
  tail->setVisible(target > 0 && target < 100);
  // Measured from the bar's middle: 0 percent lies half a width to the left, 50 percent at 0, and
  // 100 percent half a width to the right.
  tail->setPosition(kBarWidth / 100 * current - kBarWidth / 2, 0);
}
