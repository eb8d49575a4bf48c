#pragma once
// The item table's row and the item vocabulary that tables and features share: item type codes,
// use-condition kinds, money kinds, the award-type to money-kind map and the item flag names.
//
// One row type serves both the table and the item model: the model hands out its own completed
// copy of a row (the derived fields below filled), and an empty config made by the record
// factories is the same type with its defaults. Game code reaches the enumerations as members of
// the item model as well (ItemData::ItemType::itBaseEquip).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/keyed_rows.h"
#include "base/fields.h"

struct ItemStaticAttr {
  int type = 0;  // attribute kind
  int64_t value = 0;
  FIELDS(type, value)
};

struct ItemUseCond {
  int cond = 0;  // UseCondition
  int64_t value = 0;
  FIELDS(cond, value)
};

// One item row of the item tables (StdItems, StdItems2, StdItems3 and the generated item
// tables), with the fields the item model derives from it on the first lookup.
struct ItemConfigRecord {
  // Derived by the item model: the row's id, its quality, its break id, the quality colour as
  // six lower-case hex digits, the description for the role's profession, the where-to-get
  // text, 0 and the `canDeal` flag. An empty config still names an item id, 1; its colour "0"
  // is no colour text, so a name drawn with it comes out white.
  int item_id = 1;
  std::string desc;  // rich text
  std::string getWay;
  int useType = 0;
  std::string color = "0";
  int show_quality = 0;
  int composeFlag = 0;
  bool canDeal = false;

  // Table columns.
  int id = 0;
  std::string name;
  int type = 0;         // ItemType
  int showQuality = 0;  // one of GameEnum's item colour values
  int breakId = 0;
  int icon = 0;
  int shape = 0;
  int suitId = 0;
  int dup = 0;  // largest stack
  int grade = 0;
  int star = 0;
  // The position code: a rune's element series, a ghost piece's suit, a pet piece's slot; for
  // three-countries equipment country * 1000 + position, for zodiac equipment the sign 300-311.
  int nGodDemonType = 0;
  int diamondlv = 0;  // a soul stone's level
  int tianQiLevel = 0;
  int dropEffect = 0;  // light pillar effect id of a drop, 0 none
  int choose_use = 0;  // 1: using it opens a choice
  int64_t sellprice = 0;
  int64_t recyclget = 0;
  int dealType = 0;     // the currency of the item's market prices (MoneyType)
  int64_t dealPrice = 0;  // the market's start price per item
  int openId = 0;
  int batchType = 0;
  int cdTime = 0;
  int colGroup = 0;
  int contri = 0;
  int dropBroadcast = 0;
  int dura = 0;
  int64_t time = 0;
  int useDurDrop = 0;
  int skillSpellType = 0;
  std::vector<ItemStaticAttr> staitcAttrs;
  std::optional<std::vector<ItemUseCond>> conds;  // absent in a row that has no condition list
  KeyedRows<std::string, bool> flags;  // e.g. "canDeal"
  KeyedRows<std::string, int64_t> seal;
  int64_t dealMaxPrice = 0;  // the market's fixed price per item (999999999: none)
  int64_t onceAddPrice = 0;  // the market's bid step per item
  FIELDS(item_id, desc, getWay, useType, color, show_quality, composeFlag, canDeal, id, name, type, showQuality,
         breakId, icon, shape, suitId, dup, grade, star, nGodDemonType, diamondlv, tianQiLevel, dropEffect,
         choose_use, sellprice, recyclget, dealType, dealPrice, openId, batchType, cdTime, colGroup, contri,
         dropBroadcast, dura, time, useDurDrop, skillSpellType, staitcAttrs, conds, flags, seal, dealMaxPrice,
         onceAddPrice)
};

