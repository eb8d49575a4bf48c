#pragma once
// ArtifactCtrl: the artifacts and the three-kingdoms treasures. It owns the model (ArtifactData)
// for the run, registers the two info messages, sends the two requests and counts the reminders
// Artifact and ArtifactSanGuo. A 1 s quest recounts Artifact once the online award can be taken,
// so the dot lights within a second of the award's time; the free-VIP grade and the gold recount
// it at once, and every bag addition or change recounts the treasures.
//
// The artifact window (view name ArtifactView) is made here and kept for the run; it is flushed by
// name: tab artifact_view with
// "shenqi" after an artifact message while it is open, tab artifact_san_guo_view with "sg_fabao"
// after a treasure change and "remind" after each treasure count. Window flushes are delivered on
// a later frame, so a count never draws.
#include <memory>
#include <optional>
#include <string>

#include "game/artifact/artifact_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

class ArtifactView;
struct SCArtifactInfo;
struct SCThreeCountriesLevelInfo;

class ArtifactCtrl : public BaseController, public Singleton<ArtifactCtrl> {
 public:
  static constexpr double kOnlineRewardInterval = 1;

  ArtifactCtrl();
  ~ArtifactCtrl() override;
  ArtifactCtrl(const ArtifactCtrl&) = delete;
  ArtifactCtrl& operator=(const ArtifactCtrl&) = delete;

  // CSArtifactReq: onType 1 activates artifact `index`, 2 takes the online award.
  static void SendArtifactReq(int onType, int index);
  // CSSgFaBaoReq: activates or raises the treasure by one level.
  static void ReqSgFaBaoUpLevel(int pageIndex, int itemIndex);

  void OnSCArtifactInfo(const SCArtifactInfo& msg);
  void OnSCThreeCountriesLevelInfo(const SCThreeCountriesLevelInfo& msg);
  void OnItemChangeCallBack(int change_type);
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t old_value);
  void FlushOnlineReward();

  int GetRemindNum(const std::string& remind_name);
  // For the window's list: 1 when artifact i is known inactive and activatable, plus 1 for
  // artifact 1 while the online award can be taken.
  int GetRemindNumByIndex(int index) const;

  ArtifactData* GetData() const { return data_.get(); }
  ArtifactView* GetView() const { return view_.get(); }

 private:
  void RegisterAllProtocols();
  static bool CanShowView();
  static void FlushView(int tab, const std::string& key);

  std::unique_ptr<ArtifactData> data_;
  std::unique_ptr<ArtifactView> view_;
  QuestHandle online_quest_ = 0;
  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
};
