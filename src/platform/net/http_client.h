#pragma once
// HttpClient: GET and JSON POST requests, file uploads and downloads on libcurl's multi interface. Nothing
// blocks: transfers advance in Poll(), which the main loop calls once per frame (HttpPoll
// stage), and every callback runs inside Poll on the main thread.
//
// Results: a callback's size is the number of bytes received (Request), written (Download) or
// sent (Upload); a failure of any kind (no connection, timeout, HTTP status 400 or above, a
// file that cannot be written) calls back with size 0, and callers treat 0 or less as failure.
// An empty reply body therefore also reads as size 0. A cancelled download does not call back.
// Only http and https URLs are fetched. A redirect is followed (up to 5 in a row) only to the
// same host and never from https to http; any other redirect fails the request with a log line
// that names the hosts, so a reply cannot send the query (and what it carries) elsewhere. An
// upload follows no redirect.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/singleton.h"

class HttpClient : public Singleton<HttpClient> {
 public:
  using RequestCallback = std::function<void(const std::string& url, const std::string& arg, const char* data, long size)>;
  using FileCallback = std::function<void(const std::string& url, const std::string& path, long size)>;

  struct Transfer;  // one running transfer (defined in the .cpp)

  HttpClient();
  virtual ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // GET `url`; `arg` is handed back to the callback unchanged.
  void Request(const std::string& url, const std::string& arg, RequestCallback callback);
  // POSTs `body` as JSON to `url`, answered as Request is; a POST follows no redirect.
  void Post(const std::string& url, const std::string& body, const std::string& arg, RequestCallback callback);
  // Request headers (name, value). Their values may be credentials: they are never logged.
  using Headers = std::vector<std::pair<std::string, std::string>>;
  // POSTs the file at `path` as the multipart form field "file", with the given request
  // headers. False, with nothing called back, when the upload cannot start (the file is
  // missing or unreadable). Virtual so that tests can answer uploads themselves.
  virtual bool Upload(const std::string& url, const std::string& path, FileCallback callback, Headers headers = {});
  // Fetches `url` into `path`. The file appears only when the whole body arrived (written to a
  // side file and renamed), so a failed or cancelled download never leaves a partial file.
  // Virtual, as Upload, so that tests can answer downloads themselves.
  virtual bool Download(const std::string& url, const std::string& path, FileCallback callback);
  // Cancels every running download of `url`; their callbacks are not called.
  virtual void CancelDownload(const std::string& url, const FileCallback& callback = {});

  static std::string UrlEncode(std::string_view text);
  // Whether a reply from `from` may send the request on to `to`: the same host, and not from
  // https down to http. `why` says why not.
  static bool RedirectAllowed(const std::string& from, const std::string& to, std::string* why = nullptr);

  // Advances the transfers and runs the callbacks of those that finished. With wait_ms > 0 it
  // first waits up to that long for network activity (tools and loopback tests).
  void Poll(int wait_ms = 0);
  size_t ActiveCount() const;

  // Seconds; defaults from the settings "http_connect_timeout" (10) and "http_timeout" (30).
  void SetTimeouts(double connect_seconds, double total_seconds);
  // Replies larger than this fail instead of growing without bound (default 16 MiB).
  void SetMaxReplySize(size_t bytes) { max_reply_ = bytes; }

 private:
  bool Start(Transfer* t);
  // After a 3xx reply with a target: true when the transfer went on to the target; otherwise
  // `why` says why it stops there.
  bool FollowRedirect(Transfer& t, const std::string& target, std::string& why);
  void Finish(Transfer& t, bool ok, const std::string& why);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  long connect_timeout_ms_ = 10000;
  long timeout_ms_ = 30000;
  size_t max_reply_ = 16u << 20;
  bool polling_ = false;
};
