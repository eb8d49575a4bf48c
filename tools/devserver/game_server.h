#pragma once
#include "protocol/setting_msg.h"
// The game side of the devserver: a TCP listener on loopback speaking the client's frames.
// Requests are answered from the scenario first, then from a small in-memory state: accounts
// with their roles, each role's attributes and items (role_items.h), and the server clock. It
// holds no game rules beyond that.
//
// The clock: the machine's clock at start, run on by the pacing clock and shifted by a development
// offset. A role that enters the world
// gets the time message right after its information, then every 60 s (the scenario may
// choose another period) of the pacing clock (dev_clock.h), which also paces the scene.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <asio.hpp>

#include "credentials.h"
#include "dev_clock.h"
#include "msg_table.h"
#include "protocol/browse_msg.h"
#include "protocol/equipment_msg.h"
#include "protocol/login_msg.h"
#include "role_fuben.h"
#include "role_fuben_activity.h"
#include "role_guild.h"
#include "role_items.h"
#include "role_mail.h"
#include "scene_state.h"
#include "role_preview.h"
#include "role_cool_chat.h"
#include "role_equip_sys.h"
#include "role_three_countries.h"
#include "role_legend_road.h"
#include "role_achieve.h"
#include "role_equipment.h"
#include "role_huashen.h"
#include "role_element_avatar.h"
#include "role_jinglian.h"
#include "role_heaven_treasure.h"
#include "role_lucky_turntable.h"
#include "role_jifen_equipment.h"
#include "role_holy_awaken.h"
#include "role_ling_long_explore.h"
#include "role_ghost_equipment.h"
#include "role_chop_kill.h"
#include "role_guan_wei.h"
#include "role_collection.h"
#include "role_artifact.h"
#include "role_be_god_cloth.h"
#include "role_lantern.h"
#include "role_magic_weapon.h"
#include "role_hand_book.h"
#include "role_holy_clothes.h"
#include "role_god_equip.h"
#include "role_merge_server.h"
#include "role_mars.h"
#include "role_cross_king_battle.h"
#include "role_martial_convention.h"
#include "role_cross_expedition.h"
#include "role_military.h"
#include "role_auction.h"
#include "role_mounts.h"
#include "role_explore.h"
#include "role_explore_rune.h"
#include "role_festival.h"
#include "role_hund_red_activity.h"
#include "role_ot_activity.h"
#include "role_store.h"
#include "role_gift_pack.h"
#include "role_recharge_acts.h"
#include "role_invest.h"
#include "role_recharge.h"
#include "role_wraithstone.h"
#include "role_boss.h"
#include "role_boss_offer.h"
#include "role_escort.h"
#include "role_exchange.h"
#include "role_feng_mo_ta.h"
#include "role_lilian.h"
#include "role_myth.h"
#include "role_boss_illustrated.h"
#include "role_medal.h"
#include "role_multi_guaji.h"
#include "role_scene_activity.h"
#include "role_god_domain.h"
#include "role_soul_rebuild.h"
#include "role_tasks.h"
#include "scenario.h"
#include "scene_tables.h"

