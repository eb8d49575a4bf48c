#pragma once
// The festival page kinds: one row per page type (a member of CommonNewActivityData::
// CommonTabType), and the only dispatch on page types there is. Every place where a festival
// rule holds "for these page types" reads a column of this table:
//
//   record      the kind's server sub-record type (protocol/festival_records.h), or none for a
//               page that only shows config; `decode` reads an info message's sub-record into
//               it (with the message codec's rules and limits) and runs the kind's `on_receive`
//               step on the result, once, before it is stored;
//   config      the kind's config type (the rows its host window hands the store), read from a
//               server table's list by `read_config`;
//   config      the kind's config type (the rows its host window hands the store);
//   build       (call, record or null, config or null) -> the page record, or nothing;
//   count       (call, record or null, config or null) -> the red-dot count;
//   spin        (call, record, config) -> the won slot when the record answers a draw (the
//               window turns its wheel there), or nothing; `spin_goes_on` when such a record is
//               stored all the same;
//   popup       (call, record, config) -> the awards of a collect answer, or empty when there
//               are none to show;
//   after_store (call, record, config): run after the record is stored (the fireworks);
//   page_class, make_page: the page class and its factory;
//   takes_trun_table, takes_open_turn_table: whether the shown page of the kind takes the
//               window's wheel-turn and award-popup flushes;
//   tab_request: the request a selection of the kind's tab sends.
//
// Each group of kinds registers its rows in one function (festival_page_kinds.cpp lists them
// all). The typed columns are filled through FillFestivalKind<Record, Config>, which ties them
// to the kind's types: a function written for another kind's record does not compile into the
// row, and a record of another type reaches a column as null.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/container_traits.h"
#include "config/server/act_server_table.h"
#include "game/common/kind_registry.h"

class CommonNewActivityData;
class CommonActivityRender;
struct FestivalLayoutRow;

// A stored server sub-record, a stored config, a built page record: shared and immutable.
using FestivalRecordPtr = KindValuePtr;
using FestivalConfigPtr = KindValuePtr;
using FestivalPageRecord = KindValuePtr;

// What every column gets beside the kind's record and config.
struct FestivalCall {
  std::string_view view_name;
  int page_type = 0;
  // The number of the stored entry the call reads (0 for a record that is not stored).
  uint64_t entry = 0;
  const CommonNewActivityData* store = nullptr;
};

// The request of a tab selection, through the controller's request road.
struct FestivalTabRequest {
  enum class Form {
    OwnType,         // (view, the page type): the page's own sub-activity
    WholeView,       // (view, 0): every sub-activity of the window
    WholeViewNaming, // (view, 0, the page type): the window remaps it to its server type
    WholeViewServer, // (view, 0, the page's server type in that window)
  };
  Form form = Form::OwnType;
  int only_view = 0;  // the one host window where it is sent; 0: any
  friend bool operator==(const FestivalTabRequest&, const FestivalTabRequest&) = default;
};

// A kind's record decoder: its record type's reader with the kind's on-arrival step. Plain
// pointers, so that two fills of one kind with the same types agree.
struct FestivalRecordDecode {
  using Generic = void (*)();
  KindValuePtr (*read)(const std::string& bytes, std::string& reason, Generic on_receive) = nullptr;
  Generic on_receive = nullptr;
  KindValuePtr operator()(const std::string& bytes, std::string& reason) const { return read(bytes, reason, on_receive); }
  explicit operator bool() const { return read != nullptr; }
  friend bool operator==(const FestivalRecordDecode&, const FestivalRecordDecode&) = default;
};

struct FestivalPageKind {
  using Value = const KindValuePtr&;
  KindType record;
  KindType config;
  // The sub-record's bytes -> the record; null with `reason` (the field's path and the codec's
  // reason) when they do not read as the kind's record.
  FestivalRecordDecode decode;
  // The table's list -> the config; null with `first_error` set the first time that list fails
  // to read as the kind's config (once per loaded table).
  KindValuePtr (*read_config)(const std::shared_ptr<const ActServerTable>& table, std::string_view key,
                              std::optional<std::string>& first_error) = nullptr;
  std::function<FestivalPageRecord(const FestivalCall&, Value, Value)> build;
  std::function<int(const FestivalCall&, Value, Value)> count;
  std::function<std::optional<int>(const FestivalCall&, Value, Value)> spin;
  bool spin_goes_on = false;
  std::function<KindValuePtr(const FestivalCall&, Value, Value)> popup;
  std::function<void(const FestivalCall&, Value, Value)> after_store;
  const char* page_class = nullptr;
  std::function<std::unique_ptr<CommonActivityRender>(std::string_view view_name, int page_type, int tab_index,
                                                      const std::vector<FestivalLayoutRow>& rows)>
      make_page;
  bool takes_trun_table = false;
  bool takes_open_turn_table = false;
  std::optional<FestivalTabRequest> tab_request;

