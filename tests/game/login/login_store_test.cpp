// The persisted login keys: their forms, the rebuild of the user record, the store's file modes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "game/login/login_host.h"
#include "game/login/login_store.h"

namespace {

class LoginStore : public LoginHost {};

TEST_F(LoginStore, KeysKeepTheirForms) {
  using namespace login_store;
  // An empty text, a word and a number followed by a letter all give the default passed to Read();
  // "12x" is not read as 12.
  for (const char* text : {"", "abc", "12x"}) {
    SetCache("SET_NOW_ROLE", text);
    EXPECT_EQ(SET_NOW_ROLE.Read(0), 0) << text;
  }
  SET_NOW_ROLE.Write(42);
  EXPECT_EQ(Cache("SET_NOW_ROLE"), "42");
  // No value is stored as an empty text, which reads back as no value and not as 0.
  IS_NEW_PLAYER.Write(std::nullopt);
  EXPECT_EQ(Cache("IS_NEW_PLAYER"), "");
  EXPECT_FALSE(IS_NEW_PLAYER.Read().has_value());
  IS_RECONNECT_ING.Write(true);
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "true");
  // Nothing has written this key, so the caller's default comes back.
  EXPECT_EQ(REAL_SERVER_ID.Read(1), 1);

  // The stored key of last_select_role contains the account, as the raw key
  // dev_acc1last_select_role below shows, so the name must be set before the key is written or
  // read.
  user().plat_name = "acc1";
  last_select_role.Write(900001);
  EXPECT_EQ(last_select_role.Read(), 900001);
  PlatformAdapter::SaveShareValue("dev_acc1last_select_role", std::string("900001"));
  EXPECT_FALSE(last_select_role.Read().has_value());  // a text is not a role id

  // Eleven fields joined by ##. The order in this initialiser is the order in the stored text.
  CrossServerInfo info{10001, "跨服一", "10.0.0.1", "9001", "0", "0", "0", "1", "0", "甲", "50"};
  CROSS_SERVER_INFO.Write(FormatCrossServerInfo(info));
  EXPECT_EQ(Cache("CROSS_SERVER_INFO"), "10001##跨服一##10.0.0.1##9001##0##0##0##1##0##甲##50");
  auto back = ReadCrossServerInfo();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->role_level, "50");
}

TEST_F(LoginStore, ReconnectRebuildsTheUserRecordFromTheCache) {
  SetCache("PRVE_ACCOUNT_NAME", "acc1");
  // The empty server id and the non-numeric account type exercise the defaults: the real server id
  // becomes 1 and the account type 0, while the server id itself comes from the cross-server text.
  SetCache("PRVE_SRVER_ID", "");
  SetCache("PRVE_LINE_ID", "4");
  SetCache("PRVE_PLAT_ACCOUNT_TYPE", "word");
  SetCache("PRVE_PLAT_SESSION_KEY", "key1");
  SetCache("USER_TOKEN", "ut1");
  SetCache("IS_NEW_PLAYER", "1");
  SetCache("SERVER_INFO", R"({"server_time":5,"server_list":[{"id":9,"name":"九服"}]})");
  SetCache("CROSS_SERVER_INFO", "10001##跨服一##10.0.0.1##9001##0##0##0##1##0##甲##50");
  // Together with the stored account name this flag sends StartLogin() down the reconnection
  // branch, which reads the other keys.
  SetCache("IS_RECONNECT_ING", "true");
  ctrl->StartLogin();
  EXPECT_EQ(view().reconnect_count, 1);
  EXPECT_EQ(user().plat_name, "acc1");  // the cross server's name does not replace the account
  EXPECT_EQ(user().plat_server_id, 10001);
  EXPECT_EQ(user().plat_server_name, "跨服一");
  EXPECT_EQ(user().line_id, 4);
  EXPECT_EQ(user().real_server_id, 1);
  EXPECT_EQ(user().plat_account_type, 0);
  EXPECT_EQ(user().plat_session_key, "key1");
  EXPECT_EQ(user().user_token, "ut1");
  EXPECT_EQ(user().is_new_player, 1);
  EXPECT_TRUE(user().plat_is_verify);
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);
  EXPECT_EQ(GLOBAL_CONFIG.server_info.server_list[0].id, 9);
  EXPECT_FALSE(LogHas("key1"));
  EXPECT_FALSE(LogHas("ut1"));

  // The end of a reconnection empties the two server texts but writes "false" to the two flags, so
  // a later start takes the ordinary road.
  ctrl->EndReconnect();
  for (const char* k : {"CROSS_SERVER_INFO", "SERVER_INFO"}) EXPECT_EQ(Cache(k), "") << k;
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");
  EXPECT_EQ(Cache("IS_RESELECTROLE"), "false");
}

TEST_F(LoginStore, StoreIsReadableByTheUserOnly) {
  // A write is needed first, so that the database and its write-ahead log exist on disk when their
  // modes are read.
  NativeAdapter::getInstance()->setDataCache("PRVE_PLAT_SESSION_KEY", "x");
  struct stat st {};
  ASSERT_EQ(::stat(dir.path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  for (const char* f : {"/device.db", "/device.db-wal"}) {
    ASSERT_EQ(::stat((dir.path() + f).c_str(), &st), 0) << f;
    // Only the group and other bits are tested; the owner's bits are left open, unlike the exact
    // 0700 of the folder.
    EXPECT_EQ(st.st_mode & 0077, 0u) << f;
  }
}

}  // namespace
