// The golden body window's upgrade tab.
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/golden_body/golden_body_ctrl.h"
#include "game/golden_body/golden_body_data.h"
#include "game/golden_body/golden_body_view.h"
#include "game/reincarnation/zhuan_sheng_attr_item.h"
#include "game/wing_new/wing_attr_item.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr const char* kUpRoot = "layout_golden_body_up";
constexpr float kUpConsumeFontSize = 18, kUpNotActiveFontSize = 18;
constexpr Color3B kUpNotActiveColor{255, 39, 39};

std::string UpText(const char* key) { return Language::Instance ? Language::Instance->Text("GoldenBody", key) : ""; }

// Without role data there is no profession, and UpLevelRows then passes nullopt on to the
// formatter.
std::optional<int64_t> UpRoleProf() {
  if (!RoleData::Instance) return std::nullopt;
  return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF);
}

// A level row's display rows: its attributes for the role's profession, then the highest circle
// a worn piece may ask for at that level. No rows for a row without attributes.
std::vector<ViewValue> UpLevelRows(const GoldBodyUpgradeRow& row, int limit) {
  std::vector<ViewValue> out;
  // Returning before the supplement is added matters: FlushGoldenBodyView reads an empty result as
  // "no next level", and a lone supplement row would break that test.
  if (!row.attr) return out;
  AttrListF attrs;
  // The formatter takes AttrListF, so each integer value is widened to double; type and job go
  // over unchanged.
  for (const AttrEntry& a : *row.attr) attrs.push_back(AttrEntryF{a.type, static_cast<double>(a.value), a.job});
  for (AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(attrs, UpRoleProf())) out.push_back(ViewValue::Object(std::move(r)));
  AttrShowRow supplement;
  supplement.type_str = "最高可穿";
  supplement.value_str = Language::Instance ? Language::Instance->Format("GoldenBody", "AttrSupplement", limit) : "";
  out.push_back(ViewValue::Object(std::move(supplement)));
  return out;
}

}  // namespace

void GoldenBodyView::InitUpgradeTab() {
  Node* page = GetWidget(kUpRoot);
  // The current list doubles as the "already built" mark, so a repeated call adds no second set of
  // listeners or lists. ReleaseUpgradeTab clears it, which lets the tab be built again.
  if (!page || up_.cur_list) return;
  UpgradeTab& t = up_;
  XUI::AddClickEventListener(UpWidget("btn_gb_up"), [this] { OnClickUpgrade(); }, true);
  XUI::AddClickEventListener(UpWidget("btn_gb_rule"), [this] { OnClickRule(); }, true);
  if (auto* rich = dynamic_cast<RichText*>(UpWidget("rich_gb_consume"))) {
    RichTextUtil::ParseRichText(rich, UpText("ConsumeTips"), kUpConsumeFontSize);
    XUI::RichTextSetCenter(rich);
  }
  if (auto* bar = dynamic_cast<LoadingBar*>(UpWidget("prog_gb_soul"))) {
    t.prog = std::make_unique<ProgressBar>();
    t.prog->SetView(bar);
    t.prog->SetPercent(0);
    // While the bar moves, each reported value shifts the glow with it. The callback holds this,
    // so the bar must not outlive the view; ReleaseUpgradeTab drops it.
    t.prog->SetUpdateCallback([this](float current) { SetGlowAt(current); });
    t.glow = NodeRef(CommonFunc::CreateProgClippingEffect(UpWidget("layout_gb_prog"), bar));
    // A target of 0 hides the glow until the first flush gives the bar a real value.
    SetGlowAt(0);
  }
  // Builds a list at the place and size of its placeholder, or returns null when the layout has
  // none, which is why users of both lists test them first. Both lists take their row layout from
  // the same item record.
  auto make_list = [&](const char* ph, std::function<std::unique_ptr<BaseRender>()> factory) -> std::unique_ptr<ListView> {
    auto it = ph_list.find(ph);
    if (it == ph_list.end()) return nullptr;
    const std::optional<LayoutRecord> item = ListItemRecord("ph_gb_attr_item");
    const Rect r = it->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 std::move(factory), item ? &*item : nullptr);
    list->SetItemsInterval(kAttrInterval);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(page, kListZ);
    return list;
  };
  t.cur_list = make_list("ph_gb_cur_list", [] { return std::make_unique<WingAttrItem>(); });
  t.next_list = make_list("ph_gb_next_list", [] { return std::make_unique<ZhuanShengAttrItem>(); });
}

void GoldenBodyView::SetGlowAt(float percent) {
  Node* glow = up_.glow.get();
  if (!glow) return;
  // Visibility follows where the bar is heading, position follows where it is now. A bar passing
  // 40 on its way to 100 shows no glow, while one passing 40 on its way to 60 does.
  const float target = up_.prog ? up_.prog->GetTargetPercent() : percent;
  glow->setVisible(target > 0 && target < 100);
  glow->setPositionX(kGlowScale * percent + kGlowOffset);
}

