#pragma once
// The registration templates of the page kinds' columns. HEAVY HEADER (the message codec and
// the table reader): include it only in the file that registers a kind's columns, which is where
// that kind's decoder and config reader are compiled.
//
//   void RegisterDrawKinds(OtPageKinds& kinds) {
//     RegisterOtKind<51, MarbleConfig, MarbleFields>(kinds, "RegisterDrawKinds", {.build = &BuildMarble});
//     RegisterOtCounter(kinds, 51, "RegisterDrawKinds", &CountMarble);
//   }
//
// RegisterOtKind takes the kind's entry type from protocol/ot_entries.h (OtEntryOf); a kind
// whose entry type is not there yet registers OtNone in its place. Every entry type must have
// `std::optional<int32_t> nGear`, the gear the controller writes: a type without it does not
// compile here.
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "config/core/table_reader.h"
#include "config/server/act_server_table.h"
#include "game/common_ot_activity/ot_page_kinds.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"

// No entry type, no config type or no builder fields.
struct OtNone {};

template <class E>
concept OtEntryType = std::same_as<E, OtNone> || requires(E e) {
  { e.nGear } -> std::same_as<std::optional<int32_t>&>;
};

template <class Entry, class Config, class Fields>
struct OtKindTypes {
  // (args, entry or null, config or null) -> the record fields, or nothing.
  std::optional<Fields> (*build)(const OtBuildArgs&, const Entry*, const Config*) = nullptr;
  // Completes a decoded entry before it is stored (the arrival time of an online record).
  void (*on_receive)(Entry&) = nullptr;
  void (*on_stored)(const OtActivityInfo&) = nullptr;
  std::vector<int32_t> (*rebuild_items)(const OtActivityInfo&) = nullptr;
  bool entry_is_record = false;
};

namespace ot_kinds_detail {
template <class Config>
std::shared_ptr<const void> ReadConfigList(std::string_view json, std::string& error) {
  Config c{};
  // A config whose lists come in more than one shape reads itself.
  if constexpr (requires { Config::ReadJson(json, c, error); }) {
    if (!Config::ReadJson(json, c, error)) return nullptr;
  } else {
    simdjson::padded_string text(json);
    if (!table_reader::ReadText(text, c, error)) return nullptr;
  }
  return std::make_shared<const Config>(std::move(c));
}

// A whole-number member of an entry, given or not.
template <class T, class M>
std::optional<T> Whole(const M& member) {
  if constexpr (requires { member.has_value(); }) return member ? std::optional<T>(static_cast<T>(*member)) : std::nullopt;
  else return static_cast<T>(member);
}
}  // namespace ot_kinds_detail

// Fills the typed columns of kind `id` (entry, config, builder and its steps), once.
template <class Entry, class Config = OtNone, class Fields = OtNone>
  requires OtEntryType<Entry>
bool RegisterOtKindTypes(OtPageKinds& kinds, int id, std::string_view by, OtKindTypes<Entry, Config, Fields> t) {
  OtKindRow row;
  if constexpr (!std::is_same_v<Entry, OtNone>) {
    row.entry = KindType::Of<Entry>();
    row.decode = [on_receive = t.on_receive](const RawRecord& raw, std::optional<int32_t> gear,
                                             std::string& reason) -> KindValuePtr {
      auto e = std::make_shared<Entry>();
      if (!netcodec::DecodeRecord(raw, *e, reason)) return {};
      if (gear) e->nGear = gear;
      if (on_receive) on_receive(*e);
      return KindValuePtr::Share<Entry>(std::move(e));
    };
    row.empty_entry = [] { return KindValuePtr::Make<Entry>(Entry{}); };
    row.gear_of = [](const KindValuePtr& v) -> std::optional<int32_t> {
      const Entry* e = v.As<Entry>();
      return e ? e->nGear : std::nullopt;
    };
    if constexpr (requires(const Entry& e) { e.endTime; }) {
      row.end_time_of = [](const KindValuePtr& v) {
        const Entry* e = v.As<Entry>();
        return e ? ot_kinds_detail::Whole<int64_t>(e->endTime) : std::nullopt;
      };
    }
    if constexpr (requires(const Entry& e) { e.monsterFlag; }) {
      row.monster_flag_of = [](const KindValuePtr& v) {
        const Entry* e = v.As<Entry>();
        return e ? ot_kinds_detail::Whole<int32_t>(e->monsterFlag) : std::nullopt;
      };
    }
  }
  if constexpr (!std::is_same_v<Config, OtNone>) {
    row.config = KindType::Of<Config>();
    row.read_config = [](const std::shared_ptr<const ActServerTable>& table, std::string_view key,
                         std::optional<std::string>& first_error) -> KindValuePtr {
      ActServerTable::ListRead r = table->ReadList(key, &ot_kinds_detail::ReadConfigList<Config>);
      first_error = std::move(r.error);
      if (!r.value) return {};
      return KindValuePtr::Share(std::shared_ptr<const Config>(table, static_cast<const Config*>(r.value.get())));
    };
  }
  if (t.build) {
    row.build = [build = t.build](const OtBuildArgs& a, const KindValuePtr& entry,
                                  const KindValuePtr& config) -> KindValuePtr {
      const Entry* e = nullptr;
      const Config* c = nullptr;
      if constexpr (!std::is_same_v<Entry, OtNone>) e = entry.As<Entry>();
      if constexpr (!std::is_same_v<Config, OtNone>) c = config.As<Config>();
      std::optional<Fields> f = build(a, e, c);
      return f ? KindValuePtr::Make<Fields>(std::move(*f)) : KindValuePtr();
    };
  }
  if constexpr (requires(const Fields& f) { std::map<int32_t, int32_t>(f.effect); }) {
    row.draw_effect = [](const OtActivityInfo& record) {
      const Fields* f = record.Fields<Fields>();
      return f ? std::map<int32_t, int32_t>(f->effect) : std::map<int32_t, int32_t>();
    };
  }
  if (t.on_stored) row.on_stored = t.on_stored;
  if (t.rebuild_items) row.rebuild_items = t.rebuild_items;
  row.entry_is_record = t.entry_is_record;
  return kinds.Fill(id, row, by);
}

// The shipped form: the kind's entry type is the one protocol/ot_entries.h lists for it.
template <int Kind, class Config = OtNone, class Fields = OtNone>
bool RegisterOtKind(OtPageKinds& kinds, std::string_view by,
                    OtKindTypes<std::conditional_t<std::is_void_v<typename OtEntryOf<Kind>::type>, OtNone,
                                                   typename OtEntryOf<Kind>::type>,
                                Config, Fields>
                        t) {
  using Entry =
      std::conditional_t<std::is_void_v<typename OtEntryOf<Kind>::type>, OtNone, typename OtEntryOf<Kind>::type>;
  return RegisterOtKindTypes<Entry, Config, Fields>(kinds, Kind, by, std::move(t));
}

// Fills the red-dot counter of kind `id`, with what else its count follows.
inline bool RegisterOtCounter(OtPageKinds& kinds, int id, std::string_view by,
                              std::function<std::optional<int>(const OtActivityInfo&, const std::string&)> count,
                              uint32_t recount_on = 0) {
  OtKindRow row;
  row.count = std::move(count);
  row.recount_on = recount_on;
  return kinds.Fill(id, row, by);
}

// Fills the page factory of kind `id`.
inline bool RegisterOtPage(
    OtPageKinds& kinds, int id, std::string_view by,
    std::function<OtPagePtr(const std::string&, int, const OtTabRow&)> make) {
  OtKindRow row;
  row.make_page = std::move(make);
  return kinds.Fill(id, row, by);
}
