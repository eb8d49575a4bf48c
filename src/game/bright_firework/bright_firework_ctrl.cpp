/*
 * Connects the fireworks windows to the server: the announcement handler filters by scene and
 * starts the show, while both requests read their type number from the table when sent and share
 * one helper. A request whose number is not available is dropped silently.
 */
#include "game/bright_firework/bright_firework_ctrl.h"

#include "core/render_unit.h"
#include "game/bright_firework/bright_firework_view.h"
#include "protocol/bright_firework_msg.h"
#include "protocol/ot_activity_msg.h"
#include "runtime/models/scene.h"

BrightFireworkCtrl::BrightFireworkCtrl()
    : Singleton(this, "[BrightFireworkCtrl] Attemp to create a singleton twice !"),
      view_(std::make_unique<BrightFireworkView>()),
      reward_view_(std::make_unique<BrightFireworkRewardView>()),
      data_(std::make_unique<BrightFireworkData>()) {
  RegisterProtocol(&BrightFireworkCtrl::OnSCShowNewYearFire);
  RegisterProtocol<CSReqCommonNewActivityView34>();
}

BrightFireworkCtrl::~BrightFireworkCtrl() {
  // The model is released last, since the fireworks window's Draw reads it through GetData.
  if (reward_view_) reward_view_->DeleteMe();
  if (view_) view_->DeleteMe();
  reward_view_.reset();
  view_.reset();
  data_.reset();
}

void BrightFireworkCtrl::OnSCShowNewYearFire(const SCShowNewYearFire&) {
  if (!Scene::Instance || Scene::Instance->GetSceneId() != kFireworksScene) return;
  ShowFireworksEffect();
}

void BrightFireworkCtrl::ShowFireworksEffect() {
  if (!HandleRenderUnit) return;
  show_.Play({Size(HandleRenderUnit->GetWidth(), HandleRenderUnit->GetHeight()), [](std::unique_ptr<Node> node, int z) {
                // The render unit is tested again for each node, as this callback can run after
                // the check above has gone stale.
                return HandleRenderUnit ? HandleRenderUnit->AddUi(std::move(node), z, z) : nullptr;
              }});
}

namespace {
void SendView34(int act_type, int param1, int param2) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSReqCommonNewActivityView34>();
  // The request is a reference obtained from the pool, so these fields are all written on every
  // call and none relies on what it held before.
  req.act_type = act_type;
  req.param1 = param1;
  req.param2 = param2;
  req.EncodeAndSend();
}
}  // namespace

void BrightFireworkCtrl::SendRankReq() {
  const NewYearFireworkCfg cfg = ReadNewYearFireworkCfg();
  if (!cfg.fireworkRankType) return;
  SendView34(0, static_cast<int>(*cfg.fireworkRankType), 0);
}

void BrightFireworkCtrl::SendBuyReq(int count) {
  const NewYearFireworkCfg cfg = ReadNewYearFireworkCfg();
  if (!cfg.buyFireworkType) return;
  SendView34(static_cast<int>(*cfg.buyFireworkType), 1, count);
}
