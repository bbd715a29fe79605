#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstring>

#include "passos.hpp"

namespace vh::update {

namespace {

// The highest signing time the folder has accepted; none before the first manifest carrying one.
Resultado<std::optional<std::int64_t>> lePiso(const Pasta& pasta) {
    auto info = pasta.info(kArquivoEmitido);
    if (!info) return falha(info);
    if (!*info) return std::optional<std::int64_t>();
    auto fd = pasta.abreArquivo(kArquivoEmitido, O_RDONLY);
    if (!fd) return falha(fd);
    char texto[32] = {};
    const auto n = ::read(fd->get(), texto, sizeof texto - 1);
    std::int64_t valor = 0;
    // A record that does not read as a number counts as none: the signature still holds.
    if (n <= 0 || std::from_chars(texto, texto + n, valor).ec != std::errc()) {
        return std::optional<std::int64_t>();
    }
    return std::optional(valor);
}

// Replaces a small file of the folder in one step, so a crash leaves the old one or the new.
Resultado<void> gravaPequeno(const Pasta& pasta, std::string_view nome, const std::string& texto) {
    const std::string novo = std::string(nome) + ".novo";
    auto fd = pasta.abreArquivo(novo, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!fd) return falha(fd);
    const bool escrito = ::write(fd->get(), texto.data(), texto.size()) == ssize_t(texto.size());
    auto raiz = pasta.pastaDe(nome, false);
    if (!raiz) return falha(raiz);
    if (!escrito ||
        ::renameat(raiz->get(), novo.c_str(), raiz->get(), std::string(nome).c_str()) != 0) {
        const auto causa = std::strerror(errno);
        ::unlinkat(raiz->get(), novo.c_str(), 0);
        return std::unexpected(Erro("gravar " + std::string(nome) + ": " + causa));
    }
    return {};
}

// Refuses a release signed before one the folder has already accepted (a server or cache
// holding players on an old release), and raises the mark for a newer one.
Resultado<void> confereEmitido(const Pasta& pasta, const Manifesto& m) {
    auto piso = lePiso(pasta);
    if (!piso) return falha(piso);
    if (!m.Emitido) {
        if (!*piso) return {};
        return std::unexpected(Erro(
            ErrManifesto, "sem data de emissão depois de um emitido em " + std::to_string(**piso)));
    }
    if (*piso && *m.Emitido < **piso) {
        return std::unexpected(Erro(ErrManifesto, "emitido em " + std::to_string(*m.Emitido) +
                                                      ", antes do já aceito (" +
                                                      std::to_string(**piso) + ")"));
    }
    if (*piso && *m.Emitido == **piso) return {};
    return gravaPequeno(pasta, kArquivoEmitido, std::to_string(*m.Emitido) + "\n");
}

}  // namespace

Resultado<std::pair<std::vector<Arquivo>, std::int64_t>> Atualizador::Pendentes(
    const update::Manifesto& m) const {
    auto pasta = Pasta::abre(Pasta);
    if (!pasta) return falha(pasta);
    std::vector<Arquivo> pendentes;
    std::int64_t total = 0;
    for (const auto& a : m.Arquivos) {
        auto info = pasta->info(a.Caminho);
        if (!info) return falha(info);
        bool emDia = false;
        // The hash is only worth reading when the size already matches.
        if (*info && S_ISREG((*info)->st_mode) && (*info)->st_size == a.Tamanho) {
            auto fd = pasta->abreArquivo(a.Caminho, O_RDONLY);
            if (!fd) return falha(fd);
            auto hash = hashDe(fd->get(), a.Caminho);
            emDia = hash && *hash == a.SHA256;
        }
        if (emDia) continue;
        pendentes.push_back(a);
        total += a.Tamanho;
    }
    return std::pair(std::move(pendentes), total);
}

Resultado<update::Manifesto> Atualizador::Atualiza(const Contexto& ctx,
                                                   const Progresso& progresso) const {
    const auto relata = [&](std::string_view fase, std::string_view texto, std::int64_t feito,
                            std::int64_t total) {
        if (progresso) progresso(fase, texto, feito, total);
    };
    relata("verificando", "Procurando atualizações…", 0, 0);
    auto m = Manifesto(ctx);
    if (!m) return m;
    auto pasta = Pasta::abre(Pasta);
    if (!pasta) return falha(pasta);
    if (auto ok = confereEmitido(*pasta, *m); !ok) return falha(ok);
    auto pendentes = Pendentes(*m);
    if (!pendentes) return falha(pendentes);
    const auto& [lista, total] = *pendentes;
    if (!lista.empty()) {
        // Written last, so it must not lead out of the folder either.
        if (auto versao = pasta->info("versao.txt"); !versao) return falha(versao);
        Contagem contagem{.total = total};
        std::vector<std::unique_ptr<Temporario>> prontos;
        for (const auto& a : lista) {
            auto t = baixa(*this, *pasta, ctx, a, m->Versao, contagem, progresso);
            if (!t) return falha(t);
            prontos.push_back(std::move(*t));
        }
        for (std::size_t i = 0; i < prontos.size(); ++i) {
            if (auto ok = prontos[i]->troca(); !ok) {
                while (i-- > 0)
                    prontos[i]->desfaz();
                return falha(ok);
            }
        }
        // Only a record for the player; a failure to write it changes nothing.
        [[maybe_unused]] auto gravado = gravaPequeno(*pasta, "versao.txt", m->Versao + "\n");
    }
    relata("pronto", "Tudo pronto · versão " + m->Versao, total, total);
    return m;
}

}  // namespace vh::update
