#pragma once
// MarbleRender: the marble board, a draw page of the operation host windows (page kind 51, view
// 29's happy-marble tab) that the festival host windows show too, through MarbleFestivalPage.
// A draw launches a ball up the tube at the board's right edge; it drops from one of three points
// at the top and falls along a fixed path into the hole of the award the server drew, and on
// landing the page collects the draw; the reward popup shows the awards with buttons to draw
// again once or ten times. The page also shows four showcase awards, the recharge that earns one
// draw, the draws left, the sub-activity's remaining time and the server-wide wins.
//
// The draw road, the server deciding every result:
//   idle --launch--> (1, n) sent, armed (the page launched the draw its next won index answers)
//   armed --"trunTable" index--> running: the ball flies (or, ten at once, the collect goes out)
//   running --ball lands--> (2, n) sent
//   running --"openTurnTable" awards--> the reward popup, idle
// A second launch while armed puts the ball back and sends a second draw. The popup's buttons
// send (3, 1) and (3, 10), which arm nothing: their won index plays nothing and their awards
// refill the popup. A page that waits (armed, running) gives up after the answer wait and is
// idle again. Every request is view 29's, with the happy-marble act type, whichever host
// window built the page.
//
// The ball's random choices come from the page's own RandomSource (a test sets its seed).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "game/common/draw_road.h"
#include "game/common_new_activity/festival_wheel_pages.h"
#include "game/common_new_activity/marble_festival_page.h"
#include "game/common_new_activity/marble_record.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "platform/scene/geometry.h"

class BaseGrid;
class CommonCell;
class ListView;
class RichText;
class TipsRewardView;

// One row of the server-wide wins: ServerMarbleRecord with (name, quality colour, item name).
class MarbleTableRenderItem : public ChargeTurnTableRenderItem {
 public:
  using ChargeTurnTableRenderItem::ChargeTurnTableRenderItem;

 protected:
  const char* Template() const override { return "ServerMarbleRecord"; }
};

class MarbleRender : public CommonOTActivityBaseRender {
 public:
  static constexpr float kBallStartX = 646, kBallStartY = 240;
  static constexpr int kShowCells = 4, kShowColumns = 2, kShowRows = 2;
  static constexpr int kListZ = 100;
  static constexpr int kHoleZ = 1;
  static constexpr int kBigHoles = 5;  // holes 1 to 5 stand on the large hole picture
  static constexpr float kBigHoleScale = 0.85f;
  static constexpr float kConsumeFontSize = 16, kNumberFontSize = 18, kTimeFontSize = 16;
  // The tab of the marble board on view 29, whose countdown the page shows.
  static constexpr int kCountdownTab = 14;

  // On an operation host window's tab.
  MarbleRender(std::string view_name, int tab_index, const OtTabRow& row);
  // On a festival host window's tab (MarbleFestivalPage): the row made from the festival page.
  MarbleRender(std::string_view view_name, int tab_index, const MarblePageRow& row);
  ~MarbleRender() override;

  // ---- what MarbleFestivalPage calls
  // Builds the page (once) and places it under `parent`.
  void AddTo(Node* parent, int z = 0);
  using CommonOTActivityBaseRender::SetData;
  // The festival host's record (a MarbleRecord), kept as the page's record.
  void SetData(const KindValuePtr& record);
  void OpenTrunTableView(const KindValuePtr& awards);

  // ---- what the host window calls
  void Update() override;
  void PlayTurnTable(int nIndex) override;
  void OpenTrunTableView(const ViewValue& awards) override;

  // ---- the taps
  void OnClickCatapulttart();
  void OnClickActTwoTurnTableHelp();
  void OnClickActTwoTurnTableTenTimes();
  // Where draws come from when there are too few: nothing here, the draw goes out regardless.
  void OnClickActTwoCharge() {}
  void OnClickPopupOne();
  void OnClickPopupTen();

  // The act type of every request: view 29's HappyMarbleType (none when its table lacks it).
  static std::optional<int32_t> HappyMarbleType();

  // ---- the page's state, as a test reads it
  bool m_bTen = false;
  int m_nReqIndex = 1;
  bool m_bThisViewReqTurn = false;
  bool b_runAction = false;
  float ballStartX = kBallStartX, ballStartY = kBallStartY;
  RandomSource& Random() { return random_; }
  const MarbleRecord* Marble() const { return Record<MarbleRecord>(); }
  Node* GetBall() const;
  Node* GetLaunchButton() const;
  bool IsLaunchEnabled() const;
  TipsRewardView* GetPopup() const { return popup_.get(); }
  BaseGrid* GetShowGrid() const { return show_grid_.get(); }
  ListView* GetLogList() const { return log_list_.get(); }
  const std::vector<std::unique_ptr<CommonCell>>& GetHoleCells() const { return hole_cells_; }
  const AnswerWait& GetAnswerWait() const { return wait_; }

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  Node* Find(const char* name) const;
  void Send(int param1, int param2);
  void SetLaunchEnabled(bool on);
  void CreateBallPos();
  void CreateLineAction(int index);
  void Collect();
  void CreateHoles();
  void BackToIdle(const char* what);
  void ShowAwards(const WheelAwardList* awards);
  // A rich label written centred in its layout box.
  void WriteCentred(const char* name, const std::string& text, float font_size, Color3B colour);

  RandomSource random_;
  std::unique_ptr<BaseGrid> show_grid_;
  std::unique_ptr<ListView> log_list_;
  std::unique_ptr<TipsRewardView> popup_;
  std::vector<std::unique_ptr<CommonCell>> hole_cells_;
  bool holes_drawn_ = false;
  struct Box {
    float x = 0, w = 0;
  };
  std::vector<std::pair<std::string, Box>> label_boxes_;
  AnswerWait wait_;
};
