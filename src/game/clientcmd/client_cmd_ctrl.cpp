/*
 * Work here is paced by the runner, which calls Update. That refreshes the memory overlay about
 * once a second, compares the loaded texture bytes with a limit about every four seconds, steps
 * the test roles and feeds the frame counter. The limit is derived once, in the constructor, from
 * the device's memory. Key and scene-loading events arrive through the two bindings made there.
 * The overlay, the end-game alert and the frame label are built on first use, and the destructor
 * takes them down after leaving the runner.
 */
#include "game/clientcmd/client_cmd_ctrl.h"

#include <malloc.h>

#include <cstdio>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_ctrl.h"
#include "game/clientcmd/client_cmd_view.h"
#include "game/common/alert.h"
#include "game/common/common_struct.h"
#include "game/common/dev_access.h"
#include "platform/device/platform_adapter.h"
#include "platform/host/game_scene.h"
#include "platform/host/resource_loader.h"
#include "platform/host/texture_cache.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"

namespace {
constexpr int64_t kMiB = 1048576;

// Cuts the cache's listing down to the part from "TextureCache:" on, dropping what stands before
// it. Without a cache or without that marker the result is empty, which leaves the overlay's last
// line blank.
std::string TextureSummary() {
  if (!TextureCache::Instance) return {};
  std::string listing = TextureCache::Instance->getCachedTextureInfo();
  size_t at = listing.find("TextureCache:");
  return at == std::string::npos ? std::string() : listing.substr(at);
}
}  // namespace

// ---- frame statistics ----

void FrameStats::Show(bool on) {
  shown_ = on;
  if (!on) {
    if (Node* l = label_.get()) l->removeFromParent();
    label_.reset();
    return;
  }
  if (!label_ && GameScene::Instance) {
    auto label = Label::create("FPS: --", 18);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(10, 10);
    label_ = GameScene::Instance->AddToRenderGroup(std::move(label), GRQ_UI_UP);
  }
  frames_ = 0;
  window_start_ = Status::NowTime;
}

void FrameStats::Tick(double now_time) {
  if (!shown_) return;
  ++frames_;
  // The rate is an average over at least half a second, not the last frame's: 30 frames over 0.5 s
  // give "FPS: 60.0". Count and start time are then reset together, so each window stands alone.
  double span = now_time - window_start_;
  if (span < 0.5) return;
  if (auto* l = label_.as<Label>()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "FPS: %.1f", frames_ / span);
    l->setString(buf);
  }
  frames_ = 0;
  window_start_ = now_time;
}

void FrameStats::Reset() { Show(false); }

// ---- controller ----

int64_t ClientCmdCtrl::MemClearValueFor(int64_t device_mem) {
  if (device_mem <= 0) return 900 * kMiB;
  if (device_mem <= 512 * kMiB) return 120 * kMiB;
  if (device_mem <= 768 * kMiB) return 200 * kMiB;
  if (device_mem <= 2000 * kMiB) return 800 * kMiB;
  if (device_mem <= 4000 * kMiB) return 1200 * kMiB;
  return 1800 * kMiB;
}

ClientCmdCtrl::ClientCmdCtrl() : Singleton(this, "[ClientCmdCtrl] Attempt to create singleton twice!") {
  view = std::make_unique<ClientCmdView>();
  InitConsoleCmd();
  mem_clear_value = MemClearValueFor(PlatformAdapter::GetDeviceMemSize());
  Bind(LayerEventType::KEYBOARD_RELEASED, [this](int key_code) { OnKeypad(key_code); });
  // The view takes down its blocked-tile overlay on this event; 0 stands in for the scene id when
  // no scene exists.
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
       [this] { OnLoadingSceneEnter(Scene::Instance ? Scene::Instance->GetSceneId() : 0); });
  if (Runner::Instance) Runner::Instance->AddRunObj(this, 4);
}

ClientCmdCtrl::~ClientCmdCtrl() {
  // The runner holds a plain pointer to this object, so it is withdrawn before the parts that
  // Update uses are torn down.
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
  chat_timer.Reset();
  CloseMemoryInfo();
  // The frame display is static and would otherwise outlive the controller that ticks it.
  FrameStats::Reset();
  if (end_game_alert) end_game_alert->DeleteMe();
  end_game_alert.reset();
  if (view) view->DeleteMe();
  view.reset();
}

bool ClientCmdCtrl::SendChannelChat(int channel_type, const std::string& content) {
  return ChatCtrl::Instance && ChatCtrl::Instance->SendChannelChat(channel_type, content);
}

void ClientCmdCtrl::AddSystemMsg(const std::string& content) {
  if (ChatCtrl::Instance) ChatCtrl::Instance->AddSystemMsg(content);
}

void ClientCmdCtrl::Update(double now_time, double /*elapse_time*/) {
  if (mem_info_is_open && now_time >= last_mem_info_time + 1) {
    last_mem_info_time = now_time;
    OnMemoryInfo();
  }
  // A limit of zero or less turns the watchdog off. The comparison below is inclusive: with a
  // limit of 800 MiB, a total of exactly 800 MiB already counts as lack. The flag is recomputed on
  // each check, so IsMemoryLack can lag the real state by about four seconds.
  if (mem_clear_value > 0 && now_time >= last_check_mem_time + 4) {
    last_check_mem_time = now_time;
    const int64_t total = texture_bytes ? texture_bytes()
                          : TextureCache::Instance ? static_cast<int64_t>(TextureCache::Instance->GetTotalBytes())
                                                   : 0;
    is_memory_lack = mem_clear_value <= total;
    CalcMemMaxHide(is_memory_lack);
    if (is_memory_lack) ClearMemory();
  }
  if (is_open_client_role) StepClientRoles();
  FrameStats::Tick(now_time);
}

