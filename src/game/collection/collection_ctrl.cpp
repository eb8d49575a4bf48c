/*
 * Connects server messages, bag changes and reminder checks to one collection model and the
 * windows that show it. A handler first compares the new state with the held one where a rise
 * should be celebrated, then stores it, and only then flushes the tab, so that the window redraws
 * from fresh data. Completing the suit goes through the bag notification instead of a message. The
 * constructor builds the model before the windows and then hooks into the outside managers; the
 * destructor unhooks first and frees the model last.
 */
#include "game/collection/collection_ctrl.h"

#include "core/render_unit.h"
#include "game/bag/equip_data.h"
#include "game/collection/collection_view.h"
#include "game/collection/gragon_soul_decompose_view.h"
#include "game/collection/gragon_soul_exchange_view.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/host/game_scene.h"
#include "protocol/collection_msg.h"
#include "runtime/models/scene.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

// Each hookup is skipped when its manager does not exist at this moment, and nothing here tries
// again later, so the managers have to be created before this controller.
CollectionCtrl::CollectionCtrl() : Singleton(this, "[CollectionCtrl] Attemp to create a singleton twice !") {
  data_ = std::make_unique<CollectionData>();
  view_ = std::make_unique<CollectionView>();
  decompose_view_ = std::make_unique<GragonSoulDecomposeView>();
  exchange_view_ = std::make_unique<GragonSoulExchangeView>();
  if (ProtocolPool::Instance && GameNet::Instance) {
    // Registered by type alone, without a handler; the suit is read from the worn positions.
    RegisterProtocol<SCEquipCollectionInfo>();
    RegisterProtocol(&CollectionCtrl::OnSCGragonSoulInfo);
    RegisterProtocol(&CollectionCtrl::OnSCGrangonSoulAppearInfo);
    RegisterProtocol(&CollectionCtrl::OnSCGrangonSoulExchange);
    RegisterProtocol(&CollectionCtrl::OnSCIdentifyTreasureInfo);
  }
  if (RemindManager* rm = RemindManager::Instance) {
    // The lambda captures nothing and looks up Instance on each check, so a check after the
    // controller is gone gives 0.
    for (const char* name : {RemindName::GragonSoulView, RemindName::IdentifyTreasure1})
      rm->RegisterCheckRemind([](const std::string& n) { return Instance ? Instance->GetRemindNum(n) : 0; }, name);
    rm->SetRemindGroup(RemindGroupName::CollectSuitGroup, {RemindName::GragonSoulView, RemindName::IdentifyTreasure1});
  }
  // Kept in a member because the destructor must hand back the same pointer to unsubscribe. Only
  // the change type and the item id are used.
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnItemChangeCallBack(type, item_id);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
}

CollectionCtrl::~CollectionCtrl() {
  // Unsubscribing comes first, so that no bag change reaches a controller whose model is already
  // gone.
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_fn_);
  bag_fn_.reset();
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : {RemindName::GragonSoulView, RemindName::IdentifyTreasure1}) rm->UnRegisterCheckRemind(name);
  // The windows, then the model they read.
  exchange_view_.reset();
  decompose_view_.reset();
  // The collection window gets its DeleteMe call while the model still exists.
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

// ---------------------------------------------------------------------------- requests

void CollectionCtrl::SendCSGragonSoulReq(int nType, int nIndex, bool bIsShow) {
  if (!ProtocolPool::Instance) return;
  // All three fields are written before sending, so nothing depends on what the pool's message
  // held.
  auto& req = ProtocolPool::Instance->GetProtocol<CSGragonSoulReq>();
  req.nType = nType;
  req.nIndex = nIndex;
  req.bIsShow = bIsShow;
  req.EncodeAndSend();
}

void CollectionCtrl::SendCSReqIdentifyTreasure(int nType, int nParam1, int nParam2) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSReqIdentifyTreasure>();
  req.nType = nType;
  req.nParam1 = nParam1;
  req.nParam2 = nParam2;
  req.EncodeAndSend();
}

// ---------------------------------------------------------------------------- messages

void CollectionCtrl::OnSCEquipCollectionInfo(const SCEquipCollectionInfo&) {}

// Compares level by level before storing, celebrates each soul that rose, then refreshes the tab
// and the reminder.
void CollectionCtrl::OnSCGragonSoulInfo(const SCGragonSoulInfo& msg) {
  // The first list after start is the state, not a rise: nothing plays and no act index is set.
  if (data_->HasGragonSoulLevelList()) {
    const std::vector<int32_t>& before = data_->GetGragonSoulLevelList();
    // Bounded by the shorter list, so a soul that appears for the first time is stored without an
    // effect.
    for (size_t k = 0; k < before.size() && k < msg.tGragonSoulList.size(); ++k)
      if (msg.tGragonSoulList[k] > before[k]) {
        PlayRiseEffect(before[k]);
        // The index counts from 1. When several souls rise in one message the last one stays set:
        // rises of souls 2 and 5 leave 5.
        data_->SetActGragonSoulIndex(static_cast<int>(k) + 1);
      }
  }
  // Must follow the loop, because before refers to the model's own list and this call replaces it.
  data_->SetGragonSoulLevelList(msg.tGragonSoulList);
  FlushTab(TabIndex::collect_gragon_soul_view);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GragonSoulView);
}

