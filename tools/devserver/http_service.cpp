#include "http_service.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <regex>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/net/md5.h"

namespace {
std::mutex g_voice_mutex;
std::map<std::string, std::string> g_voices;  // stored voice files by name
std::atomic<int> g_voice_seq{1};
std::map<std::string, std::string> g_sounds;  // voice files of the client's naming, by name

// A stored name is ours: digits and a fixed suffix, so a download path cannot name anything else.
bool IsVoiceName(const std::string& n) {
  if (n.size() < 5 || n.size() > 40 || n.substr(n.size() - 4) != ".amr") return false;
  for (size_t i = 0; i + 4 < n.size(); ++i)
    if (n[i] < '0' || n[i] > '9') return false;
  return true;
}
// A voice file name the client makes: "sound_<server time>_<role id>_<tenths>.amr", all three
// whole numbers. The role id comes back in `role_id`.
bool ParseSoundName(const std::string& n, long long& role_id) {
  static const std::regex kForm(R"(sound_([0-9]{1,12})_([0-9]{1,18})_([0-9]{1,4})\.amr)");
  std::smatch m;
  if (n.size() > 64 || !std::regex_match(n, m, kForm)) return false;
  try {
    role_id = std::stoll(m[2].str());
  } catch (const std::exception&) {
    return false;
  }
  return true;
}
}  // namespace

HttpService::HttpService(const Scenario& scenario, int game_port, Credentials& credentials)
    : scenario_(scenario), game_port_(game_port), credentials_(credentials), server_(std::make_unique<httplib::Server>()) {}

HttpService::~HttpService() { Stop(); }

