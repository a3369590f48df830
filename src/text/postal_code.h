#pragma once
// A postal code as the three and four digits printed in two cells ("460" and "0001").
#include <optional>
#include <string>
#include <string_view>

namespace zamru::text {

struct PostalCodeParts {
  std::string first;   // three digits
  std::string second;  // four digits
};

// "460-0001", "4600001", "４６０－０００１" and the same after a "〒" or blanks; any other
// text is no postal code (nothing is printed rather than a wrong split).
std::optional<PostalCodeParts> SplitPostalCode(std::string_view code);

// The code as printed after a "〒": "460-0001" when it is one, otherwise the text as typed
// without its own leading "〒", so that a label never reads "〒〒".
std::string PostalCodeText(std::string_view code);

}  // namespace zamru::text
