// The gallery's stages of the special equipment sets and growth tracks.
#include <memory>
#include <string>
#include <vector>

#include "app/dev_gallery_stages_shared.h"
#include "game/artifact/artifact_data.h"
#include "game/bag/equip_data.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "game/chop_kill/chop_kill_data.h"
#include "game/chop_kill/chop_kill_view.h"
#include "game/collection/collection_ctrl.h"
#include "game/collection/collection_data.h"
#include "game/collection/collection_view.h"
#include "game/equipment/decompose_screen.h"
#include "game/god_equip/god_equip_ctrl.h"
#include "game/god_equip/god_equip_view.h"
#include "game/three_countries/three_countries_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_data.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "game/four_inages/four_inages_data.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/ghost_equipment/ghost_equipment_recycle.h"
#include "game/ghost_equipment/ghost_equipment_view.h"
#include "game/god_equip/god_equip_data.h"
#include "game/golden_body/golden_body_ctrl.h"
#include "game/golden_body/golden_body_view.h"
#include "game/cloth/role_cloth_data.h"
#include "game/hua_shen/hua_shen_ctrl.h"
#include "game/hua_shen/hua_shen_view.h"
#include "game/hua_shen/hua_shen_wear_tips_view.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_view.h"
#include "game/time/time_ctrl.h"
#include "game/guan_wei/guan_wei_data.h"
#include "game/handbook/hand_book_ctrl.h"
#include "game/holy_clothes/holy_clothes_ctrl.h"
#include "game/magic_weapon/magic_weapon_ctrl.h"
#include "game/magic_weapon/magic_weapon_view.h"
#include "game/tips/special_ring_skill_tips.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

// The god pieces of the growth tracks' development scenario, worn at the ten god positions,
// and the materials of slot 1's next strengthen level.
struct WornGodPiece {
  int position;
  int item_id;
};
constexpr WornGodPiece kGodPieces[] = {{19, 5311}, {20, 5322}, {21, 5331}, {22, 5341},  {23, 5351},
                                       {24, 5361}, {25, 5371}, {26, 5381}, {124, 5391}, {125, 5401}};
constexpr int kGodCastStone = 5040, kGodCastEssence = 5126;
// Slot 1 in the middle of the strengthen table, slot 10 at its top (10).
constexpr const char* kGodLevels = R"({"god_equip":{"strengthen":[5,4,5,6,5,4,5,6,5,10]}})";
constexpr const char* kNoGodLevels = R"({"god_equip":{"strengthen":[0,0,0,0,0,0,0,0,0,0]}})";
// The god equipment opens from circle 3 at level 100 (on the gallery clock's fourth day).
constexpr int kGodEquipCircle = 3, kGodEquipLevel = 100;

std::string GodEquipLevels(const char* lines) { return "equipment?fields=" + HttpClient::UrlEncode(lines); }
std::string GhostState(const char* state) { return "ghost_equipment?fields=" + HttpClient::UrlEncode(state); }

// The ghost window's slot group 1: four worn pieces (weapon to necklace), a bracelet waiting in the
// bag for the empty bracelet position, and a ghost level part of the way to the next.
constexpr int kGhostWorn[] = {6102, 6112, 6122, 6132};
constexpr int kGhostBagBracelet = 6143;
// Group 1 part of the way to level 3, the beast souls open with soul 1 active, vessel 1 active.
constexpr const char* kGhostState =
    R"({"groups":[{"nExp":60,"nLevel":2}],"beast_soul":[1],"beast_soul_open":1,"vessels":[1]})";
constexpr int kBeastSoulStone = 5220;
// Group 1's weapon on the infuse tab: a saved word and a better candidate (prefix 1's life at 50
// and at 90).
constexpr const char* kWashedWeapon =
    R"({"slot":256,"taken_off":0,"equip":{"item_id":6102,"num":1,"series":990401,"smith_1":3277061,"smith_2":5898501},"reason":1})";
// The ghost bag's page: ghost pieces of three groups and one of the further items.
constexpr int kGhostBagItems[] = {6103, 6223, 6323, 5315};

// A node of the open ghost window, or null.
GhostEquipmentView* OpenGhostView() {
  GhostEquipmentView* v = GhostEquipmentCtrl::Instance ? GhostEquipmentCtrl::Instance->GetView() : nullptr;
  return v && v->IsOpen() ? v : nullptr;
}

// The chop-kill tracks in the middle of their tables (the development scenario's levels): the
// eliminate at 20, the star palace at 29 with its skills at 1, 1, 2, 0, the inner demon at 39;
// and the currencies that put one price in reach and leave another short.
constexpr const char* kChopLevels =
    R"({"chop_kill":{"eliminate":20,"star_chapters":[29,0],"star_skills":[1,1,2,0],"inner_demon":39}})";
constexpr const char* kNoChopLevels =
    R"({"chop_kill":{"eliminate":0,"star_chapters":[0,0],"star_skills":[0,0,0,0],"inner_demon":0}})";
std::string ChopCurrencies(int64_t coins, int64_t palace, int64_t demon) {
  const std::string a = "{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_COIN)) + "\":" + std::to_string(coins) + "}";
  const std::string o = "{\"" + std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE)) + "\":" +
                        std::to_string(palace) + ",\"" + std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE)) +
                        "\":" + std::to_string(demon) + "}";
  return "attr?attrs=" + HttpClient::UrlEncode(a) + "&other_attrs=" + HttpClient::UrlEncode(o);
}
bool ChopLevelsAre(int eliminate, int star) {
  return ChopKillData::Instance && ChopKillData::Instance->GetLevel() == eliminate &&
         ChopKillData::Instance->GetXGLevel() == star;
}

// The official post at level 10 of its twenty, with the official post value that covers level
// 11's price (5500).
constexpr const char* kPostLevel = R"({"guan_wei":{"level":10}})";
constexpr const char* kNoPostLevel = R"({"guan_wei":{"level":0}})";
std::string PostValue(int64_t value) {
  const std::string o = "{\"" + std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE)) + "\":" +
                        std::to_string(value) + "}";
  return "attr?other_attrs=" + HttpClient::UrlEncode(o);
}
bool PostLevelIs(int level) { return GuanWeiData::Instance && GuanWeiData::Instance->getGuanWeiLevel() == level; }
// The collection suit: seven level-1 pieces worn at collection slots 1 to 7 (weapon first), the
// eighth (the shoes) waiting in the bag; its arrival computes the suit-skill rows.
constexpr int kCollectionFirstSlot = 342;
int CollectionPiece(int slot) { return 7700 + 10 + slot; }