  void Fill(const FestivalPageKind& part, KindColumnFill& f);
};

class FestivalPageKinds : public KindRegistry<FestivalPageKind> {
 public:
  FestivalPageKinds() : KindRegistry("festival page kinds") {}
  // Every shipped kind, built on first use.
  static const FestivalPageKinds& Shipped();
};

// Marks a kind that has no record, or no config.
struct FestivalNone {};

// The typed columns of one kind.
template <class Record, class Config>
struct FestivalKindColumns {
  using Call = const FestivalCall&;
  FestivalPageRecord (*build)(Call, const Record*, const Config*) = nullptr;
  int (*count)(Call, const Record*, const Config*) = nullptr;
  std::optional<int> (*spin)(Call, const Record*, const Config*) = nullptr;
  bool spin_goes_on = false;
  KindValuePtr (*popup)(Call, const Record*, const Config*) = nullptr;
  void (*after_store)(Call, const Record*, const Config*) = nullptr;
  // Completes a record once, on its arrival, before it is stored (a stamp of the frame clock).
  void (*on_receive)(Record&) = nullptr;
};

// A record or config type with FIELDS.
template <class T>
concept FestivalFieldsType = requires(const T& t) { t.fields_apply([](const auto&...) {}); };
// A list of rows with FIELDS.
template <class T>
concept FestivalRowListType = refl::IsVector<T>::value && FestivalFieldsType<typename T::value_type>;
// A config read from a table: a type with FIELDS, a list of rows with FIELDS, or a list of such
// lists (packs of stages, days of levels).
template <class T>
concept FestivalConfigType = FestivalFieldsType<T> || FestivalRowListType<T> ||
                             (refl::IsVector<T>::value && FestivalRowListType<typename T::value_type>);

// The typed decode and config-read columns (festival_page_kinds_typed.h, included by the files
// that fill kinds with a record or a config).
template <class Record>
KindValuePtr FestivalDecodeRecord(const std::string& bytes, std::string& reason, FestivalRecordDecode::Generic on_receive);
template <class Config>
KindValuePtr FestivalReadConfig(const std::shared_ptr<const ActServerTable>& table, std::string_view key,
                                std::optional<std::string>& first_error);

template <class Record, class Config>
bool FillFestivalKind(FestivalPageKinds& kinds, int page_type, const FestivalKindColumns<Record, Config>& typed) {
  using Typed = KindTyped<Record, Config>;
  FestivalPageKind row;
  if constexpr (!std::is_same_v<Record, FestivalNone>) row.record = KindType::Of<Record>();
  if constexpr (!std::is_same_v<Config, FestivalNone>) row.config = KindType::Of<Config>();
  row.build = Typed::Erase(typed.build);
  row.count = Typed::Erase(typed.count);
  row.spin = Typed::Erase(typed.spin);
  row.spin_goes_on = typed.spin_goes_on;
  row.popup = Typed::Erase(typed.popup);
  row.after_store = Typed::Erase(typed.after_store);
  // Only a record or config with named fields reads from the wire or a table (a test's fixture
  // record without them is stored by hand).
  if constexpr (FestivalFieldsType<Record>)
    row.decode = {&FestivalDecodeRecord<Record>, reinterpret_cast<FestivalRecordDecode::Generic>(typed.on_receive)};
  if constexpr (FestivalConfigType<Config>) row.read_config = &FestivalReadConfig<Config>;
  return kinds.Fill(page_type, row);
}

// Declares page type `Name` under its CommonTabType member name.
#define FESTIVAL_PAGE_TYPE(kinds, Name) (kinds).Declare(CommonNewActivityData::CommonTabType::Name, #Name)

