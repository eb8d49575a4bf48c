#pragma once
// CoolChatCtrl: the chat cosmetics' controller. It receives the server's three pushes (the
// head frame, bubble and emoji state; the entrance effects; another player's entrance) and
// sends the two requests. A request changes nothing here: the next push shows the result. The
// state survives a reconnection (the controller is on no reset list), so the own entrance
// banner plays once per run.
#include <memory>

#include "game/common/base_controller.h"

class CoolChatData;
class XuiBaseView;
struct SCCoolChatInfo;
struct SCLoginEffectInfo;
struct SCLoginOtherEffectInfo;

namespace ViewName {
inline constexpr const char* CoolChat = "CoolChat";
}  // namespace ViewName

namespace TabIndex {
inline constexpr int cool_chat_head_icon = 1;
inline constexpr int cool_chat_bubble = 2;
inline constexpr int cool_chat_emoji = 3;
inline constexpr int cool_chat_dltx = 4;
}  // namespace TabIndex

class CoolChatCtrl : public BaseController, public Singleton<CoolChatCtrl> {
 public:
  CoolChatCtrl();
  ~CoolChatCtrl() override;

  CoolChatData* GetData() const { return data.get(); }
  // The cosmetics window.
  XuiBaseView* GetView() const { return view.get(); }
  void OpenCoolChatView();
  static void SendCoolChatOperate(int nOperType = 0, int nParm1 = 0, int nParm2 = 0);
  static void CSLoginEffectReq(int nOperType = 0, int nParm = 0);
  // For the settings feature after it recomputes its check boxes: while effects are shielded
  // no banner waits.
  void OnCalcSettingCheckBoxData();

  bool firstLogin = false;

 private:
  void RegisterAllProtocols();
  void OnCoolChatInfo(const SCCoolChatInfo& msg);
  void OnLoginEffectInfo(const SCLoginEffectInfo& msg);
  void OnLoginOtherEffectInfo(const SCLoginOtherEffectInfo& msg);
  void FlushView(int tab);

  std::unique_ptr<XuiBaseView> view;
  std::unique_ptr<CoolChatData> data;
};
