#pragma once
// LuckyTurntableView: the lucky turntable (view name LuckyTurntableView, opened from its HUD
// icon). Modal; a click outside it closes it. Eight prize cells round the wheel (cell i centred
// at 22.5 + (i - 1) x 45 degrees, clockwise), an arrow that draws on a tap, the score, the draws
// left, the recharge amount with a button to the recharge tab, the next price and the time left.
//
// Every opening asks for the server-wide records. A tap on the arrow sends a draw (none while
// the arrow turns; the controller's gate lets one draw out until the state that answers it). A
// state with a drawn cell (randIdx 1 - 8) turns the arrow five and more turns in 5 s onto that
// cell, then claims it and asks for the records; the server's next state greys the cell. A
// state that arrives while the arrow turns never restarts the turn. Once a claim is out for the
// pending cell, a window that loads again places the arrow on the cell without turning or
// claiming: the state that answers the claim decides.
//
// LuckyTurntableRecordView: the player's own draw records, opened by the controller when the
// server sends them (a window with no view name: only its owner opens it). Its first load fills
// the list from its parameter, each later opening refills it; a new parameter while it is open
// shows at the next opening.
#include <memory>
#include <optional>
#include <vector>

#include "game/common/xui_base_view.h"
#include "protocol/offer_state_msg.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class CommonCell;
class ListView;

class LuckyTurntableView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "lucky_turntable_ui_cfg";
  static constexpr float kCellStep = 45;
  static constexpr float kRestAngle = 22.5f;
  static constexpr int kLotteryEffect = 243;

  LuckyTurntableView();
  ~LuckyTurntableView() override;

  void OnClickDraw();

  Node* GetArrow() const { return GetWidget("layout_arrow"); }
  bool IsTurning() const { return turning_; }
  CommonCell* GetCell(int i) const;
  Node* GetTakenMark(int i) const;
  // The degrees of the last turn started (for the window's owner and tests).
  std::optional<double> GetLastTurn() const { return last_turn_; }
  std::optional<int64_t> GetEndTime() const { return end_time_; }
  bool IsCountDownRunning() const { return count_down_.pending(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildCells();
  void DrawTurntable();
  void StartTurn(int cell);
  void OnTurnEnd(int serial);
  void UpdateTime();
  void SetRich(const char* name, const std::string& text);

  std::vector<std::unique_ptr<CommonCell>> cells_;
  std::vector<NodeRef> marks_;
  std::optional<int64_t> end_time_;
  std::optional<double> last_turn_;
  bool turning_ = false;
  int turn_serial_ = 0;
  ScopedQuest count_down_;
};

// A record line: the drawn item's name in the text Record2.
class LuckyTurntableRecordListRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class LuckyTurntableRecordView : public XuiBaseView {
 public:
  LuckyTurntableRecordView();
  ~LuckyTurntableRecordView() override;

  // Sets the window's parameter: the records to show.
  void SetRecords(const std::vector<MsgLuckyTurntableRecord>& records);
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Fill();

  std::unique_ptr<ListView> list_;
};
