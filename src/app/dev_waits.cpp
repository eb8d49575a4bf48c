/*
 * Turns a wait into a steady-clock deadline, and learns that the devserver has caught up by
 * counting the time messages dispatched after a pair of heartbeats.
 */
#include "app/dev_waits.h"

#include "protocol/net_msg.h"
#include "runtime/net/protocol_pool.h"

void WallClockLimit::Start(double seconds) {
  end_ = std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

bool WallClockLimit::Passed() const { return std::chrono::steady_clock::now() > end_; }

double WallClockLimit::SecondsLeft() const {
  const double left = std::chrono::duration<double>(end_ - std::chrono::steady_clock::now()).count();
  return left > 0 ? left : 0;
}

bool ServerEcho::Send() {
  Reset();
  if (!GameNet::Instance || !ProtocolPool::Instance || !GameNet::Instance->IsGameServerConnected()) return false;
  // Registered before the first heartbeat leaves, so no answer can arrive uncounted; the handler
  // keeps this object's address.
  on_time_ = ScopedMsgOperate(GameNet::Instance->RegisterMsgOperate<SCServerTime>(
      msg_type::SCServerTime, [this](const SCServerTime&) { ++answers_; }));
  for (int beat = 0; beat < kBeats; ++beat)
    if (!ProtocolPool::Instance->GetProtocol<CSHeartBeat>().EncodeAndSend()) {
      // The first heartbeat may already be out, but sent_ is still false, so neither Answered()
      // nor Pending() holds.
      on_time_.Reset();
      return false;
    }
  sent_ = true;
  return true;
}

void ServerEcho::Reset() {
  on_time_.Reset();
  sent_ = false;
  answers_ = 0;
}
