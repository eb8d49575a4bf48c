#pragma once
// The collection and artifact features on the workshop's headless host: the real controllers
// (models and the collection window), the shipped layouts and texts, the message sink, the stage,
// a recording compose window and rule window, and small tables of our own:
//
// - collection suit: suit rows of levels 1 to 10 (suit ids 234 to 243, skill 90 with condVal
//   100 x level); pieces kPiece(level, slot) for levels 1 to 10 at the eight slots; skill 90 at
//   level l has one last-act result of type 4 worth 300 l (and a type-1 result beside it);
// - dragon souls: the six souls with ten steps each as the shipped table has them (step 1 the
//   soul item, steps 2 to 10 50 x (step - 1) of the soul's material 5307 + soul - 1);
// - identify treasures: three treasures of six positions, five levels each; position p of
//   treasure t costs level x kTreasureItem(t, p); item kShared is listed by treasures 1 and 3;
//   treasure 1 has suit rows at 2, 4 and 6;
// - artifacts: 1 (free VIP 2), 2 (login days 5), 3 (gold 1000 only through needYb), 4 (no
//   condition; kinds 9, 73, 179 and the unnamed 999), 5 (VIP 1 then VIP 6: the later counts),
//   each with the condition text "条件<i>"; artifact 1 pays 100 online awards every 300 s; page 1 of the treasures: treasure 1 activates at score 15000, then costs item 180.
#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "../equipment/recording_view.h"
#include "core/render_unit.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/collection/collection_ctrl.h"
#include "game/collection/collection_view.h"
#include "game/mars/mars_data.h"
#include "game/three_countries/three_countries_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "protocol/artifact_msg.h"
#include "protocol/collection_msg.h"
#include "support/sink_net.h"

class CollectionHost : public EquipmentHost {
 public:
  static constexpr int kFirstPiece = 61000;
  static int kPiece(int level, int slot) { return kFirstPiece + 100 * level + slot; }
  static int kTreasureItem(int t, int p) { return 2700 + 10 * t + p; }
  static constexpr int kShared = 2716;  // treasure 1's position 6, listed again as treasure 3's 6
  static constexpr int kFabaoItem = 180;

  CollectionHost();
  ~CollectionHost() override;

  template <class Msg>
  void Inject(const Msg& msg) {
    net_.sink().Inject(msg);
    Step(0);
    Step(0);
  }
  template <class Msg>
  std::vector<Msg> Sent() const {
    return net_.sink().Sent<Msg>();
  }
  void ClearSent() { net_.sink().ClearSent(); }

  // Wears pieces of these suit levels at slots 1, 2, ... (0 leaves a slot empty) and reports the
  // last one's bag change, as the bag does when a piece goes on.
  void Wear(const std::vector<int>& levels);
  // One piece put on at a slot, with its bag change.
  void PutOn(int slot, int level);
  void TakeOff(int slot);

  void Open(std::optional<int> tab = std::nullopt);
  void ChooseTab(int tab);
  void Close();

  CollectionCtrl& ctrl() { return *ctrl_; }
  CollectionData& data() { return *ctrl_->GetData(); }
  CollectionView& view() { return *ctrl_->GetView(); }
  ArtifactCtrl& artifact() { return *artifact_; }
  ArtifactData& artifact_data() { return *artifact_->GetData(); }
  VipFreeData& vip_free() { return *vip_free_->vip_free_data; }
  MarsData& mars() { return *mars_; }
  ThreeCountriesData& countries() { return *countries_; }
  RenderUnit& stage() { return *stage_; }
  std::vector<FlushEntry>& flushes() { return flushes_; }

 protected:
  SinkNet net_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<VipFreeCtrl> vip_free_;
  std::unique_ptr<MarsData> mars_;
  std::unique_ptr<ThreeCountriesData> countries_;
  std::unique_ptr<CollectionCtrl> ctrl_;
  std::unique_ptr<ArtifactCtrl> artifact_;
  std::vector<FlushEntry> flushes_;
  std::unique_ptr<RecordingView> compose_, rule_, artifact_view_;
};
