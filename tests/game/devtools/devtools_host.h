#pragma once
// A headless stage with the message layer, the world model and the developer tools, the
// development setting on (tests switch it off where they check the gate).
#include <memory>

#include "base/settings.h"
#include "game/chat/chat_ctrl.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "protocol/chat_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/net/protocol_pool.h"
#include "support/platform_host.h"

class DevToolsHost : public PlatformTestHost {
 public:
  DevToolsHost() {
    Settings::Reset({{"development", "true"}});
    ClientCmdCtrl::platform = ClientCmdPlatform{};
    ClientCmdCtrl::end_game_prompt_factory = nullptr;
    pool_ = std::make_unique<ProtocolPool>();
    auto sink = std::make_unique<MessageSink>();
    sink_ = sink.get();
    net_ = std::make_unique<GameNet>(std::move(sink));
    net_->SetGameServerInfo("127.0.0.1", 7001);
    net_->AsyncConnectGameServer(5);
    Step(kFrameSeconds);
    store_ = std::make_unique<DeviceStore>();
    vo_ = std::make_unique<GameVoManager>();
    scene_model_ = std::make_unique<Scene>();
  }
  ~DevToolsHost() override {
    chat_.reset();
    cmd_.reset();
    scene_model_.reset();
    vo_.reset();
    store_.reset();
    net_.reset();
    pool_.reset();
    Settings::Reset();
  }
  void MakeCtrls() {
    cmd_ = std::make_unique<ClientCmdCtrl>();
    chat_ = std::make_unique<ChatCtrl>();
  }
  MessageSink& sink() { return *sink_; }
  std::vector<std::string> SentChat() const {
    std::vector<std::string> out;
    for (const CSChatReq& m : sink_->Sent<CSChatReq>()) out.push_back(std::to_string(m.channel_type) + ":" + m.content);
    return out;
  }

 protected:
  std::unique_ptr<ProtocolPool> pool_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<GameNet> net_;
  std::unique_ptr<DeviceStore> store_;
  std::unique_ptr<GameVoManager> vo_;
  std::unique_ptr<Scene> scene_model_;
  std::unique_ptr<ClientCmdCtrl> cmd_;
  std::unique_ptr<ChatCtrl> chat_;
};
