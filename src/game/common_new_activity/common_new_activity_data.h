#pragma once
// CommonNewActivityData: the festival page store. Per host window and page type it keeps the
// last server sub-record with the config rows that came with it (an entry, replaced whole on
// every store and numbered by a store-wide counter) and the page's red-dot count, recomputed on
// every store; a page asks for its page record, which the kind's builder makes anew from the
// stored entry on every read. Beside them: free per-window values, each window's open state,
// end time and day, the trailer flag, and the slot lookups of the draw configs.
//
// Nothing is ever written into a stored record or config: they are shared, immutable values (a
// config keeps its loaded table alive). Storing is also where draw answers become host-window
// events (the wheel turns, the award popup opens, the fireworks go off); which page types do
// what is the page kinds table's (festival_page_kinds.h).
//
// One instance, made by the festival controller and replaced by a new, empty one on reset (the
// controller drops the old one first). The instance registers the function-opening answers of
// host windows 1 to 27; a new instance registers them anew.
//
// Which page stands at which tab of a host window, with its layout, tab image, header and
// description, is the host views' page table (festival_page_table.h), read once per store.
//
// One class over several files: the store core (common_new_activity_data.cpp), the red dots
// (_remind.cpp), the windows' state and tab setup (_views.cpp) and the slot lookups (_slots.cpp).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"
#include "game/common_new_activity/festival_host_views.h"
#include "game/common_new_activity/festival_tab_res.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "game/common_new_activity/festival_page_table.h"
#include "game/common_new_activity/wheel_draw_config.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/festival_records.h"
#include "runtime/view/view_value.h"

struct XunbaoMilestoneRow;
struct QixiXunbaoConfig;
struct LimitXunbaoConfig;
struct DragonTreasureConfig;
struct HappyChessConfig;
struct YBRebateConfig;
struct ChristmasConfig;
struct HalloweenConfig;
struct RedEnvelopeConfig;
struct RedEnvelopeTwoConfig;
struct ChargeRebateConfig;

