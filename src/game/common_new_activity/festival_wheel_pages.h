#pragma once
// The wheel draw pages and their page records: the recharge wheel (ChargeTurnTableRender, host
// views 1 and 4), the bento wheel (LoveBentoRender, 14), the consumption wheel
// (ConsumeTurnTableRender, 22) and the lantern draw (LanternRender, 12); the marble board's
// record is the recharge wheel's with its own slot table.
//
// The draw road of a wheel, the server deciding every result:
//   idle --tap--> (1, n) sent, armed (the page sent the draw its next won slot answers)
//   armed --"trunTable" slot--> turning: the pointer turns five seconds, the start area is off
//   turning --turn ends--> (2, n) sent, awaiting rewards (the consumption wheel is idle again)
//   awaiting --"openTurnTable"--> the reward popup, idle
// The popup's one and ten buttons draw and collect at once without turning. With too few draws
// the recharge and bento wheels still send the draw and then open the recharge window; the
// consumption wheel and the lantern refuse with a notice. A page that waits (armed, awaiting
// rewards) gives up after the answer wait and is idle again, so the player can always draw; a
// collect answer that names no reward (an empty award list) ends the wait without a popup.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/draw_road.h"
#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/wheel_draw_config.h"
#include "protocol/festival_records.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class CommonCell;
class GridScroll;
class ListView;
class NumberBar;
class RichText;
class TipsRewardView;

// ---- page records ----

// The recharge wheel, the bento wheel and the marble board. `tServerRecordList`: each log text
// split on "|" into (player name, reward text, quality), missing fields empty.
struct WheelPageRecord {
  int64_t nCanNum = 0;
  int64_t nOnceRechargeNum = 0;
  std::vector<AwardEntry> tShowAwardList;
  std::vector<WheelSlotEntry> tAwardList;
  std::vector<WheelSlotEntry> tPersionRecordList;
  std::vector<std::vector<std::string>> tServerRecordList;
  // The bento wheel's day quest (absent on the other pages and in the default record).
  std::optional<int64_t> nQuestVal;
  std::optional<int64_t> nQuestCfg;
};

// The consumption wheel: its server log is the record's `roleAry`, `actData` the record itself.
struct ConsumeWheelPageRecord {
  int64_t nCanNum = 0;
  int64_t nOnceRechargeNum = 0;
  std::vector<AwardEntry> tShowAwardList;
  std::vector<WheelSlotEntry> tAwardList;
  std::vector<WheelSlotEntry> tPersionRecordList;
  std::vector<FestivalConsumeWheelLog> tServerRecordList;
  std::optional<FestivalConsumeWheelRecord> actData;
};

// The lantern draw: `nCanNum` the joy value.
struct LanternPageRecord {
  int64_t nCanNum = 0;
  WheelDrawConfig tSeverConfig;
  std::vector<int32_t> tLanternList;
};

// ---- log rows ----

// One row of a server log: the row's markup in `rich_item_txt`, no selection highlight.
class FestivalLogRow : public BaseRender {
 public:
  static constexpr float kFontSize = 16, kHeight = 26;
  explicit FestivalLogRow(float width);
  RichText* GetText() const;
  // The row's markup.
  virtual std::string Line() const = 0;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  float width_;
  NodeRef text_;
};
// A recharge wheel's row: ServerRecord with (name, quality colour, reward text).
class ChargeTurnTableRenderItem : public FestivalLogRow {
 public:
  using FestivalLogRow::FestivalLogRow;
  std::string Line() const override;

 protected:
  virtual const char* Template() const { return "ServerRecord"; }
};
// A bento wheel's row: ServerRecord2, the same fields.
class LoveBentoRenderItem : public ChargeTurnTableRenderItem {
 public:
  using ChargeTurnTableRenderItem::ChargeTurnTableRenderItem;

 protected:
  const char* Template() const override { return "ServerRecord2"; }
};
// A consumption wheel's row: ServerRecord1 with (role name, the item's colour, name*count).
class ConsumeTurnTableRenderItem : public FestivalLogRow {
 public:
  using FestivalLogRow::FestivalLogRow;
  std::string Line() const override;
};

// ---- the wheel pages ----

class ChargeTurnTableRender : public CommonActivityRender {
 public:
  static constexpr float kCountFontSize = 18;
  static constexpr float kLinkFontSize = 20;
  static constexpr float kLinkX = 285, kLinkY = 50;
  static constexpr float kStripInterval = -7;
  static constexpr float kNumberSpace = -4;

  ChargeTurnTableRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~ChargeTurnTableRender() override;

  void PlayTurnTable(int nIndex) override;
  void OpenTrunTableView(const KindValuePtr& awards) override;
  void DirectStopTurn() override;

  // The taps.
  void OnClickActTwoTurnTableStart();
  // The charge button (and a start with too few draws): where draws come from.
  virtual void OnClickActTwoCharge();
  void OnActTwoShowRecords();
  void OnClickTenToggle();
  void OnClickHelp();
  void OnClickPopupOne();
  void OnClickPopupTen();

