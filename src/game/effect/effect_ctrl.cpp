/*
 * Passes flight requests to the view it owns, from the server message and from other features
 * alike.
 */
#include "game/effect/effect_ctrl.h"

#include "protocol/mainui_msg.h"
#include "runtime/net/protocol_pool.h"

EffectCtrl::EffectCtrl()
    : Singleton(this, "[EffectCtrl] Attemp to create a singleton twice !"), view_(std::make_unique<EffectView>()) {
  // Without the network objects no handler is registered, but ShowTargetEffect still works.
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&EffectCtrl::OnGetShowExpEffect);
}

EffectCtrl::~EffectCtrl() = default;

// The halves are joined low first: low 5 and high 1 give 4294967301.
void EffectCtrl::OnGetShowExpEffect(const SCGetShowExpEffect& msg) {
  view_->ShowExpEffect(merge64(msg.cur_exp_l, msg.cur_exp_h), merge64(msg.max_exp_l, msg.max_exp_h));
}

void EffectCtrl::ShowTargetEffect(std::optional<Vec2> start_pos, std::optional<Vec2> end_pos, std::optional<int> count,
                                  std::optional<double> speed) {
  view_->ShowEffectFromS2E(start_pos, end_pos, count, speed);
}