// Item type codes of the row's `type`. Several codes carry two or three names; every test goes
// by the number. 28, 83, 89, 94-100, 107-112 and 130 have no name.
struct ItemType {
  enum : int {
    itUndefinedType = 0,
    itBaseEquip = 1,
    itNormalEquip1 = 2,
    itNormalEquip2 = 3,
    itNormalEquip3 = 4,
    itFourInages = 5,
    itYuJianItem = 6,
    itMarryRing = 7,
    itPetEquip = 8,
    itShenBingEquip1 = 9,
    itShenBingEquip2 = 10,
    itShenBingEquip3 = 11,
    itShenBingEquip4 = 12,
    itSwing = 12,
    itExtraWeapon = 13,
    itShenDunEquip1 = 13,
    itExtraDress = 14,
    itShenDunEquip2 = 14,
    itLingyu = 15,
    itShenDunEquip3 = 15,
    itGodEquipNine = 16,
    itLingdun = 16,
    itGodEquipTen = 17,
    itLingzhu = 17,
    itGmTuLongEquip = 18,
    itLingfu = 18,
    itDizzyRing = 19,
    itQunXiongShenBing = 19,
    itGodWeapon = 20,
    itSecretEquip = 20,
    itGodDress = 21,
    itGodFieldEquip1 = 21,
    itGodFieldEquip2 = 22,
    itGodShoulder = 22,
    equipMaxType = 23,  // the last code of the plain equipment range
    itGodFieldEquip3 = 23,
    itGodKneelet = 23,
    itGodHats = 24,
    itGodElbowPads = 25,
    itGodEarring = 26,
    itGodHeartMirror = 27,
    itMindAtack = 29,
    itMindDefense = 30,
    itZhenLong = 31,
    itKylin = 32,
    itWhiteTiger = 33,
    itZhuQue = 34,
    itLingjian = 35,
    itLingjia = 36,
    itShenDun = 37,
    itFlyHeavenWeapon = 38,
    itFlyHeavenDewss = 39,
    itFlyHeavenHelmet = 40,
    itFlyHeavenNecklace = 41,
    itFlyHeavenBracelet = 42,
    itFlyHeavenRing = 43,
    itFlyHeavenGirdle = 44,
    itFlyHeavenShoes = 45,
    itWarDrum = 46,
    itCureRing = 47,
    itDefineRing = 48,
    itGodDemonWeapon = 49,
    itGodDemonDress = 50,
    itGodDemonHelmet = 51,
    itGodDemonNecklace = 52,
    itGodDemonBracelet = 53,
    itGodDemonRing = 54,
    itGodDemonGirdle = 55,
    itGodDemonShoes = 56,
    itRebirthWeapon = 57,
    itRebirthDress = 58,
    itRebirthHelmet = 59,
    itRebirthNecklace = 60,
    itRebirthBracelet = 61,
    itRebirthRing = 62,
    itRebirthGirdle = 63,
    itRebirthShoes = 64,
    itSwiftRing = 65,
    itGodCatilla = 66,
    itGodCoat = 67,
    itBeastSoulWeapon = 68,
    itBeastSoulDewss = 69,
    itBeastSoulHelmet = 70,
    itBeastSoulNecklace = 71,
    itBeastSoulBracelet = 72,
    itBeastSoulRing = 73,
    itBeastSoulGirdle = 74,
    itBeastSoulShoes = 75,
    itWingEquipFeather = 76,
    itCollectionEquip = 77,
    itDragonSignet = 78,
    itMilitaryTail = 79,
    ZodiacEquip = 80,
    itZhuXianEquip = 81,
    itZhuQueBrand = 82,
    itBabyEquip = 84,
    itHolyEquipOne = 85,
    itHolyEquipTwo = 86,
    itWarriorSpirit = 87,
    itSpecialRing = 88,
    itRideEquipArmor = 90,
    itRideEquipRein = 91,
    itRideEquipSaddle = 92,
    itRideEquipShoe = 93,
    itQuestItem = 101,
    itFunctionItem = 102,
    itMedicaments = 103,
    itFastMedicaments = 104,
    itItemDiamond = 105,
    itMedicaments2 = 106,
    itExpBox = 113,
    itMine = 114,
    itSkillItem = 115,
    itCircleSoul = 116,
    itDailyUse = 117,
    itSellBox = 118,
    itThreeCountries = 119,
    itAutoUse = 120,
    itJieBiaoBox = 121,
    itFashionWeapon = 122,
    itFashionClothes = 123,
    itRune = 124,
    itFootprint = 125,
    itFairyStone = 126,
    itHorvruxes = 127,
    itIllstrated = 128,
    itMountsItem = 129,
    itSkinItem = 131,
    itFamousSword = 132,
    itBloodVeseelSuit = 133,
    itLingPetEquip = 134,
    itJunLingEquip = 135,
    itIdentifyTrea = 136,
    itLongHuangItem = 136,
    itLittleElementRune = 137,
    itBigElementRune = 138,
    itTeJieItem = 139,
    itHongMoItem = 140,
    itKillEffect = 140,
    itQingLongItem = 141,
    itBaiHuItem = 142,
    itZhuQueItem = 143,
    itXuanWuItem = 144,
    itTianYuLords = 145,
    itxianJian = 146,
    itJingJieEquip = 147,
    itQiDaoItem = 147,
    itXianZhanShenEquip = 148,
    itGuanYinEquip = 149,
    itQLHeartMethodItme = 150,
    itBHHeartMethodItme = 151,
    itZQHeartMethodItme = 152,
    itXWHeartMethodItme = 153,
    itMagicSpriteItem = 154,
    itHeJiItem = 155,
    itLegend = 156,
    ItHuaShenFireEquipItem = 157,
    ItHuaShenIceEquipItem = 158,
    ItHuaShenThunderEquipItem = 159,
    ItHuaShenEarthEquipItem = 160,
    itWingPhoenixEquipItem = 161,
    itWingType1EquipItem = 162,
    itWingType2EquipItem = 163,
    itMoonElfEquipItem = 164,
    itMoonElfEquipSpeItem = 165,
    itSeasonTokenEquipItem1 = 166,
    itSeasonTokenEquipItem2 = 167,
    itSeasonTokenEquipItem3 = 168,
    itSeasonTokenEquipItem4 = 169,
    itSeasonTokenEquipItem5 = 170,
    itShenXiaoEquipItem = 171,
    itVirtualItem = 1000,
    itSwordTwo = 1345,
    itNewIdentyEquip = 1399,
    itBabyStone = 1431,
    itSwordTwin = 1441,
  };
};

