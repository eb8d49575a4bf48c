/*
 * Runs RoleCreateLogic and CombineSelectRoleLogic under the real LoginController and checks the
 * requests that reach the sink. One test goes through creating, entering and deleting a role in
 * that order, each stage relying on the state the one before left.
 */
#include <gtest/gtest.h>

#include "game/login/login_host.h"
#include "game/login/role_create_logic.h"
#include "game/login/role_select_logic.h"

namespace {

// The login controller with the role windows of this folder in place of the stand-ins.
class RoleWindowsTest : public LoginHost {
 protected:
  RoleWindowsTest() {
    ConnectSink();
    // The role windows' logic, which draws nothing, in the stand-ins' place.
    LoginWindowFactory& f = LoginWindowFactory::Current();
    f.role_create_view = [] { return std::make_unique<RoleCreateLogic>(); };
    f.role_select_view = [] { return std::make_unique<CombineSelectRoleLogic>(); };
    // Destroys the old controller first. Assigning alone would build the new one while the old
    // still existed.
    ctrl.reset();
    ctrl = std::make_unique<LoginController>();
    Step(10);
  }
  // The cast is unchecked and holds only because the factory above makes this very type.
  RoleCreateLogic& create() { return static_cast<RoleCreateLogic&>(*ctrl->GetRoleCreateView()); }
  CombineSelectRoleLogic& select() { return static_cast<CombineSelectRoleLogic&>(*ctrl->GetRoleSelectView()); }
};

TEST_F(RoleWindowsTest, CreateAndEnterThroughTheController) {
  ctrl->DoOpenCreateRoleView();
  ASSERT_TRUE(create().IsOpen());
  EXPECT_TRUE(create().visible());
  create().SetNameText("新角色");
  create().EnterCreateRole();
  // Step runs between each click and the reading of the sink, here without moving the clock.
  Step(0);
  auto created = sink().Sent<CSCreateRoleReq>();
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].name, "新角色");
  EXPECT_EQ(created[0].prof, 1);
  EXPECT_EQ(created[0].sex, 0);

  RoleListVo role;
  role.role_id = 88;
  role.role_name = "新角色";
  // The role is added by hand, since no server answers the create request.
  user().AddRole(role);
  ctrl->DoOpenCombineSelectRoleView();
  ASSERT_TRUE(select().IsOpen());
  EXPECT_EQ(select().slots().size(), 3u);
  select().OnClickEnter();
  Step(0);
  auto logins = sink().Sent<CSLoginRoleReq>();
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].role_id, 88);
  EXPECT_EQ(user().GetNowRole(), 88);
  EXPECT_EQ(vo->GetMainRoleVo().name, "新角色");

  // Entering left the role selected, so it can be deleted without another click on its slot.
  select().OnClickDelete();
  select().OnConfirmDelete();
  Step(0);
  ASSERT_EQ(sink().Sent<CSDelRoleReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSDelRoleReq>()[0].role_id, 88);
}

}  // namespace
