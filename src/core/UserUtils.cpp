/*
 * Turns the player's profile into XML text under one preferences key and back, and recovers when
 * that text is damaged. ReadProfileFromDevice() sends the stored text through ParseProfile() and
 * then ValidateValues(); if parsing fails it puts the text aside, tries the profile in the
 * preferences' backup file and ends with NewProfile(). WriteProfileOnDevice() goes the other way
 * through ProfileXml(), so the element and attribute names there and in ParseProfile() must stay
 * the same.
 */
#include "core/UserUtils.h"

#include <climits>
#include <iterator>
#include <pugixml.hpp>

#include "core/Project.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PreferencesFile.h"

namespace chipmerge {

namespace {

using engine::Log;
using engine::Preferences;

// Collects pugixml's output in a string. The library may deliver a document in several pieces, so
// each write appends. Only a reference is held: the string must outlive the writer.
class StringWriter final : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& out) : out_(out) {}
  void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

 private:
  std::string& out_;
};

void SetText(pugi::xml_attribute attribute, const std::string& text) { attribute.set_value(text.data(), text.size()); }

// Reads a whole-number attribute where present (a required one must be); one that cannot be read
// is 0 and is described in `unreadable`.
void ReadInt(const pugi::xml_node& node, const char* name, int& out, bool required,
             std::vector<std::string>& unreadable) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) {
    if (required) {
      out = 0;
      unreadable.push_back(std::string("<") + node.name() + "> has no \"" + name + "\"");
    }
    // A missing optional attribute leaves `out` untouched, so the caller's default stands.
    return;
  }
  if (TryParseDecimalInt(attribute.value(), out)) return;
  out = 0;
  unreadable.push_back(std::string("<") + node.name() + "> \"" + name + "\" = \"" + attribute.value() +
                       "\" is not a whole number in the int range");
}

// The digit's value from 0 to 15, or -1 for a character that is no hexadecimal digit.
int FromHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The profile text in the preferences' backup file; false with the reason when there is none.
bool ReadBackupProfile(std::string& text, std::string& why) {
  const std::filesystem::path folder = Preferences::Instance().folder();
  if (folder.empty()) {
    why = "the preferences have no folder";
    return false;
  }
  const std::filesystem::path file = folder / (std::string(Preferences::kFileName) + ".bak");
  engine::datafile::ReadResult read = engine::datafile::Read(file);
  if (read.error) {
    why = read.error == ENOENT ? "there is no backup" : "the backup " + file.string() + " cannot be read: " + read.why;
    return false;
  }
  nlohmann::json document = nlohmann::json::parse(read.text, nullptr, /*allow_exceptions=*/false);
  // Points into `document`, so it may be used only while that lives. It stays null when any level
  // is missing or is not an object, which includes text that failed to parse.
  const nlohmann::json* entry = nullptr;
  if (document.is_object()) {
    auto values = document.find("values");
    if (values != document.end() && values->is_object()) {
      auto found = values->find(std::string(UserUtils::userSaveKey));
      if (found != values->end() && found->is_object()) entry = &*found;
    }
  }
  if (!entry) {
    why = document.is_discarded() ? "the backup is not JSON" : "the backup holds no profile";
    return false;
  }
  if (auto s = entry->find("string"); s != entry->end() && s->is_string()) {
    text = s->get<std::string>();
    return true;
  }
  // Text that is not UTF-8 is kept as hexadecimal bytes.
  if (auto b = entry->find("bytes"); b != entry->end() && b->is_string()) {
    const auto& hex = b->get_ref<const std::string&>();
    text.clear();
    // Two digits make one byte: "41" gives 4 * 16 + 1 = 65, the letter A. Decoding stops at the
    // first pair that is not hexadecimal, and ParseProfile() then judges whatever was decoded.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
      const int high = FromHexDigit(hex[i]), low = FromHexDigit(hex[i + 1]);
      if (high < 0 || low < 0) break;
      text += static_cast<char>(high * 16 + low);
    }
    return true;
  }
  why = "the backup's profile entry is not text";
  return false;
}

// Keeps a damaged profile text under a key of its own, never over another damaged text.
std::string KeepDamaged(const std::string& text) {
  Preferences& prefs = Preferences::Instance();
  const std::string key = DamagedTextKey(UserUtils::damagedSaveKey, text, [&prefs](const std::string& k) {
    return prefs.HasKey(k) ? std::optional<std::string>(prefs.GetString(k)) : std::nullopt;
  });
  // When the key was chosen because it already holds this same text, writing it again changes
  // nothing.
  prefs.SetString(key, text);
  return key;
}

}  // namespace

