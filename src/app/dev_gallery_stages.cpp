// The gallery's stages: what the shipped windows that a new role's world does not show need
// before their picture.
#include "app/dev_gallery_stages_shared.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/server/fuben_cfg_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_views.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/change_profressional/change_profression_ctrl.h"
#include "game/change_profressional/gongratulations_change_prof.h"
#include "config/core/config_manager.h"
#include "config/tables/story_table.h"
#include "config/tables/table_paths.h"
#include "game/guide/story_dialog.h"
#include "game/common/view_def.h"
#include "game/other/other_ctrl.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "game/equipment/equipment_view.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/fuben/fuben_view/material_fb_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_item_use_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/guild_team/guild_team_data.h"
#include "game/ranking_list/common_rank2.h"
#include "game/tips/desc_cells.h"
#include "game/tips/tips_ctrl.h"
#include "game/wraithstone/wraithstone_data.h"
#include "platform/net/http_client.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

// ---- what the stage files share ----

const ItemRecord* BagItem(int item_id) { return ItemData::Instance ? ItemData::Instance->GetOneItem(item_id) : nullptr; }

std::string CircleLevelControl(int circle, int level) {
  return "attr?attrs=%7B%22" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE)) + "%22%3A" +
         std::to_string(circle) + "%2C%22" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "%22%3A" +
         std::to_string(level) + "%7D";
}

std::string LevelControl(int64_t level) {
  return "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":" +
                                               std::to_string(level) + "}");
}

std::string SendControl(const char* msg, const std::string& fields) {
  return std::string("send?msg=") + msg + "&fields=" + HttpClient::UrlEncode(fields);
}

std::string WearPieceControl(int slot, int item_id, int series) {
  return "send?msg=SCWornEquipChange&fields=" +
         HttpClient::UrlEncode(R"({"slot":)" + std::to_string(slot) + R"(,"taken_off":0,"equip":{"item_id":)" +
                               std::to_string(item_id) + R"(,"num":1,"series":)" + std::to_string(series) + R"(},"reason":1})");
}

std::string TakeOffControl(int slot) {
  return "send?msg=SCWornEquipChange&fields=" + HttpClient::UrlEncode(R"({"slot":)" + std::to_string(slot) + R"(,"taken_off":1})");
}

bool SceneIs(int scene) { return Scene::Instance && Scene::Instance->GetSceneId() == scene; }

int PanelType() {
  const FubenData* d = FubenData::Instance;
  return d && d->common_left_view_data ? d->common_left_view_data->viewType : 0;
}


