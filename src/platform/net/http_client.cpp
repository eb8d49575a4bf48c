/*
 * Runs HTTP requests, file uploads and downloads side by side over one set of curl handles. Each
 * starting method fills a Transfer, Start configures its curl handle and joins it to the set, and
 * the transfer then waits in transfers_. Poll drives curl, sorts what ended into finished and
 * redirected, takes the done ones out of the list and hands them to Finish, which calls back. The
 * Transfer is the shared state: curl gives its pointer to OnBody for incoming bytes and to Poll at
 * the end, so it must keep its address and outlive its handle's stay in the set.
 */
#include "platform/net/http_client.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <type_traits>
#include <vector>

#include <dlfcn.h>

// Only curl's types and constants are compiled in: libcurl (and the many libraries it brings)
// is opened at run time by the first transfer, so a program that never asks for HTTP, and
// every program until its first request, starts without them.
#include <curl/curl.h>

#include "base/log.h"
#include "base/settings.h"

namespace {
enum class Kind { kRequest, kUpload, kDownload };

// The curl functions used here, as pointers filled by name at run time. Each signature has to
// match curl's own declaration, because the address found is cast without any check. A new
// function needs both a member here and a get line in CurlLib's constructor.
struct CurlApi {
  CURLcode (*global_init)(long);
  void (*global_cleanup)();
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL*);
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  const char* (*easy_strerror)(CURLcode);
  curl_mime* (*mime_init)(CURL*);
  void (*mime_free)(curl_mime*);
  curl_mimepart* (*mime_addpart)(curl_mime*);
  CURLcode (*mime_name)(curl_mimepart*, const char*);
  CURLcode (*mime_filedata)(curl_mimepart*, const char*);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM*);
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURLMcode (*multi_perform)(CURLM*, int*);
  CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd*, unsigned int, int, int*);
  CURLMsg* (*multi_info_read)(CURLM*, int*);
  CURLU* (*url)();
  void (*url_cleanup)(CURLU*);
  CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);
  CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int);
  void (*free)(void*);
};

// The library, loaded and initialised once; null (logged once) when it cannot be opened.
struct CurlLib {
  CurlApi api{};
  bool ok = false;
  CurlLib() {
    // RTLD_NOW makes an unresolvable dependency fail here, not in the middle of a transfer. The
    // handle is not kept or closed, so the library stays mapped and the pointers stay valid.
    void* h = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* e = dlerror();
      ErrorLog("[HttpClient] cannot open libcurl: ", e ? e : "unknown reason");
      return;
    }
    // Goes on after a missing function, so that one run logs all the missing names.
    bool all = true;
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(h, name));
      if (!fn) {
        ErrorLog("[HttpClient] libcurl has no ", name);
        all = false;
      }
    };
    get(api.global_init, "curl_global_init");
    get(api.global_cleanup, "curl_global_cleanup");
    get(api.easy_init, "curl_easy_init");
    get(api.easy_cleanup, "curl_easy_cleanup");
    get(api.easy_setopt, "curl_easy_setopt");
    get(api.easy_getinfo, "curl_easy_getinfo");
    get(api.easy_strerror, "curl_easy_strerror");
    get(api.mime_init, "curl_mime_init");
    get(api.mime_free, "curl_mime_free");
    get(api.mime_addpart, "curl_mime_addpart");
    get(api.mime_name, "curl_mime_name");
    get(api.mime_filedata, "curl_mime_filedata");
    get(api.slist_append, "curl_slist_append");
    get(api.slist_free_all, "curl_slist_free_all");
    get(api.multi_init, "curl_multi_init");
    get(api.multi_cleanup, "curl_multi_cleanup");
    get(api.multi_add_handle, "curl_multi_add_handle");
    get(api.multi_remove_handle, "curl_multi_remove_handle");
    get(api.multi_perform, "curl_multi_perform");
    get(api.multi_poll, "curl_multi_poll");
    get(api.multi_info_read, "curl_multi_info_read");
    get(api.url, "curl_url");
    get(api.url_cleanup, "curl_url_cleanup");
    get(api.url_set, "curl_url_set");
    get(api.url_get, "curl_url_get");
    get(api.free, "curl_free");
    // The test of all comes first because global_init itself may be the null pointer.
    ok = all && api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  }
  ~CurlLib() {
    if (ok) api.global_cleanup();
  }
};

// The static is built by the first call and kept, so a failed load is not tried again: later calls
// just get null.
const CurlApi* Curl() {
  static CurlLib lib;
  return lib.ok ? &lib.api : nullptr;
}
// For code that only runs once a transfer exists (so the library is loaded).
const CurlApi& C() { return *Curl(); }
}  // namespace

