/*
 * Reads a scenario file into the Scenario object and refuses it at load when a checked section
 * does not fit. Load parses the whole text, then goes section by section: simple ones are checked
 * in place, while many others are handed to the role class that will later read them, as a trial
 * run whose result is dropped, and are kept as raw JSON. Scripted messages go through ReadSends,
 * which turns them into finished frames at once. Errors travel as exceptions to the single catch
 * at the end of Load, which makes them a text and a false result. FindHttp then looks up the
 * scripted HTTP answers.
 */
#include "scenario.h"

#include <cstdlib>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "msg_table.h"
#include "role_boss.h"
#include "role_boss_first_kill.h"
#include "role_mars.h"
#include "role_element_avatar.h"
#include "role_ghost_equipment.h"
#include "role_artifact.h"
#include "role_be_god_cloth.h"
#include "role_lantern.h"
#include "role_recharge_acts.h"
#include "role_magic_weapon.h"
#include "role_hand_book.h"
#include "role_medal.h"
#include "role_holy_clothes.h"
#include "role_chop_kill.h"
#include "role_guan_wei.h"
#include "role_collection.h"
#include "role_god_equip.h"
#include "role_merge_server.h"
#include "role_cross_king_battle.h"
#include "role_lilian.h"
#include "role_myth.h"
#include "role_boss_illustrated.h"
#include "role_multi_guaji.h"
#include "role_martial_convention.h"
#include "role_cross_expedition.h"
#include "role_military.h"
#include "role_auction.h"
#include "role_mounts.h"
#include "role_explore.h"
#include "role_explore_rune.h"
#include "role_heaven_treasure.h"
#include "role_lucky_turntable.h"
#include "role_jifen_equipment.h"
#include "role_holy_awaken.h"
#include "role_ling_long_explore.h"
#include "role_festival.h"
#include "role_hund_red_activity.h"
#include "role_ot_activity.h"
#include "role_store.h"
#include "role_gift_pack.h"
#include "role_invest.h"
#include "role_recharge.h"

