/*
 * Drives CombineSelectRoleLogic with a role list, a remembered role id and callbacks that record
 * what it asks for. OpenWith fills the list and opens the view, which builds the slots and picks
 * the first selection; clicks then act on the selected slot. Deleting takes two calls,
 * OnClickDelete to prepare the dialog and OnConfirmDelete to send, and the list changes only when
 * roles is edited and UpdateRoleList is called.
 */
#include <gtest/gtest.h>

#include "game/login/role_select_logic.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

// The profession is fixed at 1, so anything showing another profession must come from transfer.
RoleListVo Role(int64_t id, int transfer = 0, int sex = 0, std::string guild = "") {
  RoleListVo r;
  r.role_id = id;
  r.role_name = "R" + std::to_string(id);
  r.prof = 1;
  r.sex = sex;
  r.transfer = transfer;
  r.level = 30;
  r.guild_name = std::move(guild);
  return r;
}

class RoleSelectTest : public TestHost {
 protected:
  RoleSelectTest() : view(MakeCalls()) { Step(10); }

  CombineSelectRoleLogic::Calls MakeCalls() {
    CombineSelectRoleLogic::Calls c;
    c.try_enter = [this](const RoleListVo& r) { entered.push_back(r.role_id); };
    c.send_del = [this](int64_t id) { deleted.push_back(id); };
    c.open_create = [this] { ++creates; };
    c.return_login = [this] { ++returns; };
    c.notice = [this](const std::string& t) { notices.push_back(t); };
    // The written return type makes this return roles itself. Without it the lambda would return a
    // copy, and the reference passed on would dangle.
    c.role_list = [this]() -> const std::vector<RoleListVo>& { return roles; };
    c.read_last_role = [this] { return last_role; };
    c.save_last_role = [this](int64_t id) { last_role = id; };
    return c;
  }
  void OpenWith(std::vector<RoleListVo> r) {
    roles = std::move(r);
    view.Open();
    view.OpenRoleSelect();
  }
  // Look counts slots from 1, unlike slots(), so the loop runs from 1 to the size inclusive.
  // Collecting every ring shows that no second slot stays marked.
  std::vector<int> Rings() const {
    std::vector<int> out;
    for (int i = 1; i <= static_cast<int>(view.slots().size()); ++i)
      if (view.Look(i).ring) out.push_back(i);
    return out;
  }

  TextTablesHost texts;
  std::vector<RoleListVo> roles;
  std::optional<int64_t> last_role;
  std::vector<int64_t> entered, deleted;
  std::vector<std::string> notices;
  int creates = 0, returns = 0;
  CombineSelectRoleLogic view;
};

TEST_F(RoleSelectTest, SlotsAndFirstSelection) {
  // There are at least three slots, the spare ones offering creation: one role gives one filled
  // and two empty, while four roles give four and no empty one.
  struct Case {
    int roles;
    std::optional<int64_t> last;
    size_t slots;
    int selected;
  } cases[] = {
      {1, {}, 3, 1},
      {4, {}, 4, 1},
      {2, 99, 3, 1},  // the stored role is not on this server
      {3, 3, 3, 3},
  };
  for (const Case& c : cases) {
    std::vector<RoleListVo> r;
    for (int i = 1; i <= c.roles; ++i) r.push_back(Role(i));
    last_role = c.last;
    OpenWith(r);
    ASSERT_EQ(view.slots().size(), c.slots);
    EXPECT_EQ(view.selected_index(), c.selected);
    // Role ids are handed out as 1, 2, 3 in list order, so the id equals the slot number here.
    EXPECT_EQ(view.select_role_vo()->role_id, c.selected);
    EXPECT_EQ(Rings(), std::vector<int>{c.selected});
    for (size_t i = c.roles; i < c.slots; ++i) EXPECT_TRUE(view.slots()[i].is_create());
    // Look is called before the size is compared, so with full slots it is asked for the number
    // after the last, such as 5 of 4.
    EXPECT_TRUE(view.Look(c.roles + 1).show_create || static_cast<size_t>(c.roles) == c.slots);
  }
}

TEST_F(RoleSelectTest, EmptySlotOpensCreation) {
  OpenWith({Role(1)});
  view.OnClickItem(2);
  EXPECT_EQ(creates, 1);
  EXPECT_FALSE(view.IsOpen());
}

TEST_F(RoleSelectTest, DeletingTheOnlyRoleOpensCreation) {
  OpenWith({Role(1)});
  view.OnClickDelete();
  EXPECT_EQ(view.delete_dialog().text, "删除后角色将无法恢复，确定要删除吗？");
  view.OnConfirmDelete();
  ASSERT_EQ(deleted, std::vector<int64_t>{1});
  roles.clear();  // the server confirmed; the controller removed it and rebuilds the list
  view.UpdateRoleList();
  EXPECT_EQ(creates, 1);
  EXPECT_FALSE(view.IsOpen());
}

TEST_F(RoleSelectTest, GuildRoleIsNotDeleted) {
  OpenWith({Role(1, 0, 0, "帮")});
  view.OnClickDelete();
  EXPECT_EQ(view.delete_dialog().text, "该角色已加入帮会，请先退出帮会再删除");
  // The click only chooses the dialog text by guild. Confirming that dialog must still send
  // nothing.
  view.OnConfirmDelete();
  EXPECT_TRUE(deleted.empty());
}

TEST_F(RoleSelectTest, TransferShowsItsProfession) {
  // The first role has profession 1 and transfer 2. A transfer above 0 takes the profession's
  // place in the badge, ring and figure, and adds its name to the level.
  OpenWith({Role(1, 2, 1), Role(2)});
  auto look = view.Look(1);
  EXPECT_EQ(look.badge, "res/xui/f_role_create/prof_2.png");
  EXPECT_EQ(look.ring_image, "res/xui/f_role_create/select_circle_effect_2.png");
  EXPECT_EQ(look.badge_offset_x, 1);
  EXPECT_EQ(look.level, "法师30级");
  // The figure is profession * 2 + sex - 1, here 4; the untransferred role below gives 1 * 2 + 0 -
  // 1 = 1.
  EXPECT_EQ(view.shown_figure(), 2 * 2 + 1 - 1);
  look = view.Look(2);
  EXPECT_EQ(look.badge, "res/xui/f_role_create/prof_1.png");
  EXPECT_EQ(look.level, "30级");
  view.OnClickItem(2);
  EXPECT_EQ(view.shown_figure(), 1);
  EXPECT_EQ(Rings(), std::vector<int>{2});
}

TEST_F(RoleSelectTest, EnterRemembersTheRoleAndWaitsOutTheCooldown) {
  OpenWith({Role(1), Role(2)});
  view.OnClickItem(2);
  view.OnClickEnter();
  EXPECT_EQ(entered, std::vector<int64_t>{2});
  EXPECT_EQ(last_role, 2);
  Step(2);
  view.OnClickEnter();
  EXPECT_EQ(notices.back(), "操作太频繁，请稍后再试");
  EXPECT_EQ(entered.size(), 1u);
}

TEST_F(RoleSelectTest, ReturnDropsTheSelection) {
  OpenWith({Role(1)});
  view.OnClickReturn();
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(view.IsOpen());
  // With the selection gone, the delete click below finds no role and answers with a notice.
  EXPECT_EQ(view.select_role_vo(), nullptr);
  view.OnClickDelete();
  EXPECT_EQ(notices.back(), "请先选择要删除的角色");
}

}  // namespace
