/*
 * Accepts clients on loopback, turns their bytes into messages and answers each from the scenario
 * or from the built-in handlers. Accept makes a Session, Read feeds its decoder, and OnFrame
 * decodes, records and dispatches each frame. Lasting state lives in world_ under the role id or
 * account, while sessions_ holds only weak handles, so a change is written to the world and then
 * sent to the role's live connections. StartClock and GiveBetterPiece add timed sends that belong
 * to a session. No locks are taken, so everything here has to run on the io thread.
 */
#include "game_server.h"
#include "game_server_session.h"
#include "role_boss.h"
#include "role_boss_first_kill.h"
#include "role_change_prof.h"
#include "role_activity.h"
#include "role_guild_help.h"
#include "role_eq_compose.h"

#include "dungeon_list.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>

#include "base/fields_json.h"
#include "protocol/be_god_cloth_msg.h"
#include "protocol/browse_msg.h"
#include "protocol/chat_msg.h"
#include "protocol/equipment_msg.h"
#include "protocol/fuhuo_msg.h"
#include "config/tables/map_config_table.h"
#include "protocol/god_domain_temporal_msg.h"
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
#include "runtime/net/frame.h"
#include "runtime/net/msg_codec.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"

// The io context, world, scenario, message table and credentials are kept by reference, so they
// must outlive the server.
GameServer::GameServer(asio::io_context& io, int port, int server_id, GameWorld& world, const Scenario& scenario,
                       const MsgTable& table, const Credentials& credentials)
    : io_(io),
      acceptor_(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port))),
      scenario_(scenario),
      table_(table),
      credentials_(credentials),
      server_id_(server_id),
      world_(world) {
  // Read back from the socket, not copied from the argument: with port 0 the system picks a free
  // port, and port() then reports the real one.
  port_ = acceptor_.local_endpoint().port();
  // Read before any role logs in: a role's entry answers at once, with no file read on its way.
  OtSection();
  Accept();
}

void GameServer::Accept() {
  // One accept is pending at a time and the handler queues the next. It holds a bare `this`, so
  // the server must outlive the pending accept. An error ends the chain.
  acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket sock) {
    if (ec) return;
    // Answers go out as they are written: without this, a small frame written while an earlier
    // one waits for its acknowledgement is held back (Nagle) until the client's delayed
    // acknowledgement, tens of milliseconds, and what follows a run of small answers lags.
    asio::error_code ignored;
    sock.set_option(asio::ip::tcp::no_delay(true), ignored);
    auto s = std::make_shared<Session>(std::move(sock));
    // Handles of ended connections are cleared only here, on the next accept, so loops over
    // sessions_ must still expect lock() to give null.
    std::erase_if(sessions_, [](const std::weak_ptr<Session>& w) { return w.expired(); });
    sessions_.push_back(s);
    // The scenario's greeting is sent before the first read is queued, so it precedes the answer
    // to any request.
    for (const auto& send : scenario_.on_connect) s->Send(send.frame);
    Read(s);
    Accept();
  });
}

// Reads go on until the peer closes; each complete frame is answered in order.
void GameServer::Read(const std::shared_ptr<Session>& s) {
  // The pending handler's copy of `s` is what keeps the session alive, since sessions_ is weak. A
  // path that returns without calling Read again gives up that hold.
  s->socket.async_read_some(asio::buffer(s->buf), [this, s](const asio::error_code& ec, size_t n) {
    if (ec) {
      if (s->role_id != 0 && s->in_world) ExchangeDisconnected(s->role_id);
      return;
    }
    s->decoder.Append(s->buf.data(), n);
    uint16_t type;
    std::string_view body;
    // One read may bring several frames or only part of one. The loop answers the complete ones,
    // and kNeedMore leaves the rest in the decoder for the next read.
    for (;;) {
      auto r = s->decoder.Next(type, body);
      if (r == netframe::FrameDecoder::Result::kNeedMore) break;
      if (r == netframe::FrameDecoder::Result::kError) {
        std::fprintf(stderr, "devserver: closing a client: %s\n", s->decoder.error().c_str());
        // A framing error leaves no known start for the next frame, so the connection is shut. An
        // unknown type or a bad body, in OnFrame, costs just that one message.
        s->Shut();
        return;
      }
      OnFrame(s, type, body);
    }
    // A closing connection is read on (its frames are dropped) until the client closes it.
    Read(s);
  });
}

