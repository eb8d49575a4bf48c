// The companion against the devserver on the world fixture, with the development scenario: the
// state asked at login, the reminders, the chat bar's companion switch, the war-spirit cell with
// its cooldown, the war-spirit invitation with the role attribute tip, a body the codec refuses,
// the companion window from the HUD icon: activation, refining into grade 2 and wearing a
// grade's appearance; and the holy beast's level, a furnace refined, finished and extracted, and
// a divine-power position raised.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/common/res_path.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common_npc_panel/common_recycle_view.h"
#include "game/common_npc_panel/common_shop_recycle_data.h"
#include "game/mars/mars_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/mars/mars_view.h"
#include "game/mars/mars_view_all_pro.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "config/text/text_tables.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "game/role/role_pro_tips_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

// Plays a logged-in client against the devserver and checks both ends: the requests the client
// sent, looked up with Received, and the model, reminders and widgets that the answers change.
// Server state is set through /dev control requests, whose reply the tests compare with "ok 1".
// Answers arrive over later frames, so an action is usually followed by a RunUntil wait on its
// visible result. Within a test the steps build on one another: levels, bag contents and open
// windows left by one block are the starting point of the next.
std::string DevScenario() {
  return test_paths::DevserverScenario("companion_mounts");
}

// The accessors go through the controllers' Instance pointers without a check, so they may be used
// once those singletons and their data or view exist. The two setters address the account that the
// test logged in with.
class MarsWorld : public WorldFixture {
 protected:
  MarsData& model() { return *MarsCtrl::Instance->GetData(); }
  MainuiView& hud() { return *MainuiCtrl::Instance->GetView(); }
  // The JSON is percent-encoded because its quotes, braces and commas would otherwise break the
  // query string. The reply is returned as text for the caller to compare.
  std::string Mars(const nlohmann::json& fields) {
    return Control("/dev/mars?account=" + account() + "&fields=" + HttpClient::UrlEncode(fields.dump()));
  }
  // JSON object keys must be strings, so the enum's number is written in quotes while the value
  // stays a bare number: key k with value 2 gives {"k":2}.
  std::string Attr(OBJ_ATTR key, int64_t value) {
    const std::string json = "{\"" + std::to_string(static_cast<int>(key)) + "\":" + std::to_string(value) + "}";
    return Control("/dev/attr?account=" + account() + "&attrs=" + HttpClient::UrlEncode(json));
  }
  int Remind(const char* name) { return RemindManager::Instance->GetRemind(name); }
};

