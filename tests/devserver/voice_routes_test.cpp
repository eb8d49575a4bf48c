// The devserver's voice file routes: an upload needs the credential the login service issued to
// its account, a name of the client's form whose role id is that account's, and a name not yet
// stored; the client's upload carries the credential in headers, which no log line shows.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/net/http_client.h"
#include "platform/net/md5.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/net_temp_dir.h"
#include "support/test_paths.h"

namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";  // the devserver's development key

// One devserver, one scratch directory and one HTTP client per test. The helpers start a request,
// then drive the client through PollUntil until the callback sets a flag, so each returns a plain
// result to the test.
class VoiceRoutes : public ::testing::Test {
 protected:
  VoiceRoutes() : server_(test_paths::DevserverPath(), R"({"dev_accounts": true})") {
    // Capture starts before any request is made, so the final check for the credential covers the
    // log lines of the sign-in as well as those of the uploads.
    logging::StartCapture();
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before an upload reads it.
    std::ofstream(dir_.path() + "/rec.amr") << "#!AMR voice";
  }
  ~VoiceRoutes() override { logging::StopCapture(); }

  // Polls the client until the condition holds, or returns false after ten seconds. The condition
  // is tested first, so a request that has already finished returns without polling.
  template <class Pred>
  bool PollUntil(Pred done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      http_.Poll(5);
    }
    return true;
  }
  // The sign-in credential the login service issues to the account.
  std::string SignIn(const std::string& account) {
    // The callback writes to these locals by reference, and PollUntil keeps the function waiting
    // for it. The request's sign is the MD5 of the account name followed directly by the key.
    std::string body;
    bool done = false;
    http_.Request(server_.http_url("/verify?userid=" + account + "&token=t&sign=" + Md5Hex(account + kKey)), "",
                  [&](const std::string&, const std::string&, const char* data, long size) {
                    body.assign(data, size > 0 ? static_cast<size_t>(size) : 0);
                    done = true;
                  });
    if (!PollUntil([&] { return done; })) return "";
    // Exceptions are switched off for the parse, so an empty or malformed body gives a value that
    // is not an object, and the function returns an empty credential for the caller to assert on.
    const auto j = nlohmann::json::parse(body, nullptr, false);
    return j.is_object() ? j["data"]["token"].value("login_sign", "") : "";
  }
  // The upload's reply size (0 or less: refused).
  long Upload(const std::string& name, HttpClient::Headers headers) {
    // The result is the size the callback reports, or -100 when the upload did not start or no
    // answer came within the time limit. The cases below compare with 0, so -100 counts as not
    // stored.
    long size = -1;
    bool done = false;
    // The name is encoded so that one holding a slash, such as ../x.amr, reaches the server as a
    // single query value and is judged by the server's own check.
    const bool started = http_.Upload(server_.http_url("/voice/upVoice.php?spid=1&name=" + HttpClient::UrlEncode(name)),
                                      dir_.path() + "/rec.amr",
                                      [&](const std::string&, const std::string&, long s) {
                                        size = s;
                                        done = true;
                                      },
                                      std::move(headers));
    if (!started || !PollUntil([&] { return done; })) return -100;
    return size;
  }
  long Download(const std::string& name) {
    // Follows the same convention as Upload: a positive size means the file came, and -100 means
    // no answer in time. The copy goes to the scratch directory under its own prefix, apart from
    // the recording.
    long size = -1;
    bool done = false;
    http_.Download(server_.http_url("/voice/spid/1/" + name), dir_.path() + "/got_" + name,
                   [&](const std::string&, const std::string&, long s) {
                     size = s;
                     done = true;
                   });
    if (!PollUntil([&] { return done; })) return -100;
    return size;
  }

  // Members are destroyed in reverse order: the client goes first, then the directory its files
  // are in, then the server it talks to.
  DevServerProcess server_;
  TempDir dir_;
  HttpClient http_;
};

TEST_F(VoiceRoutes, OnlyTheSignedInOwnerOfTheRoleStoresANewName) {
  DevServerPeer owner, other;
  ASSERT_TRUE(owner.Enter(server_.game_port(), "voice_a", "说话人"));
  ASSERT_TRUE(other.Enter(server_.game_port(), "voice_b", "旁人"));
  const std::string cred = SignIn("voice_a");
  ASSERT_FALSE(cred.empty());
  // The role id is the third part of the name, between two numbers: role 1001 would give
  // sound_1700000000_1001_25.amr. The two names differ in that part alone, so the refusal of the
  // second one rests on whose role it is.
  const std::string mine = "sound_1700000000_" + std::to_string(owner.role_id()) + "_25.amr";
  const std::string theirs = "sound_1700000000_" + std::to_string(other.role_id()) + "_25.amr";
  const HttpClient::Headers signed_in = {{"X-Voice-Account", "voice_a"}, {"X-Voice-Credential", cred}};

  struct Case {
    const char* what;
    std::string name;
    HttpClient::Headers headers;
    bool stored;
  };
  // The order matters. The refused uploads of the owner's name come first, so the owner's success
  // also shows that they stored nothing under it. The repeat must come after that success, because
  // it is refused for the name being taken.
  const std::vector<Case> cases = {
      {"no credential", mine, {{"X-Voice-Account", "voice_a"}}, false},
      {"a credential of another account", mine, {{"X-Voice-Account", "voice_b"}, {"X-Voice-Credential", cred}}, false},
      {"another account's role", theirs, signed_in, false},
      {"a name of another form", "../x.amr", signed_in, false},
      {"the owner", mine, signed_in, true},
      {"the same name again", mine, signed_in, false},
  };
  // EXPECT lets the remaining rows run after a failure, and the row's label tells which one
  // failed.
  for (const Case& c : cases) EXPECT_EQ(Upload(c.name, c.headers) > 0, c.stored) << c.what;

  EXPECT_GT(Download(mine), 0);
  EXPECT_LE(Download(theirs), 0);  // 404
  // The credential went in a header, never into a log line.
  EXPECT_FALSE(logging::CapturedContains(cred));
}

}  // namespace
