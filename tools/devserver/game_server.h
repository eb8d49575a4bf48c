#pragma once
// The game side of the devserver: a TCP listener on loopback speaking the client's frames.
// Requests are answered from the scenario first, then from a small in-memory state: accounts
// with their roles, and the server clock. It holds no game rules beyond that.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <asio.hpp>

#include "credentials.h"
#include "msg_table.h"
#include "protocol/login_msg.h"
#include "scenario.h"

class GameServer {
 public:
  GameServer(asio::io_context& io, int port, const Scenario& scenario, const MsgTable& table, const Credentials& credentials);
  int port() const { return port_; }

 private:
  struct Session;
  void Accept();
  void Read(const std::shared_ptr<Session>& s);
  void OnFrame(const std::shared_ptr<Session>& s, uint16_t type, std::string_view body);
  void BuiltIn(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields);
  std::string RoleListFrame(const std::string& account);

  asio::io_context& io_;
  asio::ip::tcp::acceptor acceptor_;
  int port_ = 0;
  const Scenario& scenario_;
  const MsgTable& table_;
  const Credentials& credentials_;
  struct Account {
    int64_t id = 0;
    std::vector<RoleListRecord> roles;
  };
  std::map<std::string, Account> accounts_;
  int64_t next_account_id_ = 1001;
  int64_t next_role_id_ = 900001;
};