// The blocks run in order on one login: the level and state set for the chat bar also bring up the
// war-spirit cell, and the last block overwrites the level.
TEST_F(MarsWorld, TheCompanionFollowsTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "mars1", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_FALSE(Received("CSMarsOperate").empty());
  // Index 0 is the first request of this kind since login. Later checks use back(), because by
  // then more than one may have been sent.
  EXPECT_EQ(Received("CSMarsOperate")[0]["fields"]["opType"], 0);
  // The two list entries show that the answer has landed, so the level read next is not taken
  // before the server has spoken.
  ASSERT_TRUE(RunUntil([&] { return model().GetPetState().size() == 2; }));
  EXPECT_EQ(model().GetLianTiLevel(), 0);
  ASSERT_TRUE(RunUntil([&] { return Remind(RemindName::Mars) == 1; })) << "the first companion waits for activation";
  ASSERT_TRUE(RunUntil([&] { return Remind(RemindName::MarZhanling) == 1; })) << "the scenario's bag holds the war spirit's cost";
  // The total of 2 is the sum of the two counts awaited above, 1 + 1. A scenario that lights
  // another reminder of this group changes the number.
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::MarsView), 2);

  // Activated and resting at refining level 1: the chat bar offers the fight, its tap switches.
  ASSERT_EQ(Mars({{"mars_list", {{{"id", 1}, {"state", 2}, {"fight_times", 0}}, {{"id", 2}, {"state", 0}, {"fight_times", 0}}}},
                  {"mars_level", 1}}),
            "ok 1");
  // Level and state are tested together, so the wait ends in a frame where both hold, in whatever
  // order they arrive.
  ASSERT_TRUE(RunUntil([&] { return model().GetLianTiLevel() == 1 && model().GetPetCurState() == 2; }));
  Advance(0.1);  // the list's HUD flush runs at the end of its frame
  MainUiIcon* icon = hud().GetChat()->GetMarsIcon();
  // The icon shows what a tap would do and not the current state: "on" while the companion rests,
  // "off" once it fights.
  EXPECT_EQ(icon->GetIconImg()->getTexturePath(), ResPath::GetMainui("icon_mars_on"));
  hud().GetChat()->OnClickMars();
  ASSERT_TRUE(RunUntil([&] { return icon->GetIconImg()->getTexturePath() == ResPath::GetMainui("icon_mars_off"); }));
  ASSERT_FALSE(Received("CSSetMarsState").empty());
  EXPECT_EQ(Received("CSSetMarsState").back()["fields"]["id"], 0);

  // The war spirit of level 1 shows its cell; a tap brings the cooldown.
  MainuiSkillBar& bar = *hud().GetSkillbar();
  ASSERT_TRUE(RunUntil([&] { return bar.GetZhanlingCell()->GetMtView()->isVisible(); }));
  // The handler is called directly, so the cell must already be shown, which the wait before it
  // ensures.
  bar.OnTouchZhanlingCell();
  ASSERT_TRUE(RunUntil([&] { return bar.GetZhanlingCell()->GetCdEndTime() > 0; }));

  // The fight-god status shows the invitation; its tap brings the tip; back at 0 both go.
  ASSERT_EQ(Attr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS, 2), "ok 1");
  // The icon is looked up anew at each call and may be null until the status first creates it. The
  // last wait of this block dereferences it unchecked, which relies on the first wait having seen
  // it and on the icon being hidden, not removed.
  auto tip_icon = [&] { return hud().GetChat()->GetTipIcon(MAINUI_TIP_TYPE::Zhanling); };
  ASSERT_TRUE(RunUntil([&] { return tip_icon() && tip_icon()->IsVisible(); }));
  MarsCtrl::Instance->OnOpenAnnexPro();
  // The cast yields null both for a missing view and for one of another type, so the assertion
  // after it covers either case before the pointer is used.
  auto* tips = dynamic_cast<RoleProTipsView*>(ViewManager::Instance->GetView(ViewName::RoleProTips));
  ASSERT_NE(tips, nullptr);
  // Being open comes first in the condition: the content is searched only after the view has
  // opened, and the wait goes on until the text has been filled in.
  ASSERT_TRUE(RunUntil([&] { return tips->IsOpen() && tips->GetContent().find("1200") != std::string::npos; }));
  ASSERT_EQ(Attr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS, 0), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return !tips->IsOpen(); })) << "the tip closes";
  ASSERT_TRUE(RunUntil([&] { return !tip_icon()->IsVisible(); })) << "the icon goes";

  // A refining level that is a text is dropped by the codec; the level stays.
  ASSERT_TRUE(SendMsg("SCMarsLllusionOpInfo", {{"mars_level", 5}}));
  ASSERT_TRUE(RunUntil([&] { return model().GetLianTiLevel() == 5; }));
  // Control is used here instead of SendMsg because the reply text itself is under test.
  const std::string bad = Control("/dev/send?account=" + account() + "&msg=SCMarsLllusionOpInfo&fields=" +
                                  HttpClient::UrlEncode("{\"mars_level\":\"五\"}"));
  // rfind with start position 0 is a starts-with test: it can match at index 0 alone. "error: x"
  // gives 0, while "an error" gives npos.
  EXPECT_EQ(bad.rfind("error", 0), 0u) << "the devserver itself refuses a text for a number: " << bad;
  EXPECT_EQ(model().GetLianTiLevel(), 5);
}

// The login names no scenario, unlike the other tests, so the account starts from the devserver's
// default state.
TEST_F(MarsWorld, WithoutTheIconBitEveryCountIsZero) {
  ASSERT_TRUE(EnterWorld({.account = "mars2"})) << failure();
  ASSERT_TRUE(PassWelcome());
  // Waiting for the companion list keeps the zeros below meaningful: before the answer, a count of
  // 0 could simply mean that no data had come.
  ASSERT_TRUE(RunUntil([&] { return model().GetPetState().size() == 2; }));
  for (const char* name : {RemindName::Mars, RemindName::MarsLianTi, RemindName::ShengShou, RemindName::ShenLi,
                           RemindName::HunLu, RemindName::MarZhanling, RemindName::MarZhanlingUpgrade})
    EXPECT_EQ(Remind(name), 0) << name;
}