// Kinds of the use conditions in a row's `conds`.
struct UseCondition {
  enum : int {
    ucLevel = 1,
    ucGender = 2,
    ucJob = 3,
    ucMountSkillLevel = 4,
    ucSocialMask = 5,
    ucBattlePower = 6,
    ucMinCircle = 7,
    ucMaxCircle = 8,
    ucEquipStar = 9,
    ucVipLevel = 10,
    ucBanJob = 11,
    ucMinFlyHeaven = 12,
    ucMaxFlyHeaven = 13,
    ucMinRebirthLv = 14,
    ucSoul = 15,
    ucJobAwakeLimit = 17,
    ucFreeCostVip = 19,
    ucTransferJob = 21,
  };
};

// Currency kinds.
struct MoneyType {
  enum : int {
    MoneyTypeStart = 0,
    BindCoin = 0,
    Coin = 1,
    BindYuanbao = 2,
    Yuanbao = 3,
    mtActivityScore = 4,
    CircleSoul = 5,
    WingSoul = 6,
    ZhanXun = 6,
    Energy = 7,
    GodFieldScore = 9,
    MoneyTypeCount = 11,
    TIAN_DAO_COIN = 22,
    HONOR_COIN = 30,
    GUILD_CON = 32,
    ShenJieSoul = 75,
    ShenHuaSoul = 76,
  };
};

// Money type -> its position among the currencies kept with the role's other attributes.
struct OtherAttrMoneyTypeListMap {
  constexpr std::optional<int> operator[](int money_type) const {
    switch (money_type) {
      case MoneyType::mtActivityScore: return 1;
      case MoneyType::GodFieldScore: return 2;
      case MoneyType::ShenHuaSoul: return 3;
      default: return std::nullopt;
    }
  }
};
inline constexpr OtherAttrMoneyTypeListMap OtherAttrMoneyTypeList{};

// Award type of a reward row (tagAwardType number) -> the money kind it pays; only the coin
// (4) and the heavenly-way coin (22) have one.
struct AwardTypeMap {
  constexpr std::optional<int> operator[](int award_type) const {
    switch (award_type) {
      case 4: return MoneyType::Coin;
      case 22: return MoneyType::TIAN_DAO_COIN;
      default: return std::nullopt;
    }
  }
};
inline constexpr AwardTypeMap AwardType{};

// Names of the item flags by flag number.
inline constexpr std::array<std::string_view, 37> ITEM_FLAG{
    "recordLog",       "denyStorage",        "denyGuildDepot",     "autoBindOnTake",   "autoStartTime",
    "denyDeal",        "denySell",           "denyDestroy",        "destroyOnOffline", "destroyOnDie",
    "denyDropdown",    "dieDropdown",        "offlineDropdown",    "hideDura",         "denySplite",
    "asQuestItem",     "monAlwaysDropdown",  "hideQualityName",    "useOnPractice",    "inlayable",
    "denyTipsAutoLine", "showLootTips",      "denyDropDua",        "denyRepair",       "canDig",
    "fullDel",         "diamondAlwaysActive", "denyBuffOverlay",   "skillRemoveItem",  "denyHeroUse",
    "matchAllSuit",    "notConsumeForCircleForge", "notShowAppear", "boDelete",        "boPerfectDiamond",
    "showdura",        "bMeltingFlag"};

// The item id of the blood-returning drug.
inline constexpr int REMISSION_DRUG = 561;