// The collection window's identify treasures: treasure 1 raised at every position and carried
// (the dragon souls as the world has them: a rise while the window is not loaded would play its
// effect nowhere, so the souls are raised from the open tab, see the stage); and none raised.
constexpr const char* kCollectionSouls = R"({"treasures":[[3,2,2,1,1,1],[1,0,0,0,0,0]],"carried":1})";
constexpr const char* kNoCollectionSouls = "{}";
std::string CollectionState(const char* state) { return "collection?fields=" + HttpClient::UrlEncode(state); }
bool SoulLevelIs(int soul, int level) {
  return CollectionData::Instance && CollectionData::Instance->GetGragonSoulLevel(soul) == level;
}

// The artifacts: artifact 1 active with its online award ten minutes ahead (three of the hundred
// taken), and free VIP 2, which no message carries yet, making artifact 2 activatable.
constexpr const char* kArtifactState = R"({"flags":1,"award_in":600,"award_count":3})";
constexpr int kArtifactFreeVip = 2;
std::string ArtifactState(const char* state) { return "artifact?fields=" + HttpClient::UrlEncode(state); }
bool ArtifactActive(int index) {
  if (!ArtifactData::Instance) return false;
  const auto& flags = ArtifactData::Instance->getArtifactData();
  return flags.count(index) && flags.at(index);
}
// The magic-key treasures: the tower at level 2 with half its bar, the light at level 0 behind its
// gate (tower level 3), the third activated.
constexpr const char* kMagicState = R"({"tower":[2,100],"light":[0,0],"three":[1,60]})";
std::string MagicState(const char* state) { return "magic_weapon?fields=" + HttpClient::UrlEncode(state); }
bool TowerLevelIs(int level) { return MagicWeaponData::Instance && MagicWeaponData::Instance->GetMagicWeaponLevel() == level; }
// No message tells the gift's use yet: the model is given it, as a used gift shows the tower's
// skill tips.
void SetGiftUsed(bool used) {
  if (FabaoGiftCtrl::Instance && FabaoGiftCtrl::Instance->data) FabaoGiftCtrl::Instance->data->nUseCount = used ? 1 : 0;
}

// The three countries open with page 1's score met: the three-kingdoms tab's treasure 1 can be
// activated.
constexpr const char* kCountriesOpen = R"({"is_open":true,"open_tabs":[1,2,3,4],"equip_score":{"1":20000}})";
constexpr const char* kCountriesClosed = R"({"is_open":false})";
bool CountriesOpen(bool open) {
  return ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsOpenSys() == open &&
         (!open || ThreeCountriesData::Instance->GetEquipScore(1) == 20000);
}

// The god equipment window's decompose tab: two god pieces in the bag.
constexpr int kGodDecomposePiece = 2416;
// The beast-soul pieces of levels 1 and 3, the exchange points and one purchase of market row 1.
constexpr int kBeastPieces[] = {6510, 6530, 6531};
constexpr const char* kBeastShopState = R"({"points":500,"bought":{"1":1}})";
// Ghost pieces no slot can use, shown by the recovery window: a green weapon under the scenario's
// blue one and a purple piece of group 3; they arrive on the client only.
constexpr const char* kRecoverGreen = R"({"equip":{"item_id":6102,"num":1,"series":990601,"quality":2},"reason":0})";
constexpr const char* kRecoverBlue = R"({"equip":{"item_id":6103,"num":1,"series":990602,"quality":3},"reason":0})";
constexpr const char* kRecoverPurple = R"({"equip":{"item_id":6304,"num":1,"series":990603,"quality":4},"reason":0})";
constexpr const char* kRecoverOrange = R"({"equip":{"item_id":6305,"num":1,"series":990604,"quality":5},"reason":0})";
std::string DeleteSeries(int64_t series) { return SendControl("SCDeleteOneItem", "{\"series\":" + std::to_string(series) + "}"); }
// The dragon-soul shop's six materials, some of each.
constexpr int kGragonMaterials[] = {5307, 5308, 5309, 5310, 5311, 5312};

CollectionView* OpenCollectionView() {
  CollectionView* v = CollectionCtrl::Instance ? CollectionCtrl::Instance->GetView() : nullptr;
  return v && v->IsOpen() ? v : nullptr;
}
// The dragon-soul tab's way: the HUD icon, then the tab's toggle.
std::vector<GalleryStage::Tap> GragonSoulTabWay() {
  return {{.hud = ViewName::CollectionView},
          {.node = []() -> Node* {
             CollectionView* v = OpenCollectionView();
             Tabbar* bar = v ? v->GetTabbar() : nullptr;
             RadioButton::Toggle* t = bar ? bar->GetToggleOfTab(TabIndex::collect_gragon_soul_view) : nullptr;
             return t ? t->view.get() : nullptr;
           }}};
}

void SetFreeVip(int level) {
  if (VipFreeCtrl::Instance && VipFreeCtrl::Instance->vip_free_data) VipFreeCtrl::Instance->vip_free_data->SetFreeVipLevel(level);
}