std::string DamagedTextKey(std::string_view base, const std::string& text,
                           const std::function<std::optional<std::string>(const std::string&)>& stored) {
  std::string key(base);
  for (int n = 2;; ++n) {
    // Stops at the first key that is free or already holds this text, so meeting the same damage
    // twice does not pile up copies. Example: if "currentUser.damaged" holds another text and
    // "currentUser.damaged.2" is free, the second is returned.
    const std::optional<std::string> there = stored(key);
    if (!there || *there == text) return key;
    key = std::string(base) + "." + std::to_string(n);
  }
}

// Works by trimming white space, taking one sign and adding up digits. `out` is written only on
// success, so a caller that wants a fallback value must set it itself, as ReadInt() does.
bool TryParseDecimalInt(std::string_view text, int& out) {
  auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  size_t begin = 0, end = text.size();
  while (begin < end && white(text[begin])) ++begin;
  while (end > begin && white(text[end - 1])) --end;
  const bool negative = begin < end && text[begin] == '-';
  if (begin < end && (text[begin] == '-' || text[begin] == '+')) ++begin;
  // Catches empty text, blanks alone and a sign without digits.
  if (begin == end) return false;
  long long value = 0;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    // The limit is one above INT_MAX because the sign is applied later: "-2147483648" must pass
    // here. Stopping at once also keeps a long row of digits from overflowing `value`.
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) value = -value;
  // Rejects what the loop let through for the negative case only: 2147483648 without a minus sign.
  if (value < INT_MIN || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

std::unique_ptr<CurrentUser> UserUtils::NewProfile() {
  auto user = std::make_unique<CurrentUser>();
  // Project::main may be null; the built-in default then takes its place.
  std::string initial = Project::main ? Project::main->initalPower : Project::kDefaultInitialPower;
  auto amount = BigInteger::TryParse(initial);
  if (!amount) {
    Log::Error("Project: initalPower \"" + initial + "\" is not an amount; a new profile starts with " +
               Project::kDefaultInitialPower);
    amount = BigInteger::Parse(Project::kDefaultInitialPower);
  }
  user->power(*amount);
  return user;
}

std::string UserUtils::ProfileXml(const CurrentUser& user) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("user");
  SetText(root.append_attribute("id"), user.userID);
  SetText(root.append_attribute("device"), user.hardwareID);
  SetText(root.append_attribute("name"), user.name);
  root.append_attribute("score").set_value(user.score);
  root.append_attribute("lastlevelIndex").set_value(user.lastlevelIndex);
  root.append_child("dailyReward");
  pugi::xml_node inventory = root.append_child("inventory");
  for (const auto& [item, count] : user.inventory) {
    pugi::xml_node node = inventory.append_child("item");
    // The item is stored as its enum number, so changing the numbers of ItemID would hand saved
    // counts to other items.
    node.append_attribute("item").set_value(static_cast<int>(item));
    node.append_attribute("count").set_value(count);
  }
  pugi::xml_node texts = root.append_child("myinventory");
  for (const auto& [key, value] : user.myInventory) {
    pugi::xml_node node = texts.append_child("item");
    SetText(node.append_attribute("item"), key);
    SetText(node.append_attribute("count"), value);
  }
  // One allocation for the text: the entries plus their markup, with room for escapes.
  size_t estimate = 256 + user.userID.size() + user.hardwareID.size() + user.name.size() + 40 * user.inventory.size();
  // The 40 bytes stand for an entry's markup: a key of 5 bytes with a value of 15 adds 60.
  for (const auto& [key, value] : user.myInventory) estimate += key.size() + value.size() + 40;
  std::string out;
  // An eighth is added on top, so an estimate of 1600 reserves 1800 bytes. A wrong estimate costs
  // only another allocation or some spare room, as the string still grows when needed.
  out.reserve(estimate + estimate / 8);
  StringWriter writer(out);
  // Raw format writes no indentation or line breaks, and without a declaration the text begins
  // directly with the user element.
  document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out;
}

std::unique_ptr<CurrentUser> UserUtils::ParseProfile(std::string_view xml, std::string& error,
                                                     std::vector<std::string>* unreadable) {
  std::vector<std::string> faults;
  pugi::xml_document document;
  // The length is passed along, so `xml` need not end in a null character. pugixml parses its own
  // copy and leaves the caller's text unchanged.
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    error = std::string("not XML: ") + parsed.description() + " at offset " + std::to_string(parsed.offset);
    return nullptr;
  }
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "user") {
    error = std::string("the root element is <") + root.name() + ">, not <user>";
    return nullptr;
  }
  auto user = std::make_unique<CurrentUser>();
  if (auto a = root.attribute("name")) user->name = a.value();
  if (auto a = root.attribute("id")) user->userID = a.value();
  if (auto a = root.attribute("device")) user->hardwareID = a.value();
  ReadInt(root, "score", user->score, false, faults);
  ReadInt(root, "lastlevelIndex", user->lastlevelIndex, false, faults);
  for (pugi::xml_node node : root.child("inventory").children()) {
    // Stray text between the items is a node too, and is passed over.
    if (node.type() != pugi::node_element) continue;
    int item = 0, count = 0;
    ReadInt(node, "item", item, true, faults);
    ReadInt(node, "count", count, true, faults);
    user->inventory.Set(static_cast<ItemID>(item), count);
  }
  pugi::xml_node texts = root.child("myinventory");
  // Counts every child, elements or not, so the reserve may be larger than needed but is never too
  // small.
  user->myInventory.reserve(static_cast<size_t>(std::distance(texts.begin(), texts.end())));
  for (pugi::xml_node node : texts.children()) {
    if (node.type() != pugi::node_element) continue;
    user->myInventory.Set(node.attribute("item").value(), node.attribute("count").value());
  }
  // Filled only when a profile is returned; when the result is null, `error` alone tells the
  // reason.
  if (unreadable) *unreadable = std::move(faults);
  return user;
}

