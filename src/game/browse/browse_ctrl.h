#pragma once
// BrowseCtrl: looking up another player. `BrowRoleInfo` asks the server for a role by name (or
// id); the server answers with the role online or offline. The answer becomes the lookup model's
// record (BrowseData), then every callback pending on that name is called once with the model's
// record and dropped, the latest registration first. A callback registered while an answer is
// being served waits for the next answer, even under the same name.
//
// A pending callback belongs to its owner: the caller passes its lifetime token (a weak handle),
// and an entry whose owner has gone is dropped without being called at the next registration or
// answer, so lookups that are never answered (an unknown name, an id alone) do not pile up. An
// entry given without a token waits until its name is answered.
//
// OpenBrowseView looks a player up and opens the lookup window (view "Browse") when the answer
// of that name arrives; only the latest such request waits.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/browse/browse_data.h"
#include "game/common/base_controller.h"
#include "protocol/browse_msg.h"

class BrowseView;

class BrowseCtrl : public BaseController, public Singleton<BrowseCtrl> {
 public:
  using RoleInfoFn = std::function<void(const OtherRoleVo& vo)>;
  // The caller's handle: the same handle waits once, however often it asks.
  using RoleInfoCallback = std::shared_ptr<RoleInfoFn>;
  using OwnerToken = std::weak_ptr<const void>;

  BrowseCtrl();
  ~BrowseCtrl() override;

  std::unique_ptr<BrowseData> browse_data = std::make_unique<BrowseData>();
  std::unique_ptr<BrowseView> browse_view;

  // The request alone, with "" and 0 for what the caller does not give.
  static void SendGetOtherOneEquipInfo(const std::string& role_name = "", int64_t role_id = 0);
  void BrowRoleInfo(const std::string& role_name, int64_t role_id, const RoleInfoCallback& callback = nullptr,
                    OwnerToken owner = {});
  // Looks the player up and opens the lookup window with the answer of that name.
  void OpenBrowseView(const std::string& role_name);
  size_t GetWaitingCount() const { return request_callback_list.size(); }
  // Redraws the open window (its OnFlush draws nothing; no feature calls this).
  void OnFlushView();

  void OnOtherRoleEquipList(const SCOtherRoleEquipList& msg);
  void OnOutlineRoleEquipList(const SCOutlineRoleEquipList& msg);
  // Serves the pending lookups of the answer's name (the model already holds the answer).
  void RoleInfoReqCallBack(const OtherRoleVo& vo);

 private:
  struct Request {
    std::string role_name;
    RoleInfoCallback callback;
    OwnerToken owner;
    bool owned = false;  // false: no token given, the entry waits for its answer
    bool Gone() const { return owned && owner.expired(); }
  };
  void Answer(const OtherRoleVo& vo, bool is_online);
  void DropGoneOwners();

  std::vector<Request> request_callback_list;
  // The owner of the latest OpenBrowseView's callback: a new request replaces it, so the earlier
  // one is dropped unanswered.
  std::shared_ptr<int> open_owner_;
};
