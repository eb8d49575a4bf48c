#pragma once
// CrossKingBattleResultView: a fight's result (view name CrossKingBattleResult), opened by the
// result message. In the arena scene it marks the winner's side by the model's result flag
// (then spent) and shows one card per fighter; its return, by the button or by itself 10 s
// after opening, closes it and, in the arena, asks to leave the scene (once per opening).
// Closed by any other road (the transfer screen of the hop home), it sends nothing.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class RoleInfoRender;
struct KingBattleFighterCard;

class CrossKingBattleResultView : public XuiBaseView {
 public:
  static constexpr int kSlots = 3;

  CrossKingBattleResultView();
  ~CrossKingBattleResultView() override;

  // The return button and the end of the countdown.
  void OnClickReturnMyServer();
  int GetCountDown() const { return count_down_; }
  bool IsCountingDown() const { return timer_.pending(); }
  // The cards of the player's side (left) and the rival's (right).
  const std::vector<std::unique_ptr<RoleInfoRender>>& GetLeftCards() const { return left_cards_; }
  const std::vector<std::unique_ptr<RoleInfoRender>>& GetRightCards() const { return right_cards_; }
  // The layout slot a side's record stands in: "ph_<side>_0<slot>", a side of one in slot 02.
  static std::string SlotName(const char* side, size_t index, size_t count);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void ShowWinnerFlag(bool in_arena);
  void CreateCards(const char* side, const std::vector<KingBattleFighterCard>& list,
                   std::vector<std::unique_ptr<RoleInfoRender>>& out);

  int count_down_;
  ScopedQuest timer_;
  bool returned_ = false;
  std::vector<std::unique_ptr<RoleInfoRender>> left_cards_, right_cards_;
};
