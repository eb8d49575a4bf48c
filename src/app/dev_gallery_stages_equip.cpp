// The gallery's equipment stages: refinement, stars, the flying sword, rebirth, compose and
// the other windows over worn and bagged pieces.
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/boss_kill_activity/boss_kill_activity_ctrl.h"
#include "game/boss_offer/boss_offer_data.h"
#include "game/common/view_def.h"
#include "game/defend_sword/defend_sword_ctrl.h"
#include "game/defend_sword/defend_sword_view.h"
#include "game/dig_gold/dig_gold_ctrl.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_view.h"
#include "game/equip_compose/eq_compose_ctrl.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/equip_star/equip_star_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/reincarnation_select_equip.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "game/primordial_gift/primordial_gift_ctrl.h"
#include "game/three_countries/three_countries_data.h"
#include "game/tips/tips_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

// Tier 1's first flying-sword piece (the eight follow it), and a weapon of circle 5 (two jobs follow).
constexpr int kGallerySwordPiece = 9101;
constexpr int kGalleryCirclePiece = 19051, kGalleryCircle = 5;
// The shipped starred pieces: a base weapon of 5 stars and a base dress of 3.
constexpr int kStarredPieces[] = {19501, 19502};
// Grade-21 base pieces: the advance tab's sacrifice candidates.
constexpr int kGalleryCandidates[] = {11901, 11902};
constexpr int kBossTabs = 16;

// In the open boss window: the toggle of a tab's group on the right strip, or the tab's button on
// the top list once that list holds it.
Node* BossWindowNode(int tab, bool button) {
  BossView* view = BossCtrl::Instance ? BossCtrl::Instance->view.get() : nullptr;
  if (!view || !view->IsOpen()) return nullptr;
  if (!button) return view->GetTabbarTwo() ? view->GetTabbarTwo()->GetToggle(BossView::GroupOf(tab)) : nullptr;
  const ListView* top = view->GetTopList();
  if (!top) return nullptr;
  const std::vector<ViewValue>& tabs = top->GetDataList();
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (!tabs[i].IsNumber() || tabs[i].AsInt() != tab) continue;
    BaseRender* render = top->GetItemAt(static_cast<int>(i) + 1);
    if (!render) return nullptr;
    const auto bg = render->node_t_list.find("img_bg");
    return bg != render->node_t_list.end() ? bg->second.get() : nullptr;
  }
  return nullptr;
}

}  // namespace

