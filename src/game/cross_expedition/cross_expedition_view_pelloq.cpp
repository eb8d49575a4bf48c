// The expedition window's continent tab: the main-city area that transmits into the hub's main
// city, four server labels of the match list, the shop icon, and a sub bar of two toggles whose
// second one is still to come.
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "platform/scene/label.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr Size kPelloqToggleSize{130, 40};
constexpr int kShopTab = 3;

}  // namespace

void CrossExpeditionView::InitPelloq() {
  XUI::AddClickEventListener(GetWidget("btn_main_city"), [] { CrossExpeditionCtrl::ReqTransmitScene(CrossExpeditionData::SceneId); });
  for (int i = 1; i <= 4; ++i) {
    auto* label = dynamic_cast<Label*>(GetWidget("text_pelloq_server" + std::to_string(i)));
    if (!label) continue;
    const size_t k = static_cast<size_t>(i - 1);
    label->setString(k < match_list_.size() ? "s" + std::to_string(match_list_[k])
                                            : Language::Instance ? Language::Instance->Text("Role", "ToExpect") : "");
  }
  XUI::AddClickEventListener(GetWidget("btn_pelloq_shop"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Shop, kShopTab);
  }, true);
  auto ph = ph_list.find("ph_pelloq_tabbar");
  Node* page = GetWidget("layout_cross_pelloq");
  if (pelloq_tabbar_ || ph == ph_list.end() || !page) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<std::string> names;
  for (int k = 1; k <= 2; ++k) {
    const std::string n = "img_pelloq_" + std::to_string(k);
    images.emplace_back(ResPath::GetCrossExpedition(n), ResPath::GetCrossExpedition(n));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
    names.push_back(Language::Instance ? Language::Instance->TextAt({"CrossExpedition", "PelloqTabGroup", static_cast<int64_t>(k)}) : "");
  }
  pelloq_tabbar_ = std::make_unique<Tabbar>();
  pelloq_tabbar_->SetStandInToggleSize(kPelloqToggleSize);
  pelloq_tabbar_->CreateWithPathList(page, ph->second.origin.x, ph->second.origin.y + ph->second.size.height,
                                     [this](int index) { OnPelloqToggle(index); }, backgrounds, false, images, names);
  pelloq_tabbar_->SetSpaceInterval(kTabSpace);
  pelloq_tabbar_->ChangeToIndex(1);
}

void CrossExpeditionView::OnPelloqToggle(int index) {
  if (index != 2) return;
  if (SystemHint::Instance && Language::Instance)
    SystemHint::Instance->FloatingLayoutText(Language::Instance->Text("CrossExpedition", "ExpectTips"));
  // The timer goes with the bar: once the page is released nothing comes back.
  pelloq_return_ = GlobalTimerQuest::AddDelayTimer([this] {
    if (pelloq_tabbar_) pelloq_tabbar_->ChangeToIndex(1);
  }, kPelloqReturnSeconds);
}
