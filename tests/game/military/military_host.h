#pragma once
// The military track over the growth host (the shipped item tables, the role of profession 1,
// the bag and the worn equipment, the message sink) with the reminder manager and the track's
// controller as the module list makes it. Small track tables: the profession's level rows list
// the shipped pieces of levels 1 to 5, two tokens.
#include <memory>

#include "config/server/military_tables.h"
#include "game/military/military_ctrl.h"
#include "game/military/military_data.h"
#include "game/military/military_rank_shop_view.h"
#include "game/military/military_view.h"
#include "runtime/remind/remind_manager.h"
#include "support/growth_host.h"

class MilitaryHost : public GrowthHost {
 public:
  static constexpr int kTokenA = 7535, kTokenB = 7536, kMatA = 7667, kMatB = 7668;
  // The shipped piece of profession p, advance level lv, piece k.
  static int Piece(int p, int lv, int k) { return 7540 + 40 * (p - 1) + 8 * (lv - 1) + k; }

  MilitaryHost() {
    if (!RemindManager::Instance) reminds_ = std::make_unique<RemindManager>();
    CrossMilitaryTable t;
    for (int p = 1; p <= 3; ++p) {
      std::vector<std::vector<int32_t>> levels;
      std::vector<std::vector<MilitaryLevelUpRow>> slots(10);
      for (int lv = 1; lv <= 5; ++lv) {
        std::vector<int32_t> ids;
        for (int k = 0; k < 8; ++k) ids.push_back(Piece(p, lv, k));
        levels.push_back(ids);
      }
      for (int s = 0; s < 10; ++s)
        for (int lv = 1; lv <= 5; ++lv)
          slots[static_cast<size_t>(s)].push_back({{{7663, lv}}, MilitaryAwardItem{Piece(p, lv, s % 8)}});
      t.MilitaryEqLvCfg.push_back(levels);
      t.LevelUpCfg.push_back(slots);
    }
    t.LevelCfg = {{1, 100}, {5, 500}};
    t.ShopitemList = {{1, 1}, {2, 2}, {3, 1}};
    t.MilitaryStrong.StrongSuitAttr = {{30, {}}, {10, {}}};
    t.MilitaryStrong.Strongconsumes = {{{100, {}, {}}, {90, {}, {}}}};
    CrossMilitaryConfig = std::make_shared<const CrossMilitaryTable>(t);
    JungLingEquipTable j;
    j.ItemIDList = {kTokenA, kTokenB};
    j.Consume = {{{{{kMatA, 2}}}, {{{kMatA, 3}, {kMatB, 1}}}}, {{{{kMatA, 1}}}}};
    j.SuitAttrCfg = {{1, 301}, {2, 302}};
    JungLingEquipCfg = std::make_shared<const JungLingEquipTable>(j);
    ctrl_ = std::make_unique<MilitaryCtrl>();
  }
  ~MilitaryHost() override {
    ctrl_.reset();
    reminds_.reset();
    CrossMilitaryConfig.reset();
    JungLingEquipCfg.reset();
  }
  MilitaryCtrl& ctrl() { return *ctrl_; }
  MilitaryData& model() { return *ctrl_->data; }
  void DropCtrl() { ctrl_.reset(); }

 private:
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<MilitaryCtrl> ctrl_;
};