void UserUtils::ValidateValues(CurrentUser& user) {
  for (const std::string& key : {user.powerKey, user.totalPower}) {
    // An entry that is absent is left absent; only stored amounts are checked.
    if (!user.myInventory.Contains(key)) continue;
    // Reading sets aside a text that is no whole number; what is left to check is the sign.
    const BigInteger amount = key == user.powerKey ? user.power() : user.TotalPower();
    if (amount.Sign() < 0)
      user.SetAsideDamaged("Profile", key, "holds " + engine::preferences_file::Printable(amount.ToString()) + ", below 0", "0");
  }
  // The negative counts are gathered first, so the inventory is not changed while it is being
  // walked.
  std::vector<std::pair<ItemID, int>> negative;
  for (const auto& [item, count] : user.inventory)
    if (count < 0) negative.emplace_back(item, count);
  for (const auto& [item, count] : negative) {
    const std::string number = std::to_string(static_cast<int>(item));
    // The old count is kept before it is overwritten below. Example: item 7 with a count of -3
    // leaves the text "-3" with KeepDamagedText() and then counts 0.
    const std::string kept = user.KeepDamagedText("inventory/" + number, std::to_string(count));
    Log::Error("Profile: the count of item " + number + " is " + std::to_string(count) + ", below 0; it is kept under \"" +
               kept + "\" and starts again at 0");
    user.inventory.Set(item, 0);
  }
}

std::unique_ptr<CurrentUser> UserUtils::ReadProfileFromDevice() {
  Preferences& prefs = Preferences::Instance();
  // This new profile is not put into the preferences here; that happens when
  // WriteProfileOnDevice() is called.
  if (!prefs.HasKey(userSaveKey)) return NewProfile();
  const std::string text = prefs.GetString(userSaveKey);
  std::string fault;
  std::vector<std::string> unreadable;
  if (auto user = ParseProfile(text, fault, &unreadable)) {
    // The profile is usable, but its unreadable numbers are now 0 and the next save would write
    // those zeros over the originals, so the whole stored text is kept first.
    if (!unreadable.empty()) {
      std::string message = "Profile: ";
      for (const std::string& what : unreadable) message += what + "; ";
      Log::Error(message + "read as 0, the rest of the profile is kept; the stored text is kept under \"" +
                 KeepDamaged(text) + "\"");
    }
    // Parsing checks only the form of the text; this checks the values, and the restored backup
    // below goes through it as well.
    ValidateValues(*user);
    return user;
  }

  // A profile we cannot read is somebody's progress: keep it, and carry on from the best we have.
  const std::string keptAs = KeepDamaged(text);
  std::string message = "Profile: the stored profile cannot be read (" + fault + "); its text is kept under \"" +
                        keptAs + "\"";
  std::string backupText, why;
  if (ReadBackupProfile(backupText, why)) {
    std::string backupFault;
    if (auto user = ParseProfile(backupText, backupFault)) {
      // Replaces the damaged text in the preferences, which is why KeepDamaged() has to run before
      // this point.
      prefs.SetString(userSaveKey, backupText);  // the next flush keeps the restored profile
      Log::Error(message + "; restored the profile from the preferences' backup");
      ValidateValues(*user);
      return user;
    }
    // Replaces the reason, so the final message tells why the backup did not help, whether it was
    // missing or damaged.
    why = "the backup's profile cannot be read either (" + backupFault + ")";
  }
  auto user = NewProfile();
  // Stored at once in place of the damaged text, so after a flush the next start finds a readable
  // profile instead of repeating the recovery.
  prefs.SetString(userSaveKey, ProfileXml(*user));
  Log::Error(message + "; " + why + ", so a new profile was started");
  return user;
}

bool UserUtils::WriteProfileOnDevice(CurrentUser& user) {
  Preferences& prefs = Preferences::Instance();
  prefs.SetString(userSaveKey, ProfileXml(user));
  // The result covers the flush alone; the new text is already set in the preferences even when
  // this returns false.
  return prefs.Save();
}

}  // namespace chipmerge
