// The chop-kill window's eliminate tab: the level's stars, grade and power, the attributes of the
// level and of the next one, the next level's price and the level-up button, which sends the
// level-up when the price is met and else opens the quick-buy popup with the track's rows.
#include "base/log.h"
#include "config/server/equip_growth_tables.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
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
#include "runtime/ui/ui_services.h"

namespace {

constexpr const char* kChopRoot = "layout_root";

// Turns each attribute item into a ViewValue row in the same order, since SetDataList takes rows
// of that type. No items give no rows.
std::vector<ViewValue> AttrRows(const ChopAttrItems& items) {
  std::vector<ViewValue> out;
  out.reserve(items.size());
  for (const ChopAttrItem& i : items) out.push_back(ViewValue::Object(i));
  return out;
}

Color3B Rgb(C4b c) { return Color3B{c.r, c.g, c.b}; }

}  // namespace

// Builds the tab's lists, power bar and ambient effect where their slots are still empty, so a
// second call keeps what exists. Content that depends on the level is left to FlushChopKillInfo.
// ReleaseChopKillUpgrade empties the slots, and the next call then builds anew.
void ChopKillView::InitChopKillView() {
  // The background image stands as proof that the layout is loaded: the root is looked up only
  // once that image is found, and if either is missing the setup ends before anything is built.
  Node* root = ChopWidget("img9_elim_bg") ? GetWidget(kChopRoot) : nullptr;
  if (!root) {
    ErrorLog("[ChopKillView] the eliminate tab's layout is missing");
    return;
  }
  EliminateTab& t = chop_;
  if (!t.cur_list)
    t.cur_list = MakeTabList(root, kChopRoot, "ph_curAttr_list", "ph_chopkill_curAttr",
                           [] { return std::make_unique<chop_kill::CurAttrItem>(); }, kAttrInterval, kListZ);
  if (!t.next_list)
    t.next_list = MakeTabList(root, kChopRoot, "ph_nextAttr_list", "ph_chopkill_nextAttr",
                            [] { return std::make_unique<chop_kill::NextAttrItem>(); }, kAttrInterval, kListZ);
  // A star the layout lacks still takes its slot, as a NodeRef without a node, so star i stays at
  // index i - 1, where FlushChopKillInfo looks for it.
  t.stars.clear();
  for (int i = 1; i <= kStarCount; ++i) t.stars.push_back(NodeRef(ChopWidget("img_star_" + std::to_string(i))));
  if (!t.jump_list) {
    t.jump_list = MakeTabList(root, kChopRoot, "ph_chopkill_rightdown", "ph_zs_rightdown_cell",
                            [] { return std::make_unique<chop_kill::ZhanShaTiaoZhuanRender>(); }, kJumpInterval, kJumpZ);
    if (t.jump_list) {
      std::vector<ViewValue> rows;
      // The conditional yields a vector by value, so the loop runs over a temporary that lives
      // until the loop ends. Without the data object it is empty and the list gets no rows.
      for (const EliminateLink& l : ChopKillData::Instance ? ChopKillData::Instance->getTiaoZhuanCfg() : std::vector<EliminateLink>{})
        rows.push_back(ViewValue::Object(chop_kill::JumpRow{l.tid, l.name, l.des}));
      t.jump_list->SetDataList(std::move(rows));
    }
  }
  if (!t.power) t.power = MakePowerBar(root, kChopRoot, "ph_bat_num", "chop_kilnum");
  if (!t.ambient.get()) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(kChopEffect);
    auto eff = AnimateSprite::create(res.path, res.name, AnimateSprite::kEndlessLoops, kChopEffectFrame);
    eff->setPosition(kChopEffectX, kChopEffectY);
    t.ambient = NodeRef(root->addChild(std::move(eff), kAmbientZ));
  }
  XUI::AddClickEventListener(ChopWidget("btn_level_up"), [this] { OnClickChopLevelUp(); }, true);
  XUI::AddClickEventListener(ChopWidget("btn_tip"), [this] { OnClickChopTip(); }, true);
}