// The golden body at level 3 of its ten with 300 circle soul (level 4 needs 500), a weapon and a
// helmet worn and base pieces in the bag; the four symbols in the middle of their levels with the
// blue dragon's first slot worn and its second empty.
constexpr int kGoldenLevel = 3;
constexpr int kGoldenWeapon = 11101, kGoldenHelmet = 11103;
constexpr int kGoldenBagPieces[] = {11102, 11104, 11105, 11107};
constexpr int kGoldenRingPiece = 11106;
constexpr const char* kFourLevels = R"({"guan_wei":{"four_inages":[2,3,1,0]}})";
constexpr const char* kNoFourLevels = R"({"guan_wei":{"four_inages":[0,0,0,0]}})";
constexpr int kBlueDragonSlot1 = 358, kBlueDragonPiece1 = 4118;
std::string GoldenAttrs(int64_t level, int64_t soul) {
  const std::string a = "{\"" + std::to_string(static_cast<int>(OBJ_ATTR::PROP_ACTOR_GOLD_BODY_LEVEL)) + "\":" +
                        std::to_string(level) + ",\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE_SOUL)) +
                        "\":" + std::to_string(soul) + "}";
  return "attr?attrs=" + HttpClient::UrlEncode(a);
}
std::string WearControl(int slot, int item = 0) {
  return "wear?slot=" + std::to_string(slot) + (item ? "&item=" + std::to_string(item) : std::string());
}
std::vector<std::string> GoldenControls() {
  std::vector<std::string> c = {GoldenAttrs(kGoldenLevel, 300), WearControl(EquipIndex::itGoldBodyWeaponPos, kGoldenWeapon),
                                WearControl(EquipIndex::itGoldBodyHelmetPos, kGoldenHelmet)};
  for (int id : kGoldenBagPieces) c.push_back("give?item=" + std::to_string(id) + "&num=1");
  return c;
}
// The worn pieces come off into the bag, and every piece the stage brought leaves it again.
std::vector<std::string> GoldenRestore() {
  std::vector<std::string> c = {GoldenAttrs(0, 0), WearControl(EquipIndex::itGoldBodyWeaponPos),
                                WearControl(EquipIndex::itGoldBodyHelmetPos)};
  for (int id : {kGoldenWeapon, kGoldenHelmet}) c.push_back("take?item=" + std::to_string(id));
  for (int id : kGoldenBagPieces) c.push_back("take?item=" + std::to_string(id));
  return c;
}
bool GoldenReady() {
  return GoldenBodyData::GetLevel() == kGoldenLevel && EquipData::Instance &&
         EquipData::Instance->GetGridData(EquipIndex::itGoldBodyHelmetPos) && BagItem(kGoldenBagPieces[3]);
}
bool GoldenRestored() {
  return GoldenBodyData::GetLevel() == 0 && EquipData::Instance &&
         !EquipData::Instance->GetGridData(EquipIndex::itGoldBodyWeaponPos) &&
         !EquipData::Instance->GetGridData(EquipIndex::itGoldBodyHelmetPos);
}
GoldenBodyView* OpenGoldenView() {
  GoldenBodyView* v = GoldenBodyCtrl::Instance ? GoldenBodyCtrl::Instance->view.get() : nullptr;
  return v && v->IsOpen() ? v : nullptr;
}
// The golden body window's way to its equipment tab: the HUD icon, then the tab's toggle.
std::vector<GalleryStage::Tap> GoldenEquipWay() {
  return {{.hud = ViewName::GoldenBody},
          {.node = []() -> Node* {
             GoldenBodyView* v = OpenGoldenView();
             Tabbar* bar = v ? v->GetTabbar() : nullptr;
             RadioButton::Toggle* t = bar ? bar->GetToggleOfTab(TabIndex::golden_body_eq) : nullptr;
             return t ? t->view.get() : nullptr;
           }}};
}
std::vector<GalleryStage::Tap> GoldenImageWay(const char* image) {
  std::vector<GalleryStage::Tap> way = GoldenEquipWay();
  way.push_back({.node = [image]() -> Node* {
    GoldenBodyView* v = OpenGoldenView();
    return v && v->GetShowIndex() == TabIndex::golden_body_eq && v->GetBagList() ? v->EqWidget(image) : nullptr;
  }});
  return way;
}

bool RoleCircleIs(int circle) {
  return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) == circle;
}


// The element avatar: its controller is not on the module list, so the gallery makes one for
// its pictures. It is made with the stage table (the gallery pictures the windows registered
// when it starts, and the window registers with its controller), kept through the window's
// stage and the wear pop-up's, and let go after the pop-up's picture (or with the table). The
// avatar stands at level 2 (a breakthrough level) with a necklace and a ring worn, a clothes
// skin owned, and base pieces in the bag.
constexpr int kAvatarBagPieces[] = {11015, 11018};
constexpr int kAvatarSkinItem = 9302, kAvatarSkinShow = 4101;
constexpr int kAvatarWearPiece = 11017;  // a girdle
constexpr long long kAvatarDays = 7LL * 86400;
// The gallery's role has a full bag by the time of the wear pop-up: the stage opens more cells
// for the piece it gives and closes them again after.
constexpr int kAvatarBagCells = 100, kGalleryBagCells = 60;
std::string BagCellsControl(int cells) {
  return "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_BAG_GRID_COUNT)) +
                                               "\":" + std::to_string(cells) + "}");
}
struct GalleryAvatar {
  GalleryAvatar() {
    if (!HuaShenCtrl::Instance) ctrl = std::make_unique<HuaShenCtrl>();
    if (RoleClothData* cloth = RoleClothData::Instance) {
      cloth->SetArmsAndClothesList(WordrobeType::Arms, {{1, WordrobeType::Arms, 11011, 11011, {3001, 3002}, "赤焰"}});
      cloth->SetArmsAndClothesList(WordrobeType::Clothes,
                                   {{1, WordrobeType::Clothes, kAvatarSkinItem, 11012, {kAvatarSkinShow, kAvatarSkinShow}, "霓裳"}});
      cloth->SetFashionData({{1, WordrobeType::Clothes, {kAvatarSkinItem, 6}}});
      cloth->SetFashionRows({{kAvatarSkinItem, RoleClothRow{{kAvatarSkinShow, kAvatarSkinShow}, 0, "霓裳", WordrobeType::Clothes}}});
    }
  }
  std::unique_ptr<HuaShenCtrl> ctrl;
};
std::vector<std::string> AvatarControls() {
  const char* state = R"({"level":2,"worn":[{"pos":3,"item_id":11014},{"pos":6,"item_id":11016}],)"
                      R"("skins":[{"index":6,"group":2,"show_id":4101}],"magic":[{"group":2,"show_id":4101}]})";
  // The function-opening row asks circle 2 at level 50 from the server's sixth day.
  std::vector<std::string> c = {"time?offset=" + std::to_string(kAvatarDays), CircleLevelControl(2, 60),
                                "element_avatar?fields=" + HttpClient::UrlEncode(state)};
  for (int id : kAvatarBagPieces) c.push_back("give?item=" + std::to_string(id) + "&num=1");
  return c;
}
std::vector<std::string> AvatarRestore() {
  std::vector<std::string> c = {"time", CircleLevelControl(kNewRoleCircle, kNewRoleLevel)};
  for (int id : kAvatarBagPieces) c.push_back("take?item=" + std::to_string(id));
  return c;
}
// The older consignment form (no server side): the stage fills its lists through the
// controller's result operations, three market listings and two of the role's own, and gives the
// role unbound bag items for the sell tab.
constexpr int kConsignBagItems[] = {11016, 11019};
ConsignItemList ConsignListings(int first_item, int count, int64_t seconds_left) {
  ConsignItemList list;
  for (int k = 0; k < count; ++k) {
    ConsignItemRecord r;
    ItemRecord item;
    item.item_id = first_item + k;
    item.num = 1;
    item.series = 29500 + first_item + k;
    r.item_data = item;
    r.item_handle = 100 + k;
    r.item_price = 1000 * (k + 1);
    r.seller_name = k % 2 ? "青云客" : "风行者";
    r.remain_time = seconds_left * (k + 1);
    list.item_list.push_back(r);
  }
  list.item_num = count;
  return list;
}
bool FillConsign() {
  ConsignCtrl* c = ConsignCtrl::Instance;
  if (!c || !ViewManager::Instance) return false;
  c->OnSearchConsignItems(ConsignListings(11021, 3, 86400));
  c->OnGetMyConsignItems(ConsignListings(11031, 2, 7200));
  return ViewManager::Instance->Open(ViewName::Consign, TabIndex::consign_buy_item);
}

