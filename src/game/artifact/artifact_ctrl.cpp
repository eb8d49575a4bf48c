/*
 * Joins the server's artifact and treasure messages to the model, the window and the reminders. A
 * message is written into the model first; then the window is flushed and a recount is asked for,
 * which GetRemindNum answers from the model. Bag changes, two role attributes and a repeating
 * quest ask for the same recounts without a message. The handlers use data_ without a null test,
 * so the model has to exist before anything is registered and has to outlast the registrations.
 */
#include "game/artifact/artifact_ctrl.h"

#include "game/artifact/artifact_view.h"
#include "game/common/view_def.h"
#include "protocol/artifact_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

ArtifactCtrl::ArtifactCtrl() : Singleton(this, "[ArtifactCtrl]:Attempt to create singleton twice!") {
  data_ = std::make_unique<ArtifactData>();
  view_ = std::make_unique<ArtifactView>();
  // The quest captures this and reads data_ on each run, so it is added after the model is made,
  // and the destructor cancels it by this handle before the model goes.
  online_quest_ = GlobalTimerQuest::AddRunQuest([this] { FlushOnlineReward(); }, kOnlineRewardInterval);
  RegisterAllProtocols();
}

ArtifactCtrl::~ArtifactCtrl() {
  GlobalTimerQuest::CancelQuest(online_quest_);
  // Unregistering takes the same shared pointers that were registered, so they are reset only
  // after these calls. The data singletons may already be gone when this runs, hence the tests.
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_fn_);
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(attr_fn_);
  bag_fn_.reset();
  attr_fn_.reset();
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : {RemindName::Artifact, RemindName::ArtifactSanGuo}) rm->UnRegisterCheckRemind(name);
  // The window, then the model it reads.
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

void ArtifactCtrl::RegisterAllProtocols() {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&ArtifactCtrl::OnSCArtifactInfo);
  RemindManager* rm = RemindManager::Instance;
  // The check finds the controller through Instance instead of capturing it, so a check that runs
  // without a controller counts 0.
  if (rm)
    for (const char* name : {RemindName::Artifact, RemindName::ArtifactSanGuo})
      rm->RegisterCheckRemind([](const std::string& n) { return Instance ? Instance->GetRemindNum(n) : 0; }, name);
  if (rm) rm->SetRemindGroup(RemindGroupName::ArtifactGroup, {RemindName::Artifact, RemindName::ArtifactSanGuo});
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(attr_fn_);
  // This first count is 0: no artifact is known inactive and no award time is stored until
  // OnSCArtifactInfo has run.
  if (rm) rm->DoRemind(RemindName::Artifact);
  // Of the change's details only the type is passed on, because the treasure recount reads the bag
  // counts itself.
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnItemChangeCallBack(type);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&ArtifactCtrl::OnSCThreeCountriesLevelInfo);
}

// ---------------------------------------------------------------------------- requests

void ArtifactCtrl::SendArtifactReq(int onType, int index) {
  // Without the pool the request is dropped and the caller is not told. The model is not touched
  // here; the active flags are set in OnSCArtifactInfo.
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSArtifactReq>();
  req.onType = onType;
  req.index = index;
  req.EncodeAndSend();
}

void ArtifactCtrl::ReqSgFaBaoUpLevel(int pageIndex, int itemIndex) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSgFaBaoReq>();
  req.pageIndex = pageIndex;
  req.itemIndex = itemIndex;
  req.EncodeAndSend();
}

// ---------------------------------------------------------------------------- messages

void ArtifactCtrl::OnSCArtifactInfo(const SCArtifactInfo& msg) {
  // Without the flags the message tells nothing of the artifacts; the count still runs.
  if (msg.flags) {
    data_->SetArtifactData(*msg.flags);
    // A missing time is stored as 0, not as unknown. A missing count is stored as 999, which
    // exceeds an allowance of, say, 5 (5 - 999 is below 0), so the award then reads as used up.
    data_->setAwardTime(msg.awardTime.value_or(0));
    data_->setAwardCount(msg.awardCount.value_or(ArtifactData::kAwardCountAbsent));
    if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::ArtifactView))
      FlushView(TabIndex::artifact_view, "shenqi");
  }
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Artifact);
}