// What the game ports share: the accounts with their roles, so a role created at home is the
// same role on the cross server; each role's attributes; and the requests received, in order.
struct GameWorld {
  struct Account {
    int64_t id = 0;
    std::vector<RoleListRecord> roles;
    int64_t daily_mask = 0;  // the HUD's first clicks of the day
  };
  // By attribute number (OBJ_ATTR, OTHER_OBJ_ATTR).
  struct RoleAttrs {
    std::map<int, int64_t> attrs, other_attrs;
  };
  std::map<std::string, Account> accounts;
  std::map<int64_t, RoleAttrs> role_attrs;
  // Each role's fighting companion (the scenario's "mars" or the defaults).
  std::map<int64_t, RoleMars> role_mars;
  // Each role's older-mount state (the scenario's "mounts" or the defaults).
  std::map<int64_t, RoleMounts> role_mounts;
  // Each role's hot-key slots by key (the profession's first skills on the wheel when new).
  std::map<int64_t, std::map<std::string, HotKeyVo>> hot_keys;
  // Each role's feature preview: the features it has claimed.
  std::map<int64_t, RolePreview> role_previews;
  // Each role's bag, storage, worn equipment and recycle settings (the starting set when new).
  std::map<int64_t, RoleItems> role_items;
  // Each role's scene: where it stands and what it sees.
  std::map<int64_t, RoleScene> role_scenes;
  // The shipped assets (the scene tables).
  std::string assets_dir;
  // Each role's tasks (the starting set when new).
  std::map<int64_t, RoleTasks> role_tasks;
  // Each role's mailbox (the starting list when new).
  std::map<int64_t, RoleMail> role_mails;
  // Each role's chat cosmetics (the starting set when new) and the tables' maxima.
  std::map<int64_t, RoleCoolChat> role_cool_chat;
  std::optional<RoleCoolChat::Limits> cool_chat_limits;
  // Each role's legend road (the scenario's records or the starting set) and the table's targets.
  std::map<int64_t, RoleLegendRoad> role_legend_road;
  // Each role's achievements and experience challenge.
  std::map<int64_t, RoleAchieve> role_achieve;
  std::optional<RoleAchieve::MedalShape> medal_shape;
  std::optional<RoleLegendRoad::Targets> legend_road_targets;
  std::map<int64_t, RoleEquipSys> role_equip_sys;
  std::optional<RoleEquipSys::Shape> equip_sys_shape;
  // Each role's equipment workshop lines (the scenario's or none).
  std::map<int64_t, RoleEquipment> role_equipment;
  std::map<int64_t, RoleHuaShen> role_huashen;
  // Each role's element avatar (the scenario's "element_avatar" or level 0).
  std::map<int64_t, RoleElementAvatar> role_element_avatar;
  // Each role's rebirth refine levels (the scenario's or all 0).
  std::map<int64_t, RoleJingLian> role_jinglian;
  // Each role's heaven-treasure draw and activity storage (the scenario's "heaven").
  std::map<int64_t, RoleHeavenTreasure> role_heaven;
  // Each role's two library hunts (the scenario's "linglong").
  std::map<int64_t, RoleLingLongExplore> role_ling_long;
  // Each role's god equipment levels (the scenario's "god_equip" or none).
  std::map<int64_t, RoleGodEquip> role_god_equip;
  // Each role's chop-kill tracks (the scenario's "chop_kill" or none).
  std::map<int64_t, RoleChopKill> role_chop_kill;
  // Each role's official post and four symbols (the scenario's "guan_wei" or none).
  std::map<int64_t, RoleGuanWei> role_guan_wei;
  // Each role's collection and artifacts (the scenario's "collection" and "artifact" or none).
  std::map<int64_t, RoleCollection> role_collection;
  std::map<int64_t, RoleArtifact> role_artifact;
  // Each role's appearance event (the scenario's "be_god_cloth" or the default).
  std::map<int64_t, RoleBeGodCloth> role_be_god_cloth;
  // Each role's lantern celebration (the scenario's "lantern" or the development set).
  std::map<int64_t, RoleLantern> role_lantern;
  // Each role's continuous recharge and first-charge red packet (the scenario's
  // "continu_recharge" and "conscience_charge", or the defaults).
  std::map<int64_t, RoleRechargeActs> role_recharge_acts;
  // Each role's magic-key treasures (the scenario's "magic_weapon" or none).
  std::map<int64_t, RoleMagicWeapon> role_magic_weapon;
  // Each role's card book levels and soul gear tasks (the scenario's "hand_book" and
  // "holy_clothes", or none).
  std::map<int64_t, RoleHandBook> role_hand_book;
  std::map<int64_t, RoleHolyClothes> role_holy_clothes;
  // Each role's ghost equipment (the scenario's "ghost_equipment" or none).
  std::map<int64_t, RoleGhostEquipment> role_ghost_equipment;
  // Each role's merged-server celebration (the scenario's "merge" section; none without it).
  std::map<int64_t, RoleMergeServer> role_merge_server;
  // Each role's gem inlay (the scenario's records or empty positions).
  std::map<int64_t, RoleWraithstone> role_wraithstone;
  // Each role's cart escort (three escorts, quality 1 when new).
  std::map<int64_t, RoleEscort> role_escort;
  // Each role's contribution events (the last state sent of each).
  std::map<int64_t, RoleGodDomain> role_god_domain;
  // Each role's first recharge and charge-again offer (the scenario's records or zeros).
  std::map<int64_t, RoleRecharge> role_recharge;
  std::map<int64_t, RoleGiftPack> role_gift_pack;
  // Each role's investment funds and heaven-gift offers (role_invest.h).
  std::map<int64_t, RoleInvest> role_invest;
  // Each role's boss bounty (the bounty table's groups, group 1 with one boss killed).
  std::map<int64_t, RoleBossOffer> role_boss_offer;
  std::map<int64_t, RoleBoss::State> role_boss;
  // Each role's worn souls and rebuild ticks (the scenario's or none).
  std::map<int64_t, RoleSoulRebuild> role_soul_rebuild;
  // Each role's kept guide (bits 0-15 the guide, 16 and up the feature preview's entry).
  std::map<int64_t, int64_t> guide_info;
  int64_t next_account_id = 1001;
  int64_t next_role_id = 900001;
  // Every decoded request: {"server", "account", "msg", "fields"}; the oldest go past kMaxReceived.
  static constexpr size_t kMaxReceived = 5000;
  std::vector<nlohmann::json> received;
  // Seconds added to the machine's clock in what the servers report, and the offset they started
  // with (the scenario's time of day; else 0).
  int64_t clock_offset = 0;
  // The machine's clock minus the pacing clock's Unix time when the offset was last set: an
  // offset counts from the machine's clock, whatever the stepped clock has run ahead of it.
  double clock_drift = 0;
  // The merge time of a server time message sent by /dev/send: the later time messages (the
  // clock's, the heartbeat's answers) carry it too, until the bare /dev/time puts the
  // scenario's back.
  std::optional<int64_t> combind_sent;
  int64_t start_clock_offset = 0;
  // The death notice that goes out when a role's HP is set to 0: the killer's name (the
  // development control's "killer" changes it) and the seconds until the automatic revive.
  std::string killer_name = "野狼";
  int32_t auto_fuhuo_time = 10;
  // Each role's paid in-place revives, which set the next price.
  std::map<int64_t, int> paid_revives;
  // The servers' clock when the devserver started (Unix seconds): the default opening time counts
  // from it.
  int64_t started_at = 0;
  // Each role's cross-server arena (the scenario's "arena" or the defaults).
  std::map<int64_t, RoleCrossKingBattle> role_cross_king_battle;
  // Each role's elimination tournament (the scenario's "tournament" or the defaults).
  std::map<int64_t, RoleMartialConvention> role_martial_convention;
  // Each role's expedition hub: its match list, siege and village.
  std::map<int64_t, RoleCrossExpedition> role_cross_expedition;
  std::map<int64_t, RoleMilitary> role_military;
  // Each role's military points wheel (the scenario's "wheel" or the defaults).
  std::map<int64_t, RoleMilitaryWheel> role_wheel;
  // Where the next hop to the cross server leads each account, and where its role left home.
  std::map<std::string, CrossDestination> cross_destinations;
  // The two game ports: the home server's and the cross server's (id 10000).
  int home_port = 0;
  int cross_port = 0;
  // Where roles are placed by teleports and doors.
  std::unique_ptr<SceneTables> scenes;
  // Each role's dungeon entries and the dungeon it is in.
  std::map<int64_t, RoleFuben> role_fubens;
  std::map<int64_t, RoleFubenActivity> role_fuben_activities;
  // Each role's visit of the demon-sealing tower.
  std::map<int64_t, RoleFengMoTa> role_feng_mo_ta;
  // Each role's experience trial (the scenario's "lilian" or the defaults).
  std::map<int64_t, RoleLilian> role_lilian;
  // Each role's myth tower, swords, awakening and attach soul (the scenario's "myth" or none).
  std::map<int64_t, RoleMyth> role_myth;
  // Each role's boss card manual (the scenario's "boss_illustrated" or none).
  std::map<int64_t, RoleBossIllustrated> role_boss_illustrated;
  std::map<int64_t, RoleMedal> role_medal;
  // Each role's dice board, Yuanshu battle, baby-home field and camp flag battle.
  std::map<int64_t, RoleSceneActivity> role_scene_activity;
  // The server's guilds and each role's membership.
  RoleGuilds guilds = RoleGuilds::Starting();
  // Each role's operation activities (the scenario's section, read once, or the default one).
  std::map<int64_t, RoleOtActivity> role_ot_activity;
  std::optional<RoleOtActivity::Section> ot_section;
  std::map<int64_t, RoleFestival> role_festival;
  std::optional<RoleFestival::Section> festival_section;
  // Each role's draw warehouse (the scenario's explore section, read once).
  std::map<int64_t, RoleExplore> role_explore;
  std::optional<RoleExplore::Section> explore_section;
  std::optional<RoleExplore::Table> explore_table;
  std::optional<RoleLingLongExplore::Table> ling_long_tables[2];
  // Each role's rune hunt (the scenario's rune section, read once).
  std::map<int64_t, RoleExploreRune> role_rune;
  std::optional<RoleExploreRune::Section> rune_section;
  std::optional<RuneTable> rune_table;
  // Each role's hundred-server activity (the scenario's hundred section, read once).
  std::map<int64_t, RoleHundRedActivity> role_hundred;
  std::optional<RoleHundRedActivity::Section> hundred_section;
  // The store of the channel kit's payments (made at its first payment or control).
  std::optional<DevStore> store;
  // Each role's purchases by store row.
  std::map<int64_t, std::map<int32_t, int32_t>> store_bought;
  // The face-to-face trades running and the trade requests waiting for an answer.
  RoleExchanges exchanges;
  // Each role's lucky turntable (the scenario's "turntable") and the shipped draw prices, read
  // at first use.
  std::map<int64_t, RoleLuckyTurntable> role_lucky_turntable;
  std::optional<std::vector<int32_t>> lucky_turntable_prices;
  // The shipped points-exchange rows, read at first use.
  std::optional<std::vector<RoleJiFenEquipment::Row>> jifen_rows;
  // Each role's holy awakening (the scenario's "holy").
  std::map<int64_t, RoleHolyAwaken> role_holy_awaken;
  // What the servers' timers and pacing read (dev_clock.h); never null once the servers run.
  DevClock* clock = nullptr;
};

