// The gallery's card book stages: the boss card manual on its overview with activated and locked
// slots and better cards in the bag, reached by its HUD icon, and its devour tab as a page after a
// tap on an activated card, with the devourable cards chosen; the suit tip (group 1's level suit,
// a tier reached and the next), the locked-card tip (group 1's third slot) and the card picker,
// opened by call. The medal book on the server's eighth day at circle 1: medal 1 affordable, medal
// 3 at its top level.
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/boss_illustrated/boss_illustrated_ctrl.h"
#include "game/boss_illustrated/boss_illustrated_tips.h"
#include "game/boss_illustrated/boss_illustrated_view.h"
#include "game/boss_illustrated/boss_preview_view.h"
#include "game/common/view_def.h"
#include "game/medal/medal_ctrl.h"
#include "game/medal/medal_data.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"
#include "platform/net/http_client.h"
#include "runtime/ui/list_view.h"

namespace dev_gallery_stages {

namespace {

// Group 1: slot 1 holds its blue card at level 8, slot 2 its purple card at level 5 (a level
// sum of 13: the suit's first tier reached, the second next); the bag
// holds slot 1's purple card (better), slot 2's blue card (devourable) and slot 3's card (a
// locked slot).
constexpr const char* kManual = R"({"cards": [{"Group": 1, "index": 1, "itemId": 9512, "nLevel": 8, "nExp": 20},
                                              {"Group": 1, "index": 2, "itemId": 9523, "nLevel": 5, "nExp": 30}],
                                    "n_limit_exp": 150, "bag": [9513, 9522, 9532]})";

std::string ManualControl(const std::string& fields) { return "boss_illustrated?fields=" + HttpClient::UrlEncode(fields); }

bool ManualShown() {
  const BossIllustratedData* d = BossIllustratedData::Instance;
  const auto slot = d ? d->GetEachGroupConfing(1, 2) : std::nullopt;
  return slot && slot->IsActivated() && !d->GetIllustratedByGroup(1).empty();
}

constexpr long long kMedalDays = 7LL * 86400;
constexpr int kMedalEssence = 520;
constexpr const char* kMedalLevels = R"({"levels": {"1": [1, 0, 3, 0, 2, 0]}})";
std::string MedalControl(const std::string& fields) { return "medal?fields=" + HttpClient::UrlEncode(fields); }

}  // namespace

void AddCardStages(GalleryStages& stages) {
  stages[ViewName::BossIllustratedView] = {
      .controls = {ManualControl(kManual)},
      .restore = {ManualControl("{}")},
      .ready = ManualShown,
      .restored = [] { return BossIllustratedData::Instance && !BossIllustratedData::Instance->GetEachGroupConfing(1, 2)->IsActivated(); },
      .pages = {{.tab = TabIndex::bossillustrated_preview,
                 .name = "eat",
                 .show = [] {
                   BossIllustratedView* v = BossIllustratedCtrl::Instance ? BossIllustratedCtrl::Instance->view.get() : nullptr;
                   if (v && v->card_grid()) v->OnClickSeclect(v->card_grid()->GetItemAt(2));
                 }}}};
  stages["BossSuitTips"] = {
      .controls = {ManualControl(kManual)},
      .restore = {ManualControl("{}")},
      .ready = ManualShown,
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (!BossIllustratedCtrl::Instance) return false;
        BossIllustratedCtrl::Instance->OpenSuitTips(BossSuitTips::Type::Level, 1);
        return true;
      },
      .window = []() -> XuiBaseView* { return BossIllustratedCtrl::Instance ? BossIllustratedCtrl::Instance->suit_tips.get() : nullptr; }};
  stages["BossDevourTips"] = {
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        const BossIllustratedData* d = BossIllustratedData::Instance;
        const auto slot = d ? d->GetEachGroupConfing(1, 3) : std::nullopt;
        if (!BossIllustratedCtrl::Instance || !slot) return false;
        BossIllustratedCtrl::Instance->OpenBossDevourView(*slot);
        return true;
      },
      .window = []() -> XuiBaseView* { return BossIllustratedCtrl::Instance ? BossIllustratedCtrl::Instance->devour_tips.get() : nullptr; }};
  stages["BossPreviewView"] = {
      .controls = {ManualControl(kManual)},
      .restore = {ManualControl("{}")},
      .ready = ManualShown,
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (!BossIllustratedCtrl::Instance) return false;
        BossIllustratedCtrl::Instance->OpenBossPreviewView();
        return true;
      },
      .window = []() -> XuiBaseView* { return BossIllustratedCtrl::Instance ? BossIllustratedCtrl::Instance->preview_view.get() : nullptr; }};
  // The medal book from its HUD icon "302", once the role meets its opening row.
  stages[ViewName::MedalView] = {
      .controls = {"time?offset=" + std::to_string(kMedalDays), CircleLevelControl(1, 60), MedalControl(kMedalLevels),
                   "give?item=" + std::to_string(kMedalEssence) + "&num=2"},
      .restore = {"time", CircleLevelControl(kNewRoleCircle, kNewRoleLevel), MedalControl("{}"),
                  "take?item=" + std::to_string(kMedalEssence) + "&num=2"},
      .ready = [] {
        return MedalData::Instance && MedalData::Instance->GetLevel(3) == 3 && BagItem(kMedalEssence) && ViewManager::Instance &&
               ViewManager::Instance->CanShowUi(ViewName::MedalView).allowed;
      },
      .restored = [] { return MedalData::Instance && MedalData::Instance->GetLevel(3) == 0 && !BagItem(kMedalEssence); }};
}

}  // namespace dev_gallery_stages
