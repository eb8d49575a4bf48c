#pragma once
// The fishing page (GoFishingRender, host view 7) and the gold rebate wheel (YuanBaoRebateRender,
// host view 6 at tab 5), with their page records and item renders.
//
// The fishing cast, the server deciding the catch:
//   ready --cast n--> (1, n) sent, casting: the stars fly into the fish (1.4 s for one, 1.6 s
//   for ten) --> (2, n) sent, collecting: the star wave runs 0.6 s more --> ready
// A record that arrives while casting redraws the cast count, the owner and the rewards, not the
// casts left or the button glows; a catch that arrives while casting opens its popup when the
// cast ends. The popup's buttons cast and collect at once, without the animation.
//
// The rebate wheel: idle --press--> (1, 0) sent, asked --"trunTable" slot--> turning five
// seconds to the slot (45° steps) --turn ends--> (2, 0) sent, idle. At the grade past the last
// the press only says so. Closing the window mid-turn stops the pointer at 0° and still sends the
// collect, so the won rebate is asked for.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common/fishing_cast.h"
#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_draw4_ui.h"
#include "game/common_new_activity/festival_wheel_pages.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class ListView;
class ModelAnimate;
class NumberBar;
class TipsRewardView;

// ---------------------------------------------------------------------------- fishing

// The recharge wheel's record with the fishing fields.
struct GoFishingPageRecord : WheelPageRecord {
  int32_t nFishTimes = 0;
  std::string sDaRenOwner;
};

class GoFishingRender : public FestivalPage<GoFishingPageRecord> {
 public:
  static constexpr float kListShift = 44, kCellGap = 5;
  static constexpr int kOwnerEffect = 482, kOwnerEffectZ = 101;
  static constexpr float kOwnerEffectScale = 0.8f;
  static constexpr int kFishModel = 2004, kFishZ = 5;
  static constexpr float kLinkX = 835, kLinkY = 180, kLinkFontSize = 18, kFontSize = 18;

  GoFishingRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~GoFishingRender() override;

  void OpenTrunTableView(const KindValuePtr& awards) override;
  // A press of the one (1) or ten (10) button.
  void OnClickFish(int n);
  void OnClickLog();
  void OnClickPopup(int n);

  // ---- what a test reads ----
  std::optional<int> op_type;
  bool b_runAction = false;
  int m_nReqIndex = 1;
  const FishingStars& GetStars() const { return stars_; }
  TipsRewardView* GetPopup() const { return popup_.get(); }
  ListView* GetRewardList() const { return reward_list_.get(); }
  NumberBar* GetOnceNumber() const { return once_number_.get(); }
  NumberBar* GetOneNumber() const { return one_number_.get(); }
  ModelAnimate* GetFish() const { return fish_.get(); }
  Node* GetOwnerEffect() const { return owner_effect_.get(); }
  Node* GetLogLink() const { return log_link_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Send(int p1, int p2);
  // The cast count, the owner and the rewards: what a record during a cast redraws.
  void DrawShared();
  void EndCast();
  void OpenPopup(const std::vector<ViewValue>& rows);

  FishingStars stars_;
  std::unique_ptr<ListView> reward_list_;
  std::unique_ptr<NumberBar> once_number_, one_number_;
  std::unique_ptr<ModelAnimate> fish_;
  std::unique_ptr<TipsRewardView> popup_;
  NodeRef owner_effect_, log_link_;
  // A catch that came during the cast, shown at its end.
  KindValuePtr held_awards_;
  // Records during a cast are drawn once a frame.
  ScopedQuest shared_redraw_;
};

// ---------------------------------------------------------------------------- rebate wheel

// A slot of a grade: `index` its place on the wheel (1 to 8), `desc` its multiplier.
struct YBRebateSlotRow {
  int32_t index = 0;
  double desc = 0;
  FIELDS(index, desc)
};
// A grade: the stake (`consume`'s first entry's count) and its slots in order.
struct YBRebateGradeRow {
  std::vector<AwardEntry> consume;
  std::vector<YBRebateSlotRow> drawAward;
  FIELDS(consume, drawAward)
};
// The rebate wheel's config: its grades in order.
struct YBRebateConfig {
  std::vector<YBRebateGradeRow> grade;
  FIELDS(grade)
};

// One draw as the page shows it: the draw (grade, slot, name), the item that shows gold, the
// rebate and the multiplier.
struct YuanBaoRebateDraw {
  FestivalRebateDraw draw;
  int32_t type = 0;
  int32_t id = 0;
  int64_t count = 0;
  double ber = 0;
};
// A slot of the current grade with its flag.
struct YuanBaoRebateSlot {
  YBRebateSlotRow row;
  int32_t flag = 0;
};
struct YuanBaoRebatePageRecord {
  bool isMaxGrade = false;
  int64_t nNeedYb = 0;
  std::vector<YuanBaoRebateDraw> tPersonRecods;
  std::vector<YuanBaoRebateDraw> tRecords;
  std::vector<YuanBaoRebateSlot> tAwardList;
};

// The rebate of `ber` on a stake: the ceiling of the product, taken after rounding away the
// binary fraction's error (100 x 1.1 is 110, not 111).
int64_t RebateOf(double ber, int64_t stake);
// A multiplier as its text: at most two decimals, no trailing zeros (1.5 -> "1.5", 2 -> "2").
std::string RebateMultiplierText(double ber);

class YuanBaoRebateAwardRender : public BaseRender {
 public:
  static constexpr float kSize = 80, kImageSize = 64;
  YuanBaoRebateAwardRender();
  Node* GetImage() const { return image_.get(); }
  Node* GetMark() const { return mark_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef image_, mark_;
};

class YuanBaoRebateLogRender : public FestivalLogRow {
 public:
  using FestivalLogRow::FestivalLogRow;
  std::string Line() const override;
};

class YuanBaoRebateRender : public FestivalPage<YuanBaoRebatePageRecord> {
 public:
  static constexpr float kLinkX = 285, kLinkY = 40, kLinkFontSize = 20;
  static constexpr float kStakeX = 424, kStakeY = 196, kStakeSpace = -10;

  YuanBaoRebateRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~YuanBaoRebateRender() override;

  void PlayTurnTable(int nIndex) override;
  void DirectStopTurn() override;
  void OnClickStart();
  void OnClickRecord();

  // ---- what a test reads ----
  bool IsAsked() const { return asked_; }
  bool IsTurning() const { return turning_; }
  Node* GetPointer() const;
  Node* GetStartArea() const;
  const std::vector<std::unique_ptr<YuanBaoRebateAwardRender>>& GetSlots() const { return slots_; }
  ListView* GetLogList() const { return log_list_.get(); }
  NumberBar* GetStake() const { return stake_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Send(int p1);
  void SetStartEnabled(bool on);
  // The slot renders, once, from the first record that has slots.
  void CreateSlots();
  static std::vector<ViewValue> PersonRows(const YuanBaoRebatePageRecord& r);

  bool asked_ = false;
  bool turning_ = false;
  std::vector<std::unique_ptr<YuanBaoRebateAwardRender>> slots_;
  std::unique_ptr<ListView> log_list_;
  std::unique_ptr<NumberBar> stake_;
  NodeRef record_link_;
};
