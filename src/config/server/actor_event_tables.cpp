/*
 * Defines the quest-chain, exchange, item-conversion and mail globals and registers a loader for
 * each. Three of the tables are moved from the file struct into their global as read. The other
 * two pass through a Define function first: the quest chains have their row ids brought in line
 * with the keys, and the mails have their language references turned into text. QuestChainOfFuben
 * then looks up the finished quest-chain table.
 */
#include "config/server/actor_event_tables.h"

#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"
#include "config/server/lang_ref.h"

// The globals the header declares.
TableGlobal<AcceptQuestTable> AcceptQuestCfg{ServerModule(server_path::kAcceptQuestCfg)};
TableGlobal<ExChangeCircleTable> ExChangeCircle{ServerModule(server_path::kExChangeCircle)};
// The module path and the global have different names here, so neither can be derived from the
// other.
TableGlobal<ExchangeAwardTable> ExchangeAward{ServerModule(server_path::kExChangeStarBeads)};
TableGlobal<ItemConvertExpTable> ItemConvertExpCfg{ServerModule(server_path::kItemConvertExpCfg)};
TableGlobal<MailInfoTable> mailInfoCfg{ServerModule(server_path::kMailInfoCfg)};

namespace {

struct AcceptQuestFile {
  AcceptQuestTable AcceptQuestCfg;
  FIELDS(AcceptQuestCfg)
};
struct ExChangeCircleFile {
  ExChangeCircleTable ExChangeCircle;
  FIELDS(ExChangeCircle)
};
struct ExchangeAwardFile {
  ExchangeAwardTable ExchangeAward;
  FIELDS(ExchangeAward)
};
struct ItemConvertExpFile {
  ItemConvertExpTable ItemConvertExpCfg;
  FIELDS(ItemConvertExpCfg)
};

// A mail as the file holds it, with title and desc still language references. DefineMailInfo
// copies it field by field into MailInfoRow, so a new field must be added here, to FIELDS and to
// that copy.
struct MailInfoFileRow {
  int32_t id = 0;
  std::string sender;
  int32_t opendays = 0;
  int32_t mergedays = 0;
  int32_t level = 0;
  int32_t cricle = 0;
  MailSendTime sendtime;
  int32_t interval = 0;
  int32_t times = 0;
  LangRef title;
  LangRef desc;
  AwardList rewards;
  FIELDS(id, sender, opendays, mergedays, level, cricle, sendtime, interval, times, title, desc, rewards)
};
struct MailInfoFile {
  std::vector<MailInfoFileRow> mailInfoCfg;
  FIELDS(mailInfoCfg)
};

// Ensures that a row found by its key carries the same FubenID. A row under key 7 with FubenID 9
// is logged and becomes 7; it is corrected rather than dropped.
void DefineAcceptQuest(const std::string& path, AcceptQuestFile&& f) {
  for (auto& [key, row] : f.AcceptQuestCfg) {
    if (row.FubenID != key) {
      ErrorLog("[ServerConfig] ", path, ": row ", key, " carries FubenID ", row.FubenID, "; the row's key is used");
      row.FubenID = key;
    }
  }
  AcceptQuestCfg = std::make_shared<const AcceptQuestTable>(std::move(f.AcceptQuestCfg));
}

// Builds the finished rows in file order in a local table and sets the global once at the end, so
// the global never holds a half-converted list.
void DefineMailInfo(const std::string& path, MailInfoFile&& f) {
  MailInfoTable rows;
  rows.reserve(f.mailInfoCfg.size());
  for (MailInfoFileRow& r : f.mailInfoCfg) {
    MailInfoRow m;
    m.id = r.id;
    // The loop variable is a mutable reference, so strings and rewards can be moved out of the
    // file row. The id is a plain integer and remains usable for the messages below.
    m.sender = std::move(r.sender);
    m.opendays = r.opendays;
    m.mergedays = r.mergedays;
    m.level = r.level;
    m.cricle = r.cricle;
    m.sendtime = r.sendtime;
    m.interval = r.interval;
    m.times = r.times;
    // A missing text leaves the mail with an empty one; the mail itself is kept.
    m.title = ResolveLangRef(r.title, Str(path, ": mail ", r.id, " title"));
    // The second argument names the module path, the mail id and the field, so a report made with
    // it can point to the exact text.
    m.desc = ResolveLangRef(r.desc, Str(path, ": mail ", r.id, " desc"));
    m.rewards = std::move(r.rewards);
    rows.push_back(std::move(m));
  }
  mailInfoCfg = std::make_shared<const MailInfoTable>(std::move(rows));
}

}  // namespace

// Null means either that the table is not loaded or that it has no row for this id. The pointer
// leads into the table the global holds and does not keep it alive, so fetch it again after a
// reload instead of storing it.
const AcceptQuestRow* QuestChainOfFuben(int32_t fuben_id) {
  if (!AcceptQuestCfg) return nullptr;
  auto it = AcceptQuestCfg->find(fuben_id);
  return it == AcceptQuestCfg->end() ? nullptr : &it->second;
}

void RegisterActorEventTables(ModuleRegistry& registry) {
  RegisterGlobals<AcceptQuestFile>(registry, ServerModule(server_path::kAcceptQuestCfg), DefineAcceptQuest);
  RegisterGlobals<ExChangeCircleFile>(registry, ServerModule(server_path::kExChangeCircle),
                                      [](const std::string&, ExChangeCircleFile&& f) {
                                        // The file struct is handed over as an rvalue, so the
                                        // table is moved rather than copied; the struct must not
                                        // be read afterwards.
                                        ExChangeCircle = std::make_shared<const ExChangeCircleTable>(std::move(f.ExChangeCircle));
                                      });
  RegisterGlobals<ExchangeAwardFile>(registry, ServerModule(server_path::kExChangeStarBeads),
                                     [](const std::string&, ExchangeAwardFile&& f) {
                                       ExchangeAward = std::make_shared<const ExchangeAwardTable>(std::move(f.ExchangeAward));
                                     });
  RegisterGlobals<ItemConvertExpFile>(registry, ServerModule(server_path::kItemConvertExpCfg),
                                      [](const std::string&, ItemConvertExpFile&& f) {
                                        ItemConvertExpCfg =
                                            std::make_shared<const ItemConvertExpTable>(std::move(f.ItemConvertExpCfg));
                                      });
  RegisterGlobals<MailInfoFile>(registry, ServerModule(server_path::kMailInfoCfg), DefineMailInfo);
}