// Covers one path from the HUD icon to a worn appearance. The renderer and the sound hook are put
// in place before the window opens, so that the opening is both drawn and counted.
TEST_F(MarsWorld, TheHudIconOpensTheWindowAndTheCompanionIsRefined) {
  ASSERT_TRUE(EnterWorld({.account = "mars3", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  // The raw pointer is taken before the move, since the Director owns the renderer afterwards. It
  // stays usable as long as the Director keeps this renderer, and the picture at the end needs it.
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  ASSERT_TRUE(RunUntil([&] { return model().IsMarOpen() && model().GetPetState().size() == 2; }));
  int sounds = 0;
  // The former hook is kept for two uses: the replacement calls it on, and the end of the test
  // puts it back.
  auto kept_hook = XuiBaseView::open_close_sound_hook;
  XuiBaseView::open_close_sound_hook = [&] {
    ++sounds;
    // The former hook may be empty, so it is tested before the call.
    if (kept_hook) kept_hook();
  };

  // The HUD's icon "06" shows, with the group's dot: the first companion waits for activation.
  auto icon = [&]() -> MainUiIcon* {
    // A row can be null, so it is checked before its view name is read. The result is null until a
    // visible icon for the window exists, and each call searches again instead of holding a
    // pointer across changes to the bar.
    for (MainUiIcon* i : hud().GetIconbar()->top1_list())
      if (i->GetRow() && i->GetRow()->view_name == ViewName::Mars && i->IsVisible()) return i;
    return nullptr;
  };
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] { return icon() != nullptr; }));
  ASSERT_TRUE(RunUntil([&] { return RemindManager::Instance->GetRemindGroup(RemindGroupName::MarsView) > 0; }));
  // Login has already sent this request, so "not empty" would prove nothing about the click. The
  // later wait compares against this count.
  const size_t operate_before = Received("CSMarsOperate").size();
  hud().GetIconbar()->OnClickIcon(icon());
  MarsView& view = *MarsCtrl::Instance->GetView();
  // An open window does not mean a loaded tab: the tab's widgets and the tab bar are used below,
  // so all three conditions are awaited.
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(TabIndex::mars_main) && view.GetTabbar(); }));
  // Exactly one sound is expected for the opening; a second call of the hook on the way would make
  // this 2.
  EXPECT_EQ(sounds, 1);
  ASSERT_TRUE(RunUntil([&] { return Received("CSMarsOperate").size() > operate_before && !Received("CSGetMarsList").empty(); }));
  EXPECT_EQ(Received("CSMarsOperate").back()["fields"]["opType"], 0);
  EXPECT_EQ(view.GetShowIndex(), TabIndex::mars_main);
  EXPECT_EQ(model().GetLianTiLevel(), 0);
  for (int tab : MarsView::kTabOrder) {
    // The toggle is null for a tab the bar does not hold, hence the null test inside the
    // expectation.
    const auto* toggle = view.GetTabbar()->GetToggleOfTab(tab);
    EXPECT_TRUE(toggle && toggle->visible) << tab << ": the gate allows every tab at level 60 with the bit";
  }
  ASSERT_TRUE(RunUntil([&] { return view.GetTabbar()->GetRemindByIndex(TabIndex::mars_main); })) << "the main tab's dot";

  // The refining button activates: the answer plays 901 and draws grade 1 with one star.
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_main_action")));
  ASSERT_TRUE(RunUntil([&] { return model().GetLianTiLevel() == 1; }));
  // The same message carries both requests: opType 0 asks for the state, as at login, and opType 1
  // refines. At level 0 the refining press is also the activation.
  EXPECT_EQ(Received("CSMarsOperate").back()["fields"]["opType"], 1);
  // The step from 0 to 1 has its own effect; the later steps are checked against
  // kUpLevelSuccEffect.
  EXPECT_EQ(MarsCtrl::Instance->last_play_effect(), MarsCtrl::kActiveSuccEffect);
  ASSERT_TRUE(RunUntil([&] { return model().GetPetCurState() == Mars_state::FIGHT; }));
  auto stars = [&] {
    int n = 0;
    // The conditional binds more loosely than &&, so this adds 1 when the star exists and is
    // visible, otherwise 0. Null entries are skipped.
    for (const NodeRef& s : view.main_.stars) n += s && s->isVisible() ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(RunUntil([&] { return stars() == 1; }));
  EXPECT_EQ(view.main_.cur_model_page, 1);

  // Ten more presses reach grade 2: the page jumps to 2 and the next-page button is disabled.
  for (int i = 0; i < 10; ++i) {
    // The level is read before each press and the answer awaited before the next one, so a press
    // that is lost or counted twice stops the test at that step.
    const int level = model().GetLianTiLevel();
    ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_main_action")));
    ASSERT_TRUE(RunUntil([&] { return model().GetLianTiLevel() == level + 1; })) << level;
    // The coins fall short after a few: the item source popup opens over the window.
    if (auto* road = ViewManager::Instance->GetView(ViewName::CommonRoadView); road && road->IsOpen())
      ViewManager::Instance->Close(ViewName::CommonRoadView);
  }
  // Ten presses take level 1 to level 11. That fits ten levels to a grade: (11 - 1) / 10 + 1 = 2
  // for the page and (11 - 1) % 10 + 1 = 1 for the stars. The model can reach 11 before the window
  // redraws, so page and stars are awaited.
  ASSERT_TRUE(RunUntil([&] { return view.main_.cur_model_page == 2 && stars() == 1; }));
  EXPECT_EQ(MarsCtrl::Instance->last_play_effect(), MarsCtrl::kUpLevelSuccEffect);
  // isEnabled is called on Widget, while GetWidget's result needs a cast first; null means a
  // missing node or another type.
  auto* next_btn = dynamic_cast<Widget*>(view.GetWidget("btn_mar_right"));
  ASSERT_NE(next_btn, nullptr);
  EXPECT_FALSE(next_btn->isEnabled());
  // Both list pointers are asserted before the counts below dereference them.
  ASSERT_TRUE(view.main_.cur_attr_list && view.main_.next_attr_list);
  EXPECT_GT(view.main_.cur_attr_list->GetCount(), 0);
  EXPECT_GT(view.main_.next_attr_list->GetCount(), 0);

  // On page 1 the appearance button wears grade 1's look; the worn mark follows the answer.
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_mar_left")));
  // The page is read straight after the click: turning a page is a local redraw and needs no
  // answer from the server.
  ASSERT_EQ(view.main_.cur_model_page, 1);
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_mars_app")));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMarsLllusionOperate").empty(); }));
  // The fields are copied, so the three checks read the same request even if further ones are
  // recorded.
  const auto wear = Received("CSMarsLllusionOperate").back()["fields"];
  EXPECT_EQ(wear["opType"], 2);
  EXPECT_EQ(wear["opIndex"], 1);
  // operViewType 1 goes with a grade's look, where opIndex is the grade. The illusion test sends 2
  // in this field.
  EXPECT_EQ(wear["operViewType"], 1);
  ASSERT_TRUE(RunUntil([&] { return model().GetMarsModelId() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return view.GetWidget("img_mar_tick")->isVisible(); }));
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_mar_right")));
  EXPECT_FALSE(view.GetWidget("img_mar_tick")->isVisible()) << "grade 2's look is not worn";

  // A picture of the main tab: the bar, the stars, both lists and the cost line.
  auto file = std::filesystem::path(data_dir()) / "mars_main_tab.png";
  // With UI_SNAPSHOT_DIR set, the picture goes there and is kept; without it, the picture lands in
  // the test's data directory and is removed after the size check.
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "mars_main_tab.png";
  // One more frame is run so that the picture is taken after the last click has been drawn.
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  // The size is a coarse check that a real image was written. The pixels are not compared.
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);
  auto* coins = dynamic_cast<Label*>(view.GetWidget("lbl_coin_num"));
  ASSERT_NE(coins, nullptr);
  // The cost line is recognised by its slash, not by its amounts, because the ten refinings have
  // changed the coins held.
  EXPECT_NE(coins->getString().find('/'), std::string::npos);
  // The replacement captures the local counter by reference, so the former hook must be back in
  // place before this scope ends.
  XuiBaseView::open_close_sound_hook = kept_hook;
}

