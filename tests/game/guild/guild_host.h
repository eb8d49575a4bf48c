#pragma once
// The guild model fed directly: the shipped texts, a main role the test sets, the server's
// opening day, a server clock with a message time unit of its own, and the one GuildData.
#include <memory>

#include "game/guild/guild_data.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

class GuildHost : public TestHost {
 public:
  static constexpr double kNow = 1735000000;  // server Unix seconds
  static constexpr double kMiniEpoch = 1700000000;
  static constexpr int64_t kMe = 7001;

  GuildHost() {
    TimeService::Instance->SyncServerTime(kNow);
    TimeService::Instance->SetMiniTimeUnit(kMiniEpoch, 1);
    role_->SetAttr(OBJ_ATTR::ENTITY_ID, kMe);
    guild_ = std::make_unique<GuildData>();
  }
  ~GuildHost() override {
    guild_.reset();
    GuildBossConfig.reset();
  }
  GuildData& guild() { return *guild_; }
  RoleData& role() { return *role_; }
  OtherData& other() { return *other_; }
  // The server time in message time.
  static int64_t MiniNow() { return static_cast<int64_t>(TimeService::Instance->GetServerMiniTime()); }

 private:
  TextTablesHost texts_;
  std::unique_ptr<RoleData> role_ = std::make_unique<RoleData>();
  std::unique_ptr<OtherData> other_ = std::make_unique<OtherData>();
  std::unique_ptr<GuildData> guild_;
};
