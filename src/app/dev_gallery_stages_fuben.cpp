// The gallery's dungeon stages: the dungeons' side panels, rankings, results and the panels
// of the scenes that play them.
#include <optional>
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "core/gamemap_helper.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_award_rank_view.h"
#include "game/fuben/fuben_view/common_left_tab_view.h"
#include "game/fuben/fuben_view/common_long_left_view.h"
#include "game/fuben/fuben_view/creator_menber_list_view.h"
#include "game/fuben/fuben_view/fuben_faction_battle_view.h"
#include "game/fuben/fuben_view/fuben_feng_mo_ta_view.h"
#include "game/fuben/fuben_view/fuben_fkc_view.h"
#include "game/fuben/fuben_view/fuben_get_times_reward_view.h"
#include "game/fuben/fuben_view/fuben_left_view.h"
#include "game/fuben/fuben_view/mibao_fuben_left_view.h"
#include "game/fuben/fuben_view/mibao_fuben_show_item_view.h"
#include "game/fuben/fuben_view/special_reward_dialog_view.h"
#include "game/fuben/fuben_view/strength_result_view.h"
#include "game/fuben/fuben_view/tafang_result_view.h"
#include "game/fuben/fuben_view/team_fuben_team_info_view.h"
#include "game/fuben/fuben_view/yuanshu_battle_rank.h"
#include "game/guild/guild_data.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/vip_free/vip_free_view.h"
#include "platform/net/http_client.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/models/scene.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

// The first material dungeon's first layer, played in the devserver's first scene (the layer's
// own scene has no map file in this build).
constexpr int kGalleryMaterialFuben = 21;
// The practice dungeon and the waves that come free in it (freeFlushWaves of its table).
constexpr int kGalleryPracticeFuben = 52, kGalleryPracticeFreeWaves = 10;
// The secret-treasure dungeon (the one the shipped treasure map row names).
constexpr int kGalleryTreasureFuben = 4;
// Seconds of the client's clock the secret-treasure panel stays open in its scene before its
// picture.
constexpr double kGallerySettleSeconds = 0.5;
// Whether the panel has stayed open for kGallerySettleSeconds; `since` keeps when it was first
// seen open, and is cleared when it is not.
bool StayedOpen(bool open, std::optional<double>& since) {
  if (!open) {
    since.reset();
    return false;
  }
  if (!since) since = Status::NowTime;
  return Status::NowTime - *since >= kGallerySettleSeconds;
}
// The dungeon the devserver plays in the creator battle's genesis scene.
constexpr int kGalleryGenesisFuben = 64;
// The demon-sealing tower's dungeon.
constexpr int kGalleryFengMoTaFuben = 77;
// Guild help opens at level 60.
constexpr int kGuildHelpLevel = 60;

}  // namespace