// The order matters: the upgrade, the strengthening and the recycling all send
// CSWarriorSpiritOperate and are told apart by nOperType, so each wait depends on what the step
// before it sent last.
TEST_F(MarsWorld, TheWarSpiritItsStonesAndTheTwoPanels) {
  ASSERT_TRUE(EnterWorld({.account = "mars4", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([&] { return model().IsMarOpen() && model().GetPetState().size() == 2; }));
  // The scenario's six life stones worn, spare stones of levels 2 and 3 and the war-spirit cost
  // in the bag.
  ASSERT_TRUE(RunUntil([&] {
    // The sixth position stands for the whole worn set, and the exact count of 10 shows that the
    // bag has arrived too.
    return EquipData::Instance->GetGridData(EquipIndex::itWarriorSpiritPosSix) && ItemData::Instance->GetItemNumInBagById(8752) == 10;
  }));
  EXPECT_EQ(MarsData::GetZhanLingLevel(), 1) << "the scenario's level";

  // The war-spirit tab: level, stones and its dot (10 held, level 2 costs 2).
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Mars, TabIndex::zhan_ling));
  MarsView& view = *MarsCtrl::Instance->GetView();
  // The number widget is part of the condition because the next wait dereferences it.
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(TabIndex::zhan_ling) && view.zhan_ling_.level_number; }));
  ASSERT_TRUE(RunUntil([&] { return view.zhan_ling_.level_number->GetText() == "1"; }));
  // The cells count from 0, so cells[5] is the sixth position.
  EXPECT_EQ(view.zhan_ling_.cells[5]->GetCellItem().item_id, 8766);
  ASSERT_TRUE(RunUntil([&] { return view.GetTabbar() && view.GetTabbar()->GetRemindByIndex(TabIndex::zhan_ling); }));
  // The upgrade: (1, 0), the new level redraws the number and the row, and the HUD cell shows.
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_level_up")));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSWarriorSpiritOperate").empty(); }));
  EXPECT_EQ(Received("CSWarriorSpiritOperate").back()["fields"]["nOperType"], 1);
  EXPECT_EQ(Received("CSWarriorSpiritOperate").back()["fields"]["nOperIndex"], 0);
  ASSERT_TRUE(RunUntil([&] { return view.zhan_ling_.level_number->GetText() == "2"; }));
  auto* dot2 = dynamic_cast<ImageView*>(view.GetWidget("img_dot_2"));
  // The second dot belongs to level 2, so its lit picture shows that the row was redrawn and not
  // just the number.
  ASSERT_TRUE(RunUntil([&] { return dot2->getTexturePath() == ResPath::GetFMars("energy_dot_light"); }));
  ASSERT_TRUE(RunUntil([&] { return hud().GetSkillbar()->GetZhanlingCell()->GetMtView()->isVisible(); }));

  // The life-stone tab strengthens position 4; the answer keeps it selected with one more star.
  ViewManager::Instance->Open(ViewName::Mars, TabIndex::life_stone_strong);
  ASSERT_TRUE(RunUntil([&] { return view.IsLoadedIndex(TabIndex::life_stone_strong) && view.life_stone_.equip_grid; }));
  // The grid counts from 0 and the server from 1: index 3 is sent as nOperIndex 4, as checked
  // below.
  view.life_stone_.equip_grid->SelectCellByIndex(3);
  // The upgrade has already sent this message, so a growing count, not a filled list, marks the
  // new request.
  const size_t sent = Received("CSWarriorSpiritOperate").size();
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_strong")));
  ASSERT_TRUE(RunUntil([&] { return Received("CSWarriorSpiritOperate").size() > sent; }));
  EXPECT_EQ(Received("CSWarriorSpiritOperate").back()["fields"]["nOperType"], 2);
  EXPECT_EQ(Received("CSWarriorSpiritOperate").back()["fields"]["nOperIndex"], 4);
  ASSERT_TRUE(RunUntil([&] { return model().GetMarsLiveStoneBodyLevel(4) == 1; }));
  auto* star1 = dynamic_cast<ImageView*>(view.GetWidget("img_star_1"));
  ASSERT_TRUE(RunUntil([&] { return star1->getTexturePath() == ResPath::GetFCommon("img_star_3"); }));
  // Checked after the redraw, because rebuilding the grid could otherwise put the selection back
  // to another cell.
  EXPECT_EQ(view.life_stone_.select_index, 3);
  ViewManager::Instance->Close(ViewName::Mars);

  // The recycle panel: level buttons and totals; the level-3 button recycles its two stones.
  MarsCtrl::Instance->OpenZhanlingRecycle();
  CommonRecycle& panel = *MarsCtrl::Instance->GetRecycleView();
  // Row 4 existing implies that the rows have been built, including row 3, which is used below.
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetCycleList() && panel.GetCycleList()->GetItemAt(4); }));
  // Joins the text of all elements. A null node or one of another type gives an empty string, so
  // waits can poll a widget that does not exist yet.
  auto rich = [](Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const auto& e : r->getElements()) out += e.text;
    return out;
  };
  ASSERT_TRUE(RunUntil([&] { return rich(panel.GetWidget("rich_cycle_title")) == "40"; })) << "10 + 15 + 15 points";
  // The rows count from 1 here, so row 3 is the level-3 button.
  auto* level3 = dynamic_cast<CommonCycleRender*>(panel.GetCycleList()->GetItemAt(3));
  ASSERT_EQ(level3->GetCount(), 2);
  level3->OnClickRecycle();
  // The last request still has nOperType 2 from the strengthening, so the change to 3 identifies
  // the recycling.
  ASSERT_TRUE(RunUntil([&] { return Received("CSWarriorSpiritOperate").back()["fields"]["nOperType"] == 3; }));
  // Here nOperIndex is a list with one entry per stone. A plain number, as the other operations
  // send, has size 1 in nlohmann::json, so 2 also proves the shape.
  EXPECT_EQ(Received("CSWarriorSpiritOperate").back()["fields"]["nOperIndex"].size(), 2u);
  // The two level-3 stones were worth 15 each: 40 - 30 leaves 10.
  ASSERT_TRUE(RunUntil([&] { return rich(panel.GetWidget("rich_cycle_title")) == "10"; })) << "the listener redrew";
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(8774), 0);

  // The exchange link: the panel asks (5, 0) and shows the points the recycle earned.
  Tap(panel.GetWidget("rich_open_exchange")->getChildByName("link_exchange"));
  CommonExChange& ex = *MarsCtrl::Instance->GetExChangeView();
  ASSERT_TRUE(RunUntil([&] { return ex.IsOpen() && ex.GetExchangeList() && ex.GetExchangeList()->GetItemAt(1); }));
  ASSERT_TRUE(RunUntil([&] { return Received("CSWarriorSpiritOperate").back()["fields"]["nOperType"] == 5; }));
  ASSERT_TRUE(RunUntil([&] { return rich(ex.GetWidget("rich_has_count")) == "2"; }));
  // The first row (limit 2) bought twice: its button disabled.
  auto buy = [&] { return dynamic_cast<Widget*>(ex.GetExchangeList()->GetItemAt(1)->node_t_list.at("btn_time_limit_buy").get()); };
  for (int bought = 1; bought <= 2; ++bought) {
    dynamic_cast<CommonExChangeRender*>(ex.GetExchangeList()->GetItemAt(1))->OnClickBuy();
    // Each purchase is awaited before the next, so the second click acts on the updated count. At
    // 2 the row's limit is reached.
    ASSERT_TRUE(RunUntil([&] { return MarsCtrl::Instance->GetShopRecycleData()->GetZhanlingShopDataByIndex(1) == bought; }));
  }
  ASSERT_TRUE(RunUntil([&] { return !buy()->isEnabled(); }));
}

