// The chat host's set-up and its recording chat window, compiled once for every test file that
// uses them (see chat_host.h).
#include "chat_host.h"

#include "config/text/text_tables.h"

RecordingChatView::~RecordingChatView() = default;
// An open without a tab is recorded as 0, so it reads the same as an open on tab 0.
void RecordingChatView::Open(std::optional<int> tab) {
  open_ = true;
  opened.push_back(tab.value_or(0));
}
void RecordingChatView::Flush(int tab, const std::string& key, const ViewValue& value) { flushes.push_back({tab, key, value}); }
size_t RecordingChatView::FlushCount(const std::string& key) const {
  size_t n = 0;
  for (const auto& f : flushes) n += f.key == key;
  return n;
}

// The view manager is in place before the two controllers are built, and the destructor drops them
// in the reverse order. The chat window is swapped only after ChatCtrl is up, because the entry
// under ViewName::Chat has to exist before it can be replaced.
ChatHost::ChatHost() {
  UseWords({"坏蛋", "大坏蛋蛋", "骗子"});
  views_ = std::make_unique<ViewManager>();
  vo_.GetMainRoleVo().name = "我";
  vo_.GetMainRoleVo().role_id = kMyRoleId;
  ConnectSink();
  browse_ = std::make_unique<BrowseCtrl>();
  chat_ = std::make_unique<ChatCtrl>();
  // The recorder stands in for the controller's chat window.
  views_->UnRegisterView(ViewName::Chat);
  views_->RegisterView(&chat_view, ViewName::Chat);
  on_change_ = ScopedEvent(GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE, [this](const MsgInfoPtr& m) { changes.push_back(m); }));
  ChatCtrl::HudInvateTip = [this](int type, int count, std::function<void()> click) {
    // A count of 0 is recorded too, but it leaves the last click kept for that type; only a
    // positive count replaces it.
    tips.push_back({type, count});
    if (count > 0) tip_clicks[type] = std::move(click);
  };
  ChatCtrl::HudOpenHorn = [this](const MsgInfoPtr& m) { horns.push_back(m); };
}
// The hooks are static and hold this fixture, so they are cleared while the recorders they write
// to still exist. The CHAT_CHANGE binding ends before the controller does, so an event raised
// during its teardown adds nothing to `changes`.
ChatHost::~ChatHost() {
  ChatCtrl::HudInvateTip = nullptr;
  ChatCtrl::HudOpenHorn = nullptr;
  ChatCtrl::http_get = nullptr;
  on_change_.Reset();
  chat_.reset();
  browse_.reset();
  views_.reset();
}

void ChatHost::UseWords(std::vector<std::string> words) {
  texts_.tables().config_chatfilter_list = std::make_shared<const FilterWordList>(std::move(words));
}

SCChannelChatAck ChatHost::Line(int channel, std::string name, std::string content, int content_type) {
  SCChannelChatAck m;
  m.channel_type = channel;
  m.name = std::move(name);
  m.content = std::move(content);
  m.content_type = content_type;
  return m;
}

std::vector<std::string> ChatHost::Notices() { return sys_.service().GetShownTexts(); }
std::string ChatHost::LastNotice() {
  const auto& t = sys_.service().GetShownTexts();
  return t.empty() ? "" : t.back();
}
std::string ChatHost::Text(const char* group, const char* key) { return Language::Instance->Text(group, key); }
