#pragma once
// GodPacketCtrl: the level reward packs. It keeps SCGodPacketInfo in its model; each message and
// each change of the role's level recounts the reminder, redraws the window and re-lays the HUD
// (the chat bar's level-pack button shows by the gate). It sends the claim of one pack, and
// answers the gate: the feature is open until every pack is claimed.
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/god_packet/god_packet_data.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/models/role_data.h"

class GodPacketView;

class GodPacketCtrl : public BaseController, public Singleton<GodPacketCtrl> {
 public:
  GodPacketCtrl();
  ~GodPacketCtrl() override;

  void OnPacketInfo(const SCGodPacketInfo& msg);
  // The refresh step: the reminder, the window and the HUD's icons.
  void MailDataChangeCallBack();
  static void SendRewardReq(int index);
  int GetRemindNum(const std::string& remind_name) const;
  // Some pack is not claimed yet (before the first message: closed).
  bool GetIsOpen() const { return !data->GetIsClose(); }
  bool GetIsCanGet() const { return data->GetIsCanGet(); }
  GodPacketView* GetView() const { return view_.get(); }

  std::unique_ptr<GodPacketData> data = std::make_unique<GodPacketData>();

 private:
  std::unique_ptr<GodPacketView> view_;
  AttrNotifyHandle attr_handle_ = 0;
  FunOpenCheck fun_open_check_{ViewName::GodPacket, [this] { return GetIsOpen(); }};
};
