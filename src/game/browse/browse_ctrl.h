#pragma once
// BrowseCtrl: looking up another player. `BrowRoleInfo` asks the server for a role by name (or
// id); the server answers with the role online or offline, and every callback waiting on that
// name is called once with the role and dropped. A lookup that is never answered keeps its
// callback waiting. The last answer is kept in the lookup model (BrowseData).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/base_controller.h"
#include "game/browse/browse_data.h"
#include "protocol/browse_msg.h"

class BrowseCtrl : public BaseController, public Singleton<BrowseCtrl> {
 public:
  using RoleInfoFn = std::function<void(const OtherRoleVo& vo)>;
  // The caller's handle: the same handle waits once, however often it asks.
  using RoleInfoCallback = std::shared_ptr<RoleInfoFn>;

  BrowseCtrl();

  std::unique_ptr<BrowseData> data = std::make_unique<BrowseData>();

  void BrowRoleInfo(const std::string& role_name, int64_t role_id, const RoleInfoCallback& callback = nullptr);
  size_t GetWaitingCount() const { return waiting_.size(); }

 private:
  void OnOtherRoleEquipList(const SCOtherRoleEquipList& msg);
  void OnOutlineRoleEquipList(const SCOutlineRoleEquipList& msg);
  void Answer(OtherRoleVo vo, bool is_online);

  struct Waiting {
    std::string name;
    RoleInfoCallback callback;
  };
  std::vector<Waiting> waiting_;
};
