/*
 * Runs console commands and GM panel buttons and checks what they leave behind: log lines, scene
 * objects, overlays and sent chat. Commands go straight to the controller through Cmd or arrive as
 * chat text starting with "/cmd". SentChat lists the sent lines as channel number, colon and text,
 * so a command handled locally must not show up there. Several tests depend on settings or tables
 * that are shared by the whole program.
 */
#include "devtools_host.h"
#include "game/chat/chat_msg_input.h"
#include "game/common/view_def.h"
#include "config/tables/item_tables.h"
#include "game/gm/gm_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "protocol/chat_msg.h"
#include "runtime/ui/chinese_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/time_service.h"

namespace {
class ConsoleTest : public DevToolsHost {
 protected:
  // The controllers must exist before a test body runs, because the tests use cmd_ and chat_
  // without checking them.
  void SetUp() override { MakeCtrls(); }
};

TEST_F(ConsoleTest, MemOverlayOnOffAndUnknownArguments) {
  ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/cmd mem on");
  EXPECT_TRUE(SentChat().empty());
  Advance(1);
  ASSERT_NE(cmd_->GetMemoryInfoPanel(), nullptr);
  EXPECT_EQ(cmd_->GetMemoryInfoPanel()->getParent(), scene().GetRenderGroup(GRQ_UI_UP));
  // An argument the command doesn't know leaves the panel as it was.
  cmd_->Cmd("mem clsf");
  EXPECT_NE(cmd_->GetMemoryInfoPanel(), nullptr);
  cmd_->Cmd("mem off");
  EXPECT_EQ(cmd_->GetMemoryInfoPanel(), nullptr);
  // Two more seconds show that no leftover timer brings the panel back.
  Advance(2);
  EXPECT_EQ(cmd_->GetMemoryInfoPanel(), nullptr);
}

TEST_F(ConsoleTest, BuiltinsAndTable) {
  EXPECT_EQ(cmd_->GetCmdOrder().size(), 36u);
  EXPECT_EQ(cmd_->GetCmdHelp("browse"), "__look a role up \"browse <role name>\"");
  EXPECT_EQ(cmd_->GetCmdHelp("stop"), "__stop game");
  // The names of missing images over their stand-ins, for review.
  cmd_->Cmd("imgname on");
  EXPECT_TRUE(ShowImageNames());
  cmd_->Cmd("imgname off");
  EXPECT_FALSE(ShowImageNames());
  ClearLog();
  cmd_->Cmd("texture with more words");
  EXPECT_TRUE(LogHas("TextureCache:"));
  cmd_->Cmd("fps on");
  EXPECT_TRUE(FrameStats::IsShown());
  // Without "on" the command hides the counter.
  cmd_->Cmd("fps");
  EXPECT_FALSE(FrameStats::IsShown());
  // An empty filter counts all captured lines, so an unknown or empty command must add no log line
  // at all.
  size_t lines = logging::CapturedCount("");
  cmd_->Cmd("nosuchcommand on");
  cmd_->Cmd("");
  EXPECT_EQ(logging::CapturedCount(""), lines);
  // The command's failure is caught and logged, and Cmd returns normally.
  cmd_->Cmd("error");
  EXPECT_TRUE(LogHas("console command error failed"));
}

TEST_F(ConsoleTest, AddChatOnTwiceRunsOneFiller) {
  cmd_->Cmd("addchat on");
  cmd_->Cmd("addchat on");
  Advance(1.0);
  size_t n = SystemLines().size();
  // One filler adds about ten lines in a second; a second one running beside it would give about
  // twenty.
  EXPECT_GE(n, 9u);
  EXPECT_LE(n, 11u);
  cmd_->Cmd("addchat off");
  Advance(1.0);
  EXPECT_EQ(SystemLines().size(), n);
}

TEST_F(ConsoleTest, CreateRoleKeepsTestRolesNearTheMainRole) {
  SceneObjVo me;
  me.obj_id = 1;
  me.pos_x = 100;
  me.pos_y = 100;
  Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, me));
  cmd_->Cmd("createRole 5");
  // Test ids count up from 30001, so five roles end at 30005, and 30006 must not exist.
  EXPECT_EQ(cmd_->GetTestNewObjd(), 30005);
  Step(kFrameSeconds);
  for (int64_t id = 30001; id <= 30005; ++id) {
    SceneObj* o = Scene::Instance->GetObjectByObjId(id);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetVo().name, std::to_string(id));
    EXPECT_LE(std::abs(o->GetVo().pos_x - 100), 9);
  }
  EXPECT_EQ(Scene::Instance->GetObjectByObjId(30006), nullptr);
  RunFrames(20);
  // The roles may have moved by now, so the allowed distance from the main role's x of 100 grows
  // from 9 to 20.
  for (SceneObj* o : Scene::Instance->GetRoleList()) EXPECT_LE(std::abs(o->GetVo().pos_x - 100), 20);
}