class CommonNewActivityData : public Singleton<CommonNewActivityData> {
 public:
  // The page types. The numbers that the red-dot names and the host windows' page lists fix
  // are the server's; the others are ours.
  struct CommonTabType {
    static constexpr int DailyRecharge = 1;
    static constexpr int ContinueCharge = 2;
    static constexpr int OnlineAward = 3;
    static constexpr int TotalRechargeRank = 4;
    static constexpr int DailyConsume = 5;
    static constexpr int ShopDiscount = 6;
    static constexpr int CollectWord = 7;
    static constexpr int FindTreasure = 8;
    static constexpr int ZhenBaoCome = 9;
    static constexpr int DailyTotalRecharge = 10;
    static constexpr int ModelShow = 11;
    static constexpr int MonsterComeTwo = 12;
    static constexpr int ChargeTurnTable = 13;
    static constexpr int MidAutumnFoodBox = 14;
    static constexpr int MonsterCome = 15;
    static constexpr int LoginAward = 16;
    static constexpr int RedEnvelopeTwo = 17;
    static constexpr int CloudPurchase = 18;
    static constexpr int ShopDiscountTwo = 19;
    static constexpr int Flop = 20;
    static constexpr int Fireworks = 21;
    static constexpr int ChargeRebate = 22;
    static constexpr int CloudPurchaseTwo = 23;
    static constexpr int ConsumeRank = 24;
    static constexpr int Marble = 25;
    static constexpr int CustomTitle = 26;
    static constexpr int YuanbaoRebate = 27;
    static constexpr int FireworksCeremony = 28;
    static constexpr int KoiSendBless = 29;
    static constexpr int GoFishing = 30;
    static constexpr int AllXunbao = 31;
    static constexpr int Liveness = 32;
    static constexpr int Christmas = 33;
    static constexpr int VeryManyMonster = 34;
    static constexpr int SmashedTgg = 35;
    static constexpr int RedEnvelope = 36;
    static constexpr int ContinueLogin = 37;
    static constexpr int ContinueConsume = 38;
    static constexpr int NewYearShopping = 39;
    static constexpr int Lantern = 40;
    static constexpr int GiveFlower = 41;
    static constexpr int ThankMother = 42;
    static constexpr int LoveBento = 43;
    static constexpr int TotalConsumeBuyGift = 44;
    static constexpr int HappyChessboard = 45;
    static constexpr int SingleRecharge = 46;
    static constexpr int TeacherDayFlag = 47;
    static constexpr int QuestionBankLucky = 48;
    static constexpr int DragonTreasure = 49;
    static constexpr int DragonBattle = 50;
    static constexpr int ShopDiscountThree = 51;
    static constexpr int TotalRechargeBuyGift = 52;
    static constexpr int TaskReward = 53;
    static constexpr int HuaShenLevelReward = 54;
    static constexpr int DailyTask = 55;
    static constexpr int FarmPest = 56;
    static constexpr int RechargeGift = 57;
    static constexpr int QiXiXunbao = 58;
    static constexpr int QiXiCharming = 59;
    static constexpr int Coldness = 60;
    static constexpr int babyAchievement = 61;
    static constexpr int RiverLamp = 62;
    static constexpr int ConsumeTurnTable = 63;
    static constexpr int VeryQmlwMonster = 64;
    static constexpr int LimitXunbao = 65;
    static constexpr int HappyAchievement = 66;
    static constexpr int HewTree = 67;
    static constexpr int Trailer = 68;
    static constexpr int ShowChi = 69;
    static constexpr int babyLevel = 70;
    static constexpr int babyZiZhi = 71;
    static constexpr int GiftDiscount = 72;
    static constexpr int babyFairyland = 73;
    static constexpr int Halloween = 74;
    static constexpr int JingJi_sp = 75;
    static constexpr int JingJi_sp_tz = 76;
    static constexpr int JingJi_mj = 77;
    static constexpr int JingJi_mj_tz = 78;
    static constexpr int GiftBuy = 79;
    static constexpr int Xuehua = 80;
  };
  // The tab image base names of the page table's tabs (festival_tab_res.h lists them).
  struct TabRes {
#define FESTIVAL_TAB_RES_MEMBER(name, value) static constexpr const char* name = value;
    FESTIVAL_TAB_RES(FESTIVAL_TAB_RES_MEMBER)
#undef FESTIVAL_TAB_RES_MEMBER
    // Whether `value` is one of the members' values.
    static bool IsTabRes(std::string_view value);
  };

  // One stored page: the record (absent for a page that only shows config) and the config
  // rows, and the entry's number.
  struct Entry {
    FestivalRecordPtr actData;
    FestivalConfigPtr sever_config;
    uint64_t number = 0;
  };
  // Entries 1 and 2 of a window's special list: the bento wheel's quest reads the first, the
  // flower-giving page the second.
  struct SpecialEntry {
    int64_t nQuestVal = 0;
    int64_t nQuestCfg = 0;
  };

  // Reads the page kinds of `kinds`, which must outlive the store (the shipped table does), and
  // the pages of the host views from `pages` (none: no host window has a page).
  explicit CommonNewActivityData(const FestivalPageKinds& kinds = FestivalPageKinds::Shipped(),
                                 std::shared_ptr<const FestivalActCfg> pages = GetFestivalActCfg());
  ~CommonNewActivityData();
  CommonNewActivityData(const CommonNewActivityData&) = delete;
  CommonNewActivityData& operator=(const CommonNewActivityData&) = delete;

  // ---- the page store ----

