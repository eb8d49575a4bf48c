// HttpClient against the devserver's endpoints, and the MD5 and JSON helpers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/log.h"
#include "platform/net/http_client.h"
#include "platform/net/json_util.h"
#include "platform/net/md5.h"
#include "support/net_devserver.h"
#include "support/net_temp_dir.h"
#include "support/test_paths.h"

namespace {

// Drives HttpClient against a real devserver and checks what its callbacks report. A test starts
// its requests, then polls the client until the callbacks have set the flags or sizes it waits
// for, and only then compares; Reply keeps the callback's arguments until that point. The server
// process is shared by the suite, while each test has its own client, log capture and temporary
// directory. The tests for MD5, URL encoding and JSON at the end need no server.
struct Reply {
  bool done = false;
  std::string url, arg, data;
  // -1 means no callback yet, because 0 is a real result: an empty body or a failure.
  long size = -1;
};

class HttpAgainstDevserver : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. The 3000 ms delay of /slow has to stay well above the
  // timeout set in the timeout test, and long enough for the cancel test to catch the request in
  // flight.
  static void SetUpTestSuite() {
    server_ = new DevServerProcess(test_paths::DevserverPath(), R"({"http":{
        "/slow": {"body": "late", "delay_ms": 3000},
        "/empty": {"body": ""},
        "/json": {"body": {"ret": 0, "name": "开发服"}}}})");
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // Members are built before this body and destroyed after the destructor's, so the capture spans
  // the test itself but not the setup or teardown of http_.
  HttpAgainstDevserver() { logging::StartCapture(); }
  ~HttpAgainstDevserver() override { logging::StopCapture(); }

  // The callback holds r by reference, so the Reply must stay alive until the request has
  // finished.
  void Get(const std::string& path, Reply& r, const std::string& arg = "a") {
    http_.Request(server_->http_url(path), arg, [&r](const std::string& url, const std::string& a, const char* data, long size) {
      r.done = true;
      r.url = url;
      r.arg = a;
      // The body is copied by its length, so it may contain zero bytes. A size of 0 or less stores
      // an empty string.
      r.data.assign(data, size > 0 ? static_cast<size_t>(size) : 0);
      r.size = size;
    });
  }
  // Polls until `done`; bounded so a broken server fails instead of hanging.
  template <class Pred>
  bool PollUntil(Pred done) {
    // The steady clock is not moved by changes to the system time.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      http_.Poll(5);
    }
    return true;
  }

  static inline DevServerProcess* server_ = nullptr;
  HttpClient http_;
  TempDir dir_;
};

}  // namespace

TEST_F(HttpAgainstDevserver, RequestOutcomes) {
  ASSERT_TRUE(server_->ok()) << server_->startup_output();
  Reply notice, missing, empty, json;
  Get("/notice", notice, "notice-arg");
  Get("/nope", missing);
  Get("/empty", empty);
  Get("/json", json);
  // All four requests are in flight together, so the wait does not depend on the order in which
  // they finish.
  ASSERT_TRUE(PollUntil([&] { return notice.done && missing.done && empty.done && json.done; }));
  auto page = JsonDecode(notice.data);
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ((*page)["notice"]["desc"], "欢迎来到开发服");
  EXPECT_EQ(notice.size, static_cast<long>(notice.data.size()));
  EXPECT_EQ(notice.arg, "notice-arg");
  EXPECT_EQ(notice.url, server_->http_url("/notice"));
  // A 404 reports size 0 just as the empty body does, so only the log line below tells the two
  // apart.
  EXPECT_EQ(missing.size, 0);
  EXPECT_TRUE(logging::CapturedContains("HTTP status 404"));
  EXPECT_EQ(empty.size, 0);
  auto j = JsonDecode(json.data);
  ASSERT_TRUE(j.has_value());
  EXPECT_EQ((*j)["name"], "开发服");
  EXPECT_EQ(http_.ActiveCount(), 0u);
}

TEST_F(HttpAgainstDevserver, TimeoutAndRefusedConnectCallBackWithSizeZero) {
  // Without the timeout, /slow would deliver the 4 bytes of "late" after 3 seconds, well within
  // PollUntil's 10, so a size of 0 shows that the request was cut off.
  http_.SetTimeouts(1, 0.3);
  Reply slow, refused;
  Get("/slow", slow);
  // This relies on nothing listening on port 1 of the local machine.
  http_.Request("http://127.0.0.1:1/", "", [&](const std::string&, const std::string&, const char*, long size) {
    refused.done = true;
    refused.size = size;
  });
  http_.Request("file:///etc/passwd", "", [&](const std::string&, const std::string&, const char*, long size) {
    EXPECT_EQ(size, 0);  // only http and https are fetched
  });
  ASSERT_TRUE(PollUntil([&] { return slow.done && refused.done; }));
  EXPECT_EQ(slow.size, 0);
  EXPECT_EQ(refused.size, 0);
  EXPECT_TRUE(logging::CapturedContains("request failed"));
}

