// GuildCtrl's request senders: each takes the reusable request of its class from the pool, sets
// the fields of its call (a missing argument takes the default shown in the header) and sends
// it. They check nothing: rights, cool-downs and limits are the windows' and the server's.
#include <utility>

#include "game/guild/guild_ctrl.h"
#include "protocol/guild_msg.h"

namespace {
// Sends the guild requests: each public method names a request class and passes a lambda that
// fills it, and this helper fetches the pooled object, runs the lambda and encodes the result. The
// lambdas capture the arguments by reference, which holds because they run before the helper
// returns; deferring them would leave dangling references. Requests without arguments use the
// second overload. Nothing is returned, so a caller learns the outcome only from a later server
// message.
template <class Req, class Fill>
void Send(Fill&& fill) {
  // Without a pool the request is dropped silently and the caller gets no sign of it.
  if (!ProtocolPool::Instance) return;
  // Must stay a reference: the object belongs to the pool, and filling a copy would leave the
  // pooled one unchanged.
  auto& req = ProtocolPool::Instance->GetProtocol<Req>();
  // Filling comes before encoding, as values set afterwards would miss the message. Since the
  // object is reused, a lambda should assign every field of its request rather than count on old
  // values being cleared.
  fill(req);
  req.EncodeAndSend();
}
// For requests whose call sets no fields; the empty lambda sends the pooled object as it stands.
template <class Req>
void Send() {
  Send<Req>([](Req&) {});
}
}  // namespace

void GuildCtrl::CreateGuild(int32_t cost_type, const std::string& guild_name) {
  Send<CSCreateGuildReq>([&](CSCreateGuildReq& r) { r.cost_type = cost_type; r.guild_name = guild_name; });
}

void GuildCtrl::SubmitJoinGuildReq(int64_t guild_id) {
  Send<CSSubmitJoinGuildReq>([&](CSSubmitJoinGuildReq& r) { r.guild_id = guild_id; });
}

// Also called by OnUpdateGuildInfo, so a change notice from the server ends in this request as
// well.
void GuildCtrl::GetGuildDetailedInfo() {
  Send<CSGetGuildDetailedInfoReq>();
}

void GuildCtrl::GetGuildList() {
  Send<CSGetGuildList>();
}

void GuildCtrl::SetGuildAffiche(int32_t type, const std::string& content) {
  Send<CSSetGuildAffiche>([&](CSSetGuildAffiche& r) { r.type = type; r.content = content; });
}

void GuildCtrl::GuildBidRank() {
  Send<CSGuildBidRank>();
}

void GuildCtrl::UpgradeGuildReq() {
  Send<CSUpgradeGuild>();
}

void GuildCtrl::LeaveGuild() {
  Send<CSLeaveGuild>();
}

void GuildCtrl::DeleteGuildReq() {
  Send<CSDeleteGuildReq>();
}

void GuildCtrl::GuildDeclarationWar(int64_t guild_id) {
  Send<CSGuildDeclarationWar>([&](CSGuildDeclarationWar& r) { r.guild_id = guild_id; });
}

// The relationship comes first and the guild id second. Both are integers, so swapped arguments
// would still compile, and the id could be cut to 32 bits.
void GuildCtrl::SetGuildRelationship(int32_t relationship, int64_t guild_id) {
  Send<CSSetGuildRelationship>([&](CSSetGuildRelationship& r) {
    r.relationship = relationship;
    r.guild_id = guild_id;
  });
}

void GuildCtrl::GuildLeaguesAnswer(std::optional<int32_t> answer, int64_t guild_id, int64_t leader_role_id) {
  Send<CSGuildLeaguesAnswer>([&](CSGuildLeaguesAnswer& r) {
    // Only a missing answer becomes 2. An explicit 0 has a value and is sent as 0.
    r.answer = answer.value_or(2);
    r.guild_id = guild_id;
    r.leader_role_id = leader_role_id;
  });
}

void GuildCtrl::GetGuildMemberList() {
  Send<CSGetGuildMemberList>();
}

void GuildCtrl::GetJoinGuildReqInfo() {
  Send<CSJoinGuildReqInfo>();
}

