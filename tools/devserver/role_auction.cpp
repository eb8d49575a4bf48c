/*
 * Keeps timed listings in one list and answers queries, bids, purchase checks and price changes
 * over it. Starting loads the item and tier tables, then Make builds each listing and gives it the
 * series number by which later calls find it. Listings past their end time stay in the list;
 * Query, Bid and CheckBuy compare that time with now to pass them over. Scores are not held here:
 * Bid returns the new amounts and CheckBuy only tests, so the caller applies scores, calls Remove
 * for a sold listing and stores the trade with Keep.
 */
#include "role_auction.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <tuple>
#include <stdexcept>

#include "config/server/consignment_tables.h"
#include "frame.h"
#include "server_table.h"

namespace {

constexpr int kEquipTypeLimit = 100;  // item types below it are equipment
constexpr int kCircleCond = 7;

std::map<int, AuctionHouse::ItemInfo> LoadItems(const std::string& assets_dir) {
  std::map<int, AuctionHouse::ItemInfo> out;
  if (assets_dir.empty()) return out;  // a scenario's check reads no table
  std::ifstream in(assets_dir + "/scripts/config/item/StdItems.json");
  // Parsing without exceptions yields a discarded value for a missing or malformed file, so the
  // one object check below covers both.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    std::fprintf(stderr, "devserver: the auction house found no item table under %s\n", assets_dir.c_str());
    return out;
  }
  for (const auto& [key, row] : doc.items()) {
    if (!row.is_object()) continue;
    AuctionHouse::ItemInfo i;
    i.type = row.value("type", 0);
    i.pos = row.value("nGodDemonType", 0);
    i.fixed = row.value("dealMaxPrice", int64_t{0});
    i.step = row.value("onceAddPrice", int64_t{0});
    i.deal_type = row.value("dealType", 0);
    i.deal_price = row.value("dealPrice", int64_t{0});
    // The circle stays 0 when no condition of that kind exists; with several, the last one wins.
    if (auto c = row.find("conds"); c != row.end() && c->is_array())
      for (const auto& cond : *c)
        if (cond.is_object() && cond.value("cond", 0) == kCircleCond) i.circle = cond.value("value", 0);
    // Keyed by the row's own id, not by the key it has in the document.
    out[row.value("id", 0)] = i;
  }
  return out;
}

// The zhuan of the watch setting's tier rows after "全部", from the shipped filter table.
std::vector<int> LoadTiers(const std::string& assets_dir) {
  // Row order must be kept, because Watches uses the row number in a setting as an index into this
  // list.
  std::vector<int> out;
  ConsignmentConfigTable table;
  if (!assets_dir.empty() &&
      devserver::ReadServerTable(assets_dir, server_path::kConsignmentConfig, "ConsignmentConfig", table))
    for (const ConsignZhuanRow& row : table.ZhuanList) out.push_back(row.zhuan);
  // Keeps tier rows 1 to 3 usable when the table is absent, unreadable or empty.
  if (out.empty()) out = {1, 2, 3};
  return out;
}

// Seconds count from the moment the house is started, and bidder 0 means nobody has bid.
struct Default {
  int market, item;
  int64_t count, price, seconds, seller, bidder;
};
// Prices and times spread so each sort gives its own order.
constexpr Default kDefaults[] = {
    {0, 5451, 1, 100, 3600, 900101, 0},  {0, 5452, 2, 80, 5400, 900102, 0},
    {0, 5451, 1, 150, 1800, AuctionHouse::kFirstRole, 0},
    {0, 5451, 3, 330, 7200, 900103, 900104}, {0, 11041, 1, 300, 9000, 900105, 0}, {0, 12041, 1, 600, 2700, 900106, 0},
    {0, 13041, 1, 900, 6300, 900107, 0}, {0, 14041, 1, 1200, 4500, 900108, 0}, {0, 5451, 2, 210, 8100, 900109, 0},
    {0, 5452, 1, 60, 9900, 900110, 0},  {0, 5451, 1, 120, 10800, 900111, 0}, {0, 5452, 4, 200, 11700, 900112, 0},
    {1, 5451, 1, 90, 3000, 900121, 0},  {1, 11041, 1, 280, 6000, 900122, 0}, {1, 5452, 1, 40, 9000, 900123, 900124},
    {4, 5451, 2, 180, 4000, 900131, 0}, {4, 12041, 1, 550, 8000, 900132, 0}, {4, 5452, 1, 70, 12000, 900133, 0},
};