// The groups of kinds, each in its own file.
void RegisterRechargeTargetKinds(FestivalPageKinds& kinds);
// The marble board's page: the operation pages' board through the festival adapter
// (common_ot_activity/marble_render.cpp, where the board is built).
void RegisterMarbleBoardPage(FestivalPageKinds& kinds);
void RegisterLoginTaskKinds(FestivalPageKinds& kinds);
void RegisterLevelKinds(FestivalPageKinds& kinds);
// The baby achievement's record and red dot (festival_kinds_login.cpp), after the level kinds.
void RegisterAchievementKind(FestivalPageKinds& kinds);
void RegisterShopEventKinds(FestivalPageKinds& kinds);
void RegisterWheelKinds(FestivalPageKinds& kinds);
void RegisterFishingKinds(FestivalPageKinds& kinds);
void RegisterHuntKinds(FestivalPageKinds& kinds);
void RegisterRebateWheelKinds(FestivalPageKinds& kinds);
void RegisterTreasureArrivalKinds(FestivalPageKinds& kinds);
void RegisterDiceKinds(FestivalPageKinds& kinds);
void RegisterDragonBoatKinds(FestivalPageKinds& kinds);
void RegisterRedEnvelopeKinds(FestivalPageKinds& kinds);
void RegisterRechargeRebateKinds(FestivalPageKinds& kinds);
void RegisterFlipEggTreeKinds(FestivalPageKinds& kinds);
void RegisterCloudPurchaseKinds(FestivalPageKinds& kinds);
void RegisterChristmasHalloweenKinds(FestivalPageKinds& kinds);
// The treasure competition's records and red dots (festival_kinds_compete.cpp), after the shop
// and event kinds that declare their page types.
void RegisterCompeteKinds(FestivalPageKinds& kinds);
// The consumption and recharge rankings' records and red dots (festival_kinds_rank.cpp).
void RegisterRankKinds(FestivalPageKinds& kinds);
// The shop pages' records and red dot (festival_kinds_shops.cpp).
void RegisterShopPageKinds(FestivalPageKinds& kinds);
// The page classes of the recharge and consumption target pages
// (festival_target_pages.cpp).
void RegisterRechargeTargetPages(FestivalPageKinds& kinds);
void RegisterConsumeTargetPages(FestivalPageKinds& kinds);
// The login and online pages (festival_login_pages.cpp).
void RegisterLoginPages(FestivalPageKinds& kinds);
// The treasure competition's pages (festival_compete_pages.cpp).
void RegisterCompetePages(FestivalPageKinds& kinds);
// The consumption and recharge ranking pages (festival_rank_pages.cpp).
void RegisterRankPages(FestivalPageKinds& kinds);
// The shop pages: flash sale, points exchange, staged gifts, New-Year shopping
// (festival_shop_pages.cpp).
void RegisterShopPages(FestivalPageKinds& kinds);
// The page class of every declared page type (after the groups).
void RegisterPageClasses(FestivalPageKinds& kinds);
// The fireworks count, the fireworks ceremony and the river lamp (festival_kinds_fireworks.cpp),
// and their pages (festival_fireworks_pages.cpp).
void RegisterFireworksKinds(FestivalPageKinds& kinds);
void RegisterFireworksPages(FestivalPageKinds& kinds);
// The monster invasions, the cold dungeon, the Teachers' Day flag and the snowflakes
// (festival_kinds_event.cpp).
void RegisterEventKinds(FestivalPageKinds& kinds);
// The brocade shop, the food boxes, the word collection and the two showcases
// (festival_kinds_shop_show.cpp).
void RegisterShopShowKinds(FestivalPageKinds& kinds);
// The red envelope, envelope-per-day, question-bank and recharge rebate pages
// (festival_envelope_rebate_pages.cpp).
void RegisterEnvelopeRebatePages(FestivalPageKinds& kinds);
// The dragon-boat staking page (festival_dragon_boat_page.cpp).
void RegisterDragonBoatPage(FestivalPageKinds& kinds);
// The level reward, charm and fairyland pages (festival_level_pages.cpp).
void RegisterLevelPages(FestivalPageKinds& kinds);
// The liveness, daily task, happy achievement and task reward pages (festival_task_pages.cpp).
void RegisterTaskPages(FestivalPageKinds& kinds);
// The monster invasion pages (festival_invasion_pages.cpp).
void RegisterInvasionPages(FestivalPageKinds& kinds);
// The two cloud purchase pages (festival_cloud_purchase_pages.cpp).
void RegisterCloudPurchasePages(FestivalPageKinds& kinds);
// The festival instance entry and snowflake pages (festival_instance_pages.cpp).
void RegisterInstancePages(FestivalPageKinds& kinds);
// Every group above, in one list.
void RegisterFestivalPageKinds(FestivalPageKinds& kinds);