class GameServer {
 public:
  // The name of the server's own speaker on the world channel.
  static constexpr const char* kWorldSpeaker = "江湖百晓生";
  // The horn items of the item table, and the notice of a horn sent without one.
  static constexpr int kSmallHornItem = 26908;
  static constexpr int kBigHornItem = 26907;
  static constexpr const char* kNoHornTip = "背包中没有喇叭";

  // server_id: 1 for the home server, 10000 and above for a cross server.
  GameServer(asio::io_context& io, int port, int server_id, GameWorld& world, const Scenario& scenario, const MsgTable& table,
             const Credentials& credentials);
  int port() const { return port_; }
  int server_id() const { return server_id_; }

  // Development controls (run on the io thread). Each returns how many connections of the
  // account it acted on.
  // Closes them; with reason >= 0 the disconnect notice with that reason goes first.
  int Drop(const std::string& account, int reason);
  // Sends the transmit order to target_server_id at 127.0.0.1:port.
  int Transmit(const std::string& account, int target_server_id, int port);
  // Sends the message of that class with the named fields (throws std::runtime_error for an
  // unknown class or fields that do not fit).
  int SendMsg(const std::string& account, const std::string& msg, const nlohmann::json& fields);
  // Changes attributes of a role and sends the change to the role's connections. A fall of the
  // role's HP to 0 or less is a death: the death notice with the killer goes first.
  void ChangeRoleAttrs(int64_t role_id, const std::map<int, int64_t>& attrs, const std::map<int, int64_t>& other_attrs);
  // Puts bag item `series` on in worn slot `slot` of the role A plays, or without a series takes
  // that slot off, and sends the changes.
  int Wear(const std::string& account, int slot, std::optional<int64_t> series);
  // The same with a new piece of item `item_id`, put on without passing the bag.
  int WearItem(const std::string& account, int slot, int item_id);
  // Adds `num` of the item (bound with bind 1) to the bag of the role A plays and sends the addition.
  int Give(const std::string& account, int item_id, int64_t num, int bind = 0);
  // Takes up to `num` of the item out of the bag of the role A plays and sends the changes.
  int Take(const std::string& account, int item_id, int64_t num);
  // Makes the role the account plays a member of guild `join_id` with `post` (0: a member), or
  // with no join takes it out of its guild, and sends the attribute change; -1 for an unknown
  // guild.
  int GuildControl(const std::string& account, std::optional<int64_t> join_id, int64_t post);
  // Replaces the workshop lines the object names for the account's role and sends their state;
  // the connections told.
  int EquipmentControl(const std::string& account, const nlohmann::json& lines);
  // Counts `count` kills in the dungeon of the role the account plays, as its scripted kills do,
  // and sends their frames; the connections told.
  int Kill(const std::string& account, int count);
  // Merges the companion fields into the state of the role the account plays (as a scenario's
  // "mars") and sends the messages and attributes that carry what changed; the connections told.
  int MarsControl(const std::string& account, const nlohmann::json& fields);
  // Merges `fields` into the festival views of the role A plays and sends what changed (throws
  // naming the field that does not fit).
  int FestivalControl(const std::string& account, const nlohmann::json& fields);
  // /dev/lantern: merges `fields` into the lantern celebration of the role the account plays and
  // sends its State and Info of type 0; the count of sessions it went to.
  int LanternControl(const std::string& account, const nlohmann::json& fields);
  // The treasure hunt's warehouse of the account's role set to {"warehouse": [...]} (the
  // scenario section's shape; throws naming the entry that does not fit, changing nothing) and
  // sent to its sessions; the number of sessions told.
  int ExploreControl(const std::string& account, const nlohmann::json& fields);
  // Merges the fields (the keys of a scenario's "mounts") into the account's role's mount state
  // and sends the messages and attributes that carry what changed; the connections told.
  int MountsControl(const std::string& account, const nlohmann::json& fields);
  // Replaces the account's role's element avatar with the fields (a scenario's
  // "element_avatar"; a malformed one throws, changing nothing) and sends it; the connections told.
  int ElementAvatarControl(const std::string& account, const nlohmann::json& fields);
  // Replaces the account's role's ghost equipment state with the fields (a scenario's
  // "ghost_equipment", checked whole; throws naming the member that does not fit, changing
  // nothing) and sends its ghost levels, beast souls and vessels; the connections told.
  int GhostEquipmentControl(const std::string& account, const nlohmann::json& fields);
  // The account's roles' artifacts become `fields` (the scenario's "artifact" form, the award
  // counted from now) and their info goes out; the number of sessions told.
  int ArtifactControl(const std::string& account, const nlohmann::json& fields);
  // The account's roles' magic-key treasures become `fields` (the scenario's "magic_weapon"
  // form) and their three infos go out; the number of sessions told.
  int MagicWeaponControl(const std::string& account, const nlohmann::json& fields);
  // The account's roles' card levels become `fields` (the scenario's "hand_book" form) and their
  // SCHandBookInfo goes out; the number of sessions told.
  int HandBookControl(const std::string& account, const nlohmann::json& fields);
  // The account's roles' medal levels become `fields` (the scenario's "medal" form) and their
  // SCMedalInfo goes out; the number of sessions told.
  int MedalControl(const std::string& account, const nlohmann::json& fields);
  // The account's roles' collection state becomes `fields` (the scenario's "collection" form) and
  // its infos go out; the number of sessions told.
  int CollectionControl(const std::string& account, const nlohmann::json& fields);
  // Adds a listing of the fields (role_auction.h) as another seller and sends the red notice of
  // its market to every role in the world, and the watch pop-up to the roles whose watch setting
  // takes it in; with "series", changes that listing's price or removes it ("remove") and tells
  // every session. "bidder_is_player": the account's role is the new listing's bidder. The
  // connections told (-1: no such listing).
  int AuctionControl(const std::string& account, const nlohmann::json& fields);
  // The store in which the account's player recharged `yuan` whole yuan, and its payment notice:
  // the role's gold and first recharge change (RoleRecharge::Charge) and are sent, then the
  // scenario's "on_charge" entries; -1 when the account has no role.
  int Charge(const std::string& account, int64_t yuan);
  // A payment the channel kit posted to the store (role_store.h): the answer's JSON text for the
  // kit ("" when the store answers nothing); a paid product's deliveries go to the role's
  // connections.
  std::string StorePay(const nlohmann::json& request);
  // /dev/store: the store's answer, hold and release (released deliveries go out now).
  std::string StoreControl(const std::map<std::string, std::string>& params);
  // Puts the role the account plays into that scene (and dungeon) and sends its information.
  int MoveTo(const std::string& account, const DevPlace& place);
  // The scene's table, or null for a scene without one.
  const DevScene* SceneTable(int scene_id);
  // Sends the time message now to every role in the world (after a change of the clock offset).
  int SendServerTime();
  // The scripted trade partner (the scenario's "exchange": {"partner": name, "item": id}): with
  // `ask` it asks the account's role to trade (the role's accept begins the trade), else the
  // trade begins at once; the partner offers one item, and with `lock` it locks (it also locks
  // when the role does). The connections told.
  int ExchangeControl(const std::string& account, bool ask, bool lock);