// Only a missing key takes the fallback. A key with another kind of value throws with its path,
// such as auction.listings.price, and 5.0 is refused as well because it is stored as a float.
int64_t Int(const nlohmann::json& j, const char* key, int64_t fallback, const char* where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number_integer()) throw std::runtime_error(std::string(where) + "." + key + " is no whole number");
  return it->get<int64_t>();
}

}  // namespace

AuctionHouse AuctionHouse::Starting(const std::optional<nlohmann::json>& scenario, int64_t now_mini, double mini_scale,
                                    const std::string& assets_dir) {
  AuctionHouse h;
  h.items_ = LoadItems(assets_dir);
  h.tiers_ = LoadTiers(assets_dir);
  if (scenario && !scenario->is_object()) throw std::runtime_error("auction is not an object");
  // At least 1, since a page size of 0 would make every page empty.
  if (scenario) h.page_size_ = static_cast<int>(std::max<int64_t>(1, Int(*scenario, "page_size", 10, "auction")));
  // The presence of the key decides, so an empty list gives a house without listings instead of
  // the defaults.
  if (scenario && scenario->contains("listings")) {
    const nlohmann::json& rows = (*scenario)["listings"];
    if (!rows.is_array()) throw std::runtime_error("auction.listings is not a list");
    for (const auto& row : rows) h.listings_.push_back(h.Make(row, now_mini, mini_scale));
    return h;
  }
  for (const Default& d : kDefaults)
    h.listings_.push_back(h.Make({{"market", d.market}, {"item", d.item}, {"count", d.count}, {"price", d.price},
                                  {"seconds", d.seconds}, {"seller", d.seller}, {"bidder", d.bidder}},
                                 now_mini, mini_scale));
  return h;
}

// Every listing is made here, whether from defaults, scenario, control or a player's sale, so the
// limits on market, count and price hold for all of them at creation.
AuctionHouse::Listing AuctionHouse::Make(const nlohmann::json& row, int64_t now_mini, double mini_scale) {
  if (!row.is_object()) throw std::runtime_error("auction.listings holds a record that is not an object");
  Listing l;
  l.market = static_cast<int>(Int(row, "market", 0, "auction.listings"));
  if (l.market != 0 && l.market != 1 && l.market != 4) throw std::runtime_error("auction.listings.market is not 0, 1 or 4");
  l.rec.item.item_id = static_cast<int32_t>(Int(row, "item", 5451, "auction.listings"));
  l.rec.item.num = std::max<int64_t>(1, Int(row, "count", 1, "auction.listings"));
  // The counter only rises, so the series of a removed listing is not given out again in this
  // house.
  l.rec.item.series = next_series_++;
  l.rec.price = std::max<int64_t>(0, Int(row, "price", 100, "auction.listings"));
  // 3600 seconds at 10 units a second ends 36000 units after now. Zero or negative seconds make a
  // listing that has already ended.
  l.rec.sell_time = now_mini + static_cast<int64_t>(static_cast<double>(Int(row, "seconds", 3600, "auction.listings")) * mini_scale);
  l.rec.role_id = Int(row, "seller", 900100, "auction.listings");
  l.rec.bid_role_id = Int(row, "bidder", 0, "auction.listings");
  return l;
}

