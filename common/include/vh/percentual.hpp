#pragma once

#include <string>
#include <string_view>

#include "vh/erro.hpp"

// Percent escapes and path cleaning, as URLs and the update folder's paths use them.
namespace vh {

// Besides letters and digits, what a path carries bare in the URLs the programs write: the
// sub-delimiters that mean nothing special to the servers they talk to.
inline constexpr std::string_view kLivresNoCaminho = "-_.~$&+,/:;=@";

// Every character a path may carry bare: all unreserved characters and sub-delimiters.
inline constexpr std::string_view kLivresNaSintaxe = "-._~!$&'()*+,;=:@/";

// A "%" not followed by two hexadecimal digits.
extern const ErroFixo ErrEscapeInvalido;

// Undoes percent escapes; fails on a malformed one.
Resultado<std::string> decodificaPercentual(std::string_view texto);

// Escapes every byte but letters, digits and those in `livres`, as "%" and two upper-case digits.
std::string escapaPercentual(std::string_view texto, std::string_view livres = kLivresNoCaminho);

// Go's path.Clean: the shortest path naming the same place, never above "/" and "." for
// nothing; ".." at the start of a relative path stays.
std::string limpaCaminho(std::string_view caminho);

}  // namespace vh
