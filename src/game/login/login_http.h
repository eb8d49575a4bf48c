#pragma once
// The login road's HTTP GETs (verification, server lock, step reports) go through here: to
// HttpClient::Instance in the client, to a test's stand-in when one is installed. The callback
// gets the reply body and its size (0 or less is a failure, as HttpClient reports it).
#include <functional>
#include <string>

using LoginHttpCallback = std::function<void(const char* data, long size)>;
using LoginHttpFn = std::function<bool(const std::string& url, LoginHttpCallback callback)>;

// False when the request cannot be issued (no HTTP client); nothing is called back then.
bool LoginHttpGet(const std::string& url, LoginHttpCallback callback);
// Replaces the HTTP client for the login road; an empty function restores it.
void SetLoginHttp(LoginHttpFn fn);
