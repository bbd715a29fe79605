#pragma once

#include <span>
#include <string_view>

namespace vh::arquivos {

// Content type of a file extension such as ".png" (case-insensitive); empty when unknown.
std::string_view tipoPorExtensao(std::string_view extensao);

// The extension of a file name: from its last dot on, within its last path element.
std::string_view extensao(std::string_view nome);

// Content type sniffed from a file's first bytes (at most 512 are looked at), as browsers do:
// a known signature, else "text/plain; charset=utf-8" for text, else
// "application/octet-stream".
std::string_view farejaTipo(std::span<const char> inicio);

}  // namespace vh::arquivos