void ClientCmdCtrl::ClearMemory() {
  // Animation data lives in the texture cache here, so freeing the loader's unused atlases and
  // then the unused textures releases all three kinds.
  if (HostResourceLoader::Instance) HostResourceLoader::Instance->releaseUnused(false);
  if (TextureCache::Instance) TextureCache::Instance->removeUnused();
}

// Acts on true alone: a later check that finds enough memory does not undo the setting.
void ClientCmdCtrl::CalcMemMaxHide(bool is_max) {
  if (is_max && Scene::Instance) Scene::Instance->SetTempPingBiChibang(true);
}

void ClientCmdCtrl::OnLoadingSceneEnter(int scene_id) {
  if (view) view->OnChangeScene(scene_id);
}

// The back key is handled on every build and ends the call; the developer keys below it need a
// desktop build with the developer tools enabled.
void ClientCmdCtrl::OnKeypad(int key_code) {
  if (key_code == kBackKey) {
    if (!platform.is_ios_or_android) {
      OpenEndGameAlert();
    } else if (!platform.use_sdk || !(platform.use_sdk_exit && platform.use_sdk_exit())) {
      if (platform.open_exit_dialog) platform.open_exit_dialog();
    } else if (platform.exit_func) {
      platform.exit_func();
    }
    return;
  }
  if (platform.is_ios_or_android || !DevToolsEnabled()) return;
  switch (key_code) {
    case kKeyReloadList:
      OnReloadScript();
      break;
    case kKeyReloadViews:
      OnReloadScriptByOpenView();
      break;
    case kKeyDebugger:
      Log("[ClientCmdCtrl] the remote debugger is not available in this client");
      break;
    default:
      break;
  }
}

void ClientCmdCtrl::OpenEndGameAlert() {
  // The alert is made on the first press and kept, so text and OK handler are set once and later
  // presses reuse it.
  if (!end_game_alert) {
    end_game_alert = std::make_unique<Alert>();
    end_game_alert->SetLableString(Language::Instance ? Language::Instance->Text("Common", "IsEndGame", "是否退出游戏")
                                                      : std::string("是否退出游戏"));
    end_game_alert->SetOkFunc([] { NativeAdapter::getInstance()->endGame(); });
  }
  end_game_alert->OpenToggle();
  // The layer of the end-game prompts, above every ordinary window and dialog.
  if (Node* root = end_game_alert->GetRealRootNode()) root->setLocalZOrder(COMMON_CONSTS::ZORDER_ENDGAME);
}

// Builds the panel on the first call, then rewrites its lines on each call. With no game scene it
// returns before touching the lines, which do not exist yet.
void ClientCmdCtrl::OnMemoryInfo() {
  if (!memory_info.panel) {
    if (!GameScene::Instance) return;
    Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
    auto panel = Node::create();
    panel->setContentSize(Size(160, 60));
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The anchor is the centre, so half the 160 by 60 size puts the panel flush in the bottom
    // right corner: on a 1136 wide screen it spans x 976 to 1136 and y 0 to 60.
    panel->setPosition(screen.width - 80, 30);
    memory_info.lines.clear();
    for (int i = 0; i < 5; ++i) {
      auto line = Label::create("", 18);
      line->setAnchorPoint(Vec2(0, 0.5f));
      line->setHorizontalAlignment(TextHAlign::Left);
      // Lines are 12 high and centred on y, running downwards: 54, 42, 30, 18 and 6. Their order
      // in the vector is the index that the set calls below rely on.
      line->setPosition(0, 60 - 12 * static_cast<float>(i) - 6);
      if (i == 4) line->setContentSize(Size(1000, 12));
      memory_info.lines.push_back(panel->addChild(std::move(line)));
    }
    memory_info.panel = GameScene::Instance->AddToRenderGroup(std::move(panel), GRQ_UI_UP);
  }
  auto set = [&](size_t i, const std::string& s) {
    if (auto* l = memory_info.lines[i].as<Label>()) l->setString(s);
  };
  if (platform.is_ios_or_android) {
    PlatformAdapter::MemStatus st = PlatformAdapter::GetMemStatus().value_or(PlatformAdapter::MemStatus{});
    set(1, "USS: " + std::to_string(st.uss) + " KB");
    set(2, "PSS: " + std::to_string(st.pss) + " KB");
    set(3, "RSS: " + std::to_string(st.rss) + " KB");
  }
  char buf[64];
  // The C library's count of allocated bytes in use, not the size of the process; 1536 bytes read
  // as "1.50 KB".
  std::snprintf(buf, sizeof buf, "Heap: %.2f KB", static_cast<double>(mallinfo2().uordblks) / 1024.0);
  set(0, buf);
  set(4, TextureSummary());
}

// Leaves mem_info_is_open alone, so a caller that wants the overlay gone must clear that flag too,
// or the next refresh in Update builds it again. Calling it with no panel is harmless.
void ClientCmdCtrl::CloseMemoryInfo() {
  if (Node* p = memory_info.panel.get()) p->removeFromParent();
  memory_info.panel.reset();
  memory_info.lines.clear();
}
