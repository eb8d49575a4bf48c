#pragma once
// The official post and the four symbols on the workshop's headless host: the real controllers
// (with their models and the official post window), the shipped layouts and texts, the message
// sink, a stage, the shop model with one mall row, the heart-method and special-ring controllers
// (they count what they are told), and small tables of our own:
//
// - official post: 3 levels; level n grants attack 10 n and a drop bonus of 250 n ten-thousandths
//   and costs 100 n official post value; three titles; two seal groups; quick-buy goods kMaterial
//   (sold in the mall for 20 a piece) and kNoRow (not sold); slots 35..39 accept stages 1..2,
//   40..43 stages 3..4, slot 44 has no range; SealFor(36..39) fit slots 36..39 at stage 1;
//   groups open at levels 1 and 3; two suit rows;
//   jump rows tid 1, 2 and 3;
// - seals: kSeal1 (slot 35, stage 1), kSeal2 (slot 35, stage 2), kSealOut (slot 35, stage 3),
//   kSeal40 (slot 40, stage 3), kSeal44 (slot 44, stage 1);
// - four symbols: systems 1..4 with 2 levels each; level 1 asks for a grade sum of 0 and costs 2
//   kFourMat, level 2 asks for a grade sum of 2 and costs 3 kFourMat and 1 kFourStone;
//   pieces kPieceLow / kPieceHigh (grades 1 and 2) fit the blue dragon's slot 1 (358);
// - valuation for profession 1: attack 1.5.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "../equipment/recording_view.h"
#include "config/server/equip_valuation_table.h"
#include "config/server/four_images_table.h"
#include "config/server/official_post_table.h"
#include "config/server/suit_tables.h"
#include "core/render_unit.h"
#include "game/four_inages/four_inages_ctrl.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/guan_wei/guan_wei_view.h"
#include "game/shop/shop_data.h"
#include "game/te_jie_five_tao/te_jie_five_tao_ctrl.h"
#include "game/xinfa/xinfa_ctrl.h"
#include "protocol/equip_set_msg.h"
#include "protocol/four_inages_msg.h"
#include "support/sink_net.h"

// A recording window that also keeps the tab it was last opened at.
class TabRecordingView : public RecordingView {
 public:
  using RecordingView::RecordingView;
  void Open(std::optional<int> tab) override {
    RecordingView::Open(tab);
    opened_at = tab;
  }
  std::optional<int> opened_at;
};

class GuanWeiHost : public EquipmentHost {
 public:
  static constexpr int kAttack = 9;
  static constexpr int kDrop = 181;
  static constexpr int kSeal1 = 9401, kSeal2 = 9402, kSealOut = 9403, kSeal40 = 9404, kSeal44 = 9405;
  static constexpr int kMaterial = 9411, kNoRow = 9412;
  static constexpr int kPieceLow = 9421, kPieceHigh = 9422, kFourMat = 9431, kFourStone = 9432;
  static constexpr int kBlueDragonSlot1 = 358;
  // A stage-1 seal of one of group 1's slots 36..39.
  static constexpr int SealFor(int slot) { return 9440 + slot; }

  GuanWeiHost();
  ~GuanWeiHost() override;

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
  // The item-equipment list with those (slot, item) entries, as a whole list of slots 0..59.
  void WholeList(const std::vector<std::pair<int, int>>& entries, size_t size = 60);
  void SetPostValue(int64_t v) { role_->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE, v); }
  // Wears the item in a worn-equipment slot (series 900 + slot).
  void Wear(const std::vector<std::pair<int, int>>& worn);

  // Opens the official post window (at its default tab) and waits for the tab's build.
  void Open();
  void Close();

  GuanWeiCtrl& ctrl() { return *ctrl_; }
  GuanWeiData& data() { return *ctrl_->data; }
  GuanWeiView& view() { return *ctrl_->view; }
  FourInagesCtrl& four() { return *four_; }
  FourInagesData& four_data() { return *four_->data; }
  XinfaCtrl& xinfa() { return *xinfa_; }
  TeJieFiveTaoCtrl& te_jie() { return *te_jie_; }
  void DestroyFour() { four_.reset(); }

  static OfficialPostTable Post();
  static FourImagesTable Four();

 protected:
  SinkNet net_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<ShopData> shop_;
  std::unique_ptr<XinfaCtrl> xinfa_;
  std::unique_ptr<TeJieFiveTaoCtrl> te_jie_;
  std::unique_ptr<GuanWeiCtrl> ctrl_;
  std::unique_ptr<FourInagesCtrl> four_;
};