bool AvatarReady() {
  return HuaShenData::Instance && HuaShenData::Instance->GetHuaShenLv() == 2 && HuaShenData::Instance->GetGridData(6) &&
         BagItem(kAvatarBagPieces[1]);
}

}  // namespace

// The card book on the server's eighth day with the circle and level its opening row asks: type
// 1's first suit complete (its quality effects), card 4 at level 0 with its card item in the bag
// (a dot) and card 5 at 13 (the upgrade window's star colours). The soul gear: the attack piece
// worn at its third step with 150 of its 300 soul points, three of the defence item's five; the
// tasks: the third done, the second short of pieces, the first exchangeable.
constexpr long long kCardBookDays = 7LL * 86400;
constexpr const char* kCardLevels = R"({"levels":{"1":[1,1,1,0,13,0,0,0,0]}})";
constexpr const char* kNoCardLevels = R"({"levels":{}})";
constexpr int kCardItem = 9404, kSoulPiece = 9483, kDefenceItem = 1326;
constexpr int kTaskPieces[] = {11021, 11022, 12011};
static std::string CardLevels(const char* levels) { return "hand_book?fields=" + HttpClient::UrlEncode(levels); }
static std::string SoulPoints(int64_t points) {
  return "attr?attrs=" +
         HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::PROP_ACTOR_GOD_SOUL)) + "\":" + std::to_string(points) + "}");
}
static std::string CoinControl(int64_t coins) {
  return "attr?attrs=" +
         HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_COIN)) + "\":" + std::to_string(coins) + "}");
}
static bool CardLevelIs(int index, int level) {
  return HandBookData::Instance && HandBookData::Instance->GetCardLevel(1, index) == level;
}

static void AddCardAndSoulGearStages(GalleryStages& stages) {
  const std::vector<std::string> book_controls = {"time?offset=" + std::to_string(kCardBookDays), CircleLevelControl(1, 60),
                                                  CardLevels(kCardLevels), CoinControl(5000),
                                                  "give?item=" + std::to_string(kCardItem) + "&num=1"};
  const std::vector<std::string> book_restore = {"time", CircleLevelControl(kNewRoleCircle, kNewRoleLevel), CardLevels(kNoCardLevels),
                                                 CoinControl(0), "take?item=" + std::to_string(kCardItem)};
  auto book_ready = [] {
    return CardLevelIs(5, 13) && BagItem(kCardItem) && RoleData::Instance &&
           RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN) == 5000 && ViewManager::Instance &&
           ViewManager::Instance->CanShowUi(ViewName::HandBookView).allowed;
  };
  auto book_restored = [] { return CardLevelIs(5, 0) && !BagItem(kCardItem); };
  stages[ViewName::HandBookView] = {.controls = book_controls, .restore = book_restore, .ready = book_ready,
                                    .restored = book_restored};
  stages[ViewName::HandBookCardUpView] = {.controls = book_controls,
                                          .restore = book_restore,
                                          .ready = book_ready,
                                          .restored = book_restored,
                                          .open = GalleryStage::Open::ByCall,
                                          .call = [] {
                                            HandBookData* data = HandBookData::Instance;
                                            std::optional<HandBookCardInfo> card = data ? data->GetCardCfg(1, 5, 13) : std::nullopt;
                                            if (!card || !HandBookCtrl::Instance) return false;
                                            HandBookCtrl::Instance->OpenCard(*card);
                                            return true;
                                          }};
  stages[ViewName::HolyClothesView] = {
      .controls = {WearPieceControl(EquipIndex::MindAtack, kSoulPiece, 990481), SoulPoints(150),
                   "give?item=" + std::to_string(kDefenceItem) + "&num=3"},
      .restore = {TakeOffControl(EquipIndex::MindAtack), SoulPoints(0), "take?item=" + std::to_string(kDefenceItem) + "&num=3"},
      .ready = [] { return HolyClothesData::GetMindIsActivityByType(MindType::AttackMind) && BagItem(kDefenceItem); },
      .restored = [] { return !HolyClothesData::GetMindIsActivityByType(MindType::AttackMind) && !BagItem(kDefenceItem); }};
  std::vector<std::string> task_controls = {SendControl("SCMindTaskInfo", R"({"mind_task_info":{"3":1}})")};
  std::vector<std::string> task_restore = {SendControl("SCMindTaskInfo", R"({"mind_task_info":{}})")};
  for (int id : kTaskPieces) {
    task_controls.push_back("give?item=" + std::to_string(id) + "&num=1");
    task_restore.push_back("take?item=" + std::to_string(id));
  }
  stages[ViewName::HolyClothesTask] = {
      .controls = task_controls,
      .restore = task_restore,
      .ready = [] {
        return HolyClothesTaskData::Instance && HolyClothesTaskData::Instance->GetTaskInfoByIndex(3) == 1 && BagItem(kTaskPieces[2]);
      },
      .restored = [] { return !BagItem(kTaskPieces[2]); }};
}

