// The game server's built-in answers: login, the role list and the requests of a role in the
// world that no scenario answers, tried in this order.
#include "game_server.h"
#include "game_server_session.h"
#include "role_boss.h"
#include "role_boss_first_kill.h"
#include "role_change_prof.h"
#include "role_activity.h"
#include "role_golden_body.h"
#include "role_guild_help.h"
#include "role_eq_compose.h"

#include "dungeon_list.h"
#include "frame.h"
#include "server_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <set>

#include "base/fields_json.h"
#include "config/server/level_gift_table.h"
#include "protocol/browse_msg.h"
#include "protocol/chat_msg.h"
#include "protocol/equipment_msg.h"
#include "protocol/exchange_msg.h"
#include "protocol/explore_msg.h"
#include "protocol/festival_msg.h"
#include "protocol/hund_red_activity_msg.h"
#include "protocol/fuhuo_msg.h"
#include "config/tables/map_config_table.h"
#include "protocol/guide_msg.h"
#include "protocol/guild_msg.h"
#include "protocol/shop_msg.h"
#include "protocol/setting_msg.h"
#include "protocol/mainui_msg.h"
#include "protocol/map_msg.h"
#include "protocol/equip_set_msg.h"
#include "protocol/mars_msg.h"
#include "protocol/net_msg.h"
#include "protocol/role_msg.h"
#include "protocol/setting_msg.h"
#include "protocol/storage_msg.h"
#include "protocol/task_msg.h"
#include "protocol/yue_ling_msg.h"
#include "runtime/net/frame.h"
#include "runtime/net/msg_codec.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"

namespace {

// The role level of each row of the shipped level-gift table, in row order (none without it).
const std::vector<int32_t>& LevelGiftRowLevels(const std::string& assets_dir) {
  static const std::vector<int32_t> levels = [&] {
    PopLevelGiftTable table;
    devserver::ReadServerTable(assets_dir, server_path::kPopLevelGiftCfg, "PopLevelGiftCfg", table);
    std::vector<int32_t> out;
    for (const LevelGiftRow& row : table.Awards) out.push_back(row.nLevel);
    return out;
  }();
  return levels;
}

// The festival windows' requests and the treasure hunt's front page, which every festival window
// asks for: decoded and kept in the received list. The festival section (role_festival.h) answers
// the festival windows' own; the hunt's front page is not scripted, so it is answered by nothing.
// The hundred-server activity's requests (which festival host view 3 sends too) are answered by
// the role's hundred-server state (role_hund_red_activity.h).
bool IsFestivalRequest(const std::string& name) {
#define FESTIVAL_REQUEST_NAME(T) #T,
  static const std::set<std::string> kNames = {FESTIVAL_MESSAGES(FESTIVAL_REQUEST_NAME)
                                                   EXPLORE_MESSAGES(FESTIVAL_REQUEST_NAME)};
#undef FESTIVAL_REQUEST_NAME
  return kNames.count(name) > 0;
}

}  // namespace

