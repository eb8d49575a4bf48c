#pragma once
// The real HUD with the models the chat bar reads: the chat model, the bag item model (a bag
// of kBagCells cells, a few item rows), the bag model, the mall, the settings' item bar, the
// reminders and the arena controller. Lines are made with Line and stored with AddLine.
#include <memory>
#include <string>
#include <vector>

#include "config/tables/item_tables.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_list_mainui_view2.h"
#include "game/common/common_struct.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_icon.h"
#include "mainui_host.h"
#include "platform/scene/label.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"

// The models the host makes: it is built and torn down in chat_bar_host.cpp, so a test file
// includes only those it reads.
class AudioManager;
class BagData;
class CrossKingBattleCtrl;
class ItemData;
class ShopData;
class SysMsgCtrl;

inline ItemConfigRecord ItemRow(int id, int type, const char* name) {
  ItemConfigRecord r;
  r.id = id;
  r.type = type;
  r.name = name;
  r.icon = id;
  return r;
}

inline ItemRecord BagRec(int item_id, int64_t num, int64_t series) {
  ItemRecord r;
  r.item_id = item_id;
  r.num = num;
  r.series = series;
  return r;
}

// The shown badge text of an icon; "" when no badge shows.
inline std::string Badge(const MainUiIcon* icon) {
  if (!icon || !icon->GetRemindTxt() || !icon->GetRemindTxtBg() || !icon->GetRemindTxtBg()->isVisible()) return "";
  return icon->GetRemindTxt()->getString();
}

class ChatBarHost : public RealHudHost {
 public:
  static constexpr int kBagCells = 40;

  ChatBarHost();
  ~ChatBarHost() override;

  MainuiChat& bar() { return *view().GetChat(); }
  ChatData& chat_data() { return *chat_; }
  ItemData& items() { return *items_; }
  ShopData& shop() { return *shop_; }
  SystemHint& hint() { return *hint_; }
  // The common error notices shown so far, oldest first.
  const std::vector<std::string>& Notices() const;
  bool Noticed(const std::string& text) const {
    for (const std::string& t : Notices())
      if (t == text) return true;
    return false;
  }
  CrossKingBattleCtrl& king();

  static MsgInfoPtr Line(int channel, std::string name, std::string content) {
    MsgInfoPtr m = ChatData::CreateMsgInfo();
    m->channel_type = channel;
    m->name = std::move(name);
    m->content = std::move(content);
    return m;
  }
  // Stores the line and tells the HUD, as the chat controller does.
  void AddLine(const MsgInfoPtr& m) {
    chat_->AddChannelMsg(m);
    GlobalEventSystem::Fire(MainUIEventType::CHAT_CHANGE, m);
    RunFrames(1);
  }
  // The preview's shown contents, top first.
  std::vector<std::string> Preview() {
    std::vector<std::string> out;
    ChatListMainUIView2* list = bar().GetChatList();
    for (int i = 1; list && i <= list->GetCount(); ++i) out.push_back(list->GetItemAt(i)->GetData()->content);
    return out;
  }
  // A bag of `cells` cells holding `used` records of item 561, one each.
  void FillBag(int cells, int used);
  // Deletes the HUD (and the chat bar) before the models it reads.
  void DropHud() {
    if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetView()) MainuiCtrl::Instance->GetView()->Release();
  }

 private:
  std::unique_ptr<ChatData> chat_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<BagData> bag_;
  std::unique_ptr<ShopData> shop_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<AudioManager> audio_;
  std::unique_ptr<CrossKingBattleCtrl> king_;
};
