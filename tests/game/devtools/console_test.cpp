#include "devtools_host.h"
#include "game/gm/gm_view.h"
#include "runtime/time_service.h"

namespace {
class ConsoleTest : public DevToolsHost {
 protected:
  void SetUp() override { MakeCtrls(); }
};

TEST_F(ConsoleTest, MemOverlayOnOffAndUnknownArguments) {
  ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/cmd mem on");
  EXPECT_TRUE(SentChat().empty());
  Advance(1);
  ASSERT_NE(cmd_->GetMemoryInfoPanel(), nullptr);
  EXPECT_EQ(cmd_->GetMemoryInfoPanel()->getParent(), scene().GetRenderGroup(GRQ_UI_UP));
  cmd_->Cmd("mem clsf");
  EXPECT_NE(cmd_->GetMemoryInfoPanel(), nullptr);
  cmd_->Cmd("mem off");
  EXPECT_EQ(cmd_->GetMemoryInfoPanel(), nullptr);
  Advance(2);
  EXPECT_EQ(cmd_->GetMemoryInfoPanel(), nullptr);
}

TEST_F(ConsoleTest, BuiltinsAndTable) {
  EXPECT_EQ(cmd_->GetCmdOrder().size(), 33u);
  EXPECT_EQ(cmd_->GetCmdHelp("stop"), "__stop game");
  ClearLog();
  cmd_->Cmd("texture with more words");
  EXPECT_TRUE(LogHas("TextureCache:"));
  cmd_->Cmd("fps on");
  EXPECT_TRUE(FrameStats::IsShown());
  cmd_->Cmd("fps");
  EXPECT_FALSE(FrameStats::IsShown());
  size_t lines = logging::CapturedCount("");
  cmd_->Cmd("nosuchcommand on");
  cmd_->Cmd("");
  EXPECT_EQ(logging::CapturedCount(""), lines);
  cmd_->Cmd("error");
  EXPECT_TRUE(LogHas("console command error failed"));
}

TEST_F(ConsoleTest, AddChatOnTwiceRunsOneFiller) {
  cmd_->Cmd("addchat on");
  cmd_->Cmd("addchat on");
  Advance(1.0);
  size_t n = chat_->GetSystemLines().size();
  EXPECT_GE(n, 9u);
  EXPECT_LE(n, 11u);
  cmd_->Cmd("addchat off");
  Advance(1.0);
  EXPECT_EQ(chat_->GetSystemLines().size(), n);
}

TEST_F(ConsoleTest, CreateRoleKeepsTestRolesNearTheMainRole) {
  SceneObjVo me;
  me.obj_id = 1;
  me.pos_x = 100;
  me.pos_y = 100;
  Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, me));
  cmd_->Cmd("createRole 5");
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
  for (SceneObj* o : Scene::Instance->GetRoleList()) EXPECT_LE(std::abs(o->GetVo().pos_x - 100), 20);
}

TEST_F(ConsoleTest, ReloadRefusesPathsOutsideTheAssets) {
  for (const char* p : {"../etc/passwd", "/etc/passwd", "scripts/../../x", "scripts//x", "C:/x", ""})
    EXPECT_FALSE(ClientCmdCtrl::IsSafeModulePath(p)) << p;
  EXPECT_TRUE(ClientCmdCtrl::IsSafeModulePath("scripts/config/auto_new/funopen_auto"));
  ClearLog();
  cmd_->Cmd("reload ..\\..\\secret");
  EXPECT_TRUE(LogHas("refused to reload ../../secret"));
}

TEST_F(ConsoleTest, DevelopmentOffRunsNothing) {
  Settings::Set("development", "false");
  cmd_->Cmd("addchat on");
  Advance(0.5);
  EXPECT_TRUE(chat_->GetSystemLines().empty());
  ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/cmd createRole 5");
  EXPECT_FALSE(cmd_->IsOpenClientRole());
  EXPECT_EQ(SentChat(), std::vector<std::string>{"10:/cmd createRole 5"});
  chat_->GetGmView()->Open(std::nullopt);
  EXPECT_FALSE(chat_->GetGmView()->IsOpen());
  chat_->GetGmView()->OnClickBtn(1);
  EXPECT_EQ(SentChat().size(), 1u);
}

TEST_F(ConsoleTest, ChatPrefixesAndEmptyText) {
  ChatMsgInput::SendTextMsg(CHANNEL_TYPE::NEAR, "/gm 1:@level 9");
  cmd_->Cmd("/gm @move 3");
  EXPECT_EQ(SentChat(), (std::vector<std::string>{"10:@level 9", "10:@move 3"}));
  EXPECT_FALSE(chat_->SendChannelChat(CHANNEL_TYPE::NEAR, ""));
  EXPECT_EQ(SentChat().size(), 2u);
}

TEST_F(ConsoleTest, GmPanelCommands) {
  GmView& gm = *chat_->GetGmView();
  vo_->GetMainRoleVo().attrs.Set(OBJ_ATTR::CREATURE_LEVEL, 99);
  gm.OnClickBtn(17);
  // 5 March 2024 12:00 in the server's zone.
  TimeService::Instance->SyncServerTime(1709611200);
  gm.OnClickBtn(21);
  gm.OnClickBtn(15);
  gm.OnClickBtnTwo(5);  // nothing chosen
  gm.SetSelectedItem(123);
  gm.OnClickBtnTwo(5);
  EXPECT_EQ(SentChat(), (std::vector<std::string>{"1:@level 100", "1:@time 2024 3 5 23 59 55", "1:@move 346",
                                                  "1:@make 123 5"}));
  gm.OnClickBtn(22);
  EXPECT_EQ(std::get<bool>(PlatformAdapter::GetShareValueByKey("save_close_guide")), true);
  gm.OnClickBtn(22);
  EXPECT_EQ(std::get<bool>(PlatformAdapter::GetShareValueByKey("save_close_guide")), false);
  gm.OnClickBtn(19);
  EXPECT_TRUE(FrameStats::IsShown());
  gm.OnClickBtn(19);
  EXPECT_FALSE(FrameStats::IsShown());
}
}  // namespace
