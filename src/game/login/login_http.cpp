#include "game/login/login_http.h"

#include "platform/net/http_client.h"

namespace {
LoginHttpFn& Override() {
  static LoginHttpFn fn;
  return fn;
}
}  // namespace

bool LoginHttpGet(const std::string& url, LoginHttpCallback callback) {
  if (Override()) return Override()(url, std::move(callback));
  if (!HttpClient::Instance) return false;
  HttpClient::Instance->Request(url, "", [cb = std::move(callback)](const std::string&, const std::string&, const char* data, long size) {
    if (cb) cb(data, size);
  });
  return true;
}

void SetLoginHttp(LoginHttpFn fn) { Override() = std::move(fn); }
