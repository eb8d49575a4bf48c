#pragma once
// The operator's HTTP endpoints, as far as the client needs them on one machine:
//   GET  /verify        login verification (userid, token, sign = MD5(userid + key)): state
//                       {code 1}, the account's sign-in data with a fresh credential in
//                       data.token.login_sign, and the server list; a bad signature or an
//                       empty token answers state {code 0, msg}
//   GET  /notice        the notice text
//   GET  /lock          server lock (username, sign = MD5(username + key)): 1 (may enter), 0 for
//                       a bad signature
//   GET  /event         event report            -> "ok"
//   GET|POST /gm_report GM contact form         -> "ok"
//   GET  /loginstatus, /loginstatus.php   login-step report -> "ok"
//   POST /voice/upload  multipart field "file"  -> the stored name
//   GET  /voice/<name>  a stored voice file (404 when unknown)
// A scenario's "http" entry replaces the answer of its path (status, body, delay).
#include <memory>
#include <string>
#include <thread>

#include "credentials.h"
#include "scenario.h"

namespace httplib {
class Server;
}

class HttpService {
 public:
  HttpService(const Scenario& scenario, int game_port, Credentials& credentials);
  ~HttpService();
  // Binds 127.0.0.1:port (0 picks one) and serves on a thread of its own; -1 when it cannot bind.
  int Start(int port);
  void Stop();

 private:
  const Scenario& scenario_;
  int game_port_;
  Credentials& credentials_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};
