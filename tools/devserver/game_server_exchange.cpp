// The game server's side of the face-to-face trade (role_exchange.h): which session hears what,
// and the bags and the gold that change hands.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "frame.h"
#include "game_server.h"
#include "game_server_session.h"
#include "protocol/chat_msg.h"
#include "protocol/exchange_msg.h"
#include "role_exchange.h"
#include "runtime/models/obj_attr.h"

namespace {

constexpr int32_t kWindowTip = 1;

}  // namespace

// Reaches each session of the role that is alive, not closing and in the world. With no such
// session the frame is dropped silently, so callers need not check that a partner is still there.
void GameServer::SendToRole(int64_t role_id, const std::string& frame) {
  for (const auto& w : sessions_)
    if (auto s = w.lock(); s && !s->closing && s->role_id == role_id && s->in_world) s->Send(frame);
}

// The role's first session in the world, or null when it has none.
std::shared_ptr<GameServer::Session> GameServer::OnlineRole(int64_t role_id) {
  for (const auto& s : InWorld())
    if (s->role_id == role_id) return s;
  return nullptr;
}

// True means the request was consumed, even when it was refused or ignored. A trade goes from ask
// to accept, then offers, a lock from each side and a sure from each side, and ends in
// CompleteExchange or a cancel.
bool GameServer::ExchangeRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  // The trade's seven requests only: another feature's request whose name holds "Exchange"
  // goes on to its own handler.
  static const std::set<std::string> kRequests = {"CSExchangeReq",        "CSRespondExchangeReq",
                                                  "CSAddExchangeItemReq", "CSChangeExchangeMoneyNumberReq",
                                                  "CSLockingExchangeReq", "CSCancleExchangeReq",
                                                  "CSSureExchangeReq"};
  if (!kRequests.count(name)) return false;
  RoleExchanges& ex = world_.exchanges;
  const int64_t me = s->role_id;
  if (name == "CSExchangeReq") {
    const std::string target_name = f.value("role_name", "");
    std::shared_ptr<Session> target;
    for (const auto& o : InWorld())
      if (o->role_name == target_name && o->role_id != me) target = o;
    if (!target || ex.Of(me) || ex.Of(target->role_id)) {
      s->Send(TipFrame(!target ? "对方不在线" : "对方正在交易中", kWindowTip));
      return true;
    }
    // Filed under the role that is asked; its answer is checked against this entry.
    ex.asked[target->role_id].insert(me);
    SCSendExchangereq req;
    req.role_entity_id = me;
    req.my_name = s->role_name;
    SendToRole(target->role_id, Frame(req));
    return true;
  }
  if (name == "CSRespondExchangeReq") {
    const int64_t asker = f.value("role_id", int64_t{0});
    auto& waiting = ex.asked[me];
    // Only a request the asker sent to this role is answered.
    if (!waiting.count(asker)) {
      std::fprintf(stderr, "devserver: trade answer to role %lld, which asked nothing: ignored\n", static_cast<long long>(asker));
      return true;
    }
    // Only 1 accepts. Any other value, or a missing member, refuses and uses up the ask.
    if (f.value("bool_accept", 0) != 1) {
      waiting.erase(asker);
      SendToRole(asker, Frame(SCExchangeRefuse{}));
      return true;
    }
    // Handled before the online check below, which looks for a session. If the role is already
    // trading, the accept uses up the ask and begins nothing.
    if (asker == RoleExchanges::kScriptedPartnerId) {
      waiting.erase(asker);
      if (!ex.Of(me)) BeginScriptedExchange(s);
      return true;
    }
    std::shared_ptr<Session> other = OnlineRole(asker);
    // Checked again, as either side may have begun another trade since the ask. The ask is kept
    // here, so the role can accept again later.
    if (!other || ex.Of(me) || ex.Of(asker)) {
      s->Send(TipFrame(!other ? "对方不在线" : "对方正在交易中", kWindowTip));
      return true;
    }
    waiting.erase(asker);
    // A completed trade stays listed until it is closed. It is dropped for both roles first, so
    // that later lookups find the new trade.
    ex.DropDone(me);
    ex.DropDone(asker);
    RoleExchanges::Trade t;
    t.a.role_id = asker;
    t.b.role_id = me;
    ex.trades.push_back(t);
    auto begin = [](const Session& partner) {
      SCBeginExchange b;
      b.opposite_role_id = partner.role_id;
      b.opposite_name = partner.role_name;
      b.opposite_lev = partner.level;
      return Frame(b);
    };
    s->Send(begin(*other));
    other->Send(begin(*s));
    return true;
  }
  // Looked up with true because the branches below also deal with completed trades, which a cancel
  // still has to close.
  RoleExchanges::Trade* t = ex.Of(me, true);
  if (!t) {
    // Not worth a log line: the partner's cancel may already have removed the trade.
    if (name == "CSCancleExchangeReq") return true;
    std::fprintf(stderr, "devserver: %s outside a trade ignored\n", name.c_str());
    return true;
  }
  // Both refer into the trade, so neither may be used after ex.Remove.
  RoleExchanges::Side& mine = RoleExchanges::SideOf(*t, me);
  RoleExchanges::Side& theirs = RoleExchanges::OtherOf(*t, me);
  auto lock_reports = [&] {
    // Each side hears its own lock first. If only this role is locked, it gets 1, 0 and the
    // partner gets 0, 1.
    SCExchanLockStateChangeResult to_me{mine.locked ? 1 : 0, theirs.locked ? 1 : 0};
    SCExchanLockStateChangeResult to_them{theirs.locked ? 1 : 0, mine.locked ? 1 : 0};
    s->Send(Frame(to_me));
    SendToRole(theirs.role_id, Frame(to_them));
  };
  // A change of the offer while the partner is locked releases the partner's lock: what it
  // locked is not what is offered any more.
  auto release_partner = [&] {
    if (!theirs.locked) return;
    theirs.locked = false;
    // The sure goes with the lock, so the partner has to lock and confirm again before the changed
    // offer can complete.
    theirs.sure = false;
    lock_reports();
    SendToRole(theirs.role_id, Frame(SCExchangeNotLock{0}));
  };
  if (name == "CSAddExchangeItemReq") {
    const int64_t serial = f.value("serial", int64_t{0});
    RoleItems& items = ItemsOf(me);
    auto it = std::find_if(items.bag.begin(), items.bag.end(), [&](const MsgItemRecord& r) { return r.series == serial; });
    // The item must be in the bag, unbound, tradeable and not offered yet, and this side must not
    // be locked. The order matters: the end check comes before the record is read.
    const bool ok = !t->done && !mine.locked && it != items.bag.end() && it->is_bind == 0 &&
                    RoleExchanges::Tradeable(world_.assets_dir, it->item_id) &&
                    std::find(mine.series.begin(), mine.series.end(), serial) == mine.series.end();
    s->Send(Frame(SCSelfInputItemResult{ok ? 1 : 0, serial}));
    if (!ok) return true;
    // Only the series is noted; the item stays in the bag until CompleteExchange takes it.
    mine.series.push_back(serial);
    SCOppositeInputItem offered;
    offered.item = *it;
    SendToRole(theirs.role_id, Frame(offered));
    release_partner();
    return true;
  }
  if (name == "CSChangeExchangeMoneyNumberReq") {
    const int64_t amount = f.value("money_number", int64_t{0});
    const int money_type = f.value("money_type", 0);
    const int64_t gold = world_.role_attrs[me].attrs[static_cast<int>(OBJ_ATTR::ACTOR_GOLD)];
    // From 0 up to all the gold the role has: with 500, an amount of 500 passes and 501 is
    // refused.
    const bool ok = !t->done && !mine.locked && amount >= 0 && amount <= gold;
    s->Send(Frame(SCMyChangeExchangeMoneyResult{ok ? 1 : 0, amount, money_type}));
    if (!ok) return true;
    // The amount replaces the earlier one; it is not added to it.
    mine.money = amount;
    SendToRole(theirs.role_id, Frame(SCOppositeChangeExchangeMoneyResult{amount, money_type}));
    release_partner();
    return true;
  }
  if (name == "CSLockingExchangeReq") {
    if (t->done) return true;
    mine.locked = true;
    // The scripted partner locks with the role.
    if (theirs.role_id == RoleExchanges::kScriptedPartnerId) theirs.locked = true;
    lock_reports();
    return true;
  }
  if (name == "CSSureExchangeReq") {
    if (t->done) return true;
    if (!mine.locked) {
      s->Send(Frame(SCExchangeNotLock{0}));
      return true;
    }
    mine.sure = true;
    // The first sure only sets its flag. The second finds the partner locked, sure and online, and
    // completes the trade.
    if (theirs.locked && theirs.sure && OnlineRole(theirs.role_id)) CompleteExchange(*t);
    return true;
  }
  if (name == "CSCancleExchangeReq") {
    // After completion a cancel only closes this role's side. The trade is removed once the
    // partner has closed too or is gone.
    if (t->done) {
      mine.left = true;
      s->Send(Frame(SCCancleExchange{}));
      if (theirs.left || !OnlineRole(theirs.role_id)) ex.Remove(t);
      return true;
    }
    // Copied out, since theirs refers into the trade that is removed next.
    const int64_t other_id = theirs.role_id;
    ex.Remove(t);
    s->Send(Frame(SCCancleExchange{}));
    SendToRole(other_id, Frame(SCCancleExchange{}));
    return true;
  }
  return false;
}

