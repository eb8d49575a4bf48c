#pragma once
// The chat's test host: the message layer over a sink, the shipped texts with small word lists
// of our own, the window manager with a recording stand-in for the chat window, the notices,
// the world models, the lookup and the chat controller, and recorders for what chat hands the
// HUD (invitation icons, the horn line, CHAT_CHANGE). The main role is "我" (role id 77). Its
// set-up is compiled once, in chat_host.cpp.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/text/filter_words.h"
#include "game/audio/gvoice_manager.h"
#include "game/browse/browse_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_record_mgr.h"
#include "game/chat_filter/chat_filter.h"
#include "game/common/view_def.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/login/sdk_manager.h"
#include "game/setting/setting_data.h"
#include "game/society/society_data.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "protocol/browse_msg.h"
#include "protocol/chat_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/base_view.h"
#include "runtime/view/view_manager.h"
#include "support/net_host.h"
#include "support/text_tables_host.h"

// Stands in for the chat window: records opens and flushes.
class RecordingChatView : public BaseView {
 public:
  struct FlushRec {
    int tab;
    std::string key;
    ViewValue value;
  };
  ~RecordingChatView() override;
  void Open(std::optional<int> tab) override;
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void Flush(int tab, const std::string& key, const ViewValue& value) override;
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return ViewName::Chat; }
  void SetRootNodeVisible(bool) override {}
  size_t FlushCount(const std::string& key) const;

  std::vector<int> opened;
  std::vector<FlushRec> flushes;

 private:
  bool open_ = false;
};

class ChatHost : public NetHost {
 public:
  static constexpr int64_t kMyRoleId = 77;

  ChatHost();
  ~ChatHost() override;

  // Replaces the chat word list with these words.
  void UseWords(std::vector<std::string> words);
  ChatData& data() { return *ChatData::Instance; }
  ChatCtrl& chat() { return *chat_; }
  // The controller goes (its model with it).
  void DropChat() { chat_.reset(); }
  const std::vector<MsgInfoPtr>& Lines(int channel) { return data().GetChannel(channel)->msg_list; }
  // Injects the messages and runs the frame that dispatches them.
  template <class... T>
  void Receive(const T&... msgs) {
    (sink().Inject(msgs), ...);
    Step(kFrameSeconds);
  }
  static SCChannelChatAck Line(int channel, std::string name, std::string content, int content_type = CHAT_CONTENT_TYPE::TEXT);
  std::vector<std::string> Notices();
  std::string LastNotice();
  std::string Text(const char* group, const char* key);

  struct Tip {
    int type, count;
  };
  TextTablesHost texts_;
  GameVoManager vo_;
  Scene scene_;
  SystemHint hint_;
  SysMsgCtrl sys_;
  SocietyData society_;
  SettingData setting_;
  CoolChatData cool_;
  SdkManager sdk_;
  RecordingChatView chat_view;
  std::vector<MsgInfoPtr> changes, horns;
  std::vector<Tip> tips;
  std::map<int, std::function<void()>> tip_clicks;

 private:
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<BrowseCtrl> browse_;
  std::unique_ptr<ChatCtrl> chat_;
  ScopedEvent on_change_;
};
