/*
 * Wraps the throwing text::readRegularFile and text::FileReplacement calls so that a
 * text::FileError becomes a false return, with its message copied into an optional error string.
 * copyFileAtomically chains the two: it reads the whole source, then replaces the target.
 */
#include "settings/atomic_file.h"

#include "text/file_replacement.h"
#include "text/text_file.h"

namespace zamru {

namespace fs = std::filesystem;

namespace {

// The error pointer may be null, for callers that want only the result.
void setError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

}  // namespace

bool readWholeFile(const fs::path& file, std::string& bytes, std::string* error, std::uint64_t maxBytes) {
  try {
    bytes = text::readRegularFile(file, maxBytes);
    return true;
  } catch (const text::FileError& e) {
    setError(error, e.what());
    return false;
  }
}

bool writeFileAtomically(const fs::path& target, std::string_view bytes, std::string* error,
                         fs::perms newFilePerms) {
  try {
    text::FileReplacement file(target);
    file.write(bytes);
    // Only the permission bits are passed on, as a POSIX mode.
    file.commit(static_cast<mode_t>(newFilePerms & fs::perms::mask));
    return true;
  } catch (const text::FileError& e) {
    setError(error, e.what());
    return false;
  }
}

bool copyFileAtomically(const fs::path& source, const fs::path& target, std::string* error,
                        fs::perms newFilePerms) {
  std::string bytes;
  // The && short-circuits, so a failed read leaves the target untouched and its reason in error.
  // The source is read under the default size limit.
  return readWholeFile(source, bytes, error) && writeFileAtomically(target, bytes, error, newFilePerms);
}

}  // namespace zamru
