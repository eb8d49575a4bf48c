// The channel kit bridge: what each operation sends, and answers arriving on the next poll.
#include <gtest/gtest.h>

#include "game/login/login_host.h"
#include "platform/net/json_util.h"
#include "platform/sdk/agent_helper.h"
#include "platform/sdk/platform_binder.h"

namespace {

// Runs the helper calls against a channel kit that records each call by name with up to two
// optional text arguments. Calls are recorded at once, while answers and raised events wait until
// PlatformBinder::Poll hands them to their callbacks. The last test turns to the development
// adapter, whose optional hooks may be unset or give no text.
class ChannelKitBridge : public LoginHost {};

TEST_F(ChannelKitBridge, OperationsSendTheirNamedCalls) {
  agent_helper::Login(nullptr);
  agent_helper::Logout();
  agent_helper::ShowFloatButton(10, 20, true);
  const auto& calls = ChannelKit::Get().calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].name, "call_agent_login");
  // An empty argument and an absent one are different things here: login without a callback still
  // sends two empty texts, while logout sends one empty text and no second argument.
  EXPECT_EQ(calls[0].arg1, "");
  EXPECT_EQ(calls[0].arg2, "");
  EXPECT_EQ(calls[1].name, "call_agent_logout");
  EXPECT_EQ(calls[1].arg1, "");
  EXPECT_FALSE(calls[1].arg2.has_value());
  // The exact text fixes the key order and the spelling "visable", which the receiver has to
  // match. Decoding it afterwards shows that the numbers and the flag are not quoted.
  EXPECT_EQ(calls[2].arg1, R"({"x":10,"y":20,"visable":true})");
  auto arg = JsonDecode(calls[2].arg1.value_or(""));
  ASSERT_TRUE(arg && arg->is_object());
  EXPECT_EQ((*arg)["x"], 10);
  EXPECT_EQ((*arg)["visable"], true);
}

TEST_F(ChannelKitBridge, AnswersAndEventsArriveOnThePollNotInsideTheCall) {
  std::vector<std::string> got;
  agent_helper::SetBatteryChangeCallback([&](const std::string& t) { got.push_back("battery " + t); });
  ChannelKit::Get().RaiseEvent("event_battery_change", "80");
  agent_helper::Exit([&](const std::string&) { got.push_back("exit"); });
  // Both the raised event and the exit answer are still waiting here, even though Exit has already
  // returned.
  EXPECT_TRUE(got.empty());
  PlatformBinder::Poll();
  EXPECT_EQ(got, (std::vector<std::string>{"battery 80", "exit"}));

  // A refused channel sign-in changes nothing on the road.
  ChannelKit::Get().SetSignIn("kit1", "", true);
  SdkManager::Instance->Login();
  PlatformBinder::Poll();
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
}

TEST_F(ChannelKitBridge, DevelopmentAdapter) {
  user().plat_name = "玩家";
  EXPECT_EQ(AgentAdapter::Get().GetPlatName(), "dev_玩家");
  user().plat_name = "b";
  EXPECT_EQ(AgentAdapter::Get().GetPlatName(), "dev_b");
  EXPECT_EQ(AgentAdapter::Get().GetSpid(), "dev");
  EXPECT_FALSE(AgentAdapter::HookText(AgentAdapter::Get().GetLogoResName).has_value());
  EXPECT_FALSE(AgentAdapter::Get().Init);
  auto names = Language::Instance->List("Common", "GameName");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(AgentAdapter::Get().GetGameName(), names[0]);
  // A hook that returns an empty text counts as no text, so HookText gives nothing, just as it
  // does for the logo hook above.
  AgentAdapter::Get().GetLoadingbgName = [] { return std::optional<std::string>(""); };
  EXPECT_FALSE(AgentAdapter::HookText(AgentAdapter::Get().GetLoadingbgName).has_value());
}

}  // namespace
