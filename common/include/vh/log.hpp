#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace vh {

// "YYYY/MM/DD HH:MM:SS " in local time, the prefix of every log line.
std::string prefixoDoLog(std::time_t quando);

// Writes one prefixed line to standard error in a single write, so lines from threads never mix.
void loga(std::string_view linha);

}  // namespace vh
