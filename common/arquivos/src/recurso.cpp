/*
 * Presents one folder of a GResource bundle as a file tree. `arvoreDeRecurso` wraps the caller's
 * bytes, loads the bundle and refuses it if the root folder cannot be listed. After that, `abre`
 * checks the name, appends it to the root and tries it first as a file and then as a folder.
 * Either way the result is an `ArquivoEmbutido`, which owns its contents or its list of entries
 * and has no link back to the tree object.
 */
#include "vh/arquivos/recurso.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <cstring>

namespace vh::arquivos {

namespace {

// `unique_ptr` calls its deleter only for a non-null pointer, so neither deleter needs a null
// check.
struct SoltaRecurso {
    void operator()(GResource* r) const { g_resource_unref(r); }
};
struct SoltaBytes {
    void operator()(GBytes* b) const { g_bytes_unref(b); }
};
using Recurso = std::unique_ptr<GResource, SoltaRecurso>;
using BytesG = std::unique_ptr<GBytes, SoltaBytes>;

// True when no element is empty, "." or "..", so a name can only reach below the root.
bool limpo(std::string_view nome) {
    if (nome.empty()) return true;
    std::size_t i = 0;
    while (true) {
        const auto fim = nome.find('/', i);
        // For the last element the count is npos, which takes the rest of the name. "a//b" and
        // "a/" both yield an empty element and are refused.
        const auto elemento = nome.substr(i, fim == std::string_view::npos ? fim : fim - i);
        if (elemento.empty() || elemento == "." || elemento == "..") return false;
        if (fim == std::string_view::npos) return true;
        i = fim + 1;
    }
}

// Lookups need no lock: a GResource is immutable once made.
class ArquivoEmbutido final : public Arquivo {
  public:
    explicit ArquivoEmbutido(BytesG conteudo) : conteudo_(std::move(conteudo)) {}
    explicit ArquivoEmbutido(std::vector<Entrada> entradas) : entradas_(std::move(entradas)) {}

    // The null pointer is what marks a folder. An empty file still holds a `GBytes`, of size zero,
    // so it is not mistaken for one.
    bool pasta() const override { return !conteudo_; }
    std::uint64_t tamanho() const override { return bytes().size(); }
    std::optional<std::time_t> modificado() const override { return std::nullopt; }

    Resultado<std::size_t> le(std::uint64_t deslocamento, std::span<char> destino) const override {
        const auto b = bytes();
        // Must precede the subtraction below, which would wrap for an offset past the end.
        if (deslocamento >= b.size()) return 0;
        const auto n = std::min<std::uint64_t>(destino.size(), b.size() - deslocamento);
        std::memcpy(destino.data(), b.data() + deslocamento, n);
        return n;
    }

    Resultado<std::vector<Entrada>> entradas() const override { return entradas_; }

  private:
    // Uncompressed resources point straight into the program's data: nothing is copied.
    std::span<const char> bytes() const {
        // A folder has no bytes, so its size is 0 and reading it gives 0 at once.
        if (!conteudo_) return {};
        gsize n = 0;
        const auto* p = static_cast<const char*>(g_bytes_get_data(conteudo_.get(), &n));
        return {p, n};
    }

    BytesG conteudo_;
    std::vector<Entrada> entradas_;
};

class ArvoreDeRecurso final : public Arvore {
  public:
    ArvoreDeRecurso(Recurso recurso, std::string raiz)
        : recurso_(std::move(recurso)), raiz_(std::move(raiz)) {}

    Resultado<std::unique_ptr<Arquivo>> abre(std::string_view nome) const override {
        std::string caminho = raiz_;
        // Leading slashes go first, so "/" becomes the empty name and opens the root itself. With
        // root "/vh/frontend/dist", "/index.html" becomes "/vh/frontend/dist/index.html".
        while (nome.starts_with('/'))
            nome.remove_prefix(1);
        if (!limpo(nome)) return std::unexpected(Erro(ErrInexistente, nome));
        if (!nome.empty()) caminho.append("/").append(nome);

        // Succeeds only for files; a folder or an absent path falls through to the listing below.
        if (g_resource_get_info(recurso_.get(), caminho.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE,
                                nullptr, nullptr, nullptr)) {
            BytesG dados{g_resource_lookup_data(recurso_.get(), caminho.c_str(),
                                                G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr)};
            // The lookup can fail even though the entry exists, for example when compressed data
            // does not unpack; that is reported as not found.
            if (!dados) return std::unexpected(Erro(ErrInexistente, nome));
            return std::make_unique<ArquivoEmbutido>(std::move(dados));
        }
        auto filhos = enumera(caminho);
        if (!filhos) return std::unexpected(Erro(ErrInexistente, nome));
        return std::make_unique<ArquivoEmbutido>(std::move(*filhos));
    }

    std::optional<std::vector<Entrada>> enumera(const std::string& caminho) const {
        // `g_auto` frees the array and its strings on return, so each name is copied into its
        // `Entrada`.
        g_auto(GStrv) nomes = g_resource_enumerate_children(recurso_.get(), caminho.c_str(),
                                                            G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
        // None means there is no such folder, which callers must tell apart from an empty list.
        if (!nomes) return std::nullopt;
        std::vector<Entrada> entradas;
        for (auto* p = nomes; *p; ++p) {
            std::string_view n = *p;
            // GResource marks a subfolder with a trailing slash: "assets/" becomes the name
            // "assets" with `pasta` true.
            const bool pasta = n.ends_with('/');
            if (pasta) n.remove_suffix(1);
            entradas.push_back({std::string(n), pasta});
        }
        return entradas;
    }

  private:
    Recurso recurso_;
    std::string raiz_;
};

}  // namespace

Resultado<std::shared_ptr<const Arvore>> arvoreDeRecurso(std::span<const std::byte> dados,
                                                         std::string raiz) {
    g_autoptr(GError) erro = nullptr;
    // `g_bytes_new_static` neither copies nor frees the data. The resource takes its own reference
    // to these bytes, so `bytes` may be released on return.
    BytesG bytes{g_bytes_new_static(dados.data(), dados.size())};
    Recurso recurso{g_resource_new_from_data(bytes.get(), &erro)};
    if (!recurso) return std::unexpected(Erro(ErrRecurso, erro->message));
    // `raiz` is copied rather than moved because the check and the error message below still use
    // it.
    auto arvore = std::make_shared<ArvoreDeRecurso>(std::move(recurso), raiz);
    // Listing the root now makes a wrong folder fail at load time instead of as a missing file on
    // each later request.
    if (!arvore->enumera(raiz)) {
        return std::unexpected(Erro(ErrRecurso, raiz + " ausente"));
    }
    return arvore;
}

}  // namespace vh::arquivos
