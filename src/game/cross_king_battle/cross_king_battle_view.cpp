// The arena window's frame: settings and layout rows, the tab strip with its gate registration
// and red dots, the openings, the flush dispatch, closing and release.
#include "game/cross_king_battle/cross_king_battle_view.h"

#include "config/text/text_tables.h"
#include "game/audio/audio_manager.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "platform/scene/label.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// The tab whose red dot follows a reminder; 0 for any other reminder.
int KingBattleTabOfRemind(const std::string& name) {
  if (name == RemindName::CrossKingBattleView) return TabIndex::cross_king_battle_match;
  if (name == RemindName::CrossKingMilitaryView) return TabIndex::cross_military_rank;
  if (name == RemindName::PowerTask) return TabIndex::cross_power_tower;
  return 0;
}

// The military rank tab's page: the military track's own layout table.
struct LayoutRowRef {
  const char* table;
  int record;
};
constexpr LayoutRowRef kMilitaryRankPage{"military_ui_cfg", 1};

// The stand-in size of a tab: seven of them and their gaps fill the frame's width.
constexpr Size kKingBattleToggleSize{118, 44};

void PlayKingBattleSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

}  // namespace

CrossKingBattleView::CrossKingBattleView() : XuiBaseView(ViewName::CrossKingBattle) {
  king_battle_view::ModalLoose(*this);
  def_index = TabIndex::cross_king_battle_match;
  texture_path_list = {"res/xui/title.png",      king_battle_view::kCrossAtlas, "res/xui/f_rankinglist.png",
                       "res/xui/f_military.png", "res/xui/f_npc_dialog.png",    "res/xui/baipiao_gift.png"};
  const char* cfg = king_battle_view::kLayout;
  config_tab = {{cfg, 1, {0}},
                {cfg, 2, {TabIndex::cross_king_battle_match}},
                {cfg, 11, {TabIndex::cross_king_shop}},
                {cfg, 5, {TabIndex::cross_king_rank}},
                {kMilitaryRankPage.table, kMilitaryRankPage.record, {TabIndex::cross_military_rank}}};
  // The counts arrive for the window's whole life, shown or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

CrossKingBattleView::~CrossKingBattleView() {
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// ---------------------------------------------------------------------------------- hooks

void CrossKingBattleView::OpenCallBack() {
  CrossKingBattleCtrl::SendCrossThreeVSThreeReq(Cross3V3Req::REQ_3V3_INFO);
  // On the first opening the strip comes with the layouts, after this.
  if (tabbar_) {
    tabbar_->ChangeToIndex(GetShowIndex());
    Update3v3TabVisible();
    UpdateTabState();
    // A reopening delivers the shown tab's flush before the window counts as open, so the dots
    // that changed while it was closed would wait for the next message: they come with the
    // next frame's delivery.
    Flush(0, "remind");
  }
  PlayKingBattleSound();
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossKingBattleView);
  CrossKingBattleCtrl::SendGoToBattlefield(1);
}

void CrossKingBattleView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) {
    CreateTabbar();
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::CrossKingBattle, tabbar_.get());
    Update3v3TabVisible();
    CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_PERSONAL_INFO);
    UpdateTabState();
  }
  switch (index) {
    case TabIndex::cross_king_battle_match:
      InitMatchView();
      CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_PERSONAL_INFO);
      break;
    case TabIndex::cross_king_shop: InitQuickBuyView(); break;
    case TabIndex::cross_king_rank: InitRankRewardView(); break;
    case TabIndex::cross_military_rank:
      // The military rank page leads on to the military window and to the points wheel.
      XUI::AddClickEventListener(GetWidget("btn_open_military"), [] {
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Military);
      });
      XUI::AddClickEventListener(GetWidget("btn_open_turntable"), [] {
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MilitaryTurntableView);
      });
      break;
    default: break;
  }
  Flush(0, "remind");
}

void CrossKingBattleView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
}

void CrossKingBattleView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("all")) {
    if (index == TabIndex::cross_king_battle_match) FlushMatchView();
    if (index == TabIndex::cross_king_shop) FlushKingShopView();
    if (index == TabIndex::cross_king_rank) FlushRankRewardView();
    Update3v3TabVisible();
  }
  if (param_t.count("remind")) FlushTabRemind();
  UpdateTabState();
}

void CrossKingBattleView::OnCloseHandler() {
  Close();
  PlayKingBattleSound();
}

void CrossKingBattleView::CloseCallBack() {
  if (confirm_ && confirm_->IsOpen()) confirm_->Close();
  const CrossKingBattleData* data = CrossKingBattleData::Instance;
  if (!data) return;
  // Leaving the window leaves the queue: the pending area is cancelled.
  if (auto [pending, area] = data->IsHadMatch(); pending)
    CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_CANCEL_MATCH_GAME, area);
}

void CrossKingBattleView::ReleaseCallBack() {
  // The base drops the strip's nodes with the root; the strip object and the gate's hold go here.
  tabbar = nullptr;
  tabbar_.reset();
  if (confirm_) confirm_->DeleteMe();
  confirm_.reset();
  if (battlefield_alert_) battlefield_alert_->DeleteMe();
  battlefield_alert_.reset();
  ReleaseMatchView();
  ReleaseShopView();
  ReleaseRankRewardView();
  // The three-versus-three part holds no widget; its release only ends the matching flag.
  if (CrossKingBattleData::Instance) CrossKingBattleData::Instance->SetTVTMatchingFlag(false);
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::CrossKingBattle);
}

// ---------------------------------------------------------------------------------- frame

void CrossKingBattleView::CreateTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  const size_t count = Language::Instance ? Language::Instance->Count("CrossKingBattle", "TabGroup") : 0;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Each tab's pictures carry its entry of TabGroup: where their art is missing, the entry is
  // the words the picture stands in with.
  std::vector<std::string> names;
  for (size_t k = 1; k <= count; ++k) {
    const std::string n = "cross_king_battle_tab_" + std::to_string(k);
    images.emplace_back(ResPath::GetFTabbar(n + "_normal"), ResPath::GetFTabbar(n + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
    names.push_back(Language::Instance->TextAt({"CrossKingBattle", "TabGroup", static_cast<int64_t>(k)}));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->SetStandInToggleSize(kKingBattleToggleSize);
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); }, backgrounds,
                              false, images, names);
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->ChangeToIndex(GetShowIndex());
  tabbar = tabbar_.get();
}

void CrossKingBattleView::SelectTabCallback(int index) {
  if (!IsOpen()) return;
  if (index == TabIndex::cruss_battlefield && battlefield_locked_) {
    // Locked while a match is sought: the strip keeps the shown tab.
    if (tabbar_) tabbar_->ChangeToIndex(GetShowIndex());
    return;
  }
  ChangeToIndex(index);
}

void CrossKingBattleView::UpdateTabState() {
  battlefield_locked_ = CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsMatching();
}

void CrossKingBattleView::Update3v3TabVisible() {
  if (!tabbar_) return;
  const bool shown = CrossKingBattleData::Instance && CrossKingBattleData::Instance->IsShowTVTTab();
  tabbar_->SetToggleVisible(TabIndex::cross_three_vs_three, shown);
}

void CrossKingBattleView::OnRemindChange(const std::string& remind_name, int num) {
  const int tab = KingBattleTabOfRemind(remind_name);
  if (tab == 0) return;
  remind_temp_[tab] = num;
  Flush(0, "remind");
}

void CrossKingBattleView::FlushTabRemind() {
  if (!tabbar_) return;
  for (const auto& [tab, count] : remind_temp_) tabbar_->SetRemindByIndex(tab, count > 0);
}
