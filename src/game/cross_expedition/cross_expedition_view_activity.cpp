// The expedition window's activity tab: four server labels, the award icons of the rank popup,
// the rules of the current activity, the sub-tab bar of the three activities (the totem toggle
// shown from open-server day 3, the weekend boss's only while it is open, both tested when the
// bar is built) and the go button that acts on the current activity and closes the window.
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/tips/award_cell_list.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr Size kActivityToggleSize{140, 40};
constexpr float kDescFontSize = 18;

// Gives an empty string when the language tables are not there, so callers need no test of their
// own.
std::string CaText(const std::string& key) {
  return Language::Instance ? Language::Instance->Text("CrossExpedition", key) : "";
}

}  // namespace

// Builds the page in a fixed order: labels and click handlers, then the award list and the sub
// bar, and last SelectActivity, which fills them. Selecting earlier would skip the list and the
// bar, since both are tested for null there.
void CrossExpeditionView::InitCrossActivity() {
  cur_activity_ = CrossActivityType::KillBoss;
  for (int i = 1; i <= 4; ++i) {
    auto* label = dynamic_cast<Label*>(GetWidget("text_ca_server" + std::to_string(i)));
    const size_t k = static_cast<size_t>(i - 1);
    // Labels beyond the end of the match list are blanked: with a list of 12 and 30 they read s12,
    // s30 and then two empty strings.
    if (label) label->setString(k < match_list_.size() ? "s" + std::to_string(match_list_[k]) : "");
  }
  // Returns a handler holding its own copies of the two numbers, so each icon keeps its fixed
  // award and activity after this method has returned, whichever sub-tab is selected.
  auto popup = [](int award, int activity) {
    return [award, activity] {
      if (CrossExpeditionCtrl::Instance) CrossExpeditionCtrl::Instance->OpenPopUpView(award, activity);
    };
  };
  XUI::AddClickEventListener(GetWidget("btn_ca_week_award"), popup(CrossActivityAwardType::EveryWeek, CrossActivityType::KillBoss), true);
  XUI::AddClickEventListener(GetWidget("btn_ca_rank_award"), popup(CrossActivityAwardType::Rank, CrossActivityType::KillBoss), true);
  XUI::AddClickEventListener(GetWidget("btn_ca_totem_award"), popup(CrossActivityAwardType::EveryWeek, CrossActivityType::CrossTotem), true);
  XUI::AddClickEventListener(GetWidget("btn_ca_rule"), [this] {
    // Read at the time of the click, so the rules follow the sub-tab: activity 2 looks up
    // TipsDesc2 and TipsTitle2.
    const std::string n = std::to_string(cur_activity_);
    if (DescTipService::Instance) DescTipService::Instance->SetContent(CaText("TipsDesc" + n), CaText("TipsTitle" + n));
  });
  XUI::AddClickEventListener(GetWidget("btn_ca_go"), [this] {
    switch (cur_activity_) {
      case CrossActivityType::KillBoss:
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossKillBossEnterView);
        break;
      case CrossActivityType::CrossTotem: CrossExpeditionCtrl::ReqCrossTotem(CrossTotemReqType::EnterScene); break;
      case CrossActivityType::CrossBoss: CrossExpeditionCtrl::ReqEnterCrossVillage(1); break;
      default: break;
    }
    // Reached from each case, without waiting for an answer to the requests sent above.
    Close();
  }, true);
  // Without the placeholder or the page node the pointer stays null and SelectActivity leaves the
  // awards out.
  if (auto ph = ph_list.find("ph_ca_award_list"); ph != ph_list.end() && !activity_awards_)
    if (Node* page = GetWidget("layout_cross_activity_page")) activity_awards_ = AwardCellList::Create(page, ph->second);

  Node* page = GetWidget("layout_cross_activity_page");
  auto ph = ph_list.find("ph_ca_tabbar");
  if (!activity_tabbar_ && page && ph != ph_list.end()) {
    std::vector<std::string> backgrounds;
    std::vector<std::pair<std::string, std::string>> images;
    std::vector<std::string> names;
    // Entries run in the order of the activity types, so the index a toggle reports can go to
    // SelectActivity unchanged.
    for (int k = CrossActivityType::KillBoss; k <= CrossActivityType::CrossBoss; ++k) {
      const std::string n = "tab_ca_" + std::to_string(k);
      images.emplace_back(ResPath::GetCrossExpedition(n), ResPath::GetCrossExpedition(n));
      backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
      names.push_back(Language::Instance ? Language::Instance->TextAt({"CrossExpedition", "ActivityTabGroup", static_cast<int64_t>(k)}) : "");
    }
    activity_tabbar_ = std::make_unique<Tabbar>();
    activity_tabbar_->SetStandInToggleSize(kActivityToggleSize);
    activity_tabbar_->CreateWithPathList(page, ph->second.origin.x, ph->second.origin.y + ph->second.size.height,
                                         [this](int index) { SelectActivity(index); }, backgrounds, false, images, names);
    activity_tabbar_->SetSpaceInterval(kTabSpace);
    // Closed activities are hidden, not left out of the bar, so the boss toggle keeps its index
    // even when the totem's is not shown.
    activity_tabbar_->SetToggleVisible(CrossActivityType::CrossTotem, CrossExpeditionData::IsCrossTotemOpen());
    activity_tabbar_->SetToggleVisible(CrossActivityType::CrossBoss, CrossExpeditionData::IsCrossBossOpen());
  }
  SelectActivity(CrossActivityType::KillBoss);
  // Repeated now that the sub bar exists: an earlier call could mark the main bar alone.
  RemindChange(RemindName::CrossActivityBoss);
}

