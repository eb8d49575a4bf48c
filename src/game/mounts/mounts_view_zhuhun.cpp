// The mount window's soul infusion tab: the stars of the current stage, the stage number, the
// current and next attributes, the cost of the next level and the infuse button. The tab draws
// what the model holds; the server judges every infusion.
#include <algorithm>
#include <cstdio>
#include <string>

#include "config/server/mount_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common/role_attr_format.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kAttrFont = 18;
constexpr float kConsumeFont = 16;
constexpr int kNumberStages = 10;  // stages up to this one have "mounts_num_" images

Color3B ZhuhunRgb(const C3b& c) { return {c.r, c.g, c.b}; }

std::string Hex(const C3b& c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}

void SetZhuhunRich(Node* n, const std::string& text, float size) {
  if (auto* rich = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(rich, text, size, ZhuhunRgb(COLOR3B.OLIVE));
}

void ZhuhunCentreRich(Node* n) {
  if (auto* rich = dynamic_cast<RichText*>(n)) XUI::RichTextSetCenter(rich);
}

std::string AttrText(const AttrList& attrs, bool zero, const C3b& value_colour) {
  AttrListF list = RoleAttrFormat::ToAttrListF(attrs);
  if (zero) list = RoleAttrFormat::SetZeroAttrList(std::move(list));
  return RoleAttrFormat::FormatAttrContent(list, AttrStrColors{Hex(COLOR3B.COLOR_FFBE5C), Hex(value_colour)});
}

}  // namespace

void MountsView::InitMountsZhuHun() {
  for (const char* name : {"rich_zh_consume", "rich_zh_cur_attr", "rich_zh_next_attr", "rich_zh_max"})
    ZhuhunCentreRich(GetWidget(name));
  XUI::AddClickEventListener(GetWidget("btn_zh_upgrade"), [] { MountsCtrl::SendUpgradeRideZhuHun(); });
  zhuhun_.built = true;
  FlushMountsZhuHun();
}

void MountsView::FlushMountsZhuHun() {
  MountsData* m = MountsData::Instance;
  if (!zhuhun_.built || !m) return;
  // 1.
  const int level = m->GetZhuHunLevel();
  const RideSoulLevelRow* row = MountsData::GetRideZhuHunCfg(level);
  const int per_stage = RideSoulConfig && RideSoulConfig->starChangeLevel > 0 ? RideSoulConfig->starChangeLevel : 1;
  // 2. Every star unlit, the button without its glow.
  Node* btn = GetWidget("btn_zh_upgrade");
  XUI::SetButtonEffect(btn, false);
  for (int i = 1; i <= per_stage; ++i) {
    Node* star = GetWidget("img_zh_star_" + std::to_string(i));
    if (auto* img = dynamic_cast<ImageView*>(star)) img->loadTexture(ResPath::GetFMounts("img_zhuling_2"));
    XUI::SetButtonEffect(star, false);
  }
  // 3. and 4. The stars of the stage and the current attributes (level 0: level 1's at 0).
  if (row) {
    const int lit = level > 0 && level % per_stage == 0 ? per_stage : level % per_stage;
    for (int i = 1; i <= lit; ++i) {
      Node* star = GetWidget("img_zh_star_" + std::to_string(i));
      if (auto* img = dynamic_cast<ImageView*>(star)) img->loadTexture(ResPath::GetFMounts("img_zhuling_1"));
      XUI::SetButtonEffect(star, true, kZhuHunEffect);
    }
    SetZhuhunRich(GetWidget("rich_zh_cur_attr"), AttrText(row->attr, false, COLOR3B.COLOR_FFFBF3), kAttrFont);
  } else {
    const RideSoulLevelRow* first = MountsData::GetRideZhuHunCfg(1);
    SetZhuhunRich(GetWidget("rich_zh_cur_attr"), first ? AttrText(first->attr, true, COLOR3B.COLOR_FFFBF3) : "", kAttrFont);
  }
  // 5. The stage: L / starChangeLevel rounded up, at least 1.
  const int stage = std::max(1, (level + per_stage - 1) / per_stage);
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_zh_stage"))) {
    img->loadTexture(ResPath::GetFUINumber((stage <= kNumberStages ? "mounts_num_" : "wing_2_") + std::to_string(stage)));
    img->setStandInCaption(std::to_string(stage));  // the stage's digits, without their art
  }
  // 6. and 7. The next level, or the top.
  const RideSoulLevelRow* next = MountsData::GetRideZhuHunCfg(level + 1);
  if (!next) {
    SetZhuhunRich(GetWidget("rich_zh_max"), Language::Instance ? Language::Instance->Text("Circle", "MaxLv") : "", kAttrFont);
    SetZhuhunRich(GetWidget("rich_zh_next_attr"), "", kAttrFont);
    SetZhuhunRich(GetWidget("rich_zh_consume"), "", kConsumeFont);
    return;
  }
  SetZhuhunRich(GetWidget("rich_zh_next_attr"), AttrText(next->attr, false, COLOR3B.GREEN), kAttrFont);
  SetZhuhunRich(GetWidget("rich_zh_max"), "", kAttrFont);
  if (next->consumes.empty()) {
    SetZhuhunRich(GetWidget("rich_zh_consume"), "", kConsumeFont);
    return;
  }
  const ConsumeEntry& cost = next->consumes.front();
  const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
  const char* colour = have < cost.count ? "FF0000" : "00FF00";
  SetZhuhunRich(GetWidget("rich_zh_consume"),
          Language::Instance ? Language::Instance->Format("Mounts", "ZhuhunConsume", cost.id, colour, have, cost.count)
                             : "",
          kConsumeFont);
  // The requirement is a ride level in stars, the measure the tab's own visibility uses: read
  // as a stage it could never be met above the top stage.
  const int64_t ride_level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL) : 0;
  const int need = RideSoulConfig ? RideSoulConfig->needRideLevel : 0;
  XUI::SetButtonEffect(btn, cost.count <= have && level < per_stage && need <= ride_level);
}

void MountsView::ReleaseMountsZhuHun() { zhuhun_.built = false; }