// Three tabs of the same window in turn. The lambdas at the top are shared by the three blocks,
// and requests are recorded for the whole test, so each check filters by type.
TEST_F(MarsWorld, TheHolyBeastItsFurnacesAndDivinePower) {
  ASSERT_TRUE(EnterWorld({.account = "mars4", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([&] { return model().IsMarOpen() && model().GetPetState().size() == 2; }));
  MarsView& view = *MarsCtrl::Instance->GetView();
  auto open_at = [&](int tab) {
    ViewManager::Instance->Open(ViewName::Mars, tab);
    // Besides the tab being shown, the render pool must be empty: cells are created over several
    // frames, and the blocks below look up widgets inside them at once.
    return RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(tab) && view.GetShowIndex() == tab && BaseRender::StepPoolCount() == 0; });
  };
  // Works for rich text and plain labels alike, and gives an empty string for null, so it can be
  // polled while a cell is still missing.
  auto text = [&](Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const auto& e : r->getElements()) out += e.text;
    if (auto* l = dynamic_cast<Label*>(n)) out = l->getString();
    return out;
  };
  // Returns the indexes of the requests of one type in the order sent. Comparing with a
  // one-element vector therefore checks the index and also that the request went out exactly once.
  auto holy_reqs = [&](int type) {
    std::vector<int> indexes;
    for (const auto& r : Received("CSHolyBeastSysReq"))
      if (r["fields"]["nType"] == type) indexes.push_back(r["fields"]["index"].get<int>());
    return indexes;
  };

  // Level 0 and its bar; experience up to the need lights the button and the tab's dot.
  ASSERT_TRUE(open_at(TabIndex::sheng_shou));
  EXPECT_EQ(text(view.GetWidget("lbl_sheng_shou_level")), "圣兽 0级");
  EXPECT_EQ(text(view.GetWidget("rich_sheng_shou_exp")), "0/100");
  ASSERT_NE(view.sheng_shou_.bar, nullptr);
  EXPECT_FALSE(XUI::HasButtonEffect(view.GetWidget("btn_sheng_shou_up")));
  ASSERT_EQ(Mars({{"holy_beast_exp", 100}, {"have_exp_val", 100}}), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return XUI::HasButtonEffect(view.GetWidget("btn_sheng_shou_up")); }));
  ASSERT_TRUE(RunUntil([&] { return view.GetTabbar()->GetRemindByIndex(TabIndex::sheng_shou); }));
  EXPECT_EQ(Remind(RemindName::ShengShou), 1);
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_sheng_shou_up")));
  ASSERT_TRUE(RunUntil([&] { return text(view.GetWidget("lbl_sheng_shou_level")) == "圣兽 1级"; }));
  EXPECT_EQ(holy_reqs(HolyBeastSysOperType::UpHBLevel), std::vector<int>{0});
  EXPECT_EQ(MarsCtrl::Instance->last_play_effect(), 902);
  // The upgrade cost all of the experience, 100 - 100 = 0, so the reminder has nothing left to
  // point at.
  ASSERT_TRUE(RunUntil([&] { return Remind(RemindName::ShengShou) == 0; })) << "the experience went back to 0";

  // Furnace 1 filled for 30 s of server time counts down; quick refining costs one step. The
  // tab is open before the fill, and its answer is awaited with the clocks held, so the 30 s
  // are not spent while the tab loads or the answer travels.
  ASSERT_TRUE(open_at(TabIndex::hun_lu));
  ASSERT_EQ(Mars({{"fill_furnace", {{"position", 1}, {"seconds", 30}}}}), "ok 1");
  // Await holds the clocks, where RunUntil would let them run. The furnace list counts from 0, so
  // entry 0 is position 1, and it is tested for existence before it is read.
  ASSERT_TRUE(Await([&] { return !model().GetHolyBeastFurnaceList().empty() && !model().GetHolyBeastFurnaceList()[0].empty(); }));
  BaseGrid* furnaces = view.hun_lu_.lian_hua_grid.get();
  ASSERT_NE(furnaces, nullptr);
  // Positions count from 1 and grid cells from 0, hence the subtraction. Null is returned when the
  // cell or the named widget is missing.
  auto cell_w = [&](int position, const char* name) -> Node* {
    BaseRender* c = furnaces->GetCell(position - 1);
    // For a null cell the iterator is a value-initialised one. decltype does not evaluate its
    // operand, so nothing is dereferenced, and the next line tests the cell first and does not
    // compare that iterator.
    auto it = c ? c->node_t_list.find(name) : decltype(c->node_t_list.end()){};
    return c && it != c->node_t_list.end() ? it->second.get() : nullptr;
  };
  ASSERT_TRUE(Await([&] { return text(cell_w(1, "rich_lian_hua_desc")).find("00:00:") != std::string::npos; }));
  // The text is remembered and any change to it counts as ticking, so the check does not depend on
  // which second was shown first.
  const std::string first = text(cell_w(1, "rich_lian_hua_desc"));
  ASSERT_TRUE(RunUntil([&] { return text(cell_w(1, "rich_lian_hua_desc")) != first; }, 5)) << "counting down from " << first;
  EXPECT_TRUE(view.IsLianHuaCounting(1));
  ASSERT_TRUE(XUI::SimulateClick(cell_w(1, "btn_quick_lian_hua")));
  Alert* quick = view.hun_lu_.quick_alert.get();
  ASSERT_NE(quick, nullptr);
  // The button must be in the node list before the click below, since at() throws for a missing
  // name.
  ASSERT_TRUE(RunUntil([&] { return quick->IsOpen() && quick->node_t_list.count("btn_alert_ok"); }));
  // The expected text uses the price entry for 29, not 30, because the countdown has already moved
  // on from its starting value.
  EXPECT_EQ(quick->GetLableString(), Language::Instance->Format("Mars", "QuickLianhua", MarsData::GetQuickLianHuaCfg(29)));
  ASSERT_TRUE(XUI::SimulateClick(quick->node_t_list.at("btn_alert_ok").get()));
  // The extract button replaces the countdown when the refining is done, so its visibility marks
  // the answer.
  ASSERT_TRUE(RunUntil([&] { return cell_w(1, "btn_lian_hua_extract")->isVisible(); }));
  EXPECT_EQ(holy_reqs(HolyBeastSysOperType::QuickFurnace), std::vector<int>{1});
  EXPECT_FALSE(view.IsLianHuaCounting(1));
  EXPECT_NE(text(cell_w(1, "rich_lian_hua_desc")).find(ItemData::Instance->GetItemName(8741)), std::string::npos);
  // The amount is taken before extracting, so the check is on the gain of 2 and holds for whatever
  // the bag contained.
  const int64_t held = ItemData::Instance->GetItemNumInBagById(8741);
  ASSERT_TRUE(XUI::SimulateClick(cell_w(1, "btn_lian_hua_extract")));
  ASSERT_TRUE(RunUntil([&] { return ItemData::Instance->GetItemNumInBagById(8741) == held + 2; })) << "the reward reaches the bag";
  ASSERT_TRUE(RunUntil([&] { return cell_w(1, "btn_lian_hua_add")->isVisible(); })) << "the furnace is empty again";

  // A furnace the devserver keeps refining past its end is asked for once, not every second.
  const size_t asked = holy_reqs(HolyBeastSysOperType::ReqData).size();
  // end_time sets the end itself, where "seconds" above set a duration. A value of 5 lies in the
  // past, so this furnace is overdue as soon as it arrives.
  ASSERT_EQ(Mars({{"fill_furnace", {{"position", 2}, {"end_time", 5}}}}), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return holy_reqs(HolyBeastSysOperType::ReqData).size() == asked + 1; }));
  // Leaves time for repeats: asking once a second would have raised the count by several before
  // the final comparison.
  Advance(5);
  ASSERT_TRUE(RunUntil([&] { return model().GetHolyBeastFurnaceList().size() >= 2; }));
  EXPECT_EQ(holy_reqs(HolyBeastSysOperType::ReqData).size(), asked + 1);
  ASSERT_EQ(Mars({{"furnace_list", nlohmann::json::array({"", ""})}}), "ok 1");

  // Divine power: position 4 with its cost in the bag shows its dot; the upgrade draws level 1.
  ASSERT_EQ(Mars({{"shen_li_level_list", std::vector<int>(12, 0)}}), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return model().GetHolyBeastShenLiLevelList().size() == 12; }));
  ASSERT_EQ(Control("/dev/give?account=" + account() + "&item=8751"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return ItemData::Instance->GetItemNumInBagById(8751) >= 1; }));
  ASSERT_TRUE(open_at(TabIndex::shen_li));
  BaseGrid* positions = view.shen_li_.grid.get();
  ASSERT_NE(positions, nullptr);
  auto pos_w = [&](int position, const char* name) -> Node* {
    BaseRender* c = positions->GetCell(position - 1);
    if (!c) return nullptr;
    // A widget may carry the plain name or the name with "_s", so both are tried, the plain one
    // first.
    for (const std::string& n : {std::string(name), std::string(name) + "_s"})
      if (auto it = c->node_t_list.find(n); it != c->node_t_list.end()) return it->second.get();
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return pos_w(4, "img_shen_li_remind") && pos_w(4, "img_shen_li_remind")->isVisible(); }));
  EXPECT_TRUE(RunUntil([&] { return view.GetTabbar()->GetRemindByIndex(TabIndex::shen_li); }));
  positions->SelectCellByIndex(3);
  // Grid index 3 is position 4, the position that was given its cost.
  ASSERT_EQ(view.shen_li_.select_pos, 4);
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_shen_li_up")));
  ASSERT_TRUE(RunUntil([&] { return model().GetShenLiLevel(4) == 1; }));
  // One request, with the position counted from 1.
  EXPECT_EQ(holy_reqs(HolyBeastSysOperType::UPDFLevel), std::vector<int>{4});
  ASSERT_TRUE(RunUntil([&] { return text(pos_w(4, "rich_shen_li_level")).find("1级") != std::string::npos; }));
  EXPECT_NE(text(view.GetWidget("rich_shen_li_name")).find("1级"), std::string::npos);
}

