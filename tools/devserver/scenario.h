#pragma once
// A scenario scripts the devserver for one test or one development session (JSON):
//
// {
//   "on_connect": [ {"msg": "SCServerTime", "fields": {"server_time": 1700000000}} ],
//   "replies": [
//     {"when": "CSLoginReq", "match": {"account": "dev1"},
//      "send": [ {"msg": "SCLoginFailAck", "fields": {"error_code": 8}} ], "close": false }
//   ],
//   "http": { "/notice": {"status": 200, "body": "公告", "delay_ms": 0} },
//   "dev_accounts": true,
//   "clock": {"open_server_time": 1700000000, "combind_server_time": 0, "zone_offset": 28800,
//             "mini_time_epoch": 0, "mini_time_scale": 1, "every_s": 60, "time_of_day": 59400}
//   (or "open_server_day": 7 in place of "open_server_time": the devserver starts on that day of
//   the server's life, day 1 being the opening day)
// }
//
// A send entry is {"msg", "fields"} or {"raw_hex": "..."} (bytes as they go on the wire, for
// bad-input tests). The first reply whose "when" names the received class and whose "match"
// fields all equal the received ones answers in place of the built-in answer, or, with
// "after": true, after it; "close": true closes the connection after the sends. A request that
// no reply matches gets the devserver's built-in answer. "http" entries replace the built-in
// answer of that path; "body" is a text, or JSON that is sent as its text; "location" adds that
// Location header (with a 3xx "status", a redirect).
// "dev_accounts": true lets a login without a sign-in credential in, as --dev-accounts does.
// "clock" sets what the server's time message carries besides the time itself: the opening time
// (absent: three days before the devserver started), the merge time (0: never merged), the zone
// (seconds east of UTC, China's by default), the unit of the messages' time fields, how often
// a role in the world gets the message again, and the second of the day in that zone the servers'
// clock reads when the devserver starts (absent: the machine's clock; from there it runs on with
// the machine's, and /dev/time sets it anew), so that what follows the server's hour does not
// follow the hour a test happens to run at.
// "mail_hold_back": [mail ids] are passed over by every take, as a full bag would leave them.
// "legend_road": [chapter records] every role's legend road starts with (role_legend_road.h).
// "achieve": {...} every role's achievements and experience challenge start with (role_achieve.h).
// "equip_sys": {...} the refinement state every role starts with (role_equip_sys.h).
// "three_countries": {...} the three-countries state every role is told (role_three_countries.h).
// "collection": {...} every role's dragon souls, appearance, dragon-soul shop counts and identify
// treasures start with (role_collection.h); "artifact": {...} its artifacts, online award and
// three-kingdoms treasure levels (role_artifact.h); "magic_weapon": {...} its magic-key
// treasures (role_magic_weapon.h).
// "hand_book": {"levels": {...}} every role's card levels (role_hand_book.h); "holy_clothes":
// {"done": [...]} its soul gear tasks done (role_holy_clothes.h); "medal": {"levels": {...}} its
// medal levels (role_medal.h).
// "yue_ling_floor": the YueLing tower floor every role is told it has reached after its main
// information (absent: nothing is told, the client's floor stays 0).
// "equipment": {"strengthen" | "cuilian" | "yuling": [records]} every role's workshop lines start
// with (role_equipment.h), "huashen": {state} its transformation line (role_huashen.h) and
// "jinglian": [levels of refine positions 1 .. 10] its rebirth refine levels (role_jinglian.h).
// "merge": {...} the merged day and the celebration's state every role starts with
// (role_merge_server.h); without it the server was never merged.
// "wraithstone": [position records] every role's gem inlay starts with (role_wraithstone.h).
// "set_stone": [{location, stones: [{item_id, pos}]}] every role's inlaid set stones, sent with
// the gem list (role_wraithstone.h).
// "soul_rebuild": {"soul_list": [...], "status_list": [...]} every role's worn souls and rebuild
// ticks start with (role_soul_rebuild.h).
// "mars": {...} every role's fighting companion starts with (role_mars.h).
// "mounts": {...} every role's older-mount state starts with (role_mounts.h).
// "element_avatar": {level, state, worn, skins, magic} every role's element avatar starts with
// (role_element_avatar.h).
// "boss_kill_records": [{time, actorName, sceneName, monName, itemId}] the history, ShanHai,
// treasure and divine-beast kill records (role_boss.h; absent: two scripted records).
// "shanhai_fight_messages": how many countdown messages a ShanHai area's scripted fight sends,
// one every 3 s from the role's entry (absent: 4; 0: none, for tests that push their own).
// "boss_first_kill": {"kill": {"<monster id>": [names]}, "drop": {"<item id>": [names]}} the
// takers of the first-kill and first-drop lists (role_boss_first_kill.h).
// "better_piece": false hands a new role no better piece of its own accord.
// "cross_boss_refresh": {"<boss id>": seconds} cross-server bosses that revive that many seconds
// after a role's first cross-boss answer naming them (absent: every boss up).
// "role_attrs": {"attrs": {"<OBJ_ATTR key number>": value}, "other_attrs": {"<OTHER_OBJ_ATTR key
// number>": value}} attributes every new role starts with, over the built-in ones and those the
// other sections set (the numbers /dev/attr takes).
// "arena": {...} every role's cross-server arena starts with (role_cross_king_battle.h).
// "tournament": {...} every role's elimination tournament bracket (role_martial_convention.h).
// "lilian": {...} every new role's experience trial; "zhan_ling": {...} the season pass every role
//   is told after its main role's information (role_lilian.h).
// "myth": {"floor", "swords", "juexing", "mohua", "worn", "lose", "fight_s"} every new role's myth
//   state and the season equipment it wears (role_myth.h).
// "multi_guaji": {"period_s", "exp_every_s", "exp_step", "refuse"} the multi-player idle map's
//   scripted period (role_multi_guaji.h).
// "boss_illustrated": {"cards", "n_limit_exp", "bag"} every new role's boss card manual and the
//   cards given into its bag (role_boss_illustrated.h).
// "expedition": {...} every role's expedition hub: match list, siege, village (role_cross_expedition.h).
// "military": {...} every role's military track: worn pieces, amplify levels, shop, tokens (role_military.h).
// "wheel": {...} every role's military points wheel: spins, points, tasks, gifts, stops (role_military.h).
// "first_charge": {fields of SCFirstChargeInformation} and "charge_state": {nEndTime, nState}
// every role's first recharge and charge-again offer start with (role_recharge.h); "on_charge":
// [send entries] what the devserver sends after each /dev/charge, once the first-recharge record
// has gone out (the recharge-driven states of other offers).
// "operation": {"views", "replies", "festival_records"} the operation activities' host views every
// role is told of, the answers to their requests and the festival turntable's records
// (role_ot_activity.h; absent: every view open for three days with an empty entry per act type).
// "explore": {"lib_index", "points", "level", "bag", "my_records", "world_records", "count",
// "warehouse", "draws", "exp_items"} every role's treasure hunt: its start and the scripted draw
// results (role_explore.h; absent: library 1, nothing recorded, an empty warehouse).
// "rune": {"lib_index", "warehouse", "my_records", "world_records", "total_times", "reward_flag",
// "draws"} every role's rune hunt: its start and the scripted draw results
// (role_explore_rune.h; absent: library 1, nothing recorded, an empty warehouse, no draws).
// "heaven": {"open_seconds", "count", "statuses", "storage", "draws", "rare"} every role's
// heaven-treasure draw and activity storage (role_heaven_treasure.h; absent: no state is sent).
// "linglong": {"one": {...}, "two": {...}} every role's two library hunts
// (role_ling_long_explore.h; absent: no state is sent).
// "hundred": {"state", "end_s", "charge_count", "records"} every role's hundred-server activity
// over its development default (role_hund_red_activity.h; absent: no state is sent, the
// development default answers the requests).
// "festival": {"views", "replies"} the festival host views every role is told of and the answers
// to their requests (role_festival.h; absent: none is told of, each held closed with its
// development records for /dev/festival).
// "be_god_cloth": {"task_state", "award_state", "left_s"} every role's appearance event
// (role_be_god_cloth.h; absent: running three days with tab 2's two tasks done).
// "lantern": {"nState", "openDay", "records", "replies", "once_value", "draw_script"} every
// role's lantern celebration (role_lantern.h; absent: held closed with a development record set
// that /dev/lantern opens).
// "continu_recharge": {"draw_flag", "left_s", "today"} every role's continuous recharge and
// "conscience_charge": the fields of every role's first-charge red packet (role_recharge_acts.h;
// absent: three grades of two days for three days, and no red packet sent).
// "store": {"products", "answer"} the store the channel kit's payments land in (role_store.h).
// "director": {"words", "prices"} every role's director-gift words and the luxury gifts' gold
// prices; "daily_charge": {"every_day", "gift", "three_day", "single_gear", "multi_stage"} every
// role's daily recharge families; "direct_buy": the fields of every role's direct-purchase state;
// "carnival": {"nState", "end_s", "info"} every role's charge ranking carnival (role_recharge.h).
// "funds": {"hand_book", "qun_xiong", "turn_back", "turn_back_price"} every role's investment
// funds; "heaven_gift": [{family, offer, seconds}] every role's heaven-gift offers (role_invest.h).
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct ScenarioSend {
  std::string frame;  // encoded
};