// The single place where the current activity changes during use: the sub bar's callback, OnFlush
// and InitCrossActivity all come through here. A number outside the range, such as 0 or 4, changes
// nothing.
void CrossExpeditionView::SelectActivity(int activity_type) {
  if (activity_type < CrossActivityType::KillBoss || activity_type > CrossActivityType::CrossBoss) return;
  cur_activity_ = activity_type;
  // The bar's callback leads back into this method. Comparing with its current index first means a
  // click on the bar does not move it again, and the two do not keep calling each other.
  if (activity_tabbar_ && activity_tabbar_->GetCurSelectIndex() != activity_type) activity_tabbar_->ChangeToIndex(activity_type);
  if (activity_type == CrossActivityType::CrossBoss) {
    // As with the village flag, cleared before DoRemind so the new count can take the visit into
    // account.
    if (CrossExpeditionCtrl::Instance) CrossExpeditionCtrl::Instance->data->isFirstLogin1 = false;
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossActivityBoss);
  }
  if (auto* open_time = dynamic_cast<Label*>(GetWidget("text_ca_open_time")))
    open_time->setString(CrossExpeditionData::GetActivityOpenTimeStr(activity_type));
  const bool boss = activity_type == CrossActivityType::KillBoss;
  // The award icons depend on the activity: the week and rank icons show for KillBoss, the totem
  // icon for CrossTotem, and none of the three for CrossBoss.
  for (const char* name : {"btn_ca_week_award", "btn_ca_rank_award"})
    if (Node* n = GetWidget(name)) n->setVisible(boss);
  if (Node* n = GetWidget("btn_ca_totem_award")) n->setVisible(activity_type == CrossActivityType::CrossTotem);
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_ca_desc")))
    RichTextUtil::ParseRichText(desc, Language::Instance ? Language::Instance->TextAt({"CrossExpedition", "CrossActivityTips", static_cast<int64_t>(activity_type)}) : "",
                                kDescFontSize);
  // The list is null when the layout gave it no place; the rest of the page is still updated.
  if (activity_awards_) AwardCellList::Show(activity_awards_.get(), CrossExpeditionData::GetActivityAwards(activity_type));
  if (auto* left = dynamic_cast<ImageView*>(GetWidget("img_ca_left"))) {
    // The picture keeps the layout's size whatever the painting's.
    const Size size = left->getContentSize();
    left->loadTexture(ResPath::GetPainting("bg_cross_activity_left" + std::to_string(activity_type)));
    left->setContentSize(size);
  }
}