// An unknown id gives an all-zero record, which reads as no equipment, no fixed price, no bid step
// and not sellable.
AuctionHouse::ItemInfo AuctionHouse::Info(int item_id) const {
  auto it = items_.find(item_id);
  return it == items_.end() ? ItemInfo{} : it->second;
}

// The largest int64 marks a listing without a fixed price, so it sorts behind real prices in
// ascending order. Otherwise the table's price is per piece: 200 with a count of 3 gives 600.
int64_t AuctionHouse::FixedPrice(const ConsignItem& r) const {
  const ItemInfo i = Info(r.item.item_id);
  if (i.fixed <= 0 || i.fixed == kNoFixedPrice) return std::numeric_limits<int64_t>::max();
  return i.fixed * r.item.num;
}

// Filters into pointers, sorts them, then copies out one page. The pointers refer into listings_,
// which stays unchanged during the call.
SCConsignItemList AuctionHouse::Query(const nlohmann::json& f, int64_t now_mini, int64_t role) const {
  const int market = f.value("op_type", 0);
  const int kind = f.value("consign_type", 0);
  const int sort = f.value("sort_type", 0);
  const bool asc = f.value("is_asc", 0) != 0;
  const int grade = f.value("grade", 0);
  const int pos = f.value("equip_type", 0);
  const int64_t after = f.value("last_item_guid", int64_t{0});
  std::vector<const ConsignItem*> rows;
  for (const Listing& l : listings_) {
    if (l.rec.sell_time <= now_mini) continue;
    // The own bids and own listings: every market, every kind, no filter.
    if (market == 2 || market == 3) {
      // Bidder 0 stands for no bid, so without the role check an asker of 0 would match every
      // listing nobody has bid on.
      if ((market == 2 ? l.rec.bid_role_id : l.rec.role_id) == role && role != 0) rows.push_back(&l.rec);
      continue;
    }
    if (l.market != market) continue;
    const ItemInfo i = Info(l.rec.item.item_id);
    const bool equip = i.type > 0 && i.type < kEquipTypeLimit;
    // Kind 0 wants equipment and any other kind wants the rest, so the row is dropped when the two
    // answers differ.
    if ((kind == 0) != equip) continue;
    if (kind == 0 && pos > 0 && i.pos != pos) continue;
    if (kind == 0 && grade > 0 && i.circle != grade) continue;
    rows.push_back(&l.rec);
  }
  auto key = [&](const ConsignItem* r) {
    return sort == 1 ? r->price : sort == 2 ? FixedPrice(*r) : r->sell_time;
  };
  // Series are unique, so breaking ties by them, ascending in both directions, gives a fixed order
  // that paging can rely on.
  std::stable_sort(rows.begin(), rows.end(), [&](const ConsignItem* a, const ConsignItem* b) {
    if (key(a) != key(b)) return asc ? key(a) < key(b) : key(a) > key(b);
    return a->item.series < b->item.series;
  });
  SCConsignItemList out;
  out.op_type = market;
  out.is_add = after != 0 ? 1 : 0;
  size_t first = 0;
  if (after != 0) {
    // The cursor is searched in the freshly sorted rows. With 12 rows and pages of 10, the series
    // of the tenth row starts the next page at index 10 and yields 2 rows. A cursor no longer
    // among the rows yields an empty page.
    auto it = std::find_if(rows.begin(), rows.end(), [&](const ConsignItem* r) { return r->item.series == after; });
    first = it == rows.end() ? rows.size() : static_cast<size_t>(it - rows.begin()) + 1;
  }
  for (size_t i = first; i < rows.size() && out.list.size() < static_cast<size_t>(page_size_); ++i)
    out.list.push_back(*rows[i]);
  return out;
}

