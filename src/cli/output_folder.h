#pragma once
// The folder an output goes to (make --out DIR, check --out FILE, csv OUT.csv): created
// when it does not exist yet, and the user is told so on stderr, as a typo in the name
// would otherwise leave the documents somewhere unexpected without a word.
#include <filesystem>

namespace zamru::cli {

// False with a message on stderr when the folder cannot be made.
bool ensureOutputFolder(const std::filesystem::path& folder);

}  // namespace zamru::cli