TEST_F(HttpAgainstDevserver, UploadThenDownloadRoundTrip) {
  const std::string local = dir_.path() + "/rec.amr";
  const std::string content = std::string("#!AMR\n") + std::string(5000, '\x07');
  // The temporary stream is closed at the end of this statement, so all 5006 bytes are in the file
  // before the upload reads it.
  std::ofstream(local, std::ios::binary) << content;

  long up_size = -1;
  ASSERT_TRUE(http_.Upload(server_->http_url("/voice/upload"), local, [&](const std::string&, const std::string& path, long size) {
    EXPECT_EQ(path, local);
    up_size = size;
  }));
  // A local file that cannot be read is reported at once by the return value, with no polling
  // needed.
  EXPECT_FALSE(http_.Upload(server_->http_url("/voice/upload"), dir_.path() + "/missing.amr", nullptr));
  ASSERT_TRUE(PollUntil([&] { return up_size >= 0; }));
  EXPECT_GT(up_size, 0);

  // The test does not create the sound directory, so the download has to do it.
  const std::string saved = dir_.path() + "/sound/1.amr";
  long down_size = -1;
  // Reads back the bytes stored by the upload, so it must start after the upload's callback.
  ASSERT_TRUE(http_.Download(server_->http_url("/voice/1.amr"), saved, [&](const std::string&, const std::string&, long size) { down_size = size; }));
  long missing_size = -1;
  const std::string missing = dir_.path() + "/sound/404.amr";
  ASSERT_TRUE(http_.Download(server_->http_url("/voice/404.amr"), missing, [&](const std::string&, const std::string&, long size) { missing_size = size; }));
  ASSERT_TRUE(PollUntil([&] { return down_size >= 0 && missing_size >= 0; }));
  EXPECT_EQ(down_size, static_cast<long>(content.size()));
  std::ifstream in(saved, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), content);
  EXPECT_EQ(missing_size, 0);
  // A failed download leaves neither the target nor its .part file behind.
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_FALSE(std::filesystem::exists(missing + ".part"));
}

TEST_F(HttpAgainstDevserver, CancelledDownloadLeavesNoFileAndNoCallback) {
  const std::string path = dir_.path() + "/slow.bin";
  bool called = false;
  ASSERT_TRUE(http_.Download(server_->http_url("/slow"), path, [&](const std::string&, const std::string&, long) { called = true; }));
  // Lets the request get under way before the cancel; the delayed answer is still seconds off.
  http_.Poll(20);
  http_.CancelDownload(server_->http_url("/slow"));
  EXPECT_EQ(http_.ActiveCount(), 0u);
  // Gives a late callback the chance to run, so the check below means more than that no polling
  // took place.
  for (int i = 0; i < 5; ++i) http_.Poll(5);
  EXPECT_FALSE(called);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST(Md5Hex, KnownVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"123", "202cb962ac59075b964b07152d234b70"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Md5Hex(in), out) << in;
  // 16 bytes of digest make 32 hex digits, whatever the length or encoding of the input.
  EXPECT_EQ(Md5Hex("中文").size(), 32u);
}

TEST(UrlEncode, ReservedAndMultibyteCharacters) {
  // A space becomes %20 and not a plus sign, the hex digits are upper case, and é is encoded as
  // its two UTF-8 bytes.
  EXPECT_EQ(HttpClient::UrlEncode("a b&c=d/é-_.~"), "a%20b%26c%3Dd%2F%C3%A9-_.~");
  EXPECT_EQ(HttpClient::UrlEncode("玩"), "%E7%8E%A9");
}

TEST(JsonDecode, InvalidTextGivesNothing) {
  EXPECT_FALSE(JsonDecode("{bad").has_value());
  EXPECT_FALSE(JsonDecode("").has_value());
  // A bare number is accepted as a whole document, so callers cannot assume that they get an
  // object.
  EXPECT_EQ(JsonDecode("1")->get<int>(), 1);
  EXPECT_EQ(JsonEncode(nlohmann::json{{"k", "值"}}), R"({"k":"值"})");
}
