#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "passos.hpp"

namespace vh::update {

std::pair<std::vector<Arquivo>, std::int64_t> Atualizador::Pendentes(
    const update::Manifesto& m) const {
    std::vector<Arquivo> pendentes;
    std::int64_t total = 0;
    for (const auto& a : m.Arquivos) {
        const auto local = std::filesystem::path(Pasta) / a.Caminho;
        struct stat info {};
        // The hash is only worth reading when the size already matches.
        const bool emDia = ::stat(local.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                           info.st_size == a.Tamanho && hashDoArquivo(local) == a.SHA256;
        if (emDia) continue;
        pendentes.push_back(a);
        total += a.Tamanho;
    }
    return {std::move(pendentes), total};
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
    const auto [pendentes, total] = Pendentes(*m);
    if (!pendentes.empty()) {
        Contagem contagem{.total = total};
        for (const auto& a : pendentes) {
            if (auto ok = baixa(*this, ctx, a, m->Versao, contagem, progresso); !ok) {
                return falha(ok);
            }
        }
        // Only a record for the player; a failure to write it changes nothing.
        const auto versao = std::filesystem::path(Pasta) / "versao.txt";
        const int fd = ::open(versao.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const auto linha = m->Versao + "\n";
            [[maybe_unused]] const auto n = ::write(fd, linha.data(), linha.size());
            ::close(fd);
        }
    }
    relata("pronto", "Tudo pronto · versão " + m->Versao, total, total);
    return m;
}

}  // namespace vh::update