void GameServer::BuiltIn(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f,
                         std::string_view body) {
  std::string frame;
  if (name == "CSHeartBeat") {
    s->Send(ServerTimeFrame());
  } else if (name == "CSLoginReq") {
    // Only a credential the login service issued for this account lets it in (or, in
    // development mode, none at all).
    const std::string account = f.value("account", "");
    if (account.empty() || !credentials_.Check(account, f.value("session_key", ""))) {
      SCLoginFailAck fail;
      fail.error_code = 1;
      ProtocolPool::EncodeFrame(fail, frame);
      s->Send(frame);
      return;
    }
    s->account = account;
    s->Send(RoleListFrame(s->account));
  } else if (s->account.empty()) {
    // Nothing but the login before the login.
    return;
  } else if (s->role_id && name == "CSReturnWarehouseDataReq") {
    s->Send(ExploreOf(s->role_id).WarehouseFrame());
  } else if (s->role_id && name == "CSMovetoBagReq") {
    for (auto& out : ExploreOf(s->role_id).MoveToBag(f.value("series", int64_t{0}), ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (s->role_id && (name == "CSLingLongExploreAct" || name == "CSLingLongExploreTwoAct")) {
    const int hunt = name == "CSLingLongExploreAct" ? 1 : 2;
    for (auto& out : LingLongOf(s->role_id).Handle(hunt, f.value("n_type", 0), f.value("n_index", 0), LingLongTable(hunt),
                                                   s->role_name, ExploreOf(s->role_id), ItemsOf(s->role_id)))
      s->Send(std::move(out));
  } else if (s->role_id && name == "CSTreasureReq") {
    for (auto& out : HeavenOf(s->role_id).Handle(f.value("nActType", 0), f.value("nIndex", 0))) s->Send(std::move(out));
  } else if (s->role_id && name == "CSCommonActivStoreRecycle") {
    for (auto& out : HeavenOf(s->role_id).Recycle(f.value("n_type", 0))) s->Send(std::move(out));
  } else if (s->role_id && name == "CSEvaluationStorageGet") {
    for (auto& out : HeavenOf(s->role_id).TakeOut(f.value("store_class", 0), ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (s->role_id && name == "CSFirstPageDataReq") {
    for (auto& out : ExploreOf(s->role_id).FirstPageFrames(HuntPoints(s->role_id))) s->Send(std::move(out));
  } else if (s->role_id && name == "CSXunbaoReq") {
    for (auto& out : ExploreOf(s->role_id).Draw(f.value("type_index", 0), ExploreTable(), s->role_name)) s->Send(std::move(out));
  } else if (s->role_id && name == "CSDmkjQuickUseExpItem") {
    s->Send(ExploreOf(s->role_id).QuickUseExp());
  } else if (s->role_id && name == "CSGetExploreAward") {
    s->Send(ExploreOf(s->role_id).ClaimCountAward(f.value("index", 0)));
  } else if (s->role_id && name == "CSRuneStoreDataReq") {
    s->Send(RuneOf(s->role_id).StoreFrame());
  } else if (s->role_id && name == "CSRuneXunbaoReq") {
    for (auto& out : RuneOf(s->role_id).Draw(f.value("type_index", 0), RuneTableOf(), s->role_name, ServerDayEnd()))
      s->Send(std::move(out));
  } else if (s->role_id && name == "CSRuneAllRecordReq") {
    s->Send(RuneOf(s->role_id).RecordFrame());
  } else if (s->role_id && name == "CSRuneLibIndexReq") {
    s->Send(RuneOf(s->role_id).LibIndexFrame());
  } else if (s->role_id && name == "CSRuneMovetoBagReq") {
    for (auto& out : RuneOf(s->role_id).MoveToBag(f.value("series", int64_t{0}), ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (s->role_id && name == "CSRuneRewardReq") {
    s->Send(RuneOf(s->role_id).ClaimReward(f.value("nIndex", 0), ServerDayEnd()));
  } else if (s->role_id && name == "CSIntegralExchangeBagReq") {
    if (!JiFenRequest(s, name, f)) ExploreShopBuy(s, f.value("index", 0), f.value("count", 0));
  } else if (s->role_id && (name == "CSReqHunRedActInfo" || name == "CSHunRedActReq")) {
    if (auto answer = HundredOf(s->role_id).Handle(name, f))
      for (auto& out : *answer) s->Send(std::move(out));
  } else if (IsFestivalRequest(name)) {
    if (auto festival = s->role_id ? FestivalOf(s->role_id).Handle(name, f, FestivalSection(), &ExploreOf(s->role_id)) : std::nullopt) {
      for (auto& out : *festival) s->Send(std::move(out));
    } else if (festival_unanswered_.insert(name).second)
      std::fprintf(stderr, "devserver: %s has no built-in answer\n", name.c_str());
  } else if (name == "CSRoleListReq") {
    s->Send(RoleListFrame(s->account));
  } else if (name == "CSCreateRoleReq") {
    // The client asks for the new role list itself once the creation is confirmed.
    auto& acc = world_.accounts[s->account];
    const std::string role_name = f.value("name", "");
    SCCreateRoleAck ack;
    const bool taken = std::any_of(world_.accounts.begin(), world_.accounts.end(), [&](const auto& a) {
      return std::any_of(a.second.roles.begin(), a.second.roles.end(), [&](const RoleListRecord& r) { return r.role_name == role_name; });
    });
    if (role_name.empty()) {
      ack.result = 1;  // INVALID_NAME
    } else if (taken) {
      ack.result = 4;  // NAMEINUSE
    } else {
      RoleListRecord r;
      r.role_id = world_.next_role_id++;
      r.role_name = role_name;
      r.prof = f.value("prof", 0);
      r.sex = f.value("sex", 0);
      r.level = 1;
      acc.roles.push_back(r);
      ack.role_id = r.role_id;
    }
    ProtocolPool::EncodeFrame(ack, frame);
    s->Send(frame);
  } else if (name == "CSDelRoleReq") {
    auto& acc = world_.accounts[s->account];
    const int64_t id = f.value("role_id", int64_t{0});
    std::erase_if(acc.roles, [id](const RoleListRecord& r) { return r.role_id == id; });
    SCDelRoleAck ack;
    ack.role_id = id;
    ProtocolPool::EncodeFrame(ack, frame);
    s->Send(frame);
  } else if (name == "CSLoginRoleReq") {
    // The role enters the world: its information, standing where it stood (first: scene 1).
    const int64_t id = f.value("role_id", int64_t{0});
    const auto& roles = world_.accounts[s->account].roles;
    auto it = std::find_if(roles.begin(), roles.end(), [id](const RoleListRecord& r) { return r.role_id == id; });
    if (it == roles.end()) {
      std::fprintf(stderr, "devserver: role login for an unknown role %lld refused\n", static_cast<long long>(id));
      return;
    }
    s->role_id = it->role_id;
    s->role_name = it->role_name;
    s->sex = it->sex;
    s->prof = it->prof;
    // The attributes first: the main role's information carries their level.
    const GameWorld::RoleAttrs& attrs = AttrsOf(*it);
    s->level = static_cast<int>(RoleLevel(*it));
    if (std::optional<DevPlace> hop = CrossLoginPlace(s)) {
      PlaceRole(s, *hop);
    } else {
      const RoleScene& place = SceneOf(it->role_id, it->prof);
      PlaceRole(s, {place.scene_id, place.x, place.y});
    }
    // The mailbox follows the main role's information.
    s->Send(MailsOf(it->role_id).ListFrame());
    // Then every attribute of the role; later changes follow one by one.
    s->Send(AttrFrame(attrs.attrs, attrs.other_attrs));
    s->Send(world_.guilds.DonateFrame(it->role_id));
    s->Send(LegendRoadOf(it->role_id).InfoFrame());
    s->Send(RechargeOf(it->role_id).InfoFrame());
    s->Send(RechargeOf(it->role_id).StateFrame());
    for (auto& out : RechargeOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    for (auto& out : RechargeOf(it->role_id).CarnivalFrames(NowMiniTime(), scenario_.clock.mini_time_scale))
      s->Send(std::move(out));
    for (auto& out : GiftPackOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    // One claim state a row of the shipped table; a later login keeps those already claimed.
    RoleGiftPack& packs = GiftPackOf(it->role_id);
    packs.level_gift_flag.resize(LevelGiftRowLevels(world_.assets_dir).size(), 0);
    s->Send(packs.LevelGiftFrame());
    // The first heaven-gift offer of the role, once (a later login finds it sent).
    if (RoleInvest& invest = InvestOf(it->role_id); invest.heaven_next == 0 && !invest.heaven.empty())
      s->Send(invest.NextHeavenOffer(NowMiniTime(), scenario_.clock.mini_time_scale));
    s->Send(GiftPackOf(it->role_id).GodPacketFrame());
    for (auto& out : GiftPackOf(it->role_id).OfferFrames(NowMiniTime(), scenario_.clock.mini_time_scale)) s->Send(std::move(out));
    s->Send(world_.role_escort[it->role_id].CountFrame());
    if (auto three = RoleThreeCountries::LoginFrame(scenario_.three_countries)) s->Send(std::move(*three));
    if (scenario_.yue_ling_floor) s->Send(Frame(SCYueLingTowerInfo{*scenario_.yue_ling_floor}));
    SendLilianLoginFrames(s);
    SendMythLoginFrames(s);
    SendBossIllustratedLoginFrames(s);
    for (auto& out : EquipSysOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    s->Send(SoulRebuildOf(it->role_id).SoulFrame());
    s->Send(SoulRebuildOf(it->role_id).RebuildFrame());
    s->Send(JingLianOf(it->role_id).DataFrame());
    if (scenario_.heaven) {
      s->Send(HeavenOf(it->role_id).StateFrame());
      s->Send(HeavenOf(it->role_id).StorageFrame());
    }
    if (scenario_.linglong) {
      s->Send(LingLongOf(it->role_id).StateFrame(1));
      s->Send(LingLongOf(it->role_id).StateFrame(2));
    }
    for (auto& out : GodEquipOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    for (auto& out : ChopKillOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    SendCollectionLoginFrames(s);
    SendMagicWeaponLoginFrames(s);
    s->Send(HandBookOf(it->role_id).InfoFrame());
    s->Send(MedalOf(it->role_id).InfoFrame());
    s->Send(HolyClothesOf(it->role_id).TaskFrame());
    s->Send(PreviewFrame(it->role_id));
    // What it wears and its recycle settings; the bag and storage come when the client asks.
    const RoleItems& items = ItemsOf(it->role_id);
    s->Send(items.WornListFrame());
    s->Send(items.SealListFrame());
    for (auto& out : GuanWeiOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    s->Send(items.RecycleSettingFrame());
    s->Send(items.RecycleTaskFrame());
    s->Send(items.StorageLockFrame());
    s->Send(items.StorageMoneyFrame());
    s->Send(TasksOf(it->role_id).TaskListFrame());
    s->Send(BossOfferOf(it->role_id).Frame());
    s->Send(RoleBoss::ZhuanShengCounts(world_.role_boss[it->role_id]));
    // The chat cosmetics: pushed, never asked for.
    s->Send(CoolChatOf(it->role_id).CoolChatFrame());
    s->Send(CoolChatOf(it->role_id).LoginEffectFrame());
    // The companion's list and refining.
    for (auto& out : MarsOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    // The general mount's free upgrades and the worn ride equipment.
    for (auto& out : MountsOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    // The operation activities' open states.
    for (auto& out : OtActivityOf(it->role_id).StateFrames(NowMiniTime(), scenario_.clock.mini_time_scale))
      s->Send(std::move(out));
    // The festival activities' open states.
    for (auto& out : FestivalOf(it->role_id).StateFrames(NowUnix())) s->Send(std::move(out));
    // The hundred-server activity's state, when the scenario has it.
    for (auto& out : HundredOf(it->role_id).LoginFrames(NowMiniTime(), scenario_.clock.mini_time_scale))
      s->Send(std::move(out));
    // The expedition hub's siege and village states.
    for (auto& out : CrossExpeditionOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    SendCrossLoginFrames(s);
    s->Send(Frame(SCTestAccountsFlag{0}));
    StartClock(s);
    // The rune hunt's target rewards and countdown: pushed, never asked for.
    s->Send(RuneOf(it->role_id).RewardInfoFrame(ServerDayEnd()));
    SendWorldEntry(s);
    SendGuideEntry(s);
    SendLuckyLoginFrames(s);
    SendHolyLoginFrames(s);
    // What the role sees, then its skills; respawns follow on the scene's own tick.
    for (auto& out : SceneOf(it->role_id, it->prof).EnterFrames()) s->Send(std::move(out));
    StartSceneTick(s);
    GiveBetterPiece(s);
  } else if (name == "CSDailyRecordReq") {
    // The mask is the server's: only the clicked bit is set, whatever else the client sent.
    auto& acc = world_.accounts[s->account];
    const int index = f.value("index", -1);
    if (index >= 0 && index <= 62) {
      acc.daily_mask |= int64_t{1} << index;
    } else {
      std::fprintf(stderr, "devserver: daily record bit %d out of 0..62 ignored\n", index);
    }
    SCDailyRecord rec;
    rec.data = acc.daily_mask;
    ProtocolPool::EncodeFrame(rec, frame);
    s->Send(frame);
  } else if (name == "CSSetPKMode") {
    SCPKModeChange mode;
    mode.mode = f.value("mode", 0);
    ProtocolPool::EncodeFrame(mode, frame);
    s->Send(frame);
  } else if (s->role_id == 0) {
    // Chat and lookups need a role in the world.
    return;
  } else if (MythRequest(s, name, f) || MultiGuaJiRequest(s, name, f) || BossIllustratedRequest(s, name, f) || LilianRequest(s, name, f) ||
             ExpeditionRequest(s, name, f) || MilitaryRequest(s, name, f) || MapRequest(s, name, f) || GuideRequest(s, name, f) ||
             CrossRequest(s, name, f) || LuckyRequest(s, name, f) || JiFenRequest(s, name, f) || HolyRequest(s, name, f)) {
    return;
  } else if (auto ot = OtActivityOf(s->role_id).Handle(name, f, OtSection(), NowMiniTime(), scenario_.clock.mini_time_scale)) {
    for (auto& out : *ot) s->Send(std::move(out));
    // A dice roll spends one die of the bag.
    if (OtActivityOf(s->role_id).die_spent)
      for (auto& out : ItemsOf(s->role_id).TakeOne(399)) s->Send(std::move(out));
    if (const int32_t key = OtActivityOf(s->role_id).key_spent)
      for (auto& out : ItemsOf(s->role_id).TakeOne(key)) s->Send(std::move(out));
  } else if (name == "CSChatReq" && f.value("content", "").rfind("@", 0) == 0 &&
             world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::ACTOR_GM_LEVEL)] < 4) {
    // GM command lines are the server's to check: below GM level 4 they are refused and go
    // nowhere, whatever the client showed.
    std::fprintf(stderr, "devserver: GM command of role %lld refused (GM level below 4)\n", static_cast<long long>(s->role_id));
  } else if (name == "CSGmCommandReq") {
    // The same check for the chat input's GM commands; one taken is answered with a chat-window
    // line naming it (what a command does is no business of this server).
    if (world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::ACTOR_GM_LEVEL)] < 4) {
      std::fprintf(stderr, "devserver: GM command of role %lld refused (GM level below 4)\n", static_cast<long long>(s->role_id));
      return;
    }
    s->Send(TipFrame("GM " + f.value("cmd_type", "") + ":" + f.value("cmd", ""), 128));  // a chat line
  } else if (name == "CSCoolChatReq") {
    s->Send(CoolChatOf(s->role_id).ApplyCoolChat(f, CoolChatLimits()));
  } else if (name == "CSLoginEffectReq") {
    s->Send(CoolChatOf(s->role_id).ApplyLoginEffect(f, CoolChatLimits()));
  } else if (name == "CSSetWraithstonListReq") {
    s->Send(WraithstoneOf(s->role_id).ListFrame());
    s->Send(WraithstoneOf(s->role_id).SetStoneFrame());
  } else if (name == "CSSetWraithstonPickReq") {
    for (auto& out : WraithstoneOf(s->role_id).Pick(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSSetWraithstonTakeReq") {
    for (auto& out : WraithstoneOf(s->role_id).Take(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSSetSoulInfoReq") {
    s->Send(SoulRebuildOf(s->role_id).SoulFrame());
  } else if (name == "CSSetSoulPickReq") {
    for (auto& out : SoulRebuildOf(s->role_id).Pick(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSSetSoulTakeReq") {
    for (auto& out : SoulRebuildOf(s->role_id).Take(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSEquipRebuildReq") {
    for (auto& out : SoulRebuildOf(s->role_id).Rebuild(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSAchieveInfoReq") {
    s->Send(AchieveOf(s->role_id).InfoFrame());
  } else if (name == "CSAchieveRewardReq") {
    s->Send(AchieveOf(s->role_id).Claim(f));
  } else if (name == "CSAchieveUpgradeMedal") {
    const int medal_key = static_cast<int>(OBJ_ATTR::ACTOR_MEDAL_LEVEL);
    if (!world_.medal_shape) world_.medal_shape = RoleAchieve::ReadMedalShape(world_.assets_dir);
    if (auto next = RoleAchieve::NextMedal(world_.role_attrs[s->role_id].attrs[medal_key], *world_.medal_shape))
      ChangeRoleAttrs(s->role_id, {{medal_key, *next}}, {});
  } else if (name == "CSExperimentReq") {
    for (auto& out : AchieveOf(s->role_id).Experiment(f, NowMiniTime())) s->Send(std::move(out));
  } else if (name == "CSGetFirstChargeGiftReq" || name == "CSReqGetOne" || name == "CSSendSetChargeMode" ||
             name == "CSBuyDirectorGiftReq" || name == "CSEveryDayChargeDrawAwardReq" || name == "CSRechargeGiftReq" ||
             name == "CSNewRechargeGiftReq" || name == "CSMultiStageRechargeReq" || name == "CSDirectBuyGiftStateReq") {
    const int gold_key = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
    auto& attrs = world_.role_attrs[s->role_id].attrs;
    if (name == "CSBuyDirectorGiftReq") {
      // A luxury gift is bought once, and only with the gold the role holds.
      RoleRecharge& recharge = RechargeOf(s->role_id);
      const int32_t type = f.value("onType", 0);
      const auto price = recharge.director_price.find(type);
      const bool bought = (recharge.director[type] & 1u) != 0;
      if (bought || (price != recharge.director_price.end() && attrs[gold_key] < price->second)) {
        std::fprintf(stderr, "devserver: director gift %d of role %lld refused: %s\n", type, static_cast<long long>(s->role_id),
                     bought ? "bought already" : "not enough gold");
        s->Send(TipFrame(bought ? "已购买" : "元宝不足", 256));
        return;
      }
    }
    int64_t gold_cost = 0;
    std::vector<std::string> outs = RechargeOf(s->role_id).Apply(name, f, &gold_cost);
    if (gold_cost != 0) ChangeRoleAttrs(s->role_id, {{gold_key, attrs[gold_key] - gold_cost}}, {});
    for (auto& out : outs) s->Send(std::move(out));
  } else if (name == "CSGetJijinData" || name == "CSHandBookInvestReq" || name == "CSGetJijinDataReward" ||
             name == "CSBuyJijinType" || name == "CSQunXiongInvestReq") {
    const int gold_key = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
    auto& attrs = world_.role_attrs[s->role_id].attrs;
    RoleInvest& invest = InvestOf(s->role_id);
    if (name == "CSBuyJijinType" && (invest.turn_back.isBuy > 0 || attrs[gold_key] < invest.turn_back_price)) {
      s->Send(TipFrame(invest.turn_back.isBuy > 0 ? "已购买" : "元宝不足", 256));
      return;
    }
    int64_t gold_cost = 0;
    std::vector<std::string> outs = invest.Apply(name, f, &gold_cost);
    if (gold_cost != 0) ChangeRoleAttrs(s->role_id, {{gold_key, attrs[gold_key] - gold_cost}}, {});
    for (auto& out : outs) s->Send(std::move(out));
  } else if (name == "CSRefreshHeavenGoodGift") {
    s->Send(InvestOf(s->role_id).NextHeavenOffer(NowMiniTime(), scenario_.clock.mini_time_scale));
  } else if (name == "CSCrossRanKingAct") {
    for (auto& out : RechargeOf(s->role_id).CarnivalAct(f)) s->Send(std::move(out));
  } else if (name == "CSKFHDSpecialReq" || name == "CSSpecialDiscountMoneyReq" || name == "CSReqLimitBuyShop") {
    for (auto& out : GiftPackOf(s->role_id).OfferBuy(name, f, NowMiniTime(), scenario_.clock.mini_time_scale)) s->Send(std::move(out));
  } else if (name == "CSFaBaoGiftBuyReq" || name == "CSFeiShengGiftBuyReq" || name == "CSReqBuyBloodPackage") {
    const int gold_key = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
    auto& attrs = world_.role_attrs[s->role_id].attrs;
    int64_t gold_cost = 0;
    if (auto outs = RechargeActsOf(s->role_id).BuyGoldPack(name, world_.assets_dir, attrs[gold_key], &gold_cost)) {
      if (gold_cost != 0) ChangeRoleAttrs(s->role_id, {{gold_key, attrs[gold_key] - gold_cost}}, {});
      for (auto& out : *outs) s->Send(std::move(out));
    }
  } else if (name == "CSLevelGiftAward") {
    const int64_t level = world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)];
    s->Send(GiftPackOf(s->role_id).LevelGiftClaim(LevelGiftRowLevels(world_.assets_dir), level));
  } else if (name == "CSGetGodPacketReward") {
    RoleGiftPack::Answer a = GiftPackOf(s->role_id).GodPacketReward(f);
    const int gold_key = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
    auto& attrs = world_.role_attrs[s->role_id].attrs;
    for (auto& out : a.frames) s->Send(std::move(out));
    if (a.gold_cost != 0) ChangeRoleAttrs(s->role_id, {{gold_key, attrs[gold_key] - a.gold_cost}}, {});
  } else if (name == "CSMonthCardOp") {
    constexpr OBJ_ATTR kExpiry[RoleGiftPack::kCards] = {OBJ_ATTR::ACTOR_VIP_EXPIRE_TIME, OBJ_ATTR::ACTOR_VIP_EXPIRETIME2_VALUE,
                                                        OBJ_ATTR::ACTOR_VIP_EXPIRETIME3_VALUE};
    auto& attrs = world_.role_attrs[s->role_id].attrs;
    std::map<int, int64_t> expiry;
    for (int c = 1; c <= RoleGiftPack::kCards; ++c) expiry[c] = attrs[static_cast<int>(kExpiry[c - 1])];
    RoleGiftPack::Answer a = GiftPackOf(s->role_id).MonthCardOp(f, expiry, NowMiniTime(), scenario_.clock.mini_time_scale);
    std::map<int, int64_t> changes;
    for (const auto& [card, at] : a.expiry) changes[static_cast<int>(kExpiry[card - 1])] = at;
    const int gold_key = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
    if (a.gold_cost != 0) changes[gold_key] = attrs[gold_key] - a.gold_cost;
    for (auto& out : a.frames) s->Send(std::move(out));
    if (!changes.empty()) ChangeRoleAttrs(s->role_id, changes, {});
  } else if (name == "CSReqLegendRoad") {
    for (auto& out : LegendRoadOf(s->role_id).Apply(f, LegendRoadTargets())) s->Send(std::move(out));
  } else if (name == "CSChangeProfessionReq") {
    const int job_key = static_cast<int>(OBJ_ATTR::ACTOR_TRANFER_JOB);
    if (auto job = RoleChangeProf::Apply(s->role_id, world_.role_attrs[s->role_id].attrs[job_key], f))
      ChangeRoleAttrs(s->role_id, {{job_key, *job}}, {});
  } else if (name == "CSRideMountChangeAppear") {
    // The ride appearance shown: any id, known or not, is set as asked.
    const int64_t id = f.value("nRideAppearId", 0);
    ChangeRoleAttrs(s->role_id,
                    {{static_cast<int>(OBJ_ATTR::ACTOR_DEFAULT_RIDE), id}, {static_cast<int>(OBJ_ATTR::ACTOR_MOUNT_APPEARANCE), id}}, {});
  } else if (name == "CSGodFieldActReq") {
    for (auto& out : world_.role_god_domain[s->role_id].FieldActReq(f)) s->Send(std::move(out));
  } else if (name == "CSMythEraReq") {
    for (auto& out : world_.role_god_domain[s->role_id].MythEraReq(f)) s->Send(std::move(out));
  } else if (name == "CSEscortReq") {
    for (auto& out : world_.role_escort[s->role_id].Request(f)) s->Send(std::move(out));
  } else if (name == "CSStartEscort") {
    for (auto& out : world_.role_escort[s->role_id].Start(f)) s->Send(std::move(out));
  } else if (name == "CSFuhuoReq") {
    Revive(s, f.value("fuhuo_type", 0));
  } else if (name == "CSSelectObjReq") {
    // The server keeps the selection; nothing is answered.
  } else if (name == "CSEquipStrengthenInfoReq") {
    // The workshop's growth lines as kept.
    const RoleEquipment& e = EquipmentOf(s->role_id);
    s->Send(e.StrengthenInfoFrame());
    s->Send(e.CuiLianInfoFrame());
    s->Send(e.YuLingInfoFrame());
    s->Send(HuaShenOf(s->role_id).InfoFrame());
  } else if (name == "CSEquipStrengthen" && f.value("type", 0) == 0) {
    s->Send(EquipmentOf(s->role_id).StrengthenInfoFrame());
  } else if (name == "CSEquipStrengthen") {
    s->Send(EquipmentOf(s->role_id).Strengthen(f.value("slot", -1)));
  } else if (name == "CSEquipCuiLian" && f.value("type", 0) == 0) {
    s->Send(EquipmentOf(s->role_id).CuiLianInfoFrame());
  } else if (name == "CSEquipCuiLian") {
    s->Send(EquipmentOf(s->role_id).CuiLian(f.value("slot", -1)));
  } else if (name == "CSEquipYuLing") {
    s->Send(EquipmentOf(s->role_id).YuLing(f.value("slot", -1)));
  } else if (name == "CSLunhuiJingLingReq") {
    for (auto& out : JingLianOf(s->role_id).Refine(f.value("index", 0))) s->Send(std::move(out));
  } else if (name == "CSEquipHuaShen") {
    // The state as kept: a raise or a display change is scripted by the scenario's replies.
    s->Send(HuaShenOf(s->role_id).InfoFrame());
  } else if (name == "CSEquipDecompose") {
    // The sent pieces leave the bag and the decomposition succeeds; what it yields is not given
    // here (a scenario reply may answer a failure instead).
    std::vector<int64_t> series;
    if (f.contains("tDecomposeList") && f["tDecomposeList"].is_array())
      for (const auto& r : f["tDecomposeList"])
        if (r.is_object()) series.push_back(r.value("series", int64_t{0}));
    for (auto& out : ItemsOf(s->role_id).Destroy(series)) s->Send(std::move(out));
    SCEquipDecompose reply;
    reply.m_nResult = 1;
    ProtocolPool::EncodeFrame(reply, frame);
    s->Send(frame);
  } else if (name == "CSChatReq") {
    // Every role in the world on this server hears it, the sender too, with the content as sent.
    SCChannelChatAck ack;
    ack.channel_type = f.value("channel_type", 0);
    ack.name = s->role_name;
    ack.content = f.value("content", "");
    ack.sex = s->sex;
    ack.job = s->prof;
    ack.vip_grade = s->vip_grade;
    ack.content_type = f.value("content_type", 0);
    ack.audio_name = f.value("audio_name", "");
    ProtocolPool::EncodeFrame(ack, frame);
    for (const auto& other : InWorld()) other->Send(frame);
  } else if (name == "CSSpeakerChatReq") {
    // A horn paid with an item takes one horn of its kind from the bag; paid with gold it is
    // charged nothing here. Either way every role in the world hears it on SPEAKER.
    const int kind = f.value("speaker_type", 0);
    if (f.value("use_gold", 0) == 0) {
      const int horn = kind == SPEAKER_TYPE::SPEAKER_TYPE_CROSS ? kBigHornItem : kSmallHornItem;
      std::vector<std::string> taken = ItemsOf(s->role_id).TakeOne(horn);
      if (taken.empty()) {
        std::fprintf(stderr, "devserver: horn of role %lld refused: no item %d in the bag\n",
                     static_cast<long long>(s->role_id), horn);
        s->Send(TipFrame(kNoHornTip, 256));  // a notice at the top right
        return;
      }
      for (auto& out : taken) s->Send(std::move(out));
    }
    SCChannelChatAck ack;
    ack.channel_type = CHANNEL_TYPE::SPEAKER;
    ack.name = s->role_name;
    ack.content = f.value("content", "");
    ack.sex = s->sex;
    ack.job = s->prof;
    ack.vip_grade = s->vip_grade;
    ack.content_type = f.value("content_type", 0);
    ProtocolPool::EncodeFrame(ack, frame);
    for (const auto& other : InWorld()) other->Send(frame);
  } else if (name == "CSPrivateChatReq") {
    const std::string target = f.value("target_name", "");
    SCPrivateChat line;
    line.name = s->role_name;
    line.content = f.value("content", "");
    line.sex = s->sex;
    line.content_type = f.value("content_type", 0);
    ProtocolPool::EncodeFrame(line, frame);
    for (const auto& other : InWorld())
      if (other->role_name == target) other->Send(frame);
  } else if (name == "CSGetOtherOneEquipInfo") {
    const std::string wanted = f.value("role_name", "");
    const int64_t wanted_id = f.value("role_id", int64_t{0});
    auto is_wanted = [&](const std::string& n, int64_t id) { return wanted.empty() ? id == wanted_id : n == wanted; };
    auto record_of = [&](int64_t role_id) -> const RoleListRecord* {
      for (const auto& [account, acc] : world_.accounts)
        for (const RoleListRecord& r : acc.roles)
          if (r.role_id == role_id) return &r;
      return nullptr;
    };
    for (const auto& other : InWorld()) {
      if (!is_wanted(other->role_name, other->role_id)) continue;
      const RoleListRecord* r = record_of(other->role_id);
      if (!r) continue;
      SCOtherRoleEquipList online;
      online.vo = BrowseVo(*r);
      ProtocolPool::EncodeFrame(online, frame);
      s->Send(frame);
      return;
    }
    for (const auto& [account, acc] : world_.accounts) {
      for (const RoleListRecord& r : acc.roles) {
        if (!is_wanted(r.role_name, r.role_id)) continue;
        SCOutlineRoleEquipList offline;
        offline.vo = BrowseVo(r);
        ProtocolPool::EncodeFrame(offline, frame);
        s->Send(frame);
        return;
      }
    }
    // A name nobody has: no answer.
  } else if (auto moved = SceneOf(s->role_id, s->prof).Handle(name, f, world_.clock->Now())) {
    for (auto& out : moved->frames) s->Send(std::move(out));
    if (moved->picked_item) {
      for (auto& out : ItemsOf(s->role_id).AddItem(*moved->picked_item, 1)) s->Send(std::move(out));
    }
    if (moved->moved) {
      const RoleScene& place = SceneOf(s->role_id, s->prof);
      s->place = {place.scene_id, place.x, place.y};
    }
  } else if (name == "CSStorageLockReq") {
    // The passwords are read from the message itself: the decoded fields show them masked.
    CSStorageLockReq req;
    std::string reason;
    if (!netcodec::DecodeBody(body, req, reason)) return;
    for (auto& out : ItemsOf(s->role_id).Lock(req).frames) s->Send(std::move(out));
  } else if (auto mail_frames = MailsOf(s->role_id).Handle(name, f, ItemsOf(s->role_id), scenario_.mail_hold_back)) {
    for (auto& out : *mail_frames) s->Send(std::move(out));
  } else if (auto task_frames = TasksOf(s->role_id).Handle(name, NpcTalkFields(s, name, f))) {
    for (auto& out : *task_frames) s->Send(std::move(out));
  } else if (name == "CSChangeHotkeyReq") {
    // Kept as sent; the answer is the slot as kept.
    CSChangeHotkeyReq req;
    refl::FromJson(f, req);
    if (req.slot.key.empty()) return;
    world_.hot_keys[s->role_id][req.slot.key] = req.slot;
    SCHotKeyChange answer;
    answer.slot = req.slot;
    ProtocolPool::EncodeFrame(answer, frame);
    s->Send(frame);
  } else if (name == "CSWarriorSpiritOperate") {
    RoleMars::SpiritAnswer a = MarsOf(s->role_id).WarriorSpirit(f, ItemsOf(s->role_id));
    for (auto& out : a.frames) s->Send(std::move(out));
    if (!a.other_attrs.empty()) {
      for (const auto& [k, v] : a.other_attrs) world_.role_attrs[s->role_id].other_attrs[k] = v;
      s->Send(AttrFrame({}, a.other_attrs));
    }
  } else if (name == "CSHolyBeastSysReq") {
    const RoleMars::HolyAnswer a = MarsOf(s->role_id).HolyBeastReq(f);
    if (a.exp_reset) {
      const int key = static_cast<int>(OTHER_OBJ_ATTR::ACTOR_HOLY_BEAST_EXP);
      world_.role_attrs[s->role_id].other_attrs[key] = 0;
      s->Send(AttrFrame({}, {{key, 0}}));
    }
    if (a.reward)
      for (auto& out : ItemsOf(s->role_id).AddItem(a.reward->first, a.reward->second)) s->Send(std::move(out));
    s->Send(a.frame);
  } else if (auto mars = MarsOf(s->role_id).Handle(name, f)) {
    for (auto& out : *mars) s->Send(std::move(out));
  } else if (ExchangeRequest(s, name, f)) {
  } else if (GodEquipRequest(s, name, f)) {
  } else if (ChopKillRequest(s, name, f)) {
  } else if (auto golden = RoleGoldenBody::Handle(
                 name, f, world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::PROP_ACTOR_GOLD_BODY_LEVEL)],
                 ItemsOf(s->role_id), world_.assets_dir)) {
    for (auto& out : golden->frames) s->Send(std::move(out));
    if (golden->level)
      ChangeRoleAttrs(s->role_id, {{static_cast<int>(OBJ_ATTR::PROP_ACTOR_GOLD_BODY_LEVEL), *golden->level}}, {});
  } else if (ElementAvatarRequest(s, name, f)) {
  } else if (GuanWeiRequest(s, name, f)) {
  } else if (CollectionRequest(s, name, f)) {
  } else if (MagicWeaponRequest(s, name, f)) {
  } else if (HandBookRequest(s, name, f)) {
  } else if (MedalRequest(s, name, f)) {
  } else if (HolyClothesRequest(s, name, f)) {
  } else if (GhostEquipmentRequest(s, name, f)) {
  } else if (MergeServerRequest(s, name, f)) {
  } else if (MountsRequest(s, name, f)) {
  } else if (AuctionRequest(s, name, f)) {
  } else if (name == "CSFuncOpenAwardReq") {
    // A reached feature's reward goes into the bag once; the new state follows either way.
    const int64_t level = world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)];
    const auto award = world_.role_previews[s->role_id].Claim(PreviewFeatures(world_.assets_dir), f.value("nIndex", 0), level);
    if (award && award->first > 0)
      for (auto& out : ItemsOf(s->role_id).AddItem(award->first, std::max(1, award->second))) s->Send(std::move(out));
    s->Send(PreviewFrame(s->role_id));
  } else if (name == "CSBuyItemFromStore") {
    BuyFromStore(s, f.value("buy_id", 0), f.value("buy_count", 1));
  } else if (name == "CSFubenStoryOperReq") {
    // Story notices are recorded; nothing answers them.
  } else if (auto help = RoleGuildHelp::Handle(name, f, world_.guilds.GuildOf(s->role_id),
                                               world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::ACTOR_GUILD_CON)])) {
    for (auto& out : *help) s->Send(std::move(out));
  } else if (name == "CSFitOutEquip") {
    for (auto& out : ItemsOf(s->role_id).FitOut(world_.assets_dir, f.value("series", int64_t{0}), f.value("hand_pos", 0)))
      s->Send(std::move(out));
  } else if (auto first = RoleBossFirstKill::Handle(name, f, scenario_.boss_first_kill)) {
    for (auto& out : *first) s->Send(std::move(out));
  } else if (auto boss = RoleBoss::Handle(name, f, world_.assets_dir, BossContext(s->role_id))) {
    for (auto& out : boss->frames) s->Send(std::move(out));
    if (boss->enter_scene) {
      const DevScene* scene = SceneTable(*boss->enter_scene);
      PlaceRole(s, {*boss->enter_scene, scene ? scene->entry_x : 0, scene ? scene->entry_y : 0});
    }
    for (auto& out : boss->after_entry) s->Send(std::move(out));
  } else if (FubenRequest(s, name, f)) {
  } else if (GuildRequest(s, name, f)) {
  } else if (auto answer = RoleActivity::Handle(name, f)) {
    for (auto& out : *answer) s->Send(std::move(out));
  } else if (auto synthesis = RoleEqCompose::Handle(name, f)) {
    for (auto& out : *synthesis) s->Send(std::move(out));
  } else if (name == "CSMaterialyCompose") {
    for (auto& out : ItemsOf(s->role_id).Compose(world_.assets_dir, f.value("composeType", 0), f.value("composeSuit", 0),
                                                 f.value("composePosIndex", 0), f.value("composeCount", 0)))
      s->Send(std::move(out));
    ProtocolPool::EncodeFrame(SCComposeResult{}, frame);
    s->Send(frame);
  } else if (auto refine = EquipSysOf(s->role_id).Apply(
                 name, f, EquipSysShape(),
                 world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL)])) {
    for (auto& out : refine->frames) s->Send(std::move(out));
    if (refine->appearance)
      ChangeRoleAttrs(s->role_id, {{static_cast<int>(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL), *refine->appearance}}, {});
  } else if (auto answer = ItemsOf(s->role_id).Handle(name, f, WalletOf(s->role_id))) {
    for (auto& out : answer->frames) s->Send(std::move(out));
    const int coin = static_cast<int>(OBJ_ATTR::ACTOR_COIN), gold = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
    const int stall = static_cast<int>(OBJ_ATTR::ACTOR_STALL_GRID_COUNT);
    std::map<int, int64_t> changed;
    auto& attrs = world_.role_attrs[s->role_id].attrs;
    if (answer->coin_gain != 0) changed[coin] = attrs[coin] + answer->coin_gain;
    if (answer->gold_gain != 0) changed[gold] = attrs[gold] + answer->gold_gain;
    // The high 16 bits count the open storage cells; the low ones are kept.
    if (answer->open_cells) changed[stall] = (int64_t{*answer->open_cells} << 16) | (attrs[stall] & 0xffff);
    if (!changed.empty()) ChangeRoleAttrs(s->role_id, changed, {});
    if (answer->auto_recycle)
      ChangeRoleAttrs(s->role_id, {}, {{static_cast<int>(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG), *answer->auto_recycle}});
  }
  // Everything else has no built-in answer.
}
