// The gallery's idle and trial stages: the experience trial window at its opening level with
// thirteen layers passed (page 1, layers 11 to 20), a part-full accrual and a yield boost, so the
// layer cells with their marks and box, both yield columns, the accrued rewards and the next
// layer's pass rewards and boss are pictured; reached by its HUD icon. The layer tips and the
// common failure panel, windows without a view name, are opened by call: the tips on the next
// layer, the panel as a lost trial fight opens it.
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/common/view_def.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/lilian/lilian_tips_view.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_view.h"
#include "game/tips/fail_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/net/http_client.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

constexpr int kTrialLevel = 30;  // the trial's function-opening row
constexpr int kPictureLayers = 13;

std::string TrialControl(int layers, int accrual_s, int boost_s) {
  return "lilian?fields=" + HttpClient::UrlEncode("{\"layers\":" + std::to_string(layers) + ",\"accrual_s\":" +
                                                  std::to_string(accrual_s) + ",\"boost_s\":" + std::to_string(boost_s) + "}");
}

// The idle map window at a level between two maps (35: maps at 1, 10, 20 and 30, the last
// two points of the default map above the role) with liveness to idle on.
constexpr int kIdleMapLevel = 35;
constexpr int kIdleLiveness = 100;

std::string LivenessControl(int64_t level, int64_t liveness) {
  return "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":" +
                                               std::to_string(level) + ",\"" +
                                               std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY)) + "\":" +
                                               std::to_string(liveness) + "}");
}

bool RoleIs(int64_t level, int64_t liveness) {
  return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == level &&
         RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY) == liveness;
}

bool TrialPictured() {
  const LilianData* d = LilianData::Instance;
  const bool level = RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kTrialLevel;
  return level && d && d->GetCurCheckIndex() == kPictureLayers && !d->GetRewardsList().empty() && d->GetHangUpTriTime() > 0;
}

}  // namespace

void AddIdleStages(GalleryStages& stages) {
  stages[ViewName::LiLianView] = {
      .controls = {LevelControl(kTrialLevel), TrialControl(kPictureLayers, 1800, 600)},
      .restore = {LevelControl(kNewRoleLevel), TrialControl(3, 1200, 0)},
      .ready = TrialPictured,
      .restored = [] {
        return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel &&
               LilianData::Instance && LilianData::Instance->GetCurCheckIndex() == 3;
      }};
  stages["LilianTipsView"] = {.open = GalleryStage::Open::ByCall,
                              .call = [] {
                                if (!LilianCtrl::Instance || !LilianData::Instance) return false;
                                LilianCtrl::Instance->OpenTips(LilianData::Instance->GetCurCheckIndex() + 1);
                                return true;
                              },
                              .window = []() -> XuiBaseView* { return LilianCtrl::Instance ? LilianCtrl::Instance->GetTipsView() : nullptr; }};
  stages["FailView"] = {.open = GalleryStage::Open::ByCall,
                        .call = [] {
                          if (!TipsCtrl::Instance) return false;
                          TipsCtrl::Instance->OpenFailView("Lilian");
                          return true;
                        },
                        .window = []() -> XuiBaseView* { return TipsCtrl::Instance ? TipsCtrl::Instance->GetFailView() : nullptr; }};
  stages[ViewName::MultiGuaJiView] = {
      .controls = {LivenessControl(kIdleMapLevel, kIdleLiveness)},
      .restore = {LivenessControl(kNewRoleLevel, 0)},
      .ready = [] { return RoleIs(kIdleMapLevel, kIdleLiveness); },
      .restored = [] { return RoleIs(kNewRoleLevel, 0); }};
  // The summary of a finished period, as the server's end of the period opens it.
  stages[ViewName::GuaJiBackCityView] = {
      .controls = {SendControl("SCMultiGuaJiInfo", R"({"protoType": 3, "totalExp": 1234567, "guajiTime": 3725})")},
      .open = GalleryStage::Open::Itself,
      .window = []() -> XuiBaseView* { return MultiGuaJiCtrl::Instance ? MultiGuaJiCtrl::Instance->GetBackCityView() : nullptr; }};
  // The dialog that takes the idle map window's place while the role has no liveness.
  // The dialog that takes the idle map window's place while the role has no liveness: the HUD's
  // idle icon leads to it.
  stages[ViewName::GoToLiveness] = {
      .controls = {LivenessControl(kNewRoleLevel, 0)},
      .ready = [] { return RoleIs(kNewRoleLevel, 0); },
      .way = {{.node = []() -> Node* {
        return ViewManager::Instance ? ViewManager::Instance->GetUiNode(ViewName::MainUi, ViewName::MultiGuaJiView).first : nullptr;
      }}}};
}

}  // namespace dev_gallery_stages