namespace {

// Items of the shipped item table.
constexpr int kBronzeWeapon = 11021;  // a weapon for the empty weapon slot: the quick-equip popup offers it
constexpr int kComposeCount = 5;
constexpr int kDrug = 561;            // in a new role's bag
constexpr int kChooseBox = 610;       // in a new role's bag
constexpr int kStrengthEssence = 4801;  // the strengthening material
constexpr int kStrengthRoad = 2;        // its ways of getting (CommonRoadConfig)
constexpr int kTrialLevel = 60;         // above both trial dungeons' entry levels
constexpr int kLockedStorage = 2, kNoStoragePassword = 0;
// The dungeon the devserver plays in the god-demon scene.
constexpr int kGalleryGodDemonFuben = 65;

bool StorageLock(int lock_type) { return BagData::Instance && BagData::Instance->GetStorageLockType() == lock_type; }
// A storage password, set before the picture and removed after it by the client's own requests,
// as a player sets and removes one: the devserver keeps the password and judges the lock. Each
// request goes once; the stage waits for the devserver's lock state.
constexpr const char* kGalleryPassword = "246810";
GalleryStage PasswordStage(std::vector<GalleryStage::Tap> way) {
  auto set = std::make_shared<bool>(false), removed = std::make_shared<bool>(false);
  return {.ready = [set] {
            if (StorageLock(kLockedStorage)) return true;
            if (!*set) BagCtrl::SendStorageSetLockReq(kGalleryPassword);
            *set = true;
            return false;
          },
          .restored = [removed] {
            if (StorageLock(kNoStoragePassword)) return true;
            if (!*removed) BagCtrl::SendStorageDelLockReq(kGalleryPassword);
            *removed = true;
            return false;
          },
          .way = std::move(way)};
}
// The open bag window, at its storage tab when `storage`.
const BagView* OpenBag(bool storage) {
  const auto* bag = ViewManager::Instance ? dynamic_cast<const BagView*>(ViewManager::Instance->GetView(ViewName::Bag)) : nullptr;
  if (!bag || !bag->IsOpen() || (storage && (bag->GetShowIndex() != BagTab::bag_storage || !bag->IsLoadedIndex(BagTab::bag_storage))))
    return nullptr;
  return bag;
}
// The bag from the HUD, then a button of its first tab.
std::vector<GalleryStage::Tap> BagWay(const char* button) {
  return {{.hud = ViewName::Bag}, {.node = [button]() -> Node* {
             const BagView* bag = OpenBag(false);
             return bag && bag->GetShowIndex() == BagTab::bag_role_info ? bag->GetWidget(button) : nullptr;
           }}};
}
// The bag from the HUD, its storage button, then the buttons in turn (each shows once the window
// the tap before opened has it).
std::vector<GalleryStage::Tap> StorageWay(std::vector<std::string> buttons) {
  std::vector<GalleryStage::Tap> way = BagWay("btn_storage");
  for (size_t i = 0; i < buttons.size(); ++i)
    way.push_back({.node = [button = buttons[i], first = i == 0]() -> Node* {
      if (first) {
        const BagView* bag = OpenBag(true);
        return bag ? bag->GetWidget(button) : nullptr;
      }
      // A later button is the lock-state dialog's.
      const auto* dialog = ViewManager::Instance ? dynamic_cast<const XuiBaseView*>(ViewManager::Instance->GetView(StorageViews::Protect)) : nullptr;
      return dialog && dialog->IsOpen() && dialog->IsLoaded() ? dialog->GetWidget(button) : nullptr;
    }});
  return way;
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
// The guild boss's level: the guild window's activity tab shows from it.
constexpr int kGuildBossLevel = 60;

// In the open guild window: the toggle of a tab, or a button of that tab once it shows.
Node* GuildWindowNode(int tab, const char* button) {
  GuildView* view = GuildCtrl::Instance ? GuildCtrl::Instance->GetView() : nullptr;
  if (!view || !view->IsOpen()) return nullptr;
  if (!button) return view->GetTabToggle(tab);
  return view->GetShowIndex() == tab && view->IsLoadedIndex(tab) ? view->GetWidget(button) : nullptr;
}
// The leader of guild 102 at a level, who leaves the guild and goes back to the new role's level
// after the picture.
GalleryStage GuildLeaderStage(int level) {
  // The level comes first: the guild window sets its strip when the role joins, and the activity
  // tab shows from the guild boss's level only.
  return {.controls = {CircleLevelControl(kNewRoleCircle, level), "guild?join=102&post=16"},
          .restore = {"guild?leave=1", CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
          .ready = [level] {
            return GuildData::IsHaveGuild() && RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == level;
          },
          .restored = [] { return !GuildData::IsHaveGuild(); }};
}
// A guild tab the strip does not show: the tab that carries its button, then the button.
std::vector<GalleryStage::Tap> GuildTabWay(int carrier, const char* button) {
  return {{.node = [carrier] { return GuildWindowNode(carrier, nullptr); }},
          {.node = [carrier, button] { return GuildWindowNode(carrier, button); }}};
}
constexpr int kDungeonEntryLevel = 60;  // the god-shield (55) and trial (50) entries open below it

}  // namespace

}  // namespace dev_gallery_stages

using namespace dev_gallery_stages;

std::map<std::string, GalleryStage> DevGalleryStages() {
  std::map<std::string, GalleryStage> stages;
  // The new-item popups open when the bag receives something worth offering.
  // The popups open a second after the items reach the bag: the wait for the popup starts once
  // they are there, so a slow answer of the devserver does not eat the popup's frames.
  // The weapon slot is emptied first: the popup, left alone, wears what it offers, and by now it
  // may have worn a better weapon than the bronze one (a piece the workshop's stage gave).
  stages[ViewName::KeyEquip] = {.controls = {"wear?slot=" + std::to_string(EquipIndex::Weapon),
                                             "give?item=" + std::to_string(kBronzeWeapon) + "&num=1"},
                                .ready = [] {
                                  return BagItem(kBronzeWeapon) != nullptr && EquipData::Instance &&
                                         !EquipData::Instance->GetGridData(EquipIndex::Weapon);
                                },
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
  // The storage's dialogs, reached from the bag's storage tab: its protect button opens the
  // lock-state dialog, which shows a storage with a password and, without one, hands over to the
  // password dialog and closes; the lock-state dialog's buttons open the remove, temporary unlock
  // and change dialogs; the save button the money dialog. (The cell dialog, which a closed
  // storage cell opens, is still opened by name.)
  stages[StorageViews::Protect] = PasswordStage(StorageWay({"btn_storage_protect"}));
  stages[StorageViews::Unlock] = PasswordStage(StorageWay({"btn_storage_protect", "btn_qxbh"}));
  stages[StorageViews::TempUnlock] = PasswordStage(StorageWay({"btn_storage_protect", "btn_lsjs"}));
  stages[StorageViews::ResetPassword] = PasswordStage(StorageWay({"btn_storage_protect", "btn_xgmm"}));
  stages[StorageViews::Encryption] = {.way = StorageWay({"btn_storage_protect"})};
  stages[ViewName::StorageMoney] = {.way = StorageWay({"btn_save_money"})};
  // The cell dialog from a closed storage cell: every cell of the first page is open, so the
  // second page's toggle (the toggles count the pages from 0), then, once the grid shows that
  // page, its first closed cell.
  GalleryStage open_cell{.way = BagWay("btn_storage")};
  open_cell.way.push_back({.node = []() -> Node* {
    const BagView* bag = OpenBag(true);
    if (!bag) return nullptr;
    Node* page = bag->GetWidget("layout_bag_storage_page.toggle_radio1");
    return page ? page : bag->GetWidget("toggle_radio1");
  }});
  open_cell.way.push_back({.node = []() -> Node* {
    const BagView* bag = OpenBag(true);
    const BaseGrid* grid = bag ? bag->storage_grid() : nullptr;
    if (!grid || grid->GetCurPageIndex() != 2) return nullptr;
    for (int i = 0; i < grid->GetCellCount(); ++i)
      if (!grid->IsCellOpen(i)) {
        const BaseRender* cell = grid->GetCell(i);
        return cell ? cell->GetView() : nullptr;
      }
    return nullptr;
  }});
  stages[StorageViews::OpenCell] = std::move(open_cell);
  // The recycle window from the bag's recycle button, and its settings from its setting button.
  stages[ViewName::Recycle] = {.way = BagWay("btn_huishou")};
  GalleryStage recycle_setting{.way = BagWay("btn_huishou")};
  recycle_setting.way.push_back({.node = []() -> Node* {
    const auto* recycle = ViewManager::Instance ? dynamic_cast<const XuiBaseView*>(ViewManager::Instance->GetView(ViewName::Recycle)) : nullptr;
    return recycle && recycle->IsOpen() && recycle->IsLoaded() ? recycle->GetWidget("btn_setting") : nullptr;
  }});
  stages[ViewName::RecycleSetting] = std::move(recycle_setting);
  // The bag's storage and shop tabs have no toggle: the buttons of its first tab show them, and
  // each of the two has a back button to the first.
  auto bag_way = [](const char* button) {
    auto node = [button](bool back) -> Node* {
      const auto* bag = ViewManager::Instance ? dynamic_cast<const XuiBaseView*>(ViewManager::Instance->GetView(ViewName::Bag)) : nullptr;
      if (!bag || !bag->IsOpen()) return nullptr;
      const int tab = bag->GetShowIndex();
      if (tab == BagTab::bag_role_info) return bag->GetWidget(button);
      return back ? bag->GetWidget("btn_goback" + std::to_string(tab - 1)) : nullptr;
    };
    return std::vector<GalleryStage::Tap>{{.node = [node] { return node(true); }}, {.node = [node] { return node(false); }}};
  };
  stages[ViewName::Bag] = {.tab_ways = {{BagTab::bag_storage, bag_way("btn_storage")}, {BagTab::bag_shop, bag_way("btn_shop")}}};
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
                      };
  for (int id : kRebirthPieces) lunhui.controls.push_back("give?item=" + std::to_string(id) + "&num=1");
  stages[ViewName::LunHui] = std::move(lunhui);
  // The activity tips popup shows the activity the server's notice names ({"nIsOpenId":4}: the
  // escort); the notice opens it.
  stages[ViewName::AcitivityTipsView] = {.controls = {"send?msg=SCActivityCallBack&fields=%7B%22nIsOpenId%22%3A4%7D"},
                                         .open = GalleryStage::Open::Itself};
  // The guild window shows a member's tabs: the role joins guild 102 as its leader at the guild
  // boss's level (its function opens at level 35, its activity tab at 60; the guild has join
  // requests) and leaves after the picture; the
  // tabs its strip does not show come from the buttons of the tabs that carry them.
  GalleryStage guild = GuildLeaderStage(kGuildBossLevel);
  guild.tab_ways = {{TabIndex::guild_build, GuildTabWay(TabIndex::guild_info, "btn_info_build")},
                    {TabIndex::guild_storage, GuildTabWay(TabIndex::guild_info, "btn_info_storage")},
                    {TabIndex::guild_array, GuildTabWay(TabIndex::guild_info, "btn_info_array")},
                    {TabIndex::guild_add_member, GuildTabWay(TabIndex::guild_member, "btn_member_add")}};
  stages[ViewName::Guild] = std::move(guild);
  // The guild boss team window from the activity tab's team button, which a leader sees at the
  // guild boss's level.
  // The window shows the guild's teams and members the server pushes (a leader and one member).
  GalleryStage team = GuildLeaderStage(kGuildBossLevel);
  team.controls.push_back(
      SendControl("SCGuildTeamInfo", R"({"team_info_list":[)"
                                     R"({"n_member_id":900101,"n_member_job":1,"n_member_num":52,"s_member_name":"逍遥子","n_leader_id":900101},)"
                                     R"({"n_member_id":900102,"n_member_job":2,"n_member_num":47,"s_member_name":"青衫客","n_leader_id":900101}]})"));
  team.ready = [ready = team.ready] {
    return ready() && GuildTeamData::Instance && GuildTeamData::Instance->GetTeamNumberList().size() == 2;
  };
  team.way = {{.hud = ViewName::Guild},
              {.node = [] { return GuildWindowNode(TabIndex::guild_activity, nullptr); }},
              {.node = [] { return GuildWindowNode(TabIndex::guild_activity, "btn_boss_team"); }}};
  stages[ViewName::GuildTeam] = std::move(team);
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
  // the shipped one (19:30 to 20:00) and set back afterwards to the clock the devserver started
  // with.
  {
    // The clock control's offset is from the machine's clock.
    int64_t offset = 0;
    if (TimeService::Instance) {
      const double now = static_cast<double>(
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
      offset = static_cast<int64_t>(TimeService::Instance->ServerDayStart(now) + 19 * 3600 + 45 * 60 - now);
    }
    stages[ViewName::GuildActivityPDView] = {.controls = {"time?offset=" + std::to_string(offset)},
                                             .restore = {"time"},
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
  // The item tip of a bag item, as a tap on the new role's drug in the bag opens it.
  stages[ViewName::ItemTip] = {.ready = [] { return BagItem(kDrug) != nullptr; },
                               .way = {{.hud = ViewName::Bag}, {.node = []() -> Node* {
                                         const BagView* bag = OpenBag(false);
                                         if (!bag || !bag->bag_grid()) return nullptr;
                                         for (BaseRender* cell : bag->bag_grid()->GetAllCell())
                                           if (auto* c = dynamic_cast<BaseCell*>(cell); c && c->GetCellItem().item_id == kDrug)
                                             return c->GetView();
                                         return nullptr;
                                       }}}};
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
  const auto panel_type = &PanelType;
  const auto scene_is = &SceneIs;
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
  // The god-shield and trial entry windows from their functions' level.
  for (const char* view : {ViewName::GodShield, ViewName::TrialFbView})
    stages[view] = {.controls = {CircleLevelControl(kNewRoleCircle, kDungeonEntryLevel)},
                    .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
                    .ready = [] {
                      return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kDungeonEntryLevel;
                    },
                    .restored = [] {
                      return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel;
                    }};
  // The material entry window shows the devserver's material dungeons once their entry counts
  // (two each) have arrived.
  stages[ViewName::MaterialFbView] = {.ready = [] {
    FubenData* d = FubenData::Instance;
    if (!d) return false;
    const auto list = d->GetMaterialFbList();
    return !list.empty() && list.front().rest_enter_times == 2;
  }};
  // The mall from its HUD icon; a shortcut that looks for an item (the strengthen essence) shows
  // the same tab with that item's row.
  stages[ViewName::Shop] = {};
  // The item source popup as a growth window opens it for a material the player lacks.
  stages[ViewName::CommonRoadView] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                        if (!OtherCtrl::Instance) return false;
                                        OtherCtrl::Instance->OpenCommonRoadView(kStrengthRoad, std::nullopt, kStrengthEssence);
                                        return true;
                                      }};
  // A story's first line, as the story player shows it.
  stages[ViewName::StoryDialog] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                     if (!StoryDialog::Instance || !ConfigManager::Instance) return false;
                                     if (!STORY_LIST) ConfigManager::Instance->GetAutoConfig(table_path::kStory);
                                     if (!STORY_LIST || STORY_LIST->begin() == STORY_LIST->end()) return false;
                                     const Story& story = STORY_LIST->begin()->second;
                                     if (story.lines.empty()) return false;
                                     StoryDialog::Instance->Open();
                                     StoryDialog::Instance->DoDialog(&story.lines.front());
                                     return true;
                                   }};
  // The trial dungeons list the rows the role's level reaches: a role of circle 1, level 60.
  stages[ViewName::TrialFbView] = {.controls = {CircleLevelControl(1, kTrialLevel)},
                                   .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
                                   .ready = [] { return FubenData::Instance && !FubenData::Instance->GetTrialFbViewFbList().empty(); },
                                   .restored = [] { return RoleCircle(kNewRoleCircle); }};
  AddDungeonStages(stages);
  AddEquipmentStages(stages);
  AddWorldStages(stages);
  AddFestivalStages(stages);
  AddCrossStages(stages);
  AddRechargeStages(stages);
  AddOperationStages(stages);
  AddTradeStages(stages);
  AddGrowthStages(stages);
  AddHuntStages(stages);
  AddIdleStages(stages);
  AddCardStages(stages);
  AddWayStages(stages);
  return stages;
}
