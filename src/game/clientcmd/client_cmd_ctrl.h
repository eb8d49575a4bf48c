#pragma once
// ClientCmdCtrl: the client command controller. It lives for the whole run and does the
// device-level jobs of every build: the back key, the texture-memory watchdog and the on-screen
// memory overlay. It also carries the developer console (its command table, the desktop
// developer keys and the stress-test roles), which works only with the development setting on.
//
// Files: client_cmd_ctrl.cpp (construction, frame update, back key, watchdog, overlay),
// client_cmd_console.cpp (the console line and its commands), client_cmd_roles.cpp (stress-test
// roles).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "platform/scene/node.h"
#include "runtime/runner.h"
#include "runtime/timer_quest.h"

class Alert;
class BaseView;
class ClientCmdView;

// What the back key needs to know of the device and the channel kit.
struct ClientCmdPlatform {
  bool is_ios_or_android = false;        // a phone build
  bool use_sdk = false;                  // the build talks to a channel kit
  std::function<bool()> use_sdk_exit;    // the kit has an exit of its own
  std::function<void()> exit_func;       // the kit's exit (empty: the kit provides none)
  std::function<void()> open_exit_dialog;  // the phone's own exit dialog
};

// The frame statistics display (the console's and the GM panel's "fps" switch).
class FrameStats {
 public:
  static void Show(bool on);
  static bool IsShown() { return shown_; }
  // Refreshes the display once a frame while it is shown.
  static void Tick(double now_time);
  static void Reset();

 private:
  static inline bool shown_ = false;
  static inline NodeRef label_;
  static inline double window_start_ = 0;
  static inline int frames_ = 0;
};

class ClientCmdCtrl : public BaseController, public RunObj, public Singleton<ClientCmdCtrl> {
 public:
  static constexpr int kBackKey = 6;
  static constexpr int kKeyReloadList = 44;
  static constexpr int kKeyReloadViews = 47;
  static constexpr int kKeyDebugger = 53;
  static constexpr int64_t kTestObjBase = 30000;
  // The module whose path the reload built-in takes.
  static constexpr const char* kReloadCmd = "reload";

  // The device and channel kit seen by the back key; the program fills it before the
  // controller is made (tests change it freely).
  static inline ClientCmdPlatform platform{};
  // The bytes held by loaded textures: unset (the program), the texture cache's total; a test of
  // the watchdog's thresholds sets its own figure.
  static inline std::function<int64_t()> texture_bytes{};
  // Sends a chat line through the chat controller (false when there is none); adds a system line
  // to the chat. The console and the GM panel write to the chat through these.
  static bool SendChannelChat(int channel_type, const std::string& content);
  static void AddSystemMsg(const std::string& content);

  ClientCmdCtrl();
  ~ClientCmdCtrl() override;

  // Texture-memory limit chosen from the device's memory (bytes; 0 or less: not reported).
  static int64_t MemClearValueFor(int64_t device_mem);

  void Update(double now_time, double elapse_time) override;
  void OnKeypad(int key_code);
  void OnLoadingSceneEnter(int scene_id);
  bool IsMemoryLack() const { return is_memory_lack; }
  void ClearMemory();
  void CalcMemMaxHide(bool is_max);
  void OnMemoryInfo();

  // ---- developer console (client_cmd_console.cpp) ----
  using CmdFunc = std::function<void(int conn, const std::string& arg)>;
  void Cmd(const std::string& text);
  void RegCmdFunc(const std::string& name, const std::string& help, CmdFunc fn);
  void InitConsoleCmd();
  void OnReloadScript(int conn = 0, const std::string& text = "");
  bool OnReloadScriptPath(const std::string& path);
  void OnReloadScriptByOpenView();
  void ReleaseAndLoadByView(BaseView* view);
  // Module paths a developer may reload: relative, inside the assets folder, no "..".
  static bool IsSafeModulePath(const std::string& path);

  // ---- stress-test roles (client_cmd_roles.cpp) ----
  void CreateClientObj(int conn, const std::string& text);
  void CreateClientObj_One(int64_t obj_id);

  // Read access for tools and tests.
  int64_t GetMemClearValue() const { return mem_clear_value; }
  bool IsMemInfoOpen() const { return mem_info_is_open; }
  Node* GetMemoryInfoPanel() const { return memory_info.panel.get(); }
  const std::vector<NodeRef>& GetMemoryInfoLines() const { return memory_info.lines; }
  Alert* GetEndGameAlert() const { return end_game_alert.get(); }
  ClientCmdView* GetView() const { return view.get(); }
  bool HasCmd(const std::string& name) const { return cmd_func_list.count(name) > 0; }
  const std::vector<std::string>& GetCmdOrder() const { return cmd_order_; }
  std::string GetCmdHelp(const std::string& name) const;
  bool IsChatFillerOn() const { return chat_timer.pending(); }
  int64_t GetTestNewObjd() const { return test_newObjd; }
  bool IsOpenClientRole() const { return is_open_client_role; }

 private:
  struct MemoryInfo {
    NodeRef panel;
    std::vector<NodeRef> lines;  // script memory, USS, PSS, RSS, textures
  };
  void OpenEndGameAlert();
  // Drops the module from the registry and loads it again; false when refused or failed.
  bool ReloadModule(const std::string& path);
  void CloseMemoryInfo();
  void MemCommand(const std::string& arg);
  void AddChatCommand(const std::string& arg);
  void StepClientRoles();

  std::unique_ptr<ClientCmdView> view;
  std::unique_ptr<Alert> end_game_alert;
  std::map<std::string, CmdFunc> cmd_func_list;
  std::map<std::string, std::string> cmd_help_;
  std::vector<std::string> cmd_order_;
  bool mem_info_is_open = false;
  double last_mem_info_time = 0;
  MemoryInfo memory_info;
  double last_check_mem_time = 0;
  int64_t mem_clear_value = 0;
  bool is_memory_lack = false;
  int64_t test_newObjd = kTestObjBase;
  bool is_open_client_role = false;
  ScopedQuest chat_timer;
};