namespace {
// Two digits make one byte, so "0a1f" gives the two bytes 0x0a and 0x1f, and an empty text gives
// no bytes. An odd count is refused first, since the last digit would otherwise be read as a byte
// of its own.
std::string FromHex(const std::string& hex) {
  if (hex.size() % 2) throw std::runtime_error("raw_hex has an odd number of digits");
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Turns a list of scripted messages into frames, in list order. The encoding happens here, at
// load, so a wrong name or field fails the scenario and the frames stay the same however often
// they are sent. `where` names the list in error texts.
std::vector<ScenarioSend> ReadSends(const nlohmann::json& list, const MsgTable& table, const std::string& where) {
  std::vector<ScenarioSend> out;
  if (!list.is_array()) throw std::runtime_error(where + " is not a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& s = list[i];
    // The place for error texts: the third entry of "on_connect" reads on_connect[2].
    const std::string at = where + "[" + std::to_string(i) + "]";
    // Raw bytes are taken as they are, without the message table or its encoder, so a scenario can
    // send what no known message would produce. When an entry has both "raw_hex" and "msg", the
    // raw bytes win.
    if (s.contains("raw_hex")) {
      out.push_back({FromHex(s.at("raw_hex").get<std::string>())});
      continue;
    }
    const std::string name = s.value("msg", "");
    const MsgCodecEntry* e = table.ByName(name);
    if (!e) throw std::runtime_error(at + ": unknown message \"" + name + "\"");
    // The encoder's own error does not know which list entry it was working on, so it is thrown
    // again with the place and the message name in front. Missing "fields" encode as an empty
    // object.
    try {
      out.push_back({e->to_frame(s.value("fields", nlohmann::json::object()))});
    } catch (const std::exception& ex) {
      throw std::runtime_error(at + " (" + name + "): " + ex.what());
    }
  }
  return out;
}
}  // namespace

// Returns false with `error` set when the file cannot be opened, is no valid JSON or holds a
// section that does not fit. Sections are stored as they are read, so after a false result the
// ones before the failing section are already filled in. Replies and HTTP entries are appended to
// what the object holds, so load into a fresh Scenario.
bool Scenario::Load(const std::string& path, const MsgTable& table, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // Everything that can throw, from the parser and the library's type conversions to the role
  // classes' checks, sits inside this one try, so the checks below need only throw with a text
  // that names the field.
  try {
    nlohmann::json j = nlohmann::json::parse(ss.str());
    dev_accounts = j.value("dev_accounts", false);
    if (j.contains("clock")) {
      const auto& c = j["clock"];
      if (!c.is_object()) throw std::runtime_error("clock is not an object");
      if (c.contains("open_server_time")) clock.open_server_time = c["open_server_time"].get<int64_t>();
      if (c.contains("open_server_day")) {
        // The opening of the server is given either as a time or as a day, not both, and the first
        // day is 1, so 0 is refused. The integer test comes first because get would convert a
        // fraction such as 1.5 to 1 without an error.
        if (!c["open_server_day"].is_number_integer() || c["open_server_day"].get<int64_t>() < 1 ||
            c.contains("open_server_time"))
          throw std::runtime_error("clock.open_server_day is not a day from 1 on beside no open_server_time");
        clock.open_server_day = c["open_server_day"].get<int64_t>();
      }
      clock.combind_server_time = c.value("combind_server_time", int64_t{0});
      // The fallback is the member's present value, so a scenario that leaves the field out keeps
      // the default the clock was created with; every_s below works the same way.
      clock.zone_offset = c.value("zone_offset", clock.zone_offset);
      clock.mini_time_epoch = c.value("mini_time_epoch", int64_t{0});
      clock.mini_time_scale = c.value("mini_time_scale", 1.0);
      clock.every_s = c.value("every_s", clock.every_s);
      // Tested after the fallback is applied, so this covers the value really used; 0 is refused
      // as well as a negative one.
      if (!(clock.every_s > 0)) throw std::runtime_error("clock.every_s is not above 0");
      if (c.contains("time_of_day")) {
        // A day has 86400 seconds counted from 0: 86399 is accepted, 86400 is refused.
        if (!c["time_of_day"].is_number_integer() || c["time_of_day"].get<int64_t>() < 0 || c["time_of_day"].get<int64_t>() >= 86400)
          throw std::runtime_error("clock.time_of_day is not a whole second of the day (0 to 86399)");
        clock.time_of_day = c["time_of_day"].get<int64_t>();
      }
    }
    if (j.contains("mail_hold_back")) {
      for (const auto& id : j["mail_hold_back"]) {
        if (!id.is_number_integer()) throw std::runtime_error("mail_hold_back holds something else than mail ids");
        mail_hold_back.insert(id.get<int64_t>());
      }
    }
    if (j.contains("legend_road")) {
      const auto& list = j["legend_road"];
      if (!list.is_array()) throw std::runtime_error("legend_road is not a list");
      // Only the chapter number is required of a record; its other fields are kept as they are in
      // the raw list.
      for (const auto& r : list)
        if (!r.is_object() || !r.contains("chapter") || !r["chapter"].is_number_integer())
          throw std::runtime_error("legend_road holds a record without a chapter number");
      legend_road = list;
    }
    if (j.contains("achieve")) {
      // Only the outer shape is tested here, as for equip_sys below; the section is kept as raw
      // JSON for its reader.
      if (!j["achieve"].is_object()) throw std::runtime_error("achieve is not an object");
      achieve = j["achieve"];
    }
    if (j.contains("equip_sys")) {
      if (!j["equip_sys"].is_object()) throw std::runtime_error("equip_sys is not an object");
      equip_sys = j["equip_sys"];
    }
    if (j.contains("three_countries")) {
      const auto& t = j["three_countries"];
      if (!t.is_object()) throw std::runtime_error("three_countries is not an object");
      // RoleThreeCountries::Starting converts these entries with get, which throws on a text, so
      // such an entry is refused here, before a role is built from it.
      if (t.contains("open_tabs"))
        for (const auto& c : t["open_tabs"])
          if (!c.is_number_integer()) throw std::runtime_error("three_countries.open_tabs holds something else than countries");
      if (t.contains("equip_list")) {
        if (!t["equip_list"].is_object()) throw std::runtime_error("three_countries.equip_list is not an object");
        for (const auto& [country, pieces] : t["equip_list"].items()) {
          if (!pieces.is_array()) throw std::runtime_error("three_countries.equip_list." + country + " is not a list");
          // The slot is required here because Starting falls back to 0 for a missing one: two
          // pieces without slots would both land in slot 0 and the second would replace the first.
          for (const auto& p : pieces)
            if (!p.is_object() || !p.contains("slot") || !p["slot"].is_number_integer())
              throw std::runtime_error("three_countries.equip_list." + country + " holds a piece without a slot");
        }
      }
      if (t.contains("equip_score")) {
        if (!t["equip_score"].is_object()) throw std::runtime_error("three_countries.equip_score is not an object of countries");
        for (const auto& [country, score] : t["equip_score"].items())
          if (!score.is_number_integer())
            throw std::runtime_error("three_countries.equip_score." + country + " is not a whole number");
      }
      three_countries = t;
    }
    if (j.contains("equipment")) {
      const auto& e = j["equipment"];
      if (!e.is_object()) throw std::runtime_error("equipment is not an object");
      // The three lists share one rule, a slot number in each record, and so one loop; the list's
      // own name goes into the error text. A list the scenario leaves out is fine.
      for (const char* line : {"strengthen", "cuilian", "yuling"})
        if (e.contains(line)) {
          if (!e[line].is_array()) throw std::runtime_error(std::string("equipment.") + line + " is not a list");
          for (const auto& r : e[line])
            if (!r.is_object() || !r.contains("slot") || !r["slot"].is_number_integer())
              throw std::runtime_error(std::string("equipment.") + line + " holds a record without a slot");
        }
      if (e.contains("huashen") && !e["huashen"].is_object()) throw std::runtime_error("equipment.huashen is not an object");
      if (e.contains("jinglian")) {
        if (!e["jinglian"].is_array()) throw std::runtime_error("equipment.jinglian is not a list");
        for (const auto& level : e["jinglian"])
          if (!level.is_number_integer()) throw std::runtime_error("equipment.jinglian holds a level that is no whole number");
      }
      equipment = e;
    }
    if (j.contains("wraithstone")) {
      // A record needs a whole location number, but its range is not tested here:
      // RoleWraithstone::Starting skips a location outside 0 to 10, so a record with location 11
      // loads and has no effect.
      const auto& list = j["wraithstone"];
      if (!list.is_array()) throw std::runtime_error("wraithstone is not a list");
      for (const auto& r : list)
        if (!r.is_object() || !r.contains("location") || !r["location"].is_number_integer())
          throw std::runtime_error("wraithstone holds a record without a location");
      wraithstone = list;
    }
    if (j.contains("set_stone")) {
      const auto& list = j["set_stone"];
      if (!list.is_array()) throw std::runtime_error("set_stone is not a list");
      for (const auto& r : list) {
        if (!r.is_object() || !r.contains("location") || !r["location"].is_number_integer())
          throw std::runtime_error("set_stone holds a record without a location");
        // The stones are read when a role first asks for its gem list: refused here, a bad one
        // would stop the server in the middle of a test instead.
        if (!r.contains("stones")) continue;
        if (!r["stones"].is_array()) throw std::runtime_error("set_stone.stones is not a list");
        // Both numbers are required of a stone, although the role's reader would take 0 for a
        // missing one; a stone left half written is thus reported, not placed at pos 0.
        for (const auto& st : r["stones"])
          if (!st.is_object() || !st.contains("item_id") || !st["item_id"].is_number_integer() ||
              !st.contains("pos") || !st["pos"].is_number_integer())
            throw std::runtime_error("set_stone.stones holds a stone without a whole item_id and pos");
      }
      set_stone = list;
    }
    if (j.contains("exchange")) {
      const auto& ex = j["exchange"];
      if (!ex.is_object()) throw std::runtime_error("exchange is not an object");
      // Both fields are optional, and only the type of a field that is present is tested.
      if (ex.contains("partner") && !ex["partner"].is_string()) throw std::runtime_error("exchange.partner is not a text");
      if (ex.contains("item") && !ex["item"].is_number_integer()) throw std::runtime_error("exchange.item is not a whole number");
      exchange = ex;
    }
    if (j.contains("soul_rebuild")) {
      const auto& sr = j["soul_rebuild"];
      if (!sr.is_object()) throw std::runtime_error("soul_rebuild is not an object");
      // The two lists are optional and follow the same rule, whole numbers only; one loop keeps
      // their checks and error texts alike.
      for (const char* list : {"soul_list", "status_list"})
        if (sr.contains(list)) {
          if (!sr[list].is_array()) throw std::runtime_error(std::string("soul_rebuild.") + list + " is not a list");
          for (const auto& v : sr[list])
            if (!v.is_number_integer())
              throw std::runtime_error(std::string("soul_rebuild.") + list + " holds a value that is not a whole number");
        }
      soul_rebuild = sr;
    }
    if (j.contains("merge")) {
      // The pattern for the sections that follow: the class that will read the section runs on it
      // once and its result is dropped. If it throws, the catch below ends the load and the member
      // is not assigned. The second argument serves this trial run only and is not stored.
      RoleMergeServer::Starting(j["merge"], 0);  // checked whole at load
      merge = j["merge"];
    }
    if (j.contains("god_equip")) {
      RoleGodEquip::Starting(j["god_equip"]);
      god_equip = j["god_equip"];
    }
    if (j.contains("guan_wei")) {
      RoleGuanWei::Starting(j["guan_wei"]);  // checked whole at load
      guan_wei = j["guan_wei"];
    }
    if (j.contains("chop_kill")) {
      RoleChopKill::Starting(j["chop_kill"]);  // checked whole at load
      chop_kill = j["chop_kill"];
    }
    if (j.contains("collection")) {
      RoleCollection::Starting(j["collection"], "");  // checked whole at load
      collection = j["collection"];
    }
    if (j.contains("lantern")) {
      RoleLantern::Starting(j["lantern"]);  // checked whole at load
      lantern = j["lantern"];
    }
    if (j.contains("be_god_cloth")) {
      RoleBeGodCloth::Starting(j["be_god_cloth"]);  // checked whole at load
      be_god_cloth = j["be_god_cloth"];
    }
    // These three sections are checked by one call that takes them together, so they are stored
    // first and then passed as members. A section the scenario leaves out goes in with the
    // member's present value. When the check throws, the members already hold the refused
    // sections, but Load returns false.
    if (j.contains("continu_recharge") || j.contains("conscience_charge") || j.contains("gold_packs")) {
      if (j.contains("continu_recharge")) continu_recharge = j["continu_recharge"];
      if (j.contains("conscience_charge")) conscience_charge = j["conscience_charge"];
      if (j.contains("gold_packs")) gold_packs = j["gold_packs"];
      RoleRechargeActs::Starting(continu_recharge, conscience_charge, gold_packs);  // checked whole at load
    }
    if (j.contains("artifact")) {
      RoleArtifact::Starting(j["artifact"]);  // checked whole at load
      artifact = j["artifact"];
    }
    if (j.contains("magic_weapon")) {
      RoleMagicWeapon::Starting(j["magic_weapon"]);  // checked whole at load
      magic_weapon = j["magic_weapon"];
    }
    if (j.contains("hand_book")) {
      RoleHandBook::Starting(j["hand_book"]);  // checked whole at load
      hand_book = j["hand_book"];
    }
    if (j.contains("medal")) {
      // Here a separate Check does the testing and gives nothing that Load uses; like the other
      // checks it reports a misfit by throwing.
      RoleMedal::Check(j["medal"]);  // checked whole at load
      medal = j["medal"];
    }
    if (j.contains("holy_clothes")) {
      RoleHolyClothes::Starting(j["holy_clothes"]);  // checked whole at load
      holy_clothes = j["holy_clothes"];
    }
    if (j.contains("ghost_equipment")) {
      RoleGhostEquipment::Starting(j["ghost_equipment"]);
      ghost_equipment = j["ghost_equipment"];
    }
    if (j.contains("mars")) {
      // Checked whole at load: a field that does not fit fails the scenario, not a later role.
      RoleMars::Starting(j["mars"]);
      mars = j["mars"];
    }
    if (j.contains("arena")) {
      RoleCrossKingBattle::Starting(j["arena"]);
      arena = j["arena"];
    }
    // One of the two is enough to run the check, which gets both members; the absent one is passed
    // as it stands.
    if (j.contains("lilian") || j.contains("zhan_ling")) {
      if (j.contains("lilian")) lilian = j["lilian"];
      if (j.contains("zhan_ling")) zhan_ling = j["zhan_ling"];
      RoleLilian::Check(lilian, zhan_ling);
    }
    if (j.contains("myth")) {
      // Stored before the check, which reads the member itself; the same order holds for
      // multi_guaji and boss_illustrated below.
      myth = j["myth"];
      RoleMyth::Check(myth);
    }
    if (j.contains("multi_guaji")) {
      multi_guaji = j["multi_guaji"];
      RoleMultiGuaJi::Read(multi_guaji);
    }
    if (j.contains("boss_illustrated")) {
      boss_illustrated = j["boss_illustrated"];
      RoleBossIllustrated::Check(boss_illustrated);
    }
    if (j.contains("tournament")) {
      RoleMartialConvention::Starting(j["tournament"]);
      tournament = j["tournament"];
    }
    if (j.contains("expedition")) {
      RoleCrossExpedition::Starting(j["expedition"]);
      expedition = j["expedition"];
    }
    if (j.contains("military")) {
      RoleMilitary::Starting(j["military"]);
      military = j["military"];
    }
    if (j.contains("wheel")) {
      RoleMilitaryWheel::Starting(j["wheel"]);
      wheel = j["wheel"];
    }
    // Six sections feed one recharge state, so the presence of a single one runs the common check
    // over all six members. A new section of this state has to be added to this condition, to the
    // assignments and to the call, or it would be skipped when it stands alone.
    if (j.contains("first_charge") || j.contains("charge_state") || j.contains("director") || j.contains("daily_charge") ||
        j.contains("direct_buy") || j.contains("carnival")) {
      if (j.contains("first_charge")) first_charge = j["first_charge"];
      if (j.contains("charge_state")) charge_state = j["charge_state"];
      if (j.contains("director")) director = j["director"];
      if (j.contains("daily_charge")) daily_charge = j["daily_charge"];
      if (j.contains("direct_buy")) direct_buy = j["direct_buy"];
      if (j.contains("carnival")) carnival = j["carnival"];
      RoleRecharge::Starting(first_charge, charge_state, director, daily_charge, direct_buy, carnival);  // checked whole at load
    }
    // The same scheme as for the recharge sections: store what is there, then check the pair in
    // one call.
    if (j.contains("funds") || j.contains("heaven_gift")) {
      if (j.contains("funds")) funds = j["funds"];
      if (j.contains("heaven_gift")) heaven_gift = j["heaven_gift"];
      RoleInvest::Starting(funds, heaven_gift);  // checked whole at load
    }
    if (j.contains("month_card") || j.contains("god_packet") || j.contains("kfhd_special")) {
      if (j.contains("month_card")) month_card = j["month_card"];
      if (j.contains("god_packet")) god_packet = j["god_packet"];
      if (j.contains("kfhd_special")) kfhd_special = j["kfhd_special"];
      RoleGiftPack::Starting(month_card, god_packet, kfhd_special);  // checked whole at load
    }
    // The messages are encoded now, so an unknown name or a bad field shows up at load and not
    // when the frames are needed.
    if (j.contains("on_charge")) on_charge = ReadSends(j["on_charge"], table, "on_charge");
    if (j.contains("mounts")) {
      RoleMounts::Starting(j["mounts"]);
      mounts = j["mounts"];
    }
    if (j.contains("element_avatar")) {
      RoleElementAvatar::Starting(j["element_avatar"]);  // checked whole at load
      element_avatar = j["element_avatar"];
    }
    if (j.contains("auction")) {
      // The extra arguments are only for this trial run; the house built here is dropped and the
      // raw section is what stays.
      AuctionHouse::Starting(j["auction"], 0, 1, "");  // checked whole at load
      auction = j["auction"];
    }
    if (j.contains("scripted_kills")) {
      // Tested by hand so that the error names the field; the library's own conversion error would
      // speak only of types.
      if (!j["scripted_kills"].is_boolean()) throw std::runtime_error("scripted_kills is not true or false");
      scripted_kills = j["scripted_kills"].get<bool>();
    }
    if (j.contains("better_piece")) {
      if (!j["better_piece"].is_boolean()) throw std::runtime_error("better_piece is not true or false");
      better_piece = j["better_piece"].get<bool>();
    }
    if (j.contains("boss_kill_records")) {
      RoleBoss::KillRecords(j["boss_kill_records"]);  // checked whole at load
      boss_kill_records = j["boss_kill_records"];
    }
    if (j.contains("boss_first_kill")) {
      RoleBossFirstKill::Check(j["boss_first_kill"]);
      boss_first_kill = j["boss_first_kill"];
    }
    if (j.contains("yue_ling_floor")) {
      // The order of the tests matters: get runs only once the value is known to be a number,
      // since || stops at the first true part. A 0 is allowed, a negative number is not.
      if (!j["yue_ling_floor"].is_number_integer() || j["yue_ling_floor"].get<int>() < 0)
        throw std::runtime_error("yue_ling_floor is not a whole number of 0 or more");
      yue_ling_floor = j["yue_ling_floor"].get<int>();
    }
    if (j.contains("shanhai_fight_messages")) {
      if (!j["shanhai_fight_messages"].is_number_integer() || j["shanhai_fight_messages"].get<int>() < 0)
        throw std::runtime_error("shanhai_fight_messages is not a whole number of 0 or more");
      shanhai_fight_messages = j["shanhai_fight_messages"].get<int>();
    }
    if (j.contains("cross_boss_refresh")) {
      const auto& map = j["cross_boss_refresh"];
      if (!map.is_object()) throw std::runtime_error("cross_boss_refresh is not an object of boss ids");
      // JSON object keys are texts, so the boss id has to be parsed. strtol leaves `end` at the
      // first character it cannot use: "12x" stops at x and is refused. An empty key leaves `end`
      // at the closing zero and needs its own test. Ids of 0 or below are refused, while 0 seconds
      // is allowed.
      for (const auto& [id, seconds] : map.items()) {
        char* end = nullptr;
        const long boss = std::strtol(id.c_str(), &end, 10);
        if (id.empty() || *end != '\0' || boss <= 0 || !seconds.is_number_integer() || seconds.get<int>() < 0)
          throw std::runtime_error("cross_boss_refresh." + id + " is not a boss id with whole seconds of 0 or more");
        cross_boss_refresh[static_cast<int32_t>(boss)] = seconds.get<int>();
      }
    }
    if (j.contains("role_attrs")) {
      const auto& r = j["role_attrs"];
      if (!r.is_object()) throw std::runtime_error("role_attrs is not an object");
      // Each pair joins a section name with the map it fills, so both parts go through the same
      // checks: {"attrs": {"3": 500}} ends as role_attrs.attrs[3] = 500. Either part may be
      // missing.
      for (const auto& [part, out] : {std::pair<const char*, std::map<int, int64_t>*>{"attrs", &role_attrs.attrs},
                                      std::pair<const char*, std::map<int, int64_t>*>{"other_attrs", &role_attrs.other_attrs}}) {
        if (!r.contains(part)) continue;
        if (!r[part].is_object()) throw std::runtime_error(std::string("role_attrs.") + part + " is not an object of keys");
        for (const auto& [key, value] : r[part].items()) {
          char* end = nullptr;
          // Parsed as the boss ids above are, except that here 0 is a valid key and 10000 is the
          // highest one. The value may be negative, as only its being a whole number is tested.
          const long k = std::strtol(key.c_str(), &end, 10);
          if (key.empty() || *end != '\0' || k < 0 || k > 10000 || !value.is_number_integer())
            throw std::runtime_error(std::string("role_attrs.") + part + "." + key + " is not a key number with a whole value");
          (*out)[static_cast<int>(k)] = value.get<int64_t>();
        }
      }
    }
    if (j.contains("operation")) {
      // From here to "store" the sections are again read once by their own class for its errors,
      // and the raw JSON is kept for the real reading later.
      RoleOtActivity::Read(j["operation"], table, "");  // checked whole at load
      operation = j["operation"];
    }
    if (j.contains("festival")) {
      RoleFestival::Read(j["festival"], table);  // checked whole at load
      festival = j["festival"];
    }
    if (j.contains("explore")) {
      RoleExplore::Read(j["explore"]);  // checked whole at load
      explore = j["explore"];
    }
    if (j.contains("rune")) {
      RoleExploreRune::Read(j["rune"]);  // checked whole at load
      rune = j["rune"];
    }
    if (j.contains("heaven")) {
      RoleHeavenTreasure::Read(j["heaven"]);  // checked whole at load
      heaven = j["heaven"];
    }
    if (j.contains("linglong")) {
      RoleLingLongExplore::Read(j["linglong"]);  // checked whole at load
      linglong = j["linglong"];
    }
    if (j.contains("turntable")) {
      RoleLuckyTurntable::Read(j["turntable"]);  // checked whole at load
      turntable = j["turntable"];
    }
    if (j.contains("jifen")) {
      // This reader takes a pointer to the section, unlike its neighbours; it is used during the
      // call on a value that lives until Load ends.
      RoleJiFenEquipment::Read(&j["jifen"]);  // checked whole at load
      jifen = j["jifen"];
    }
    if (j.contains("holy")) {
      RoleHolyAwaken::Read(j["holy"]);  // checked whole at load
      holy = j["holy"];
    }
    if (j.contains("hundred")) {
      RoleHundRedActivity::Read(j["hundred"], "");  // checked whole at load (the table at first use)
      hundred = j["hundred"];
    }
    if (j.contains("store")) {
      // The trial run passes 0 as the act type and leaves out the break-shield prices and the
      // shipped products, so it tests the section itself and not how it fits with those. The store
      // built here is dropped.
      DevStore::Read(j["store"], 0);  // checked whole at load
      store = j["store"];
    }
    // As with on_charge, an entry that does not encode fails the load, and its place in the list
    // is in the error text.
    if (j.contains("on_connect")) on_connect = ReadSends(j["on_connect"], table, "on_connect");
    if (j.contains("replies")) {
      const auto& list = j["replies"];
      for (size_t i = 0; i < list.size(); ++i) {
        const auto& r = list[i];
        ScenarioReply rep;
        rep.when = r.value("when", "");
        // The name must be in the message table: a misspelt one would otherwise load and then wait
        // for a message that never comes. A reply without "when" is looked up as an empty name.
        if (!table.ByName(rep.when)) throw std::runtime_error("replies[" + std::to_string(i) + "]: unknown message \"" + rep.when + "\"");
        // Without a "match" the reply keeps the default its type gives that field.
        if (r.contains("match")) rep.match = r["match"];
        // The longer place name leads to the exact entry: a bad first message of the third reply
        // is reported as replies[2].send[0]. A reply may also have no messages at all.
        if (r.contains("send")) rep.send = ReadSends(r["send"], table, "replies[" + std::to_string(i) + "].send");
        rep.close = r.value("close", false);
        rep.after = r.value("after", false);
        // Replies are kept in the order of the file. `rep` is moved from here and is made anew for
        // the next entry.
        replies.push_back(std::move(rep));
      }
    }
    if (j.contains("http")) {
      // The key of an entry is the path it answers, and the value describes the answer. An entry
      // with no fields, {}, gives status 200 at once with the type's default body.
      for (auto it = j["http"].begin(); it != j["http"].end(); ++it) {
        ScenarioHttp h;
        const auto& v = it.value();
        h.status = v.value("status", 200);
        h.delay_ms = v.value("delay_ms", 0);
        h.location = v.value("location", "");
        if (v.contains("body")) {
          // A text body goes out exactly as written and keeps the default content type, which
          // allows plain text or deliberately broken JSON. Another value is written out as compact
          // JSON and labelled as such: {"ok": true} becomes {"ok":true}.
          if (v["body"].is_string()) {
            h.body = v["body"].get<std::string>();
          } else {
            h.body = v["body"].dump();
            h.content_type = "application/json";
          }
        }
        http.emplace_back(it.key(), std::move(h));
      }
    }
  } catch (const std::exception& e) {
    // The file's path goes in front of the text thrown above, as in "<path>: clock is not an
    // object", so the caller can show the error as it is.
    error = path + ": " + e.what();
    return false;
  }
  return true;
}

// Compares the whole path, so an entry for "/a" does not answer "/a/". Gives nullptr when no entry
// fits. The pointer leads into `http` itself: it stays owned by the scenario and must not be kept
// past a change of that list.
const ScenarioHttp* Scenario::FindHttp(const std::string& path) const {
  for (const auto& [p, h] : http)
    if (p == path) return &h;
  return nullptr;
}