void ArtifactCtrl::OnSCThreeCountriesLevelInfo(const SCThreeCountriesLevelInfo& msg) {
  // The levels go in before the flush and the recount, since both work from the model. Unlike the
  // artifact message, this one asks for the flush without testing whether the window is open.
  data_->UpdateSgLevelInfo(msg.levelMap);
  FlushView(TabIndex::Of("artifact_san_guo_view"), "sg_fabao");
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ArtifactSanGuo);
}

void ArtifactCtrl::OnItemChangeCallBack(int change_type) {
  if (change_type != ITEM_CHANGE_TYPE::ADD && change_type != ITEM_CHANGE_TYPE::CHANGE) return;
  FlushView(TabIndex::Of("artifact_san_guo_view"), "sg_fabao");
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ArtifactSanGuo);
}

void ArtifactCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t, int64_t) {
  // Gold is one of the ways isCanJiHuo can pass: with needYb 100, going from 99 to 100 gold can
  // add an artifact to the count.
  if (key != OBJ_ATTR::ACTOR_VIP_GRADE && key != OBJ_ATTR::ACTOR_GOLD) return;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Artifact);
}

void ArtifactCtrl::FlushOnlineReward() {
  // The award becomes available by time passing, with no message to announce it, so the clock is
  // polled here. While the award stays untaken, each run asks for the recount again.
  if (!data_->isCanGetOnlineAward().can_take) return;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Artifact);
}

// ---------------------------------------------------------------------------- reminders

bool ArtifactCtrl::CanShowView() {
  // Without a view manager the window counts as allowed, so the reminders still count.
  return !ViewManager::Instance || ViewManager::Instance->CanShowUi(ViewName::ArtifactView).allowed;
}

void ArtifactCtrl::FlushView(int tab, const std::string& key) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ArtifactView, tab, key);
}

int ArtifactCtrl::GetRemindNum(const std::string& remind_name) {
  // This returns before any counting, so the stored free-VIP count and the treasure bit sets keep
  // their last values while the window may not be shown.
  if (!CanShowView()) return 0;
  if (remind_name == RemindName::Artifact) {
    int count = 0;
    if (const ArtifactTable* t = ArtifactData::GetArtifactCfg())
      for (size_t k = 1; k <= t->artifact.size(); ++k) {
        const int i = static_cast<int>(k);
        // Both tests are needed, as isCanJiHuo does not look at whether the artifact is already
        // active. With artifact 1 active, 2 inactive and activatable, 3 inactive and not
        // activatable, and the award ready, the count is 1 + 1 = 2.
        if (data_->IsKnownInactive(i) && data_->isCanJiHuo(i)) ++count;
      }
    if (data_->isCanGetOnlineAward().can_take) ++count;
    data_->SetRedForFreeVip(count);
    return count;
  }
  if (remind_name == RemindName::ArtifactSanGuo) {
    // The count rebuilds the bit sets that the dots are read from, so it has to come before the
    // "remind" flush.
    const int count = data_->GetSanGuoRemindNum();
    FlushView(TabIndex::Of("artifact_san_guo_view"), "remind");
    return count;
  }
  return 0;
}

// The result is at most 1, even for artifact 1: its award requires it to be active, while the
// first term requires it to be inactive.
int ArtifactCtrl::GetRemindNumByIndex(int index) const {
  int n = data_->IsKnownInactive(index) && data_->isCanJiHuo(index) ? 1 : 0;
  if (index == 1 && data_->isCanGetOnlineAward().can_take) ++n;
  return n;
}
