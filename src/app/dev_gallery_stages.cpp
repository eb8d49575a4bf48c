// The gallery's stages: what the shipped windows that a new role's world does not show need
// before their picture.
#include "app/dev_gallery.h"

#include <chrono>
#include <functional>

#include "config/core/config_global.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "core/gamemap_helper.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_view.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/bag/bag_data.h"
#include "game/camp_flag/camp_flag_data.h"
#include "game/bag/equip_data.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/three_countries/three_countries_data.h"
#include "game/equip_compose/eq_compose_ctrl.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/equip_star/equip_star_view.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/change_profressional/change_profression_ctrl.h"
#include "game/change_profressional/gongratulations_change_prof.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/decompose_types.h"
#include "game/equipment/equipment_enums.h"
#include "game/wraithstone/wraithstone_data.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_award_rank_view.h"
#include "game/fuben/fuben_view/common_left_tab_view.h"
#include "game/fuben/fuben_view/fuben_feng_mo_ta_view.h"
#include "game/equipment/reincarnation_select_equip.h"
#include "game/defend_sword/defend_sword_view.h"
#include "game/defend_sword/defend_sword_ctrl.h"
#include "game/fuben/fuben_view/fuben_left_view.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "runtime/ui/list_view.h"
#include "game/vip_free/vip_free_view.h"
#include "game/guild/guild_data.h"
#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"
#include "game/god_domain_temporal/god_domain_temporal_view.h"
#include "game/boss/boss_ctrl.h"
#include "game/guild/guild_view.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss_kill_activity/boss_kill_activity_ctrl.h"
#include "game/boss_offer/boss_offer_data.h"
#include "game/dig_gold/dig_gold_ctrl.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "game/primordial_gift/primordial_gift_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/ranking_list/common_rank2.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_item_use_view.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"
#include "game/tips/desc_cells.h"
#include "game/tips/tips_ctrl.h"
#include "game/common_npc_panel/common_recycle_view.h"
#include "game/common_npc_panel/common_shop_recycle_data.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/he_ji/he_ji_data.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_view.h"
#include "game/role/role_skin_skill_tips.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/xianjian/xianjian_data.h"
#include "game/zq_mount/zq_mount_data.h"
#include "game/role/role_pro_tips_view.h"
#include "platform/net/http_client.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"

namespace {

// Items of the shipped item table.
constexpr int kBronzeWeapon = 11021;  // a weapon for the empty weapon slot: the quick-equip popup offers it
constexpr int kTransferStone = 500;   // five compose into one higher stone
constexpr int kComposeCount = 5;
constexpr int kDrug = 561;            // in a new role's bag
constexpr int kChooseBox = 610;       // in a new role's bag
constexpr int kLockedStorage = 2, kNoStoragePassword = 0;
// The first material dungeon's first layer, played in the devserver's first scene (the layer's
// own scene has no map file in this build).
constexpr int kGalleryMaterialFuben = 21, kGalleryHomeScene = 1;
// The Yuanshu battle's and the baby-home field's scenes on the devserver.
constexpr int kGalleryYuanshuScene = 275, kGalleryBabyFieldScene = 276;
// The practice dungeon and the waves that come free in it (freeFlushWaves of its table).
constexpr int kGalleryPracticeFuben = 52, kGalleryPracticeFreeWaves = 10;
// The secret-treasure dungeon (the one the shipped treasure map row names).
constexpr int kGalleryTreasureFuben = 4;
// Frames the secret-treasure panel stays open in its scene before its picture.
constexpr int kGallerySettleFrames = 30;
// The dungeon the devserver plays in the god-demon scene.
constexpr int kGalleryGodDemonFuben = 65;
// The dungeon the devserver plays in the creator battle's genesis scene.
constexpr int kGalleryGenesisFuben = 64;
// The demon-sealing tower's dungeon.
constexpr int kGalleryFengMoTaFuben = 77;
// Tier 1's first flying-sword piece (the eight follow it), and a weapon of circle 5 (two jobs follow).
constexpr int kGallerySwordPiece = 9101;
constexpr int kGalleryCirclePiece = 19051, kGalleryCircle = 5;

const ItemRecord* BagItem(int item_id) { return ItemData::Instance ? ItemData::Instance->GetOneItem(item_id) : nullptr; }

std::string LockControl(int lock_type) {
  // The fields {"lock_type":N}, written for a query string.
  return "send?msg=SCStoragLockType&fields=%7B%22lock_type%22%3A" + std::to_string(lock_type) + "%7D";
}
bool StorageLock(int lock_type) { return BagData::Instance && BagData::Instance->GetStorageLockType() == lock_type; }

// The role's circle and level, written for a query string ({"<circle>":C,"<level>":L}).
std::string CircleLevelControl(int circle, int level) {
  return "attr?attrs=%7B%22" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE)) + "%22%3A" +
         std::to_string(circle) + "%2C%22" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "%22%3A" +
         std::to_string(level) + "%7D";
}
// The role's transfer job, written for a query string ({"<job>":J}).
std::string TransferJobControl(int job) {
  return "attr?attrs=%7B%22" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_TRANFER_JOB)) + "%22%3A" + std::to_string(job) +
         "%7D";
}
int64_t TransferJob() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0; }
bool RoleCircle(int circle) { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) == circle; }
// The workshop opens from circle 9 level 999, its strengthen tab from level 150; circle 10 at
// level 150 also shows its imbue tab.
constexpr int kWorkshopCircle = 10, kWorkshopLevel = 150;
// The workshop's tabs pictured with levels: the strengthened weapon in the second star grade,
// a few tempered slots, imbued positions at 0, 3 and 2, and the six transformation positions
// (the devserver's server opened days before the transformation's open day).
constexpr const char* kWorkshopLines =
    R"({"strengthen":[{"slot":0,"strengthen_level":12},{"slot":1,"strengthen_level":8},)"
    R"({"slot":2,"strengthen_level":5},{"slot":9,"strengthen_level":3}],)"
    R"("cuilian":[{"slot":0,"strengthen_level":14},{"slot":3,"strengthen_level":6}],)"
    R"("yuling":[{"slot":0,"strengthen_level":0},{"slot":1,"strengthen_level":3},{"slot":2,"strengthen_level":2}],)"
    R"("huashen":{"tLevelList":[{"slot":1,"strengthen_level":4},{"slot":2,"strengthen_level":3},)"
    R"({"slot":3,"strengthen_level":3},{"slot":4,"strengthen_level":5},{"slot":5,"strengthen_level":3},)"
    R"({"slot":6,"strengthen_level":6}],"level":3,"flag":1},)"
    R"("wraithstone":[{"location":0,"smith":[4242,4246,4251,0,4260,4265,7674,0],"total_level":22},)"
    R"({"location":1,"smith":[4241,0,0,0,0,0,0,0],"total_level":2}]})";
