// The festival controller's messages: the registrations, the one state handler and the one info
// handler over the host-views table, the rows' own steps, the consumption wheel's awards and the
// page-type maps.
#include <array>
#include <set>

#include "base/format.h"
#include "base/log.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/effect/effect_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "protocol/festival_info_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// The fly effect of a draw answer: from the scratch's start to its end, `count` particles for 1 s.
void FlyDrawParticles(int count) {
  if (count <= 0 || !EffectCtrl::Instance || !HeavenTreasureCtrl::Instance) return;
  const auto& [start, end] = HeavenTreasureCtrl::Instance->data->GetXunbaoEffectPos();
  EffectCtrl::Instance->ShowTargetEffect(start, end, count, 1);
}

// The fallback of 1 has no visible effect, since FlyDrawParticles draws nothing without the same
// controller.
int DrawIndex() { return HeavenTreasureCtrl::Instance ? HeavenTreasureCtrl::Instance->data->GetCurIndex() : 1; }

// The search packs 1, 2 and 3 of the Qixi hunt and the Christmas search fly 1, 3 and 5 particles.
int PackParticles(int index) {
  // Indexes start at 1, so pack 2 reads kParticles[1] and gives 3. An index outside 1 to 3 gives
  // 0, which FlyDrawParticles treats as nothing to draw.
  constexpr std::array<int, 3> kParticles = {1, 3, 5};
  return index >= 1 && index <= 3 ? kParticles[index - 1] : 0;
}

void OpenRareTips(std::vector<ExploreRewardItem> items) {
  if (!items.empty() && ExploreCtrl::Instance) ExploreCtrl::Instance->OpenTips(std::move(items));
}

// For records that list bare item ids: only item_id is filled, and the other fields keep the
// defaults of ExploreRewardItem.
void OpenRareTipsOfIds(const std::vector<int32_t>& ids) {
  std::vector<ExploreRewardItem> items;
  items.reserve(ids.size());
  for (int32_t id : ids) items.push_back(ExploreRewardItem{.item_id = id});
  OpenRareTips(std::move(items));
}

}  // namespace

// The window number is fixed at compile time, so the message class alone decides which window a
// state belongs to.
template <int View, class State>
void CommonNewActivityCtrl::OnState(const State& msg) {
  OnStateCommonNewActivityView(View, msg.nState, msg.nEndTime);
}

template <int View, class Info>
void CommonNewActivityCtrl::OnInfo(const Info& msg) {
  // tData is borrowed from the message, so the fields are valid only during this call and must not
  // be stored.
  FestivalInfoFields f{.nType = msg.nType, .tData = &msg.tData};
  // The branch not taken is discarded for each message class, so a class needs just one of the two
  // spellings. Either way the day is set for registered messages; it can be empty only for fields
  // built by hand.
  if constexpr (requires { msg.open_day; }) f.open_day = msg.open_day;
  else f.open_day = msg.nOpenDay;
  OnInfoCommonNewActivityView(View, f);
}

template <int View, class State, class Info>
void CommonNewActivityCtrl::RegisterView() {
  // The message class is taken from the handler's parameter, so the View, State and Info given
  // together in RegisterView must belong to the same window.
  RegisterProtocol(&CommonNewActivityCtrl::OnInfo<View, Info>);
  RegisterProtocol(&CommonNewActivityCtrl::OnState<View, State>);
}