int HttpService::Start(int port) {
  auto& srv = *server_;
  // One request per connection: a kept-alive connection that the server drops after its idle
  // time can meet the client's next request on the way, which then gets no answer at all (a
  // slow test waits longer than that idle time between two controls).
  srv.set_keep_alive_max_count(1);
  // Scenario entries answer before the built-in routes.
  srv.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    const ScenarioHttp* h = scenario_.FindHttp(req.path);
    if (!h) return httplib::Server::HandlerResponse::Unhandled;
    if (h->delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(h->delay_ms));
    res.status = h->status;
    if (!h->location.empty()) res.set_header("Location", h->location);
    res.set_content(h->body, h->content_type);
    return httplib::Server::HandlerResponse::Handled;
  });
  srv.Get("/verify", [this](const httplib::Request& req, httplib::Response& res) {
    auto param = [&](const char* k) { return req.has_param(k) ? req.get_param_value(k) : std::string(); };
    const std::string account = param("userid");
    const std::string token = param("token");
    nlohmann::json reply;
    if (account.empty() || token.empty() || param("sign") != Md5Hex(account + DevVerifyKey())) {
      reply = {{"state", {{"code", 0}, {"msg", "登录验证失败"}}}};
      res.set_content(reply.dump(), "application/json");
      return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    reply = {
        {"state", {{"code", 1}, {"msg", ""}}},
        {"account", account},
        {"qrv_user_id", account},
        {"user_token", credentials_.Issue("user_token:" + account)},
        {"isInside", 0},
        {"is_new_player", 1},
        {"data", {{"token", {{"account_type", 0}, {"fcm_flag", 0}, {"login_time", now}, {"login_sign", credentials_.Issue(account)}}}}},
        {"server_info",
         {{"server_time", now},
          {"server_offset", 0},
          {"recommond_server", 1},
          {"server_list", nlohmann::json::array({{{"id", 1}, {"name", "开发服"}, {"ip", "127.0.0.1"}, {"port", game_port_},
                                                  {"line_id", 1}, {"key_id", 1}, {"flag", 1}, {"is_new", 0}, {"open_time", 0}, {"pause_time", 0}}})}}},
    };
    res.set_content(reply.dump(), "application/json");
  });
  srv.Get("/notice", [](const httplib::Request&, httplib::Response& res) {
    // The page form of the operator's notice.
    nlohmann::json notice = {{"notice", {{"gametitle", "开发服"}, {"title", "公告"}, {"desc", "欢迎来到开发服"}}}};
    res.set_content(notice.dump(), "application/json");
  });
  srv.Get("/lock", [](const httplib::Request& req, httplib::Response& res) {
    const std::string user = req.has_param("username") ? req.get_param_value("username") : "";
    const std::string sign = req.has_param("sign") ? req.get_param_value("sign") : "";
    res.set_content(sign == Md5Hex(user + DevVerifyKey()) ? "1" : "0", "application/json");
  });
  auto ok = [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); };
  srv.Get("/event", ok);
  srv.Get("/gm_report", ok);
  srv.Post("/gm_report", ok);
  srv.Get("/loginstatus", ok);
  srv.Get("/loginstatus.php", ok);
  srv.Post("/voice/upload", [](const httplib::Request& req, httplib::Response& res) {
    if (!req.has_file("file")) {
      res.status = 400;
      res.set_content("no file", "text/plain");
      return;
    }
    const std::string name = std::to_string(g_voice_seq++) + ".amr";
    {
      std::lock_guard lock(g_voice_mutex);
      g_voices[name] = req.get_file_value("file").content;
    }
    res.set_content(name, "text/plain");
  });
  // The voice file server's routes under its base "/voice/". An upload is stored only with a
  // credential the login service issued to the named account, under a name of the client's
  // form whose role id is one of that account's roles, and never over a stored name.
  srv.Post("/voice/upVoice.php", [this](const httplib::Request& req, httplib::Response& res) {
    auto refuse = [&](int status, const char* why) {
      res.status = status;
      res.set_content(why, "text/plain");
    };
    const std::string name = req.has_param("name") ? req.get_param_value("name") : "";
    long long role_id = 0;
    if (!req.has_param("spid") || req.get_param_value("spid") != "1" || !ParseSoundName(name, role_id))
      return refuse(400, "bad name");
    if (!req.has_file("file")) return refuse(400, "no file");
    const std::string account = req.get_header_value(kVoiceAccountHeader);
    if (account.empty() || !credentials_.CheckIssued(account, req.get_header_value(kVoiceCredentialHeader)))
      return refuse(403, "not signed in");
    if (!role_check_ || !role_check_(account, role_id)) return refuse(403, "not your role");
    std::lock_guard lock(g_voice_mutex);
    if (!g_sounds.emplace(name, req.get_file_value("file").content).second) return refuse(409, "name taken");
    res.set_content("ok", "text/plain");
  });
  srv.Get(R"(/voice/spid/1/([^/]+))", [](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(g_voice_mutex);
    auto it = g_sounds.find(req.matches[1]);
    if (it == g_sounds.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second, "application/octet-stream");
  });
  srv.Get(R"(/voice/([^/]+))", [](const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    std::lock_guard lock(g_voice_mutex);
    auto it = IsVoiceName(name) ? g_voices.find(name) : g_voices.end();
    if (it == g_voices.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second, "application/octet-stream");
  });

  auto control = [this](const httplib::Request& req, httplib::Response& res) {
    if (!control_) {
      res.status = 404;
      return;
    }
    std::map<std::string, std::string> params;
    for (const auto& [k, v] : req.params) params[k] = v;
    // A posted body carries the message's fields.
    if (!req.body.empty()) params["fields"] = req.body;
    const std::string action = req.matches[1];
    std::string reply = control_(action, params);
    if (reply.rfind("error", 0) == 0) res.status = 400;
    res.set_content(reply, action == "received" && res.status == 200 ? "application/json" : "text/plain");
  };
  srv.Get(R"(/dev/(drop|transmit|time|send|attr|wear|give|take|received|scene|guild|equipment|kill|mars|mounts|ghost_equipment|artifact|charge|festival|explore|store|auction|exchange|lilian|magic_weapon|collection|hand_book|boss_illustrated|lantern|element_avatar|medal))", control);
  // The store of the channel kit's payments: the kit's request as the body, its answer as the reply.
  srv.Post("/store/pay", [this](const httplib::Request& req, httplib::Response& res) {
    if (!control_) {
      res.status = 404;
      return;
    }
    const std::string reply = control_("store_pay", {{"fields", req.body}});
    if (reply.rfind("error", 0) == 0) res.status = 400;
    res.set_content(reply, "application/json");
  });
  srv.Post(R"(/dev/(send|attr))", control);

  int bound = port == 0 ? srv.bind_to_any_port("127.0.0.1") : (srv.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) return -1;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() before the listen loop has started would be lost and leave the thread running.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return bound;
}

void HttpService::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}