void GameServer::OnFrame(const std::shared_ptr<Session>& s, uint16_t type, std::string_view body) {
  if (s->closing) return;
  const MsgCodecEntry* e = table_.ByType(type);
  if (!e) {
    std::fprintf(stderr, "devserver: unknown message type %u skipped\n", type);
    return;
  }
  std::string reason;
  auto fields = e->from_body(body, reason);
  if (!fields) {
    std::fprintf(stderr, "devserver: %.*s dropped: %s\n", int(e->name.size()), e->name.data(), reason.c_str());
    return;
  }
  const std::string name(e->name);
  // Recorded before any reply is chosen, so requests that a scenario answers are in the log too.
  Record(s, name, *fields);
  for (const auto& rep : scenario_.replies) {
    if (rep.when != name) continue;
    bool match = true;
    // Only the keys the reply names are compared: a match of {"type": 1} accepts {"type": 1, "id":
    // 5}, and an empty match accepts every message of that name. The first reply that fits wins,
    // so specific ones must stand before general ones.
    for (auto it = rep.match.begin(); it != rep.match.end() && match; ++it)
      match = fields->contains(it.key()) && (*fields)[it.key()] == it.value();
    if (!match) continue;
    // With `after`, the built-in answer runs first and the scripted frames follow it. Without it
    // they replace the built-in answer, and its state changes do not happen.
    if (rep.after) BuiltIn(s, name, *fields, body);
    for (const auto& send : rep.send) {
      s->Send(send.frame);
      KeepSentState(s, send.frame);
    }
    if (rep.close) s->CloseAfterSends();
    return;
  }
  BuiltIn(s, name, *fields, body);
}

// Credentials stay out of the record: whoever reads it sees that one was sent, not which.
void GameServer::Record(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields) {
  // Masking works on a copy, because the handlers still need the real fields.
  nlohmann::json f = fields;
  if (f.is_object() && f.contains("session_key")) f["session_key"] = f["session_key"].get<std::string>().empty() ? "" : "***";
  // The login names its account before the connection is known to belong to it.
  std::string account = s->account;
  if (account.empty() && f.is_object() && f.contains("account") && f["account"].is_string()) account = f["account"].get<std::string>();
  auto& log = world_.received;
  // Drops one entry before adding one, so the log never grows beyond kMaxReceived.
  if (log.size() >= GameWorld::kMaxReceived) log.erase(log.begin());
  log.push_back({{"server", server_id_}, {"account", account}, {"msg", name}, {"fields", std::move(f)}});
}
void GameServer::KeepSentState(const std::shared_ptr<Session>& s, const std::string& frame) {
  // Before a role is chosen there is no state to keep the frame under.
  if (s->role_id == 0) return;
  netframe::FrameDecoder decoder;
  decoder.Append(frame);
  uint16_t type = 0;
  std::string_view body;
  // Only the first frame in the string is looked at.
  if (decoder.Next(type, body) != netframe::FrameDecoder::Result::kFrame) return;
  const bool recharge = type == msg_type::SCEveryDayChargeDataRet || type == msg_type::SCRechargeGiftInfo ||
                        type == msg_type::SCNewRechargeGiftInfo || type == msg_type::SCMultiStageChargeInfo ||
                        type == msg_type::SCCrossRanKingState || type == msg_type::SCCrossRanKingInfo;
  const bool be_god_cloth = type == msg_type::SCFengShenFashionInfo;
  // Other types leave before the body is decoded. A new kind of kept state needs its type here as
  // well as a branch below.
  if (type != msg_type::SCTaskChange && type != msg_type::SCGodFieldActInfo && type != msg_type::SCGodEraInfo && !recharge &&
      !be_god_cloth)
    return;
  const MsgCodecEntry* e = table_.ByType(type);
  std::string reason;
  auto fields = e ? e->from_body(body, reason) : std::nullopt;
  if (!fields) return;
  if (be_god_cloth) {
    BeGodClothOf(s->role_id).Keep(*fields, NowUnix());
    return;
  }
  if (recharge) {
    RechargeOf(s->role_id).Keep(std::string(e->name), *fields);
    return;
  }
  // What is left besides task changes is SCGodFieldActInfo and SCGodEraInfo, both kept under their
  // class name.
  if (type != msg_type::SCTaskChange) {
    world_.role_god_domain[s->role_id].Keep(std::string(e->name), *fields);
    return;
  }
  SCTaskChange change;
  refl::FromJson(*fields, change);
  TasksOf(s->role_id).Apply(change);
}