void CommonNewActivityCtrl::RegisterAllProtocols() {
  // Without the protocol pool or the network no handler is registered. Windows 3, 11, 12, 15, 24
  // and 28 have no registration in this list.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterView<1, SCBackStageActTenState, SCBackStageActTenInfo>();
    RegisterView<2, SCMidAutumnState, SCMidAutumnInfo>();
    RegisterView<4, SCNationalDayState, SCNationalDayInfo>();
    RegisterView<5, SCDragonGiftState, SCDragonGiftInfo>();
    RegisterView<6, SCGoodGiftState, SCGoodGiftInfo>();
    RegisterView<7, SCLuckyKoiState, SCLuckyKoiInfo>();
    RegisterView<8, SCYunJinState, SCYunJinInfo>();
    RegisterView<9, SCChristmasState, SCChristmasInfo>();
    RegisterView<10, SCYuanDanState, SCYuanDanActInfo>();
    RegisterView<13, SCQingMingState, SCQingMingActInfo>();
    RegisterView<14, SCMotherDayState, SCMotherDayActInfo>();
    RegisterView<16, SCDragonTreasureState, SCDragonTreasureInfo>();
    RegisterView<17, SCDragonBattleState, SCDragonBattleInfo>();
    RegisterView<18, SCHuaShenActState, SCHuaShenActInfo>();
    RegisterView<19, SCSingleDayActState, SCSingleDayActInfo>();
    RegisterView<20, SCQixiActState, SCQixiActInfo>();
    RegisterView<21, SCBackstageActState, SCBackstageActInfo>();
    RegisterView<22, SCHungryGhostFestivalState, SCHungryGhostFestivalInfo>();
    RegisterProtocol(&CommonNewActivityCtrl::OnConsumeTurntableAwards);
    RegisterView<23, SCteachersDayState, SCteachersDayInfo>();
    RegisterView<25, SCActivityView25DayState, SCActivityView25DayInfo>();
    RegisterView<26, SCHalloweenState, SCHalloweenInfo>();
    RegisterView<27, SCXianbaoState, SCXianbaoInfo>();
  }
  // Stands outside the check above, so the red dots are registered even when there is no network.
  RegisterRemindNames();
}

void CommonNewActivityCtrl::OnStateCommonNewActivityView(int view, int nState, int64_t nEndTime) {
  const FestivalHostView* host = festival_host_views::Of(view);
  if (!host || !host->handled || host->state_ignored) return;
  const std::string_view name = FestivalViewName(view);
  // The end time and state are stored for closing messages too. Closing changes the flag but
  // removes none of the stored pages here.
  data->SetEndTime(name, nEndTime);
  data->SetIsOpen(name, nState);
  if (nState > 0) {
    const std::shared_ptr<const FestivalServerTable> table = TableOf(view);
    // These pages need no info message: they are stored with an empty record as soon as the window
    // opens. If the table did not load, ConfigOf returns an empty config and the page is stored
    // all the same.
    for (const FestivalPageRow& row : host->rows)
      if (row.StoredOnOpen()) data->SetCommonNewActivityTypeData(name, row.page_type, {}, ConfigOf(table, row));
  }
  // Comes after the store is updated, so that a new icon layout sees the new state.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void CommonNewActivityCtrl::OnInfoCommonNewActivityView(int view, const FestivalInfoFields& info) {
  const FestivalHostView* host = festival_host_views::Of(view);
  if (!host || !host->handled) return;
  const std::string_view name = FestivalViewName(view);
  // Handled before the table check, so the open day is kept even for a window whose table did not
  // load. With Given, a message without a day leaves the earlier value in place.
  switch (host->open_day) {
    case FestivalOpenDay::Given:
      if (info.open_day) data->SetOpenDay(name, *info.open_day);
      break;
    case FestivalOpenDay::Zero:
      data->SetOpenDay(name, 0);
      break;
    case FestivalOpenDay::None:
      break;
  }
  const std::shared_ptr<const FestivalServerTable> table = TableOf(view);
  if (!table) return;
  for (const FestivalPageRow& row : host->rows) {
    // Such a row takes no sub-record. It is stored with an empty record when the info covers the
    // whole window, and an info for a single type leaves it untouched.
    if (row.stored_on == FestivalStoredOn::InfoTypeZero) {
      if (info.nType == 0) data->SetCommonNewActivityTypeData(name, row.page_type, {}, ConfigOf(table, row));
      continue;
    }
    if (!row.StoredOnInfo()) continue;
    const std::optional<int> server_type = festival_host_views::ServerTypeOf(*table, row);
    if (!server_type) continue;  // the table lacks the key (its check names it)
    // An info with nType 0 updates every row that gets this far. With nType 5, for example, only
    // rows whose server type is 5 go on, and the other pages keep their data.
    if (info.nType != 0 && info.nType != *server_type) continue;
    // Stays empty when the message has no sub-record for this type. The page is then still stored,
    // and the empty record replaces the earlier one, unlike a refused sub-record, which changes
    // nothing.
    FestivalRecordPtr record;
    if (info.tData) {
      if (auto it = info.tData->find(*server_type); it != info.tData->end()) {
        std::optional<FestivalRecordPtr> decoded = DecodeSubRecord(view, row.page_type, *server_type, it->second);
        if (!decoded) continue;  // refused: the page keeps what it had
        record = std::move(*decoded);
      }
    }
    // Must run before the store call, because a gift-buy row replaces the record here and the next
    // step moves it away.
    RunRowExtra(row, record, info);
    data->SetCommonNewActivityTypeData(name, row.page_type, std::move(record), ConfigOf(table, row));
  }
}