  // ---- what a test reads ----
  bool m_bTen = false;
  int m_nReqIndex = 1;
  bool m_bThisViewReqTurn = false;
  bool b_runAction = false;
  Node* GetPointer() const;
  Node* GetStartArea() const;
  bool IsStartEnabled() const;
  TipsRewardView* GetPopup() const { return popup_.get(); }
  ListView* GetLogList() const { return log_list_.get(); }
  ListView* GetStrip() const { return strip_.get(); }
  NumberBar* GetOnceNumber() const { return once_number_.get(); }
  RichText* GetRecordLink() const;
  const std::vector<std::unique_ptr<CommonCell>>& GetSlotCells() const { return slot_cells_; }
  const AnswerWait& GetAnswerWait() const { return wait_; }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

  // The page's draws left and its entries as it shows them (nothing without a record).
  struct Shown {
    int64_t nCanNum = 0;
    int64_t nOnceRechargeNum = 0;
    const std::vector<AwardEntry>* tShowAwardList = nullptr;
    const std::vector<WheelSlotEntry>* tAwardList = nullptr;
    const std::vector<WheelSlotEntry>* tPersionRecordList = nullptr;
  };
  virtual std::optional<Shown> Read() const;

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

  // ---- what the other wheels change ----
  // Whether a start tap may send: the consumption wheel refuses too few draws.
  virtual bool MaySend(int64_t count, int n) const;
  // The turn ended and the collect went out.
  virtual void OnCollectSent();
  // The popup's buttons.
  virtual void PopupDraw(int n);
  virtual std::string CountText(int64_t count) const;
  virtual void DrawExtra() {}
  virtual int SlotCellZ() const { return 1; }
  virtual bool HasHelp() const { return true; }
  virtual std::string HelpTitleKey() const { return "DescTitle"; }
  virtual std::string HelpContent() const;
  virtual bool HasRecordLinkAndStrip() const { return true; }
  virtual float RecordLinkY() const { return kLinkY; }
  virtual std::unique_ptr<BaseRender> MakeLogRow(float width) const;
  virtual std::vector<ViewValue> LogRows() const;

  void Send(int p1, int p2);
  void SetStartEnabled(bool on);
  void Disarm();
  void BackToIdle(const char* what);
  void CreateSlotCells();
  void OpenPopup(const std::vector<ViewValue>& rewards);

  std::unique_ptr<TipsRewardView> popup_;
  std::vector<std::unique_ptr<CommonCell>> slot_cells_;
  std::unique_ptr<ListView> log_list_;
  std::unique_ptr<ListView> strip_;
  std::unique_ptr<NumberBar> once_number_;
  NodeRef record_link_;
  AnswerWait wait_;
};

class LoveBentoRender : public ChargeTurnTableRender {
 public:
  using ChargeTurnTableRender::ChargeTurnTableRender;
  static constexpr float kQuestFontSize = 16;
  static constexpr float kBentoLinkY = 44;

 protected:
  std::string CountText(int64_t count) const override;
  void DrawExtra() override;
  int SlotCellZ() const override { return 5; }
  bool HasHelp() const override { return false; }
  float RecordLinkY() const override { return kBentoLinkY; }
  std::unique_ptr<BaseRender> MakeLogRow(float width) const override;
};

class ConsumeTurnTableRender : public ChargeTurnTableRender {
 public:
  using ChargeTurnTableRender::ChargeTurnTableRender;
  // Its charge button opens its own host window at this tab.
  static constexpr int kChargeTab = 2;
  std::optional<Shown> Read() const override;

 protected:
  void ReleaseCallBack() override;
  bool MaySend(int64_t count, int n) const override;
  void OnCollectSent() override;
  void PopupDraw(int n) override;
  std::string HelpContent() const override;
  bool HasRecordLinkAndStrip() const override { return false; }
  std::unique_ptr<BaseRender> MakeLogRow(float width) const override;
  std::vector<ViewValue> LogRows() const override;

 public:
  void OnClickActTwoCharge() override;
};

// ---- the lantern draw ----

class LanternRender : public CommonActivityRender {
 public:
  static constexpr float kFontSize = 18, kRulesFontSize = 16;
  static constexpr int kGridCells = 9, kGridColumns = 3, kHiddenCell = 4;

  LanternRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~LanternRender() override;

  void OpenTrunTableView(const KindValuePtr& awards) override;

  void OnClickDraw();
  void OnClickTenToggle();

  bool m_bTen = false;
  int m_nReqIndex = 1;
  bool IsBuilt() const { return built_; }
  TipsRewardView* GetPopup() const { return popup_.get(); }
  const std::vector<std::unique_ptr<CommonCell>>& GetGridCells() const { return grid_cells_; }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  const LanternPageRecord* Record() const { return GetData().As<LanternPageRecord>(); }
  // Whether n draws are allowed; the notice when not.
  bool Allowed(int n) const;
  void Draw(int n);

  bool built_ = false;
  std::unique_ptr<TipsRewardView> popup_;
  std::vector<std::unique_ptr<CommonCell>> grid_cells_;
};

// The rewards of an award flush (a WheelAwardList or the consumption wheel's reward list) as
// cell rows; nothing for an absent list, an empty vector for an empty one.
std::optional<std::vector<ViewValue>> FestivalAwardRows(const KindValuePtr& awards);
