// The page store: storing, reading and counting pages.
#include "game/common_new_activity/common_new_activity_data.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "runtime/remind/remind_manager.h"

namespace {

// A developer message's way of naming an absent argument.
std::string ViewOrNil(std::string_view view_name) { return view_name.empty() ? std::string("nil") : std::string(view_name); }
std::string TypeOrNil(std::optional<int> page_type) { return page_type ? Str(*page_type) : std::string("nil"); }

// Does nothing while no controller exists, so a page can still be stored then; only the window
// event is dropped.
void FlushHostWindow(const std::string& key, const ViewValue& value) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->FlushView(key, value);
}

}  // namespace

CommonNewActivityData::CommonNewActivityData(const FestivalPageKinds& kinds, std::shared_ptr<const FestivalActCfg> pages)
    : Singleton(this, "[CommonNewActivityData]:Attempt to create singleton twice!"), kinds_(&kinds) {
  if (pages) {
    // A name that is not a host window's gives number 0 and is skipped. Window numbers index
    // pages_ directly, so its slot 0 stays empty.
    for (const auto& [view_name, entry] : *pages)
      if (const int view = FestivalViewNumber(view_name)) pages_[view] = ReadFestivalViewPages(view_name, entry, kinds);
  }
  // Host windows 1 to 27 for the function-opening gate; 24, the trailer's, is open while the
  // trailer period runs.
  for (int i = 1; i <= 27; ++i) {
    std::string view(FestivalViewName(i));
    if (i == 24) {
      fun_open_checks_.emplace_back(view, [this] { return IsOpenTrailer(); });
    } else {
      fun_open_checks_.emplace_back(view, std::vector<std::string>{},
                                    [this](const std::string& name, std::optional<int>) {
                                      // The open state is read when the check runs, not when it is
                                      // registered, so a later SetIsOpen changes the answer
                                      // without registering again.
                                      return CanShowResult{GetIsOpen(name), ""};
                                    });
    }
  }
}

CommonNewActivityData::~CommonNewActivityData() = default;

void CommonNewActivityData::SetCommonNewActivityTypeData(std::string_view view_name, std::optional<int> page_type,
                                                         FestivalRecordPtr record, FestivalConfigPtr config) {
  const int view = FestivalViewNumber(view_name);
  // Window number 0 means an absent or unknown name. The page type is tested for presence only, so
  // a given type of 0 passes.
  if (!view || !page_type) {
    print(Str("error:[CommonNewActivityData:SetCommonNewActivityTypeData] Attemp to ", ViewOrNil(view_name), " or ",
              TypeOrNil(page_type), " is nil !"));
    return;
  }
  const int type = *page_type;
  const FestivalPageKind* kind = kinds_->Find(type);
  // Runs before any of the kind's functions see the record. An absent record, a page type without
  // a kind and a kind that names no record type all pass unchecked.
  if (kind && record && kind->record && !(record.type() == kind->record)) {
    ErrorLog("[CommonNewActivityData] the record for ", view_name, " page ", kinds_->Name(type),
             " is of another kind's type; not stored");
    return;
  }
  // The entry number is 0 until the record is stored below, so the spin function sees no number of
  // a stored entry.
  FestivalCall call{view_name, type, 0, this};

  // A draw answer: the shown wheel turns to the won slot. The page keeps showing what it
  // showed, unless its kind stores the answer too.
  if (kind && kind->spin && record) {
    // An empty result means the record is no draw answer, and it is stored like any other. With a
    // slot and no spin_goes_on, the return below leaves the entry, its number and the red dot as
    // they were.
    if (std::optional<int> slot = kind->spin(call, record, config)) {
      FlushHostWindow("trunTable", ViewValue::Map({{"nIndex", *slot}}));
      if (!kind->spin_goes_on) return;
    }
  }

  Entry& entry = all_activity_data[Key{view, type}];
  // The counter is raised before use, so the first store gets 1, the next store of any page 2, and
  // 0 is left to mean never stored. Record and config are copied rather than moved because the
  // steps below still read them.
  entry = Entry{record, config, ++entry_count_};
  call.entry = entry.number;
  // Counted before the window events and the reminder, so whatever reads the count in response to
  // them finds the new one.
  RecountRemind(view, view_name, type, record, config);

  if (kind && record) {
    // Popup and after_store run once the entry is in place, so through the call they can read the
    // new entry and its number. A null award list opens nothing.
    if (kind->popup) {
      if (KindValuePtr awards = kind->popup(call, record, config))
        FlushHostWindow("openTurnTable", ViewValue::Map({{"nOpenAwards", ViewValue::Object(std::move(awards))}}));
    }
    if (kind->after_store) kind->after_store(call, record, config);
  }
  FlushHostWindow("all", ViewValue::List({"all"}));
  DoRemindOf(view_name, type);
}

