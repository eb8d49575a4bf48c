// The new-item host's set-up, item table and server messages, compiled apart from the test file
// that uses them (see new_item_host.h).
#include "new_item_host.h"

#include "game/mounts/mounts_ctrl.h"

// Builds the controllers, item table and configuration that the new-item popups need, and takes
// them down again. The constructor replaces global tables and the equipment singleton, and the
// destructor puts back or drops what was replaced. Items enter and leave the bag through injected
// server messages, while Better plants the comparison result that FakeEquipData returns, so it has
// to run before the item is offered. The NewItemTest helpers combine these steps and clear the
// guide controller's pending popups, so that one offer does not leak into the next.
FakeEquipData::~FakeEquipData() = default;
// Planted answers are found by item id, so two pieces of the same item get the same answer
// whatever their series. An item without one is judged by the real EquipData rule.
BetterEquipResult FakeEquipData::GetIsBetterEquip(const ItemRecord& record) const {
  auto it = answers.find(record.item_id);
  return it == answers.end() ? EquipData::GetIsBetterEquip(record) : it->second;
}

NewItemHost::NewItemHost() {
  InstallItems();
  texts = std::make_unique<TextTablesHost>();
  // The fight host's guide controller goes first, and a new one is made only after the bag,
  // equipment and other controllers exist, so its constructor runs with them in place.
  guide.reset();
  bag = std::make_unique<BagCtrl>();
  // The pointer is kept for the destructor, and the slot is emptied before the fake, itself an
  // EquipData, is built.
  real_equip_ = EquipData::Instance;
  EquipData::Instance = nullptr;
  equip = std::make_unique<FakeEquipData>();
  equipment = std::make_unique<EquipmentData>();
  vip = std::make_unique<VipCtrl>();
  mounts = std::make_unique<MountsCtrl>();
  three = std::make_unique<ThreeCountriesCtrl>();
  secret = std::make_unique<SecretCollectionCtrl>();
  wings = std::make_unique<WingNewData>();
  guide = std::make_unique<GuideCtrl>();
  // Copied before the next lines overwrite two of its tables; the destructor writes the whole copy
  // back.
  saved_config_ = Config;
  Config.AutoUseItemCommon = {{ni::kCommon, "{wordcolor;ffe199;常用}"}, {ni::kGift, ""}};
  Config.AutoUseItem = {};
  CommonCompositeCfg = std::make_shared<const CommonCompositeTable>(Recipes());
  ItemGiftConfig = std::make_shared<const ItemGiftTable>(ItemGiftTable{{ni::kGift, {}}});
  role_data->SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, 1);
  role_data->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
}
NewItemHost::~NewItemHost() {
  Config = saved_config_;
  CommonCompositeCfg.reset();
  ItemGiftConfig.reset();
  wings.reset();
  secret.reset();
  three.reset();
  mounts.reset();
  vip.reset();
  equipment.reset();
  equip.reset();
  // Put back only after the fake is destroyed, so that nothing its destructor does to the slot can
  // undo this.
  EquipData::Instance = real_equip_;
  // The views belong to the guide controller, so they are closed while it still exists and before
  // the bag and the item table go.
  guide->GetView()->Close();
  for (XuiBaseView* v : std::initializer_list<XuiBaseView*>{guide->GetKeyEquipView(), guide->GetKeyItemUseView(),
                                                            guide->GetComposeItemView(), guide->GetSpecialUseItem()})
    v->Close();
  bag.reset();
  texts.reset();
  StdItems.reset();
}

