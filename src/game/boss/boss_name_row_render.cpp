/*
 * Redraws a boss row from the index it holds: the subclass supplies the list, the condition and
 * its wording, and the level check happens here. Without boss data, or with an index that is no
 * number or lies outside the list, the flush returns before touching a widget, so the row keeps
 * what it last showed. Each widget is looked up by name and skipped when the layout lacks it.
 */
#include "game/boss/boss_name_row_render.h"

#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/xui.h"

namespace {
Node* NodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}
}  // namespace

void BossNameRowRender::OnFlush() {
  const BossData* m = BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr;
  if (!m || !data_.IsNumber()) return;
  const auto cfgs = Rows(*m);
  const int index = static_cast<int>(data_.AsInt());
  // Indices count from 1: with three bosses 1 to 3 pass, and 3 reads element 2.
  if (index < 1 || index > static_cast<int>(cfgs.size())) return;
  const BossNameCfg& c = cfgs[static_cast<size_t>(index - 1)];
  const C3b& rgb = IsSelect() ? COLOR3B.COLOR_FFE9B9 : COLOR3B.COLOR_9A7F5B;
  const Color4B colour{rgb.r, rgb.g, rgb.b, 255};
  if (auto* lv = dynamic_cast<Label*>(NodeOf(node_t_list, "text_lv"))) {
    lv->setString(Language::Instance ? Language::Instance->Format("Boss", "BossLv", BossView::BossLevel(c.bossId)) : "");
    lv->setTextColor(colour);
  }
  if (auto* name = dynamic_cast<Label*>(NodeOf(node_t_list, "text_name"))) {
    name->setString(BossView::BossName(c.bossId));
    name->setTextColor(colour);
  }
  const bool met = ConditionMet(c);
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const FuBenRow* fb = FuBenRowOf(c.fubenId);
  // The lock hides only when both checks pass; without a dungeon row the needed level is 0.
  if (Node* lock = NodeOf(node_t_list, "img_icon")) lock->setVisible(!(level >= (fb ? fb->minLevel : 0) && met));
  if (auto* limit = dynamic_cast<Label*>(NodeOf(node_t_list, "text_limit"))) {
    const std::string text = ConditionText(c);
    // An empty text leaves the old string in place, as the label is hidden then.
    if (!text.empty()) limit->setString(text);
    limit->setVisible(!text.empty() && !met);
  }
  if (auto* bg = dynamic_cast<ImageView*>(NodeOf(node_t_list, "img_bg")))
    bg->loadTexture(ResPath::GetBoss(IsSelect() ? "boss_bg_select" : "boss_bg_normal"));
}
