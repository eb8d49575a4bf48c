// The guild window's pages in the whole program against the devserver: the leader's information,
// donation, join requests and guild boss pages with the activity's side panels, and the red
// envelope, depot, formation, shop and guild list tabs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/server/fuben_cfg_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_equip_view.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_activity_pd_view.h"
#include "game/guild/guild_activity_result_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_donate_view.h"
#include "game/guild/guild_view.h"
#include "game/mainui/gather_bar.h"
#include "game/shop/shop_data.h"
#include "guild_world_host.h"
#include "platform/host/animate_sprite.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_tap.h"

// The leader's pages on the devserver: the information tab shows its guild; two portions of gold
// donated come back as the day's new count at the next opening; an approved applicant leaves the
// list; at 20:10 the activity tab's rankings come from the devserver and its fight button moves
// the role into the guild boss scene, closing the window and opening the ranking panel with the
// devserver's ranking; a pushed result opens the result window; in the pao-dian window the panel
// shows the gains with the HUD's gather bar and closes at the window's end.
TEST_F(GuildWorld, TheLeadersPagesDonationJoinRequestsAndTheGuildBoss) {
  ASSERT_TRUE(EnterWorld({.account = "guild_world_pages"})) << failure();
  ASSERT_TRUE(PassWelcome());
  // The guild window opens from level 35.
  const std::string gold = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD));
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=guild_world_pages&attrs=" +
                    HttpClient::UrlEncode("{\"" + gold + "\":5000,\"" + level + "\":40}")),
            "ok 1");
  ASSERT_EQ(Control("/dev/guild?account=guild_world_pages&join=102&post=16"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return GuildData::IsHaveGuild() && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) == 5000 &&
           RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 40 &&
           GuildData::Instance->GetGuildGxDataList() != nullptr;
  }));
  GuildView* view = GuildCtrl::Instance->GetView();
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_info);
  auto label = [](XuiBaseView* v, const char* name) {
    auto* l = dynamic_cast<Label*>(v->GetWidget(name));
    return l ? l->getString() : std::string();
  };
  ASSERT_TRUE(RunUntil([&] { return label(view, "lbl_info_guild_name") == "逍遥阁"; }));

  // Two portions of row 1 (gold), then the next opening shows the new count.
  view->OnClickBtn(1);
  GulidDonateView* donate = view->GetDonateView();
  ASSERT_NE(donate, nullptr);
  ASSERT_TRUE(RunUntil([&] { return donate->IsOpen() && donate->GetCell(1) != nullptr; }));
  donate->SelectRow(1);
  donate->ChangeCount(1);
  donate->ChangeCount(1);
  donate->OnClickDonate();
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance->GetGuildGxDataList()->at(0).useTimes == 2; }));
  EXPECT_EQ(Received("CSDonateGuildBankroll").back()["fields"]["donate_zs"], 200);
  view->OnClickBtn(1);
  ASSERT_TRUE(RunUntil([&] {
    return label(donate, "lbl_today_donate1") == Language::Instance->Format("Guild", "GuildTodayDonate", 2, 10);
  }));
  donate->Close();

  // Approving one applicant shrinks the list.
  view->ChangeToIndex(TabIndex::guild_join_req_list);
  ASSERT_TRUE(RunUntil([&] { return view->GetJoinReqList() && view->GetJoinReqList()->GetCount() == 2; }));
  view->OnClickJoinReq(GuildData::Instance->GetJoinReqList().front());
  ASSERT_TRUE(RunUntil([&] {
    return view->GetAlert() && view->GetAlert()->IsOpen() && view->GetAlert()->GetWidget("btn_alert_ok");
  }));
  dynamic_cast<Widget*>(view->GetAlert()->GetWidget("btn_alert_ok"))->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return view->GetJoinReqList()->GetCount() == 1; }));

  // 20:10: the rankings, then the fight.
  ASSERT_TRUE(SetServerClock(20 * 3600 + 10 * 60));
  view->ChangeToIndex(TabIndex::guild_activity);
  ASSERT_TRUE(RunUntil([&] { return view->GetBossTabbar() != nullptr; }));
  view->GetBossTabbar()->SelectIndex(GuildView::GuildBossTabList::GUILD_RANK);
  ASSERT_TRUE(RunUntil([&] {
    const GuildView::ActRankPage* p = view->GetActRankPage(2);
    return p && p->list && p->list->GetCount() == 4;
  }));
  view->GetBossTabbar()->SelectIndex(GuildView::GuildBossTabList::PERSON_RANK);
  ASSERT_TRUE(RunUntil([&] {
    const GuildView::ActRankPage* p = view->GetActRankPage(3);
    return p && p->list && p->list->GetCount() == 2;
  }));
  dynamic_cast<Widget*>(view->GetWidget("btn_goto"))->simulateClick();
  GuildActivityLeftView& left = *GuildCtrl::Instance->GetActivityLeftView();
  ASSERT_TRUE(RunUntil([&] {
    return Scene::Instance->GetSceneId() == GuildBossConfig->sceneId && !view->IsOpen() && left.IsOpen() &&
           left.GetPageList(1) && left.GetPageList(1)->GetCount() == 4;
  }));
  EXPECT_EQ(label(&left, "lbl_left_rank_1"), "2");

  ASSERT_TRUE(SendMsg("SCGuildBossChallengeInfo", {{"nType", 1}, {"rank", 3}, {"damge", 4200}, {"award_list", nlohmann::json::array()}}));
  GuildActivityResultView& result = *GuildCtrl::Instance->GetActivityResultView();
  ASSERT_TRUE(RunUntil([&] { return result.IsOpen() && label(&result, "lbl_act_result_rank") == "3"; }));
  result.Close();

  // The pao-dian window's last seconds: the panel with the HUD's bar, closed at the end.
  const int home = 2;
  ASSERT_TRUE(EnterScene(home));
  ASSERT_TRUE(SetServerClock(19 * 3600 + 59 * 60 + 50));
  ASSERT_TRUE(EnterScene(GuildBossConfig->sceneId));
  GuildActivityPDView& pd = *GuildCtrl::Instance->GetActivityPDView();
  ASSERT_TRUE(RunUntil([&] { return pd.IsOpen() && Bar()->IsOpen(); }));
  ASSERT_TRUE(SendMsg("SCGuildPaoDianInfo", {{"addValue", 800}, {"addCoin", 30}}));
  ASSERT_TRUE(RunUntil([&] { return label(&pd, "lbl_act_pd_coin") == "30"; }));
  EXPECT_FALSE(Bar()->GetTipString().empty());
  ASSERT_TRUE(RunUntil([&] { return !pd.IsOpen() && !Bar()->IsOpen(); }));
}

