#include "game/multi_guaji/multi_gua_ji_ctrl.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "protocol/multi_guaji_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/time_service.h"
#include "runtime/timer_quest.h"
#include "runtime/view/view_manager.h"

MultiGuaJiCtrl::MultiGuaJiCtrl() : Singleton(this, "[MultiGuaJiCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol<CSMultiGuaJiReq>();
  RegisterProtocol(&MultiGuaJiCtrl::OnMultiGuaJiInfo);
}

void MultiGuaJiCtrl::SendReq(int op_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMultiGuaJiReq>();
  req.opType = op_type;
  req.EncodeAndSend();
}

void MultiGuaJiCtrl::sendEnter() {
  isGuaJi = 1;
  SendReq(MultiGuaJiOp::Enter);
}

void MultiGuaJiCtrl::sendBack() { SendReq(MultiGuaJiOp::Back); }

void MultiGuaJiCtrl::sendChangePointReq() { SendReq(MultiGuaJiOp::ChangePoint); }

void MultiGuaJiCtrl::FlushHud() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "smallparts_MultiGuaJiIcon");
}

std::string MultiGuaJiCtrl::RemainTimeText() const {
  const double now = TimeService::Instance ? TimeService::Instance->GetServerTime() : 0;
  const int64_t left = std::max<int64_t>(0, end_time_ - static_cast<int64_t>(now));
  if (left == 0) return "";
  if (!Language::Instance) return std::to_string(left);
  return Language::Instance->Format("MultiGuaJi", "RemainTime", left / 3600, left / 60 % 60, left % 60);
}

void MultiGuaJiCtrl::OnMultiGuaJiInfo(const SCMultiGuaJiInfo& msg) {
  switch (msg.protoType) {
    case 1: {
      if (ViewManager::Instance && ViewManager::Instance->GetView(ViewName::MultiGuaJi))
        ViewManager::Instance->Close(ViewName::MultiGuaJi);
      FlushHud();
      end_time_ = msg.time;
      if (msg.guajiState > 0 && hud.has_timer && hud.set_timer && !hud.has_timer()) {
        auto tick = [] {
          if (hud.set_left_time && MultiGuaJiCtrl::Instance) hud.set_left_time(MultiGuaJiCtrl::Instance->RemainTimeText());
        };
        hud.set_timer(ScopedQuest(GlobalTimerQuest::AddRunQuest(tick, 1)));
      }
      break;
    }
    case 2:
      if (hud.set_sum_exp) hud.set_sum_exp(std::to_string(msg.exp));
      break;
    case 3:
      if (hud.set_timer) hud.set_timer(ScopedQuest());
      isGuaJi = 0;
      if (ViewManager::Instance && ViewManager::Instance->GetView(ViewName::MultiGuaJiResult))
        ViewManager::Instance->Open(ViewName::MultiGuaJiResult);
      FlushHud();
      break;
    case 4:
      // A negative state is no idle state the client knows: it changes nothing.
      if (msg.guajiState >= 0) isGuaJi = msg.guajiState;
      break;
    default:
      DebugLog("[MultiGuaJiCtrl] idle information of kind ", msg.protoType, " ignored");
      break;
  }
}