 private:
  struct Session;
  void Accept();
  void Read(const std::shared_ptr<Session>& s);
  void OnFrame(const std::shared_ptr<Session>& s, uint16_t type, std::string_view body);
  // body: the request as it came, for the one request whose recorded fields are masked.
  void BuiltIn(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields,
               std::string_view body);
  std::string RoleListFrame(const std::string& account);
  void Record(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // A new role's attributes: level from its record, starting money, HP and bag room.
  GameWorld::RoleAttrs& AttrsOf(const RoleListRecord& role);
  // The level the role's attributes hold (the role list's record keeps the level it was made with).
  int64_t RoleLevel(const RoleListRecord& role);
  // Applies `change` once to the items of each role the account plays and sends its frames to
  // every connection of that role; the number of connections reached.
  int ChangeItems(const std::string& account, const std::function<std::vector<std::string>(RoleItems&)>& change);
  RoleItems& ItemsOf(int64_t role_id);
  // The lookup's record of a role: name, guild, look, attributes, worn pieces and seal list.
  OtherRoleVo BrowseVo(const RoleListRecord& role);
  RoleScene& SceneOf(int64_t role_id, int prof);
  // Respawns of the role's scene, every kSceneTick seconds while the connection lasts.
  void StartSceneTick(const std::shared_ptr<Session>& s);
  static constexpr double kSceneTick = 0.25;
  static constexpr double kWorldBossRankEvery = 3;
  RoleItems::Wallet WalletOf(int64_t role_id);
  RoleTasks& TasksOf(int64_t role_id);
  // A talk request's fields with the NPC the talked-to scene object stands for ("npc_id"); other
  // requests' fields as they are.
  nlohmann::json NpcTalkFields(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f);
  RoleMail& MailsOf(int64_t role_id);
  RoleCoolChat& CoolChatOf(int64_t role_id);
  RoleMars& MarsOf(int64_t role_id);
  // "life_stones_worn" of /dev/mars: up to six item ids put on in the war-spirit slots (0 takes
  // a slot off); the bag and worn frames that carry it.
  std::vector<std::string> WearLifeStones(int64_t role_id, const nlohmann::json& ids);
  RoleMounts& MountsOf(int64_t role_id);
  // The mount requests: the role's own answers, and the invitation routed to the invited role.
  bool MountsRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The auction house of this server (made at its first use) and its requests.
  AuctionHouse& Auction();
  bool AuctionRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  std::optional<AuctionHouse> auction_;
  // A secondary attribute of a role (0 when it has none).
  int64_t OtherAttrOf(int64_t role_id, int key) const;
  // A new own listing to every session (kind 1), its market's red notice, and the watch pop-up
  // to every other role whose watch setting takes it in.
  void AnnounceListing(const ConsignItem& rec, int market, int64_t seller);
  const RoleCoolChat::Limits& CoolChatLimits();
  RoleLegendRoad& LegendRoadOf(int64_t role_id);
  RoleRecharge& RechargeOf(int64_t role_id);
  RoleGiftPack& GiftPackOf(int64_t role_id);
  RoleInvest& InvestOf(int64_t role_id);
  // The open-server day now (from 1), as the client counts it from the time message.
  int OpenServerDay() const;
  // The server's opening moment in Unix seconds: the scenario's, else three days before the start.
  int64_t OpenServerTime() const;
  RoleAchieve& AchieveOf(int64_t role_id);
  RoleOtActivity& OtActivityOf(int64_t role_id);
  DevStore& Store();
  // Sets the deliveries' fields in the role's operation entries and sends their Infos to the
  // role's connections; the number of connections told.
  int Deliver(int64_t role_id, const std::vector<DevStore::Delivery>& deliveries);
  const RoleOtActivity::Section& OtSection();
  RoleFestival& FestivalOf(int64_t role_id);
  const RoleFestival::Section& FestivalSection();
  RoleExplore& ExploreOf(int64_t role_id);
  const RoleExplore::Section& ExploreSection();
  const RoleExplore::Table& ExploreTable();
  RoleExploreRune& RuneOf(int64_t role_id);
  const RuneTable& RuneTableOf();
  // The end of the server's day now, in its zone (server Unix seconds): the rune hunt's countdown.
  int64_t ServerDayEnd() const;
  // The role's hunt points (ACTOR_AUTH_SCORE).
  int64_t HuntPoints(int64_t role_id);
  // A points-shop purchase: the points lowered by the row's price, the goods into the bag.
  void ExploreShopBuy(const std::shared_ptr<Session>& s, int index, int count);
  RoleHundRedActivity& HundredOf(int64_t role_id);
  // The server's clock in Unix seconds (the pacing clock's, moved by /dev/time), whole and exact.
  int64_t NowUnix() const;
  double NowUnixExact() const;
  // The server time in the unit of the messages' time fields.
  int64_t NowMiniTime() const;
  std::optional<std::vector<MsgBossKillRecord>> boss_kill_records_;  // the scenario's, read once
  // The festival requests already logged as unanswered, one line per class.
  std::set<std::string> festival_unanswered_;
  RoleEquipSys& EquipSysOf(int64_t role_id);
  const RoleEquipSys::Shape& EquipSysShape();
  RoleEquipment& EquipmentOf(int64_t role_id);
  RoleHuaShen& HuaShenOf(int64_t role_id);
  RoleJingLian& JingLianOf(int64_t role_id);
  RoleHeavenTreasure& HeavenOf(int64_t role_id);
  RoleLingLongExplore& LingLongOf(int64_t role_id);
  // The shipped table of library hunt 1 or 2, read at first use.
  const RoleLingLongExplore::Table& LingLongTable(int hunt);
  // The god equipment (game_server_god_equip.cpp): a role's state, and its requests (false when
  // `name` is none of them).
  // The chop-kill tracks (game_server_chop_kill.cpp): a role's state, and its requests (false
  // when the request is none of them).
  RoleChopKill& ChopKillOf(int64_t role_id);
  bool ChopKillRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The official post and four symbols (game_server_guan_wei.cpp): a role's state, and its
  // requests, the item-equipment put-on and take-offs among them (false for another request).
  RoleGuanWei& GuanWeiOf(int64_t role_id);
  bool GuanWeiRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The collection and the artifacts (game_server_collection.cpp): a role's states, their frames
  // after the main role's information, and their requests (false when the request is none of them).
  RoleCollection& CollectionOf(int64_t role_id);
  RoleArtifact& ArtifactOf(int64_t role_id);
  RoleBeGodCloth& BeGodClothOf(int64_t role_id);
  RoleLantern& LanternOf(int64_t role_id);
  RoleRechargeActs& RechargeActsOf(int64_t role_id);
  void SendCollectionLoginFrames(const std::shared_ptr<Session>& s);
  bool CollectionRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The magic-key treasures (game_server_magic_weapon.cpp): a role's state, its frames after the
  // main role's information (with the level attributes) and its request.
  RoleMagicWeapon& MagicWeaponOf(int64_t role_id);
  void SendMagicWeaponLoginFrames(const std::shared_ptr<Session>& s);
  bool MagicWeaponRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The card book (game_server_hand_book.cpp) and the soul gear (game_server_holy_clothes.cpp): a
  // role's state and its requests (false when the request is none of them).
  RoleHandBook& HandBookOf(int64_t role_id);
  bool HandBookRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  RoleHolyClothes& HolyClothesOf(int64_t role_id);
  bool HolyClothesRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  RoleGodEquip& GodEquipOf(int64_t role_id);
  bool GodEquipRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The ghost equipment (game_server_ghost_equipment.cpp), alike.
  RoleGhostEquipment& GhostEquipmentOf(int64_t role_id);
  bool GhostEquipmentRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The merged-server celebration (game_server_merge_server.cpp): the merge time the server's
  // time message carries, and the celebration's requests (false when `name` is none of them).
  int64_t CombindServerTime() const;
  bool MergeServerRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  RoleWraithstone& WraithstoneOf(int64_t role_id);
  RoleSoulRebuild& SoulRebuildOf(int64_t role_id);
  const RoleLegendRoad::Targets& LegendRoadTargets();
  // The role's feature preview state at its level now.
  std::string PreviewFrame(int64_t role_id);
  // Keeps what a scenario reply sends that the role's state follows (task changes, the
  // contribution events' states).
  void KeepSentState(const std::shared_ptr<Session>& s, const std::string& frame);
  static std::string AttrFrame(const std::map<int, int64_t>& attrs, const std::map<int, int64_t>& other_attrs);
  std::string ServerTimeFrame() const;
  // The time message now and then periodically while the connection lasts.
  void StartClock(const std::shared_ptr<Session>& s);
  // A new role's better piece, a few seconds after it enters the world.
  void GiveBetterPiece(const std::shared_ptr<Session>& s);
  std::vector<std::shared_ptr<Session>> SessionsOf(const std::string& account);
  // The connections whose role is in the world.
  std::vector<std::shared_ptr<Session>> InWorld();
  void SendWorldEntry(const std::shared_ptr<Session>& s);
  // The role's information with its place: what places it on entering the world and on every
  // move to another scene or tile.
  void PlaceRole(const std::shared_ptr<Session>& s, DevPlace place);
  // The revive request: back home restores the HP (and places the role again on its tile); in
  // place costs the price of the paid count (the shipped revive table's), refused short of gold.
  void Revive(const std::shared_ptr<Session>& s, int fuhuo_type);
  // The scene map's requests: teleports, steps onto doors, boss positions, the way back from a
  // boss scene.
  bool MapRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The dungeon requests: entry counts, entering a listed dungeon, leaving it.
  bool FubenRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // A guild request's answer and the membership attributes it changes; false when `name` is none.
  bool GuildRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  void BuyFromStore(const std::shared_ptr<Session>& s, int32_t row_id, int32_t buy_count = 1);
  void SendMembership(int64_t role_id, const RoleGuilds::Membership& m);
  RoleBossOffer& BossOfferOf(int64_t role_id);
  // What a boss request of the role reads besides its fields.
  RoleBoss::Context BossContext(int64_t role_id);
  std::vector<MapBossEntry> ScenePositions(int scene_id, int entry_x, int entry_y) const;
  RoleFuben& FubenOf(int64_t role_id);
  // The experience trial (game_server_lilian.cpp): a role's trial, its requests (false when
  // `name` is none of them) and what the role hears of it and of the season pass at login.
  RoleLilian& LilianOf(int64_t role_id);
  bool LilianRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  void SendLilianLoginFrames(const std::shared_ptr<Session>& s);
  // The myth (game_server_myth.cpp): a role's myth state (its worn season equipment put into the
  // item-equipment list when it is made), what the role hears after its main role's information,
  // and its requests (false when `name` is none of them).
  RoleMyth& MythOf(int64_t role_id);
  void SendMythLoginFrames(const std::shared_ptr<Session>& s);
  bool MythRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The multi-player idle map (game_server_multi_guaji.cpp): its request (false when `name` is
  // another), the scripted period's next experience tick or its end, and the end itself.
  bool MultiGuaJiRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  void MultiGuaJiTick(const std::shared_ptr<Session>& s);
  void EndMultiGuaJi(const std::shared_ptr<Session>& s);
  // The boss card manual (game_server_boss_illustrated.cpp): a role's manual, what it hears after
  // its main role's information, and the info request (false when `name` is another).
  RoleBossIllustrated& BossIllustratedOf(int64_t role_id);
  void SendBossIllustratedLoginFrames(const std::shared_ptr<Session>& s);
  bool BossIllustratedRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The medal book (game_server_medal.cpp): a role's levels and the upgrade request (false when
  // `name` is not it).
  RoleMedal& MedalOf(int64_t role_id);
  bool MedalRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
 public:
  // The /dev/lilian control: the fields of the account's trial that `fields` names ("layers",
  // "accrual_s", "boost_s", "lose", "fight_s") change, and the role is told its trial again.
  // The number of connections told.
  int LilianControl(const std::string& account, const nlohmann::json& fields);
  int BossIllustratedControl(const std::string& account, const nlohmann::json& fields);
 private:
  // The role leaves its dungeon (SCFuBenExit and the way back); its scripted kills stop.
  void LeaveFuben(const std::shared_ptr<Session>& s, RoleFuben& fuben);
  // The next scripted kill in kKillSeconds, and so on up to the dungeon's kill target.
  void StartKillTick(const std::shared_ptr<Session>& s);
  // The tower-defence run's experience updates, then its end (RoleFuben::TafangTick).
  void StartTafangTick(const std::shared_ptr<Session>& s);
  // The arena's and the battlefield's requests (game_server_cross.cpp).
  bool CrossRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  RoleCrossKingBattle& CrossKingBattleOf(int64_t role_id);
  RoleMartialConvention& MartialConventionOf(int64_t role_id);
  RoleCrossExpedition& CrossExpeditionOf(int64_t role_id);
  // The expedition hub's requests (game_server_expedition.cpp); false when `name` is none of them.
  bool ExpeditionRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The military track (game_server_military.cpp): its state, the worn pieces a new role's
  // worn equipment gets, and its requests; false when `name` is none of them.
  RoleMilitary& MilitaryOf(int64_t role_id);
  void StockMilitaryWorn(int64_t role_id, RoleItems& items);
  bool MilitaryRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // An advance of a slot (1..10) to the next level's piece, and an amplify by one level.
  void MilitaryAdvance(const std::shared_ptr<Session>& s, int slot);
  void MilitaryShopBuy(const std::shared_ptr<Session>& s, int pos, int count);
  void WuDaoShopBuy(const std::shared_ptr<Session>& s, int index, int count);
  void MilitaryAmplify(const std::shared_ptr<Session>& s, int slot, bool protect);
  // A command token's activation or next level: its materials taken, its level raised, the token
  // list sent; a token without a next level (or none) is refused and logged.
  void MilitaryTokenRaise(const std::shared_ptr<Session>& s, int token);
  RoleMilitaryWheel& WheelOf(int64_t role_id);
  // The points wheel's request: 0 the state; 1 a spin of n (used and points counted down), answered
  // by the next stop; 2 the claim of n spins (made in total counted up), answered by the state
  // with the reward; 3 gift i claimed. No rules.
  void MilitaryWheel(const std::shared_ptr<Session>& s, int type, int param);
  // On the cross server in one of the hub's scenes: the totem fight's end (totem scene only).
  void SendExpeditionCrossFrames(const std::shared_ptr<Session>& s, const CrossDestination& d);
  bool IsCrossServer() const { return server_id_ >= 10000; }
  // Where a role logging in here stands: a cross destination's scene on the cross server, the
  // place it left at home after a hop back, else nothing (its own scene). Drops a finished trip.
  std::optional<DevPlace> CrossLoginPlace(const std::shared_ptr<Session>& s);
  // What a role that logged in here hears of the arena: at home its open states; on the cross
  // server in the arena the rival and, when scripted, the fight's end. On both the tournament's
  // bracket.
  void SendCrossLoginFrames(const std::shared_ptr<Session>& s);
  // The face-to-face trade's requests (role_exchange.cpp); false when `name` is none of them.
  bool ExchangeRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  void CompleteExchange(RoleExchanges::Trade& t);
  void BeginScriptedExchange(const std::shared_ptr<Session>& s);
  std::string ScriptedPartnerName() const;
  // A connection of the role ended: its waiting requests go and its running trade is cancelled
  // for the partner.
  void ExchangeDisconnected(int64_t role_id);
  // Every in-world connection of the role.
  void SendToRole(int64_t role_id, const std::string& frame);
  std::shared_ptr<Session> OnlineRole(int64_t role_id);
  // The guide the role's server keeps.
  bool GuideRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // After the main role's information: the shipped asset version.
  void SendGuideEntry(const std::shared_ptr<Session>& s);
  // The lucky turntable (game_server_lucky.cpp): a role's state, the shipped draw prices, its
  // requests (false when `name` is none of them) and its state after the main role's information.
  RoleLuckyTurntable& LuckyTurntableOf(int64_t role_id);
  const std::vector<int32_t>& LuckyTurntablePrices();
  bool LuckyRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  void SendLuckyLoginFrames(const std::shared_ptr<Session>& s);
  // The points exchange for equipment (game_server_jifen.cpp): the shipped rows, and its
  // requests (false when `name` is none of them, or an exchange of the hunt's points shop).
  const std::vector<RoleJiFenEquipment::Row>& JiFenRows();
  bool JiFenRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  // The holy awakening (game_server_holy.cpp): a role's state, its step claims (false when
  // `name` is none of them) and its state after the main role's information.
  RoleHolyAwaken& HolyAwakenOf(int64_t role_id);
  bool HolyRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  void SendHolyLoginFrames(const std::shared_ptr<Session>& s);
  // The element avatar's requests (role_element_avatar.h); false when `name` is none of them.
  bool ElementAvatarRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);

  asio::io_context& io_;
  asio::ip::tcp::acceptor acceptor_;
  int port_ = 0;
  const Scenario& scenario_;
  const MsgTable& table_;
  const Credentials& credentials_;
  int server_id_ = 1;
  GameWorld& world_;
  std::vector<std::weak_ptr<Session>> sessions_;
};
