/*
 * Plays a scripted client over one TCP connection: it sends a request, then polls until a matching
 * answer turns up among the stored frames. Signing in must come before creating or entering a
 * role, because those requests carry the account id from the role list.
 */
#include "support/devserver_peer.h"

#include <chrono>

#include "protocol/login_msg.h"
#include "protocol/role_msg.h"

// The decoder outlives the call, so a frame split across reads is completed by a later Poll.
// Bodies are copied into frames_, which then owns them.
void DevServerPeer::Poll() {
  tcp_.Poll(2);
  std::string bytes;
  tcp_.TakeReceived(bytes);
  if (bytes.empty()) return;
  decoder_.Append(bytes);
  uint16_t type = 0;
  std::string_view body;
  while (decoder_.Next(type, body) == netframe::FrameDecoder::Result::kFrame) frames_.emplace_back(type, std::string(body));
}

// Tests done() before the deadline, so an answer that is already stored succeeds even with a zero
// limit.
bool DevServerPeer::WaitFor(const std::function<bool()>& done, double wall_seconds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    Poll();
  }
  return true;
}

// account_id is written only on success, from the newest role list.
bool DevServerPeer::SignIn(int port, const std::string& account, int64_t& account_id) {
  tcp_.Connect("127.0.0.1", port);
  if (!WaitFor([&] { return tcp_.state() == TcpClient::State::kConnected; })) return false;
  CSLoginReq login;
  login.account = account;
  Send(login);
  if (!WaitFor([&] { return !Received<SCRoleListAck>().empty(); })) return false;
  account_id = Received<SCRoleListAck>().back().account_id;
  return true;
}

// role_id_ is set before the answer arrives, so it holds the requested role even after a timeout.
bool DevServerPeer::EnterRole(int64_t account_id, int64_t role_id) {
  CSLoginRoleReq enter;
  enter.account_id = account_id;
  enter.role_id = role_id_ = role_id;
  Send(enter);
  return WaitFor([&] { return !Received<SCMainRoleInfo>().empty(); });
}

bool DevServerPeer::EnterAs(int port, const std::string& account, int64_t role_id) {
  int64_t account_id = 0;
  return SignIn(port, account, account_id) && EnterRole(account_id, role_id);
}

// Each of the four waits has its own 10 s limit, so a slow run may take nearly 40 s.
bool DevServerPeer::Enter(int port, const std::string& account, const std::string& role_name) {
  int64_t account_id = 0;
  if (!SignIn(port, account, account_id)) return false;
  CSCreateRoleReq create;
  create.name = role_name;
  create.prof = 1;  // new roles start in the first profession, as the client creates them
  Send(create);
  if (!WaitFor([&] { return !Received<SCCreateRoleAck>().empty(); })) return false;
  const int64_t role_id = Received<SCCreateRoleAck>().back().role_id;
  // A role id of 0 ends the attempt before any enter request is sent.
  return role_id != 0 && EnterRole(account_id, role_id);
}
