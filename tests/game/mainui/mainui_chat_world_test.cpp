// The HUD chat bar in the whole program against the devserver: the greeting and the player's
// own line in the preview, a sender name with markup shown as text, the bag button's badge
// following the bag, and the experience flight to the bag button.
#include <gtest/gtest.h>

#include "chat_bar_host.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/res_path.h"
#include "game/effect/effect_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mars/mars_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "platform/net/http_client.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"
#include "config/text/text_tables.h"
#include "platform/scene/widgets.h"
#include "support/world/world_fixture.h"

namespace {

class ChatBarWorld : public WorldFixture {
 protected:
  MainuiChat& bar() { return *MainuiCtrl::Instance->GetView()->GetChat(); }
  std::vector<std::string> Preview() {
    std::vector<std::string> out;
    ChatListMainUIView2* list = bar().GetChatList();
    for (int i = 1; list && i <= list->GetCount(); ++i) out.push_back(list->GetItemAt(i)->GetData()->content);
    return out;
  }
  bool PreviewHas(const std::string& content) {
    for (const std::string& c : Preview())
      if (c == content) return true;
    return false;
  }
  std::string Attr(OBJ_ATTR key, int64_t value) {
    const std::string json = "{\"" + std::to_string(static_cast<int>(key)) + "\":" + std::to_string(value) + "}";
    return Control("/dev/attr?account=" + account() + "&attrs=" + HttpClient::UrlEncode(json));
  }
};

TEST_F(ChatBarWorld, TheChatBarFollowsTheDevserver) {
  // The bag's free cells are counted from the starting bag: no helmet comes into it meanwhile.
  ASSERT_TRUE(EnterWorld({.account = "chatbar1", .scenario = R"({"better_piece":false})"})) << failure();
  ASSERT_TRUE(RunUntil([&] { return PreviewHas("新来的朋友，有不懂的可以在世界频道提问。"); })) << "the greeting";

  ASSERT_TRUE(ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "大家好"));
  ASSERT_TRUE(RunUntil([&] { return PreviewHas("大家好"); })) << "the echo of the player's own line";

  ASSERT_TRUE(SendMsg("SCChannelChatAck", {{"channel_type", 10}, {"name", "{btn;1;点我;2;3}"}, {"content", "看这里"}}));
  ASSERT_TRUE(RunUntil([&] { return PreviewHas("看这里"); }));
  ChatListMainUIView2* list = bar().GetChatList();
  const msg_info& last = *list->GetItemAt(list->GetCount())->GetData();
  std::string shown;
  for (const RichRun& r : RichTextUtil::Parse(ChatItemMainUIRender2::BuildText(last), kWhite3B)) {
    EXPECT_NE(r.kind, RichRun::Kind::Button);
    shown += r.text;
  }
  EXPECT_NE(shown.find("{btn;1;点我;2;3}"), std::string::npos);

  // One free cell, then an item fills it: the badge reads "满"; three cells more: 3.
  ASSERT_TRUE(RunUntil([] { return !ItemData::Instance->GetBagItemDataList().empty(); }));
  const int64_t used = static_cast<int64_t>(ItemData::Instance->GetBagItemDataList().size());
  EXPECT_EQ(Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, used + 1), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return ItemData::Instance->GetEmptyNum() == 1; }));
  // The item that arrives flies to the chat bar's bag button: the HUD's "Bag" node is that button.
  EXPECT_EQ(ViewManager::Instance->GetUiNode(ViewName::MainUi, ViewName::Bag).first,
            bar().GetBagButton()->GetTextureNode());
  const int flies = BagCtrl::Instance->flies_started();
  ASSERT_TRUE(SendMsg("SCAddOneItemToBag", {{"equip", {{"item_id", 561}, {"num", 1}, {"series", 777001}}}}));
  ASSERT_TRUE(RunUntil([&] { return Badge(bar().GetBagButton()) == "满"; }));
  ASSERT_TRUE(RunUntil([&] { return BagCtrl::Instance->flies_started() > flies; }));
  EXPECT_EQ(Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, used + 4), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return ItemData::Instance->GetEmptyNum() == 3; }));
  ASSERT_TRUE(SendMsg("SCItemChangeNum", {{"series", 777001}, {"num", 2}}));
  ASSERT_TRUE(RunUntil([&] { return Badge(bar().GetBagButton()) == "3"; }));

  // The experience flight: three particles that end at the bag button.
  EffectView& fx = *EffectCtrl::Instance->GetView();
  const size_t before = fx.GetFlights().size();
  ASSERT_TRUE(SendMsg("SCGetShowExpEffect", {{"cur_exp_l", 10}, {"max_exp_l", 100}}));
  ASSERT_TRUE(RunUntil([&] { return fx.GetFlights().size() == before + 3; }));
  const Vec2 bag = bar().GetBagButton()->GetTextureNode()->convertToWorldSpace({50, 50});
  for (size_t i = before; i < before + 3; ++i) EXPECT_EQ(fx.GetFlights()[i].end, bag);
  EXPECT_GE(fx.GetParticleCount(), 3u);
  Advance(2);
  EXPECT_EQ(fx.GetParticleCount(), 0u);
}

TEST_F(ChatBarWorld, TheCompanionSwitchAndTheHelpListAreAnsweredByTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "chatbar2"})) << failure();
  // The companion's state comes from the companion control; a touch switches it through the
  // server.
  const nlohmann::json fields = {{"mars_list", {{{"id", 1}, {"state", 1}, {"fight_times", 0}}}}, {"mars_level", 1}};
  ASSERT_EQ(Control("/dev/mars?account=chatbar2&fields=" + HttpClient::UrlEncode(fields.dump())), "ok 1");
  ASSERT_TRUE(RunUntil([] { return MarsCtrl::Instance->GetData()->GetLianTiLevel() == 1; }));
  Advance(0.1);  // the list's HUD flush runs at the end of its frame
  MainUiIcon* mars = bar().GetMarsIcon();
  EXPECT_EQ(mars->GetIconImg()->getTexturePath(), ResPath::GetMainui("icon_mars_off"));
  bar().OnClickMars();
  ASSERT_TRUE(RunUntil([&] { return mars->GetIconImg()->getTexturePath() == ResPath::GetMainui("icon_mars_on"); }));
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, Language::Instance->Text("Mars", "MarsOffFight"));

  // A help notice lights the (hidden) help button; asking for the list gets an empty one, which
  // puts the bubble away again.
  ASSERT_TRUE(SendMsg("SCGuildHelpInfo", {{"type", 1}}));
  ASSERT_TRUE(RunUntil([&] { return bar().GetHelpBubble() != nullptr; }));
  GuildHelpCtrl::CSGuildReq(0, 0);
  ASSERT_TRUE(RunUntil([&] { return bar().GetHelpBubble() == nullptr; }));
  EXPECT_EQ(bar().GetGuildHelpIcon()->GetRemindNum(), 0);
}

}  // namespace
