#pragma once
// The monster invasion pages of the festival host window:
//
//   MonsterComeRender       the invasion's rewards and the way to it; in host view 18 the entries
//                           its kills earn (host views 2, 3, 11, 16, 18)
//   MonsterComeTwoRender    the invasion count in the host's line and the way to it (9, 10, 26;
//                           a look of its own in 15)
//   MonsterComeThreeRender  the farm pests: the count and the tab's description (15, 23)
//   VeryManyMonsterRender   the count and the map's quick button (13)
//   VeryQmlwMonsterRender   the kills, the kill reward's claim and the claims left (22)
//
// The go buttons send the player through the map's quick transmission rows; a row that names a
// transfer item teleports by using one of it. The pages draw their records only.
#include <memory>
#include <string>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_event_records.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "runtime/ui/list_view.h"

struct QuickTransmissionRow;

// The layout table of these pages and its records.
namespace festival_invasion_ui {
inline constexpr const char* kTable = "festival_invasion_ui_cfg";
inline constexpr int kMonsterCome = 1;
inline constexpr int kMonsterComeTwo = 2;
inline constexpr int kFarmPest = 3;
inline constexpr int kVeryManyMonster = 4;
inline constexpr int kVeryQmlwMonster = 5;
}  // namespace festival_invasion_ui

// The quick transmission row the invasion pages name: row `index` (from 1) of the map's first
// list, or of its second with `second`; null when it is missing.
const QuickTransmissionRow* InvasionTransmitRow(int index, bool second);
// Teleports by using one transfer item of `row` from its first bag stack (using it is the
// teleport); without one in the bag, the map's "no transfer item" notice. Nothing for no row.
void TransferItemTeleport(const QuickTransmissionRow* row);

class MonsterComeRender : public FestivalPage<MonsterComePageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~MonsterComeRender() override { DeleteMe(); }
  ListView* GetRewards() const { return rewards_.get(); }
  bool isCanEnter() const;
  // Host view 18 counts entries earned by kills; the others join while the invasion is open.
  bool IsKillCountForm() const;
  // floor (kills / kills per entry); 0 with no kills per entry.
  static int64_t EntriesEarned(const MonsterComePageRecord& r);
  void OnClickMonsterGotoBtn();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> rewards_;
};

// The four count pages' reward strip over `ph_hc_dust_list` and their count line.
class FestivalCountPage : public CommonActivityRender {
 public:
  using CommonActivityRender::CommonActivityRender;
  // A reward's place in the strip (its cell and the gap after it) and the strip's height.
  static constexpr float kItemWidth = 76, kItemHeight = 85, kGap = 5;
  ListView* GetRewards() const { return rewards_.get(); }

 protected:
  void InitView() override;
  void ReleaseCallBack() override;
  void FillRewards(const std::vector<AwardEntry>& awards);
  static std::string CountText(int64_t count);

 private:
  std::unique_ptr<ListView> rewards_;
};

class MonsterComeTwoRender : public FestivalCountPage {
 public:
  using FestivalCountPage::FestivalCountPage;
  ~MonsterComeTwoRender() override { DeleteMe(); }
  const MonsterSiegePageRecord* GetRecord() const { return GetData().As<MonsterSiegePageRecord>(); }
  void OnClickMonsterGotoBtn();

 protected:
  void InitView() override;
  void OnFlush() override;
};

class MonsterComeThreeRender : public FestivalCountPage {
 public:
  using FestivalCountPage::FestivalCountPage;
  ~MonsterComeThreeRender() override { DeleteMe(); }
  const MonsterSiegePageRecord* GetRecord() const { return GetData().As<MonsterSiegePageRecord>(); }
  void OnClickMonsterGotoBtn();

 protected:
  void InitView() override;
  void OnFlush() override;
};

class VeryManyMonsterRender : public FestivalCountPage {
 public:
  using FestivalCountPage::FestivalCountPage;
  ~VeryManyMonsterRender() override { DeleteMe(); }
  const MonsterSiegePageRecord* GetRecord() const { return GetData().As<MonsterSiegePageRecord>(); }
  void OnClickGoToBtn();

 protected:
  void InitView() override;
  void OnFlush() override;
};

class VeryQmlwMonsterRender : public FestivalCountPage {
 public:
  using FestivalCountPage::FestivalCountPage;
  ~VeryQmlwMonsterRender() override { DeleteMe(); }
  const QmlwMonsterPageRecord* GetRecord() const { return GetData().As<QmlwMonsterPageRecord>(); }
  bool IsLq() const { return isLq; }
  void OnClickGoToBtn();

 protected:
  void InitData() override { isLq = false; }
  void InitView() override;
  void OnFlush() override;

 private:
  bool isLq = false;
};