  // Stores a page: a draw answer turns the shown wheel instead (and, but for the kinds that go
  // on, stops there); otherwise the entry is replaced, the red dot recounted, an award popup or
  // the fireworks started where the kind says, the host window redrawn and the red dot's
  // reminder recounted. An absent view name (or one that is not a host window's) or page type
  // is reported and nothing is stored.
  void SetCommonNewActivityTypeData(std::string_view view_name, std::optional<int> page_type, FestivalRecordPtr record,
                                    FestivalConfigPtr config);
  // The page record, built anew from the stored entry (a never-stored page: from nothing).
  FestivalPageRecord GetCommonNewActivityTypeData(std::string_view view_name, std::optional<int> page_type) const;
  // The kind's builder over this record and config; nothing for a kind without one.
  FestivalPageRecord GetHanleData(std::string_view view_name, int page_type, const FestivalRecordPtr& record,
                                  const FestivalConfigPtr& config, uint64_t entry = 0) const;
  // The stored entry, or null.
  const Entry* GetEntry(std::string_view view_name, int page_type) const;
  // Recounts the page's red dot with its kind's counter; a kind without one keeps its count.
  void SetCommonNewActivityRemindNum(std::string_view view_name, std::optional<int> page_type,
                                     const FestivalRecordPtr& record, const FestivalConfigPtr& config);
  int GetCommonNewActivityRemindNum(std::string_view view_name, int page_type) const;
  void SetCommonNewActivityGobalData(std::string_view view_name, const std::string& key, ViewValue value);
  // The window's values as a table keyed by name, or null when none was set.
  const ViewValue* GetCommonNewActivityGobalData(std::string_view view_name) const;

  // ---- the windows' state (from their state and info messages) ----

  void SetEndTime(std::string_view view_name, int64_t nEndTime);
  void SetIsOpen(std::string_view view_name, int nState);
  void SetOpenDay(std::string_view view_name, int nOpenDay);
  bool GetIsOpen(std::string_view view_name) const;
  // Whole seconds until the window's end time (the server's Unix seconds), never below 0. The
  // host window passes its tab; every tab of a window ends with it.
  int64_t GetRemainTime(std::string_view view_name, std::optional<int> tab_index = std::nullopt) const;
  // The activity's day, from 1; 0 when none is known.
  int GetOpenDay(std::string_view view_name) const;
  // The day of the second cloud purchase's config: the window's day (no window carries another).
  int GetOpenDayTwo(std::string_view view_name) const;
  // Entries 1 and 2 (empty entries read 0) and the setter that the bento and flower records use.
  const std::array<SpecialEntry, 2>& GetSpecialList(std::string_view view_name) const;
  void SetSpecialList(std::string_view view_name, int entry, SpecialEntry value);
  // The trailer flag: the festival trailer period is running (the controller keeps it).
  bool IsOpenTrailer() const { return isOpenTrailer; }
  void SetOpenTrailer(bool open) { isOpenTrailer = open; }

  // ---- the windows' tab setup (the host views' page table) ----

  // The page table's entry of a view as it stands, by tab. For a view without an entry: empty
  // lists, and no atlas list.
  // The page layout rows: row k with its own tab {k} alone (the table is left as it is).
  std::vector<FestivalLayoutRow> GetUICfg(std::string_view view_name) const;
  std::vector<int> GetActType(std::string_view view_name) const;
  std::vector<std::string> GetTabRes(std::string_view view_name) const;
  // Page type -> header, for the rows that give one.
  std::vector<std::pair<int, FestivalTitleVis>> GetTitleVis(std::string_view view_name) const;
  std::optional<std::vector<std::string>> GetActXUI(std::string_view view_name) const;

  // What the host window reads: null (or empty) for a view without an entry.
  const std::vector<int>* GetActivityTypeList(std::string_view view_name) const;
  std::vector<int> GetSortActivityList(std::string_view view_name) const;
  int GetDefTabIndex(std::string_view view_name) const;
  std::vector<std::pair<int, std::string>> GetChangeTitle(std::string_view view_name) const;
  const std::vector<std::string>* GetChangeTabDec(std::string_view view_name) const;
  const std::vector<std::string>* GetChangeTabTexture(std::string_view view_name) const;
  const std::vector<int>* GetActivityDesVis(std::string_view view_name) const;
  const std::vector<std::pair<int, FestivalTitleVis>>* GetActivityTitleVis(std::string_view view_name) const;
  std::vector<FestivalLayoutRow> GetLoadActivityCfg(std::string_view view_name) const;
  std::vector<std::string> GetLoadActivityTexture(std::string_view view_name) const;
  // The pages told to end their running draw when the window closes on their tab.
  const std::vector<FestivalStop>* GetCloseStopList(std::string_view view_name) const;