void AddEquipmentStages(GalleryStages& stages) {
  const auto send = &SendControl;
  // The refinement window and its strength master popup open from level 65: the role wears a
  // weapon beside its helmet (a scripted worn change) and holds the costs of both positions'
  // next levels.
  const std::string refine_level = LevelControl(65);
  const std::string new_level = LevelControl(kNewRoleLevel);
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
  // The refine tabs beside strengthen are entries of the window's own refine bar, which the main
  // bar's refine toggle shows (the compose tab hides it).
  auto refine_view = []() -> EquipSysView* {
    EquipSysView* v = EquipSysCtrl::Instance ? EquipSysCtrl::Instance->GetView() : nullptr;
    return v && v->IsOpen() ? v : nullptr;
  };
  for (int tab : {TabIndex::Of("equip_sys_progress"), TabIndex::Of("equip_view_juexing"), TabIndex::Of("equip_view_mohua"),
                  TabIndex::Of("equip_view_fuhun")})
    refine.tab_ways[tab] = {
        {.node = [refine_view]() -> Node* {
           EquipSysView* v = refine_view();
           return v ? v->GetTabToggle(TabIndex::Of("equip_sys_strengthen")) : nullptr;
         }},
        {.node = [refine_view, tab]() -> Node* {
           EquipSysView* v = refine_view();
           const RadioButton::Toggle* t =
               v && v->GetHoriBar() ? v->GetHoriBar()->GetRadioButton().GetToggle(EquipSysView::SubEntryOfTab(tab)) : nullptr;
           return t && t->visible ? t->view.get() : nullptr;
         }}};
  stages[ViewName::EquipSysView] = refine;
  // The demonizing suit popup from the demonizing tab's suit button, at the refinement window's
  // level with the three-countries system open (no pieces given: the refine stage gives them).
  GalleryStage mohua_tip{.controls = {refine_level, three_open},
                         .restore = {new_level, three_closed},
                         .ready = [three_ready] {
                           return three_ready() && RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 65;
                         },
                         .restored = three_restored};
  constexpr int mohua_tab = TabIndex::Of("equip_view_mohua");
  mohua_tip.way = {{.hud = ViewName::EquipSysView}, refine.tab_ways[mohua_tab][0], refine.tab_ways[mohua_tab][1],
                   {.node = [refine_view]() -> Node* {
                      EquipSysView* v = refine_view();
                      return v && v->GetShowIndex() == mohua_tab && v->IsLoadedIndex(mohua_tab) ? v->GetWidget("btn_suit_attr_mohua")
                                                                                                 : nullptr;
                    }}};
  stages[ViewName::EquipMoHuaTipView] = std::move(mohua_tip);
  // The strength master popup from the strengthen tab's suit area. The level change has the
  // quick-equip popup offer a candidate over the window: left alone, it wears the piece and
  // closes in a few seconds, and the suit area is tapped after it.
  GalleryStage master = refine_stage(990111);
  master.way = {{.hud = ViewName::EquipSysView}, {.node = []() -> Node* {
                   constexpr int kStrengthenTab = 1;
                   if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::KeyEquip)) return nullptr;
                   EquipSysView* v = EquipSysCtrl::Instance ? EquipSysCtrl::Instance->GetView() : nullptr;
                   return v && v->IsOpen() && v->GetShowIndex() == kStrengthenTab && v->IsLoadedIndex(kStrengthenTab)
                              ? v->GetWidget("layout_master_suit")
                              : nullptr;
                 }}};
  stages[ViewName::StrengthMaster] = std::move(master);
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
  const auto wear_piece = &WearPieceControl;
  const auto take_off = &TakeOffControl;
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
  // history bosses' refresh times and reminders are in (the XianYu group opens with its tab's
  // row).
  const std::string boss_level = "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":100}");
  // The role's draws pass the first treasure boss's limit, so its condition shows met.
  constexpr int kGalleryDraws = 30;
  const std::string lottery = std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES));
  const std::string boss_draws = "attr?attrs=%7B%7D&other_attrs=" + HttpClient::UrlEncode("{\"" + lottery + "\":" + std::to_string(kGalleryDraws) + "}");
  const std::string no_draws = "attr?attrs=%7B%7D&other_attrs=" + HttpClient::UrlEncode("{\"" + lottery + "\":0}");
  // The DaQian tab lists the layers of the open countries: the three-countries state opens the
  // first three, so its cells show their bosses.
  const std::string countries_open = "send?msg=SCThreeCountriesState&fields=" +
      HttpClient::UrlEncode(R"({"is_open":true,"open_tabs":[1,2,3]})");
  stages[ViewName::Boss] = {
      .controls = {boss_level, boss_draws, countries_open},
      .restore = {new_level, no_draws, three_closed},
      .ready =
          [] {
            if (!BossCtrl::Instance || !RoleData::Instance || RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) != 100 ||
                RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES) != kGalleryDraws)
              return false;
            if (!ThreeCountriesData::Instance || !ThreeCountriesData::Instance->IsTabOpen(3)) return false;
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
      .restored = [three_restored] {
        return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel &&
               RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES) == 0 && three_restored();
      }};
  // Each boss tab as a player finds it: its group's toggle on the right strip, then its button on
  // the top list that group shows. The rebirth-boss tab has no button of its own: a rebirth-boss
  // task's go-to opens the window at it, so it has no way inside the open window.
  for (int tab = 1; tab <= kBossTabs; ++tab)
    if (tab != TabIndex::boss_zhuansheng)
        stages[ViewName::Boss].tab_ways[tab] = {{.node = [tab] { return BossWindowNode(tab, false); }},
                                              {.node = [tab] { return BossWindowNode(tab, true); }}};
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
  // The growth gift's own state, which opens its window, is stood in for while it is pictured;
  // the HUD lays its icons out again on the change, so the gift's icon shows (and goes after).
  auto gift_open = [](bool open) {
    if (!OpenServiceGrowUpGiftCtrl::Instance || OpenServiceGrowUpGiftCtrl::Instance->data->is_open == open) return;
    OpenServiceGrowUpGiftCtrl::Instance->data->is_open = open;
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  };
  stages[ViewName::OpenserviceGrowUpGift] = {.ready = [polls = 0, gift_open]() mutable {
    gift_open(true);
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
                                             .restored = [gift_open] {
                                               gift_open(false);
                                               return true;
                                             }};
  // The dig window from its function's level, with a treasure map 310 in the bag, both taken back
  // after.
  constexpr int kDigLevel = 40;
  stages[ViewName::DigGoldView] = {
      .controls = {"give?item=" + std::to_string(DigGoldData::kMapItem) + "&num=1", CircleLevelControl(kNewRoleCircle, kDigLevel)},
      .restore = {"take?item=" + std::to_string(DigGoldData::kMapItem) + "&num=1", CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
      .ready = [] {
        return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(DigGoldData::kMapItem) >= 1 && RoleData::Instance &&
               RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kDigLevel;
      },
      .restored = [] {
        return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(DigGoldData::kMapItem) == 0 && RoleData::Instance &&
               RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel;
      }};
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
}

}  // namespace dev_gallery_stages
