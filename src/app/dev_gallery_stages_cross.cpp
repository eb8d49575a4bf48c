// The gallery's cross-server stages: the arena's windows with the arena state the devserver's
// controls push (the personal record, a rival whose fight ends ahead, a fight result), and the
// HUD in the arena (CrossKingBattleHud): the arena column with the exit button and the rival's
// offline countdown running, pictured over the arena scene and put back after.
#include <ctime>
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/label.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

// The HUD in the arena, a stage of its own (no window of that name exists).
constexpr const char* kCrossKingBattleHud = "CrossKingBattleHud";
constexpr int kGalleryArenaScene = 170;

CrossKingBattleCtrl* King() { return CrossKingBattleCtrl::Instance; }

// A moment `seconds` ahead in the message time unit of the devserver's default clock (Unix
// seconds): the stages are made before the world is entered, so the machine's clock stands for
// the server's.
std::string Ahead(int seconds) { return std::to_string(static_cast<long long>(std::time(nullptr)) + seconds); }
// Far enough ahead to outlast the whole gallery before this stage (minutes under the sanitizers).
constexpr int kOffLineLead = 1800;

}  // namespace

void AddCrossStages(GalleryStages& stages) {
  const auto send = &SendControl;
  const std::string home = "scene?scene=" + std::to_string(kGalleryHomeScene);

  // The arena's record and a fight: what the arena's windows read once their screens come.
  const std::string personal = send("SCCrossKingBattlePersonalInfo",
                                    R"({"my_ranking_info":[{"my_integral":1200,"my_rank":3},{"my_integral":300,"my_rank":0},)"
                                    R"({"my_integral":0,"my_rank":0}],"dailyCount":2,"my_history_list":[{"result":1,"nMatchIndex":1}]})");
  const std::string rival = send("SCCrossKingBattleMatchRivalInfo", R"({"rival_info":{"pk_end_time":)" + Ahead(kOffLineLead) + "}}");
  const std::string no_rival = send("SCCrossKingBattleMatchRivalInfo", R"({"rival_info":{"pk_end_time":0}})");
  const std::string result = send("SCCrossKingBattleMatchInfo", R"({"match_info":{"sctype":3,"result":1,"job":2,"targetName":"跨服对手"}})");
  auto has_record = [] { return King() && King()->GetData()->GetMyRankingInfo().size() == 3; };
  for (const char* name : {ViewName::CrossKingBattleHistory, ViewName::CrossKingBattleBaoXiang, ViewName::CrossKingBattleRanking}) {
    stages[name] = {.controls = {personal}, .ready = has_record};
  }
  stages[ViewName::CrossKingBattleLoading] = {
      .controls = {personal, rival},
      .restore = {no_rival},
      .ready = [] { return King() && King()->GetData()->GetPKEndTime() > 0; },
      .restored = [] { return King() && King()->GetData()->GetPKEndTime() == 0; }};
  // The arena window opens from rebirth circle 2 on open-server day 15: the role's circle is
  // raised and the server's clock moved on twelve days for it, both put back after.
  constexpr long long kTwelveDays = 12LL * 86400;
  stages[ViewName::CrossKingBattle] = {
      .controls = {CircleLevelControl(2, kNewRoleLevel), "time?offset=" + std::to_string(kTwelveDays), personal},
      .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel), "time?offset=0"},
      .ready = [has_record] {
        return has_record() && ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::CrossKingBattle).allowed;
      },
      .restored = [] { return ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::CrossKingBattle).allowed; }};
  // The result message opens the result window by itself.
  stages[ViewName::CrossKingBattleResult] = {
      .controls = {rival, result},
      .restore = {no_rival},
      .ready = [] { return King() && King()->GetData()->GetResultFlag() == 1; },
      .restored = [] { return King() && King()->GetData()->GetPKEndTime() == 0; },
      .open = GalleryStage::Open::Itself};

  // The HUD in the arena: the role is put into the arena scene, whose loading applies the arena
  // column and shows the exit button; the rival's offline deadline starts the countdown panel.
  stages[kCrossKingBattleHud] = {
      .controls = {"scene?scene=" + std::to_string(kGalleryArenaScene),
                   send("SCCrossKingBattleOfflineTime", R"({"off_line_time":)" + Ahead(kOffLineLead) + "}")},
      .restore = {home},
      .ready =
          [] {
            CrossKingBattleCtrl* k = King();
            Node* panel = k ? k->GetOffLinePanel() : nullptr;
            return k && k->IsInKingBattleScene() && k->GetExitButton() && k->GetExitButton()->isVisible() && panel &&
                   panel->isVisible() && k->GetOffLineLabel() && !k->GetOffLineLabel()->getString().empty();
          },
      .restored = [] { return King() && !King()->IsInKingBattleScene() && !King()->IsKingBattleLayout(); },
      .open = GalleryStage::Open::ByCall,
      .call = [] { return true; },
      .window = []() -> XuiBaseView* { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr; },
      .keep_open = true};
}

}  // namespace dev_gallery_stages
