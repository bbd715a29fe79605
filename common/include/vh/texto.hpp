#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers whose exact behaviour shows in error texts and in what the programs accept.
namespace vh {

// The text in double quotes with backslash escapes: \" \\ \a \b \f \n \r \t \v, \xNN for other
// control bytes and invalid UTF-8, \uNNNN or \UNNNNNNNN for unprintable characters; printable
// UTF-8 is kept as is.
std::string citado(std::string_view texto);

// Removes Unicode white space from both ends.
std::string_view aparaEspacos(std::string_view texto);

// Removes the white space of protocol text (space, tab, CR, LF) from both ends.
std::string_view aparaAscii(std::string_view texto);

// Standard base64 with padding; line breaks inside are skipped. Nothing on any other deviation.
std::optional<std::vector<unsigned char>> deBase64(std::string_view texto);

}  // namespace vh