// With prof the item gets a single transfer-job condition; without it conds stays unset. The
// constructor gives the role job 1, so kDrug (1) fits it and kBookOther (2) does not.
ItemConfigRecord NewItemHost::Item(int id, int type, int sub, std::vector<ItemStaticAttr> attrs,
                                   std::optional<int> prof) {
  ItemConfigRecord r;
  r.id = id;
  r.type = type;
  r.nGodDemonType = sub;
  r.name = "物品" + std::to_string(id);
  r.staitcAttrs = std::move(attrs);
  if (prof) r.conds = std::vector<ItemUseCond>{{UseCondition::ucTransferJob, *prof}};
  return r;
}
void NewItemHost::InstallItems() {
  using T = GAME_ATTRIBUTE_TYPE;
  ItemRowTable t;
  // Rows are keyed by their own id, so a repeated id would silently replace the earlier row.
  auto add = [&](ItemConfigRecord r) { t[r.id] = std::move(r); };
  // The two weapons share sub-type 1 and differ in attack, 10 to 20 against 5 to 8, so this one is
  // plainly the stronger.
  add(Item(ni::kWeapon, ItemType::itBaseEquip, 1, {{T::PHYSICAL_ATTACK_MIN_ADD, 10}, {T::PHYSICAL_ATTACK_MAX_ADD, 20}}));
  add(Item(ni::kWornWeapon, ItemType::itBaseEquip, 1, {{T::PHYSICAL_ATTACK_MIN_ADD, 5}, {T::PHYSICAL_ATTACK_MAX_ADD, 8}}));
  add(Item(ni::kHelmet, ItemType::itBaseEquip, 3, {{T::PHYSICAL_DEFENCE_MIN_ADD, 4}}));
  add(Item(ni::kSoulStone, ItemType::itFunctionItem));
  add(Item(ni::kCommon, ItemType::itDailyUse));
  add(Item(ni::kProfItem, ItemType::itDailyUse, 0, {}, 1));
  add(Item(ni::kOtherProf, ItemType::itDailyUse, 0, {}, 2));
  add(Item(ni::kDrug, ItemType::itMedicaments, 0, {}, 1));
  add(Item(ni::kBookOther, ItemType::itSkillItem, 0, {}, 2));
  add(Item(ni::kBookFree, ItemType::itSkillItem));
  add(Item(ni::kBookNothing, ItemType::itSkillItem));
  add(Item(ni::kMaterial, ItemType::itFunctionItem));
  add(Item(ni::kProduct, ItemType::itFunctionItem));
  add(Item(ni::kRide, ItemType::itRideEquipArmor));
  add(Item(ni::kWing, ItemType::itWingEquipFeather));
  add(Item(ni::kRebirth, ItemType::itDailyUse));
  add(Item(ni::kFourImages, ItemType::itFourInages));
  add(Item(ni::kThree, ItemType::itThreeCountries, 1002));
  add(Item(ni::kSecret, ItemType::itSecretEquip, 20003));
  // Built apart from the others because Item has no argument for openId.
  ItemConfigRecord sword = Item(ni::kSword, ItemType::itxianJian);
  sword.openId = 55;
  add(sword);
  add(Item(ni::kManyAttrs, ItemType::itBaseEquip, 7,
           {{5, 100}, {7, 50}, {T::PHYSICAL_DEFENCE_MIN_ADD, 3}, {T::PHYSICAL_DEFENCE_MAX_ADD, 4}, {29, 2}}));
  add(Item(ni::kShield, ItemType::itShenDunEquip1, 7));
  add(Item(ni::kGem, ItemType::itItemDiamond));
  add(Item(ni::kGift, ItemType::itDailyUse));
  add(Item(ni::kSeal, ItemType::itGuanYinEquip));
  // Published only once it is full, and as const, so readers never see a half-built table.
  StdItems = std::make_shared<const ItemRowTable>(std::move(t));
}
// One slot per composite type, with only slot 3 filled: a single shown recipe that turns 5
// kMaterial into 1 kProduct. The other slots stay empty.
CommonCompositeTable NewItemHost::Recipes() {
  CommonCompositeTable t(kCompositeTypeCount);
  auto entry = [](int32_t id, int32_t count) {
    ComposeEntry e;
    e.id = id;
    e.count = count;
    return e;
  };
  ComposeRecipe shown;
  shown.consumes = ComposeEntryList{entry(ni::kMaterial, 5)};
  shown.awards = {entry(ni::kProduct, 1)};
  shown.posIndex = 2;
  shown.isShow = 1;
  ComposeGroup g;
  g.suitIndex = 1;
  g.items = {shown};
  t[3] = {g};
  return t;
}

// Takes the same road as a real bag update: the message is injected and then delivered, so the
// handlers have run when this returns.
void NewItemHost::AddItem(int item_id, int64_t series, int64_t num, int reason) {
  SCAddOneItemToBag msg;
  msg.equip.item_id = item_id;
  msg.equip.num = num;
  msg.equip.series = series;
  msg.reason = reason;
  Inject(msg);
  Deliver();
}

void NewItemHost::RemoveItem(int64_t series) {
  SCDeleteOneItem msg;
  msg.series = series;
  Inject(msg);
  Deliver();
}

// worn is the id of the item already in place, or 0 for none. With 0 the result is marked
// number_one and has no worn record; otherwise it carries that item's row, which must be in the
// installed table.
void NewItemHost::Better(int item_id, int worn) {
  BetterEquipResult r;
  r.better = true;
  if (worn) {
    r.worn_config = ItemData::Config(worn);
    ItemRecord w;
    w.item_id = worn;
    // Derived from the id to give the worn piece a series of its own: a worn id of 12 would get
    // 9012.
    w.series = 9000 + worn;
    r.worn = w;
  } else {
    r.number_one = true;
  }
  equip->answers[item_id] = r;
}

// The clearing comes after Enter, so that whatever entering the world queued or sent is not
// counted by the test. The automatic main task is switched off so that it does not act during a
// popup test.
void NewItemTest::SetUp() {
  role_data->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  Enter(5);
  guide->is_auto_task = false;
  guide->tOpenEquipViewInfoList.clear();
  guide->nDelayOpenEquipViewTime = 0;
  sink().ClearSent();
}

// Puts the item in the bag but drops the popup that its arrival queued. The clears must follow
// AddItem, since the delivered message is what fills these fields.
void NewItemTest::AddQuiet(int item_id, int64_t series) {
  AddItem(item_id, series);
  guide->tOpenEquipViewInfoList.clear();
  guide->nDelayOpenEquipViewTime = 0;
  guide->new_equip_cfg.clear();
}

// Asks for the popup directly by series, so a test need not wait for the delayed opening.
void NewItemTest::Offer(int item_id, int64_t series) {
  AddQuiet(item_id, series);
  guide->CheckKeyEquipViewOpen(series);
}

void NewItemTest::ClosePopups() {
  popup().Close();
  quick_use().Close();
  compose().Close();
  // Time runs before the clears, so anything that closing the popups sets off within 0.3 s is
  // wiped as well.
  Advance(0.3);
  guide->new_equip_cfg.clear();
  guide->tOpenEquipViewInfoList.clear();
  guide->nDelayOpenEquipViewTime = 0;
  sink().ClearSent();
}