std::optional<FestivalRecordPtr> CommonNewActivityCtrl::DecodeSubRecord(int view, int page_type, int server_type,
                                                                       const FestivalSubRecord& raw) {
  const FestivalPageKind* kind = kinds_->Find(page_type);
  if (!kind || !kind->decode) {
    // The insert succeeds only the first time, so the line is logged once per page kind, whichever
    // window brings it.
    if (undecoded_logged_.insert(page_type).second)
      Log("festival record of page kind ", kinds_->Name(page_type),
          " stored without a record: the kind has no record type yet");
    // An empty record still counts as a result, so the caller stores the page. Returning nullopt
    // here would make it skip the page as refused.
    return FestivalRecordPtr{};
  }
  std::string reason;
  FestivalRecordPtr record = kind->decode(raw.bytes, reason);
  if (!record) {
    ErrorLog("festival record refused: ", FestivalViewName(view), " ", kinds_->Name(page_type), " (server type ",
             server_type, "): ", reason);
    return std::nullopt;
  }
  return record;
}

void CommonNewActivityCtrl::RunRowExtra(const FestivalPageRow& row, FestivalRecordPtr& record,
                                        const FestivalInfoFields& info) {
  // Each case asks for its own record type. An empty record or one of another type yields null,
  // and the step is skipped without an error.
  switch (row.extra) {
    case FestivalRowExtra::None:
      return;
    case FestivalRowExtra::HewTree:
      if (const auto* r = record.As<FestivalHewTreeRecord>()) {
        std::vector<ExploreRewardItem> items;
        for (const FestivalRareAward& a : r->tRareAwards) items.push_back({a.item_id, a.num, a.is_bind});
        OpenRareTips(std::move(items));
        // The draw index itself is the particle count here, so index 2 flies 2 particles. The two
        // hunts below pass it through PackParticles, where index 2 gives 3.
        if (r->bIsPlayEffect == 1) FlyDrawParticles(DrawIndex());
      }
      return;
    case FestivalRowExtra::QiXiXunbao:
      if (const auto* r = record.As<FestivalQixiXunbaoRecord>()) {
        OpenRareTipsOfIds(r->tRareAwards);
        if (r->bIsPlayEffect == 1) FlyDrawParticles(PackParticles(DrawIndex()));
      }
      return;
    case FestivalRowExtra::Christmas:
      if (const auto* r = record.As<FestivalRareDrawRecord>()) {
        OpenRareTipsOfIds(r->tRareAwards);
        if (r->bIsPlayEffect == 1) FlyDrawParticles(PackParticles(DrawIndex()));
      }
      return;
    case FestivalRowExtra::FireworksCeremony:
      // Starts the show directly, without the scene check that NationalDayFireworks makes.
      if (const auto* r = record.As<FestivalFireworksCeremonyRecord>(); r && r->bIsFire == 1) ShowFireworksEffect();
      return;
    case FestivalRowExtra::GiftBuy:
      if (const auto* r = record.As<FestivalGiftBuyRecord>()) {
        // The record can only be read through this pointer, so the day is written into a copy that
        // then replaces it. The copy must be complete before the assignment, since r points into
        // the old record. A missing open day is stamped as 1.
        FestivalGiftBuyRecord stamped = *r;
        stamped.open_day = info.open_day.value_or(1);
        record = KindValuePtr::Make(std::move(stamped));
      }
      return;
  }
}

