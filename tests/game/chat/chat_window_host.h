#pragma once
// The chat window's test host: the HUD host with the shipped layouts and tables, the notices,
// the system messages, the player lookup, the cross-server battle and the real chat controller.
// A fixture makes what the chat controller needs beyond these first, then calls MakeChat(); a
// fixture that owns such parts calls DropChat() first in its destructor.
#include <memory>

#include "../mainui/mainui_host.h"
#include "chat_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/chat/chat_view.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"

class ChatWindowHost : public MainuiHost {
 protected:
  ChatWindowHost() : registry_(Settings::AssetsDir()) {
    RegisterUiLayoutModules(registry_);
    config_ = std::make_unique<ConfigManager>();
    ConnectSink();
  }
  ~ChatWindowHost() override {
    DropChat();
    config_.reset();
  }
  void MakeChat() {
    hint_ = std::make_unique<SystemHint>();
    sys_ = std::make_unique<SysMsgCtrl>();
    browse_ = std::make_unique<BrowseCtrl>();
    king_ = std::make_unique<CrossKingBattleCtrl>();
    chat_ = std::make_unique<ChatCtrl>();
    vo_main().name = "我";
  }
  void DropChat() {
    chat_.reset();
    king_.reset();
    browse_.reset();
    sys_.reset();
    hint_.reset();
  }
  ChatView& win() { return *chat_->GetView(); }
  ChatData& data() { return *ChatData::Instance; }
  void Open(int tab) {
    ViewManager::Instance->Open(ViewName::Chat, tab);
    RunFrames(5);
  }

  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<SysMsgCtrl> sys_;
  std::unique_ptr<BrowseCtrl> browse_;
  std::unique_ptr<CrossKingBattleCtrl> king_;
  std::unique_ptr<ChatCtrl> chat_;
};