// Both offers change bags (the bag messages), then both amounts (the gold attribute), then both
// hear the completion.
void GameServer::CompleteExchange(RoleExchanges::Trade& t) {
  // From here on, offers, locks and sures on this trade are refused, while the record stays until
  // both sides close it.
  t.done = true;
  const int gold_key = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
  auto move = [&](RoleExchanges::Side& from, RoleExchanges::Side& to) {
    RoleItems& src = ItemsOf(from.role_id);
    RoleItems& dst = ItemsOf(to.role_id);
    for (int64_t series : from.series) {
      std::vector<std::string> gone;
      std::optional<MsgItemRecord> r = src.TakeSeries(series, gone);
      // An item that has left the bag since it was offered is passed over, and the rest still
      // move.
      if (!r) continue;
      for (const auto& frame : gone) SendToRole(from.role_id, frame);
      // The item gets a number from the receiver's own count, so it does not clash with one
      // already in that bag. With next_series at 57 it becomes 57 and the next item 58.
      r->series = dst.next_series++;
      for (const auto& frame : dst.PutBack(*r)) SendToRole(to.role_id, frame);
    }
  };
  move(t.a, t.b);
  move(t.b, t.a);
  auto& ga = world_.role_attrs[t.a.role_id].attrs[gold_key];
  auto& gb = world_.role_attrs[t.b.role_id].attrs[gold_key];
  // Each side loses its own amount and gains the other's. With 1000 and 200 gold and offers of 300
  // and 50, a ends with 750 and b with 450, and the sum stays 1200.
  const int64_t a_gold = ga - t.a.money + t.b.money, b_gold = gb - t.b.money + t.a.money;
  if (t.a.money || t.b.money) {
    ChangeRoleAttrs(t.a.role_id, {{gold_key, a_gold}}, {});
    ChangeRoleAttrs(t.b.role_id, {{gold_key, b_gold}}, {});
  }
  SendToRole(t.a.role_id, Frame(SCExchangeComplete{}));
  SendToRole(t.b.role_id, Frame(SCExchangeComplete{}));
}

