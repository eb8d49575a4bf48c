// The gallery's world stages: the boss scenes' panels, achievements, the companion, mounts,
// swords and the scene activities.
#include <memory>
#include <string>
#include <vector>

#include "app/dev_gallery_stages_shared.h"
#include "config/core/config_global.h"
#include "config/server/fuben_cfg_tables.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_view.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/camp_flag/camp_flag_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/common_npc_panel/common_recycle_view.h"
#include "game/common_npc_panel/common_shop_recycle_data.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/dig_gold/dig_gold_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/act_boss_left_view.h"
#include "game/fuben/fuben_view/baby_home_feed_view.h"
#include "game/fuben/fuben_view/common_boss_left_view.h"
#include "game/fuben/fuben_view/cross_boss_left_view.h"
#include "game/fuben/fuben_view/cross_kill_boss_left_view.h"
#include "game/fuben/fuben_view/cross_totem_left_view.h"
#include "game/fuben/fuben_view/fuben_yuanshu_battle.h"
#include "game/fuben/fuben_view/shen_shou_boss_left_view.h"
#include "game/fuben/fuben_view/zhuan_sheng_left_view.h"
#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"
#include "game/god_domain_temporal/god_domain_temporal_view.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/he_ji/he_ji_data.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_view.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/role/role_pro_tips_view.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/role/role_skin_skill_tips.h"
#include "game/scene/world_obj.h"
#include "game/task/npc_dialog_view.h"
#include "game/task/task_ctrl.h"
#include "game/xianjian/xianjian_data.h"
#include "game/zq_mount/zq_mount_data.h"
#include "platform/net/http_client.h"
#include "protocol/fuben_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

// The HUD's fight-god invitation, once it shows.
Node* FightGodIcon() {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::Zhanling) : nullptr;
  return icon && icon->IsVisible() ? icon->GetView()->TextureLayout() : nullptr;
}

// The main city's jeweller, whose dialog line opens the war-spirit recycle panel.
constexpr int kJewellerScene = 2, kJeweller = 20, kJewellerX = 60, kJewellerY = 113;
// His figure once the role stands in his city with him in sight.
Node* JewellerBody() {
  if (!SceneIs(kJewellerScene)) return nullptr;
  auto* jeweller = dynamic_cast<WorldObj*>(Scene::Instance->GetNpcByNpcId(kJeweller));
  return jeweller ? jeweller->body() : nullptr;
}
// The link line of his dialog, once the devserver has opened it after the talk.
Node* JewellerLine() {
  NpcDialogView* dialog = TaskCtrl::Instance ? TaskCtrl::Instance->GetNpcDialogView() : nullptr;
  return dialog && dialog->IsOpen() && dialog->GetNpcId() == kJeweller ? dialog->LayerNode("txt_transmit_1") : nullptr;
}

// The Yuanshu battle's and the baby-home field's scenes on the devserver.
constexpr int kGalleryYuanshuScene = 275, kGalleryBabyFieldScene = 276;
// The companion stage's worn starred pieces (5 + 3 + 8 + 6 + 4 + 2 = 28 stars) and the first
// illusion's unlock item.
struct GalleryWorn {
  int slot;
  int item_id;
};
constexpr GalleryWorn kGalleryStarredWorn[] = {{0, 19501}, {1, 19502}, {2, 19505}, {3, 19506}, {10, 19503}, {11, 19504}};
constexpr int64_t kGalleryIllusionStars = 28;
constexpr int kGalleryIllusionItem = 8711;

}  // namespace

