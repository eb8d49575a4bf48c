#pragma once
// CollectionCtrl: the collection feature (the collection suit, the dragon souls with their shop,
// the identify treasures). It owns the model (CollectionData) and the collection window
// (CollectionView) for the whole run, registers the feature's five server messages, sends its two
// requests and counts the dragon-soul and treasure reminders (whether the feature is open or not).
//
// Bag changes drive the suit: every change of a collection piece refreshes the eight slots from
// the worn collection positions, and the eighth piece put on after one to seven plays the
// activation show (every window closed, the collection window opened on its suit tab, the
// celebration effect over the stage's centre).
#include <memory>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "game/collection/collection_data.h"
#include "game/common/base_controller.h"

class CollectionView;
class GragonSoulDecomposeView;
class GragonSoulExchangeView;
struct SCEquipCollectionInfo;
struct SCGragonSoulInfo;
struct SCGrangonSoulAppearInfo;
struct SCGrangonSoulExchange;
struct SCIdentifyTreasureInfo;

class CollectionCtrl : public BaseController, public Singleton<CollectionCtrl> {
 public:
  // The celebration of a completed suit, over the stage's centre above every window.
  static constexpr int kActSuitEffect = 4008;
  // Where a dragon soul's or a treasure position's rise plays on the collection window, and what.
  static constexpr float kRiseEffectX = 450, kRiseEffectY = 450;
  static constexpr int kActivateEffect = 901;
  static constexpr int kUpgradeEffect = 1000;

  CollectionCtrl();
  ~CollectionCtrl() override;
  CollectionCtrl(const CollectionCtrl&) = delete;
  CollectionCtrl& operator=(const CollectionCtrl&) = delete;

  // CSGragonSoulReq: nType of CollectionData::OpType; bIsShow false unless given.
  static void SendCSGragonSoulReq(int nType, int nIndex = 0, bool bIsShow = false);
  // CSReqIdentifyTreasure: nType of CollectionData::Tr_OpType; each param 0 unless given.
  static void SendCSReqIdentifyTreasure(int nType, int nParam1 = 0, int nParam2 = 0);

  void OnSCEquipCollectionInfo(const SCEquipCollectionInfo& msg);
  void OnSCGragonSoulInfo(const SCGragonSoulInfo& msg);
  void OnSCGrangonSoulAppearInfo(const SCGrangonSoulAppearInfo& msg);
  void OnSCGrangonSoulExchange(const SCGrangonSoulExchange& msg);
  void OnSCIdentifyTreasureInfo(const SCIdentifyTreasureInfo& msg);

  // The suit's activation show; it runs only while the model's state is ACTING and ends it in
  // ACTED.
  void AddActSuitEffect();
  void DoTreasureRemind() const;
  // GragonSoulView and IdentifyTreasure1 (treasure 1 alone); 0 for any other name.
  int GetRemindNum(const std::string& remind_name) const;
  // The bag's change notification (type, item id, ...).
  void OnItemChangeCallBack(int change_type, std::optional<int> item_id);

  CollectionData* GetData() const { return data_.get(); }
  CollectionView* GetView() const { return view_.get(); }
  GragonSoulDecomposeView* GetDecomposeView() const { return decompose_view_.get(); }
  GragonSoulExchangeView* GetExchangeView() const { return exchange_view_.get(); }

 private:
  // Plays a rise effect on the collection window (nothing while it is not loaded).
  void PlayRiseEffect(int old_level) const;
  void FlushTab(int tab_index, const std::string& key = "all") const;

  std::unique_ptr<CollectionData> data_;
  std::unique_ptr<CollectionView> view_;
  std::unique_ptr<GragonSoulDecomposeView> decompose_view_;  // registered as GragonSoulDecomposeView
  std::unique_ptr<GragonSoulExchangeView> exchange_view_;    // registered as GragonSoulExchangeView
  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
};