// What one transfer owns, from its start to its callback. curl does not copy the header list or
// take over the mime form, so both have to live as long as the easy handle may use them; the
// destructor frees them. It expects the handle to be out of the multi set already, which Poll and
// ~HttpClient see to.
struct HttpClient::Transfer {
  Kind kind = Kind::kRequest;
  Headers extra_headers;           // uploads: sent as request headers, never logged
  curl_slist* headers = nullptr;
  // url stays as the caller gave it, since callbacks report it and CancelDownload matches on it.
  // part_path is the side file that a download writes before the rename to path.
  std::string url, arg, path, part_path;
  std::string current_url;  // where the transfer is now: `url`, or the target of its redirects
  int redirects = 0;
  RequestCallback request_cb;
  FileCallback file_cb;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  std::string body;
  // Being set is what makes a request a POST, so an empty body still posts, with length 0.
  std::optional<std::string> post_body;  // a POST request's body (JSON)
  // Open for downloads only; OnBody looks at it to choose between the disk and body.
  FILE* file = nullptr;
  long written = 0;
  long upload_size = 0;
  // The client's limit as it was at Start; a later SetMaxReplySize leaves running transfers alone.
  size_t max_reply = 0;
  // Set by OnBody so that Poll can name the real reason, as curl itself reports just a write
  // error.
  bool too_big = false;
  bool cancelled = false;
  // Nothing more will come from curl: the next pass of Poll takes the transfer out of the list.
  bool done = false;

  ~Transfer() {
    if (file) std::fclose(file);
    if (mime) C().mime_free(mime);
    if (headers) C().slist_free_all(headers);
    if (easy) C().easy_cleanup(easy);
  }
};

namespace {
// Counts hops actually followed: the fifth redirect still goes on, the sixth ends the transfer.
constexpr int kMaxRedirects = 5;

// The scheme and the host of a URL, lower case; false when it is not a URL.
bool SchemeAndHost(const std::string& url, std::string& scheme, std::string& host) {
  const CurlApi* curl = Curl();
  if (!curl) return false;
  CURLU* u = curl->url();
  if (!u) return false;
  // With no flags curl demands a scheme, so a relative target such as "/next" counts as not a URL.
  bool ok = curl->url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  char* s = nullptr;
  char* h = nullptr;
  ok = ok && curl->url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK && curl->url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK;
  if (ok) {
    scheme = s;
    host = h;
    for (std::string* p : {&scheme, &host})
      std::transform(p->begin(), p->end(), p->begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  }
  // Reached on failure too, where s or h may still be null; curl_free does nothing with null.
  curl->free(s);
  curl->free(h);
  curl->url_cleanup(u);
  return ok;
}

// curl's write callback, run from multi_perform inside Poll. Returning anything but the number of
// bytes offered makes curl end the transfer with a write error, which is how a full disk or an
// oversized reply stops it.
size_t OnBody(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<HttpClient::Transfer*>(user);
  const size_t bytes = size * n;
  if (t->file) {
    if (std::fwrite(data, 1, bytes, t->file) != bytes) return 0;
    t->written += static_cast<long>(bytes);
    return bytes;
  }
  // Checked before appending, so body never passes the limit: with a limit of 100 and 90 bytes
  // held, a block of 10 is taken and one of 11 ends the transfer.
  if (t->body.size() + bytes > t->max_reply) {
    t->too_big = true;
    return 0;  // makes curl stop the transfer with an error
  }
  t->body.append(data, bytes);
  return bytes;
}
}  // namespace

HttpClient::HttpClient() : Singleton(this, "[HttpClient] attempt to create singleton twice!") {
  SetTimeouts(static_cast<double>(Settings::GetInt("http_connect_timeout", 10)),
              static_cast<double>(Settings::GetInt("http_timeout", 30)));
}

// Drops what is still running without any callback and deletes the side files of unfinished
// downloads. The order matters: handles leave the set, then the transfers free them, and the set
// goes last.
HttpClient::~HttpClient() {
  for (auto& t : transfers_) {
    if (multi_ && t->easy) C().multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    if (t->file) {
      std::fclose(t->file);
      t->file = nullptr;
      std::error_code ec;
      std::filesystem::remove(t->part_path, ec);
    }
  }
  transfers_.clear();
  if (multi_) C().multi_cleanup(static_cast<CURLM*>(multi_));
}

// Applies to transfers started afterwards, since Start copies the values into the handle.
// Fractions of a second count down to the millisecond: 0.25 becomes 250. To curl a total of 0
// means no time limit.
void HttpClient::SetTimeouts(double connect_seconds, double total_seconds) {
  connect_timeout_ms_ = static_cast<long>(connect_seconds * 1000);
  timeout_ms_ = static_cast<long>(total_seconds * 1000);
}

// Sets up the curl handle and adds it to the set; no network traffic happens until Poll. On false
// the caller still owns the Transfer, whose destructor frees whatever had been created by then.
bool HttpClient::Start(Transfer* t) {
  t->max_reply = max_reply_;
  const CurlApi* curl = Curl();
  if (!curl) return false;
  if (!multi_) multi_ = curl->multi_init();  // the first transfer makes the transfer set
  if (!multi_) return false;
  t->easy = curl->easy_init();
  if (!t->easy) return false;
  CURL* e = t->easy;
  t->current_url = t->url;
  curl->easy_setopt(e, CURLOPT_URL, t->url.c_str());
  curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one by one, so each target can be checked (FollowRedirect).
  curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for its timeouts, which would disturb the rest of the process.
  curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms_);
  curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout_ms_);
  curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl->easy_setopt(e, CURLOPT_WRITEDATA, t);
  // The way back from a curl message to its Transfer in Poll. The raw pointer holds because
  // transfers_ stores unique_ptrs: the vector may move those, not the Transfer.
  curl->easy_setopt(e, CURLOPT_PRIVATE, t);
  if (t->post_body) {
    // The size has to be set before COPYPOSTFIELDS, which copies that many bytes; without it curl
    // would measure the text and stop at the first zero byte.
    curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->post_body->size()));
    curl->easy_setopt(e, CURLOPT_COPYPOSTFIELDS, t->post_body->c_str());
    curl_slist* h = curl->slist_append(nullptr, "Content-Type: application/json");
    if (!h) return false;
    t->headers = h;
    curl->easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  if (t->kind == Kind::kUpload) {
    t->mime = curl->mime_init(e);
    curl_mimepart* part = curl->mime_addpart(t->mime);
    curl->mime_name(part, "file");
    if (curl->mime_filedata(part, t->path.c_str()) != CURLE_OK) return false;
    curl->easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
    for (const auto& [name, value] : t->extra_headers) {
      const std::string line = name + ": " + value;
      // On failure slist_append returns null and leaves the old list intact. Keeping the result in
      // next first means t->headers still holds the old list for the destructor to free.
      curl_slist* next = curl->slist_append(t->headers, line.c_str());
      if (!next) return false;
      t->headers = next;
    }
    if (t->headers) curl->easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  return curl->multi_add_handle(static_cast<CURLM*>(multi_), e) == CURLM_OK;
}

