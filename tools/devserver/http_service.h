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
//   GET  /dev/drop?account=A[&reason=N]          closes A's game connections; with a reason the
//                                                disconnect notice goes first -> "ok <count>"
//   GET  /dev/transmit?account=A&target=T        sends A the transmit order to server T (10000
//                                                and above: the cross port; else home) -> "ok <count>"
//   GET  /dev/time?offset=S                      the servers' clock reads S seconds off the
//                                                machine's (S may be negative; a later call sets
//                                                it anew; without offset it goes back to the clock
//                                                the devserver started with: the scenario's time
//                                                of day, else the machine's); every role in the
//                                                world gets the time message at once -> "ok <count>"
//   GET  /dev/send?account=A&msg=NAME&fields=J   sends the message NAME with the JSON fields J
//   POST /dev/send?account=A&msg=NAME (body J)   (named as in a scenario) to A's connections
//                                                -> "ok <count>"
//   GET|POST /dev/attr?account=A&attrs=J[&other_attrs=K]   changes attributes of the role A is
//                                                playing ({"<key>": value, ...}; a body is
//                                                taken as attrs) and sends the change -> "ok <count>";
//                                                HP set to 0 sends the death notice first, with the
//                                                killer named by &killer=N (else the last one)
//   GET  /dev/wear?account=A&slot=N[&series=S]  the role A plays puts bag item S on in worn
//                                                slot N (what was there goes back to the bag);
//                                                without a series it takes slot N off
//                                                -> "ok <count>"; &item=I in place of the
//                                                series puts on a new piece of item I (it does
//                                                not pass the bag)
//   GET  /dev/give?account=A&item=I[&num=N][&bind=1]  adds N (1) of item I (bound with bind=1)
//                                                to the bag of the role A plays -> "ok <count>"
//   GET  /dev/take?account=A&item=I[&num=N]      takes up to N (1) of item I out of that bag
//                                                -> "ok <count>"
//   GET  /dev/scene?account=A&scene=S[&fb=F][&x=X&y=Y]  moves the role A plays into scene S (in
//                                                dungeon F), at the scene's entry tile unless
//                                                X, Y are given, on the game or the cross server,
//                                                wherever it stands -> "ok <count>"
//   GET  /dev/guild?account=A&join=ID[&post=N]    makes the role A plays a member of guild ID
//                                                (post N, a member without it); leave=1 instead
//                                                takes it out -> "ok <count>"; an unknown guild
//                                                is refused
//   GET  /dev/equipment?account=A&fields=J        replaces the workshop lines J names for the
//                                                role A plays ({"strengthen": [records]} and
//                                                "cuilian", "yuling" alike, "huashen": {state},
//                                                "jinglian": [levels], as a scenario's
//                                                "equipment"; "wraithstone": the gem
//                                                inlay list, as the scenario's; "soul_list" and
//                                                "status_list" as a scenario's "soul_rebuild") and
//                                                sends their state -> "ok <count>"
//   GET  /dev/kill?account=A[&num=N]             counts N (1) kills in the dungeon of the role A
//                                                plays, as its scripted kills do -> "ok <count>"
//   GET  /dev/mars?account=A&fields=J             merges J (the keys of a scenario's "mars":
//                                                the companion messages' fields and
//                                                "fight_god_open", "warrior_spirit_lv",
//                                                "fight_god_status", "level", "refine_top",
//                                                "battle_power_per_level", "appearance") into the companion
//                                                of the role A plays and sends the messages and
//                                                attributes that carry what changed -> "ok <count>"
//   GET  /dev/mounts?account=A&fields=J           merges J (the keys of a scenario's "mounts":
//                                                the mount messages' fields and "ride_level",
//                                                "mount_exp", "exp_step") into the mount state of
//                                                the role A plays and sends the messages and
//                                                attributes that carry what changed -> "ok <count>"
//   GET  /dev/ghost_equipment?account=A&fields=J  replaces the ghost equipment state of the role A
//                                                plays with J (a scenario's "ghost_equipment",
//                                                role_ghost_equipment.h) and sends its ghost levels,
//                                                beast souls and vessels -> "ok <count>"; a member
//                                                that does not fit -> "error: ..."
//   GET  /dev/festival?account=A&fields=J         merges J ({"<host view name>": {"nState", "end_s",
//                                                "open_day", "records"}}, the keys of a scenario's
//                                                "festival" views) into the festival views of the
//                                                role A plays and sends, per named view, its State
//                                                and its Info of type 0 -> "ok <count>"
//   GET  /dev/lantern?account=A&fields=J          merges J (the keys of a scenario's "lantern":
//                                                "nState", "openDay", "records", "replies",
//                                                "once_value", "draw_script", role_lantern.h)
//                                                into the lantern celebration of the role A
//                                                plays and sends its State and its Info of
//                                                type 0 -> "ok <count>"
//   GET  /dev/explore?account=A&fields=J          sets the treasure hunt's draw warehouse of the
//                                                role A plays to J ({"warehouse": [{"item_id",
//                                                "num"}, ...]}, the scenario's "explore" shape)
//                                                and sends it (SCWearHouseDataFrom) -> "ok <count>"
//   GET  /dev/charge?account=A&yuan=N            the store in which the player of A recharged N
//                                                whole yuan (1 to 100000) and its payment notice:
//                                                the role's gold rises by N x 100, its first
//                                                recharge counts the same and, the first time,
//                                                starts (role_recharge.h); the record and the
//                                                scenario's "on_charge" follow -> "ok <count>";
//                                                another N or an account without a role is
//                                                refused and nothing changes
//   POST /store/pay                              the channel kit's payment {account, order,
//                                                product, amount, role_id, server_id}: the store's
//                                                answer {code, order} (role_store.h)
//   GET  /dev/store?answer=paid|cancel|fail|none[&hold=0|1][&release=1]  the store's next answers;
//                                                hold keeps paid deliveries until release=1
//                                                -> "ok <deliveries released>"
//   GET  /dev/exchange?account=A[&ask=1][&lock=1]  the scripted trade partner (the scenario's
//                                                "exchange", role_exchange.h): with ask=1 it
//                                                asks the role A plays to trade (the role's
//                                                accept begins it), else the trade begins at
//                                                once, the partner offering one item; lock=1
//                                                locks the partner -> "ok <count>"
//   GET  /dev/received[?account=A]               the requests received so far, oldest first, as
//                                                a JSON list of {server, account, msg, fields}
//                                                (a session key shows as "***")
// A control's mistake (no account, unknown message, fields that do not fit) answers 400 with
// "error: ...".
// A scenario's "http" entry replaces the answer of its path (status, body, delay).
#include <functional>
#include <map>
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
  // A development control: the action ("drop", "transmit", "time", "send", "attr", "wear", "give", "received")
  // with the query's values (a posted body as "fields"); returns the reply's text. Called on the
  // HTTP thread; the game side runs it on its own thread.
  using Control = std::function<std::string(const std::string& action, const std::map<std::string, std::string>& params)>;

  // Whether the role id is one of the account's roles. Called on the HTTP thread.
  using RoleCheck = std::function<bool(const std::string& account, long long role_id)>;
  // The headers a voice upload names its account and carries its sign-in credential in.
  static constexpr const char* kVoiceAccountHeader = "X-Voice-Account";
  static constexpr const char* kVoiceCredentialHeader = "X-Voice-Credential";

  HttpService(const Scenario& scenario, int game_port, Credentials& credentials);
  void SetControl(Control control) { control_ = std::move(control); }
  void SetRoleCheck(RoleCheck check) { role_check_ = std::move(check); }
  ~HttpService();
  // Binds 127.0.0.1:port (0 picks one) and serves on a thread of its own; -1 when it cannot bind.
  int Start(int port);
  void Stop();

 private:
  const Scenario& scenario_;
  int game_port_;
  Credentials& credentials_;
  Control control_;
  RoleCheck role_check_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};
