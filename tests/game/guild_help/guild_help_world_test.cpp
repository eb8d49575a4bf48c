// Guild help in the whole program against the devserver: a member of guild 102 at the opening
// level asks for the list from the chat bar's help button and sees the two scripted calls; the
// boss call's help button, its confirmation and "前往帮忙" ask to go and help that caller; a
// notice marks the chat bar's button and a list whose calls have all ended takes the mark away;
// the thanks open the thank-you window, whose OK acknowledges them.
#include <gtest/gtest.h>

#include "game/guild/guild_data.h"
#include "game/guild_help/guild_help_confirm.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/guild_help/guild_help_view.h"
#include "game/guild_help/guild_thank_view.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"

namespace {

class GuildHelpWorld : public WorldFixture {
 protected:
  MainuiChat& bar() { return *MainuiCtrl::Instance->GetView()->GetChat(); }
  std::string Attr(OBJ_ATTR key, int64_t value) {
    const std::string json = "{\"" + std::to_string(static_cast<int>(key)) + "\":" + std::to_string(value) + "}";
    return Control("/dev/attr?account=" + account() + "&attrs=" + HttpClient::UrlEncode(json));
  }
  // The help requests received so far as {opType, id}.
  std::vector<std::pair<int, int>> HelpRequests() {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : Received("CSGuildHelpReq")) out.emplace_back(r["fields"].value("opType", -1), r["fields"].value("id", -1));
    return out;
  }
};

TEST_F(GuildHelpWorld, FromTheChatBarsButtonToTheThanks) {
  ASSERT_TRUE(EnterWorld({.account = "guild_help_world"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_EQ(Attr(OBJ_ATTR::CREATURE_LEVEL, GuildHelpData::OpenLevel()), "ok 1");
  ASSERT_EQ(Control("/dev/guild?account=" + account() + "&join=102").rfind("ok", 0), 0u);
  ASSERT_TRUE(RunUntil([] { return GuildData::IsHaveGuild() && GuildHelpCtrl::IsGuildHelpOpen(); }))
      << GuildData::IsHaveGuild() << " level " << RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) << " of "
      << GuildHelpData::OpenLevel();
  ASSERT_GT(GuildHelpData::OpenLevel(), 0) << "the shipped table";

  // The chat bar's help button: the list is asked for and its window opens with the two calls.
  const size_t asked = HelpRequests().size();
  bar().OnClickGuildHelp();
  GuildHelpView* view = GuildHelpCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return view->IsOpen() && view->GetList() && view->GetList()->GetCount() == 2; }));
  const auto requests = HelpRequests();
  ASSERT_EQ(requests.size(), asked + 1);
  EXPECT_EQ(requests.back(), (std::pair<int, int>{0, 0}));
  const std::vector<GuildHelpCall>& calls = GuildHelpCtrl::Instance->GetHelpList();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_GT(calls[0].bossId, 0) << "the earlier call is the boss's";
  EXPECT_FALSE(calls[0].monsterName.empty());
  EXPECT_TRUE(calls[0].isCanHelp);
  EXPECT_EQ(calls[1].bossId, 0);

  // The boss call's help button, its confirmation, then "前往帮忙".
  // Rows are built over several frames.
  ASSERT_TRUE(RunUntil([&] {
    BaseRender* r = view->GetList()->GetItemAt(1);
    return r && r->node_t_list.count("btn_help_go");
  }));
  auto* row = dynamic_cast<GuildHelpListCell*>(view->GetList()->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  auto go = row->node_t_list.find("btn_help_go");
  ASSERT_NE(go, row->node_t_list.end());
  ASSERT_TRUE(go->second->isVisible());
  dynamic_cast<Widget*>(go->second.get())->simulateClick();
  GuildHelpConfirm* confirm = row->GetConfirm();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(RunUntil([&] { return confirm->IsOpen() && confirm->GetWidget("btn_confirm_ok"); }));
  auto* ok = dynamic_cast<Button*>(confirm->GetWidget("btn_confirm_ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getTitleText(), "前往帮忙");
  ok->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return HelpRequests().back() == std::pair<int, int>{2, calls[0].id}; }));

  // A notice marks the button; a list whose calls have all ended takes the mark away.
  ASSERT_TRUE(SendMsg("SCGuildHelpInfo", {{"type", 1}}));
  ASSERT_TRUE(RunUntil([&] { return bar().GetHelpBubble() != nullptr; }));
  EXPECT_EQ(bar().GetGuildHelpIcon()->GetRemindNum(), 1);
  ASSERT_TRUE(SendMsg("SCGuildHelpInfo", {{"type", 0},
                                          {"helpList", {{{"id", 9101}, {"name", "帮众甲"}, {"time", 0}}}},
                                          {"guild_gx_num", 10}}));
  ASSERT_TRUE(RunUntil([&] { return bar().GetHelpBubble() == nullptr; }));
  EXPECT_EQ(bar().GetGuildHelpIcon()->GetRemindNum(), 0);
  EXPECT_TRUE(GuildHelpCtrl::Instance->GetHelpList().empty());

  // The thanks: the window opens, its OK acknowledges.
  ASSERT_TRUE(SendMsg("SCGuildHelpInfo", {{"type", 2}, {"nValue", 20}, {"oValue", 30}, {"thankInfo", {"帮众甲"}}}));
  ASSERT_TRUE(RunUntil([] {
    GuildThankView* t = GuildHelpCtrl::Instance->GetThankView();
    return t && t->IsOpen() && t->GetWidget("btn_thank_ok");
  }));
  GuildThankView* thanks = GuildHelpCtrl::Instance->GetThankView();
  EXPECT_EQ(thanks->GetData()[1].name, "帮众甲");
  dynamic_cast<Widget*>(thanks->GetWidget("btn_thank_ok"))->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return HelpRequests().back() == std::pair<int, int>{3, 0}; }));
  EXPECT_FALSE(thanks->IsOpen());
}

}  // namespace