// Both URLs have to parse, then host and scheme are compared in lower case, so "Example" and
// "example" are one host. Going up from http to https passes.
bool HttpClient::RedirectAllowed(const std::string& from, const std::string& to, std::string* why) {
  auto refuse = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  std::string from_scheme, from_host, to_scheme, to_host;
  if (!SchemeAndHost(from, from_scheme, from_host) || !SchemeAndHost(to, to_scheme, to_host))
    return refuse("redirect to something that is not a URL refused");
  if (to_host != from_host) return refuse("redirect from " + from_host + " to another host (" + to_host + ") refused");
  if (to_scheme != "http" && to_scheme != "https") return refuse("redirect to " + to_scheme + " refused");
  if (from_scheme == "https" && to_scheme == "http") return refuse("redirect from https to http refused (" + to_host + ")");
  return true;
}

// Runs from Poll, after its message loop. On false the transfer may already be out of the set, so
// the caller must end it with the reason in why.
bool HttpClient::FollowRedirect(Transfer& t, const std::string& target, std::string& why) {
  // Sending the file or the body a second time is never done, whatever the target is.
  if (t.kind == Kind::kUpload) {
    why = "redirect of an upload refused";
    return false;
  }
  if (t.post_body) {
    why = "redirect of a POST refused";
    return false;
  }
  // Judged against the hop just left, not the first URL, so a chain that reached https cannot drop
  // to http later.
  if (!RedirectAllowed(t.current_url, target, &why)) return false;
  if (++t.redirects > kMaxRedirects) {
    why = "more than " + std::to_string(kMaxRedirects) + " redirects";
    return false;
  }
  // The same transfer goes on at the target; what the redirect reply carried is dropped.
  auto* m = static_cast<CURLM*>(multi_);
  // A finished handle starts again only after it is removed and added anew.
  C().multi_remove_handle(m, t.easy);
  t.current_url = target;
  t.body.clear();
  t.written = 0;
  // Empties the side file, or the redirect reply's bytes would stand before the real content.
  // freopen closes the old stream even when it fails, so storing its null result keeps the
  // destructor from closing it twice.
  if (t.file && !(t.file = std::freopen(t.part_path.c_str(), "wb", t.file))) {
    why = "cannot write " + t.path;
    return false;
  }
  C().easy_setopt(t.easy, CURLOPT_URL, t.current_url.c_str());
  if (C().multi_add_handle(m, t.easy) != CURLM_OK) {
    why = "could not follow the redirect";
    return false;
  }
  return true;
}

