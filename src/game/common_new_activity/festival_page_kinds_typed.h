#pragma once
// The typed decode and config-read columns of the festival page kinds. HEAVY HEADER (the message
// codec and the table reader): include it only in a file that fills a kind with a record or a
// config type (FillFestivalKind), which is where that kind's decoder and reader are compiled; a
// file that fills one without it does not link.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "config/core/table_reader.h"
#include "config/server/act_server_table.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "runtime/net/msg_codec.h"

namespace festival_kinds_detail {
// A list's JSON text read into Config with the table reader (unknown keys ignored, absent keys
// defaulted, a wrong kind failing with its path); an empty list reads as the empty config, which
// is what a table holds for a page whose content is not shipped yet.
template <class Config>
std::shared_ptr<const void> ReadConfigList(std::string_view json, std::string& error) {
  Config c{};
  if (json != "[]") {
    simdjson::padded_string text(json);
    if (!table_reader::ReadText(text, c, error)) return nullptr;
  }
  return std::make_shared<const Config>(std::move(c));
}
}  // namespace festival_kinds_detail

template <class Record>
KindValuePtr FestivalDecodeRecord(const std::string& bytes, std::string& reason, FestivalRecordDecode::Generic on_receive) {
  Record r{};
  if (!netcodec::DecodeBody(std::string_view(bytes), r, reason)) return {};
  if (on_receive) reinterpret_cast<void (*)(Record&)>(on_receive)(r);
  return KindValuePtr::Make<Record>(std::move(r));
}

template <class Config>
KindValuePtr FestivalReadConfig(const std::shared_ptr<const ActServerTable>& table, std::string_view key,
                                std::optional<std::string>& first_error) {
  ActServerTable::ListRead r = table->ReadList(key, &festival_kinds_detail::ReadConfigList<Config>);
  first_error = std::move(r.error);
  if (!r.value) return {};
  // The config keeps its loaded table alive.
  return KindValuePtr::Share(std::shared_ptr<const Config>(table, static_cast<const Config*>(r.value.get())));
}
