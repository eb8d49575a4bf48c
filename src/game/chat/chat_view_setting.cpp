// ChatView: the channel mute panel and the entry to the send-channel picker.
//
// The panel sits in the window's layout (layout_setting, hidden until asked for) with a switch
// and a check mark ("img_hook_" + channel id) for each of WORLD, TEAM, GUILD and SYSTEM. The
// flags live in the channel records for the run. Only the SYSTEM flag changes what is stored:
// ChatCtrl::AddSystemMsg drops the client's own system lines while it is set. The WORLD, TEAM and
// GUILD flags are kept and shown, and nothing reads them yet.
#include "game/chat/channel_select_view.h"
#include "game/chat/chat_view.h"
#include "game/common/view_def.h"
#include "platform/scene/widgets.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr std::pair<const char*, int> kMaskButtons[] = {
    {"btn_maskworld", CHANNEL_TYPE::WORLD},
    {"btn_maskteam", CHANNEL_TYPE::TEAM},
    {"btn_maskguild", CHANNEL_TYPE::GUILD},
    {"btn_masksystem", CHANNEL_TYPE::SYSTEM},
};
}  // namespace

void ChatView::InitSetting() {
  for (int channel : {0, 3, 4, 6})
    if (Node* mark = GetWidget("img_hook_" + std::to_string(channel))) mark->setVisible(false);
  // The panel takes the touches on it, so they do not reach the lists below.
  if (auto* panel = dynamic_cast<Widget*>(GetWidget("layout_setting"))) {
    panel->setTouchEnabled(true);
    panel->setSwallowTouches(true);
  }
  for (const auto& [name, channel] : kMaskButtons) ShowIsPingbi(channel);
  RegisterSettingEvent();
}

void ChatView::RegisterSettingEvent() {
  std::weak_ptr<int> alive = alive_;
  // The window's own btn_close slides the window out; the panel's close is btn_setting_close.
  if (Node* close = GetWidget("btn_setting_close"))
    XUI::AddClickEventListener(close, [this, alive] {
      if (!alive.expired()) CloseSetting();
    });
  for (const auto& [name, channel] : kMaskButtons) {
    Node* button = GetWidget(name);
    if (!button) continue;
    XUI::AddClickEventListener(button, [this, alive, channel = channel] {
      if (!alive.expired()) MaskChannelMsg(channel);
    });
  }
}

void ChatView::OpenSetting() {
  Node* panel = GetWidget("layout_setting");
  if (!panel) return;  // the window's layout is not built
  if (!IsLoadedIndex(ChatViewIndex::Setting)) {
    // The panel's load runs InitSetting and shows it (LoadCallBack).
    Load(ChatViewIndex::Setting);
    return;
  }
  panel->setVisible(true);
}

void ChatView::CloseSetting() {
  if (Node* panel = GetWidget("layout_setting")) panel->setVisible(false);
}

void ChatView::MaskChannelMsg(int channel_type) {
  ChatChannel* record = ChatData::Instance ? ChatData::Instance->GetChannel(channel_type) : nullptr;
  if (!record) return;
  record->is_pingbi = !record->is_pingbi;
  ShowIsPingbi(channel_type);
}

void ChatView::ShowIsPingbi(int channel_type) {
  const ChatChannel* record = ChatData::Instance ? ChatData::Instance->GetChannel(channel_type) : nullptr;
  Node* mark = GetWidget("img_hook_" + std::to_string(channel_type));
  if (!record || !mark) return;
  mark->setVisible(record->is_pingbi);
}

void ChatView::OpenChangeChannel() {
  if (!ChannelSelectView::Instance) return;
  ChannelSelectView::Instance->OpenSelectChannel([](int channel) {
    if (ViewManager::Instance)
      ViewManager::Instance->FlushView(ViewName::Chat, 0, "input_channel", ViewValue::Map({{"input_channel", channel}}));
  });
}