AuctionHouse::BidAnswer AuctionHouse::Bid(int64_t bidder, const nlohmann::json& f,
                                          const std::map<int64_t, int64_t>& scores_now, int64_t now_mini) {
  BidAnswer a;
  const int64_t series = f.value("item_guid", int64_t{0});
  // The default of -1 matches no price that Make or SetPrice stores, so a request without this
  // field is refused.
  const int64_t expect = f.value("expect_price", int64_t{-1});
  auto it = std::find_if(listings_.begin(), listings_.end(), [&](const Listing& l) { return l.rec.item.series == series; });
  SCConsignUpdateItem update;
  // An unknown series and an ended listing get the same answer, carrying only the series.
  if (it == listings_.end() || it->rec.sell_time <= now_mini) {
    a.refusal = "该拍品已下架";
    update.update_type = 0;
    update.item_guid = series;
    a.update_frame = Frame(update);
    return a;
  }
  ConsignItem& r = it->rec;
  update.update_type = 2;
  update.item_guid = series;
  const int64_t step = Info(r.item.item_id).step * r.item.num;
  // At price 330, count 3 and step 10, a first bid costs 330, while a bid over an earlier one
  // costs 360.
  const int64_t amount = r.bid_role_id != 0 ? r.price + step : r.price;
  auto score_of = [&](int64_t role) {
    auto s = scores_now.find(role);
    return s == scores_now.end() ? int64_t{0} : s->second;
  };
  // The first reason that applies is the one reported. Refusing the present top bidder also means
  // that the payer and the refunded role below are two different roles.
  if (r.role_id == bidder) a.refusal = "不能竞拍自己上架的物品";
  else if (r.bid_role_id == bidder) a.refusal = "您已是最高出价者";
  else if (expect != r.price) a.refusal = "拍品价格已变动，请重新出价";
  else if (score_of(bidder) < amount) a.refusal = "活动积分不足";
  if (a.refusal) {
    update.item = r;
    a.update_frame = Frame(update);
    return a;
  }
  // Saved before the record is overwritten, because the refund is the old price and not the new
  // amount.
  const int64_t earlier = r.bid_role_id;
  const int64_t earlier_paid = r.price;
  r.price = amount;
  r.bid_role_id = bidder;
  // These are new totals, not differences: a bidder with 500 who bids 110 over a bid of 100 ends
  // at 390, and the earlier bidder's score rises by 100.
  a.scores[bidder] = score_of(bidder) - amount;
  if (earlier != 0) a.scores[earlier] = score_of(earlier) + earlier_paid;
  update.item = r;
  a.update_frame = Frame(update);
  return a;
}

int AuctionHouse::Add(const nlohmann::json& fields, int64_t now_mini, double mini_scale) {
  // A body that is not an object counts as an empty one, so Make's fallbacks supply everything
  // except the seller.
  nlohmann::json row = fields.is_object() ? fields : nlohmann::json::object();
  if (!row.contains("seller")) row["seller"] = 900199;  // another seller than the player
  listings_.push_back(Make(row, now_mini, mini_scale));
  return listings_.back().market;
}

// ---------------------------------------------------------------------------------- trading

const AuctionHouse::Listing* AuctionHouse::Find(int64_t series) const {
  auto it = std::find_if(listings_.begin(), listings_.end(), [&](const Listing& l) { return l.rec.item.series == series; });
  return it == listings_.end() ? nullptr : &*it;
}

std::optional<AuctionHouse::Listing> AuctionHouse::Remove(int64_t series) {
  auto it = std::find_if(listings_.begin(), listings_.end(), [&](const Listing& l) { return l.rec.item.series == series; });
  if (it == listings_.end()) return std::nullopt;
  // Copied before the erase, which destroys the element and invalidates pointers from Find to it
  // and to those after it.
  Listing l = *it;
  listings_.erase(it);
  return l;
}

int64_t AuctionHouse::FixedPriceOf(int64_t series) const {
  const Listing* l = Find(series);
  // An unknown series gives the same marker as a listing without a fixed price.
  return l ? FixedPrice(l->rec) : std::numeric_limits<int64_t>::max();
}