// The envelope, depot, formation, shop and guild list tabs on the devserver: a packet of the
// least gold and count sent, shown with its sender and countdown, grabbed with the effect and a
// lower count, both records listed; a bag piece quick-moved into the depot; position 1 of the
// formation raised; one purchase of a shop row; a pushed war list counted down in the list.
TEST_F(GuildWorld, EnvelopeDepotFormationShopAndWarsOnTheDevserver) {
  // The bag keeps what the test puts in it: no helmet is handed.
  ASSERT_TRUE(EnterWorld({.account = "guild_world_tabs", .scenario = R"({"better_piece":false})"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const std::string gold = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD));
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  const std::string con = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GUILD_CON));
  ASSERT_EQ(Control("/dev/attr?account=guild_world_tabs&attrs=" +
                    HttpClient::UrlEncode("{\"" + gold + "\":5000,\"" + level + "\":40,\"" + con + "\":1000}")),
            "ok 1");
  ASSERT_EQ(Control("/dev/guild?account=guild_world_tabs&join=102&post=16"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return GuildData::IsHaveGuild() && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON) == 1000 &&
           RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 40;
  }));
  // Level 40 brings a tip for each function reached; the next of them would come up over the
  // guild window and take a tap meant for it.
  ASSERT_TRUE(PassFuncOpenTips());
  // The piece for the depot: the quick-equip popup offers it (after the bag's weapon, which the
  // new level offers again) and, left alone, would wear it; the player closes that offer.
  constexpr int kPiece = 11062;  // a level-60 piece for every profession
  ASSERT_EQ(Control("/dev/give?account=guild_world_tabs&item=" + std::to_string(kPiece) + "&num=1"), "ok 1");
  KeyEquipView* offer = GuideCtrl::Instance->GetKeyEquipView();
  ASSERT_TRUE(RunUntil([&] { return offer->IsOpen() && offer->GetRecord().item_id == kPiece && offer->GetWidget("btn_close"); }));
  Tap(offer->GetWidget("btn_close"));
  ASSERT_FALSE(offer->IsOpen());
  ASSERT_EQ(ItemData::Instance->GetItemNumInBagById(kPiece), 1);
  GuildView* view = GuildCtrl::Instance->GetView();
  auto label = [&](const char* name) {
    auto* l = dynamic_cast<Label*>(view->GetWidget(name));
    return l ? l->getString() : std::string();
  };
  const std::string me = GameVoManager::Instance->GetMainRoleVo().name;

  // The red envelope tab: the guild's running packet, then ours of the least amounts.
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  ASSERT_TRUE(RunUntil([&] {
    return label("lbl_sender_name") == "逍遥子" && view->GetEnvelopeRecordList() &&
           view->GetEnvelopeRecordList()->GetCount() == 2;
  }));
  Tap(view->GetWidget("btn_send_red_envelope"));
  ASSERT_TRUE(RunUntil([&] { return label("lbl_sender_name") == me && view->GetRedEnvelopeNum()->GetText() == "5"; }));
  EXPECT_EQ(Received("CSSentRedEnvelope").back()["fields"]["gold_num"], 100);
  EXPECT_EQ(Received("CSSentRedEnvelope").back()["fields"]["num"], 5);
  ASSERT_TRUE(RunUntil([&] { return label("lbl_end_time").find("00:00:5") != std::string::npos; })) << label("lbl_end_time");
  Tap(view->GetWidget("layout_red_info"));
  ASSERT_TRUE(RunUntil([&] {
    auto* eff = view->play_eff.as<AnimateSprite>();
    return eff && eff->GetSheet() == ResPath::GetEffectUiAnimPath(916).path && view->GetRedEnvelopeNum()->GetText() == "4" &&
           view->GetEnvelopeRecordList()->GetCount() == 4;
  }));
  const auto& records = GuildData::Instance->GetEnvelopeRecordList();
  EXPECT_EQ(records[0].log_type, 1);
  EXPECT_EQ(records[0].name, me);
  EXPECT_EQ(records[1].log_type, 0);
  EXPECT_EQ(records[1].num, 5);

  // The depot: quick-move the bag piece into the depot.
  view->ChangeToIndex(TabIndex::guild_storage);
  auto cell_of = [](BaseGrid* grid, int item_id) -> BaseCell* {
    for (int i = 0; grid && i < grid->GetCellCount(); ++i)
      if (auto* c = dynamic_cast<BaseCell*>(grid->GetCell(i)); c && c->GetCellItem().item_id == item_id) return c;
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return cell_of(view->bag_grid.get(), kPiece) && cell_of(view->GetStorageGrid(), 11021); }));
  // Longer than a function-opening tip's countdown: no tip comes up over the window meanwhile.
  Advance(4);
  Tap(view->StorageWidget("btn_click_appea"));
  ASSERT_TRUE(view->is_fast_exchange);
  Tap(cell_of(view->bag_grid.get(), kPiece)->GetView());
  ASSERT_TRUE(RunUntil([&] {
    return cell_of(view->GetStorageGrid(), kPiece) && !cell_of(view->bag_grid.get(), kPiece) &&
           ItemData::Instance->GetItemNumInBagById(kPiece) == 0;
  }));

  // The formation: position 1 raised from the scripted level 3.
  view->ChangeToIndex(TabIndex::guild_array);
  ASSERT_TRUE(RunUntil([&] {
    const auto& levels = GuildData::Instance->GetGuildArrayLevelList();
    return !levels.empty() && levels[0] == 3 && view->select_pos == 1 && view->GetArrayGrid();
  }));
  Tap(view->GetWidget("btn_array_upgrade"));
  const std::string stage = Language::Instance->Format("Guild", "GuildArrayLevel", 1, 4);
  ASSERT_TRUE(RunUntil([&] {
    BaseRender* cell = view->GetArrayGrid()->GetCell(0);
    auto* rich = cell ? dynamic_cast<RichText*>(cell->node_t_list.at("rich_level").get()) : nullptr;
    std::string text;
    for (const RichElement& e : rich ? rich->getElements() : std::vector<RichElement>{}) text += e.text;
    return GuildData::Instance->GetGuildArrayLevelList()[0] == 4 && text == stage;
  }));

  // The guild shop: one purchase of the first row.
  view->ChangeToIndex(TabIndex::guild_shop);
  auto left_of = [&](int row_id) {
    for (BaseRender* r : view->GetShopGrid() ? view->GetShopGrid()->GetAllItems() : std::vector<BaseRender*>{})
      if (const auto* row = r->GetData().AsObject<ShopCfgRow>(); row && row->id == row_id) {
        auto* rich = dynamic_cast<RichText*>(r->node_t_list.at("rich_synum").get());
        std::string text;
        for (const RichElement& e : rich ? rich->getElements() : std::vector<RichElement>{}) text += e.text;
        return std::pair<BaseRender*, std::string>{r, text};
      }
    return std::pair<BaseRender*, std::string>{nullptr, ""};
  };
  const std::string ten = Language::Instance->Format("Shop", "levelCount", 10);
  ASSERT_TRUE(RunUntil([&] { return left_of(401).second == ten; }));
  Tap(left_of(401).first->node_t_list.at("btn_duihuan").get());
  const std::string nine = Language::Instance->Format("Shop", "levelCount", 9);
  ASSERT_TRUE(RunUntil([&] { return left_of(401).second == nine; }));
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON), 980);

  // The guild list: a pushed war list counts down.
  view->ChangeToIndex(TabIndex::guild_list);
  ASSERT_TRUE(RunUntil([&] { return view->GetGuildListView() && view->GetGuildListView()->GetCount() == 3; }));
  ASSERT_TRUE(SendMsg("SCOnWarGuildList", {{"on_war_list", nlohmann::json::array({{{"guild_name", "青龙会"},
                                                                                    {"relationship", 2},
                                                                                    {"war_left_time", 100}}})}}));
  auto war_text = [&]() -> std::string {
    ListView* list = view->GetGuildListView();
    for (int i = 1; i <= list->GetCount(); ++i)
      if (BaseRender* r = list->GetItemAt(i))
        if (dynamic_cast<Label*>(r->node_t_list.at("lbl_list_name").get())->getString() == "青龙会") {
          auto* war = dynamic_cast<Label*>(r->node_t_list.at("lbl_list_war").get());
          return war->isVisible() ? war->getString() : "";
        }
    return "";
  };
  ASSERT_TRUE(RunUntil([&] { return !war_text().empty() && view->IsWarTimerRunning(); }));
  const std::string first = war_text();
  ASSERT_TRUE(RunUntil([&] { return war_text() != first; })) << "the countdown runs";
}
