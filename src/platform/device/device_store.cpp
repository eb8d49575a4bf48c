/*
 * Stores texts and typed values in two SQLite tables, using four statements that are prepared once
 * and reused. The constructor restricts the folder and the file before SQLite opens them, then
 * creates the tables and prepares the statements. If a database step fails there, db_ ends up
 * null, and from then on reads give nothing and writes return false. Each read or write binds its
 * values, steps once and lets StmtUse reset the statement. The device id is an ordinary share
 * value under a reserved key.
 */
#include "platform/device/device_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include <sqlite3.h>

#include "base/log.h"
#include "base/settings.h"

struct DeviceStore::Stmts {
  sqlite3_stmt* get_data = nullptr;
  sqlite3_stmt* set_data = nullptr;
  sqlite3_stmt* get_share = nullptr;
  sqlite3_stmt* set_share = nullptr;
  // Finalizing a null statement does nothing, so a set that was only partly prepared can be
  // destroyed too.
  ~Stmts() {
    for (auto* s : {get_data, set_data, get_share, set_share}) sqlite3_finalize(s);
  }
};

namespace {
sqlite3* Db(void* p) { return static_cast<sqlite3*>(p); }

// Resets the statement when it goes out of scope, so it can be reused for the next call.
struct StmtUse {
  sqlite3_stmt* s;
  // Without the reset, a SELECT stopped on its row would keep its read transaction open. Clearing
  // the bindings releases the copied texts.
  ~StmtUse() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};
void BindText(sqlite3_stmt* s, int i, std::string_view v) {
  // The view need not end in a NUL, so its length is passed; SQLITE_TRANSIENT makes SQLite copy
  // the bytes before the call returns.
  sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}
}  // namespace

// An environment variable set to an empty text counts as unset. With XDG_DATA_HOME=/d the result
// is /d/game_client; with neither variable the folder is relative to the working directory.
std::string DeviceStore::DefaultDir() {
  std::string dir = Settings::GetString("data_dir");
  if (!dir.empty()) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/game_client";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/game_client";
  return "game_client_data";
}

DeviceStore::DeviceStore(const std::string& dir)
    : Singleton(this, "[DeviceStore] attempt to create singleton twice!"), dir_(dir.empty() ? DefaultDir() : dir) {
  std::error_code ec;
  cache_path_ = dir_ + "/cache/";
  // This also creates dir_ itself, as the parent of the cache folder.
  std::filesystem::create_directories(cache_path_, ec);
  if (ec) ErrorLog("[DeviceStore] cannot create ", cache_path_, ": ", ec.message());
  // The store keeps sign-in data: only the user may read it. SQLite gives its journal files the
  // mode of the database file.
  namespace fs = std::filesystem;
  fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) ErrorLog("[DeviceStore] cannot restrict ", dir_, ": ", ec.message());
  const std::string file = dir_ + "/device.db";
  // Creating the file with mode 0600 first means a new database never starts with wider access.
  // The permissions call after it narrows a file that already existed.
  if (int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  if (ec) ErrorLog("[DeviceStore] cannot restrict ", file, ": ", ec.message());
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
    ErrorLog("[DeviceStore] cannot open ", file, ": ", db ? sqlite3_errmsg(db) : "out of memory");
    // A failed open can still hand back a connection that has to be closed; closing null does
    // nothing.
    sqlite3_close(db);
    return;
  }
  // Set before the first Exec, which works on db_; the failure paths below set it back to null so
  // that ok() is false.
  db_ = db;
  // Waits up to two seconds for a lock held by another connection before a call fails as busy.
  sqlite3_busy_timeout(db, 2000);
  // WAL with full syncs: each committed write is on disk when the call returns, and a crash
  // mid-write rolls back to the last commit.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
      !Exec("CREATE TABLE IF NOT EXISTS data_cache(key TEXT PRIMARY KEY, value TEXT NOT NULL)") ||
      !Exec("CREATE TABLE IF NOT EXISTS share_values(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")) {
    sqlite3_close(db);
    db_ = nullptr;
    return;
  }
  stmts_ = std::make_unique<Stmts>();
  auto prep = [&](const char* sql, sqlite3_stmt** out) { return sqlite3_prepare_v2(db, sql, -1, out, nullptr) == SQLITE_OK; };
  if (!prep("SELECT value FROM data_cache WHERE key=?1", &stmts_->get_data) ||
      !prep("INSERT INTO data_cache(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value", &stmts_->set_data) ||
      !prep("SELECT kind, value FROM share_values WHERE key=?1", &stmts_->get_share) ||
      !prep("INSERT INTO share_values(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO UPDATE SET kind=excluded.kind, value=excluded.value", &stmts_->set_share)) {
    ErrorLog("[DeviceStore] cannot prepare statements: ", sqlite3_errmsg(db));
    // Statements go before the connection, since sqlite3_close refuses to close while any are
    // left. The destructor keeps the same order.
    stmts_.reset();
    sqlite3_close(db);
    db_ = nullptr;
  }
}