void AddDungeonStages(GalleryStages& stages) {
  const auto panel_type = &PanelType;
  const auto scene_is = &SceneIs;
  // The progress panel shows a material layer passed: the role is given the layer's dungeon id,
  // the dungeon starts and the kills reach the target; the exit takes it away again.
  const auto send = &SendControl;
  stages[ViewName::FuBenLeftView] = {
      .controls = {"scene?scene=" + std::to_string(kGalleryHomeScene) + "&fb=" + std::to_string(kGalleryMaterialFuben),
                   send("SCEnterFubenInit", R"({"fuben_id":21,"fuben_name":"材料副本","fuben_left_time":600})"),
                   send("SCIntoMaterialFBDataInfo", R"({"fuben_id":21,"fuben_type":2,"restTime":600})"),
                   send("SCFuBenKillMonsterInfo", R"({"kill_count":5})")},
      .restore = {send("SCFuBenExit", "{}"), "scene?scene=" + std::to_string(kGalleryHomeScene)},
      .ready = [] {
        if (!FubenCtrl::Instance) return false;
        FuBenLeftView* panel = FubenCtrl::Instance->fuben_left_view.get();
        if (!panel || !panel->IsOpen()) return false;
        if (panel->IsPassed()) return true;
        // A kill count that comes while the panel is still opening is dropped by the controller:
        // the panel is handed the count the control sent, now and then, until it has passed.
        static int polls = 0;
        if (polls++ % 30 == 0) {
          panel->SetKillFubenMonsterNum(5);
          panel->Flush(0, "JudgeFuBenIsPass");
        }
        return false;
      },
      .restored = [] { return FubenCtrl::Instance && !FubenCtrl::Instance->fuben_left_view->IsOpen(); },
      .open = GalleryStage::Open::Itself};
  // The VIP boss window opens empty.
  stages[ViewName::VipFree] = {};
  // The practice dungeon's wave panel beside the common panel: the role is given the practice
  // dungeon and its side-panel record with no wave bought yet (params[4] at the free waves), so
  // every package shows in colour; the closing record and the exit take both away.
  auto practice_record = [](int open_state) {
    const std::string fields = R"({"info":{"viewType":)" + std::to_string(ViewType::TryPracticeFuben) +
                               R"(,"openState":)" + std::to_string(open_state) + R"(,"params":[0,0,0,)" +
                               std::to_string(kGalleryPracticeFreeWaves) + R"(],"otherParam":[1],"remainTime":600}})";
    return "send?msg=SCCommonLeftViewInfo&fields=" + HttpClient::UrlEncode(fields);
  };
  stages[ViewName::FubenLeftExepView] = {
      .controls = {"scene?scene=" + std::to_string(kGalleryHomeScene) + "&fb=" + std::to_string(kGalleryPracticeFuben),
                   practice_record(CommonLeftViewStatusTable{}.openView)},
      .restore = {practice_record(CommonLeftViewStatusTable{}.closeView), send("SCFuBenExit", "{}"),
                  "scene?scene=" + std::to_string(kGalleryHomeScene)},
      .ready = [panel_type] { return panel_type() == ViewType::TryPracticeFuben; },
      .restored = [] { return ViewManager::Instance && !ViewManager::Instance->IsOpen(ViewName::FubenLeftExepView); }};
  // The shared ranking dialog shows the creator battle from the shipped tables: its kill
  // ranking (empty until the battle's ranks come), its point thresholds and its reward sets.
  stages[ViewName::CommonAwardRankView] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                             if (!FubenCtrl::Instance) return false;
                                             FubenCtrl::Instance->OpenAwardRank(CommonAwardRankView::AncientCreatorBattle);
                                             return true;
                                           }};
  // The tabbed panel in the genesis scene: a creator record of a running battle (so the panel
  // shows its status tab); the closing record and the exit take it away.
  auto creator_record = [](int open_state) {
    const std::string fields = R"({"info":{"viewType":)" + std::to_string(ViewType::NvWaCreatorInfo) +
                               R"(,"openState":)" + std::to_string(open_state) +
                               R"(,"params":[6,0,30,1,0,0,120,80,2]}})";
    return "send?msg=SCCommonLeftViewInfo&fields=" + HttpClient::UrlEncode(fields);
  };
  const int genesis_scene = CrossExpeditionConfig ? CrossExpeditionConfig->GenesisCfg.sceneId : kGalleryHomeScene;
  stages[ViewName::CommonLeftTabView] = {
      .controls = {"scene?scene=" + std::to_string(genesis_scene) + "&fb=" + std::to_string(kGalleryGenesisFuben),
                   creator_record(CommonLeftViewStatusTable{}.openView)},
      .restore = {creator_record(CommonLeftViewStatusTable{}.closeView), send("SCFuBenExit", "{}"),
                  "scene?scene=" + std::to_string(kGalleryHomeScene)},
      .ready = [] {
        return FubenCtrl::Instance && FubenCtrl::Instance->common_left_tab_view->GetShownViewType() == ViewType::NvWaCreatorInfo;
      },
      .restored = [scene_is] {
        return scene_is(kGalleryHomeScene) && FubenCtrl::Instance && !FubenCtrl::Instance->common_left_tab_view->IsOpen();
      },
      .open = GalleryStage::Open::Itself};
  // The demon-sealing tower's panel on floor 3 with a free throw left, its dice rolling: the
  // tower's record and a dice result; the closing record and the exit take it away.
  auto tower_record = [](int open_state) {
    const std::string fields = R"({"info":{"viewType":)" + std::to_string(ViewType::MonsterTowerInfo) +
                               R"(,"openState":)" + std::to_string(open_state) +
                               R"(,"params":[3,1],"otherParam":[0],"remainTime":1800}})";
    return "send?msg=SCCommonLeftViewInfo&fields=" + HttpClient::UrlEncode(fields);
  };
  const int tower_scene = FuBen && FuBen->find(kGalleryFengMoTaFuben) != FuBen->end()
                              ? FuBen->at(kGalleryFengMoTaFuben).sceneID
                              : kGalleryHomeScene;
  stages[ViewName::FubenFengMoTaView] = {
      .controls = {"scene?scene=" + std::to_string(tower_scene) + "&fb=" + std::to_string(kGalleryFengMoTaFuben),
                   tower_record(CommonLeftViewStatusTable{}.openView),
                   send("SCGetFengMoTaInfo", R"({"count":4,"interlayer":0})")},
      .restore = {tower_record(CommonLeftViewStatusTable{}.closeView), send("SCFuBenExit", "{}"),
                  "scene?scene=" + std::to_string(kGalleryHomeScene)},
      .ready = [] {
        return FubenCtrl::Instance && FubenCtrl::Instance->fuben_left_feng_mo_ta->GetViewType() == ViewType::MonsterTowerInfo;
      },
      .restored = [scene_is] {
        return scene_is(kGalleryHomeScene) && FubenCtrl::Instance && !FubenCtrl::Instance->fuben_left_feng_mo_ta->IsOpen();
      },
      .open = GalleryStage::Open::Itself};
  // The camp war's long panel and faction bar: in the camp-war scene the devserver sends the
  // camp war's record (a change of camp in 90 s); its closing record and the way back to the first
  // scene take both away.
  const int camp_scene = CampWarConfig ? CampWarConfig->sceneId : kGalleryHomeScene;
  const std::string camp_close = send("SCCommonLeftViewInfo", R"({"info":{"viewType":)" + std::to_string(ViewType::CampWar) +
                                                                  R"(,"openState":)" +
                                                                  std::to_string(CommonLeftViewStatusTable{}.closeView) + "}}");
  GalleryStage camp_war = {
      .controls = {"scene?scene=" + std::to_string(camp_scene)},
      .restore = {camp_close, "scene?scene=" + std::to_string(kGalleryHomeScene)},
      .ready = [] {
        return FubenCtrl::Instance && FubenCtrl::Instance->common_long_left_view->GetShownViewType() == ViewType::CampWar &&
               FubenCtrl::Instance->fuben_faction_battle_view->IsOpen();
      },
      .restored = [scene_is] {
        return scene_is(kGalleryHomeScene) && FubenCtrl::Instance && !FubenCtrl::Instance->common_long_left_view->IsOpen() &&
               !FubenCtrl::Instance->fuben_faction_battle_view->IsOpen();
      },
      .open = GalleryStage::Open::Itself};
  stages[ViewName::CommonLongLeftView] = camp_war;
  stages[ViewName::FubenFactionBattleView] = camp_war;
  // The secret-treasure panel: the role enters the dungeon its treasure map opens, whose state
  // the devserver sends; leaving it (asked once the picture is taken) closes the panel.
  // The state may come before the dungeon's scene has loaded, and the load closes the windows
  // of the scene left: the stage waits until the role stands in the dungeon's loaded scene.
  const int treasure_scene = FuBen && FuBen->find(kGalleryTreasureFuben) != FuBen->end()
                                 ? FuBen->at(kGalleryTreasureFuben).sceneID
                                 : kGalleryHomeScene;
  auto treasure_stage = [scene_is, treasure_scene] {
    struct Progress {
      bool entered = false;
      bool left = false;
      std::optional<double> open_since;
    };
    auto progress = std::make_shared<Progress>();
    return GalleryStage{
        .ready =
            [progress, scene_is, treasure_scene] {
              if (!progress->entered && FubenCtrl::Instance) {
                progress->entered = true;
                FubenCtrl::EnterFubenReq(kGalleryTreasureFuben);
              }
              ViewManager* vm = ViewManager::Instance;
              const bool inside = Scene::Instance && Scene::Instance->GetCurFbId() == kGalleryTreasureFuben &&
                                  scene_is(treasure_scene) && HandleGameMapHandler && !HandleGameMapHandler->IsMapLoading() &&
                                  FubenData::Instance && FubenData::Instance->GetMibaoFuBenInfo();
              if (!vm || !inside) return false;
              // The dungeon's scene loads after the state has come: the panel the state opened is
              // shown again from the stored state should the load have closed it.
              if (!vm->IsOpen(ViewName::MibaoFuBenLeftView)) {
                progress->open_since.reset();
                vm->Open(ViewName::MibaoFuBenLeftView);
                return false;
              }
              return StayedOpen(true, progress->open_since);
            },
        .restored =
            [progress, scene_is] {
              if (!progress->left && FubenCtrl::Instance) {
                progress->left = true;
                FubenCtrl::Instance->ExitMaterialFubenAsk(kGalleryTreasureFuben);
              }
              return scene_is(kGalleryHomeScene) && ViewManager::Instance &&
                     !ViewManager::Instance->IsOpen(ViewName::MibaoFuBenLeftView);
            },
        .open = GalleryStage::Open::Itself};
  };
  stages[ViewName::MibaoFuBenLeftView] = treasure_stage();
  // The panel's chest preview, opened as its preview button opens it, over the first chest
  // library. The dungeon's state is sent without entering the dungeon: no scene load comes after
  // it to close the panel, and with it the preview, while the preview loads.
  auto treasure_state = [](bool open) {
    const std::string fields =
        open ? R"({"is_open_view":1,"item_list_index":1,"item_open_num":0,"open_item_id":4001,"item_flag":0,"end_time":300})"
             : R"({"is_open_view":0})";
    return "send?msg=SCTreasureFbInfo&fields=" + HttpClient::UrlEncode(fields);
  };
  auto preview_open_since = std::make_shared<std::optional<double>>();
  stages["MibaoFuBenShowItemView"] = {
      .controls = {treasure_state(true)},
      .restore = {treasure_state(false)},
      .ready =
          [preview_open_since] {
            const bool shown = ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::MibaoFuBenLeftView) &&
                               FubenData::Instance && FubenData::Instance->GetMibaoFuBenInfo();
            return StayedOpen(shown, *preview_open_since);
          },
      .restored = [] { return ViewManager::Instance && !ViewManager::Instance->IsOpen(ViewName::MibaoFuBenLeftView); },
      .open = GalleryStage::Open::ByCall,
      .call =
          [] {
            if (!FubenCtrl::Instance) return false;
            FubenCtrl::Instance->OpenMibaoFubenShowitemView();
            return true;
          },
      .window = [] { return FubenCtrl::Instance ? FubenCtrl::Instance->mibao_fuben_showitem_view.get() : nullptr; }};
  // The Yuanshu battle's ranking: the shipped table's rows (the own place comes with a battle).
  stages["YuanshuBattleRank"] = {.open = GalleryStage::Open::ByCall,
                                 .call =
                                     [] {
                                       if (!FubenCtrl::Instance) return false;
                                       FubenCtrl::Instance->ShowYanshuRank();
                                       return true;
                                     },
                                 .window = [] { return FubenCtrl::Instance ? FubenCtrl::Instance->yuanshuBattleRank.get() : nullptr; }};
  // The challenge dungeon's result after all five levels, with its award.
  stages["StrengthResultView"] = {
      .open = GalleryStage::Open::ByCall,
      .call =
          [] {
            if (!FubenCtrl::Instance) return false;
            FubenCtrl::Instance->SetStrengthViewData({STRENFTH_FB_STATE::ALL_SUCCESS, 5, kTransferStone, 3, 1});
            FubenCtrl::Instance->OpenStrengthRV();
            return true;
          },
      .window = [] { return FubenCtrl::Instance ? FubenCtrl::Instance->strength_result_view.get() : nullptr; }};
  // The tower-defence result: the experience gained and what was left.
  stages["TafangResultView"] = {.open = GalleryStage::Open::ByCall,
                                .call =
                                    [] {
                                      if (!FubenCtrl::Instance) return false;
                                      FubenCtrl::Instance->OpenTfRV({1200, 300});
                                      return true;
                                    },
                                .window = [] { return FubenCtrl::Instance ? FubenCtrl::Instance->tafang_result_view.get() : nullptr; }};
  // The sky-city panel, which no feature opens: the gallery makes one with a boss dungeon's ten
  // minutes left and keeps it while the gallery lives.
  auto sky_city = std::make_shared<std::unique_ptr<FubenFkcView>>();
  stages["FubenFkcView"] = {.open = GalleryStage::Open::ByCall,
                            .call =
                                [sky_city] {
                                  if (!*sky_city) *sky_city = std::make_unique<FubenFkcView>();
                                  FubenFkcView& view = **sky_city;
                                  view.SetFubenId(kGalleryTreasureFuben);
                                  view.SetFubenType(FuBenType::BossFuben);
                                  view.SetViewType(ViewType::SkyCityInfo);
                                  const int64_t now = TimeService::DeviceWholeSeconds();
                                  view.SetRemainTime(600, now + 600);
                                  view.Open();
                                  return true;
                                },
                            .window = [sky_city] { return sky_city->get(); }};
  // The reward choice of the element dungeon's first row: its free and two paid rows.
  stages[ViewName::SpecialRewardDialogView] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                                 if (!FubenData::Instance || !ViewManager::Instance) return false;
                                                 FubenData::Instance->SetHuaShenFubenIndex(1);
                                                 return ViewManager::Instance->Open(ViewName::SpecialRewardDialogView);
                                               }};
  // The summon view, which no feature opens yet: the first companion's fights left.
  stages[ViewName::FubenCallView] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                       return ViewManager::Instance && ViewManager::Instance->Open(ViewName::FubenCallView);
                                     }};
  // The creator member list asks the devserver for the battle's participants when it opens.
  stages[ViewName::CreatorMenberListView] = {};
  // The extra reward dialog of the god-demon dungeon's first task: its awards and the price of
  // the doubled claim, from the shipped table.
  stages[ViewName::FubenGetTimesRewardView] = {.open = GalleryStage::Open::ByCall, .call = [] {
    if (!FubenCtrl::Instance || !GodDemonFubenCfg || GodDemonFubenCfg->finishCondition.empty() ||
        GodDemonFubenCfg->finishCondition[0].empty())
      return false;
    FubenCtrl::Instance->OpenGetRewardView(1, GodDemonFubenCfg->finishCondition[0][0].award,
                                           CommonLeftTabView::ExtraRewardPrice(1));
    return true;
  }};
  // The team window asks the devserver for its team (the role as captain and one more member)
  // when it opens.
  stages[ViewName::TeamFubenTeamInfoView] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                               return ViewManager::Instance &&
                                                      ViewManager::Instance->Open(ViewName::TeamFubenTeamInfoView);
                                             }};
  // The guild help list shows the two calls the devserver scripts for a member of guild 102,
  // once the list has been asked for and has come.
  stages[ViewName::GuildHelpView] = {
      .controls = {"guild?join=102", CircleLevelControl(kNewRoleCircle, kGuildHelpLevel)},
      .restore = {"guild?leave=1", CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
      .ready =
          [] {
            if (!GuildHelpCtrl::Instance || !GuildData::IsHaveGuild() || !GuildHelpCtrl::IsGuildHelpOpen()) return false;
            if (!GuildHelpCtrl::Instance->GetHelpList().empty()) return true;
            // Asked again now and then until the answer has come.
            static int polls = 0;
            if (polls++ % 30 == 0) GuildHelpCtrl::CSGuildReq(0, 0);
            return false;
          },
      .restored = [] { return !GuildData::IsHaveGuild(); },
      .open = GalleryStage::Open::ByCall,
      .call = [] { return ViewManager::Instance && ViewManager::Instance->Open(ViewName::GuildHelpView); }};
}

}  // namespace dev_gallery_stages
