/*
 * Puts the process-wide login settings into a known state, builds the services the login
 * controller needs and takes them down in reverse order. The controller gets its windows from
 * LoginWindowFactory::Current() and sends its requests through the hook given to SetLoginHttp, so
 * a test drives the road by calling the controller or a window's logic, looking at requests and
 * replying with Answer(). Because the settings, the hook and the factory are global, two hosts
 * cannot be alive at once without disturbing each other.
 */
#pragma once
// The login road on the test host: the message layer over a sink, a device store in a temp
// folder, the shipped texts, the user record, the error notice and the login controller with the
// windows of the given factory (the stand-ins of login_doubles.h unless the fixture names
// another). HTTP requests of the road are held for the test to answer.
#include <memory>
#include <string>
#include <vector>

#include "base/settings.h"
#include "config/core/startup_config.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/login_controller.h"
#include "game/login/login_http.h"
#include "game/login/login_doubles.h"
#include "game/login/login_windows.h"
#include "game/login/main_prober.h"
#include "game/login/sdk_manager.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/models/game_vo_manager.h"
#include "support/net_host.h"
#include "support/net_temp_dir.h"
#include "support/text_tables_host.h"

// Tests compute the expected request signature with this key and also search the log for it, so it
// must stay a text that nothing else would write.
inline constexpr const char* kTestVerifyKey = "0123456789abcdef0123456789abcdef";

class LoginHost : public NetHost {
 public:
  struct Req {
    std::string url;
    LoginHttpCallback cb;
  };

  explicit LoginHost(LoginWindowFactory windows = HeadlessLoginWindows()) {
    // Set before the controller exists, so that any window it asks for comes from this factory.
    LoginWindowFactory::Current() = std::move(windows);
    Settings::Reset({{"login_password", "000"}, {"agent_login_password_text", "907385"}});
    LOGIN_VERIFY_KEY = SecretText(kTestVerifyKey);
    // Selects the development road, where a sign-in succeeds without a request. Tests of the
    // channel road or the verification of an empty token set it to true themselves.
    USE_SDK = false;
    IS_EXAMINE = false;
    IS_IOS = IS_IOS_OR_ANDROID = false;
    GLOBAL_CONFIG = GlobalConfigData();
    GLOBAL_CONFIG.param_list = {{"verify_url", "http://login.test/verify"}, {"act_url", "http://login.test/lock"}};
    GLOBAL_CONFIG.local_config.channel_id = "dev";
    GLOBAL_CONFIG.loaded = true;
    MainProber::Reset();
    ChannelKit::Reset();
    AgentAdapter::Install(AgentAdapter::MakeDevAdapter());
    // The request is recorded even when http_issues is false; that flag only decides what the
    // caller is told.
    SetLoginHttp([this](const std::string& url, LoginHttpCallback cb) {
      requests.push_back({url, std::move(cb)});
      return http_issues;
    });
    // The store's files lie in dir, which is a member and so outlives the store that the
    // destructor resets by hand.
    store = std::make_unique<DeviceStore>(dir.path());
    texts = std::make_unique<TextTablesHost>();
    vo = std::make_unique<GameVoManager>();
    sys = std::make_unique<SysMsgCtrl>();
    ctrl = std::make_unique<LoginController>();
  }
  ~LoginHost() override {
    // Reverse of the construction order, so the controller goes while the user record, the notices
    // and the store still exist.
    ctrl.reset();
    sys.reset();
    vo.reset();
    texts.reset();
    store.reset();
    // The hook captured this host and must be replaced before requests is destroyed.
    SetLoginHttp({});
    ChannelKit::Reset();
    LoginController::ReStart = nullptr;
    USE_SDK = true;
    LoginWindowFactory::Current() = XuiLoginWindows();
  }

  // Answers request i with `body` (an empty body is a failed request, size 0).
  void Answer(size_t i, const std::string& body) {
    // The callback is copied out first because it may send another request, as the retries do, and
    // that push_back can move the elements of requests while the callback runs. The stored one
    // stays, so a test can answer the same request twice.
    LoginHttpCallback cb = requests.at(i).cb;
    cb(body.data(), static_cast<long>(body.size()));
  }
  // With no request held, the index wraps round to the largest size_t and at() throws instead of
  // reading out of bounds.
  void AnswerLast(const std::string& body) { Answer(requests.size() - 1, body); }

  UserVo& user() { return vo->GetUserVo(); }
  // These casts are unchecked. A fixture that passes another window factory must not use the four
  // accessors.
  HeadlessLoginView& view() { return static_cast<HeadlessLoginView&>(*ctrl->GetLoginView()); }
  HeadlessAgentLoginView& agent_view() { return static_cast<HeadlessAgentLoginView&>(*ctrl->GetAgentLoginView()); }
  HeadlessRoleCreateView& create_view() { return static_cast<HeadlessRoleCreateView&>(*ctrl->GetRoleCreateView()); }
  HeadlessRoleSelectView& select_view() { return static_cast<HeadlessRoleSelectView&>(*ctrl->GetRoleSelectView()); }
  std::string Cache(const char* key) { return NativeAdapter::getInstance()->getDataCache(key); }
  void SetCache(const char* key, const std::string& v) { NativeAdapter::getInstance()->setDataCache(key, v); }
  std::vector<std::string> Reminds() { return sys->service().GetShownTexts(); }
  std::string Text(const char* group, const char* key) { return Language::Instance->Text(group, key); }

  TempDir dir;
  std::unique_ptr<DeviceStore> store;
  std::unique_ptr<TextTablesHost> texts;
  std::unique_ptr<GameVoManager> vo;
  std::unique_ptr<SysMsgCtrl> sys;
  std::unique_ptr<LoginController> ctrl;
  std::vector<Req> requests;
  bool http_issues = true;
};

// A successful verification reply; `extra` (",\"key\":value...") adds members.
inline std::string VerifyReply(const std::string& extra = "") {
  // The port is given as text on purpose, since the reader has to accept numeric text. The members
  // in extra land at the top level of the reply, and extra must begin with its own comma.
  return R"({"state":{"code":1,"msg":""},"account":"acc1","qrv_user_id":"real1","user_token":"UTOKEN-SECRET-1",)"
         R"("data":{"token":{"account_type":2,"fcm_flag":1,"login_time":1700000000,"login_sign":"SESSIONKEY-SECRET-1"}},)"
         R"("server_info":{"server_time":1700000000,"server_list":[{"id":7,"name":"七服","ip":"127.0.0.1","port":"7001"}]})" +
         extra + "}";
}
