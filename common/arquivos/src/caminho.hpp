#pragma once

#include <string>
#include <string_view>

// URL path helpers of the static file server.
namespace vh::arquivos {

// The last element of a path, without trailing slashes ("/" for the root).
std::string_view base(std::string_view caminho);

// A relative reference to a name, with the characters that would end or change a path escaped.
std::string escapaCaminho(std::string_view nome);

// Text safe inside HTML markup and attribute values.
std::string escapaHtml(std::string_view texto);

}  // namespace vh::arquivos
