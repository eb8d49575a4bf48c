#pragma once
// The Christmas treasure search (ChristmasRender, host view 9) and the Halloween dungeon page
// (HalloweenRender, host view 26), their configs and page records.
//
// Christmas: three search packs bought for gold; each search sends (2, pack) and asks for the
// draw warehouse, and keeps the pack and the fly path in the draw scratch; the searches' total
// opens six milestones, each claimed (1, milestone) to its row's host view once reached, or
// previewed in the reward preview window. The rare-reward tips and the particles of a search run
// once, when its answer arrives (the host window's row step): the record's builder only reads.
//
// Halloween: gold consumed during the event earns entries into a dungeon (one per consumeYbAdd),
// a number of clears earns a reward; the page takes the reward (1) and enters the dungeon (0),
// the server deciding both.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class CommonCell;
class ListView;
class NumberBar;
class ProgressBar;
class RoleDisplay;

// ---------------------------------------------------------------------------- configs

// chrismaCfg: the milestones (`count` searches earn `awards`), the three packs' prices and the
// showcase.
struct ChristmasConfig {
  std::vector<XunbaoMilestoneRow> drawAwards;
  std::vector<QixiCostRow> drawCost;
  std::vector<AwardEntry> clientShowLib;
  FIELDS(drawAwards, drawCost, clientShowLib)
};
// The display models per sex value (0, 1).
struct HalloweenClientEffect {
  std::vector<int32_t> role;
  FIELDS(role)
};
// SecretTreasureFubenCfg: gold per entry earned, clears for the reward, the showcase, the model.
struct HalloweenConfig {
  int64_t consumeYbAdd = 0;
  int64_t passTime = 0;
  std::vector<AwardEntry> showAwards;
  std::optional<HalloweenClientEffect> clientEffect;
  FIELDS(consumeYbAdd, passTime, showAwards, clientEffect)
};

// ---------------------------------------------------------------------------- records

struct ChristmasMilestone {
  int index = 0;
  int64_t count = 0;
  std::vector<AwardEntry> awards;
  int status = 0;
  std::string view_name;
  int64_t nActorCount = 0;
};
struct ChristmasPageRecord {
  int64_t nActorCount = 0;
  std::vector<AwardEntry> tClientShowLib;
  std::vector<QixiCostRow> nDrawCost;
  std::vector<ChristmasMilestone> tSortData;
  std::optional<double> nPerCont;
};
// The bar's percent over milestones of rising counts: the segment weights 6, 19, 19, 19, 19, 19
// (101 in all, so a total past the sixth milestone reads 101); the done part of the current
// segment is capped at 100.
double ChristmasPercent(const std::vector<int64_t>& counts, int64_t total);

struct HalloweenPageRecord {
  int64_t nConsumeYB = 0;
  int32_t nEnterTimes = 0;
  int32_t nPassTimes = 0;
  int32_t nFlag = 0;
  std::optional<HalloweenConfig> config;
  std::vector<AwardEntry> tAwards;
  HalloweenClientEffect tClientEffect;
  // Entries left: floor(nConsumeYB / consumeYbAdd) - nEnterTimes; none without a config or
  // without a price per entry.
  int64_t EntriesLeft() const;
};

// ---------------------------------------------------------------------------- Christmas

class ChristmasRewardRender : public BaseRender {
 public:
  static constexpr int kGlowEffect = 35;
  static constexpr float kGlowScale = 0.82f;
  static constexpr float kPreviewX = 160, kPreviewY = 120;
  ChristmasRewardRender() = default;
  bool canGetReward = false;
  NumberBar* GetNumber() const { return number_.get(); }
  void OnClickGet();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<NumberBar> number_;
};

class ChristmasRender : public FestivalPage<ChristmasPageRecord> {
 public:
  static constexpr int BTN_NUM = 3, TOTAL_CELL = 9, kMilestones = 6;
  struct OPERATE_TYPE {
    static constexpr int ALL = 0, GET_AWARD = 1, XUNBAO = 2;
  };
  static constexpr int kStoreEffect = 35;
  static constexpr float kFontSize = 18;

  ChristmasRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~ChristmasRender() override;

  void Update() override;
  // Search with pack i (1 to 3).
  void OnClickSearch(int i);
  void OnClickStore();
  // The fly path of pack i on a screen of w x h.
  std::pair<Vec2, Vec2> FlyPath(int i, float w, float h) const;

  const std::vector<std::unique_ptr<CommonCell>>& GetShowCells() const { return cells_; }
  BaseGrid* GetGrid() const { return grid_.get(); }
  ProgressBar* GetBar() const { return bar_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  // The showcase and the packs' prices and titles.
  void BuildFromRecord();
  bool built_from_record_ = false;
  bool bar_shown_ = false;
  std::vector<std::unique_ptr<CommonCell>> cells_;
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<ProgressBar> bar_;
};

// ---------------------------------------------------------------------------- Halloween

class HalloweenRender : public FestivalPage<HalloweenPageRecord> {
 public:
  static constexpr float kFontSize = 18, kRoleDrop = 40;
  HalloweenRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~HalloweenRender() override;

  void OnClickReceive();
  void OnClickEnter();

  ListView* GetRewardList() const { return reward_list_.get(); }
  RoleDisplay* GetRole() const { return role_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Send(int p1);
  std::unique_ptr<ListView> reward_list_;
  std::unique_ptr<RoleDisplay> role_;
};