// Sends two requests in a fixed order: the decision first, then a request for the join list, so
// that the list is asked for after the decision has gone out.
void GuildCtrl::SentGuildAuditingResult(int64_t obj_id, int32_t result, int64_t role_id) {
  Send<CSGuildAuditingResult>([&](CSGuildAuditingResult& r) {
    r.obj_id = obj_id;
    r.result = result;
    r.role_id = role_id;
  });
  GetJoinGuildReqInfo();
}

void GuildCtrl::GuildSetRecruit(int32_t result, int64_t need_power) {
  Send<CSSetJoinHandle>([&](CSSetJoinHandle& r) { r.result = result; r.need_power = need_power; });
}

void GuildCtrl::SearchGuildQualifiedPlayer(const std::string& player_name) {
  Send<CSSearchGuildQualifiedPlayer>([&](CSSearchGuildQualifiedPlayer& r) { r.player_name = player_name; });
}

void GuildCtrl::InviteJoinGuildReq(const std::string& role_name) {
  // The player is named by role_name alone; obj_id is set to 0 explicitly so that the reused
  // request cannot carry an older id.
  Send<CSInviteJoinGuildReq>([&](CSInviteJoinGuildReq& r) { r.obj_id = 0; r.role_name = role_name; });
}

void GuildCtrl::GuildInviteAnswer(int32_t answer, int64_t guild_id, int64_t obj_id) {
  Send<CSGuildInviteAnswer>([&](CSGuildInviteAnswer& r) {
    r.answer = answer;
    r.guild_id = guild_id;
    r.obj_id = obj_id;
  });
}

void GuildCtrl::CallGuildMember(int32_t call_type, int64_t obj_id, const std::string& role_name) {
  Send<CSCallGuildMember>([&](CSCallGuildMember& r) {
    r.call_type = call_type;
    r.obj_id = obj_id;
    r.role_name = role_name;
  });
}

void GuildCtrl::GuildCallAnswer(int32_t scene_id, int32_t x, int32_t y) {
  Send<CSGuildCallAnswer>([&](CSGuildCallAnswer& r) { r.scene_id = scene_id; r.x = x; r.y = y; });
}

void GuildCtrl::GuildExpelMember(int64_t role_id) {
  Send<CSGuildExpelMember>([&](CSGuildExpelMember& r) { r.role_id = role_id; });
}

void GuildCtrl::GuildPositionChange(int64_t role_id, int64_t position) {
  Send<::CSGuildPositionChange>([&](::CSGuildPositionChange& r) { r.role_id = role_id; r.position = position; });
}

void GuildCtrl::GuildLeaderYield(int64_t role_id) {
  Send<CSGuildLeaderYield>([&](CSGuildLeaderYield& r) { r.role_id = role_id; });
}

// The caller chooses the page, while the page size is always kEventsPageItems. OnGuildEventList
// passes the page index of the reply on to the model with the records.
void GuildCtrl::GetGuildEvents(int32_t page_index) {
  Send<CSGetGuildEvents>([&](CSGetGuildEvents& r) { r.page_index = page_index; r.page_item_count = kEventsPageItems; });
}

// The gold amount comes before the count; both are integers, so the compiler will not catch a
// swap.
void GuildCtrl::SentRedEnvelope(int64_t gold_num, int32_t num) {
  Send<CSSentRedEnvelope>([&](CSSentRedEnvelope& r) { r.gold_num = gold_num; r.num = num; });
}

void GuildCtrl::RobRedEnvelope(int64_t red_id) {
  Send<CSRobRedEnvelope>([&](CSRobRedEnvelope& r) { r.red_id = red_id; });
}

void GuildCtrl::GetGuildRedEnvelopeInfo() {
  Send<CSGetGuildRedEnvelopeInfo>();
}

void GuildCtrl::GetGuildStorageList() {
  Send<CSGetGuildStorageList>();
}

void GuildCtrl::MoveToGuildStorageFromBag(int64_t item_guid) {
  Send<::CSMoveToGuildStorageFromBag>([&](::CSMoveToGuildStorageFromBag& r) { r.item_guid = item_guid; });
}