// Forgets the asks made to this role and ends its trade. The partner hears a cancel only if the
// trade was still open, because a completed one has already changed the bags.
void GameServer::ExchangeDisconnected(int64_t role_id) {
  RoleExchanges& ex = world_.exchanges;
  ex.asked.erase(role_id);
  RoleExchanges::Trade* t = ex.Of(role_id, true);
  if (!t) return;
  // Read before ex.Remove, after which t may not be used.
  const int64_t other = RoleExchanges::OtherOf(*t, role_id).role_id;
  const bool done = t->done;
  ex.Remove(t);
  if (!done) SendToRole(other, Frame(SCCancleExchange{}));
}

// Begins a trade without an asking session: the scripted partner takes side a, as an asker would,
// with one item already offered. The scenario may name the item.
void GameServer::BeginScriptedExchange(const std::shared_ptr<Session>& s) {
  RoleExchanges& ex = world_.exchanges;
  const int item_id = scenario_.exchange ? scenario_.exchange->value("item", RoleExchanges::kScriptedItemId)
                                         : RoleExchanges::kScriptedItemId;
  ex.DropDone(s->role_id);
  RoleExchanges::Trade fresh;
  fresh.a.role_id = RoleExchanges::kScriptedPartnerId;
  fresh.b.role_id = s->role_id;
  // Made from the partner's id, so no bag record is needed: an id of 5 would give 5001. The frame
  // below carries the same number.
  fresh.a.series.push_back(RoleExchanges::kScriptedPartnerId * 1000 + 1);
  ex.trades.push_back(fresh);
  SCBeginExchange b;
  b.opposite_role_id = RoleExchanges::kScriptedPartnerId;
  b.opposite_name = ScriptedPartnerName();
  b.opposite_lev = RoleExchanges::kScriptedPartnerLevel;
  s->Send(Frame(b));
  SCOppositeInputItem offered;
  MsgItemRecord item;
  item.item_id = item_id;
  item.num = 1;
  item.series = fresh.a.series.front();
  offered.item = item;
  s->Send(Frame(offered));
}

