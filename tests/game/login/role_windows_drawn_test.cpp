// The role windows on the window base: opened by the login controller from the server's role
// list, they show the logic's state, and their buttons create, pick, enter, delete and return.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/common/alert.h"
#include "game/login/login_store.h"
#include "game/login/login_window_host.h"
#include "game/login/role_create_view.h"
#include "game/login/role_select_view.h"
#include "platform/render/software_renderer.h"
#include "runtime/ui/list_view.h"
#include "support/net_temp_dir.h"

namespace {

RoleListVo Role(int64_t id, std::string name, int transfer = 0, std::string guild = "") {
  RoleListVo r;
  r.role_id = id;
  r.role_name = std::move(name);
  r.prof = 1;
  r.transfer = transfer;
  r.level = 42;
  r.guild_name = std::move(guild);
  return r;
}

class RoleWindows : public LoginWindowHost {
 protected:
  RoleWindows() {
    SdkManager::Instance->show_user_agreement = true;
    ServerInfo info;
    info.server_time = 1700000000;
    ServerRecord r;
    r.id = r.key_id = 7;
    r.name = "七服";
    r.ip = "127.0.0.1";
    r.port = 7001;
    info.server_list.push_back(r);
    GLOBAL_CONFIG.server_info = info;
    // Signed in and connected, with the server choice on screen.
    ctrl->StartLogin();
    RunFrames(2);
    TapNode(account_view().GetWidget("img_hook_bg"));
    static_cast<EditBox*>(account_view().GetWidget("edit_idinput_1"))->setText("dev1");
    TapNode(account_view().GetWidget("layout_btn_login"));
    RunFrames(2);
    Step(10);  // the clock past the creation cooldown, before the login waits for its answer
    ConnectSink();
    // The host loads no client tables: the names are drawn from these.
    RandomNameCfg names;
    names.male_first = names.common_first = {"李", "王", "赵"};
    names.male_last = names.common_last = {"一", "二", "三"};
    names.female_first = {"张小", "陈小"};
    create().logic().SetNameCfg(names);
  }

  RoleCreateView& create() { return static_cast<RoleCreateView&>(*ctrl->GetRoleCreateView()); }
  CombineSelectRoleView& select() { return static_cast<CombineSelectRoleView&>(*ctrl->GetRoleSelectView()); }
  bool ServerListShown() { return Shown(login_view().GetWidget("layout_total_server")); }

  void RoleList(std::vector<RoleListRecord> roles) {
    SCRoleListAck ack;
    ack.role_count = static_cast<int32_t>(roles.size());
    ack.role_list = std::move(roles);
    sink().Inject(ack);
    Step(kFrameSeconds);
    RunFrames(2);
  }
  void OpenSelectWith(std::vector<RoleListVo> roles) {
    user().ClearRoleList();
    for (const RoleListVo& r : roles) user().AddRole(r);
    ctrl->DoOpenCombineSelectRoleView();
    RunFrames(2);
  }
  CSRoleSelectViewRender* Slot(int i) { return static_cast<CSRoleSelectViewRender*>(select().role_list()->GetItemAt(i)); }
  Node* SlotWidget(int i, const char* name) { return Slot(i)->node_t_list[name].get(); }
  std::vector<int> Rings() {
    std::vector<int> out;
    for (int i = 1; i <= select().role_list()->GetCount(); ++i)
      if (Shown(SlotWidget(i, "img_select_effect"))) out.push_back(i);
    return out;
  }
  std::string Badge(int i) { return static_cast<ImageView*>(SlotWidget(i, "img_select_role"))->getTexturePath(); }
  EditBox* NameBox() { return create().name_box(); }
};

TEST_F(RoleWindows, NoRoleOpensCreationThatCreatesTheTypedNameAndLogsItIn) {
  ASSERT_TRUE(ServerListShown());
  RoleList({});
  ASSERT_TRUE(create().IsOpen());
  EXPECT_TRUE(create().IsLoaded()) << "built inside Open";
  EXPECT_TRUE(Shown(create().GetWidget("layout_role_create")));
  EXPECT_FALSE(ServerListShown());
  // A male soldier, whatever buttons the layout holds for other choices.
  Node* soldier = create().figure(1);
  ASSERT_NE(soldier, nullptr);
  EXPECT_TRUE(Shown(soldier));
  EXPECT_EQ(soldier->getTag(), RoleCreateView::kFigureTag);
  for (const char* hidden : {"btn_prof1", "btn_prof2", "btn_prof3", "btn_man", "btn_woman", "img_select_prof_eff", "img_select_six_eff"})
    EXPECT_FALSE(Shown(create().GetWidget(hidden))) << hidden;
  ASSERT_NE(NameBox(), nullptr);
  EXPECT_FALSE(NameBox()->getText().empty()) << "a drawn name";
  EXPECT_EQ(NameBox()->getText(), create().logic().name_text());

  // An emptied box is refused; a typed name (after the cooldown) is the one sent.
  NameBox()->setText("");
  TapNode(create().GetWidget("btn_enter"));
  EXPECT_EQ(Reminds().back(), Text("Login", "EditName"));
  EXPECT_EQ(sink().SentCount(CSCreateRoleReq::kMsgType), 0u);
  Step(RoleCreateLogic::kClickCooldown);
  NameBox()->setText("新角色");
  TapNode(create().GetWidget("btn_enter"));
  Step(kFrameSeconds);
  auto sent = sink().Sent<CSCreateRoleReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "新角色");
  EXPECT_EQ(sent[0].prof, 1);
  EXPECT_EQ(sent[0].sex, 0);

