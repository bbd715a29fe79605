#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// HTTP dates, independent of the process locale (GTK sets it from the user's environment).
namespace vh::arquivos {

// "Mon, 02 Jan 2006 15:04:05 GMT".
std::string formataData(std::time_t quando);

// Reads the three forms HTTP allows: IMF-fixdate, RFC 850 and asctime.
std::optional<std::time_t> leData(std::string_view texto);

}  // namespace vh::arquivos