void CollectionCtrl::OnSCGrangonSoulAppearInfo(const SCGrangonSoulAppearInfo& msg) {
  // The worn appearance is kept by EquipData, not by the collection model.
  if (EquipData::Instance) EquipData::Instance->SetCurUserMondelType(msg.tMondelType);
  FlushTab(TabIndex::collect_gragon_soul_view);
}

void CollectionCtrl::OnSCGrangonSoulExchange(const SCGrangonSoulExchange& msg) {
  data_->SetExchangeStatus(msg.tExchangeFlags);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::GragonSoulExchangeView);
}

// While the model holds no list, the loops have nothing to compare, so the first message plays no
// effect.
void CollectionCtrl::OnSCIdentifyTreasureInfo(const SCIdentifyTreasureInfo& msg) {
  const std::vector<std::vector<TreasurePosLevel>>& before = data_->GetTreasureLevelList();
  for (size_t t = 0; t < before.size() && t < msg.tTreasureLevelList.size(); ++t)
    for (size_t p = 0; p < before[t].size() && p < msg.tTreasureLevelList[t].size(); ++p)
      if (msg.tTreasureLevelList[t][p].level > before[t][p].level) PlayRiseEffect(before[t][p].level);
  data_->SetTreasureModelIndex(msg.nModelIndex);
  // Only the level is copied over, which keeps the protocol's type out of the model.
  std::vector<std::vector<TreasurePosLevel>> list;
  list.reserve(msg.tTreasureLevelList.size());
  for (const auto& positions : msg.tTreasureLevelList) {
    std::vector<TreasurePosLevel> rows;
    rows.reserve(positions.size());
    for (const IdentifyTreasurePos& p : positions) rows.push_back(TreasurePosLevel{p.level});
    list.push_back(std::move(rows));
  }
  // Replaces the list that before refers to, so it has to come after the comparison.
  data_->SetTreasureLevelList(std::move(list));
  FlushTab(TabIndex::collect_treasure_view);
  DoTreasureRemind();
}

// ---------------------------------------------------------------------------- bag

void CollectionCtrl::OnItemChangeCallBack(int change_type, std::optional<int> item_id) {
  using T = ITEM_CHANGE_TYPE;
  // Redraws the suit tab from the slots already held, without going through SetEquipData.
  if (change_type == T::LIST) {
    FlushTab(TabIndex::collect_base_view);
    return;
  }
  if (change_type != T::ADD && change_type != T::CHANGE && change_type != T::DEL) return;
  // Without an id the change cannot be assigned to the suit or to the dragon souls.
  if (!item_id) return;
  if (ItemData::GetIsCollectEquip(*item_id)) {
    // True only when this change completed the suit. The tab is flushed either way, since a
    // removed piece has to show too.
    if (data_->SetEquipData(change_type)) AddActSuitEffect();
    FlushTab(TabIndex::collect_base_view);
  } else if (CollectionData::IsGragonSoulMaterials(*item_id)) {
    FlushTab(TabIndex::collect_gragon_soul_view);
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GragonSoulView);
  }
}

// ---------------------------------------------------------------------------- show and reminders

void CollectionCtrl::AddActSuitEffect() {
  ViewManager* vm = ViewManager::Instance;
  if (vm) vm->CloseAllView();
  if (data_->GetCollectActStatus() != CollectionData::ActStatus::ACTING) return;
  if (vm && !vm->IsOpen(ViewName::CollectionView)) vm->Open(ViewName::CollectionView, TabIndex::collect_base_view);
  if (HandleRenderUnit) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(kActSuitEffect);
    // Half the width and height give the centre: a 1280 by 720 stage puts the effect at 640, 360.
    Scene::CreateOnceUiEffect(res.path, res.name, HandleRenderUnit->GetWidth() / 2, HandleRenderUnit->GetHeight() / 2,
                              GRQ_UI_UP, FrameTime::Effect);
  }
  // Leaving ACTING here makes a second call stop at the status test, so the effect plays once per
  // completion.
  data_->SetCollectActStatus(CollectionData::ActStatus::ACTED);
}

void CollectionCtrl::DoTreasureRemind() const {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::IdentifyTreasure1);
}

// The names answered here must cover those registered in the constructor; a name missing here
// would count as 0.
int CollectionCtrl::GetRemindNum(const std::string& remind_name) const {
  if (remind_name == RemindName::GragonSoulView) return data_->GetGragonSoulRemindNum();
  if (remind_name == RemindName::IdentifyTreasure1) return data_->GetTreasureRemindNum(1);
  return 0;
}

void CollectionCtrl::PlayRiseEffect(int old_level) const {
  // The level before the rise chooses the effect: 0 to 1 plays the activation, 3 to 4 the upgrade.
  if (view_) view_->PlayUiEffect(old_level == 0 ? kActivateEffect : kUpgradeEffect, kRiseEffectX, kRiseEffectY);
}

void CollectionCtrl::FlushTab(int tab_index, const std::string& key) const {
  if (view_) view_->Flush(tab_index, key);
}