  // The random-name button puts a new name in the box and lifts the cooldown.
  TapNode(create().GetWidget("btn_random"));
  EXPECT_EQ(NameBox()->getText(), create().logic().name_text());

  // Accepted: the window closes and the new list logs the new role in at once.
  SCCreateRoleAck ack;
  ack.role_id = 901;
  sink().Inject(ack);
  Step(kFrameSeconds);
  EXPECT_FALSE(create().IsOpen());
  EXPECT_EQ(sink().SentCount(CSRoleListReq::kMsgType), 1u);
  RoleList({RoleListRecord{900, "旧角色", 1, 0, 10}, RoleListRecord{901, "新角色", 1, 0, 1}});
  ASSERT_TRUE(sink().SentLast<CSLoginRoleReq>().has_value());
  EXPECT_EQ(sink().SentLast<CSLoginRoleReq>()->role_id, 901);
  EXPECT_FALSE(select().IsOpen());
}

TEST_F(RoleWindows, ReturnFromCreationGoesToTheServerListOrTheSelection) {
  RoleList({});
  TapNode(create().GetWidget("btn_return"));
  RunFrames(1);
  EXPECT_TRUE(create().IsOpen()) << "a return only hides the window";
  EXPECT_FALSE(Shown(create().GetWidget("layout_role_create")));
  EXPECT_TRUE(ServerListShown());
  EXPECT_FALSE(net().IsGameServerConnected());

  // Opened again it shows itself; with a role on the account the return leads to the selection.
  ctrl->DoOpenCreateRoleView();
  EXPECT_TRUE(Shown(create().GetWidget("layout_role_create")));
  EXPECT_FALSE(NameBox()->getText().empty());
  user().AddRole(Role(5, "甲"));
  TapNode(create().GetWidget("btn_return"));
  RunFrames(2);
  EXPECT_TRUE(select().IsOpen());
  EXPECT_TRUE(Shown(select().GetWidget("layout_role_select")));
  EXPECT_FALSE(ServerListShown());
}

TEST_F(RoleWindows, SelectionShowsSlotsRingsBadgesAndTheStoredRole) {
  login_store::last_select_role.Write(int64_t{2});
  OpenSelectWith({Role(1, "甲"), Role(2, "乙", 3)});
  ASSERT_TRUE(select().IsOpen());
  ASSERT_NE(select().role_list(), nullptr);
  ASSERT_EQ(select().role_list()->GetCount(), 3);
  EXPECT_FALSE(ServerListShown());

  // Slot 3 is empty; the stored role (slot 2, a transferred taoist) is picked and ringed.
  EXPECT_TRUE(Shown(SlotWidget(3, "img_create_role")));
  EXPECT_FALSE(Shown(SlotWidget(3, "layout_role_info")));
  EXPECT_EQ(Rings(), std::vector<int>{2});
  EXPECT_EQ(static_cast<Label*>(SlotWidget(2, "lab_role_name"))->getString(), "乙");
  const std::string taoist = Language::Instance->TextAt({"RoleView", "RoleProfType", 3});
  EXPECT_NE(static_cast<Label*>(SlotWidget(2, "lab_role_lv"))->getString().find(taoist), std::string::npos);
  EXPECT_NE(Badge(2).find("prof_3"), std::string::npos);
  EXPECT_NE(Badge(1).find("prof_1"), std::string::npos);
  EXPECT_EQ(SlotWidget(2, "img_select_role")->getPosition().x, SlotWidget(1, "img_select_role")->getPosition().x + 1);
  ASSERT_NE(select().figure(3 * 2 + 0 - 1), nullptr);
  EXPECT_TRUE(Shown(select().figure(5)));

  // A tap on slot 1 moves the ring and the figure.
  TapNode(Slot(1)->GetView());
  EXPECT_EQ(Rings(), std::vector<int>{1});
  EXPECT_TRUE(Shown(select().figure(1)));
  EXPECT_FALSE(Shown(select().figure(5)));
  EXPECT_EQ(select().figure(1)->getTag(), CombineSelectRoleView::kFigureTag);

  // Enter logs that role in and stores it for the next visit.
  TapNode(select().GetWidget("btn_enter"));
  Step(kFrameSeconds);
  ASSERT_TRUE(sink().SentLast<CSLoginRoleReq>().has_value());
  EXPECT_EQ(sink().SentLast<CSLoginRoleReq>()->role_id, 1);
  EXPECT_EQ(login_store::last_select_role.Read(), 1);
}

