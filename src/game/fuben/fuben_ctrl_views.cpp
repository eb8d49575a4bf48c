// FubenCtrl's windows: the ones made at start in their order, the ones made on first use, and
// the operations that pass through to them.
#include "config/text/text_tables.h"
#include "core/story_player.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "game/ranking_list/common_rank2.h"

// Makes a window, notes its plain pointer in objects_ and hands ownership to the member that
// receives it. The pointer is good only while that member holds the object, so a member filled
// here must not be reset or replaced while the controller lives.
template <class T, class... Args>
std::unique_ptr<T> FubenCtrl::Make(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  objects_.push_back(object.get());
  return object;
}

// Runs once, before any method that uses these windows without a null test, such as
// setMaterialFuBenID. The order also fixes the teardown: material_fb_view is made first, so its
// DeleteMe comes last.
void FubenCtrl::CreateObjects() {
  material_fb_view = Make<MaterialFbView>();
  fuben_left_view = Make<FuBenLeftView>();
  common_left_view = Make<CommonLeftView>();
  common_long_left_view = Make<CommonLongLeftView>();
  common_boss_left_view = Make<CommonBossLeftView>();
  act_boss_left_view = Make<ActBossLeftView>();
  shen_shou_boss_left_view = Make<ShenShouBossLeftView>();
  fuben_faction_battle_view = Make<FubenFactionBattleView>();
  teamfuben_team_info_view = Make<TeamFubenTeamInfoView>();
  fuben_left_exep_view = Make<ExepLeftView>();
  fuben_left_feng_mo_ta = Make<FubenFengMoTaView>();
  fuben_call_view = Make<FuBenCallView>();
  fuben_left_alert = Make<Alert>();
  mibao_fuben_left_view = Make<MibaoFuBenLeftView>();
  mibao_fuben_showitem_view = Make<MibaoFuBenShowItemView>();
  exit_fuben_alert = Make<Alert>();
  // The first GetExitFubenAlert fetches the text. Without a Language instance at this moment the
  // flag stays false and the alert keeps the label it was made with.
  exit_alert_text_pending_ = Language::Instance != nullptr;
  common_award_rank_view = Make<CommonAwardRankView>();
  mount_equip_fb_view = Make<MountEquipFBView>();
  trial_fb_view = Make<TrialFbView>();
  common_left_tab_view = Make<CommonLeftTabView>();
  fuben_get_times_reward_view = Make<FubenGetTimesRewardView>();
  creator_menber_list_view = Make<CreatorMenberListView>();
  special_reward_dialog_view = Make<SpecialRewardDialogView>();
  cross_boss_left_view = Make<CrossBossLeftView>();
  zhuan_sheng_left_view = Make<ZhuanShengLeftView>();
  fubenYuanshuBattle = Make<FubenYuanshuBattle>();
  yuanshuBattleRank = Make<YuanshuBattleRank>();
  crossKillBossLeftView = Make<CrossKillBossLeftView>();
  crossTotemLeftView = Make<CrossTotemLeftView>();
  commonRank2 = Make<CommonRank2>(ViewName::CommonRank2);
  baby_home_shop_view = Make<BabyHomeShopView>();
  baby_home_feed_view = Make<BabyHomeFeedView>();
  zhuan_shen_temple_left_view = Make<ZhuanShengTempleLeftView>();
}

FubenCtrl::~FubenCtrl() {
  // The hook is static and outlives this controller, so it is emptied before anything here is
  // taken down.
  StoryPlayer::services.story_oper_req = nullptr;
  if (bag_cb_ && ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_cb_);
  CancelTafangTimer();
  EndCountdown();
  // The windows made on first use (where they exist), then the others, last made first.
  if (strength_result_view) strength_result_view->DeleteMe();
  if (tafang_result_view) tafang_result_view->DeleteMe();
  if (tf_opt_view) tf_opt_view->DeleteMe();
  if (tips_alert_) tips_alert_->DeleteMe();
  if (alert_wity_) alert_wity_->DeleteMe();
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->DeleteMe();
}

// Const to its callers, yet the first call clears the pending flag and sets the label. The flag
// drops before the language test, so the text is tried once only.
Alert* FubenCtrl::GetExitFubenAlert() const {
  if (exit_alert_text_pending_ && exit_fuben_alert) {
    exit_alert_text_pending_ = false;
    if (Language::Instance) exit_fuben_alert->SetLableString(Language::Instance->Text("Fuben", "ExitFubenAlert"));
  }
  return exit_fuben_alert.get();
}

// Made on the first call and kept. It bypasses Make, so objects_ does not list it and the
// destructor has a separate line for it; another window made this way needs one too.
Alert* FubenCtrl::GetTipsAlert() {
  if (!tips_alert_) tips_alert_ = std::make_unique<Alert>();
  return tips_alert_.get();
}

Alert* FubenCtrl::GetWityAlert() {
  if (!alert_wity_) alert_wity_ = std::make_unique<Alert>();
  return alert_wity_.get();
}

// Fills the result window without opening it. This and OpenStrengthRV may come in either order,
// since both make the window when it is missing.
void FubenCtrl::SetStrengthViewData(const StrengthResultRecord& record) {
  if (!strength_result_view) strength_result_view = std::make_unique<StrengthResultView>();
  strength_result_view->SetData(record);
}

void FubenCtrl::OpenStrengthRV() {
  if (!strength_result_view) strength_result_view = std::make_unique<StrengthResultView>();
  strength_result_view->Open();
}

void FubenCtrl::OpenTfRV(const TafangResultRecord& record) {
  if (!tafang_result_view) tafang_result_view = std::make_unique<TafangResultView>();
  // The record goes in before Open, so the window already has this run's figures when it opens.
  tafang_result_view->SetData(record);
  tafang_result_view->Open();
}

void FubenCtrl::OpenTfOptView() {
  if (!tf_opt_view) tf_opt_view = std::make_unique<TafangOptView>();
  tf_opt_view->Open();
}

void FubenCtrl::CloseTfOptView() {
  if (tf_opt_view) tf_opt_view->Close();
}

// A call while the window is closed is dropped, not kept for the next opening.
void FubenCtrl::setIntoFubenLayoutVisible(bool is_visible) {
  if (material_fb_view->IsOpen()) material_fb_view->setIntoFubenLayoutVisible(is_visible);
}

void FubenCtrl::setMaterialFuBenID(int fuben_id) {
  if (material_fb_view->IsOpen()) material_fb_view->setMaterialFuBenID(fuben_id);
}