// Changes nothing; the score is passed in by the caller, and the first failing test gives the
// reason.
std::optional<std::string> AuctionHouse::CheckBuy(int64_t buyer, int64_t series, int64_t expect, int64_t score,
                                                  int64_t now_mini) const {
  const Listing* l = Find(series);
  if (!l || l->rec.sell_time <= now_mini) return "该拍品已下架";
  if (l->rec.role_id == buyer) return "不能购买自己上架的物品";
  const int64_t fixed = FixedPrice(l->rec);
  // Tested before the comparison with expect, so that the marker value is not taken for a real
  // price.
  if (fixed == std::numeric_limits<int64_t>::max()) return "该拍品没有一口价";
  if (fixed != expect) return "拍品价格已变动，请重新购买";
  if (score < fixed) return "活动积分不足";
  return std::nullopt;
}

bool AuctionHouse::Sellable(int item_id) const {
  const ItemInfo i = Info(item_id);
  return i.deal_type == kScoreType && i.deal_price > 0;
}

size_t AuctionHouse::ListingsOf(int64_t seller) const {
  // Counts ended listings too, until Remove takes them out.
  return static_cast<size_t>(std::count_if(listings_.begin(), listings_.end(), [&](const Listing& l) { return l.rec.role_id == seller; }));
}

const AuctionHouse::Listing& AuctionHouse::List(int64_t seller, int item_id, int64_t count, bool guild, int64_t now_mini,
                                                double mini_scale) {
  // The deal price is per piece: 50 with a count of 4 lists at 200. Nothing is tested here;
  // Sellable and ListingsOf serve for checks beforehand.
  const int64_t price = Info(item_id).deal_price * count;
  listings_.push_back(Make({{"market", guild ? 1 : 0}, {"item", item_id}, {"count", count}, {"price", price},
                            {"seconds", kListingSeconds}, {"seller", seller}, {"bidder", 0}},
                           now_mini, mini_scale));
  // The reference points into the vector, so it holds only until a listing is next added or
  // removed.
  return listings_.back();
}

std::optional<ConsignItem> AuctionHouse::SetPrice(int64_t series, int64_t price) {
  auto it = std::find_if(listings_.begin(), listings_.end(), [&](const Listing& l) { return l.rec.item.series == series; });
  if (it == listings_.end()) return std::nullopt;
  // A negative price becomes 0. The bidder stays as it was, so the next bid builds on this new
  // price.
  it->rec.price = std::max<int64_t>(0, price);
  return it->rec;
}

void AuctionHouse::Keep(int64_t role, int page, int type, const ConsignRecordItem& record) {
  // Pages other than 1 are filed under role 0, which makes them shared by all roles. Records must
  // build the same key to find them.
  records_[{page == 1 ? role : 0, page, type}].push_back(record);
}

SCConsignRecordList AuctionHouse::Records(int64_t role, int page, int type) const {
  SCConsignRecordList out;
  out.record_page = page;
  out.record_type = type;
  if (auto it = records_.find({page == 1 ? role : 0, page, type}); it != records_.end()) out.list = it->second;
  return out;
}

// The low 16 bits tick positions and the bits above them hold the tier row. Setting 131076 is 2 <<
// 16 plus 4: position 3, tier row 2.
bool AuctionHouse::Watches(int64_t setting, int item_id) const {
  const ItemInfo i = Info(item_id);
  if (i.pos < 1 || i.pos > 16 || (setting & (int64_t{1} << (i.pos - 1))) == 0) return false;
  const int64_t tier_row = setting >> 16;  // 0: every tier
  if (tier_row == 0) return true;
  if (tier_row < 1 || static_cast<size_t>(tier_row) > tiers_.size()) return true;  // beyond the rows: every tier
  // Rows count from 1 and the list from 0, so row 2 reads tiers_[1]; with the fallback tiers that
  // is circle 2.
  return i.circle == tiers_[static_cast<size_t>(tier_row - 1)];
}
