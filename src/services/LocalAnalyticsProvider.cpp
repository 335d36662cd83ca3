/*
 * Turns each event into one line of JSON and appends it to a file, opening and closing the file
 * for every event. LogEvent builds the text; Append rotates the file when needed and writes, and
 * its false result means the event is lost.
 */
#include "services/LocalAnalyticsProvider.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace chipmerge {

LocalAnalyticsProvider::LocalAnalyticsProvider(std::filesystem::path file, Clock now)
    : file_(std::move(file)), now_(std::move(now)) {}

std::filesystem::path LocalAnalyticsProvider::rotatedFile() const {
  std::filesystem::path rotated = file_;
  rotated += ".1";
  return rotated;
}

void LocalAnalyticsProvider::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  // The ordered type keeps the keys as inserted: time, event, parameters.
  nlohmann::ordered_json line;
  line["time"] = now_ ? now_().ToIso8601() : "";
  line["event"] = name;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  // When a parameter name repeats, the last value wins.
  for (const auto& [key, value] : parameters) values[key] = value;
  line["parameters"] = std::move(values);
  // Texts that are not UTF-8 (a log line, say) are written with replacement characters.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text += '\n';
  if (!Append(text) && !reported_) {
    reported_ = true;
    engine::Log::Warning("analytics: cannot write " + file_.string() + "; events are dropped");
  }
}

bool LocalAnalyticsProvider::Append(const std::string& line) {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  struct stat info{};
  // lstat describes the path itself, so a symbolic link shows up as a link and not as its target.
  if (::lstat(file_.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return false;  // never write through a link or into a device
    // The new line counts too: 262100 bytes plus a line of 60 passes the 262144 limit, so the file
    // is moved first and the open below creates a new one.
    if (static_cast<std::uintmax_t>(info.st_size) + line.size() > kMaxFileBytes &&
        ::rename(file_.c_str(), rotatedFile().c_str()) != 0)
      return false;
  }
  // O_NOFOLLOW covers a link put there after the lstat, and O_NONBLOCK keeps the open from waiting
  // on a pipe without a reader.
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return false;
  size_t written = 0;
  while (written < line.size()) {
    // write may take only part of the line, so the loop continues from what has been written.
    const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  ::close(fd);
  return written == line.size();
}

}  // namespace chipmerge