void AddWorldStages(GalleryStages& stages) {
  // The HUD as a player finds it in the world: in its normal view, the chat bar and the skill bar
  // in their places (a window before it may have left the function icons out, which slide them
  // away; the swap is set at once, its slide stopped).
  stages[ViewName::MainUi] = {.ready = [] {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    if (v && v->IsBuilt()) v->SetFunctionVisible(false);
    return true;
  }};
  // The chat window from the HUD's chat box, and the chat dressing window from the chat
  // window's button.
  auto chat_box = [](bool cool) {
    std::vector<GalleryStage::Tap> way = {{.node = []() -> Node* {
      MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
      MainuiChat* chat = hud ? hud->GetChat() : nullptr;
      return chat ? chat->GetChatBox() : nullptr;
    }}};
    if (cool)
      way.push_back({.node = []() -> Node* {
        const auto* v = ViewManager::Instance ? dynamic_cast<const XuiBaseView*>(ViewManager::Instance->GetView(ViewName::Chat)) : nullptr;
        return v && v->IsOpen() && v->IsLoaded() ? v->GetWidget("btn_cool_chat") : nullptr;
      }});
    return way;
  };
  stages[ViewName::Chat] = {.way = chat_box(false)};
  stages[ViewName::CoolChat] = {.way = chat_box(true)};
  {
    // The gift reminder popup lists the reminders of three features whose windows may show. It
    // comes from the skill bar's gift button, which shows while gift reminders are up: the
    // stage stands in for a few reminders' counts (as their changes set them) and redraws the
    // button as a reminder group's change does, and takes them back after.
    auto tipped = std::make_shared<std::vector<std::string>>();
    auto redraw = [] {
      if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetView() && MainuiCtrl::Instance->GetView()->GetSkillbar())
        MainuiCtrl::Instance->GetView()->GetSkillbar()->UpdateGiftTip();
    };
    auto gift_button = []() -> Node* {
      MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
      MainuiSkillBar* bar = hud ? hud->GetSkillbar() : nullptr;
      return bar && bar->GetGiftTipBtn() && bar->GetGiftTipBtn()->isVisible() ? bar->GetGiftTipBtn() : nullptr;
    };
    stages[ViewName::MainuiGetGiftTip] = {
        .ready = [tipped, redraw, gift_button] {
          MainuiData* data = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetData() : nullptr;
          const MainuiIconConfig* cfg = data ? data->IconConfig() : nullptr;
          if (!cfg) return false;
          if (tipped->empty()) {
            for (const auto& [name, row] : cfg->GetGiftTipRemind) {
              data->SetGfitTip(name, 1);
              tipped->push_back(name);
              if (data->GetGiftTip().size() >= 3) break;
            }
            redraw();
          }
          return gift_button() != nullptr;
        },
        .restored = [tipped, redraw] {
          if (MainuiData* data = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetData() : nullptr)
            for (const std::string& name : *tipped) data->SetGfitTip(name, 0);
          tipped->clear();
          redraw();
          return true;
        },
        .way = {{.node = gift_button}}};
  }
  const auto send = &SendControl;
  const auto scene_is = &SceneIs;
  const std::string new_level = LevelControl(kNewRoleLevel);
  const auto wear_piece = &WearPieceControl;
  const auto take_off = &TakeOffControl;
  // The boss-scene side panels, pictured in the home scene: the boss scenes have no map files
  // to load, so the role stays where it is, a pushed message fills the model and the panel is
  // opened over it (the lists that follow the current scene show that scene's: none).
  auto boss_stage = [](std::vector<std::string> messages, std::function<XuiBaseView*()> panel,
                       std::function<bool()> filled) {
    GalleryStage stage;
    stage.controls = std::move(messages);
    stage.ready = std::move(filled);
    stage.open = GalleryStage::Open::ByCall;
    stage.call = [panel] {
      XuiBaseView* v = FubenCtrl::Instance ? panel() : nullptr;
      if (!v) return false;
      if (!v->IsOpen()) v->Open();
      v->Flush(0);
      return true;
    };
    return stage;
  };
  auto boss_data = [] { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; };
  stages[ViewName::CommonBossLeftView] = boss_stage(
      {send("SCWorldBossInfo", R"({"msgType":4,"myHurt":52000,"myRank":2,"rankList":[{"name":"无双剑客","hurt":98000},)"
                               R"({"name":"月下独酌","hurt":52000},{"name":"山海游侠","hurt":7600}]})")},
      [] { return FubenCtrl::Instance->common_boss_left_view.get(); },
      [boss_data] { return boss_data() && boss_data()->GetWorldBossInfo().rankList.size() >= 3; });
  // The damage ranking opens the activity panel by itself.
  stages[ViewName::ActBossLeftView] = {
      .controls = {send("SCWorldBossHurtInfo", R"({"myIndex":2,"myHurt":52000,"remainTime":600,"hurt_info":[)"
                                               R"({"txt_rank_1":1,"txt_rank_2":"无双剑客","txt_rank_3":98000},)"
                                               R"({"txt_rank_1":2,"txt_rank_2":"月下独酌","txt_rank_3":52000}]})")},
      .ready = [] {
        ActBossLeftView* v = FubenCtrl::Instance ? FubenCtrl::Instance->act_boss_left_view.get() : nullptr;
        return v && v->IsOpen() && v->GetRankList() && v->GetRankList()->GetCount() == 2;
      },
      .open = GalleryStage::Open::Itself};
  stages[ViewName::CrossBossLeftView] = boss_stage(
      {send("SCCrossBossInfo", R"({"crossBossType":1,"bossList":[{"bossId":200,"refreshTime":0},{"bossId":210,"refreshTime":4000000000}]})")},
      [] { return FubenCtrl::Instance->cross_boss_left_view.get(); },
      [boss_data] { return boss_data() && boss_data()->GetCrossBossRefreshTime(210) > 0; });
  stages[ViewName::CrossKillBossLeftView] = boss_stage(
      {send("SCDemonBossHandleResp", R"({"op_type":5,"infoList":{"personal":{"rank":2,"myHurt":52000,"list":[)"
                                     R"({"serverId":3,"name":"无双剑客","hurt":98000,"star":3},{"serverId":5,"name":"月下独酌","hurt":52000,"star":2},)"
                                     R"({"serverId":3,"name":"山海游侠","hurt":7600,"star":1},{"serverId":8,"name":"路人","hurt":300,"star":0}]},)"
                                     R"("server":{"rank":1,"myStar":6,"list":[{"serverId":3,"star":6},{"serverId":5,"star":2}]}}})")},
      [] { return FubenCtrl::Instance->crossKillBossLeftView.get(); },
      [] { return CrossKillBossCtrl::Instance && CrossKillBossCtrl::Instance->data->HasLeftViewData(); });
  // The boss tips come up with the demon boss scene's side-panel answer.
  stages[ViewName::BossTips2] = {
      .controls = {send("SCDemonBossHandleResp", R"({"op_type":5,"infoList":{"personal":{"rank":0,"myHurt":0,"list":[]},)"
                                                 R"("server":{"rank":0,"myStar":0,"list":[]}}})")},
      .open = GalleryStage::Open::Itself};
  stages[ViewName::CrossTotemLeftView] = boss_stage(
      {send("SCCrossTotemInfo", R"({"msgType":2,"serverRankInfo":{"rank":0,"rankList":[{"serverId":3,"score":900},{"serverId":5,"score":400}]},)"
                                R"("personalRankInfo":{"rank":4,"rankList":[{"serverId":3,"name":"无双剑客","score":300}]}})")},
      [] { return FubenCtrl::Instance->crossTotemLeftView.get(); },
      [] { return CrossExpeditionCtrl::Instance && CrossExpeditionCtrl::Instance->data->crossTotemInfo.hasRankInfo; });
  // The divine-beast panel asks for its ranking as it loads; the devserver answers it.
  stages[ViewName::ShenShouBossLeftView] = boss_stage(
      {}, [] { return FubenCtrl::Instance->shen_shou_boss_left_view.get(); }, [] { return true; });
  stages[ViewName::ZhuanShengLeftView] = boss_stage(
      {send("SCZhuanShengBossInfo", R"({"kind":2,"boss_info":[{"bossId":501,"resSpawnTime":0},{"bossId":502,"resSpawnTime":4000000000}]})")},
      [] { return FubenCtrl::Instance->zhuan_sheng_left_view.get(); },
      [boss_data] { return boss_data() && !boss_data()->GetZhuanShengBossInfo().empty(); });
  // The rebirth temple's hall panel, as the hall's scene opens it: the rebirth model's bosses of
  // the first two tiers, the second respawning.
  {
    GalleryStage temple = boss_stage(
        {}, [] { return FubenCtrl::Instance->zhuan_shen_temple_left_view.get(); }, [] { return true; });
    temple.call = [] {
      if (!FubenCtrl::Instance || !ReincarnationCtrl::Instance) return false;
      ReincarnationCtrl::Instance->data->SetZSBossList({{501, 0}, {505, 4000000000.0}});
      FubenCtrl::Instance->zhuan_shen_temple_left_view->Open();
      FubenCtrl::Instance->FlushZhuanShenTempleLeftView();
      return true;
    };
    temple.window = [] { return FubenCtrl::Instance ? FubenCtrl::Instance->zhuan_shen_temple_left_view.get() : nullptr; };
    stages["ZhuanShengTempleLeftView"] = std::move(temple);
  }
  // The achievement window from its function's level 60 (level 70), with the devserver's new-role
  // achievements (two finished ones of group 3) that sign-in asked for.
  const std::string achieve_level = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":70}");
  stages[ViewName::Achieve] = {
      .controls = {achieve_level},
      .restore = {new_level},
      .ready = [] { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 70; },
      .restored = [] {
        return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel;
      }};
  // The achievement hint comes with the server's word that one of the listed achievements is
  // finished, for a role at the achievement function's level; the gallery's close leaves its
  // countdown with nothing to do.
  const std::vector<int32_t>& hinted = Config.AchievesHint.ListOpen;
  stages[ViewName::AchieveHint] = {
      .controls = {achieve_level,
                   SendControl("SCFinishOneAchieve", "{\"achieve_id\":" + std::to_string(hinted.empty() ? 0 : hinted.front()) + "}")},
      .restore = {new_level},
      .restored = [] { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel; },
      .open = GalleryStage::Open::Itself};
  // The challenge level popup comes from a level of the daily window's experience tab (the ways).
  // The role attribute tip shows the war spirit's rows the devserver scripts: the fight-god
  // status at 2 puts its invitation up, and the invitation's call asks for the rows.
  auto fight_god = [](int status) {
    return "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS)) +
                                                 "\":" + std::to_string(status) + "}");
  };
  stages[ViewName::RoleProTips] = {
      .controls = {fight_god(2)},
      .restore = {fight_god(0)},
      .ready = [] {
        return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS) == 2 && FightGodIcon();
      },
      .restored = [] { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS) == 0; },
      // The HUD's fight-god invitation asks for the attributes; their answer opens the tips.
      .way = {{.node = FightGodIcon}}};
  // The companion window from the level its row asks with the companion's bit, the first
  // companion fighting at refining level 11 (grade 2, one star) with the paralysis special
  // attribute active; the restore puts the bit, the companion and the level back.
  auto mars = [](const std::string& fields) { return "mars?fields=" + HttpClient::UrlEncode(fields); };
  const std::string special_attr = [](int on) {
    return "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR)) +
                                                 "\":" + std::to_string(on) + "}");
  }(1);
  const std::string no_special_attr = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR)) + "\":0}");
  // The joint-skill tab: the seal list with the first suit's pieces of positions 1 to 4, told to
  // the client alone (a bag piece would queue the new-item popups for the windows after it).
  const auto seal_list = [](bool worn) {
    std::string list;
    for (int slot = 0; slot <= EquipGuanWeiTypeIndex::itHeJiPos8; ++slot) {
      const int p = HeJiData::PositionOf(slot);
      list += (slot ? "," : "") + std::to_string(worn && p >= 1 && p <= 4 ? 15500 + p : 0);
    }
    return "send?msg=SCAllItemEquipList&fields=" + HttpClient::UrlEncode("{\"equip_list\":[" + list + "]}");
  };
  auto seal_worn = [](int position) {
    if (!GuanWeiCtrl::Instance) return 0;
    const std::vector<int32_t>& list = GuanWeiCtrl::Instance->data->getGuanYinZb();
    const size_t slot = static_cast<size_t>(HeJiData::SlotOf(position));
    return slot < list.size() ? list[slot] : 0;
  };
  // The war spirit at level 5 with its six life stones worn, the fourth position strengthened;
  // the holy beast at level 3 with experience, its three furnaces refining for an hour (filled
  // after the list, which the fill would otherwise lose), finished and idle, and divine power at
  // positions 1 and 4. The illusions: six starred pieces worn (28 stars, two short of the star
  // illusion), the first illusion's item in the bag and illusions 2 and 4 gained, so the
  // all-attributes popup sums them with the refining level; four joint-skill pieces in the seal
  // slots.
  GalleryStage mars_stage = {
      .controls = {seal_list(true), mars(R"({"level":60,"fight_god_open":true,"mars_list":[{"id":1,"state":1,"fight_times":0},)"
                        R"({"id":2,"state":0,"fight_times":0}],"mars_level":11,"mars_battle_power":3300,)"
                        R"("warrior_spirit_lv":5,"tLiveStoneList":[2,1,1,12,1,1],)"
                        R"("life_stones_worn":[8761,8762,8763,8764,8765,8766],)"
                        R"("hb_level":3,"holy_beast_exp":250,"free_times":2,"furnace_list":["","1|0|2",""],)"
                        R"("shen_li_level_list":[2,0,0,1],)"
                        R"("lllusion_data_list":[{"level":0,"state":0},{"level":2,"state":1},{"level":0,"state":0},)"
                        R"({"level":1,"state":1}]})"),
                   mars(R"({"fill_furnace":{"position":1,"seconds":3600}})"), special_attr,
                   "give?item=" + std::to_string(kGalleryIllusionItem) + "&num=1"},
      .restore = {mars(R"({"fight_god_open":false,"mars_list":[{"id":1,"state":0,"fight_times":0},)"
                       R"({"id":2,"state":0,"fight_times":0}],"mars_level":0,"mars_battle_power":0,)"
                       R"("warrior_spirit_lv":0,"tLiveStoneList":[0,0,0,0,0,0],"life_stones_worn":[0,0,0,0,0,0],)"
                       R"("hb_level":0,"holy_beast_exp":0,"free_times":0,"furnace_list":[],"shen_li_level_list":[],)"
                       R"("lllusion_data_list":[]})"),
                  no_special_attr, new_level, "take?item=" + std::to_string(kGalleryIllusionItem) + "&num=1",
                  seal_list(false)},
      .ready = [seal_worn] {
        if (seal_worn(4) == 0) return false;
        const MarsData* m = MarsCtrl::Instance ? MarsCtrl::Instance->GetData() : nullptr;
        return m && m->IsMarOpen() && m->GetLianTiLevel() == 11 && m->GetPetSpecialAttrState(MarsData::kMaBiSpecialIndex) &&
               MarsData::GetZhanLingLevel() == 5 && m->GetMarsLiveStoneBodyLevel(4) == 12 && EquipData::Instance &&
               EquipData::Instance->GetGridData(EquipIndex::itWarriorSpiritPosSix) &&
               m->GetHolyBeastHbLevel() == 3 && !m->GetHolyBeastFurnaceList().empty() &&
               !m->GetHolyBeastFurnaceList()[0].empty() && m->GetLllusionLevelList().size() == 4 &&
               MarsData::GetEquipStars() == kGalleryIllusionStars && BagItem(kGalleryIllusionItem);
      },
      .restored = [seal_worn] {
        const MarsData* m = MarsCtrl::Instance ? MarsCtrl::Instance->GetData() : nullptr;
        return seal_worn(1) == 0 && m && !m->IsMarOpen() && m->GetLianTiLevel() == 0 && m->GetHolyBeastHbLevel() == 0 && RoleData::Instance &&
               RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel && MarsData::GetEquipStars() == 0 &&
               !BagItem(kGalleryIllusionItem);
      }};
  for (size_t k = 0; k < std::size(kGalleryStarredWorn); ++k) {
    const GalleryWorn& w = kGalleryStarredWorn[k];
    mars_stage.controls.push_back(wear_piece(w.slot, w.item_id, 990501 + static_cast<int>(k)));
    mars_stage.restore.push_back(take_off(w.slot));
  }
  stages[ViewName::Mars] = mars_stage;
  // The companions' all-attributes popup: the illusion tab keeps its attribute image hidden, so
  // no tap leads to it.
  stages[ViewName::MarsAllPro] = mars_stage;
  // The war-spirit skill tips of skill 1 at its level, opened as the war-spirit tab's icon does.
  stages["RoleSkinSkillTips"] = {.open = GalleryStage::Open::ByCall,
                                 .call =
                                     [] {
                                       if (!MarsCtrl::Instance || !MarsCtrl::Instance->GetView()) return false;
                                       MarsCtrl::Instance->GetView()->OnClickZhanLingSkill(1);
                                       return true;
                                     },
                                 .window = [] {
                                   MarsView* v = MarsCtrl::Instance ? MarsCtrl::Instance->GetView() : nullptr;
                                   return v ? static_cast<XuiBaseView*>(v->zhan_ling_.skill_tips.get()) : nullptr;
                                 }};
  // The recycle panel over life stones of three levels in the bag, reached the player's way: the
  // role stands by the main city's jeweller, a tap on him talks, and his dialog's line opens it.
  // The exchange panel, with points and the first row bought up to its limit, comes from the
  // recycle panel's link. Both go back to the first scene after.
  const std::string home_scene = "scene?scene=" + std::to_string(kGalleryHomeScene);
  const std::string by_jeweller = "scene?scene=" + std::to_string(kJewellerScene) + "&x=" + std::to_string(kJewellerX + 2) +
                                  "&y=" + std::to_string(kJewellerY);
  const std::vector<GalleryStage::Tap> to_recycle = {{.node = JewellerBody}, {.node = JewellerLine}};
  // The NPC dialog as a tap on the jeweller opens it: its description and its recycle link.
  stages[ViewName::NpcDialog] = {.controls = {by_jeweller},
                                 .restore = {home_scene},
                                 .ready = [] { return JewellerBody() != nullptr; },
                                 .restored = [] { return SceneIs(kGalleryHomeScene); },
                                 .way = {{.node = JewellerBody}}};
  stages[ViewName::CommonRecycle] = {
      .controls = {"give?item=8761", "give?item=8768", "give?item=8775", by_jeweller},
      .restore = {"take?item=8761", "take?item=8768", "take?item=8775", home_scene},
      .ready = [] {
        return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(8761) > 0 &&
               ItemData::Instance->GetItemNumInBagById(8768) > 0 && ItemData::Instance->GetItemNumInBagById(8775) > 0 &&
               JewellerBody();
      },
      .restored = [] { return SceneIs(kGalleryHomeScene); },
      .way = to_recycle};
  GalleryStage exchange{.controls = {mars(R"({"shopPoint":120,"shopIndexLimit":[2,0,1]})"), by_jeweller},
                        .restore = {mars(R"({"shopPoint":0,"shopIndexLimit":[]})"), home_scene},
                        .ready = [] {
                          const CommonShopRecycleData* d = CommonShopRecycleData::Instance;
                          return d && d->GetZhanlingShopPoint() == 120 && JewellerBody();
                        },
                        .restored = [] { return SceneIs(kGalleryHomeScene); },
                        .way = to_recycle};
  exchange.way.push_back({.node = [] () -> Node* {
    auto* recycle = ViewManager::Instance ? dynamic_cast<CommonRecycle*>(ViewManager::Instance->GetView(ViewName::CommonRecycle)) : nullptr;
    Node* line = recycle && recycle->IsOpen() ? recycle->GetWidget("rich_open_exchange") : nullptr;
    return line ? line->getChildByName("link_exchange") : nullptr;
  }});
  stages[ViewName::CommonExChange] = std::move(exchange);
  // The old mount window from the level its row asks (its tabs 80 and 100), with free upgrades
  // left, the four ride pieces worn at strengthen levels 0, 10, 11 and 30, soul infusion at
  // level 12, one owned double-ride skin, one owned magic skin at level 3 whose time limit runs,
  // and spare ride pieces in the bag (the devserver's open
  // day is past the ride equipment's 2). The mount is activated from the tab itself, once the
  // window is loaded: a ride level that comes before the window's first load asks its level-up
  // effect of a window without layout, which logs an error. The general tab is pictured before
  // ("1") and after ("1.active") the activation, which opens the ride equipment for the tabs
  // after it; the restore puts the level, the mount state and the bag back.
  auto mounts = [](const std::string& fields) { return "mounts?fields=" + HttpClient::UrlEncode(fields); };
  stages[ViewName::Mounts] = {
      .controls = {CircleLevelControl(kNewRoleCircle, 100),
                   mounts(R"({"dailyLeftCount":3,"dailyTotalCount":5,"tRideEquipInfo":{)"
                          R"("1":{"item_id":3420,"num":1,"series":900101},"2":{"item_id":3421,"num":1,"series":900102},)"
                          R"("3":{"item_id":3422,"num":1,"series":900103},"4":{"item_id":3423,"num":1,"series":900104}},)"
                          R"("tQHInfo":{"1":0,"2":10,"3":11,"4":30},"nZhuhunLevel":12,)"
                          R"("magicData":[{"magicid":31,"magiclevel":3},{"magicid":21,"magiclevel":3}],"magic_time_left":{"21":200000}})"),
                   "give?item=3421&num=2", "give?item=3423&num=1", "give?item=3441&num=20", "give?item=3442&num=5"},
      .restore = {mounts(R"({"ride_level":0,"mount_exp":0,"dailyLeftCount":3,"dailyTotalCount":5,)"
                         R"("tRideEquipInfo":{},"tQHInfo":{},"nZhuhunLevel":0,"magicData":[]})"),
                  "take?item=3421&num=2", "take?item=3423&num=1", "take?item=3441&num=20", "take?item=3442&num=5",
                  CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
      .ready = [] {
        const MountsData* m = MountsCtrl::Instance ? MountsCtrl::Instance->GetData() : nullptr;
        return m && RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 100 &&
               m->GetDailyFreeCount() == std::make_pair(3, 5) && m->GetOneRideGridData(4) != nullptr &&
               m->GetOneQiangHuaLevel(4) == 30 && m->GetZhuHunLevel() == 12 &&
               MountsCtrl::Instance->GetMagicMountRecords().Get(31).magiclevel == 3 && ItemData::Instance &&
               ItemData::Instance->GetItemNumInBagById(3421) >= 2 && ItemData::Instance->GetItemNumInBagById(3442) >= 5 &&
               m->GetMagicInfoById(21).magiclevel == 3;
      },
      .restored = [] {
        const MountsData* m = MountsCtrl::Instance ? MountsCtrl::Instance->GetData() : nullptr;
        return m && m->GetMagicInfoById(21).magiclevel == 0 && RoleData::Instance &&
               RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL) == 0 &&
               RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel;
      },
      .pages = {{TabIndex::mounts_general_view, "active", [] { MountsCtrl::ReqGeneralMountsUpgrade(0); }}}};
  // The current mount window from the level its row asks (the devserver's server opened days
  // before its open day), with one owned skin at level 3 whose time limit runs; the restore puts
  // the skins and the level back.
  // The sword tab, its default, shows grade 1 with all eight pieces worn (grade 2 holds three).
  auto sword_pieces = [](bool on) {
    std::string list;
    for (int grade = 1; grade <= 2; ++grade)
      for (int slot = 1; slot <= (grade == 1 ? 8 : 3); ++slot) {
        const int item = on ? 3451 + (grade - 1) * 8 + slot - 1 : 0;
        if (!list.empty()) list += ",";
        list += "{\"grade\":" + std::to_string(grade) + ",\"slot\":" + std::to_string(slot) +
                ",\"activeItemId\":" + std::to_string(item) + "}";
      }
    return R"({"xianjian":{"rideId":{"1":10,"2":11,"3":12},"tEquipList":[)" + list + "]}}";
  };
  auto sword_count = [](int grade) {
    return XianjianData::Instance ? static_cast<int>(XianjianData::Instance->EquipAry(grade).size()) : -1;
  };
  stages[ViewName::ZQMountView] = {
      .controls = {"attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":90}"),
                   mounts(R"({"magicData":[{"magicid":21,"magiclevel":3}],"magic_time_left":{"21":200000}})"),
                   mounts(sword_pieces(true))},
      .restore = {mounts(R"({"magicData":[]})"), mounts(sword_pieces(false)), new_level},
      .ready = [sword_count] {
        return ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::ZQMountView).allowed && ZQMountData::Instance &&
               ZQMountData::Instance->GetMagicInfoById(21).magiclevel == 3 && sword_count(1) == 8 && sword_count(2) == 3;
      },
      .restored = [sword_count] {
        return ZQMountData::Instance && ZQMountData::Instance->GetMagicInfoById(21).magiclevel == 0 && RoleData::Instance &&
               RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel && sword_count(1) == 0;
      }};
  // The contribution events' windows exist only while their event is open: the stage sends an
  // open state (a few task values, two ranks taken, contribution 450) and the closing one after
  // the picture. The task window is pictured as the event window's task button opens it.
  auto event_stage = [](const char* msg, const char* view_name, const char* task_view_name) {
    auto send = [msg](const std::string& fields) { return std::string("send?msg=") + msg + "&fields=" + HttpClient::UrlEncode(fields); };
    auto open = [view_name] {
      return GodDomainTemporalCtrl::Instance && GodDomainTemporalCtrl::Instance->data->IsOpen(view_name);
    };
    return GalleryStage{
        .controls = {send(R"({"isOpen":1,"taskList":[1,2,0,1,3],"rankList":["逍遥子","风清扬"],"mineGx":450})")},
        .restore = {send(R"({"isOpen":0})")},
        .ready = open,
        .restored = [open] { return !open(); },
        .pages = {{0, "task",
                   [view_name] {
                     if (GodDomainTemporalView* v = GodDomainTemporalCtrl::Instance ? GodDomainTemporalCtrl::Instance->GetView(view_name) : nullptr)
                       v->OnClickTask();
                   },
                   task_view_name}}};
  };
  stages[ViewName::GodDomainTemporalView] =
      event_stage("SCGodFieldActInfo", ViewName::GodDomainTemporalView, ViewName::GodDomainTemporalTaskView);
  stages[ViewName::GodDomainTemporalView2] =
      event_stage("SCGodEraInfo", ViewName::GodDomainTemporalView2, ViewName::GodDomainTemporalTaskView2);

  // The scene activities: each scene's own messages come from the devserver on entry, and the way
  // back to the first scene takes their windows away.
  const std::string home = "scene?scene=" + std::to_string(kGalleryHomeScene);
  auto open_loaded = [](const char* name) {
    BaseView* v = ViewManager::Instance ? ViewManager::Instance->GetView(name) : nullptr;
    auto* xui = dynamic_cast<XuiBaseView*>(v);
    return xui && xui->IsOpen() && xui->IsLoaded();
  };
  auto closed = [scene_is](const char* name) {
    return scene_is(kGalleryHomeScene) && ViewManager::Instance && !ViewManager::Instance->IsOpen(name);
  };
  // The camp flag battle's top bar and left panel, over the flags the devserver sends.
  for (const char* name : {ViewName::CampFlag, ViewName::CampFlagLeft})
    stages[name] = {.controls = {"scene?scene=" + std::to_string(CampFlagData::GetActSceneId())},
                    .restore = {home},
                    .ready = [open_loaded] { return open_loaded(ViewName::CampFlag) && open_loaded(ViewName::CampFlagLeft); },
                    .restored = [closed] { return closed(ViewName::CampFlag) && closed(ViewName::CampFlagLeft); },
                    .open = GalleryStage::Open::Itself};
  // The Yuanshu battle's panel from the record the devserver sends in its scene.
  stages[ViewName::FubenYuanshuBattle] = {
      .controls = {"scene?scene=" + std::to_string(kGalleryYuanshuScene)},
      .restore = {send("SCFuBenExit", "{}"), home},
      .ready = [open_loaded] { return open_loaded(ViewName::FubenYuanshuBattle); },
      .restored = [closed] { return closed(ViewName::FubenYuanshuBattle); },
      .open = GalleryStage::Open::Itself};
  // The baby-home field's strip from the field's record and animals the devserver sends.
  stages[ViewName::BabyHomeFeedView] = {
      .controls = {"scene?scene=" + std::to_string(kGalleryBabyFieldScene)},
      .restore = {send("SCCommonLeftViewInfo", R"({"info":{"viewType":)" + std::to_string(ViewType::BabyHouseField) +
                                                   R"(,"openState":)" + std::to_string(CommonLeftViewStatusTable{}.closeView) + "}}"),
                  home},
      .ready = [open_loaded] {
        return open_loaded(ViewName::BabyHomeFeedView) && FubenData::Instance && !FubenData::Instance->GetBabyFeedList().empty();
      },
      .restored = [scene_is] { return scene_is(kGalleryHomeScene); },
      .open = GalleryStage::Open::Itself};
  // A top drop of a weapon of the item tables, naming the player who dropped it.
  stages[ViewName::BestFallView] = {
      .controls = {send("SCBestFallInfo",
                        R"({"item_id":11021,"str_list":{"role_name":"月下独酌","scene_name":"落霞谷","monster_name":"魔王"}})")},
      .restore = {home},
      .ready = [open_loaded] { return open_loaded(ViewName::BestFallView); },
      .restored = [closed] { return closed(ViewName::BestFallView); },
      .open = GalleryStage::Open::Itself};
}

}  // namespace dev_gallery_stages