void AddGrowthStages(GalleryStages& stages) {
  // The god equipment window on its god-cast tab: the scenario's worn god pieces and levels, and
  // the bag holding slot 1's next materials.
  GalleryStage god{.controls = {GodEquipLevels(kGodLevels), CircleLevelControl(kGodEquipCircle, kGodEquipLevel),
                                "give?item=" + std::to_string(kGodCastStone) + "&num=60",
                                "give?item=" + std::to_string(kGodCastEssence) + "&num=3"},
                   .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel), GodEquipLevels(kNoGodLevels)},
                   .ready = [] {
                     return RoleCircleIs(kGodEquipCircle) && BagItem(kGodCastEssence) && EquipData::Instance &&
                            EquipData::Instance->GetGridData(kGodPieces[9].position) &&
                            EquipmentData::GetOneGoldCastStrength(10).strengthen_level == 10;
                   },
                   .restored = [] {
                     return RoleCircleIs(kNewRoleCircle) && EquipData::Instance &&
                            !EquipData::Instance->GetGridData(kGodPieces[9].position) &&
                            EquipmentData::GetOneGoldCastStrength(10).strengthen_level == 0;
                   }};
  int series = 990301;
  for (const WornGodPiece& p : kGodPieces) {
    god.controls.push_back(WearPieceControl(p.position, p.item_id, series++));
    god.restore.push_back(TakeOffControl(p.position));
  }
  // The decompose tab: two god pieces in the bag, and a page with the first put in.
  for (int k = 0; k < 2; ++k) {
    god.controls.push_back("give?item=" + std::to_string(kGodDecomposePiece));
    god.restore.push_back("take?item=" + std::to_string(kGodDecomposePiece));
  }
  god.ready = [ready = god.ready] { return ready() && ItemData::Instance && ItemData::Instance->GetItemNumInBagById(kGodDecomposePiece) == 2; };
  god.pages = {{.tab = TabIndex::godequip_decompose, .name = "chosen", .show = [] {
                  GodEquipView* v = GodEquipCtrl::Instance ? GodEquipCtrl::Instance->GetView() : nullptr;
                  DecomposeScreen* s = v ? v->GetDecomposeScreen() : nullptr;
                  if (s && s->GetBag()) DecomposeScreen::OpenPutIn(s->GetBag()->GetCell(0), CLICK_TYPE::DOUBLE);
                }}};
  stages[ViewName::GodEquip] = std::move(god);

  // The ghost equipment window: on its slot-group tab group 1's worn pieces, the bag's better
  // bracelet (the one-key highlight), the level and experience; on its beast-soul tab soul 1
  // active with stones for its next level; on its blood tab vessel 1 active, vessel 2 at 0.
  GalleryStage ghost{.controls = {CircleLevelControl(kGodEquipCircle, kGodEquipLevel),
                                  "give?item=" + std::to_string(kGhostBagBracelet),
                                  "give?item=" + std::to_string(kBeastSoulStone) + "&num=5",
                                  GhostState(kGhostState)},
                     .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel),
                                 "take?item=" + std::to_string(kGhostBagBracelet),
                                 "take?item=" + std::to_string(kBeastSoulStone) + "&num=5",
                                 GhostState("{}")},
                     .ready = [] {
                       const GhostEquipmentData* m = GhostEquipmentData::Instance;
                       return RoleCircleIs(kGodEquipCircle) && BagItem(kGhostBagBracelet) && BagItem(kBeastSoulStone) &&
                              m && m->GetGhostInfo(1).nLevel == 2 && m->GetIsOpen() && m->GetBloodLevelByIndex(1) == 1 &&
                              EquipData::Instance &&
                              EquipData::Instance->GetGridData(GhostEquipmentData::WornPos(1, 4));
                     },
                     .restored = [] {
                       const GhostEquipmentData* m = GhostEquipmentData::Instance;
                       return RoleCircleIs(kNewRoleCircle) && !BagItem(kGhostBagBracelet) && !BagItem(kBeastSoulStone) &&
                              m && m->GetGhostInfo(1).nLevel == 0 && !m->GetIsOpen() && m->GetBloodLevelByIndex(1) == 0 &&
                              EquipData::Instance &&
                              !EquipData::Instance->GetGridData(GhostEquipmentData::WornPos(1, 1));
                     }};
  int ghost_series = 990401;
  for (int p = 1; p <= 4; ++p) {
    ghost.controls.push_back(WearPieceControl(GhostEquipmentData::WornPos(1, p), kGhostWorn[p - 1], ghost_series++));
    ghost.restore.push_back(TakeOffControl(GhostEquipmentData::WornPos(1, p)));
  }
  // The weapon again, with its words for the infuse tab.
  ghost.controls.push_back(SendControl("SCWornEquipChange", kWashedWeapon));
  ghost.ready = [ready = ghost.ready] {
    const ItemRecord* w = EquipData::Instance ? EquipData::Instance->GetGridData(GhostEquipmentData::WornPos(1, 1)) : nullptr;
    return ready() && w && w->smith_2 != 0;
  };
  stages[ViewName::GhostEquipment] = std::move(ghost);

  // The ghost bag, from the infuse tab's bag button: a page of ghost items.
  GalleryStage bag{.controls = {CircleLevelControl(kGodEquipCircle, kGodEquipLevel)},
                   .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
                   .ready = [] { return RoleCircleIs(kGodEquipCircle) && BagItem(kGhostBagItems[3]); },
                   .restored = [] { return RoleCircleIs(kNewRoleCircle) && !BagItem(kGhostBagItems[3]); }};
  for (int id : kGhostBagItems) {
    bag.controls.push_back("give?item=" + std::to_string(id));
    bag.restore.push_back("take?item=" + std::to_string(id));
  }
  bag.way = {{.hud = ViewName::GhostEquipment},
             {.node = [] {
               GhostEquipmentView* v = OpenGhostView();
               return v ? v->GetTabToggle(TabIndex::ghost_equipment_zhuling) : nullptr;
             }},
             {.node = [] {
               GhostEquipmentView* v = OpenGhostView();
               return v && v->GetShowIndex() == TabIndex::ghost_equipment_zhuling ? v->ZhuLingWidget("btn_bag") : nullptr;
             }}};
  stages[ViewName::GhostEquipmentBag] = std::move(bag);
  // The collection window on its suit tab: seven worn pieces, the eighth slot empty, the suit
  // skill's rows at levels 0 and 1.
  GalleryStage collection{.controls = {"give?item=" + std::to_string(CollectionPiece(8))},
                          .restore = {"take?item=" + std::to_string(CollectionPiece(8))},
                          .ready = [] {
                            return BagItem(CollectionPiece(8)) && EquipData::Instance &&
                                   EquipData::Instance->GetGridData(kCollectionFirstSlot + 6) && CollectionData::Instance &&
                                   CollectionData::Instance->GetAttrList().size() == 2;
                          },
                          .restored = [] {
                            return !BagItem(CollectionPiece(8)) && EquipData::Instance &&
                                   !EquipData::Instance->GetGridData(kCollectionFirstSlot);
                          }};
  int collection_series = 990501;
  for (int slot = 1; slot <= 7; ++slot) {
    collection.controls.insert(collection.controls.end() - 1,
                               WearPieceControl(kCollectionFirstSlot + slot - 1, CollectionPiece(slot), collection_series++));
    collection.restore.push_back(TakeOffControl(kCollectionFirstSlot + slot - 1));
  }
  // The identify-treasure tab: treasure 1 raised and carried. The dragon-soul tab once more after
  // its souls 1 and 2 rose from the open tab (the weapon soul's rise asks to show its appearance).
  collection.controls.push_back(CollectionState(kCollectionSouls));
  collection.restore.push_back(CollectionState(kNoCollectionSouls));
  collection.pages = {{.tab = TabIndex::collect_gragon_soul_view, .name = "raised", .show = [] {
                         for (int soul : {1, 2})
                           if (!SoulLevelIs(soul, 1) && !SoulLevelIs(soul, 2))
                             CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::UPGRADE, soul);
                       }}};
  stages[ViewName::CollectionView] = std::move(collection);
  // The artifact window on its artifact tab: artifact 1 counting its award down, artifact 2
  // activatable (chosen by its dot, its button glowing).
  // Its three-kingdoms tab on page 1 with treasure 1 activatable (the countries open with the
  // page's score).
  stages[ViewName::ArtifactView] = {.controls = {ArtifactState(kArtifactState), SendControl("SCThreeCountriesState", kCountriesOpen)},
                                    .restore = {ArtifactState("{}"), SendControl("SCThreeCountriesState", kCountriesClosed)},
                                    .ready = [] {
                                      SetFreeVip(kArtifactFreeVip);
                                      return ArtifactActive(1) && CountriesOpen(true);
                                    },
                                    .restored = [] {
                                      SetFreeVip(0);
                                      return ArtifactData::Instance && !ArtifactActive(1) && CountriesOpen(false);
                                    }};
  // The chop-kill window on each of its tabs: the tracks in the middle of their tables, short of
  // coins for the eliminate, the star palace's price met, a role past both tracks' gates (the
  // inner demon opens on open-server day 5: the server's clock moves on two days, put back after
  // with the bare "time" control).
  const std::string two_days = "time?offset=" + std::to_string(2LL * 86400);
  const std::vector<std::string> chop_controls = {GodEquipLevels(kChopLevels), ChopCurrencies(900000, 50000, 30000),
                                                  two_days, CircleLevelControl(kGodEquipCircle, kGodEquipLevel)};
  const std::vector<std::string> chop_restore = {GodEquipLevels(kNoChopLevels), ChopCurrencies(0, 0, 0), "time",
                                                 CircleLevelControl(kNewRoleCircle, kNewRoleLevel)};
  auto chop_ready = [] {
    return RoleCircleIs(kGodEquipCircle) && ChopLevelsAre(20, 29) && ViewManager::Instance &&
           ViewManager::Instance->CanShowUi(ViewName::ChopXinMoView).allowed;
  };
  auto chop_restored = [] { return RoleCircleIs(kNewRoleCircle) && ChopLevelsAre(0, 0); };
  auto chop_window = []() -> ChopKillView* {
    ChopKillView* v = ChopKillCtrl::Instance ? ChopKillCtrl::Instance->GetView() : nullptr;
    return v && v->IsOpen() ? v : nullptr;
  };
  stages[ViewName::ChopKillView] = {
      .controls = chop_controls, .restore = chop_restore, .ready = chop_ready, .restored = chop_restored};
  // The official post window in the middle of the levels, the next price met: the upgrade tab, and
  // the seal tab at group 1 with the scenario's worn seal and the group's suit; from the HUD icon.
  stages[ViewName::GuanWeiView] = {.controls = {GodEquipLevels(kPostLevel), PostValue(6000)},
                                   .restore = {GodEquipLevels(kNoPostLevel), PostValue(0)},
                                   .ready = [] { return PostLevelIs(10); },
                                   .restored = [] { return PostLevelIs(0); }};
  // The four symbols window on the blue dragon in the middle of its levels, its first slot worn
  // and the others empty; from the HUD icon.
  stages[ViewName::FourInagesView] = {
      .controls = {GodEquipLevels(kFourLevels), WearControl(kBlueDragonSlot1, kBlueDragonPiece1)},
      .restore = {GodEquipLevels(kNoFourLevels), WearControl(kBlueDragonSlot1),
                  "take?item=" + std::to_string(kBlueDragonPiece1)},
      .ready = [] {
        return FourInagesData::Instance && FourInagesData::Instance->GetFourInagesLevel(2) == 3 && EquipData::Instance &&
               EquipData::Instance->GetGridData(kBlueDragonSlot1);
      },
      .restored = [] { return FourInagesData::Instance && FourInagesData::Instance->GetFourInagesLevel(2) == 0; }};
  // The golden body window at level 3 with part of level 4's soul: the upgrade tab, and the
  // equipment tab with a weapon and a helmet worn and a bag page of pieces; from the HUD icon.
  stages[ViewName::GoldenBody] = {.controls = GoldenControls(), .restore = GoldenRestore(), .ready = GoldenReady,
                                  .restored = GoldenRestored};
  // The pop-up of a piece landing in a golden-body slot (a ring) while the window is closed.
  {
    std::vector<std::string> controls = GoldenControls();
    controls.push_back("give?item=" + std::to_string(kGoldenRingPiece) + "&num=1");
    std::vector<std::string> restore = GoldenRestore();
    restore.push_back(WearControl(EquipIndex::itGoldBodyRingPos));
    restore.push_back("take?item=" + std::to_string(kGoldenRingPiece));
    stages[ViewName::GoldenBodyTips] = {
        .controls = std::move(controls),
        .restore = std::move(restore),
        .ready = [] { return GoldenReady() && BagItem(kGoldenRingPiece); },
        .restored = GoldenRestored,
        .open = GalleryStage::Open::ByCall,
        .call = [] {
          const ItemRecord* ring = BagItem(kGoldenRingPiece);
          if (!ring) return false;
          GoldenBodyCtrl::SendGoldenBodyWearReq(ring->series);
          return true;
        }};
  }
  // The total-attribute list and the attribute rows of the worn pieces, from the equipment
  // tab's two images.
  stages[ViewName::GoldenBodyAllRro] = {.controls = GoldenControls(), .restore = GoldenRestore(), .ready = GoldenReady,
                                        .restored = GoldenRestored, .way = GoldenImageWay("img_gb_all_attr")};
  stages[ViewName::DescAttr] = {.controls = GoldenControls(), .restore = GoldenRestore(), .ready = GoldenReady,
                                .restored = GoldenRestored, .way = GoldenImageWay("img_gb_attr")};
  // The star palace skill window on skill 2 at level 1, reached from the window's skill icon.
  stages[ViewName::ChopXingGongSkillView] = {
      .controls = chop_controls,
      .restore = chop_restore,
      .ready = chop_ready,
      .restored = chop_restored,
      .way = {{.hud = ViewName::ChopKillView},
              {.node = [chop_window]() -> Node* { return chop_window() ? chop_window()->XGWidget("img_sl_skil_2") : nullptr; }}}};
  // The inner demon skill tips of skill 1, from the inner demon tab's first skill icon.
  stages[ViewName::ChopXinMoTips] = {
      .controls = chop_controls,
      .restore = chop_restore,
      .ready = chop_ready,
      .restored = chop_restored,
      .way = {{.hud = ViewName::ChopKillView},
              {.node = [chop_window]() -> Node* {
                 ChopKillView* v = chop_window();
                 Tabbar* bar = v ? v->GetTabbar() : nullptr;
                 RadioButton::Toggle* t = bar ? bar->GetToggleOfTab(TabIndex::inner_demon_view) : nullptr;
                 return t ? t->view.get() : nullptr;
               }},
              {.node = [chop_window]() -> Node* {
                 ChopKillView* v = chop_window();
                 return v && v->GetShowIndex() == TabIndex::inner_demon_view ? v->XMWidget("img_xm_skil_1") : nullptr;
               }}}};
  // The treasure window on each of its tabs from the HUD icon.
  stages[ViewName::MagicWeapon] = {.controls = {MagicState(kMagicState)},
                                   .restore = {MagicState("{}")},
                                   .ready = [] { return TowerLevelIs(2); },
                                   .restored = [] { return TowerLevelIs(0); }};
  // The tower's skill tips, as the tower tab's skill button opens them once the gift is used (the
  // treasure window makes them on first use: no view name before that).
  auto skill_tips = []() -> XuiBaseView* {
    MagicWeaponView* v = MagicWeaponCtrl::Instance ? MagicWeaponCtrl::Instance->GetView() : nullptr;
    return v ? v->GetSkillTips() : nullptr;
  };
  stages[ViewName::SpecialRingSkillTips] = {.open = GalleryStage::Open::ByCall,
                                            .call = [] {
                                              MagicWeaponView* v = MagicWeaponCtrl::Instance ? MagicWeaponCtrl::Instance->GetView() : nullptr;
                                              if (!v) return false;
                                              SetGiftUsed(true);
                                              v->OnClickSkill();
                                              SetGiftUsed(false);
                                              return true;
                                            },
                                            .window = skill_tips};
  // The element avatar window on its four tabs, from the HUD icon "25" that its (gallery-made)
  // controller brings.
  auto avatar = std::make_shared<GalleryAvatar>();
  stages[ViewName::HuanShenView] = {.controls = AvatarControls(), .restore = AvatarRestore(), .ready = AvatarReady};
  // The older consignment window: its market with listings and its sell tab with the bag's
  // unbound pieces; no screen opens it, so its stage does.
  {
    std::vector<std::string> controls, restore;
    for (int id : kConsignBagItems) {
      controls.push_back("give?item=" + std::to_string(id) + "&num=1");
      restore.push_back("take?item=" + std::to_string(id));
    }
    stages[ViewName::Consign] = {.controls = std::move(controls),
                                 .restore = std::move(restore),
                                 .ready = [] { return BagItem(kConsignBagItems[1]) != nullptr; },
                                 .open = GalleryStage::Open::ByCall,
                                 .call = FillConsign};
  }
  // The avatar's wear pop-up (no view name): a piece worn while the window is closed, asked of
  // the devserver by the stage's call; the gallery's avatar goes after this picture.
  stages["HuaShenWearTipsView"] = {
      .controls = {BagCellsControl(kAvatarBagCells), "give?item=" + std::to_string(kAvatarWearPiece) + "&num=1"},
      .restore = {BagCellsControl(kGalleryBagCells)},
      .ready = [] { return HuaShenCtrl::Instance && BagItem(kAvatarWearPiece) != nullptr; },
      .restored = [avatar] {
        avatar->ctrl.reset();
        return true;
      },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        const ItemRecord* piece = BagItem(kAvatarWearPiece);
        if (!piece || !HuaShenCtrl::Instance) return false;
        HuaShenCtrl::SendHuaShenEquipWearReq(piece->series, EquipIndex::Girdle);
        return true;
      },
      .window = []() -> XuiBaseView* { return HuaShenCtrl::Instance ? HuaShenCtrl::Instance->wear_tips() : nullptr; }};
  AddCardAndSoulGearStages(stages);

  // The beast-soul recycle window (opened by its name, as its NPC's line does): levels 1 and 3
  // holding pieces.
  {
    GalleryStage recycle{.ready = [] { return BagItem(kBeastPieces[2]) != nullptr; },
                         .restored = [] { return BagItem(kBeastPieces[2]) == nullptr; }};
    for (int id : kBeastPieces) {
      recycle.controls.push_back("give?item=" + std::to_string(id));
      recycle.restore.push_back("take?item=" + std::to_string(id));
    }
    stages[ViewName::GhostEquipmentRecycle] = std::move(recycle);
  }
  // Its exchange shop, from the recycle window's link: a limited row with one bought, an
  // unlimited one, and the points held.
  stages[ViewName::GhostEquipmentExChange] = {
      .controls = {GhostState(kBeastShopState)},
      .restore = {GhostState("{}")},
      .ready = [] { return GhostEquipmentData::Instance != nullptr; },
      .restored = [] { return GhostEquipmentData::Instance != nullptr; },
      .way = {{.node = []() -> Node* {
                 if (ViewManager::Instance && !ViewManager::Instance->IsOpen(ViewName::GhostEquipmentRecycle))
                   ViewManager::Instance->Open(ViewName::GhostEquipmentRecycle);
                 GhostEquipmentRecycle* r = GhostEquipmentCtrl::Instance ? GhostEquipmentCtrl::Instance->GetRecycleView() : nullptr;
                 Node* at = r && r->IsOpen() ? r->GetWidget("rich_open_exchange") : nullptr;
                 return at ? at->getChildByName("link_exchange") : nullptr;
               }}}};
  // The recycle window the way opens first stays while its link loads.
  stages[ViewName::GhostEquipmentExChange].way_from = ViewName::GhostEquipmentRecycle;
  // The recovery window from the slot-group tab's button: a green and a purple piece no slot can
  // use (qualities 2 and 4, the second unticked).
  stages[ViewName::GhostEquipRecoveryView] = {
      .controls = {CircleLevelControl(kGodEquipCircle, kGodEquipLevel), SendControl("SCAddOneItemToBag", kRecoverGreen),
                   SendControl("SCAddOneItemToBag", kRecoverBlue), SendControl("SCAddOneItemToBag", kRecoverPurple),
                   SendControl("SCAddOneItemToBag", kRecoverOrange)},
      .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel), DeleteSeries(990601), DeleteSeries(990602),
                  DeleteSeries(990603), DeleteSeries(990604)},
      .ready = [] { return RoleCircleIs(kGodEquipCircle) && BagItem(6305) != nullptr; },
      .restored = [] { return RoleCircleIs(kNewRoleCircle) && BagItem(6305) == nullptr; },
      .way = {{.hud = ViewName::GhostEquipment},
              {.node = []() -> Node* {
                 GhostEquipmentView* v = OpenGhostView();
                 return v && v->GetShowIndex() == TabIndex::ghost_equipment_one ? v->GroupsWidget("btn_recovery") : nullptr;
               }}}};
  // The dragon-soul decompose and exchange windows from the dragon-soul tab's two links; the shop
  // with some of each material and its status asked on its first load.
  {
    GalleryStage gragon_decompose{.way = GragonSoulTabWay()};
    gragon_decompose.way.push_back({.node = []() -> Node* {
      CollectionView* v = OpenCollectionView();
      return v && v->GetShowIndex() == TabIndex::collect_gragon_soul_view ? v->GetSoulTab().decompose_link.get() : nullptr;
    }});
    stages[ViewName::GragonSoulDecomposeView] = std::move(gragon_decompose);
    GalleryStage gragon_shop{.ready = [] { return BagItem(kGragonMaterials[5]) != nullptr; },
                             .restored = [] { return BagItem(kGragonMaterials[5]) == nullptr; },
                             .way = GragonSoulTabWay()};
    for (int k = 0; k < 6; ++k) {
      gragon_shop.controls.push_back("give?item=" + std::to_string(kGragonMaterials[k]) + "&num=" + std::to_string(20 * (k + 1)));
      gragon_shop.restore.push_back("take?item=" + std::to_string(kGragonMaterials[k]) + "&num=" + std::to_string(20 * (k + 1)));
    }
    gragon_shop.way.push_back({.node = []() -> Node* {
      CollectionView* v = OpenCollectionView();
      return v && v->GetShowIndex() == TabIndex::collect_gragon_soul_view ? v->GetSoulTab().exchange_link.get() : nullptr;
    }});
    stages[ViewName::GragonSoulExchangeView] = std::move(gragon_shop);
  }
  // The tower treasure's purchase window while its offer is open (the tower not bought, the role
  // past its open level), from its HUD icon.
  stages[ViewName::MagicWeaponBuy] = {
      .controls = {CircleLevelControl(kGodEquipCircle, kGodEquipLevel), MagicState(R"({"tower":[0,0]})")},
      .restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel), MagicState("{}")},
      .ready = [] { return RoleCircleIs(kGodEquipCircle) && MagicWeaponData::Instance && MagicWeaponData::Instance->GetIsOpenBuy(); },
      .restored = [] { return RoleCircleIs(kNewRoleCircle); },
      .way = {{.hud = ViewName::MagicWeaponBuy}}};
}

}  // namespace dev_gallery_stages