constexpr const char* kNoWorkshopLines = R"({"strengthen":[],"cuilian":[],"yuling":[],"huashen":{},"wraithstone":[]})";
// The gem tab's bag: better gems for a few holes of the weapon.
constexpr int kGalleryGems[] = {4243, 4255, 7682};
// The rebirth refine levels of positions 1 .. 10 (a level of each star grade), and none.
constexpr const char* kRefineLevels = R"({"jinglian":[12,5,23,0,10,3,1,8,15,2]})";
constexpr const char* kNoRefineLevels = R"({"jinglian":[]})";
std::string EquipmentControl(const std::string& lines) { return "equipment?fields=" + HttpClient::UrlEncode(lines); }
// The records of the three lines the workshop holds.
size_t WorkshopRecords() {
  const EquipmentData* m = EquipmentData::Instance;
  if (!m) return 0;
  return m->GetStrengthList().size() + m->GetCuiLianList().size() + (m->GetYuLingList() ? m->GetYuLingList()->size() : 0) +
         m->GetHuaShenList().size();
}
int GemTotalLevel() { return WraithstoneData::Instance ? WraithstoneData::Instance->GetStoneTotalLevel() : -1; }
constexpr int kNewRoleCircle = 0, kNewRoleLevel = 1;
// The shipped starred pieces: a base weapon of 5 stars and a base dress of 3.
constexpr int kStarredPieces[] = {19501, 19502};
// The companion stage's worn starred pieces (5 + 3 + 8 + 6 + 4 + 2 = 28 stars) and the first
// illusion's unlock item.
struct GalleryWorn {
  int slot;
  int item_id;
};
constexpr GalleryWorn kGalleryStarredWorn[] = {{0, 19501}, {1, 19502}, {2, 19505}, {3, 19506}, {10, 19503}, {11, 19504}};
constexpr int64_t kGalleryIllusionStars = 28;
constexpr int kGalleryIllusionItem = 8711;
// The soul tab: the weapon position wears soul 3830; three more souls in the bag, two of them
// the weapon's. The rebuild tab: level 1 with 25 chips, two circle-9 and one circle-8 piece of
// other professions, the circle-8, 9 and 10 commands ticked.
constexpr int kGallerySouls[] = {3838, 3846, 3831};
constexpr const char* kSoulRebuildLines = R"({"soul_list":[3830,0,0,0,0,0,0,0,0,0,0],"status_list":[0,0,0,1,1,1]})";
constexpr const char* kNoSoulRebuildLines = R"({"soul_list":[],"status_list":[]})";
constexpr int kCirclePieces[] = {19092, 19093, 19082};
std::string RebuildControl(int level, int chips) {
  const std::string other = "{\"" + std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL)) + "\":" +
                            std::to_string(level) + ",\"" +
                            std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP)) + "\":" +
                            std::to_string(chips) + "}";
  return "attr?attrs=%7B%7D&other_attrs=" + HttpClient::UrlEncode(other);
}
bool SoulRebuildStaged() {
  const EquipmentData* m = EquipmentData::Instance;
  return m && m->GetSoulOf(1) == 3830 && m->GetRebuildStatusList().size() == 6 && EquipmentData::GetRebuildChipNum() == 25 &&
         BagItem(kGallerySouls[2]) != nullptr && BagItem(kCirclePieces[2]) != nullptr;
}
// The rebirth window opens from circle 2; three shipped rebirth pieces fill its decompose tab.
constexpr int kRebirthCircle = 2, kRebirthLevel = 80;
constexpr int kRebirthPieces[] = {2641, 2642, 2643};
constexpr int kGuildLevel = 40;
// Guild help opens at level 60.
constexpr int kGuildHelpLevel = 60;
// Grade-21 base pieces: the advance tab's sacrifice candidates.
constexpr int kGalleryCandidates[] = {11901, 11902};

}  // namespace