// Redraws the tab from the current level. Steps that need no price come first, because the method
// ends early when the level has none. Without the data object or the layout it does nothing.
void ChopKillView::FlushChopKillInfo() {
  const ChopKillData* data = ChopKillData::Instance;
  if (!data || !ChopWidget("img9_elim_bg")) return;
  EliminateTab& t = chop_;
  const int32_t level = data->GetLevel();
  const auto [grade, star] = ChopKillData::GetGradeAndStar(level);
  // 1. The top level shows the full mark in place of the level-up panel.
  if (Node* full = ChopWidget("img_chopkill_full")) full->setVisible(false);
  // The mark was hidden just above, so it comes back only here. With a configured length of 50,
  // level 49 leaves it hidden and level 50 shows it in place of the panel.
  if (level == data->GetCFGLength()) {
    if (Node* panel = ChopWidget("layout_pets_level_up_view")) panel->setVisible(false);
    if (Node* full = ChopWidget("img_chopkill_full")) full->setVisible(true);
  }
  // 2. The stars.
  for (int i = 1; i <= static_cast<int>(t.stars.size()); ++i)
    if (Node* s = t.stars[static_cast<size_t>(i - 1)].get()) s->setVisible(i <= star);
  // 3. The grade and star.
  if (auto* rich = dynamic_cast<RichText*>(ChopWidget("rich_cur_jiestar"))) {
    const std::string text = Language::Instance ? Language::Instance->Format("ChopKill", "Jie_and_Xing", grade, star) : "";
    RichTextUtil::ParseRichText(rich, "{wordcolor;COLOR_FFE9B9;" + text + "}", kGradeFontSize);
  }
  // 4. The power.
  if (t.power) t.power->SetNumber(data->getPower(level));
  // 5. The attribute lists.
  FlushAttrList();
  // 6. No weapon model on this tab.
  if (Node* weapon = ChopWidget("img_chopkill_weapon")) weapon->setVisible(false);
  // 7. The next level's price (none at the top level).
  const std::optional<int32_t> money = data->getNextLevelMoneyType(level);
  // Nothing below runs without a price, so a step that must also show at the top level belongs
  // above this line.
  if (!money) return;
  const ItemConfigRecord* item = ItemData::Config(0, *money);
  if (auto* icon = dynamic_cast<ImageView*>(ChopWidget("img_mongey"))) {
    if (item) icon->loadTexture(ResPath::GetItem(item->icon));
    icon->setScale(0.5f);
  }
  const int64_t owned = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(0, *money) : 0;
  const ChopCostCheck check = data->formatComsuseShow(owned, level);
  // Kept for OnClickChopLevelUp, which reads this flag and counts nothing itself. After a change
  // in the bag this method has to run again before a click can take the other branch.
  t.isEnough = check.enough;
  if (auto* cost = dynamic_cast<Label*>(ChopWidget("text_cost"))) {
    cost->setString(std::to_string(owned) + "/" + std::to_string(check.needed));
    cost->setColor(Rgb(check.enough ? COLOR4B.COLOR_0CFF00 : COLOR4B.COLOR_FE1414));
  }
  XUI::SetButtonEffect(ChopWidget("btn_level_up"), check.enough);
}

// Serves the eliminate tab; flushAttrList, which differs only in its first letter, is the star
// palace tab's. Both lists must exist, or nothing is drawn.
void ChopKillView::FlushAttrList() {
  const ChopKillData* data = ChopKillData::Instance;
  EliminateTab& t = chop_;
  if (!data || !t.cur_list || !t.next_list) return;
  const int32_t level = data->GetLevel();
  Node* zero = ChopWidget("text_0_level");
  if (zero) zero->setVisible(false);
  if (auto* max = dynamic_cast<RichText*>(ChopWidget("rich_max_level"))) RichTextUtil::ParseRichText(max, "", kGradeFontSize);
  const auto table = EliminateConfig.get();
  // The number of LevelAttr rows is the top level. With 50 rows, level 49 takes the last branch
  // and shows levels 49 and 50, while level 50 has no next level to show. Without a table
  // kNoTableLength stands in.
  const auto rows = table ? static_cast<int32_t>(table->LevelAttr.size()) : ChopKillData::kNoTableLength;
  if (level <= 0) {
    if (zero) zero->setVisible(true);
    t.next_list->SetDataList(AttrRows(data->GetAttrShow(1)));
  } else if (level >= rows) {
    if (auto* max = dynamic_cast<RichText*>(ChopWidget("rich_max_level"))) {
      const std::string text = Language::Instance ? Language::Instance->Text("ChopKill", "full_level") : "";
      RichTextUtil::ParseRichText(max, text, kGradeFontSize, Rgb(COLOR4B.COLOR_FFE9B9));
    }
    t.cur_list->SetDataList(AttrRows(data->GetAttrShow(level)));
    t.next_list->SetDataList({});
  } else {
    t.cur_list->SetDataList(AttrRows(data->GetAttrShow(level)));
    t.next_list->SetDataList(AttrRows(data->GetAttrShow(level + 1)));
  }
}

// Acts on what the last redraw found. If the price was not met, the quick-buy rows go to the popup
// as pairs of item id and count; without the data object that list is empty.
void ChopKillView::OnClickChopLevelUp() {
  if (chop_.isEnough) {
    ChopKillCtrl::SendArtifactReq();
    return;
  }
  std::vector<std::pair<int, int>> materials;
  if (ChopKillData::Instance)
    for (const EliminateQuickBuy& row : ChopKillData::Instance->getQuickBuyDataList())
      materials.emplace_back(row.materials.id, row.materials.count);
  OpenQuickBuy(std::move(materials));
}

void ChopKillView::OnClickChopTip() {
  if (DescTipService::Instance && Language::Instance)
    DescTipService::Instance->SetContent(Language::Instance->Text("ChopKill", "TipsDesc"),
                                         Language::Instance->Text("ChopKill", "TipsTitle"));
}

// Empties the slots that InitChopKillView tests before it builds, so a new slot needs its reset
// here too. Clearing isEnough sends a click to the quick-buy popup until a redraw finds the price
// met.
void ChopKillView::ReleaseChopKillUpgrade() {
  chop_.cur_list.reset();
  chop_.next_list.reset();
  chop_.jump_list.reset();
  chop_.power.reset();
  chop_.stars.clear();
  chop_.ambient = NodeRef();
  chop_.isEnough = false;
}
