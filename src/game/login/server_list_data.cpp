/*
 * Filters the servers of a sign-in reply and then groups, looks up and selects among those left.
 * Both groupings are built on first request and kept until the next LoadServerList, which drops
 * them together with the selected records. OnFlushRecommond has to run before the recommended and
 * last-login picks, which do nothing while their record is null. UpdateDefaultServerLayoutView can
 * raise the stored ids, so it changes what a later OnFlushRecommond finds. The two groupings share
 * login_sever_group_, and building either may overwrite it.
 */
#include "game/login/server_list_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>

#include "base/log.h"
#include "base/strings.h"
#include "game/common/res_path.h"
#include "game/login/login_controller.h"

namespace {

// A whole number from a text that is one, nothing otherwise.
std::optional<int64_t> ParseWhole(std::string_view s) {
  int64_t v = 0;
  if (s.empty()) return std::nullopt;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be consumed: "12" gives 12, while "12a" and a number too large for 64 bits
  // give nothing.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// A stored share value read as a number; `fallback` when it is not one.
int NumberOr(const ShareValue& v, int fallback) {
  if (const auto* i = std::get_if<int64_t>(&v)) return static_cast<int>(*i);
  // A fraction is cut off, so 7.9 becomes 7; infinity and NaN take the fallback.
  if (const auto* d = std::get_if<double>(&v)) return std::isfinite(*d) ? static_cast<int>(*d) : fallback;
  if (const auto* s = std::get_if<std::string>(&v)) {
    auto n = ParseWhole(*s);
    return n ? static_cast<int>(*n) : fallback;
  }
  return fallback;
}

// Unset means no value or an empty text. A stored 0 counts as set.
bool IsUnset(const ShareValue& v) {
  if (std::holds_alternative<std::monostate>(v)) return true;
  const auto* s = std::get_if<std::string>(&v);
  return s && s->empty();
}

// Puts each server at the front of the current group and each full group at the front of the
// list: the groups run newest first and each lists its servers newest first.
class GroupWalker {
 public:
  // A size of zero or less is treated as 1.
  explicit GroupWalker(int size) : size_(std::max(1, size)) {}
  // True when the group just became full.
  bool Add(const ServerRecord* r) {
    // With size 3 and keys 1 to 7 added in order, the full groups are 3 2 1 and 6 5 4, and 7 stays
    // open for the caller to take at the end.
    current_.insert(current_.begin(), r);
    return static_cast<int>(current_.size()) >= size_;
  }
  bool HasOpen() const { return !current_.empty(); }
  // Leaves an empty group behind, ready for the next servers.
  ServerGroup Take() { return std::exchange(current_, {}); }

 private:
  int size_;
  ServerGroup current_;
};

}  // namespace

std::string ServerStatusDotImage(int status) {
  bool open = status == ServerStatus::NewServer || status == ServerStatus::HotServer;
  return ResPath::GetFLogin(open ? "img_002" : "img_003");
}

std::string ServerStatusFlagImage(int status) {
  switch (status) {
    case ServerStatus::NewServer: return ResPath::GetFLogin("img_005");
    case ServerStatus::NoOpenServer: return ResPath::GetFLogin("img_017");
    case ServerStatus::TestServer:
    case ServerStatus::pauseServer: return ResPath::GetFLogin("img_018");
    case ServerStatus::HotServer: break;
  }
  // Reached by HotServer and by a status that has no case above.
  return ResPath::GetFLogin("img_004");
}

void LoginServerList::LoadServerList(const LoadServerListArgs& args) {
  Log("Login::LoadServerList ");
  // A null info is replaced by an empty one, so the rest of the load can read it without a test.
  info_ = args.info ? args.info : std::make_shared<ServerInfo>();
  sdk_ = args.sdk;
  is_new_player_ = args.is_new_player;
  // Records of the previous info are gone with it.
  cur_server_data_ = tj_server_data_ = last_server_data_ = nullptr;
  flat_.reset();
  accordion_.reset();

  int recommended = RecommendedServerId(*info_);
  server_info_ = Info{};
  // An unset server means the recommended one, with last_line left at 0. A stored text that is not
  // a number gives server 1 instead.
  if (IsUnset(args.stored_server)) {
    server_info_.last_server = recommended;
  } else {
    server_info_.last_server = NumberOr(args.stored_server, 1);
    // A missing line becomes 0, which matches any line later; an unreadable one becomes 1.
    server_info_.last_line = std::holds_alternative<std::monostate>(args.stored_line) ? 0 : NumberOr(args.stored_line, 1);
  }
  server_info_.recommend_server = recommended;
  int offset = EffectiveServerOffset(info_->server_offset);
  bool test_account = args.plat_account_type == kTestAccountType;
  // A test account keeps every server. Others lose those with flag 4 and those up to the offset:
  // with offset 100, id 100 is dropped and 101 stays. The pointers aim into info_, which is held
  // for as long as they are used.
  for (const ServerRecord& r : info_->server_list)
    if (test_account || (r.flag != 4 && r.id > offset)) server_info_.server_list.push_back(&r);
}

const std::vector<ServerGroup>& LoginServerList::GetSecSeverListData() {
  if (!flat_) BuildFlat();
  return *flat_;
}

const ServerGroup* LoginServerList::GetSecSeverListData(int index) {
  const auto& groups = GetSecSeverListData();
  if (index < 1 || index > static_cast<int>(groups.size())) return nullptr;
  return &groups[index - 1];
}

// Ordinary servers are walked from the oldest, so only the newest group can be short: 23 servers
// in tens give groups of 3, 10 and 10, newest first.
void LoginServerList::BuildFlat() {
  std::vector<const ServerRecord*> ordinary, test;
  // Ids from 2000 up go to the test group.
  for (const ServerRecord* r : server_info_.server_list) (r->id < 2000 ? ordinary : test).push_back(r);
  std::stable_sort(ordinary.begin(), ordinary.end(), [](auto* a, auto* b) { return a->key_id < b->key_id; });
  // These are sorted newest first at once because they do not pass through the walker, which
  // reverses the order of the others.
  std::stable_sort(test.begin(), test.end(), [](auto* a, auto* b) { return a->key_id > b->key_id; });
  if (sdk_.login_server_group && *sdk_.login_server_group > 0) login_sever_group_ = *sdk_.login_server_group;

  std::deque<ServerGroup> groups;
  GroupWalker walker(login_sever_group_);
  for (const ServerRecord* r : ordinary)
    if (walker.Add(r)) groups.push_front(walker.Take());
  if (walker.HasOpen()) groups.push_front(walker.Take());
  if (!test.empty()) groups.push_back(std::move(test));
  flat_.emplace(std::make_move_iterator(groups.begin()), std::make_move_iterator(groups.end()));
}

// All three must hold: accordion settings are present, their hide flag is 1, and the player is
// marked new.
bool LoginServerList::HideOld() const {
  return sdk_.accordion && sdk_.accordion->nIsHideOldBigServer == 1 && is_new_player_ == 1;
}

const std::vector<AccordionRow>& LoginServerList::GetSecSeverListDataByAccordion() {
  if (!accordion_) BuildAccordion();
  return *accordion_;
}

const ServerGroup* LoginServerList::GetSecSeverListDataByAccordion(int row, int child) {
  const auto& rows = GetSecSeverListDataByAccordion();
  if (row < 1 || row > static_cast<int>(rows.size())) return nullptr;
  const auto& children = rows[row - 1].child;
  if (child < 1 || child > static_cast<int>(children.size())) return nullptr;
  return &children[child - 1].servers;
}

// Splits the ordinary servers into two rows after the first nStartIndex of them. With groups of
// 10, a start index of 15 and 32 servers, row 1 gets servers 1 to 10 and 11 to 15, and row 2 gets
// 16 to 25 and 26 to 32. Rows and groups are put in at the front, so the newest come first.
void LoginServerList::BuildAccordion() {
  AccordionServerArgs args;
  if (sdk_.accordion) args = *sdk_.accordion;
  else args.smallGroupNum = login_sever_group_;
  login_sever_group_ = args.smallGroupNum;
  std::vector<const ServerRecord*> ordinary;
  for (const ServerRecord* r : server_info_.server_list)
    if (r->id < 2000) ordinary.push_back(r);
  std::stable_sort(ordinary.begin(), ordinary.end(), [](auto* a, auto* b) { return a->key_id < b->key_id; });

  std::deque<AccordionRow> rows;
  AccordionRow row{1, {}};
  GroupWalker walker(login_sever_group_);
  auto close_group = [&] { row.child.insert(row.child.begin(), AccordionGroup{row.nGroupIndex, walker.Take()}); };
  int n = 0;
  for (const ServerRecord* r : ordinary) {
    ++n;
    if (walker.Add(r)) close_group();
    // The count starts at 1, so a start index of 0 or one beyond the number of servers never
    // matches and everything stays in row 1.
    if (n == args.nStartIndex) {
      // The open group is closed even if short, so that no group spans both rows.
      if (walker.HasOpen()) close_group();
      rows.push_front(std::move(row));
      // The number is read from the stored row because the local one has just been moved from.
      row = AccordionRow{rows.front().nGroupIndex + 1, {}};
    }
  }
  if (walker.HasOpen()) close_group();
  // With exactly nStartIndex servers the second row is empty and is left out.
  if (!row.child.empty()) rows.push_front(std::move(row));
  // Newest first puts row 1 at position 1 here. A lone row is kept, so a new player still has
  // servers to choose from.
  if (HideOld() && rows.size() >= 2) rows.erase(rows.begin() + 1);
  accordion_.emplace(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

const ServerRecord* LoginServerList::GetServerData(int id) const {
  for (const ServerRecord* r : server_info_.server_list)
    if (r->id == id) return r;
  return nullptr;
}

const ServerRecord* LoginServerList::UpdateDefaultServerLayoutView() {
  const auto& list = server_info_.server_list;
  if (list.empty()) return nullptr;
  const ServerRecord* found = nullptr;
  int line = server_info_.last_line;
  for (const ServerRecord* r : list) {
    if (r->id != server_info_.last_server) continue;
    if (r->line_id <= 0 || line <= 0 || line == r->line_id) {
      found = r;
      break;
    }
  }
  if (sdk_.accordion) {
    login_sever_group_ = sdk_.accordion->smallGroupNum;
    if (HideOld()) {
      int start = sdk_.accordion->nStartIndex;
      // With a start index of 50, a found server with key 50 is dropped, and a recommended or last
      // id of 12 becomes 51.
      if (found && found->key_id <= start) found = nullptr;
      if (server_info_.recommend_server <= start) server_info_.recommend_server = start + 1;
      if (server_info_.last_server <= start) server_info_.last_server = start + 1;
    }
  }
  // The fallback is the last server in the reply's order, not the one with the highest key.
  if (!found) found = list.back();
  cur_server_data_ = found;
  return found;
}

void LoginServerList::OnFlushRecommond() {
  const auto& list = server_info_.server_list;
  if (list.empty()) return;
  // An id that the filter removed or the reply never had also ends at the last server, so neither
  // record is null after this.
  auto find_or_last = [&](int id) {
    const ServerRecord* r = GetServerData(id);
    return r ? r : list.back();
  };
  tj_server_data_ = find_or_last(server_info_.recommend_server);
  last_server_data_ = find_or_last(server_info_.last_server);
  cur_server_data_ = last_server_data_;
}

const ServerGroup* LoginServerList::OnFlushAll(const ServerGroup* group) {
  if (!group || group->empty()) {
    Log("data is null");
    return nullptr;
  }
  return group;
}

void LoginServerList::OnAllServerListSelect(const ServerRecord* record) {
  if (!record) return;
  cur_server_data_ = record;
  last_button_image_ = "img_008";
  recommend_button_image_ = "img_007";
  // The pick came from the grid itself, so its selection has to stay.
  grid_selection_cleared_ = false;
}

void LoginServerList::OnTjServerListSelect() {
  if (!tj_server_data_) return;
  cur_server_data_ = tj_server_data_;
  last_button_image_ = "img_008";
  recommend_button_image_ = "img_006";
  // The pick came from a button, so the grid is asked to drop its own selection.
  grid_selection_cleared_ = true;
}

void LoginServerList::OnLastServerListSelect() {
  if (!last_server_data_) return;
  cur_server_data_ = last_server_data_;
  last_button_image_ = "img_006";
  recommend_button_image_ = "img_007";
  grid_selection_cleared_ = true;
}

std::optional<ServerAddress> LoginServerList::ReconnectTarget(std::string_view prev_server_id,
                                                              std::string_view cross_server_info) const {
  // A cross-server record that is set decides alone: "x##y##host##9000" gives host and port 9000,
  // and an unreadable one gives nothing instead of falling back to the previous server.
  if (!cross_server_info.empty()) {
    std::vector<std::string> f = Split(cross_server_info, "##");
    std::optional<int64_t> port = f.size() >= 4 ? ParseWhole(f[3]) : std::nullopt;
    // A record with fewer than four fields has no port, so the test stops before it touches the
    // third field.
    if (!port || f[2].empty() || *port <= 0 || *port > 65535) {
      ErrorLog("Login::ReconnectTarget unreadable cross-server record");
      return std::nullopt;
    }
    return ServerAddress{f[2], static_cast<int>(*port)};
  }
  // Only an empty previous id falls back to last_server; one that is not a number yields no
  // target.
  std::optional<int64_t> id =
      prev_server_id.empty() ? std::optional<int64_t>(server_info_.last_server) : ParseWhole(prev_server_id);
  const ServerRecord* r = id ? GetServerData(static_cast<int>(*id)) : nullptr;
  if (!r) return std::nullopt;
  return ServerAddress{r->ip, r->port};
}
