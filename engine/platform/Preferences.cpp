/*
 * Keeps typed values in a map in memory and exchanges them with one JSON file, so that an
 * interrupted save still leaves a whole file to read. Calls that read or change a value take the
 * lock, open the store if it is not open yet and then work on the map; a change only marks the
 * store dirty. Load fills the map from the main file or else from its backup, and SaveNow goes the
 * other way through temporary files and renames. Messages queue up under the lock and go out after
 * it, as does the saved() notification, so their listeners may call the store again.
 */
#include "engine/platform/Preferences.h"

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferencesFile.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace preferences_file;

namespace {

bool Exists(const fs::path& file) {
  // lstat looks at the name itself and does not follow a link, so a link whose target is gone
  // still counts as a taken name.
  struct stat info {};
  return ::lstat(file.c_str(), &info) == 0;
}

// A name beside file that is not taken: file + label + the UTC time (numbered when needed).
fs::path FreeNameBeside(const fs::path& file, const char* label) {
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm utc {};
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  fs::path target;
  // A second file set aside within the same second gets "-2" after the stamp, the third "-3", so
  // an earlier one is not overwritten by the rename.
  for (int n = 1;; ++n) {
    target = file;
    target += label + std::string(stamp) + (n > 1 ? "-" + std::to_string(n) : "");
    if (!Exists(target)) return target;
  }
}

// Moves a damaged file out of the way under a name with the UTC time; it is never deleted.
// Returns whether it worked and the new name or the reason it failed.
std::pair<bool, std::string> SetAside(const fs::path& file) {
  // The new name lies in the same folder, so the rename stays within one file system and moves no
  // data.
  const fs::path target = FreeNameBeside(file, ".damaged-");
  if (::rename(file.c_str(), target.c_str()) != 0) return {false, std::strerror(errno)};
  return {true, target.filename().string()};
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path out = file;
  out += suffix;
  return out;
}

bool SameValue(const Value& a, const Value& b) {
  // The type is part of the value: int 1 and float 1 differ, so setting one over the other
  // replaces it and marks the store dirty.
  if (a.index() != b.index()) return false;
  // Bit for bit, so -0 replaces 0 and a NaN replaces the same NaN without a needless save.
  if (const float* f = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

// Holds the store's lock; what was logged meanwhile goes out once it is released.
class Preferences::Lock {
 public:
  explicit Lock(Preferences& store) : store_(store), lock_(store.mutex_) {}
  ~Lock() {
    // The lines are taken while the mutex is still held, because another thread may queue its own
    // as soon as it is free. The unlock is explicit since lock_ would otherwise be released only
    // after this body, with the log listeners already running.
    auto lines = std::move(store_.pendingLog_);
    store_.pendingLog_.clear();
    lock_.unlock();
    for (const auto& [level, text] : lines) Log::Write(level, text);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  Preferences& store_;
  std::unique_lock<std::mutex> lock_;
};

Preferences& Preferences::Instance() {
  static Preferences store;
  return store;
}

void Preferences::Open(const fs::path& folder) {
  Preferences& store = Instance();
  Lock lock(store);
  store.Load(folder);
}

bool Preferences::Close() {
  Preferences& store = Instance();
  Lock lock(store);
  // A store that was never opened has nothing to save and is not opened just for this. SaveNow is
  // called directly, so saved() is not raised here. The values are forgotten below whatever the
  // result is.
  bool saved = !store.open_ || store.SaveNow();
  store.open_ = false;
  store.folder_.clear();
  store.values_.clear();
  store.dirty_ = false;
  store.mainDamaged_ = false;
  return saved;
}

// The caller must hold the lock. When no folder can be had, open_ is still set, so later calls do
// not try again each time; the empty folder_ is what makes SaveNow refuse.
void Preferences::EnsureOpen() {
  if (open_) return;
  try {
    Load(DataFolder::Path());
  } catch (const std::exception& e) {
    values_.clear();
    folder_.clear();
    dirty_ = false;
    mainDamaged_ = false;
    open_ = true;
    Note(LogLevel::Error, std::string("Preferences: ") + e.what() + "; the preferences are kept in memory only");
  }
}

// The caller must hold the lock. The write times are reset along with the values, so the first
// save after a load is never put off.
void Preferences::Load(const fs::path& folder) {
  values_.clear();
  dirty_ = false;
  mainDamaged_ = false;
  writePutOff_ = false;
  lastWrite_.reset();
  open_ = true;
  folder_ = folder;
  const fs::path main = folder / kFileName;

  // A save that died before its rename leaves its temporary files; the file it was replacing is whole.
  for (const char* suffix : {".tmp", ".bak.tmp"}) {
    const fs::path stray = WithSuffix(main, suffix);
    if (::unlink(stray.c_str()) == 0)
      Note(LogLevel::Warning, "Preferences: removed " + stray.filename().string() + ", left by a save that did not finish");
    else if (errno != ENOENT)
      Note(LogLevel::Warning, "Preferences: cannot remove " + stray.string() + ": " + std::strerror(errno));
  }

  auto read = datafile::Read(main);
  if (read.error == ENOENT) return;  // the first run
  std::vector<SetAsideEntry> setAside;
  // An unreadable file and an unparsable one are handled alike from here on: a non-empty reason
  // means damaged. Parse fills values_ only when it returns an empty reason.
  std::string reason = read.error ? "cannot be read: " + read.why : Parse(read.text, values_, setAside);
  if (reason.empty()) {
    KeepSetAsideEntries(main, setAside);
    return;
  }

  values_.clear();
  dirty_ = true;  // so the next save writes a good file again
  std::string message = "Preferences: " + main.string() + " is damaged (" + reason + ")";
  if (auto [moved, what] = SetAside(main); moved) {
    message += "; kept it as " + what;
  } else {
    mainDamaged_ = true;  // the next save tries again before it writes
    message += "; cannot set it aside (" + what + ")";
  }

  // The backup is read only after the main file turned out damaged. dirty_ is already set, so
  // restored values are written to a new main file by the next save.
  const fs::path backup = WithSuffix(main, ".bak");
  auto old = datafile::Read(backup);
  if (old.error == ENOENT) {
    Note(LogLevel::Warning, message + "; there is no backup, starting with empty preferences");
    return;
  }
  std::string backupReason = old.error ? "cannot be read: " + old.why : Parse(old.text, values_, setAside);
  if (backupReason.empty()) {
    Note(LogLevel::Warning, message + "; restored the preferences from the backup " + backup.filename().string());
    KeepSetAsideEntries(backup, setAside);
    return;
  }
  values_.clear();
  message += "; the backup is damaged too (" + backupReason + ")";
  if (auto [moved, what] = SetAside(backup); moved)
    message += ", kept it as " + what;
  else
    message += ", cannot set it aside (" + what + ")";
  Note(LogLevel::Warning, message + "; starting with empty preferences");
}

void Preferences::KeepSetAsideEntries(const fs::path& file, const std::vector<SetAsideEntry>& entries) {
  if (entries.empty()) return;
  dirty_ = true;  // the next save writes the file without them
  std::string keys, text = "{\n";
  for (const SetAsideEntry& entry : entries) {
    keys += (keys.empty() ? "\"" : ", \"") + Printable(entry.key) + "\" (" + entry.why + ")";
    // The key is dumped to get its quotes and escapes, while entry.text is already JSON and goes
    // in as it is. Entries "a" holding [1] and "b" holding null give an object with the lines "a":
    // [1], and "b": null.
    text += (&entry == &entries.front() ? " " : ",\n ") + json(entry.key).dump() + ": " + entry.text;
  }
  text += "\n}\n";
  const fs::path kept = FreeNameBeside(file, ".damaged-entries-");
  if (std::string why = datafile::WriteNew(kept, text); !why.empty()) {
    Note(LogLevel::Error, "Preferences: " + file.filename().string() + " holds entries that cannot be read: " + keys +
                              "; the rest is read, and they cannot be kept aside: " + why);
    return;
  }
  Note(LogLevel::Warning, "Preferences: " + file.filename().string() + " holds entries that cannot be read: " + keys +
                              "; the rest is read, and they are kept in " + kept.filename().string());
}

// The caller must hold the lock. The order is: write the new text to a temporary file, turn the
// current file into the backup, rename the temporary file over the current one, then sync the
// folder. Until that second rename the main file keeps its old content.
bool Preferences::SaveNow() {
  if (!dirty_) return true;
  // Whatever happens next, the put-off save is this one; a failed write leaves no spacing, so the
  // next save tries again at once and answers for itself.
  writePutOff_ = false;
  lastWrite_.reset();
  if (folder_.empty()) {
    Note(LogLevel::Error, "Preferences: not saved: there is no data folder");
    return false;
  }
  const fs::path main = folder_ / kFileName;
  const fs::path temp = WithSuffix(main, ".tmp");
  const fs::path backup = WithSuffix(main, ".bak");
  const fs::path backupTemp = WithSuffix(main, ".bak.tmp");
  // The reason is built before the call, so strerror(errno) is read before the unlinks here can
  // change errno.
  auto fail = [&](const std::string& why) {
    ::unlink(temp.c_str());
    ::unlink(backupTemp.c_str());
    Note(LogLevel::Error, "Preferences: cannot save " + main.string() + ": " + why + "; the previous file is kept");
    return false;
  };

  std::string text;
  try {
    // The JSON library throws when it has to print text that is not UTF-8; this turns such an
    // exception into a failed save.
    text = Serialize(values_);
  } catch (const std::exception& e) {
    return fail(e.what());
  }

  // The folder may have been removed while the game ran.
  std::error_code ignored;
  // Errors are ignored here because the write below fails if there is still no folder, and reports
  // why. Only the last folder is made with mode 0700, for the owner alone.
  if (!fs::is_directory(folder_, ignored)) {
    fs::create_directories(folder_.parent_path(), ignored);
    ::mkdir(folder_.c_str(), 0700);
  }
  // This has to come before the backup step. Otherwise the damaged file would be linked as the new
  // backup and replace the one good copy.
  if (mainDamaged_) {
    auto [moved, what] = SetAside(main);
    if (!moved) return fail("the damaged " + std::string(kFileName) + " cannot be set aside (" + what + ")");
    mainDamaged_ = false;
    Note(LogLevel::Warning, "Preferences: kept the damaged " + std::string(kFileName) + " as " + what);
  }

  ::unlink(temp.c_str());
  if (std::string why = datafile::WriteNew(temp, text); !why.empty()) return fail(why);

  // The file being replaced becomes the backup, and the old backup is replaced in one step,
  // so there is a prefs.json and a backup at every moment.
  if (Exists(main)) {
    ::unlink(backupTemp.c_str());
    // The link gives the current file a second name without copying it, so prefs.json stays in
    // place while prefs.json.bak.tmp is renamed over prefs.json.bak.
    if (::link(main.c_str(), backupTemp.c_str()) == 0) {
      // Both names share one inode, so this sets the mode of prefs.json as well.
      if (::chmod(backupTemp.c_str(), 0600) != 0)
        return fail("cannot set the mode of " + backupTemp.string() + ": " + std::strerror(errno));
    } else {
      // Some file systems have no hard links; a copy does the same job.
      auto current = datafile::Read(main);
      if (current.error) return fail("cannot read " + main.string() + ": " + current.why);
      if (std::string why = datafile::WriteNew(backupTemp, current.text); !why.empty()) return fail(why);
    }
    if (::rename(backupTemp.c_str(), backup.c_str()) != 0)
      return fail("cannot rename " + backupTemp.string() + " to " + backup.string() + ": " + std::strerror(errno));
  }
  if (::rename(temp.c_str(), main.c_str()) != 0)
    return fail("cannot rename " + temp.string() + " to " + main.string() + ": " + std::strerror(errno));
  // The renames are changes to the folder, not to the file. If syncing them fails, dirty_ stays
  // set and lastWrite_ stays empty, so the next Save() writes at once.
  if (std::string why = datafile::SyncFolder(folder_); !why.empty()) {
    Note(LogLevel::Error, "Preferences: " + main.string() + " is written but may not last a power cut: " + why +
                              "; the next save writes it again");
    return false;
  }
  dirty_ = false;
  // The spacing counts from the end of a write that fully succeeded.
  lastWrite_ = std::chrono::steady_clock::now();
  return true;
}

void Preferences::Set(std::string_view key, Value value) {
  Lock lock(*this);
  EnsureOpen();
  // Keys are stored as JSON text, so one that is not UTF-8 would make every later save fail. Text
  // values need no such check, as Serialize can store their raw bytes as hex.
  if (!IsUtf8(key)) {
    Note(LogLevel::Error, "Preferences: refused a key that is not UTF-8 text: \"" + Printable(key) + "\"");
    return;
  }
  if (const std::string* text = std::get_if<std::string>(&value); text && text->size() > kMaxValueBytes) {
    Note(LogLevel::Error, "Preferences: refused a text of " + std::to_string(text->size()) + " bytes for \"" +
                              Printable(key) + "\", over the cap of " + std::to_string(kMaxValueBytes) +
                              " bytes; the key keeps what it held");
    return;
  }
  // The map compares with std::less<>, so the lookup needs no std::string; one is built only for a
  // new key.
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
    dirty_ = true;
  } else if (!SameValue(it->second, value)) {
    // An equal value never gets here, so setting the same thing again causes no write.
    it->second = std::move(value);
    dirty_ = true;
  }
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

int Preferences::GetInt(std::string_view key, int defaultValue) {
  Lock lock(*this);
  EnsureOpen();
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  // There is no conversion between types: a key holding the float 2 gives the default here, not 2.
  return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  Lock lock(*this);
  EnsureOpen();
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string defaultValue) {
  Lock lock(*this);
  EnsureOpen();
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  // The copy is made before the lock is released, so another thread's change cannot reach the
  // caller's text.
  return value ? *value : defaultValue;
}

bool Preferences::HasKey(std::string_view key) {
  Lock lock(*this);
  EnsureOpen();
  return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  Lock lock(*this);
  EnsureOpen();
  auto it = values_.find(key);
  // Deleting a key that is not there leaves the store as it was, so no save follows from it.
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Preferences::DeleteAll() {
  Lock lock(*this);
  EnsureOpen();
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool Preferences::Save() {
  {
    // The inner block ends the lock before WriteAndTell takes it again; std::mutex is not
    // recursive, so holding it across that call would deadlock.
    Lock lock(*this);
    EnsureOpen();
    // With a spacing of 500 ms and a write at 0 ms, a save at 200 ms is only noted and WriteDue
    // writes it at the first call from 500 ms on. Without an earlier successful write there is
    // nothing to wait for.
    if (dirty_ && lastWrite_ && std::chrono::steady_clock::now() - *lastWrite_ < writeSpacing_) {
      writePutOff_ = true;
      return true;
    }
  }
  return WriteAndTell();
}

bool Preferences::WriteAndTell() {
  bool written = false;
  {
    Lock lock(*this);
    EnsureOpen();
    written = SaveNow();
  }
  // The result is held in a local, so handlers run without the lock and may read, change or save
  // the store themselves.
  saved().InvokeGuarded("a handler of the preferences' save", written);
  return written;
}

void Preferences::SetWriteSpacing(std::chrono::milliseconds spacing) {
  Lock lock(*this);
  writeSpacing_ = spacing;
}

void Preferences::WriteDue() {
  {
    Lock lock(*this);
    // writePutOff_ is set only while lastWrite_ has a value, and whatever resets lastWrite_ clears
    // the flag first, so the dereference is valid after the first test. Code that touches one must
    // keep the other in step.
    if (!writePutOff_ || std::chrono::steady_clock::now() - *lastWrite_ < writeSpacing_) return;
  }
  WriteAndTell();
}

bool Preferences::Flush() { return WriteAndTell(); }

Notification<bool>& Preferences::saved() {
  static Notification<bool> raised;
  return raised;
}

bool Preferences::Dirty() {
  Lock lock(*this);
  EnsureOpen();
  return dirty_;
}

json Preferences::Dump() {
  Lock lock(*this);
  EnsureOpen();
  // Starting from an explicit object makes an empty store print as {} and not as null.
  json out = json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value))
      out[key] = *i;
    else if (const float* f = std::get_if<float>(&value))
      out[key] = FloatJson(*f);
    else
      out[key] = Utf8Repaired(std::get<std::string>(value));  // a dump is for reading; it must print
  }
  return out;
}

fs::path Preferences::folder() {
  Lock lock(*this);
  EnsureOpen();
  return folder_;
}

}  // namespace engine