FestivalConfigPtr CommonNewActivityCtrl::ConfigOf(const std::shared_ptr<const FestivalServerTable>& table,
                                                  const FestivalPageRow& row) {
  // A row without a list key, or a table lacking that list, is a normal case and gives an empty
  // config without a log line.
  if (!table || !row.list_key || !table->HasList(row.list_key)) return {};
  const FestivalPageKind* kind = kinds_->Find(row.page_type);
  if (!kind || !kind->read_config) return {};
  // Only the first error is kept, so a badly formed list costs one log line per read and not one
  // per entry.
  std::optional<std::string> first_error;
  FestivalConfigPtr config = kind->read_config(table, row.list_key, first_error);
  if (first_error)
    ErrorLog("festival config refused: table ", table->name(), " list ", row.list_key, " as page kind ",
             kinds_->Name(row.page_type), ": ", *first_error);
  return config;
}

void CommonNewActivityCtrl::OnConsumeTurntableAwards(const SCConsumeTurntableAwards& msg) {
  // The awards travel inside the flush value and are not written to the store, so a later flush
  // does not bring them back.
  FlushView("openTurnTable", ViewValue::Map({{"nOpenAwards", ViewValue::Object(KindValuePtr::Make(msg.awards))}}));
}

std::shared_ptr<const FestivalServerTable> CommonNewActivityCtrl::TableOf(int view) {
  // A failed window stays failed for the life of this controller: ReSetData does not empty the
  // set. This spares a new load attempt and log line on each message or request.
  if (unloaded_.count(view)) return nullptr;
  std::shared_ptr<const FestivalServerTable> table = festival_host_views::TableOf(view);
  if (!table) {
    // Asked once: its window stores nothing from its info messages and sends no page requests.
    unloaded_.insert(view);
    const FestivalHostView* host = festival_host_views::Of(view);
    ErrorLog("festival table of ", FestivalViewName(view), " (", host && host->table ? host->table : "none",
             ") did not load: its info messages store nothing");
  }
  return table;
}

std::shared_ptr<const FestivalServerTable> CommonNewActivityCtrl::GetActConfigSpid(std::string_view name) {
  for (int view = 1; view <= kFestivalHostViews; ++view) {
    const FestivalHostView* host = festival_host_views::Of(view);
    // Goes through TableOf, so a host table asked for by name shares the same once-only failure
    // mark as the message handlers.
    if (host->table && name == host->table) return TableOf(view);
  }
  // These tables belong to no host window and have no failure mark, so LoadTable is called on each
  // request for them.
  for (const char* extra : festival_host_views::kFestivalExtraTables)
    if (name == extra) return festival_host_views::LoadTable(name);
  return nullptr;
}

std::optional<int> CommonNewActivityCtrl::GetTypeByCommonNewActivityView(int view, std::string_view view_name,
                                                                         int page_type) {
  const FestivalHostView* host = festival_host_views::Of(view);
  // The name must belong to the given window; a mismatch gives no type, and SendActivityProtocol
  // then sends nothing.
  if (!host || !host->handled || FestivalViewNumber(view_name) != view) return std::nullopt;
  if (page_type == 0) return 0;
  for (const FestivalPageRow& row : host->rows) {
    // The first row with this page type decides, and later rows with the same type are not
    // consulted.
    if (row.page_type != page_type) continue;
    switch (row.request) {
      case FestivalRequestKey::None:
        return std::nullopt;
      case FestivalRequestKey::Zero:
        return 0;
      case FestivalRequestKey::Same:
      case FestivalRequestKey::Other: {
        // Same sends the type under which the page's infos arrive, while Other reads a separate
        // key for requests. A page's request type can therefore differ from the type its info
        // carries.
        const char* key = row.request == FestivalRequestKey::Same ? row.type_key : row.request_key;
        const std::shared_ptr<const FestivalServerTable> table = TableOf(view);
        const std::optional<int64_t> value = table && key ? table->TypeKey(key) : std::nullopt;
        // A missing table, key or value gives nothing, and not 0, because 0 would address the
        // whole window.
        if (!value) return std::nullopt;
        return static_cast<int>(*value);
      }
    }
  }
  return std::nullopt;
}