// A missing operator_type is sent as 0, so the server cannot tell it from an explicit 0.
void GuildCtrl::MoveToBagFromGuildStorage(int64_t item_guid, std::optional<int32_t> operator_type) {
  Send<CSMoveToBagFromGuildStorage>([&](CSMoveToBagFromGuildStorage& r) {
    r.item_guid = item_guid;
    r.operator_type = operator_type.value_or(0);
  });
}

// A sender despite its On prefix: it is not in the handler tables and sends level as clear_level.
// CSGuildStorageClearReq is a separate request that carries a clear_id.
void GuildCtrl::OnClearGuildStorage(int32_t level) {
  Send<CSClearGuildStorage>([&](CSClearGuildStorage& r) { r.clear_level = level; });
}

void GuildCtrl::CSGuildStorageClearReq(std::optional<int32_t> clear_id) {
  // The leading :: is required: inside the class, the plain name finds this method and not the
  // request type. The same holds for the other senders that share their request's name.
  Send<::CSGuildStorageClearReq>([&](::CSGuildStorageClearReq& r) { r.clear_id = clear_id.value_or(0); });
}

void GuildCtrl::CSGuildStorageEquipRecycle(std::vector<int64_t> list) {
  // The list is taken by value and moved into the request, so the caller's own vector stays intact
  // unless the caller moves it in. The parameter is empty or unspecified afterwards and must not
  // be read.
  Send<::CSGuildStorageEquipRecycle>([&](::CSGuildStorageEquipRecycle& r) { r.equip_t = std::move(list); });
}

void GuildCtrl::DelGuildStorageItem(int64_t item_guid) {
  Send<CSDelGuildStorageItem>([&](CSDelGuildStorageItem& r) { r.item_guid = item_guid; });
}

void GuildCtrl::GetGuildStorageRecord() {
  Send<CSGetGuildStorageRecord>();
}

// The parameters run yb then zs, and both have the same type, so check the order at each call. For
// example, (std::nullopt, 50) sends donate_yb 0 and donate_zs 50.
void GuildCtrl::DonateGuildBankroll(std::optional<int64_t> donate_yb, std::optional<int64_t> donate_zs) {
  Send<CSDonateGuildBankroll>([&](CSDonateGuildBankroll& r) {
    r.donate_zs = donate_zs.value_or(0);
    r.donate_yb = donate_yb.value_or(0);
  });
}

// Both arguments may be left out: GetGuildArray() sends 0 and 0, and the GetGuildArray(1) in
// OnGuildStorageItem sends nType 1 and nIndex 0.
void GuildCtrl::GetGuildArray(std::optional<int32_t> n_type, std::optional<int32_t> n_index) {
  Send<CSGetGuildArray>([&](CSGetGuildArray& r) { r.nType = n_type.value_or(0); r.nIndex = n_index.value_or(0); });
}

// Each argument falls back to 0 on its own, so giving only op_type sends that value with nType 0.
void GuildCtrl::CSGuildBossReq(std::optional<int32_t> op_type, std::optional<int32_t> n_type) {
  Send<::CSGuildBossReq>([&](::CSGuildBossReq& r) { r.opType = op_type.value_or(0); r.nType = n_type.value_or(0); });
}

// The four voice senders differ only in their request class; n_type travels unchanged in the type
// field, so the class alone tells open, close, enter and exit apart.
void GuildCtrl::CSGuildSpeechOpen(int32_t n_type) {
  Send<::CSGuildSpeechOpen>([&](::CSGuildSpeechOpen& r) { r.type = n_type; });
}

void GuildCtrl::CSGuildSpeechClose(int32_t n_type) {
  Send<::CSGuildSpeechClose>([&](::CSGuildSpeechClose& r) { r.type = n_type; });
}

void GuildCtrl::CSGuildSpeechEnter(int32_t n_type) {
  Send<::CSGuildSpeechEnter>([&](::CSGuildSpeechEnter& r) { r.type = n_type; });
}

void GuildCtrl::CSGuildSpeechExit(int32_t n_type) {
  Send<::CSGuildSpeechExit>([&](::CSGuildSpeechExit& r) { r.type = n_type; });
}