TEST_F(ConsoleTest, ReloadRefusesPathsOutsideTheAssets) {
  // The refused forms are parent steps at the start or in the middle, a leading slash, an empty
  // segment, a drive letter and an empty path.
  for (const char* p : {"../etc/passwd", "/etc/passwd", "scripts/../../x", "scripts//x", "C:/x", ""})
    EXPECT_FALSE(ClientCmdCtrl::IsSafeModulePath(p)) << p;
  EXPECT_TRUE(ClientCmdCtrl::IsSafeModulePath("scripts/config/auto_new/funopen_auto"));
  ClearLog();
  // Backslashes are turned into slashes before the check, as the logged path shows, so both
  // spellings of a parent step are refused.
  cmd_->Cmd("reload ..\\..\\secret");
  EXPECT_TRUE(LogHas("refused to reload ../../secret"));
}

TEST_F(ConsoleTest, DevelopmentOffRunsNothing) {
  Settings::Set("development", "false");
  cmd_->Cmd("addchat on");
  Advance(0.5);
  EXPECT_TRUE(SystemLines().empty());
  ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/cmd createRole 5");
  EXPECT_FALSE(cmd_->IsOpenClientRole());
  // With development off the text isn't taken as a command but goes out as ordinary world chat,
  // where 10 is the channel.
  EXPECT_EQ(SentChat(), std::vector<std::string>{"10:/cmd createRole 5"});
  chat_->GetGmView()->Open(std::nullopt);
  EXPECT_FALSE(chat_->GetGmView()->IsOpen());
  chat_->GetGmView()->OnClickBtn(1);
  // The count is still the one line sent above, so the button on the closed panel sent nothing.
  EXPECT_EQ(SentChat().size(), 1u);
}

TEST_F(ConsoleTest, ChatPrefixesAndEmptyText) {
  // The chat input's "/gm type:command" goes out as a GM command; the console's "/gm" line is a
  // world chat line.
  ChatMsgInput::SendTextMsg(CHANNEL_TYPE::NEAR, "/gm 1:@level 9");
  cmd_->Cmd("/gm @move 3");
  // GM requests are a message type of their own and don't appear in SentChat, which is why that
  // list holds only the console's line.
  const auto gm = sink_->Sent<CSGmCommandReq>();
  ASSERT_EQ(gm.size(), 1u);
  EXPECT_EQ(gm[0].cmd_type, "1");
  EXPECT_EQ(gm[0].cmd, "@level 9");
  EXPECT_EQ(SentChat(), (std::vector<std::string>{"10:@move 3"}));
  // Empty text is refused with false, and the count below confirms that nothing was sent.
  EXPECT_FALSE(chat_->SendChannelChat(CHANNEL_TYPE::NEAR, ""));
  EXPECT_EQ(SentChat().size(), 1u);
}

