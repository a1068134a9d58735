#pragma once

#include <string_view>

namespace conversion {

// The program's numbered texts: group names (90..94) and conversion list texts (code + index).
// An empty view for a number the table does not hold.
std::string_view stringText(int number);

} // namespace conversion
