// The companion window's holy beast tab: the level title, the current and next level's
// attributes with the furnace count, the experience bar with the level-up button (which glows
// while the experience suffices) and the rules button.
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/role_attr_format.h"
#include "game/mars/mars_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kShengShouPage = "layout_sheng_shou";
// The level effect played on a rise seen after the tab was built.
constexpr int kUpLevelSucc2 = 902;
constexpr double kBarSeconds = 1.5;

std::string ShengShouText(std::string_view group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

void SetShengShouRich(Node* n, const std::string& text) {
  if (auto* r = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(r, text);
}

}  // namespace

MarsView::ShengShouTab::ShengShouTab() = default;
MarsView::ShengShouTab::~ShengShouTab() = default;

void MarsView::InitMarsShengShouView() {
  ShengShouTab& t = sheng_shou_;
  if (!GetWidget(kShengShouPage) || !MarsData::Instance) {
    ErrorLog("[MarsView] the holy beast tab's layout is missing");
    return;
  }
  // The level shown at load is the reference: opening the tab plays no level effect.
  t.last_level = MarsData::Instance->GetHolyBeastHbLevel();
  XUI::AddClickEventListener(GetWidget("btn_sheng_shou_up"),
                             [] { MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::UpHBLevel, 0); });
  XUI::AddClickEventListener(GetWidget("btn_sheng_shou_tip"), [] {
    if (DescTipService::Instance)
      DescTipService::Instance->SetContent(ShengShouText("Mars", "ShengShouTipContent"), ShengShouText("Mars", "ShengShouTipTitle"));
  });
  SetShengShouRich(GetWidget("rich_sheng_shou_desc"), ShengShouText("Mars", "Desc"));
  t.bar = std::make_unique<ProgressBar>();
  t.bar->SetView(dynamic_cast<LoadingBar*>(GetWidget("prog_sheng_shou")));
  t.bar->SetTotalTime(kBarSeconds);
  t.built = true;
}

void MarsView::FlushMarsShengShouView() {
  if (!sheng_shou_.built || !MarsData::Instance) return;
  UpdateShengShouDispaly();
  UpdateShengShouInfo();
}

void MarsView::ReleaseMarsShengShouView() {
  ShengShouTab& t = sheng_shou_;
  t.built = false;
  t.bar.reset();
  t.bar_percent = 0;
}

// The title and the level effect.
void MarsView::UpdateShengShouDispaly() {
  ShengShouTab& t = sheng_shou_;
  const int level = MarsData::Instance->GetHolyBeastHbLevel();
  if (auto* title = dynamic_cast<Label*>(GetWidget("lbl_sheng_shou_level")))
    title->setString(Language::Instance ? Language::Instance->Format("Mars", "ShengShouLevelName", level) : "");
  if (level > t.last_level && MarsCtrl::Instance) MarsCtrl::Instance->SetShowPlayEff(kUpLevelSucc2);
  t.last_level = level;
}

// The attribute panel, the experience bar and the button's glow.
void MarsView::UpdateShengShouInfo() {
  ShengShouTab& t = sheng_shou_;
  const MarsData& m = *MarsData::Instance;
  const int level = m.GetHolyBeastHbLevel();
  const int top = MarsData::GetMaxShengShouLevel();
  const bool at_top = level >= top;
  const std::string one = ShengShouText("Mounts", "QHConsume1");
  const std::string two = ShengShouText("Mounts", "QHConsume2");
  std::string attrs = RoleAttrFormat::FormatRoleTwoAttrContent(
      RoleAttrFormat::ToAttrListF(MarsData::GetShengShouAttrByLevel(level)),
      RoleAttrFormat::ToAttrListF(MarsData::GetShengShouAttrByLevel(level + 1)), one, two, true);
  const std::string count_name = ShengShouText("Mars", "HunLuCount");
  const std::string furnaces = at_top ? FormatText(one, count_name, MarsData::GetHunLuNumByLevel(level))
                                      : FormatText(two, count_name, MarsData::GetHunLuNumByLevel(level),
                                                   MarsData::GetHunLuNumByLevel(level + 1));
  attrs += "\n" + furnaces;
  SetShengShouRich(GetWidget("rich_sheng_shou_attr"), attrs);

  Node* label = GetWidget("rich_sheng_shou_exp");
  Node* up = GetWidget("btn_sheng_shou_up");
  if (at_top) {
    SetShengShouRich(label, ShengShouText("Compose", "Top_level"));
    t.bar_percent = 100;
    if (t.bar) t.bar->SetPercent(100, true);
    XUI::SetButtonEffect(up, false);
    return;
  }
  const HolyBeastBaseRow* next = MarsData::GetShengShouCfgByLevel(level + 1);
  const int64_t need = next ? next->needExp : 0;
  const int64_t exp = m.GetHolyBeastHaveExpVal();
  SetShengShouRich(label, FormatText("%s/%s", exp, need));
  // The bar takes 100 x experience / need as it is, above 100 too; it draws at most full.
  t.bar_percent = need > 0 ? 100.0 * static_cast<double>(exp) / static_cast<double>(need) : 100;
  if (!next) DebugLog("[MarsView] HolyBeastBaseInfo has no row for level ", level + 1);
  if (t.bar) t.bar->SetPercent(static_cast<float>(t.bar_percent), true);
  XUI::SetButtonEffect(up, next && exp >= need);
}