FestivalPageRecord CommonNewActivityData::GetCommonNewActivityTypeData(std::string_view view_name,
                                                                       std::optional<int> page_type) const {
  if (!page_type) {
    print(Str("error:[CommonNewActivityData:GetCommonNewActivityTypeData] Attemp to ", TypeOrNil(page_type),
              "  is nil !"));
    return {};
  }
  const Entry* entry = GetEntry(view_name, *page_type);
  // Stands in for a page never stored: the builder still runs, with an absent record and config
  // and entry number 0, so it must accept those. An unknown window name also ends here, since
  // nothing is stored under window 0.
  static const Entry kEmpty;
  const Entry& e = entry ? *entry : kEmpty;
  return GetHanleData(view_name, *page_type, e.actData, e.sever_config, e.number);
}

FestivalPageRecord CommonNewActivityData::GetHanleData(std::string_view view_name, int page_type,
                                                       const FestivalRecordPtr& record, const FestivalConfigPtr& config,
                                                       uint64_t entry) const {
  const FestivalPageKind* kind = kinds_->Find(page_type);
  if (!kind || !kind->build) return {};
  return kind->build(FestivalCall{view_name, page_type, entry, this}, record, config);
}

// Later stores of other pages leave the returned pointer valid, as unordered_map keeps its
// elements in place; a new store of the same page changes what it points to.
const CommonNewActivityData::Entry* CommonNewActivityData::GetEntry(std::string_view view_name, int page_type) const {
  auto it = all_activity_data.find(Key{FestivalViewNumber(view_name), page_type});
  return it == all_activity_data.end() ? nullptr : &it->second;
}

void CommonNewActivityData::SetCommonNewActivityRemindNum(std::string_view view_name, std::optional<int> page_type,
                                                          const FestivalRecordPtr& record,
                                                          const FestivalConfigPtr& config) {
  const int view = FestivalViewNumber(view_name);
  if (!view) {
    print(Str("error:[CommonNewActivityData:SetCommonNewActivityRemindNum] Attemp to ", ViewOrNil(view_name),
              "  is nil !"));
    return;
  }
  // Unlike an absent window name, an absent page type is passed over without a message.
  if (page_type) RecountRemind(view, view_name, *page_type, record, config);
}

void CommonNewActivityData::RecountRemind(int view, std::string_view view_name, int page_type,
                                          const FestivalRecordPtr& record, const FestivalConfigPtr& config) {
  const FestivalPageKind* kind = kinds_->Find(page_type);
  if (!kind || !kind->count) return;
  // The counter is given entry number 0 even during a store, so it must work from the record and
  // config, not from the number.
  remind_name[Key{view, page_type}] = kind->count(FestivalCall{view_name, page_type, 0, this}, record, config);
}

int CommonNewActivityData::GetCommonNewActivityRemindNum(std::string_view view_name, int page_type) const {
  auto it = remind_name.find(Key{FestivalViewNumber(view_name), page_type});
  // A page never counted reads 0, the same as one counted with nothing to show.
  return it == remind_name.end() ? 0 : it->second;
}

void CommonNewActivityData::SetCommonNewActivityGobalData(std::string_view view_name, const std::string& key,
                                                          ViewValue value) {
  const int view = FestivalViewNumber(view_name);
  if (!view) {
    print(Str("error:[CommonNewActivityData:SetCommonNewActivityGobalData] Attemp to ", ViewOrNil(view_name),
              "  is nil !"));
    return;
  }
  // The first value set for a window creates its table; later calls add to it.
  gobal_activity_data[view].Set(key, std::move(value));
}

const ViewValue* CommonNewActivityData::GetCommonNewActivityGobalData(std::string_view view_name) const {
  auto it = gobal_activity_data.find(FestivalViewNumber(view_name));
  return it == gobal_activity_data.end() ? nullptr : &it->second;
}

void CommonNewActivityData::DoRemindOf(std::string_view view_name, int page_type) {
  const int view = FestivalViewNumber(view_name);
  // A pair without a registered name is dropped here, so a store may call this for any page type.
  // For type 13 the name passed on is the window name followed by "_13".
  if (!RemindManager::Instance || !IsFestivalRemindName(view, page_type)) return;
  RemindManager::Instance->DoRemind(FormatText("%s_%s", view_name, page_type));
}
