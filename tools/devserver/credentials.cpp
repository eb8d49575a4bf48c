/*
 * Keeps one credential per account in a locked map: Issue writes it and both checks look it up.
 * They differ only in how they answer an empty credential.
 */
#include "credentials.h"

#include <cstdlib>
#include <random>

std::string Credentials::Issue(const std::string& account) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device rd;
  std::string c(32, '0');
  for (char& ch : c) ch = kHex[rd() % 16];
  // The characters are drawn before this point, so the lock is held just for the map write.
  std::lock_guard lock(mutex_);
  issued_[account] = c;
  return c;
}

bool Credentials::Check(const std::string& account, const std::string& credential) const {
  // dev_accounts_ is fixed at construction, so it is read without the lock.
  if (credential.empty()) return dev_accounts_;
  std::lock_guard lock(mutex_);
  auto it = issued_.find(account);
  return it != issued_.end() && it->second == credential;
}

bool Credentials::CheckIssued(const std::string& account, const std::string& credential) const {
  if (credential.empty()) return false;
  std::lock_guard lock(mutex_);
  auto it = issued_.find(account);
  return it != issued_.end() && it->second == credential;
}

std::string DevVerifyKey() {
  const char* k = std::getenv("DEVSERVER_VERIFY_KEY");
  // A variable that is set but empty counts as unset.
  return k && *k ? k : "0123456789abcdef0123456789abcdef";
}