void GoldenBodyView::FlushGoldenBodyView() {
  UpgradeTab& t = up_;
  if (!GetWidget(kUpRoot)) return;
  const int level = GoldenBodyData::GetLevel();
  const int64_t soul = GoldenBodyData::GetSoul();
  // 1. The level's name.
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("GoldenBody", "Name") : std::vector<std::string>{};
  if (auto* name = dynamic_cast<Label*>(UpWidget("lbl_gb_name")))
    name->setString(static_cast<size_t>(level) < names.size() ? names[static_cast<size_t>(level)] : "");
  // 2-4. The current and next rows; without a next level's attributes the button goes for good.
  const GoldBodyUpgradeRow next = GoldenBodyData::GetItemCfg(level + 1);
  std::vector<ViewValue> cur_rows = UpLevelRows(GoldenBodyData::GetItemCfg(level), GoldenBodyData::GetLimitLevel());
  std::vector<ViewValue> next_rows = UpLevelRows(next, GoldenBodyData::GetLimitLevel(1));
  // This flag is only ever raised here and stays up across flushes; ReleaseUpgradeTab alone lowers
  // it.
  if (!next.attr) t.button_disabled = true;
  if (t.button_disabled) XUI::SetButtonEnabled(UpWidget("btn_gb_up"), false);
  if (Node* top = UpWidget("lbl_gb_highest")) top->setVisible(next_rows.empty());
  // Taken before next_rows is moved into the list below, because the highlight test still needs
  // the answer afterwards.
  const bool has_next = !next_rows.empty();
  if (t.cur_list) t.cur_list->SetDataList(std::move(cur_rows));
  if (t.next_list) t.next_list->SetDataList(std::move(next_rows));
  // 5. The circle soul against the next level's need.
  t.highlight = false;
  float percent = 100;
  std::string progress = "max";
  // Without a need the defaults stand: text "max" and a full bar. With soul 30 and need 120 the
  // text is "30 / 120" and the bar 25. With soul 150 the text is "150 / 120", the bar is cut from
  // 125 to 100, and the button lights up if there is a next level.
  if (next.needVal) {
    const int64_t need = *next.needVal;
    progress = std::to_string(soul) + " / " + std::to_string(need);
    // A need of 0 counts as met, which also avoids dividing by it.
    percent = need == 0 ? 100.f : static_cast<float>(static_cast<double>(soul) / static_cast<double>(need) * 100);
    if (percent > 100) percent = 100;
    t.highlight = need <= soul && has_next;
  }
  if (auto* label = dynamic_cast<Label*>(UpWidget("lbl_gb_percent"))) label->setString(progress);
  // The bar gets its value before the glow does, since SetGlowAt asks the bar for its target.
  if (t.prog) t.prog->SetPercent(percent);
  SetGlowAt(percent);
  // 6. Not activated: the activate button, always lit, and the red notice instead of the list.
  const bool active = level != 0;
  // At level 0 this overrides the soul comparison above, so the button is lit even with too little
  // soul.
  if (!active) t.highlight = true;
  // One button serves both activation and upgrade; only its image changes, and OnClickUpgrade
  // sends the same request either way.
  if (auto* button = dynamic_cast<Button*>(UpWidget("btn_gb_up")))
    button->loadTextures(ResPath::GetFButtonImg(active ? "010" : "087"));
  if (auto* rich = dynamic_cast<RichText*>(UpWidget("rich_gb_not_active"))) {
    rich->setVisible(!active);
    if (!active) {
      RichTextUtil::ParseRichText(rich, UpText("NotActive"), kUpNotActiveFontSize, kUpNotActiveColor);
      XUI::RichTextSetCenter(rich);
    }
  }
  if (t.cur_list)
    if (Node* v = t.cur_list->GetView()) v->setVisible(active);
  // Comes last because the highlight is decided in two places above.
  XUI::SetButtonEffect(UpWidget("btn_gb_up"), t.highlight);
}

void GoldenBodyView::OnClickUpgrade() { GoldenBodyCtrl::SendGoldenBodyReq(); }

void GoldenBodyView::OnClickRule() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(UpText("GoldenBodyDetail"), UpText("GoldenBodyTitle"));
}

// Returns the tab to its state before InitUpgradeTab, which must run again before a flush can fill
// the bar or the lists.
void GoldenBodyView::ReleaseUpgradeTab() {
  up_.prog.reset();
  up_.glow = NodeRef();
  up_.cur_list.reset();
  up_.next_list.reset();
  up_.highlight = false;
  up_.button_disabled = false;  // the rebuilt button is drawn again from the level
}
