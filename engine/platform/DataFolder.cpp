/*
 * Chooses and creates the data folder, and reads and replaces small files so that a crash leaves
 * either the old content or the new. Path() and Location() make the same choice under one mutex,
 * but only Path() touches the disk, and it throws on failure. The datafile functions take no lock
 * and return their failures as values. ReplaceAtomically chains the others: WriteNew fills and
 * flushes a temporary file, a rename puts it in place, and SyncFolder makes the rename last.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "engine/platform/Application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::mutex g_mutex;
fs::path g_override;
fs::path g_ensured;  // the folder Path() made sure of last

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

fs::path DefaultLocation() {
  // Relative values of XDG_DATA_HOME are to be ignored, as for every XDG variable.
  fs::path xdg = Env("XDG_DATA_HOME");
  const std::string& name = Application::description().dataFolderName;
  if (!xdg.empty() && xdg.is_absolute()) return xdg / name;
  fs::path home = Env("HOME");
  if (home.empty()) {
    // The user database is asked only when HOME is unset or empty.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  if (home.empty())
    throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)");
  return home / ".local" / "share" / name;
}

// The caller holds g_mutex, which is not recursive, so this must not lock it again.
fs::path LocationLocked() { return g_override.empty() ? DefaultLocation() : g_override; }

void Ensure(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  // Kept aside rather than thrown, since mkdir below decides whether the folder can be made. If
  // that fails, the parent's error replaces its reason, being the earlier cause.
  std::error_code parentError;
  if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), parentError);
  // The leaf itself is made here so it is private from its first moment.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    std::string reason = std::strerror(errno);
    if (parentError) reason = parentError.message();
    throw std::runtime_error("cannot create the data folder " + folder.string() + ": " + reason);
  }
  // EEXIST was let through because another process may have made the folder in the meantime, but
  // it also covers a plain file of that name, which is caught here.
  if (!fs::is_directory(folder, ec))
    throw std::runtime_error("the data folder " + folder.string() + " exists but is not a folder");
}

// The error number is passed by value, so the string building here cannot overwrite errno before
// it is used.
std::string Failure(std::string_view what, const fs::path& file, int error) {
  return std::string(what) + " " + file.string() + ": " + std::strerror(error);
}

}  // namespace

fs::path DataFolder::Path() {
  std::lock_guard lock(g_mutex);
  fs::path folder = LocationLocked();
  // The disk is looked at only when the folder differs from the last one ensured. If Ensure
  // throws, g_ensured keeps its old value and the next call tries again.
  if (folder != g_ensured) {
    Ensure(folder);
    g_ensured = folder;
  }
  return folder;
}

fs::path DataFolder::Location() {
  std::lock_guard lock(g_mutex);
  return LocationLocked();
}

void DataFolder::Override(const fs::path& folder) {
  std::lock_guard lock(g_mutex);
  // Made absolute now, so a later change of the working folder doesn't move the data.
  g_override = folder.empty() ? fs::path() : fs::absolute(folder);
  g_ensured.clear();
}

namespace datafile {

ReadResult Read(const fs::path& file) {
  ReadResult result;
  // Clears text as well, so a read that breaks off halfway never hands out partial content.
  auto fail = [&](int error, std::string why) {
    result.error = error;
    result.why = std::move(why);
    result.text.clear();
  };
  // Non-blocking, so a FIFO planted in the folder cannot hang the start; fstat then tells what it is.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    fail(errno, std::strerror(errno));
    return result;
  }
  struct stat info {};
  // Examines the opened descriptor, not the path, so the checks and the read concern the same file
  // even if the name is replaced in between.
  if (::fstat(fd, &info) != 0) {
    fail(errno, std::strerror(errno));
  } else if (!S_ISREG(info.st_mode)) {
    fail(EINVAL, "not a regular file");
  } else if (static_cast<uintmax_t>(info.st_size) > kMaxFileBytes) {
    fail(EFBIG, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
  } else {
    result.text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        result.text.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (result.text.size() > kMaxFileBytes) {
          fail(EFBIG, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
          break;
        }
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        fail(errno, std::strerror(errno));
        break;
      }
    }
  }
  ::close(fd);
  return result;
}

std::string WriteNew(const fs::path& file, std::string_view data) {
  // O_EXCL makes the call fail if the name exists, even as a symbolic link, so nothing already
  // there is written to.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return Failure("cannot create", file, errno);
  std::string failure;
  // The umask may have taken more than it should; the file is private, never less.
  if (::fchmod(fd, 0600) != 0) failure = Failure("cannot set the mode of", file, errno);
  size_t done = 0;
  while (failure.empty() && done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n >= 0) {
      // A write may take only part of the data: if 60000 of 100000 bytes went out, the next round
      // starts at 60000 with 40000 left.
      done += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      failure = Failure("cannot write", file, errno);
    }
  }
  // Flushed before the caller renames the file; otherwise a crash could leave the new name on
  // content that never reached the disk.
  if (failure.empty() && ::fsync(fd) != 0) failure = Failure("cannot flush", file, errno);
  if (::close(fd) != 0 && failure.empty()) failure = Failure("cannot close", file, errno);
  // O_EXCL guarantees that this call created the file, so removing it cannot delete an older one.
  if (!failure.empty()) ::unlink(file.c_str());
  return failure;
}

std::string SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failure("cannot open the folder", folder, errno);
  std::string failure;
  if (::fsync(fd) != 0) failure = Failure("cannot flush the folder", folder, errno);
  ::close(fd);
  return failure;
}

std::string ReplaceAtomically(const fs::path& file, std::string_view data) {
  fs::path temp = file;
  // In the same folder, hence on the same file system, as an atomic rename requires. The name is
  // fixed, so callers must not replace the same file at the same time; the device id's mutex sees
  // to that within the process.
  temp += ".tmp";
  ::unlink(temp.c_str());  // left by a run that died mid-write
  if (std::string failure = WriteNew(temp, data); !failure.empty()) return failure;
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    std::string failure = Failure("cannot rename " + temp.string() + " to", file, errno);
    ::unlink(temp.c_str());
    return failure;
  }
  // A bare file name has no parent path, so the working folder is flushed. A failure reported here
  // comes after the rename: the new content is already in place.
  return SyncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
}

}  // namespace datafile

}  // namespace engine
