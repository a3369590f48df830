#pragma once
// Text files are written in CP932; a character it cannot hold is written as "?" and
// the user is told which ones, so nothing is lost unnoticed.
#include <filesystem>
#include <string>
#include <vector>

namespace zamru {
class Host;
}

namespace zamru::exchange {

// Nothing when the list is empty.
void WarnUnmappable(Host& host, const std::filesystem::path& file, const std::vector<std::string>& characters);

}  // namespace zamru::exchange