// Selecting, activating and wearing follow each other here, because the wear section appears only
// once the illusion is active. The popup at the end then adds up the attributes that these steps
// earned.
TEST_F(MarsWorld, TheIllusionTabActivatesAndWearsOnTheDevserver) {
  // The scenario's role: 28 stars worn, the first illusion's item in the bag.
  ASSERT_TRUE(EnterWorld({.account = "mars6", .scenario = DevScenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  ASSERT_TRUE(RunUntil([&] {
    // The stars are derived from worn equipment and the item comes with the bag, so the wait
    // covers both before the tab opens.
    return model().IsMarOpen() && MarsData::GetEquipStars() == 28 && ItemData::Instance->GetItemNumInBagById(8711) == 1;
  }));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Mars, TabIndex::mars_lllusion));
  MarsView& view = *MarsCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] {
    return view.IsOpen() && view.IsLoadedIndex(TabIndex::mars_lllusion) && view.GetLllusionList() &&
           view.GetLllusionList()->GetCount() == 4;
  }));
  Advance(0.1);
  ListView& list = *view.GetLllusionList();
  auto row_widget = [&](int row, const char* name) -> Node* {
    BaseRender* r = list.GetItemAt(row);
    // The name is looked up with count first, because operator[] on a map would insert an empty
    // entry for a missing widget.
    return r && r->node_t_list.count(name) ? r->node_t_list[name].get() : nullptr;
  };
  auto label = [&](const char* name) -> Label* { return dynamic_cast<Label*>(view.GetWidget(name)); };
  // This row was selected by the tab itself; the test has not touched the list yet.
  EXPECT_EQ(model().GetlllusionCurSelected(), 1) << "the item illusion can be activated";
  ASSERT_NE(row_widget(1, "img_remind"), nullptr);
  EXPECT_TRUE(row_widget(1, "img_remind")->isVisible());
  // The star illusion: 28 of 30 stars, in red.
  list.SelectIndex(3);
  ASSERT_NE(label("text_zb_starlv_num"), nullptr);
  EXPECT_EQ(label("text_zb_starlv_num")->getString(), "28/30");
  // Red is recognised by its red channel exceeding the green one, which leaves the exact shade
  // open.
  EXPECT_GT(label("text_zb_starlv_num")->getTextColor().r, label("text_zb_starlv_num")->getTextColor().g);

  // Activating the item illusion: the devserver's answer shows the wear section.
  list.SelectIndex(1);
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_lllusion_action")));
  ASSERT_TRUE(RunUntil([&] { return model().GetLllusionState(1) == 1; }));
  const auto activate = Received("CSMarsLllusionOperate").back()["fields"];
  EXPECT_EQ(activate["opType"], 1);
  EXPECT_EQ(activate["opIndex"], 1);
  ASSERT_TRUE(RunUntil([&] { return view.GetWidget("layout_huan_hua")->isVisible(); }));
  // An illusion can be activated once, so its action button is disabled while the wear section
  // takes over.
  EXPECT_FALSE(dynamic_cast<Widget*>(view.GetWidget("btn_lllusion_action"))->isEnabled());
  // Wearing it moves the worn mark onto it.
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_lllusion")));
  // The illusion at index 1 has model id 11, distinct from the id 1 that grade 1's look gives in
  // the refining test.
  ASSERT_TRUE(RunUntil([&] { return model().GetMarsModelId() == 11; }));
  const auto wear = Received("CSMarsLllusionOperate").back()["fields"];
  EXPECT_EQ(wear["opType"], 2);
  EXPECT_EQ(wear["opIndex"], 1);
  // The same opType 2 and opIndex 1 also wear grade 1's look; operViewType 2 is what makes this
  // request mean the illusion.
  EXPECT_EQ(wear["operViewType"], 2);
  ASSERT_TRUE(RunUntil([&] { return view.GetWidget("img_tick")->isVisible(); }));
  ASSERT_TRUE(RunUntil([&] { return row_widget(1, "img_is") && row_widget(1, "img_is")->isVisible(); }));

  auto file = std::filesystem::path(data_dir()) / "mars_lllusion_tab.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "mars_lllusion_tab.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

  // The all-attributes popup, opened by name, sums the illusion with refining level 11 by kind:
  // the companion's kind 9 is the illusion's 30 and the level's 220 in one row.
  ASSERT_EQ(Mars({{"mars_level", 11}}), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return model().GetLianTiLevel() == 11; }));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MarsAllPro));
  MarsViewAllRro& pop = *MarsCtrl::Instance->GetAllProView();
  // The two lists are null until the popup has loaded, so they are part of the wait.
  ASSERT_TRUE(RunUntil([&] { return pop.IsOpen() && pop.GetPetAttrList() && pop.GetRoleAttrList(); }));
  Advance(0.1);
  EXPECT_EQ(pop.GetRoleAttrList()->GetCount(), 1);
  int kind9_rows = 0;
  double kind9 = 0;
  for (const ViewValue& v : pop.GetPetAttrList()->GetDataList())
    if (const auto* row = v.AsObject<AttrShowRow>(); row && row->type == 9) {
      // Rows are counted as well as read. Without merging there would be two rows, 30 and 220, and
      // the value alone would just show the last one.
      ++kind9_rows;
      kind9 = row->value;
    }
  EXPECT_EQ(kind9_rows, 1);
  // One row holding 30 + 220 = 250. The values are doubles, hence the comparison with rounding
  // tolerance.
  EXPECT_DOUBLE_EQ(kind9, 250);
}

}  // namespace