TEST_F(RoleWindows, DeleteAskSendsAndRebuildsAndAGuildRoleSendsNothing) {
  OpenSelectWith({Role(1, "甲"), Role(2, "乙", 0, "帮会")});
  TapNode(Slot(2)->GetView());
  TapNode(select().GetWidget("btn_del_role"));
  ASSERT_NE(select().delete_alert(), nullptr);
  Alert& dialog = *select().delete_alert();
  ASSERT_TRUE(dialog.IsOpen());
  EXPECT_EQ(select().logic().delete_dialog().text, Text("RoleCreate", "DelGuildTip"));
  TapNode(dialog.node_t_list.at("btn_alert_ok").get());
  Step(kFrameSeconds);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(sink().SentCount(CSDelRoleReq::kMsgType), 0u);

  TapNode(Slot(1)->GetView());
  TapNode(select().GetWidget("btn_del_role"));
  ASSERT_TRUE(dialog.IsOpen());
  EXPECT_EQ(select().logic().delete_dialog().text, Text("RoleCreate", "DelTip"));
  TapNode(dialog.node_t_list.at("btn_alert_ok").get());
  Step(kFrameSeconds);
  ASSERT_EQ(sink().SentCount(CSDelRoleReq::kMsgType), 1u);
  EXPECT_EQ(sink().SentLast<CSDelRoleReq>()->role_id, 1);

  // The server's yes rebuilds the list from the account's remaining role.
  SCDelRoleAck del;
  del.role_id = 1;
  sink().Inject(del);
  Step(kFrameSeconds);
  ASSERT_EQ(select().role_list()->GetCount(), 3);
  EXPECT_EQ(static_cast<Label*>(SlotWidget(1, "lab_role_name"))->getString(), "乙");
  EXPECT_TRUE(Shown(SlotWidget(2, "img_create_role")));

  // Deleting the last role leaves an empty list: the creation replaces the selection.
  del.role_id = 2;
  sink().Inject(del);
  Step(kFrameSeconds);
  EXPECT_FALSE(select().IsOpen());
  EXPECT_TRUE(create().IsOpen());
  EXPECT_TRUE(Shown(create().GetWidget("layout_role_create")));
}

TEST_F(RoleWindows, EmptySlotOpensCreationAndReturnGoesBackToTheServers) {
  OpenSelectWith({Role(1, "甲")});
  TapNode(Slot(3)->GetView());
  RunFrames(1);
  EXPECT_FALSE(select().IsOpen());
  EXPECT_TRUE(create().IsOpen());

  create().Close();
  OpenSelectWith({Role(1, "甲")});
  ASSERT_TRUE(select().IsOpen());
  TapNode(select().GetWidget("btn_return"));
  RunFrames(2);
  EXPECT_FALSE(select().IsOpen());
  EXPECT_TRUE(ServerListShown());
  EXPECT_FALSE(net().IsGameServerConnected());
}

class RoleWindowSnapshots : public RoleWindows {
 protected:
  // Saves the screen (kept with KEEP_UI_SNAPSHOT) and checks that the named widgets are drawn
  // over the background.
  void Snapshot(const char* file_name, XuiBaseView& view, std::vector<Node*> drawn) {
    const Node* bg = nullptr;
    for (const char* name : {"img_create_bg", "img_select_bg"})
      if (view.node_t_list.count(name)) bg = view.node_t_list.at(name).get();
    ASSERT_NE(bg, nullptr);
    RunFrames(1);
    const uint32_t backdrop = soft->PixelAt(3, 3);
    for (Node* n : drawn) {
      ASSERT_NE(n, nullptr);
      const Size s = n->getContentSize();
      const Vec2 p = n->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
      EXPECT_NE(soft->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), backdrop) << n->getName() << " is not drawn";
    }
    // A folder of its own: the same test of another checkout may run beside it.
    const TempDir pictures;
    auto file = std::filesystem::path(pictures.path()) / file_name;
    ASSERT_TRUE(soft->SavePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    if (!std::getenv("KEEP_UI_SNAPSHOT")) std::filesystem::remove(file);
  }
  void SetUp() override {
    auto owned = std::make_unique<SoftwareRenderer>();
    soft = owned.get();
    director().SetRenderer(std::move(owned));
  }
  SoftwareRenderer* soft = nullptr;
};

TEST_F(RoleWindowSnapshots, Creation) {
  RoleList({});
  Snapshot("role_create.png", create(), {create().GetWidget("btn_enter"), create().GetWidget("edit_name_1"), create().figure(1)});
}

TEST_F(RoleWindowSnapshots, Selection) {
  OpenSelectWith({Role(1, "甲"), Role(2, "乙", 2)});
  Snapshot("role_select.png", select(),
           {select().GetWidget("btn_enter"), select().GetWidget("btn_del_role"), Slot(1)->GetView(), SlotWidget(3, "img_create_role")});
}

}  // namespace
