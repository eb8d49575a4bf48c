#pragma once
// What the game server's source files share (game_server*.cpp): the state of one connection and
// the places the server sends roles back to.
#include <array>
#include <deque>
#include <memory>
#include <string>

#include <asio.hpp>

#include "dev_clock.h"
#include "game_server.h"
#include "runtime/net/frame.h"

struct GameServer::Session : std::enable_shared_from_this<GameServer::Session> {
  explicit Session(asio::ip::tcp::socket s) : socket(std::move(s)) {}
  asio::ip::tcp::socket socket;
  netframe::FrameDecoder decoder;
  std::array<char, 16384> buf{};
  std::deque<std::string> out;
  bool closing = false;
  bool in_world = false;
  std::string account;
  int64_t role_id = 0;  // the role logged in on this connection
  std::unique_ptr<DevClock::Timer> clock_timer;
  std::unique_ptr<DevClock::Timer> scene_timer;
  std::unique_ptr<DevClock::Timer> piece_timer;
  std::unique_ptr<DevClock::Timer> kill_timer;  // the scripted kills of the dungeon the role is in
  std::unique_ptr<DevClock::Timer> arena_timer;
  std::unique_ptr<DevClock::Timer> lilian_timer;  // the trial fight's scripted end  // the scripted arena fight's end
  std::unique_ptr<DevClock::Timer> match_timer;  // the arena queue's wait before the hop
  std::unique_ptr<DevClock::Timer> multi_guaji_timer;  // the idle period's next experience tick or its end
  RoleMultiGuaJi multi_guaji;  // the role's idle period on the multi-player idle map
  // What chat tells others of that role.
  std::string role_name;
  int sex = 0;
  int prof = 0;
  int level = 0;
  int vip_grade = 0;
  DevPlace place;  // where the role stands
  double world_boss_rank_at = -1e9;  // when the world boss ranking went last
  DevPlace came_from;  // where the role stood before it went into the boss scenes

  void Send(std::string frame) {
    out.push_back(std::move(frame));
    if (out.size() == 1) Write();
  }
  void Write() {
    auto self = shared_from_this();
    asio::async_write(socket, asio::buffer(out.front()), [self](const asio::error_code& ec, size_t) {
      if (ec) return;
      self->out.pop_front();
      if (!self->out.empty()) self->Write();
      else if (self->closing) self->Shut();
    });
  }
  void CloseAfterSends() {
    closing = true;
    if (out.empty()) Shut();
  }
  // Ends the sending side only: the peer reads everything sent before the end, and the read loop
  // goes on (dropping what comes) until the peer closes. Closing at once with the peer's frames
  // unread would reset the connection, and a reset may take the last frames sent with it (the
  // disconnect notice a client must read).
  void Shut() {
    asio::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  }
};

namespace game_server_places {
// Where the way back from a boss scene leads: the main city, on the tile the door from the first
// scene arrives at.
inline constexpr DevPlace kMainCity{2, 96, 158};
// The activity world boss's scene and the side-panel view type of its leave button.
inline constexpr int kActWorldBossScene = 35, kShenWeiHuanJingViewType = 43;
}  // namespace game_server_places
