#pragma once

#include <optional>
#include <string>
#include <string_view>

// URL path helpers of the static file server.
namespace vh::arquivos {

// Undoes percent escapes; none when an escape is malformed.
std::optional<std::string> decodificaPercentual(std::string_view caminho);

// The shortest equivalent of a rooted path: no empty, "." or ".." elements, never above "/".
std::string limpa(std::string_view caminho);

// The last element of a path, without trailing slashes ("/" for the root).
std::string_view base(std::string_view caminho);

// A relative reference to a name, with the characters that would end or change a path escaped.
std::string escapaCaminho(std::string_view nome);

// Text safe inside HTML markup and attribute values.
std::string escapaHtml(std::string_view texto);

}  // namespace vh::arquivos