std::map<std::string, GalleryStage> DevGalleryStages() {
  std::map<std::string, GalleryStage> stages;
  // The new-item popups open when the bag receives something worth offering.
  // The popups open a second after the items reach the bag: the wait for the popup starts once
  // they are there, so a slow answer of the devserver does not eat the popup's frames.
  stages[ViewName::KeyEquip] = {.controls = {"give?item=" + std::to_string(kBronzeWeapon) + "&num=1"},
                                .ready = [] { return BagItem(kBronzeWeapon) != nullptr; },
                                .open = GalleryStage::Open::Itself};
  stages[ViewName::ComposeEquip] = {
      .controls = {"give?item=" + std::to_string(kTransferStone) + "&num=" + std::to_string(kComposeCount)},
      .ready = [] { return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(kTransferStone) >= kComposeCount; },
      .open = GalleryStage::Open::Itself};
  // Nothing in the world opens these two: they are shown with an item of the bag.
  stages[ViewName::ItemUse] = {.ready = [] { return BagItem(kDrug) != nullptr; },
                               .open = GalleryStage::Open::ByCall,
                               .call = [] {
                                 const ItemRecord* item = BagItem(kDrug);
                                 if (!item || !GuideCtrl::Instance || !GuideCtrl::Instance->GetKeyItemUseView()) return false;
                                 GuideCtrl::Instance->GetKeyItemUseView()->SetData(*item, nullptr);
                                 return true;
                               }};
  stages[ViewName::SpecialUseItem] = {.ready = [] { return BagItem(kChooseBox) != nullptr; },
                                      .open = GalleryStage::Open::ByCall,
                                      .call = [] {
                                        const ItemRecord* item = BagItem(kChooseBox);
                                        if (!item || !GuideCtrl::Instance) return false;
                                        GuideCtrl::Instance->OpenSpecialUseItem(*item);
                                        return true;
                                      }};
  // The lock-state dialog shows a storage with a password; without one it hands over to the
  // password dialog and closes.
  stages[StorageViews::Protect] = {.controls = {LockControl(kLockedStorage)},
                                   .restore = {LockControl(kNoStoragePassword)},
                                   .ready = [] { return StorageLock(kLockedStorage); },
                                   .restored = [] { return StorageLock(kNoStoragePassword); }};
  // The tips and the ranking window show what their callers hand them: a few shipped items.
  const std::vector<AwardEntry> rewards = {{0, kBronzeWeapon, 1}, {0, kDrug, 20}, {0, kChooseBox, 1}};
  stages[ViewName::DisplayItemView] = {.open = GalleryStage::Open::ByCall, .call = [rewards] {
                                         if (!TipsCtrl::Instance) return false;
                                         TipsCtrl::DisplayItem(rewards, "奖励预览");
                                         return true;
                                       }};
  stages[ViewName::DescCells] = {.open = GalleryStage::Open::ByCall, .call = [rewards] {
                                   if (!DescCells::Instance) return false;
                                   DescCells::Instance->SetContent(rewards);
                                   return true;
                                 }};
  stages[ViewName::FropCardTips] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                      if (!TipsCtrl::Instance) return false;
                                      MsgWingGodInfo cards;
                                      cards.freeCount = 2;
                                      cards.cards = {3, 7, 1};
                                      TipsCtrl::Instance->OpenFropCardTips(cards);
                                      return true;
                                    }};
  stages[ViewName::CommonRank2] = {.open = GalleryStage::Open::ByCall, .call = [rewards] {
                                     CommonRank2* rank = FubenCtrl::Instance ? FubenCtrl::Instance->commonRank2.get() : nullptr;
                                     if (!rank) return false;
                                     rank->SetRankNameTitle({"排名", "名字", "积分", "奖励"});
                                     rank->SetRankMyRankingTitle(2, {150000});
                                     ViewValue first = ViewValue::List({1, "甲", 320000});
                                     first.Set("awards", ViewValue::Object(rewards));
                                     rank->Open();
                                     rank->Flush(0, "rank_data",
                                                 ViewValue::Map({{"data", ViewValue::List({first, ViewValue::List({2, "乙", 150000})})}}));
                                     return true;
                                   }};
  // The workshop's function opens only for a role of a high circle.
  // The gem tab shows the inlay list the workshop control sets and a few gems of the bag; the
  // soul and rebuild tabs a worn soul, bag souls, circle pieces and rebuild chips.
  GalleryStage workshop{
      .controls = {CircleLevelControl(kWorkshopCircle, kWorkshopLevel), EquipmentControl(kWorkshopLines),
                   EquipmentControl(kSoulRebuildLines), RebuildControl(1, 25)},
      .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel), EquipmentControl(kNoWorkshopLines),
                  EquipmentControl(kNoSoulRebuildLines), RebuildControl(0, 0)},
      .ready = [] {
        return RoleCircle(kWorkshopCircle) && WorkshopRecords() == 15 && GemTotalLevel() == 3 + 2 + 2 + 1 + 1 + 1 + 2 &&
               BagItem(kGalleryGems[2]) != nullptr && SoulRebuildStaged();
      },
      .restored = [] { return RoleCircle(kNewRoleCircle) && WorkshopRecords() == 0 && GemTotalLevel() == 0; },
      // The imbue tab's transformation page, behind its join button.
      .pages = {{TabIndex::equipment_yuling, "huashen", [] {
                   if (EquipmentCtrl::Instance && EquipmentCtrl::Instance->GetView())
                     EquipmentCtrl::Instance->GetView()->ShowHuaShenPage(true);
                 }}}};
  for (int id : kGalleryGems) workshop.controls.push_back("give?item=" + std::to_string(id) + "&num=1");
  for (int id : kGallerySouls) workshop.controls.push_back("give?item=" + std::to_string(id) + "&num=1");
  for (int id : kCirclePieces) workshop.controls.push_back("give?item=" + std::to_string(id) + "&num=1");
  stages[ViewName::Equipment] = std::move(workshop);
  // The rebirth window opens on its refine tab (its default) with refine levels of every star
  // grade set by the workshop control, and shows its decompose tab with three pieces of a
  // circle-2 role.
  // The refine levels go first: the pieces then arrive last, and the picture and the circle's
  // restore follow them before the bag's better-equipment check could offer a piece.
  GalleryStage lunhui{.controls = {EquipmentControl(kRefineLevels), CircleLevelControl(kRebirthCircle, kRebirthLevel)},
                      .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel), EquipmentControl(kNoRefineLevels)},
                      .ready = [] {
                        return RoleCircle(kRebirthCircle) && BagItem(kRebirthPieces[2]) != nullptr &&
                               EquipmentData::Instance && EquipmentData::Instance->GetJingLianDataByIndex(1) == 12;
                      },
                      .restored = [] {
                        return RoleCircle(kNewRoleCircle) && EquipmentData::Instance &&
                               EquipmentData::Instance->GetJingLianDataByIndex(1) == 0;
                      },
                      .open = GalleryStage::Open::ByCall,
                      .call = [] { return ViewManager::Instance && ViewManager::Instance->Open(ViewName::LunHui); }};
  for (int id : kRebirthPieces) lunhui.controls.push_back("give?item=" + std::to_string(id) + "&num=1");
  stages[ViewName::LunHui] = std::move(lunhui);
  // The activity tips popup shows the activity the server's notice names ({"nIsOpenId":4}: the
  // escort); the notice opens it.
  stages[ViewName::AcitivityTipsView] = {.controls = {"send?msg=SCActivityCallBack&fields=%7B%22nIsOpenId%22%3A4%7D"},
                                         .open = GalleryStage::Open::Itself};
  // The guild window shows a member's tabs: the role joins guild 102 as its leader (its
  // function opens at level 35; the guild has join requests) and leaves after the picture.
  stages[ViewName::Guild] = {.controls = {"guild?join=102&post=16", CircleLevelControl(kNewRoleCircle, kGuildLevel)},
                             .restore = {"guild?leave=1", CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
                             .ready = [] {
                               return GuildData::IsHaveGuild() && RoleData::Instance &&
                                      RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kGuildLevel;
                             },
                             .restored = [] { return !GuildData::IsHaveGuild(); }};
  // The guild boss ranking panel draws the two rankings pushed to it (the guild's and the
  // player's own).
  auto guild_send = [](const char* msg, const std::string& fields) {
    return std::string("send?msg=") + msg + "&fields=" + HttpClient::UrlEncode(fields);
  };
  stages[ViewName::GuildActivityLeftView] = {
      .controls = {guild_send("SCGuildBossRankInfo",
                              R"({"nType":1,"rank":2,"damge":830000,"rankList":[{"rank":1,"name":"青龙会","damge":1200000},)"
                              R"({"rank":2,"name":"逍遥阁","damge":830000},{"rank":4,"name":"天下会","damge":1000}]})"),
                   guild_send("SCGuildBossRankInfo",
                              R"({"nType":2,"rank":0,"damge":0,"rankList":[{"rank":1,"name":"逍遥子","damge":520000}]})")},
      .ready = [] {
        return GuildData::Instance && !GuildData::Instance->GetGuildActivityRankInfo(1).rankList.empty() &&
               !GuildData::Instance->GetGuildActivityRankInfo(2).rankList.empty();
      }};
  // The pao-dian panel shows itself only inside a pao-dian window: the server clock is set into
  // the shipped one (19:30 to 20:00) and set back afterwards.
  {
    // The devserver's clock offset is from the wall clock (the client's may not be set yet).
    int64_t offset = 0;
    if (TimeService::Instance) {
      const double now = static_cast<double>(
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
      offset = static_cast<int64_t>(TimeService::Instance->ServerDayStart(now) + 19 * 3600 + 45 * 60 - now);
    }
    stages[ViewName::GuildActivityPDView] = {.controls = {"time?offset=" + std::to_string(offset)},
                                             .restore = {"time?offset=0"},
                                             .ready = [] { return GuildData::IsGuildPaoDianOpen().has_value(); },
                                             .restored = [] { return !GuildData::IsGuildPaoDianOpen(); }};
  }
  // The guild boss result opens itself on the pushed challenge result.
  stages[ViewName::GuildActivityResultView] = {
      .controls = {guild_send("SCGuildBossChallengeInfo",
                              R"({"nType":1,"rank":3,"damge":520000,"award_list":[{"type":0,"id":46001,"count":1,"bind":1}]})")},
      .open = GalleryStage::Open::Itself};
  // The quick purchase shows the item and count its opener hands it.
  stages[ViewName::QuickBuy] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                  if (!ViewManager::Instance) return false;
                                  ViewManager::Instance->Open(ViewName::QuickBuy);
                                  ViewManager::Instance->FlushView(ViewName::QuickBuy, 0, "param", ViewValue::List({FubenCtrl::kSummonMageItemId, 3}));
                                  return true;
                                }};
  // The item tip of a decompose candidate: the piece's name and the put-in button.
  stages[ViewName::ItemTip] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                 if (!TipsCtrl::Instance) return false;
                                 DecomposeRecord piece;
                                 piece.item_id = kRebirthPieces[0];
                                 piece.num = 1;
                                 piece.dec_type = DECOMPOSE_TYPE::DecomposeLunHuiEquip;
                                 TipsCtrl::Instance->OpenItem(ViewValue::Object(piece), EquipTip::FROM_DECOMPOSE_PUTIN);
                                 return true;
                               }};
  // The profession transfer's congratulation shows the picture of the role's transfer job: the
  // devserver's attribute control sets job 3 (whose change opens the popup by itself), and the
  // new role's 0 comes back after the picture.
  stages[ViewName::GongratulationsChangeProf] = {
      .controls = {TransferJobControl(3)},
      .restore = {TransferJobControl(0)},
      .ready = [] { return TransferJob() == 3; },
      .restored = [] { return TransferJob() == 0; },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        GongratulationsChangeProf* pop =
            ChangeProfressionCtrl::Instance ? ChangeProfressionCtrl::Instance->GetGongratulations() : nullptr;
        if (!pop) return false;
        if (!pop->IsOpen()) pop->Open();
        return true;
      }};
  // The common side panel opens itself on the server's record. In the god-demon scene its
  // description is the god-demon one: the three conditions (the first reached, the second at
  // 3/5) on the description tab; the closing record and the exit take it away.
  auto panel_record = [](int open_state) {
    const std::string fields = R"({"info":{"viewType":)" + std::to_string(ViewType::ChildDayFuben) +
                               R"(,"openState":)" + std::to_string(open_state) + R"(,"params":[1,3,0]}})";
    return "send?msg=SCCommonLeftViewInfo&fields=" + HttpClient::UrlEncode(fields);
  };
  auto panel_type = [] {
    const FubenData* d = FubenData::Instance;
    return d && d->common_left_view_data ? d->common_left_view_data->viewType : 0;
  };
  auto scene_is = [](int scene) { return Scene::Instance && Scene::Instance->GetSceneId() == scene; };
  const int god_demon_scene = GodDemonFubenCfg ? GodDemonFubenCfg->sceneId : kGalleryHomeScene;
  stages[ViewName::CommonLeftView] = {
      .controls = {"scene?scene=" + std::to_string(god_demon_scene) + "&fb=" + std::to_string(kGalleryGodDemonFuben),
                   panel_record(CommonLeftViewStatusTable{}.openView)},
      .restore = {panel_record(CommonLeftViewStatusTable{}.closeView), "send?msg=SCFuBenExit&fields=" + HttpClient::UrlEncode("{}"),
                  "scene?scene=" + std::to_string(kGalleryHomeScene)},
      .ready = [panel_type, scene_is, god_demon_scene] {
        return scene_is(god_demon_scene) && panel_type() == ViewType::ChildDayFuben;
      },
      .restored = [panel_type, scene_is] { return scene_is(kGalleryHomeScene) && panel_type() == 0; },
      .open = GalleryStage::Open::Itself};
  // The material entry window shows the devserver's material dungeons once their entry counts
  // (two each) have arrived.
  stages[ViewName::MaterialFbView] = {.ready = [] {
    FubenData* d = FubenData::Instance;
    if (!d) return false;
    const auto list = d->GetMaterialFbList();
    return !list.empty() && list.front().rest_enter_times == 2;
  }};
  // The progress panel shows a material layer passed: the role is given the layer's dungeon id,
  // the dungeon starts and the kills reach the target; the exit takes it away again.
  auto send = [](const char* msg, const std::string& fields) {
    return std::string("send?msg=") + msg + "&fields=" + HttpClient::UrlEncode(fields);
  };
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
      int settled = 0;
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
                progress->settled = 0;
                vm->Open(ViewName::MibaoFuBenLeftView);
                return false;
              }
              return ++progress->settled > kGallerySettleFrames;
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
  auto preview_settled = std::make_shared<int>(0);
  stages["MibaoFuBenShowItemView"] = {
      .controls = {treasure_state(true)},
      .restore = {treasure_state(false)},
      .ready =
          [preview_settled] {
            const bool shown = ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::MibaoFuBenLeftView) &&
                               FubenData::Instance && FubenData::Instance->GetMibaoFuBenInfo();
            *preview_settled = shown ? *preview_settled + 1 : 0;
            return *preview_settled > kGallerySettleFrames;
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
  // The refinement window and its strength master popup open from level 65: the role wears a
  // weapon beside its helmet (a scripted worn change) and holds the costs of both positions'
  // next levels.
  const std::string refine_level = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":65}");
  const std::string new_level = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":" + std::to_string(kNewRoleLevel) + "}");
  const std::string wear_weapon = "send?msg=SCWornEquipChange&fields=" +
      HttpClient::UrlEncode(R"({"slot":0,"taken_off":0,"equip":{"item_id":11011,"num":1,"series":990001},"reason":1})");
  const std::string take_off_weapon = "send?msg=SCWornEquipChange&fields=" + HttpClient::UrlEncode(R"({"slot":0,"taken_off":1})");
  // The advance tab also shows its material and two sacrifice candidates. The candidates are
  // better than the worn pieces: they come as pieces taken off into the bag, which raise no
  // new-item popup over the pictures.
  auto taken_off = [](int item_id, int series) {
    return "send?msg=SCAddOneItemToBag&fields=" +
           HttpClient::UrlEncode(R"({"equip":{"item_id":)" + std::to_string(item_id) + R"(,"num":1,"series":)" +
                                 std::to_string(series) + R"(},"reason":)" + std::to_string(ItemGetType::TakeOffItem) + "}");
  };
  // Each stage that runs these controls adds its own two records (a series is added once).
  auto refine_stage = [&](int series, int64_t level = 65) {
    return GalleryStage{.controls = {refine_level, wear_weapon, "give?item=4801&num=2", "give?item=4802&num=2",
                                     "give?item=107&num=2", taken_off(kGalleryCandidates[0], series),
                                     taken_off(kGalleryCandidates[1], series + 1)},
                        .restore = {new_level, take_off_weapon},
                        .ready = [series, level] {
                          return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == level &&
                                 EquipData::Instance && EquipData::Instance->GetGridData(0) && BagItem(4802) &&
                                 BagItem(107) && ItemData::Instance && ItemData::Instance->GetItemInBagBySeries(series + 1);
                        },
                        .restored = [] { return EquipData::Instance && !EquipData::Instance->GetGridData(0); }};
  };
  // The awakening and demonizing tabs show once the three-countries system is open with countries
  // 1 and 2 and two worn pieces of country 1, with materials of both tabs; the restore closes it.
  const std::string three_open = "send?msg=SCThreeCountriesState&fields=" +
      HttpClient::UrlEncode(R"({"is_open":true,"open_tabs":[1,2],"equip_list":{"1":{"1":{"item_id":2211,"num":1},"2":{"item_id":2212,"num":1}}}})");
  const std::string three_closed = "send?msg=SCThreeCountriesState&fields=" + HttpClient::UrlEncode(R"({"is_open":false})");
  auto three_ready = [] {
    return ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsOpenSys() &&
           ThreeCountriesData::Instance->GetEquip(1).size() == 2;
  };
  auto three_restored = [] { return ThreeCountriesData::Instance && !ThreeCountriesData::Instance->IsOpenSys(); };
  GalleryStage refine = refine_stage(990101, 500);
  for (const char* give : {"give?item=3561&num=3", "give?item=188&num=2"}) refine.controls.emplace_back(give);
  refine.controls.push_back(three_open);
  refine.restore.push_back(three_closed);
  // Level 500 on the default clock's open-server day 4 opens the attach-soul tab too.
  refine.controls[0] = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":500}");
  refine.ready = [base = refine.ready, three_ready] {
    return base() && three_ready() && BagItem(188);
  };
  refine.restored = [base = refine.restored, three_restored] { return base() && three_restored(); };
  stages[ViewName::EquipSysView] = refine;
  stages[ViewName::EquipMoHuaTipView] = {.controls = {three_open}, .restore = {three_closed}, .ready = three_ready,
                                         .restored = three_restored};
  stages[ViewName::StrengthMaster] = refine_stage(990111);
  // The sacrifice picker and the success popup of the first worn base piece.
  auto first_base_slot = [] {
    const auto list = EquipData::Instance ? EquipData::Instance->GetCircleBaseEquipList(1) : std::vector<EquipData::CircleBaseEquip>{};
    return list.empty() ? -1 : list.front().index;
  };
  GalleryStage picker = refine_stage(990121);
  picker.open = GalleryStage::Open::ByCall;
  picker.call = [first_base_slot] {
    const int slot = first_base_slot();
    if (slot < 0 || !EquipSysCtrl::Instance || !ViewManager::Instance) return false;
    EquipSysCtrl::Instance->OpenEquipSelectView(slot);
    return ViewManager::Instance->IsOpen(ViewName::AdvanceEquipSelectView);
  };
  stages[ViewName::AdvanceEquipSelectView] = picker;
  GalleryStage success = refine_stage(990131);
  success.open = GalleryStage::Open::ByCall;
  success.call = [first_base_slot] {
    const int slot = first_base_slot();
    return slot >= 0 && ViewManager::Instance &&
           ViewManager::Instance->Open(ViewName::AdvanceSuccessView, std::nullopt,
                                       ViewValue::Object(AdvanceSuccessParam{slot, 1, 1u, 1}));
  };
  stages[ViewName::AdvanceSuccessView] = success;
  // The star window opens from level 65 (its icon's opening row) over two worn starred pieces
  // (5 and 3 stars: the first star lit); the restore takes them off again.
  auto wear_piece = [](int slot, int item_id, int series) {
    return "send?msg=SCWornEquipChange&fields=" +
           HttpClient::UrlEncode(R"({"slot":)" + std::to_string(slot) + R"(,"taken_off":0,"equip":{"item_id":)" +
                                 std::to_string(item_id) + R"(,"num":1,"series":)" + std::to_string(series) + R"(},"reason":1})");
  };
  auto take_off = [](int slot) {
    return "send?msg=SCWornEquipChange&fields=" + HttpClient::UrlEncode(R"({"slot":)" + std::to_string(slot) + R"(,"taken_off":1})");
  };
  stages[ViewName::EquipStarView] = {
      .controls = {refine_level, wear_piece(0, kStarredPieces[0], 990201), wear_piece(1, kStarredPieces[1], 990202)},
      .restore = {new_level, take_off(0), take_off(1)},
      .ready = [] {
        return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 65 && EquipStarCtrl::Instance &&
               EquipStarCtrl::Instance->data->GetEquipStarByType() == 8;
      },
      .restored = [] { return EquipData::Instance && !EquipData::Instance->GetGridData(0) && !EquipData::Instance->GetGridData(1); }};
  // The flying-sword suit with tier 1 complete: its eight pieces worn, told to the client alone
  // (given through the bag they would queue the new-item popups for the windows after it); the
  // restore takes them off again.
  GalleryStage sword;
  for (int s = 0; s < DefendSwordData::EQUIP_SLOT_NUM; ++s) {
    sword.controls.push_back(wear_piece(EquipIndex::itYuJian1Pos1 + s, kGallerySwordPiece + s, 990301 + s));
    sword.restore.push_back(take_off(EquipIndex::itYuJian1Pos1 + s));
  }
  sword.ready = [] { return DefendSwordCtrl::Instance && DefendSwordCtrl::Instance->data->getCurJieEquip(1).second == 8; };
  sword.restored = [] { return EquipData::Instance && !EquipData::Instance->GetGridData(EquipIndex::itYuJian1Pos1 + 7); };
  stages[ViewName::DefendSwordView] = sword;
  // The reincarnation picker over two weapons of circle 5 in the bag, opened by call as its
  // owner would; no owner is set, so nothing would be handed over.
  stages[ViewName::ReincarnationSelectEquip] = {
      .controls = {"give?item=" + std::to_string(kGalleryCirclePiece), "give?item=" + std::to_string(kGalleryCirclePiece + 1)},
      .restore = {"take?item=" + std::to_string(kGalleryCirclePiece), "take?item=" + std::to_string(kGalleryCirclePiece + 1)},
      .ready = [] { return BagItem(kGalleryCirclePiece) && BagItem(kGalleryCirclePiece + 1); },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        ReincarnationSelectEquip* picker = EquipmentCtrl::Instance ? EquipmentCtrl::Instance->GetReincarnationSelect() : nullptr;
        if (!picker) return false;
        picker->setEquipTypeAndLevel(ItemType::itBaseEquip, kGalleryCircle);
        picker->Open();
        picker->Flush();
        return true;
      }};
  // The choose popup over the bag's equipment, opened by call as its callers do.
  stages[ViewName::EquipmentChooseView] = {
      .controls = {"give?item=11011", "give?item=11061"},
      .restore = {"take?item=11011", "take?item=11061"},
      .ready = [] { return BagItem(11011) && BagItem(11061); },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (!ItemData::Instance || !ViewManager::Instance) return false;
        std::vector<ItemRecord> list;
        for (const ItemPtr& p : ItemData::Instance->GetBagAllEquipList())
          if (p) list.push_back(*p);
        EquipSysCtrl::OpenChooseEquipView(list);
        return ViewManager::Instance->IsOpen(ViewName::EquipmentChooseView);
      }};
  // The boss window at every tab: a role of level 100, which every boss tab's opening row allows,
  // once the wild-boss counts, the cross-boss data of the four kinds asked at login and the
  // history bosses' refresh times and reminders are in. The XianYu group and its three types
  // show through the worn model's god-field visibility (the god-field feature that decides it
  // is not built), set for the picture and taken back after.
  const std::string boss_level = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":100}");
  // The role's draws pass the first treasure boss's limit, so its condition shows met.
  constexpr int kGalleryDraws = 30;
  const std::string lottery = std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES));
  const std::string boss_draws = "attr?attrs=%7B%7D&other_attrs=" + HttpClient::UrlEncode("{\"" + lottery + "\":" + std::to_string(kGalleryDraws) + "}");
  const std::string no_draws = "attr?attrs=%7B%7D&other_attrs=" + HttpClient::UrlEncode("{\"" + lottery + "\":0}");
  stages[ViewName::Boss] = {
      .controls = {boss_level, boss_draws},
      .restore = {new_level, no_draws},
      .ready =
          [] {
            if (!BossCtrl::Instance || !RoleData::Instance || RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) != 100 ||
                RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES) != kGalleryDraws || !EquipData::Instance)
              return false;
            for (int n = 1; n <= 4; ++n) EquipData::Instance->xian_yu_tab_visible[n] = true;
            const BossData& d = *BossCtrl::Instance->data;
            if (d.wildBossCountList.empty()) {
              // Asked now and then until the counts have come.
              static int polls = 0;
              if (polls++ % 30 == 0) BossCtrl::ReqWildBossInfo(BossData::WildBossOp::ReqBossCount);
              return false;
            }
            for (int kind : {BossData::CrossBossType::DaQian, BossData::CrossBossType::MoHua,
                             BossData::CrossBossType::YueLingBoss, BossData::CrossBossType::MythBoss}) {
              const int first = d.GetCrossBossFirstBossId(kind);
              if (first > 0 && !d.crossBossInfo.count(first)) return false;
            }
            // The history tab's refresh times and reminders (the first boss's bell on), so it
            // shows its refresh line and bell.
            const HistoryBossRow* first_history = d.GetHistoryBossInfo(1);
            if (first_history && (d.historyBossRefreshTimeList.empty() || !d.IsHistoryBossRemind(first_history->bossId))) {
              static int history_polls = 0;
              if (history_polls++ % 30 == 0) {
                BossCtrl::ReqHistoryBossInfo(BossData::HistoryBossOpType::ReqSetRemind, first_history->bossId, 1);
                BossCtrl::ReqHistoryBossInfo(BossData::HistoryBossOpType::ReqBossInfo);
              }
              return false;
            }
            return true;
          },
      .restored = [] {
        if (EquipData::Instance) EquipData::Instance->xian_yu_tab_visible.clear();
        return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel &&
               RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES) == 0;
      }};
  // The compose window opens from the compose row's level 120 with the materials of tab 1's
  // first recipe (ten of item 350), taken back after.
  const std::string compose_level = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":120}");
  stages[ViewName::EquipmentCompose] = {
      .controls = {compose_level, "give?item=350&num=10"},
      .restore = {new_level, "take?item=350&num=10"},
      .ready = [] {
        return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 120 && ItemData::Instance &&
               ItemData::Instance->GetItemNumInBagById(350) >= 10;
      },
      .restored = [] {
        return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(350) == 0 && RoleData::Instance &&
               RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel;
      }};
  // The synthesis window opens from its icon's level 70 with five strengthening stones, the
  // material of tab 1's second entry for every profession: its badge and the recipe rows show.
  const std::string synthesis_level = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":70}");
  stages[ViewName::EqCompose] = {
      .controls = {synthesis_level, "give?item=4801&num=5"},
      .restore = {new_level},
      .ready = [] {
        return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 70 && ItemData::Instance &&
               ItemData::Instance->GetItemNumInBagById(4801) >= 5;
      },
      .restored = [] { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) != 70; }};
  // The hallow window opens from level 78, where its four tabs are open, with the materials of
  // the first god-weapon recipe (two of item 2410) and a level-6 bamboo hat worn in the god-hat
  // slot (put straight into the worn model: the devserver wears by a series the stage cannot
  // know); the hat comes off and the material goes back after.
  const std::string hallow_level = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":78}");
  constexpr int kGalleryHat = 24006;
  constexpr int64_t kGalleryHatSeries = 990240;
  stages[ViewName::Hallow] = {
      .controls = {hallow_level, "give?item=2410&num=2"},
      .restore = {new_level, "take?item=2410&num=2"},
      .ready =
          [] {
            if (!RoleData::Instance || RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) != 78 || !ItemData::Instance ||
                ItemData::Instance->GetItemNumInBagById(2410) < 2 || !EquipData::Instance)
              return false;
            if (!EquipData::Instance->GetGridData(EquipIndex::itGodHatsPos)) {
              ItemRecord hat;
              hat.item_id = kGalleryHat;
              hat.num = 1;
              hat.series = kGalleryHatSeries;
              EquipData::Instance->ChangeDataInGrid(hat, EquipIndex::itGodHatsPos, WornChangeReason::PutOn);
            }
            return true;
          },
      .restored = [] {
        if (EquipData::Instance && EquipData::Instance->GetGridData(EquipIndex::itGodHatsPos))
          EquipData::Instance->RemoveDataInGrid(EquipIndex::itGodHatsPos);
        return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(2410) == 0 && RoleData::Instance &&
               RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel;
      }};
  // The world boss result with its parameter in place before it opens, and rewards from the
  // shipped award rows.
  stages[ViewName::WorldBossResultView] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                             if (!BossCtrl::Instance || !BossCtrl::Instance->worldBossResultView) return false;
                                             SCWorldBossInfo result;
                                             result.msgType = 3;
                                             result.takeRewardIndex = {1};
                                             result.killRewardIndex = {2};
                                             BossCtrl::Instance->data->SetWorldBossInfo(result);
                                             WorldBossResultView& v = *BossCtrl::Instance->worldBossResultView;
                                             v.SetViewParam(ViewValue::Map({{"killNum", 1}, {"takeNum", 1}}));
                                             v.Open();
                                             return true;
                                           }};
  // The divine-beast result and announcement open only from the controller: each is pushed as
  // the message that opens it (a result of two award rows, the first valley's second boss).
  const auto shenshou_open = [](const char* view) {
    return [view] { return ViewManager::Instance && ViewManager::Instance->IsOpen(view); };
  };
  stages[ViewName::ShenShouBossResultView] = {
      .controls = {send("SCShenShouBossInfo", R"({"msgType":4,"rewardIndex":[1,2]})")},
      .ready = shenshou_open(ViewName::ShenShouBossResultView),
      .open = GalleryStage::Open::Itself};
  stages[ViewName::ShenShouBossTipsView] = {
      .controls = {send("SCShenShouBossInfo", R"({"msgType":3,"popupInfo":{"bossId":302,"sceneIdx":1,"bossIdx":2}})")},
      .ready = shenshou_open(ViewName::ShenShouBossTipsView),
      .open = GalleryStage::Open::Itself};
  // The bounty the devserver gives after the main role's information (group 1 with one boss
  // killed) keeps the offer open: both bounty windows wait for it.
  const auto has_bounty = [] { return BossOfferData::Instance && !BossOfferData::Instance->GetBossRewardList().empty(); };
  stages[ViewName::BossOffer] = {.ready = has_bounty};
  stages[ViewName::BossBountyView] = {.ready = has_bounty};
  // The first-kill and first-drop pages once the devserver's takers of both lists are in.
  // The growth gift's own state, which opens its window, is stood in for while it is pictured.
  stages[ViewName::OpenserviceGrowUpGift] = {.ready = [polls = 0]() mutable {
    if (OpenServiceGrowUpGiftCtrl::Instance) OpenServiceGrowUpGiftCtrl::Instance->data->is_open = true;
    const BossKillActivityData* d = BossKillActivityData::Instance;
    if (!d) return false;
    const auto has = [d](int tab) {
      for (int key : d->GetDataList(tab))
        if (d->GetDataPlayerInfo(tab, key)) return true;
      return false;
    };
    if (has(TabIndex::boss_first_kill) && has(TabIndex::boss_first_burst)) return true;
    if (polls++ % 30 == 0) {
      BossKillActivityCtrl::SendKillBossActivityInfo(BossKillActivityCtrl::kFirstKillType);
      BossKillActivityCtrl::SendKillBossActivityInfo(BossKillActivityCtrl::kFirstDropType);
    }
    return false;
  },
                                             .restored = [] {
                                               if (OpenServiceGrowUpGiftCtrl::Instance)
                                                 OpenServiceGrowUpGiftCtrl::Instance->data->is_open = false;
                                               return true;
                                             }};
  // The dig window with a treasure map 310 in the bag, taken back after.
  stages[ViewName::DigGoldView] = {
      .controls = {"give?item=" + std::to_string(DigGoldData::kMapItem) + "&num=1"},
      .restore = {"take?item=" + std::to_string(DigGoldData::kMapItem) + "&num=1"},
      .ready = [] { return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(DigGoldData::kMapItem) >= 1; },
      .restored = [] { return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(DigGoldData::kMapItem) == 0; }};
  // The gift window's gate follows the gift's own state, which nothing sends yet: the stage
  // lets it open for the picture and shuts it again after.
  stages[ViewName::PrimordialGiftView] = {.ready =
                                              [] {
                                                if (!PrimordialGiftCtrl::Instance) return false;
                                                PrimordialGiftCtrl::Instance->icon_open = true;
                                                return true;
                                              },
                                          .restored = [] {
                                            if (PrimordialGiftCtrl::Instance) PrimordialGiftCtrl::Instance->icon_open = false;
                                            return true;
                                          }};
  stages[ViewName::VIPLimit] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                  if (!VipCtrl::Instance || !ViewManager::Instance) return false;
                                  VipLimitParam p;
                                  p.txt1 = "首领尚未刷新";
                                  p.txt2 = "是否前往首领界面？";
                                  p.btnTxtL = "前往";
                                  p.btnTxtR = "取消";
                                  VipCtrl::Instance->vip_limit_view->Open();
                                  ViewManager::Instance->FlushView(ViewName::VIPLimit, 0, "param", ViewValue::Object(std::move(p)));
                                  return true;
                                }};
  // The boss-scene side panels, pictured in the home scene: the boss scenes have no map files
  // to load, so the role stays where it is, a pushed message fills the model and the panel is
  // opened over it (the lists that follow the current scene show that scene's: none).
  auto boss_stage = [send](std::vector<std::string> messages, std::function<XuiBaseView*()> panel,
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
                               R"({"name":"{btn;1;x}","hurt":52000},{"name":"山海游侠","hurt":7600}]})")},
      [] { return FubenCtrl::Instance->common_boss_left_view.get(); },
      [boss_data] { return boss_data() && boss_data()->GetWorldBossInfo().rankList.size() >= 3; });
  // The damage ranking opens the activity panel by itself.
  stages[ViewName::ActBossLeftView] = {
      .controls = {send("SCWorldBossHurtInfo", R"({"myIndex":2,"myHurt":52000,"remainTime":600,"hurt_info":[)"
                                               R"({"txt_rank_1":1,"txt_rank_2":"无双剑客","txt_rank_3":98000},)"
                                               R"({"txt_rank_1":2,"txt_rank_2":"{btn;1;x}","txt_rank_3":52000}]})")},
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
                                     R"({"serverId":3,"name":"无双剑客","hurt":98000,"star":3},{"serverId":5,"name":"{btn;1;x}","hurt":52000,"star":2},)"
                                     R"({"serverId":3,"name":"山海游侠","hurt":7600,"star":1},{"serverId":8,"name":"路人","hurt":300,"star":0}]},)"
                                     R"("server":{"rank":1,"myStar":6,"list":[{"serverId":3,"star":6},{"serverId":5,"star":2}]}}})")},
      [] { return FubenCtrl::Instance->crossKillBossLeftView.get(); },
      [] { return CrossKillBossCtrl::Instance && CrossKillBossCtrl::Instance->data->HasLeftViewData(); });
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
  // The achievement hint names one of the listed achievements; the gallery's close leaves its
  // countdown with nothing to do.
  stages[ViewName::AchieveHint] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                     const std::vector<int32_t>& listed = Config.AchievesHint.ListOpen;
                                     if (listed.empty() || !AchieveCtrl::Instance || !AchieveCtrl::Instance->achieve_hint_view ||
                                         !ViewManager::Instance)
                                       return false;
                                     AchieveCtrl::Instance->achieve_hint_view->SetName(listed.front());
                                     return ViewManager::Instance->Open(ViewName::AchieveHint);
                                   }};
  // The challenge level popup shows the chosen level: level 1, the next one of a new role.
  stages[ViewName::ExperimentTipsView] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                            if (!AchieveData::Instance || !ViewManager::Instance) return false;
                                            AchieveData::Instance->SetExpCurBattleIndex(1);
                                            return ViewManager::Instance->Open(ViewName::ExperimentTipsView);
                                          }};
  // The role attribute tip shows the war spirit's rows the devserver scripts: the fight-god
  // status at 2 puts its invitation up, and the invitation's call asks for the rows.
  auto fight_god = [](int status) {
    return "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS)) +
                                                 "\":" + std::to_string(status) + "}");
  };
  stages[ViewName::RoleProTips] = {
      .controls = {fight_god(2)},
      .restore = {fight_god(0)},
      .ready = [] { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS) == 2; },
      .restored = [] { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS) == 0; },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (!MarsCtrl::Instance) return false;
        MarsCtrl::Instance->OnOpenAnnexPro();
        return true;
      }};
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
  // The recycle panel over life stones of three levels in the bag, opened with its kind.
  stages[ViewName::CommonRecycle] = {
      .controls = {"give?item=8761", "give?item=8768", "give?item=8775"},
      .restore = {"take?item=8761", "take?item=8768", "take?item=8775"},
      .ready = [] {
        return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(8761) > 0 &&
               ItemData::Instance->GetItemNumInBagById(8768) > 0 && ItemData::Instance->GetItemNumInBagById(8775) > 0;
      },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (!MarsCtrl::Instance) return false;
        MarsCtrl::Instance->OpenZhanlingRecycle();
        return true;
      }};
  // The exchange panel with points and the first row bought up to its limit.
  stages[ViewName::CommonExChange] = {
      .controls = {mars(R"({"shopPoint":120,"shopIndexLimit":[2,0,1]})")},
      .restore = {mars(R"({"shopPoint":0,"shopIndexLimit":[]})")},
      .ready = [] {
        const CommonShopRecycleData* d = CommonShopRecycleData::Instance;
        return d && d->GetZhanlingShopPoint() == 120;
      }};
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
  // A top drop naming a player whose name holds markup: it shows as text.
  stages[ViewName::BestFallView] = {
      .controls = {send("SCBestFallInfo",
                        R"({"item_id":46001,"str_list":{"role_name":"{btn;1;x}","scene_name":"落霞谷","monster_name":"魔王"}})")},
      .restore = {home},
      .ready = [open_loaded] { return open_loaded(ViewName::BestFallView); },
      .restored = [closed] { return closed(ViewName::BestFallView); },
      .open = GalleryStage::Open::Itself};
  return stages;
}