  // ---- the slot lookups of the draw configs (pure: config, role, inputs) ----

  using SlotList = std::vector<const WheelSlotEntry*>;
  // The shown slots: server.lib[1], or personal.lib[1] when that is missing or empty, without
  // the entries of another sex or profession.
  static SlotList GetCommonChargeTurnTableAward(const WheelDrawConfig* sever_config, DrawRole role);
  // The slot index of a draw answer's (library id, position): personal.lib before server.lib,
  // the last match winning; -1 when nothing matches or there is no config.
  static int GetCommonChargeTurnTableAwardIndex(int nLibID, int nPos, const WheelDrawConfig* sever_config);
  // The player's wins: per index text, every shown slot of that index.
  static SlotList GetCommonChargeTurnTablePersonRecods(const WheelDrawConfig* sever_config,
                                                      const std::vector<std::string>& index_list, DrawRole role);
  // The latest draw's slots: the last nNum index texts resolved as above; empty when nNum
  // exceeds the list.
  static SlotList GetCommonChargeTurnTableAwardList(const WheelDrawConfig* sever_config,
                                                   const std::vector<std::string>& index_list, std::optional<int> nNum,
                                                   DrawRole role);
  // A collect answer's awards for the main role: copies of the slots of the last `type` entries
  // of `awardString` (lookup above); empty without a collect count above 0.
  static WheelAwardList CollectAwards(const WheelDrawConfig* sever_config, const std::optional<std::string>& awardString,
                                      std::optional<int> type);
  // The marble board's slot table, by slot index (1 to 11), built from a copy of personal.lib;
  // slots 10 and 11 carry item 7065 with cell effect 45.
  static std::vector<WheelSlotEntry> GetCommonMarbleAward(const WheelDrawConfig* sever_config);
  // The marble collect's slots: the last nNum index texts, each the first personal.lib entry of
  // that index, unfiltered.
  static SlotList GetCommonMarbleAwardList(const WheelDrawConfig* sever_config, const std::vector<std::string>& index_list,
                                           std::optional<int> nNum);

  // ---- the wheel pages' records and red dots (festival_kinds_wheel.cpp) ----

  // The recharge wheel: draws left, the amount per draw, the shown rewards, the slot list, the
  // player's wins and the server log; the default record without a record or a config.
  static FestivalPageRecord GetCommonChargeTurnTable(const FestivalCall& call, const FestivalWheelRecord* r,
                                                     const WheelDrawConfig* c);
  // The recharge record with the day quest of the window's special list, entry 1.
  static FestivalPageRecord GetCommonLoveBento(const FestivalCall& call, const FestivalBentoRecord* r,
                                               const WheelDrawConfig* c);
  // The recharge record with the marble slot table.
  static FestivalPageRecord GetCommonMarble(const FestivalCall& call, const FestivalWheelRecord* r, const WheelDrawConfig* c);
  static FestivalPageRecord GetCommonConsumeTurnTable(const FestivalCall& call, const FestivalConsumeWheelRecord* r,
                                                      const ConsumeWheelConfig* c);
  static FestivalPageRecord GetCommonLantern(const FestivalCall& call, const FestivalLanternRecord* r,
                                             const WheelDrawConfig* c);
  static int GetCommonChargeTurnTableRemidNum(const FestivalCall& call, const FestivalWheelRecord* r, const WheelDrawConfig* c);
  static int GetCommonLoveBentoNum(const FestivalCall& call, const FestivalBentoRecord* r, const WheelDrawConfig* c);
  static int GetCommonMarbleRemidNum(const FestivalCall& call, const FestivalWheelRecord* r, const WheelDrawConfig* c);
  static int GetCommonConsumeTurnTableRemidNum(const FestivalCall& call, const FestivalConsumeWheelRecord* r,
                                               const ConsumeWheelConfig* c);
  static int GetCommonLanternNum(const FestivalCall& call, const FestivalLanternRecord* r, const WheelDrawConfig* c);