DeviceStore::~DeviceStore() {
  stmts_.reset();
  if (db_) sqlite3_close(Db(db_));
}

bool DeviceStore::Exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(Db(db_), sql, nullptr, nullptr, &err) != SQLITE_OK) {
    ErrorLog("[DeviceStore] ", sql, " failed: ", err ? err : "?");
    sqlite3_free(err);
    return false;
  }
  return true;
}

std::optional<std::string> DeviceStore::GetData(std::string_view key) {
  if (!db_) return std::nullopt;
  StmtUse u{stmts_->get_data};
  BindText(u.s, 1, key);
  if (sqlite3_step(u.s) != SQLITE_ROW) return std::nullopt;
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(u.s, 0));
  // The text is copied before StmtUse resets the statement, which would invalidate p. Using the
  // byte count keeps any NUL inside the value.
  return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(u.s, 0)));
}

bool DeviceStore::SetData(std::string_view key, std::string_view value) {
  if (!db_) return false;
  StmtUse u{stmts_->set_data};
  BindText(u.s, 1, key);
  BindText(u.s, 2, value);
  // Outside an explicit transaction the step also commits, so SQLITE_DONE means the write is
  // complete.
  if (sqlite3_step(u.s) != SQLITE_DONE) {
    ErrorLog("[DeviceStore] cannot write the data cache: ", sqlite3_errmsg(Db(db_)));
    return false;
  }
  return true;
}

ShareValue DeviceStore::GetShare(std::string_view key) {
  if (!db_) return {};
  StmtUse u{stmts_->get_share};
  BindText(u.s, 1, key);
  if (sqlite3_step(u.s) != SQLITE_ROW) return {};
  // The kind is the index of the type in ShareValue, so reordering that variant would misread
  // saved rows. True is stored as kind 1 with value 1; kind 0 or an unknown kind reads as nothing.
  switch (sqlite3_column_int(u.s, 0)) {
    case 1: return sqlite3_column_int64(u.s, 1) != 0;
    case 2: return static_cast<int64_t>(sqlite3_column_int64(u.s, 1));
    case 3: return sqlite3_column_double(u.s, 1);
    case 4: {
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(u.s, 1));
      return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(u.s, 1)));
    }
    default: return {};
  }
}

bool DeviceStore::SetShare(std::string_view key, const ShareValue& value) {
  if (!db_) return false;
  StmtUse u{stmts_->set_share};
  BindText(u.s, 1, key);
  sqlite3_bind_int(u.s, 2, static_cast<int>(value.index()));
  // The value column has no declared type, so SQLite keeps each value as bound. A monostate still
  // writes a row, with kind 0 and NULL, which reads back like an absent key.
  std::visit([&](const auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, std::monostate>) sqlite3_bind_null(u.s, 3);
    else if constexpr (std::is_same_v<T, bool>) sqlite3_bind_int64(u.s, 3, v ? 1 : 0);
    else if constexpr (std::is_same_v<T, int64_t>) sqlite3_bind_int64(u.s, 3, v);
    else if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(u.s, 3, v);
    else BindText(u.s, 3, v);
  }, value);
  if (sqlite3_step(u.s) != SQLITE_DONE) {
    ErrorLog("[DeviceStore] cannot write a share value: ", sqlite3_errmsg(Db(db_)));
    return false;
  }
  return true;
}

std::string DeviceStore::DeviceId() {
  if (!device_id_.empty()) return device_id_;
  // The literal is split because a hex escape takes all hex digits that follow: joined up, it
  // would swallow the "de" of "device_id".
  static constexpr std::string_view kKey = "\x01" "device_id";  // cannot clash with a game key
  const ShareValue saved = GetShare(kKey);
  if (auto* s = std::get_if<std::string>(&saved); s && !s->empty()) {
    device_id_ = *s;
    return device_id_;
  }
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string id;
  // Each round keeps four random bits, so 0x2b & 15 is 11 and adds 'b'; 32 rounds give 128 bits.
  for (int i = 0; i < 32; ++i) id.push_back(hex[rd() & 15]);
  // Only a saved id is remembered. If the write fails, this id is returned once and the next call
  // makes another.
  if (SetShare(kKey, id)) device_id_ = id;
  return id;
}