void HttpClient::Request(const std::string& url, const std::string& arg, RequestCallback callback) {
  auto t = std::make_unique<Transfer>();
  t->kind = Kind::kRequest;
  t->url = url;
  t->arg = arg;
  t->request_cb = std::move(callback);
  // A request that cannot start is still answered from Poll, like every other failure.
  if (!Start(t.get())) t->done = true;
  transfers_.push_back(std::move(t));
}

// The kind stays kRequest, so Finish answers it through request_cb; only post_body sets it apart.
void HttpClient::Post(const std::string& url, const std::string& body, const std::string& arg, RequestCallback callback) {
  auto t = std::make_unique<Transfer>();
  t->kind = Kind::kRequest;
  t->url = url;
  t->arg = arg;
  t->post_body = body;
  t->request_cb = std::move(callback);
  if (!Start(t.get())) t->done = true;
  transfers_.push_back(std::move(t));
}

bool HttpClient::Upload(const std::string& url, const std::string& path, FileCallback callback, Headers headers) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    ErrorLog("[HttpClient] upload not started: no file ", path);
    return false;
  }
  auto t = std::make_unique<Transfer>();
  t->kind = Kind::kUpload;
  t->url = url;
  t->path = path;
  // Taken now for the callback, which reports this size and not a count of bytes sent.
  t->upload_size = static_cast<long>(std::filesystem::file_size(path, ec));
  t->file_cb = std::move(callback);
  t->extra_headers = std::move(headers);
  // Here t is destroyed on return together with the callback, so the caller learns of the failure
  // from the result alone.
  if (!Start(t.get())) {
    ErrorLog("[HttpClient] upload not started: ", path);
    return false;
  }
  transfers_.push_back(std::move(t));
  return true;
}

bool HttpClient::Download(const std::string& url, const std::string& path, FileCallback callback) {
  auto t = std::make_unique<Transfer>();
  t->kind = Kind::kDownload;
  t->url = url;
  t->path = path;
  t->part_path = path + ".part";
  t->file_cb = std::move(callback);
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // An error here is not tested, because the fopen below then fails and reports it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  t->file = std::fopen(t->part_path.c_str(), "wb");
  if (!t->file || !Start(t.get())) {
    ErrorLog("[HttpClient] download not started: cannot write ", path);
    // Closed before the side file is removed, and set to null so that the destructor does not
    // close it again.
    if (t->file) std::fclose(t->file), t->file = nullptr;
    std::filesystem::remove(t->part_path, ec);
    return false;
  }
  transfers_.push_back(std::move(t));
  return true;
}

// Matches the URL given to Download, even when a redirect has since led elsewhere. The marks alone
// stop nothing; Poll does the clearing up.
void HttpClient::CancelDownload(const std::string& url, const FileCallback&) {
  for (auto& t : transfers_) {
    if (t->kind != Kind::kDownload || t->url != url || t->done) continue;
    t->cancelled = true;
    t->done = true;
  }
  // Outside Poll this clears up at once, and as a full pass it may also run callbacks of other
  // finished transfers before returning. Inside a callback the clearing waits for the next Poll.
  if (!polling_) Poll();
}

// Turns the outcome into the one callback that fits the kind. The data pointer refers to t.body,
// so a callback has to copy what it wants to keep. For an upload only the size is passed on, not
// the server's reply.
void HttpClient::Finish(Transfer& t, bool ok, const std::string& why) {
  if (!ok) ErrorLog("[HttpClient] ", t.kind == Kind::kUpload ? "upload" : t.kind == Kind::kDownload ? "download" : "request",
                    " failed: ", why);
  try {
    switch (t.kind) {
      case Kind::kRequest:
        if (t.request_cb) {
          if (ok) t.request_cb(t.url, t.arg, t.body.data(), static_cast<long>(t.body.size()));
          else t.request_cb(t.url, t.arg, "", 0);
        }
        break;
      case Kind::kUpload:
        // At least 1 on success: an empty file has size 0, which callers would read as failure.
        if (t.file_cb) t.file_cb(t.url, t.path, ok ? std::max(t.upload_size, 1L) : 0);
        break;
      case Kind::kDownload:
        if (t.file_cb) t.file_cb(t.url, t.path, ok ? t.written : 0);
        break;
    }
  } catch (const std::exception& e) {
    ErrorLog("[HttpClient] callback threw: ", e.what());
  } catch (...) {
    ErrorLog("[HttpClient] callback threw");
  }
}

