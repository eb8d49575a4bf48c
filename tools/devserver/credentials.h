#pragma once
// The sign-in credentials the devserver's login service issues with each verification, checked
// by its game side when a client logs in. Both sides run on their own threads, hence the lock.
// In development mode a login without a credential (a development account) is let in too.
#include <map>
#include <mutex>
#include <string>

class Credentials {
 public:
  explicit Credentials(bool dev_accounts) : dev_accounts_(dev_accounts) {}
  // A fresh credential for the account; the account's earlier one stops working.
  std::string Issue(const std::string& account);
  bool Check(const std::string& account, const std::string& credential) const;
  // Only a credential issued for the account, whatever the development mode.
  bool CheckIssued(const std::string& account, const std::string& credential) const;
  bool dev_accounts() const { return dev_accounts_; }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> issued_;
  bool dev_accounts_;
};

// The key the login service checks signatures with (environment DEVSERVER_VERIFY_KEY, else the
// development value the client's settings ship with).
std::string DevVerifyKey();