struct ScenarioReply {
  std::string when;
  nlohmann::json match = nlohmann::json::object();
  std::vector<ScenarioSend> send;
  bool close = false;
  bool after = false;  // the built-in answer goes first
};

struct ScenarioHttp {
  int status = 200;
  std::string body;
  int delay_ms = 0;
  std::string content_type = "text/plain; charset=utf-8";
  std::string location;  // sent as the Location header when not empty (a redirect)
};

struct ScenarioClock {
  std::optional<int64_t> open_server_time;
  std::optional<int64_t> open_server_day;  // the day of the server's life at the devserver's start
  int64_t combind_server_time = 0;
  int32_t zone_offset = 8 * 3600;
  int64_t mini_time_epoch = 0;
  double mini_time_scale = 1;
  double every_s = 60;
  std::optional<int64_t> time_of_day;
};

class MsgTable;

struct Scenario {
  std::vector<ScenarioSend> on_connect;
  std::vector<ScenarioReply> replies;
  std::vector<std::pair<std::string, ScenarioHttp>> http;
  bool dev_accounts = false;
  ScenarioClock clock;
  std::set<int64_t> mail_hold_back;
  std::optional<nlohmann::json> legend_road;
  std::optional<nlohmann::json> achieve;
  std::optional<nlohmann::json> equip_sys;
  std::optional<nlohmann::json> three_countries;
  std::optional<nlohmann::json> equipment;
  // Every role's god equipment levels (role_god_equip.h).
  std::optional<nlohmann::json> god_equip;
  // Every role's chop-kill tracks (role_chop_kill.h).
  std::optional<nlohmann::json> chop_kill;
  // Every role's official post and four symbols (role_guan_wei.h).
  std::optional<nlohmann::json> guan_wei;
  // Every role's collection and artifacts (role_collection.h, role_artifact.h).
  std::optional<nlohmann::json> collection;
  std::optional<nlohmann::json> artifact;
  // Every role's magic-key treasures (role_magic_weapon.h).
  std::optional<nlohmann::json> magic_weapon;
  // Every role's card book and soul gear tasks (role_hand_book.h, role_holy_clothes.h).
  std::optional<nlohmann::json> hand_book;
  // Every role's medal levels (role_medal.h; absent: every medal at level 0).
  std::optional<nlohmann::json> medal;
  std::optional<nlohmann::json> holy_clothes;
  // Every role's ghost equipment state (role_ghost_equipment.h).
  std::optional<nlohmann::json> ghost_equipment;
  // The merged-server celebration every role is on (role_merge_server.h); absent: never merged.
  std::optional<nlohmann::json> merge;
  std::optional<nlohmann::json> wraithstone;
  std::optional<nlohmann::json> set_stone;
  std::optional<nlohmann::json> soul_rebuild;
  std::optional<nlohmann::json> mars;
  std::optional<nlohmann::json> mounts;
  // The auction house's listings and page size (role_auction.h).
  std::optional<nlohmann::json> auction;
  std::optional<nlohmann::json> arena;
  std::optional<nlohmann::json> tournament;
  // Every new role's experience trial and the season pass every role is told (role_lilian.h).
  std::optional<nlohmann::json> lilian;
  std::optional<nlohmann::json> zhan_ling;
  // Every new role's myth state (role_myth.h).
  std::optional<nlohmann::json> myth;
  // The multi-player idle map's scripted period (role_multi_guaji.h) and every new role's boss
  // card manual (role_boss_illustrated.h).
  std::optional<nlohmann::json> multi_guaji;
  std::optional<nlohmann::json> boss_illustrated;
  std::optional<nlohmann::json> expedition;
  std::optional<nlohmann::json> military;
  std::optional<nlohmann::json> wheel;
  std::optional<nlohmann::json> first_charge;
  std::optional<nlohmann::json> charge_state;
  std::vector<ScenarioSend> on_charge;
  // Material and personal-boss dungeons count kills by themselves ("scripted_kills": false in a
  // scenario leaves the kills to the test's /dev/send).
  bool scripted_kills = true;
  // A new role is handed a better piece a few seconds after it enters ("better_piece": false
  // hands none: a test that looks at the starting bag or worn pieces gives it with /dev/give).
  bool better_piece = true;
  std::optional<nlohmann::json> boss_kill_records;
  std::optional<nlohmann::json> boss_first_kill;
  int shanhai_fight_messages = 4;
  std::optional<int> yue_ling_floor;
  std::map<int32_t, int> cross_boss_refresh;
  struct RoleAttrs {
    std::map<int, int64_t> attrs, other_attrs;
  } role_attrs;
  std::optional<nlohmann::json> operation;
  std::optional<nlohmann::json> festival;
  std::optional<nlohmann::json> be_god_cloth;
  std::optional<nlohmann::json> lantern;
  std::optional<nlohmann::json> continu_recharge;
  std::optional<nlohmann::json> conscience_charge;
  // "gold_packs": the gold-bought packs' states (role_recharge_acts.h).
  std::optional<nlohmann::json> gold_packs;
  std::optional<nlohmann::json> explore;
  std::optional<nlohmann::json> rune;
  std::optional<nlohmann::json> heaven;
  std::optional<nlohmann::json> linglong;
  std::optional<nlohmann::json> hundred;
  std::optional<nlohmann::json> store;
  std::optional<nlohmann::json> director;
  std::optional<nlohmann::json> daily_charge;
  std::optional<nlohmann::json> direct_buy;
  std::optional<nlohmann::json> carnival;
  std::optional<nlohmann::json> funds;
  std::optional<nlohmann::json> heaven_gift;
  // Every role's month cards (role_gift_pack.h).
  std::optional<nlohmann::json> month_card;
  // Every role's level reward packs (role_gift_pack.h).
  std::optional<nlohmann::json> god_packet;
  // Every role's open-server limited offers (role_gift_pack.h).
  std::optional<nlohmann::json> kfhd_special;
  // The development control's trade partner: {"partner": name, "item": the item it offers}.
  std::optional<nlohmann::json> exchange;
  // Every role's lucky turntable (role_lucky_turntable.h; absent: no state after the main role's
  // information, the requests answered from the development defaults).
  std::optional<nlohmann::json> turntable;
  // The points exchange's announcements (role_jifen_equipment.h; absent: the development lines).
  std::optional<nlohmann::json> jifen;
  // Every role's holy awakening (role_holy_awaken.h; absent: no state is sent).
  std::optional<nlohmann::json> holy;
  // Every role's element avatar (role_element_avatar.h).
  std::optional<nlohmann::json> element_avatar;

  // False with `error` naming the place that does not fit.
  bool Load(const std::string& path, const MsgTable& table, std::string& error);
  const ScenarioHttp* FindHttp(const std::string& path) const;
};