TEST_F(ConsoleTest, GmPanelCommands) {
  GmView& gm = *chat_->GetGmView();
  // The level button asks for one level above the current one, so 99 gives "@level 100".
  vo_->GetMainRoleVo().attrs.Set(OBJ_ATTR::CREATURE_LEVEL, 99);
  gm.OnClickBtn(17);
  // 5 March 2024 12:00 in the server's zone.
  TimeService::Instance->SyncServerTime(1709611200);
  // The time button keeps the server's date and jumps to five seconds before midnight, so noon on
  // 5 March becomes 23 59 55 of the same day.
  gm.OnClickBtn(21);
  gm.OnClickBtn(15);
  gm.OnClickBtnTwo(5);  // nothing chosen
  ItemConfigRecord row;
  row.id = 123;
  row.type = ItemType::itBaseEquip;
  // StdItems is global: it holds this single item while the two lists are used, and is reset
  // afterwards so that later tests don't see it.
  StdItems = std::make_shared<const ItemRowTable>(ItemRowTable{{123, row}});
  gm.OnSelectDownBoxList(1);
  gm.OnSelectDownBoxList2(1);
  gm.OnClickBtnTwo(5);
  StdItems.reset();
  // Five clicks give four lines, because the one made before an item was chosen sends nothing.
  EXPECT_EQ(SentChat(), (std::vector<std::string>{"1:@level 100", "1:@time 2024 3 5 23 59 55", "1:@move 346",
                                                  "1:@make 123 5"}));
  gm.OnClickBtn(22);
  EXPECT_EQ(std::get<bool>(PlatformAdapter::GetShareValueByKey("save_close_guide")), true);
  // The second click flips the stored flag back to false.
  gm.OnClickBtn(22);
  EXPECT_EQ(std::get<bool>(PlatformAdapter::GetShareValueByKey("save_close_guide")), false);
  gm.OnClickBtn(19);
  EXPECT_TRUE(FrameStats::IsShown());
  gm.OnClickBtn(19);
  EXPECT_FALSE(FrameStats::IsShown());
}
TEST_F(ConsoleTest, ReloadShowsThePathAndOpenWindowsReloadTheirLayouts) {
  cmd_->Cmd("reload scripts\\gameui\\config\\alert_ui_cfg");
  EXPECT_EQ(SystemHint::Instance->GetShownCount(), 1u);
  cmd_->Cmd("reload scripts/gameui/config/no_such_ui_cfg");
  EXPECT_TRUE(LogHas("reload of scripts/gameui/config/no_such_ui_cfg failed"));
  // A failed reload is only logged; the count stays at the one hint from the reload that worked.
  EXPECT_EQ(SystemHint::Instance->GetShownCount(), 1u);

  ViewManager::Instance->Open(ViewName::GmView);
  RunFrames(5);
  GmView& gm = *chat_->GetGmView();
  // The panel must be loaded first, or the missing root node checked below would prove nothing.
  ASSERT_TRUE(gm.IsLoaded());
  KeyRelease(47);
  Advance(0.6);
  EXPECT_EQ(gm.GetRootNode(), nullptr);  // released; the next open reads the layout afresh
}

// A null node or one of another type gives an empty string, so a missing widget fails the
// comparison instead of crashing.
std::string RichString(Node* n) {
  std::string s;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) s += e.text;
  return s;
}

TEST_F(ConsoleTest, GmPanelWindowGridAndReopenedSceneLine) {
  vo_->GetMainRoleVo().attrs.Set(OBJ_ATTR::CREATURE_LEVEL, 99);
  scene_model_->ChangeScene(5, 77, "test");
  ViewManager::Instance->Open(ViewName::GmView);
  RunFrames(5);
  GmView& gm = *chat_->GetGmView();
  ASSERT_TRUE(gm.IsOpen());
  ASSERT_TRUE(gm.IsLoaded());
  Node* grid = gm.GetWidget("layout_gm");
  ASSERT_NE(grid, nullptr);
  auto* level_btn = dynamic_cast<Button*>(grid->getChildByName("gm_btn_17"));
  ASSERT_NE(level_btn, nullptr);
  // Works out to x = 200 and y = 225.
  EXPECT_EQ(level_btn->getPosition(), Vec2(80 + 1 * 120, 450 - 5 * 45));
  EXPECT_EQ(level_btn->getLocalZOrder(), 999);
  EXPECT_EQ(grid->getChildByName("gm_btn_28"), nullptr);
  TapNode(level_btn);
  EXPECT_EQ(SentChat(), std::vector<std::string>{"1:@level 100"});
  EXPECT_EQ(dynamic_cast<Button*>(gm.GetWidget("btn_prop_3"))->getTitleText(), "发送指令");
  ASSERT_NE(gm.GetTestBar(), nullptr);
  EXPECT_EQ(gm.GetTestBar()->GetView()->getParent(), grid);
  EXPECT_EQ(gm.GetTestBar()->GetView()->getChildrenCount(), 3u);  // one image per character
  EXPECT_EQ(RichString(gm.GetWidget("rich_scene_id")), "Scene:5 FB:77");

  gm.Close();
  // After two seconds closed the panel still has its widgets, so the reopened one is read without
  // running frames. Its line now shows FB:0, although the scene wasn't changed in between.
  Advance(2);
  ViewManager::Instance->Open(ViewName::GmView);
  EXPECT_EQ(RichString(gm.GetWidget("rich_scene_id")), "Scene:5 FB:0");
  gm.Close();
  Advance(5.1);
  EXPECT_EQ(gm.GetTestBar(), nullptr);  // released with the panel
}
}  // namespace