  // ---- the treasure-hunt pages' and dice boards' records and red dots (festival_kinds_hunt.cpp,
  // festival_kinds_dice.cpp; the records are festival_hunt_records.h's) ----
  static FestivalPageRecord GetCommonAllXunbao(const FestivalCall& call, const FestivalAllXunbaoRecord* r,
                                               const std::vector<XunbaoMilestoneRow>* c);
  static int GetCommonAllXunbaoNum(const FestivalCall& call, const FestivalAllXunbaoRecord* r,
                                   const std::vector<XunbaoMilestoneRow>* c);
  static FestivalPageRecord GetCommonQiXiXunbao(const FestivalCall& call, const FestivalQixiXunbaoRecord* r,
                                                const QixiXunbaoConfig* c);
  // A claimable gift, or an item waiting in the draw warehouse.
  static int GetCommonQiXiXunbaoRemidNum(const FestivalCall& call, const FestivalQixiXunbaoRecord* r,
                                         const QixiXunbaoConfig* c);
  static FestivalPageRecord GetCommonLimitXunbao(const FestivalCall& call, const FestivalLimitXunbaoRecord* r,
                                                 const LimitXunbaoConfig* c);
  // The hunt showcase of the treasure hunt's current library, the same in every host view: it
  // reads neither the stored record nor the stored config.
  static FestivalPageRecord GetCommonFindTreasure(const FestivalCall& call, const FestivalNone* r, const FestivalNone* c);
  static FestivalPageRecord GetCommonDragonTreasure(const FestivalCall& call, const FestivalDiceRecord* r,
                                                    const DragonTreasureConfig* c);
  static FestivalPageRecord GetCommonHappyChessBoard(const FestivalCall& call, const FestivalDiceRecord* r,
                                                     const HappyChessConfig* c);
  static int GetCommonDragonTreasureRemidNum(const FestivalCall& call, const FestivalDiceRecord* r,
                                             const DragonTreasureConfig* c);
  static int GetCommonHappyChessRemidNum(const FestivalCall& call, const FestivalDiceRecord* r, const HappyChessConfig* c);

  // ---- the fishing page, the rebate wheel, the Christmas and Halloween pages
  // (festival_kinds_fishing.cpp, _rebate_wheel.cpp, _christmas_halloween.cpp) ----

  // The recharge wheel's record with the cast count and the best angler's name.
  static FestivalPageRecord GetCommonGoFishing(const FestivalCall& call, const FestivalFishingRecord* r,
                                               const WheelDrawConfig* c);
  // 1 for any casts left.
  static int GetCommonGoFishingNum(const FestivalCall& call, const FestivalFishingRecord* r, const WheelDrawConfig* c);
  // One rebate draw: the item that shows gold, the rebate and the multiplier of the draw's own
  // grade and slot; 0 and 0 for a grade or slot without a row.
  struct RebateReward {
    int32_t id = 0;
    int64_t count = 0;
    double ber = 0;
  };
  static RebateReward GetRewardByGradeAndIndex(int grade, int index, const YBRebateConfig* c);
  static FestivalPageRecord GetCommonYuanBaoRebate(const FestivalCall& call, const FestivalYuanbaoRebateRecord* r,
                                                   const YBRebateConfig* c);
  // 1 while the grade is configured and the player's gold covers its stake.
  static int GetCommonYuanBaoRebateNum(const FestivalCall& call, const FestivalYuanbaoRebateRecord* r,
                                       const YBRebateConfig* c);
  // The milestone rows and the bar's percent; pure (the tips and particles run on arrival).
  static FestivalPageRecord GetCommonChristmas(const FestivalCall& call, const FestivalRareDrawRecord* r,
                                               const ChristmasConfig* c);
  // 1 while the draw warehouse holds anything, else for a reached milestone not taken.
  static int GetCommonChristmasNum(const FestivalCall& call, const FestivalRareDrawRecord* r, const ChristmasConfig* c);
  static FestivalPageRecord GetCommonHalloween(const FestivalCall& call, const FestivalHalloweenRecord* r,
                                               const HalloweenConfig* c);
  // 1 for an entry left, or for the clears' reward open.
  static int GetCommonHalloweenNum(const FestivalCall& call, const FestivalHalloweenRecord* r, const HalloweenConfig* c);