void HttpClient::Poll(int wait_ms) {
  // A callback may call Poll again; the inner call does nothing, as the outer one is still walking
  // its lists.
  if (polling_) return;
  polling_ = true;
  auto* m = static_cast<CURLM*>(multi_);
  int running = 0;
  if (m && wait_ms > 0 && !transfers_.empty()) C().multi_poll(m, nullptr, 0, wait_ms, nullptr);
  if (m) C().multi_perform(m, &running);

  // Collect the finished ones first: a callback may start or cancel transfers.
  std::vector<std::pair<Transfer*, std::string>> finished;    // (transfer, error or "")
  // Kept apart because removing a handle makes curl's message invalid, so the set is left alone
  // until all messages are read.
  std::vector<std::pair<Transfer*, std::string>> redirected;  // (transfer, redirect target)
  int left = 0;
  while (CURLMsg* msg = m ? C().multi_info_read(m, &left) : nullptr) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    C().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    // A transfer cancelled from a callback may still report its end here; skipping it keeps it
    // cancelled.
    if (!t || t->done) continue;
    std::string why;
    if (msg->data.result != CURLE_OK) {
      why = t->too_big ? "reply over the size limit" : C().easy_strerror(msg->data.result);
    } else {
      long status = 0;
      C().easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      char* target = nullptr;
      // curl gives the target as a full URL, even when the server sent a relative one. A 3xx reply
      // without a target, such as 304, is treated as a success further down.
      if (status >= 300 && status < 400) C().easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &target);
      if (target) {
        // Followed after this loop: the handle is re-added to the multi handle.
        redirected.emplace_back(t, target);
        continue;
      }
      if (status >= 400) why = "HTTP status " + std::to_string(status);
    }
    t->done = true;
    // Buffered bytes may fail to reach the disk only now, and this has to be known before the file
    // is renamed into place.
    if (why.empty() && t->file && std::fflush(t->file) != 0) why = "cannot write " + t->path;
    finished.emplace_back(t, why);
  }
  for (auto& [t, target] : redirected) {
    std::string why;
    if (FollowRedirect(*t, target, why)) continue;
    t->done = true;
    finished.emplace_back(t, why);
  }

  // Take the finished and cancelled transfers out of the list before calling back.
  std::vector<std::unique_ptr<Transfer>> done;
  for (auto& t : transfers_) {
    if (!t->done) continue;
    if (t->easy && m) C().multi_remove_handle(m, t->easy);
    done.push_back(std::move(t));
  }
  // Moving left null entries behind. From here on callbacks may add to transfers_ freely, since
  // the loop below walks done.
  std::erase(transfers_, nullptr);
  for (auto& t : done) {
    if (t->cancelled) {
      if (t->file) std::fclose(t->file), t->file = nullptr;
      std::error_code ec;
      std::filesystem::remove(t->part_path, ec);
      continue;
    }
    auto it = std::find_if(finished.begin(), finished.end(), [&](const auto& p) { return p.first == t.get(); });
    // A transfer that is done but has no entry in finished never got through Start.
    std::string why = it != finished.end() ? it->second : std::string("could not start");
    bool ok = why.empty();
    if (t->kind == Kind::kDownload) {
      if (t->file) std::fclose(t->file), t->file = nullptr;
      std::error_code ec;
      if (ok) {
        // The file was closed just above, so all of its content is in place when it gets its final
        // name.
        std::filesystem::rename(t->part_path, t->path, ec);
        if (ec) {
          ok = false;
          why = "cannot move the download into " + t->path;
        }
      }
      if (!ok) std::filesystem::remove(t->part_path, ec);
    }
    Finish(*t, ok, why);
  }
  polling_ = false;
}

// Leaves out transfers that are done but still wait for Poll, such as one cancelled inside a
// callback.
size_t HttpClient::ActiveCount() const {
  size_t n = 0;
  for (const auto& t : transfers_) n += !t->done;
  return n;
}

// Encodes byte by byte, so a space becomes %20 and a two-byte UTF-8 letter C3 A9 becomes %C3%A9.
// Slashes and colons are encoded too, so pass it one part of a URL, not a whole one.
std::string HttpClient::UrlEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // The bytes are read as unsigned, because a negative char would index outside hex.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}
