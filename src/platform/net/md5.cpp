#include "platform/net/md5.h"

#include <dlfcn.h>

#include <type_traits>

// Only the digest interface's types are compiled in: libcrypto is opened at run time by the
// first digest, as libcurl is by the first transfer, so the client's start does not load and
// relocate it (the sign-in signs its first query well after the login window is up).
#include <openssl/evp.h>

#include "base/log.h"

namespace {

struct CryptoLib {
  EVP_MD_CTX* (*ctx_new)() = nullptr;
  void (*ctx_free)(EVP_MD_CTX*) = nullptr;
  const EVP_MD* (*md5)() = nullptr;
  int (*init)(EVP_MD_CTX*, const EVP_MD*, ENGINE*) = nullptr;
  int (*update)(EVP_MD_CTX*, const void*, size_t) = nullptr;
  int (*final)(EVP_MD_CTX*, unsigned char*, unsigned int*) = nullptr;
  bool ok = false;

  CryptoLib() {
    void* h = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* e = dlerror();
      ErrorLog("[Md5] cannot open libcrypto: ", e ? e : "unknown reason");
      return;
    }
    bool all = true;
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(h, name));
      if (!fn) {
        ErrorLog("[Md5] libcrypto has no ", name);
        all = false;
      }
    };
    get(ctx_new, "EVP_MD_CTX_new");
    get(ctx_free, "EVP_MD_CTX_free");
    get(md5, "EVP_md5");
    get(init, "EVP_DigestInit_ex");
    get(update, "EVP_DigestUpdate");
    get(final, "EVP_DigestFinal_ex");
    ok = all;
  }
};

const CryptoLib* Crypto() {
  static CryptoLib lib;
  return lib.ok ? &lib : nullptr;
}

}  // namespace

std::string Md5Hex(std::string_view text) {
  const CryptoLib* c = Crypto();
  if (!c) return std::string();
  EVP_MD_CTX* ctx = c->ctx_new();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  const bool ok = ctx && c->init(ctx, c->md5(), nullptr) == 1 && c->update(ctx, text.data(), text.size()) == 1 &&
                  c->final(ctx, digest, &len) == 1;
  if (ctx) c->ctx_free(ctx);
  if (!ok) return std::string();
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(hex[digest[i] >> 4]);
    out.push_back(hex[digest[i] & 15]);
  }
  return out;
}