std::string GameServer::ScriptedPartnerName() const {
  if (scenario_.exchange && scenario_.exchange->contains("partner"))
    return scenario_.exchange->value("partner", std::string(RoleExchanges::kScriptedPartnerName));
  return RoleExchanges::kScriptedPartnerName;
}

// Drives the scripted partner for the account's roles in the world and returns how many sessions
// were told. With ask it sends a request if no trade is open, otherwise it makes sure a trade
// exists; lock then locks the partner's side.
int GameServer::ExchangeControl(const std::string& account, bool ask, bool lock) {
  RoleExchanges& ex = world_.exchanges;
  int told = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0 || !s->in_world) continue;
    RoleExchanges::Trade* t = ex.Of(s->role_id);
    // A trade with another player is left alone and not counted.
    if (t && RoleExchanges::OtherOf(*t, s->role_id).role_id != RoleExchanges::kScriptedPartnerId) continue;
    if (ask && !t) {
      // The scripted partner asks; the role's accept begins the trade.
      ex.asked[s->role_id].insert(RoleExchanges::kScriptedPartnerId);
      SCSendExchangereq req;
      req.role_entity_id = RoleExchanges::kScriptedPartnerId;
      req.my_name = ScriptedPartnerName();
      s->Send(Frame(req));
      ++told;
      // The trade begins only when the role accepts, so there is nothing to lock yet.
      continue;
    }
    if (!t) {
      BeginScriptedExchange(s);
      t = ex.Of(s->role_id);
    }
    if (lock && t) {
      RoleExchanges::SideOf(*t, RoleExchanges::kScriptedPartnerId).locked = true;
      const RoleExchanges::Side& mine = RoleExchanges::SideOf(*t, s->role_id);
      // Only the role is told, its own lock first and then the partner's, which is now 1.
      s->Send(Frame(SCExchanLockStateChangeResult{mine.locked ? 1 : 0, 1}));
    }
    ++told;
  }
  return told;
}