std::string GameServer::AttrFrame(const std::map<int, int64_t>& attrs, const std::map<int, int64_t>& other_attrs) {
  SCMainRoleAttr msg;
  for (const auto& [k, v] : attrs) msg.attrs.push_back({k, v});
  for (const auto& [k, v] : other_attrs) msg.other_attrs.push_back({k, v});
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

void GameServer::ChangeRoleAttrs(int64_t role_id, const std::map<int, int64_t>& attrs, const std::map<int, int64_t>& other_attrs) {
  auto& state = world_.role_attrs[role_id];
  const int hp_key = static_cast<int>(OBJ_ATTR::CREATURE_HP);
  // Compares with the stored HP, so it must run before the new values are written. 500 to 0 sends
  // the death notice; 0 to 0 does not, nor does a role with no stored HP, which reads as 0.
  if (auto hp = attrs.find(hp_key); hp != attrs.end() && hp->second <= 0 && state.attrs[hp_key] > 0) {
    SCFuhuoAck ack;
    ack.killer_name = world_.killer_name;
    ack.auto_fuhuo_time = world_.auto_fuhuo_time;
    std::string dead;
    ProtocolPool::EncodeFrame(ack, dead);
    for (const auto& w : sessions_)
      if (auto s = w.lock(); s && !s->closing && s->role_id == role_id) s->Send(dead);
  }
  // Merges key by key: attributes not named keep their values. This happens even when the role has
  // no connection.
  for (const auto& [k, v] : attrs) state.attrs[k] = v;
  for (const auto& [k, v] : other_attrs) state.other_attrs[k] = v;
  const std::string frame = AttrFrame(attrs, other_attrs);
  // A new level may reach features of the preview: their flags follow the attributes.
  const bool level = attrs.count(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) > 0;
  for (const auto& w : sessions_)
    if (auto s = w.lock(); s && !s->closing && s->role_id == role_id) {
      s->Send(frame);
      // PreviewFrame reads the level from the world, so it relies on the new attributes being
      // stored already.
      if (level) s->Send(PreviewFrame(role_id));
    }
}

std::string GameServer::PreviewFrame(int64_t role_id) {
  const int64_t level = world_.role_attrs[role_id].attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)];
  return world_.role_previews[role_id].StateFrame(PreviewFeatures(world_.assets_dir), level);
}

std::string GameServer::RoleListFrame(const std::string& account) {
  auto& acc = world_.accounts[account];
  // An id of 0 means none given yet. The first account gets 1001 and keeps it on later calls.
  if (acc.id == 0) acc.id = world_.next_account_id++;
  SCRoleListAck ack;
  ack.role_count = static_cast<int32_t>(acc.roles.size());
  ack.account_id = acc.id;
  // Copied, so the levels filled in below change the message and not the account's records.
  ack.role_list = acc.roles;
  // Each role with the level its attributes hold (a scenario's or a control's), as the world
  // will tell it.
  for (RoleListRecord& r : ack.role_list) r.level = static_cast<int32_t>(RoleLevel(r));
  std::string frame;
  ProtocolPool::EncodeFrame(ack, frame);
  return frame;
}

std::string GameServer::ServerTimeFrame() const {
  const auto& c = scenario_.clock;
  SCServerTime t;
  t.server_time_ms = static_cast<int64_t>(std::llround(NowUnixExact() * 1000));
  // Derived from the rounded milliseconds, not from a second clock reading, so the two fields
  // agree: 100.9996 s becomes 100999.6, rounds to 101000 ms and gives 101 s.
  t.server_time = t.server_time_ms / 1000;
  t.open_server_time = OpenServerTime();
  t.combind_server_time = CombindServerTime();
  t.zone_offset = c.zone_offset;
  t.mini_time_epoch = c.mini_time_epoch;
  t.mini_time_scale = c.mini_time_scale;
  std::string frame;
  ProtocolPool::EncodeFrame(t, frame);
  return frame;
}

void GameServer::StartClock(const std::shared_ptr<Session>& s) {
  // Marks the session as one that SendServerTime reaches and whose loss Read reports to the
  // trades.
  s->in_world = true;
  s->Send(ServerTimeFrame());
  if (!s->clock_timer) s->clock_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  // The timer belongs to the session: a weak handle, so a closed connection is not kept alive.
  std::weak_ptr<Session> weak = s;
  // Each firing calls StartClock again, which sends the time and sets the next wait. A closed or
  // closing session returns before that, which ends the chain.
  s->clock_timer->Start(scenario_.clock.every_s, [this, weak] {
    auto live = weak.lock();
    if (!live || live->closing) return;
    StartClock(live);
  });
}

void GameServer::GiveBetterPiece(const std::shared_ptr<Session>& s) {
  if (!scenario_.better_piece || !ItemsOf(s->role_id).better_piece_due) return;
  if (!s->piece_timer) s->piece_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  std::weak_ptr<Session> weak = s;
  s->piece_timer->Start(RoleItems::kBetterPieceDelay, [this, weak] {
    auto live = weak.lock();
    if (!live || live->closing || !live->in_world) return;
    RoleItems& items = ItemsOf(live->role_id);
    // Checked again because another connection of the same role may have delivered the piece
    // during the wait.
    if (!items.better_piece_due) return;
    // Cleared only at delivery: a client that leaves before the delay is over still has the piece
    // due at its next entry.
    items.better_piece_due = false;
    for (auto& out : items.AddItem(RoleItems::kBetterPieceId, 1)) live->Send(std::move(out));
  });
}

int GameServer::SendServerTime() {
  int sent = 0;
  for (const auto& w : sessions_)
    if (auto s = w.lock(); s && !s->closing && s->in_world) {
      s->Send(ServerTimeFrame());
      ++sent;
    }
  return sent;
}