  // ---- the red envelope, envelope-per-day, question-bank and recharge rebate pages
  // (festival_kinds_red_envelope.cpp, _recharge_rebate.cpp) ----

  // The first envelope not opened (the last when all are), whether it can be opened, the text.
  static FestivalPageRecord GetCommonRedEnvelope(const FestivalCall& call, const FestivalRedEnvelopeRecord* r,
                                                 const RedEnvelopeConfig* c);
  static int GetCommonRedEnvelopeNum(const FestivalCall& call, const FestivalRedEnvelopeRecord* r, const RedEnvelopeConfig* c);
  // The envelope of the window's open day (1 when none has that number).
  static FestivalPageRecord GetCommonRedEnvelopeTwo(const FestivalCall& call, const FestivalRedEnvelopeTwoRecord* r,
                                                    const RedEnvelopeTwoConfig* c);
  static int GetCommonRedEnvelopeTwoNum(const FestivalCall& call, const FestivalRedEnvelopeTwoRecord* r,
                                        const RedEnvelopeTwoConfig* c);
  // No record at all without data; the dot is the draws left.
  static FestivalPageRecord GetCommonQuestionBankLucky(const FestivalCall& call, const FestivalQuestionBankRecord* r,
                                                       const WheelDrawConfig* c);
  static int GetCommonQuestionBankLuckyNum(const FestivalCall& call, const FestivalQuestionBankRecord* r,
                                           const WheelDrawConfig* c);
  // The won slot only from a record answering the spin, the log only from one that does not.
  static FestivalPageRecord GetCommonChargeRebate(const FestivalCall& call, const FestivalChargeRebateRecord* r,
                                                  const ChargeRebateConfig* c);
  static int GetChargeRebateNum(const FestivalCall& call, const FestivalChargeRebateRecord* r, const ChargeRebateConfig* c);

  // The card-flip page's reward table, built by its page record's builder on first use (the
  // builders see a const store) and kept for the store's life.
  mutable KindValuePtr flop_reward_list;

  const FestivalPageKinds& kinds() const { return *kinds_; }

 private:
  struct Key {
    int view = 0;
    int page_type = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<int64_t>()((int64_t{k.view} << 32) | uint32_t(k.page_type)); }
  };
  struct ViewState {
    int nState = 0;
    int64_t nEndTime = 0;
    int nOpenDay = 0;
    std::array<SpecialEntry, 2> special{};
  };
  // The window's state, or null for a name that is not a host window's.
  ViewState* StateOf(std::string_view view_name);
  const ViewState* StateOf(std::string_view view_name) const;
  const FestivalViewPages* PagesOf(std::string_view view_name) const;
  void RecountRemind(int view, std::string_view view_name, int page_type, const FestivalRecordPtr& record,
                     const FestivalConfigPtr& config);
  // The red-dot reminder of (window, page type), when its name is registered.
  static void DoRemindOf(std::string_view view_name, int page_type);

  const FestivalPageKinds* kinds_;
  std::unordered_map<Key, Entry, KeyHash> all_activity_data;
  std::unordered_map<Key, int, KeyHash> remind_name;
  std::unordered_map<int, ViewValue> gobal_activity_data;
  std::array<ViewState, kFestivalHostViews + 1> views_{};
  std::array<std::optional<FestivalViewPages>, kFestivalHostViews + 1> pages_{};
  uint64_t entry_count_ = 0;
  bool isOpenTrailer = false;
  std::vector<FunOpenCheck> fun_open_checks_;
};

// The festival red-dot names (host window, page type) that the reminder manager knows: the
// name of each is "<window name>_<page type>".
bool IsFestivalRemindName(int view, int page_type);
// Every such pair, in window order.
std::vector<std::pair<int, int>> FestivalRemindNames();
