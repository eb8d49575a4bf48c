#pragma once
// A headless stage with the render core (stage and map owner), the window base's services
// (shipped layouts through the configuration loader, window manager, node cleaner, floating
// hints), the message layer, the world model and the developer tools, the development setting
// on (tests switch it off where they check the gate).
#include <memory>

#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "core/gamemap_helper.h"
#include "core/render_unit.h"
#include "game/chat/chat_ctrl.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/ui_layout_modules.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "protocol/chat_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"
#include "support/platform_host.h"
#include "support/sink_net.h"
#include "support/test_paths.h"

class DevToolsHost : public PlatformTestHost {
 public:
  DevToolsHost() {
    Settings::Reset({{"development", "true"}});
    ClientCmdCtrl::platform = ClientCmdPlatform{};
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    map_handler_ = std::make_unique<GameMapHelper>(stage_.get());
    registry_ = std::make_unique<ModuleRegistry>(test_paths::AssetsDir());
    RegisterUiLayoutModules(*registry_);
    config_ = std::make_unique<ConfigManager>();
    views_ = std::make_unique<ViewManager>();
    cleaner_ = std::make_unique<NodeCleaner>();
    hint_ = std::make_unique<SystemHint>();
    wire_ = std::make_unique<SinkNet>();
    sink_ = &wire_->sink();
    wire_->Connect();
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
    wire_.reset();
    hint_.reset();
    cleaner_.reset();
    views_.reset();
    config_.reset();
    registry_.reset();
    map_handler_.reset();
    stage_.reset();
    Settings::Reset();
  }
  void MakeCtrls() {
    cmd_ = std::make_unique<ClientCmdCtrl>();
    chat_ = std::make_unique<ChatCtrl>();
  }
  MessageSink& sink() { return *sink_; }
  // The chat's system lines, oldest first.
  const std::vector<MsgInfoPtr>& SystemLines() const { return ChatData::Instance->GetChannel(CHANNEL_TYPE::SYSTEM)->msg_list; }
  // Taps the middle of a widget.
  std::vector<std::string> SentChat() const {
    std::vector<std::string> out;
    for (const CSChatReq& m : sink_->Sent<CSChatReq>()) out.push_back(std::to_string(m.channel_type) + ":" + m.content);
    return out;
  }

 protected:
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<GameMapHelper> map_handler_;
  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<NodeCleaner> cleaner_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<SinkNet> wire_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<DeviceStore> store_;
  std::unique_ptr<GameVoManager> vo_;
  std::unique_ptr<Scene> scene_model_;
  std::unique_ptr<ClientCmdCtrl> cmd_;
  std::unique_ptr<ChatCtrl> chat_;
};
