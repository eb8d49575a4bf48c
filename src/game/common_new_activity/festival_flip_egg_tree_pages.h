#pragma once
// The card flip (TreasureFlopRender, host view 5), the egg smashing (SmashedTggRender, 10) and
// the moon-tree chopping (HewTreeRender, 2), with their item renders.
//
// The card flip: a press on a face-down card asks for a confirmation when the flip costs gold
// (unless the player ticked "do not ask again"), tests the gold, then turns the card's back away
// (0.3 s) and after 0.2 s more sends the flip; the card shows its face with the next record, and
// the card just flipped plays its reward's effect once. A press while a card turns only tells
// the player to wait; a press on a turned card does nothing.
//
// The eggs: a press on an egg sends the smash of its kind; the answer opens the reward popup,
// whose buttons smash again with the result's kind of hammer when enough are held, else lead to
// the recharge window.
//
// The moon tree: the chop buttons send and keep the fly path in the draw scratch, which host view
// 2's handler reads back when the answer comes; the HP bar's tail glow rides the end of the
// filled part.
#include <memory>
#include <string>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_flip_egg_tree_records.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "runtime/ui/base_render.h"

class Alert;
class AnimateSprite;
class ListView;
class ProgressBar;
class TipsRewardView;

namespace festival_flip_ui {
inline constexpr const char* kTable = "festival_flip_ui_cfg";
// The layout records of the table.
inline constexpr int kFlopPage = 1, kFlopCard = 2, kEggPage = 3, kHammerRow = 4, kEggItem = 5, kTreePage = 6;
}  // namespace festival_flip_ui

// ---------------------------------------------------------------------------- the card flip

// One card: the reward slot on its "img_flop_on" background when turned, the back image when
// face down. Its data is a FlopCard.
class FlopItemRender : public BaseRender {
 public:
  FlopItemRender() = default;
  BaseCell* GetCell() const { return cell_.get(); }
  // The card's back image (the layout's img_back), which the flip turns away.
  Node* GetBack() const;
  // Whether the card showed its face at its last draw.
  bool IsShownTurned() const { return shown_turned_; }
  // Leaves the back as the flip animation has it during the next draws.
  void SetBackHeld(bool held) { back_held_ = held; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  bool shown_turned_ = false;
  bool back_held_ = false;
};

class TreasureFlopRender : public FestivalPage<FlopPageRecord> {
 public:
  static constexpr double kTurnTime = 0.3, kAfterTurn = 0.2;
  static constexpr float kTurnAngle = -80;
  static constexpr float kFontSize = 18;
  TreasureFlopRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~TreasureFlopRender() override;

  void Update() override;
  // A press on card n (from 1).
  void OnClickCard(int n);
  void OnClickHelp();

  // ---- what a test reads ----
  int nSelectIndex = 0;
  bool isFloping = false;
  Alert* GetAlert() const { return alert_.get(); }
  ListView* GetShowList() const { return show_list_.get(); }
  const std::vector<std::unique_ptr<FlopItemRender>>& GetCards() const { return cards_; }
  const XuiNodeList& GetWidgets() const { return node_t_list; }
  // The countdown text of `seconds` left.
  static std::string TimeText(int64_t seconds);

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  // The confirmed (or free) flip of card n: the gold test, then the animation.
  void GoOn(int n);
  void StopFlip();
  // The cards 1..count at their places (the old ones go).
  void BuildCards(int count);
  int built_cards_ = 0;

  std::unique_ptr<ListView> show_list_;
  std::vector<std::unique_ptr<FlopItemRender>> cards_;
  std::unique_ptr<Alert> alert_;
  VisibleCountdown countdown_{VisibleCountdown::Form::HMSDaysInHours};
};

// ---------------------------------------------------------------------------- the eggs

// One hammer row: its name and the hammers held. Data: {name, chuiziCount}.
class CommonHammerRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// One egg: the picture of its kind. Data: {kind}.
class CommonEggRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class SmashedTggRender : public FestivalPage<EggPageRecord> {
 public:
  // Every smash goes to host view 10, whichever window shows the page.
  static constexpr const char* kSmashView = "CommonNewActivityView10";
  static constexpr int kEggRows = 3;
  static constexpr float kFontSize = 18, kLinkFontSize = 20;
  SmashedTggRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~SmashedTggRender() override;

  void Update() override;
  void OpenTrunTableView(const KindValuePtr& awards) override;
  // A press on an egg of kind k.
  void OnClickEgg(int kind);
  void OnClickFullService();
  // The popup's buttons for the result `r`: n 1 or 10 smashes.
  void OnClickPopup(const FestivalSmashedTggRecord& r, int n);

  // ---- what a test reads ----
  TipsRewardView* GetPopup() const { return popup_.get(); }
  ListView* GetHammerList() const { return hammer_list_.get(); }
  const std::vector<std::unique_ptr<ListView>>& GetEggLists() const { return egg_lists_; }
  ListView* GetRewardList() const { return reward_list_.get(); }
  Node* GetFullServiceLink() const { return link_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }
  // The hammers of the result's kind: gold for kind 1, red for 2, colour for 3.
  static int HammersOf(const FestivalSmashedTggRecord& r);

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Send(int p1, int p2);
  // A list of eggs for each of `rows` rows (the old ones go).
  void BuildEggRows(size_t rows);
  std::unique_ptr<ListView> hammer_list_;
  std::vector<std::unique_ptr<ListView>> egg_lists_;
  std::unique_ptr<ListView> reward_list_;
  std::unique_ptr<TipsRewardView> popup_;
  NodeRef link_;
  VisibleCountdown countdown_{VisibleCountdown::Form::DaysHMS};
};

// ---------------------------------------------------------------------------- the moon tree

class HewTreeRender : public FestivalPage<HewTreePageRecord> {
 public:
  static constexpr int kPrizeSlots = 8, kStoreEffect = 35;
  static constexpr float kGlowHeightScale = 0.5f;
  static constexpr double kPrizeFrameTime = 0.17;
  static constexpr float kPrizeScale = 0.8f;
  static constexpr float kFontSize = 18;
  // The cost text: the gold icon and the number.
  static constexpr const char* kCostFormat = "{commonImg;%s;0;0;0;0.5;1}{wordcolor;36ff00;%i}";
  HewTreeRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~HewTreeRender() override;

  // Chop once (p1 1) or ten times (p1 2).
  void OnClickChop(int p1);
  void OnClickStore();
  void OnClickHelp();
  // Where the tail glow stands for the bar at `current` percent: x in its parent's space.
  static float GlowX(float current);
  // Whether the glow shows for a target percent.
  static bool GlowShown(float target);
  // The bar's percent of `left` HP of `full` (0 without a full HP).
  static float HpPercent(int64_t left, int64_t full);
  // The fly path of a chop pressed on `button` on a stage of w x h: from the button to the store.
  std::pair<Vec2, Vec2> FlyPath(const Node* button, float w, float h) const;

  // ---- what a test reads ----
  ProgressBar* GetBar() const { return bar_.get(); }
  Node* GetGlow() const { return glow_.get(); }
  Node* GetPrizeEffect() const { return prize_effect_.get(); }
  const std::vector<std::unique_ptr<BaseCell>>& GetPrizeCells() const { return prizes_; }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void PlaceGlow(float current);
  std::unique_ptr<ProgressBar> bar_;
  NodeRef glow_;
  NodeRef prize_effect_;
  std::vector<std::unique_ptr<BaseCell>> prizes_;
};
