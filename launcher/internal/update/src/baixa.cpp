#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "passos.hpp"
#include "sha256.hpp"
#include "vh/dono.hpp"
#include "vh/percentual.hpp"

namespace vh::update {

namespace {

// Hands the body to `corpo` only when the answer is 200.
class Recebe final : public net::Recebedor {
  public:
    explicit Recebe(const Corpo& corpo) : corpo_(corpo) {}
    bool inicio(int s, const http::Cabecalhos&) override {
        status = s;
        return s == 200;
    }
    bool dados(std::string_view pedaco) override { return corpo_(pedaco); }
    int status = 0;

  private:
    const Corpo& corpo_;
};

std::string doSistema() {
    return std::strerror(errno);
}

// mkdir -p with 0755 folders (less the umask, as for any new folder).
Resultado<void> criaPastas(const std::filesystem::path& pasta) {
    std::filesystem::path parcial;
    for (const auto& parte : pasta) {
        parcial /= parte;
        if (::mkdir(parcial.c_str(), 0755) != 0 && errno != EEXIST) {
            return std::unexpected(Erro("criar " + parcial.string() + ": " + doSistema()));
        }
    }
    return {};
}

// The ".baixando" file a download goes into, beside its destination. Created on the first
// write, so an answer other than 200 leaves the disk as it was; removed when it goes away unless
// `confirma` has renamed it over the destination.
class Temporario {
  public:
    explicit Temporario(const std::filesystem::path& destino)
        : destino_(destino), caminho_(destino.string() + ".baixando") {}
    Temporario(const Temporario&) = delete;
    Temporario& operator=(const Temporario&) = delete;
    ~Temporario() {
        saida_.reset();
        std::error_code ec;
        if (!confirmado_) std::filesystem::remove(caminho_, ec);
    }

    Resultado<void> escreve(std::string_view dados) {
        if (!saida_) {
            if (auto ok = abre(); !ok) return ok;
        }
        if (std::fwrite(dados.data(), 1, dados.size(), saida_.get()) != dados.size()) {
            return std::unexpected(Erro("gravar " + caminho_.string() + ": " + doSistema()));
        }
        return {};
    }

    // Flushes and closes the file (an empty one if nothing was written).
    Resultado<void> fecha() {
        if (!saida_) {
            if (auto ok = abre(); !ok) return ok;
        }
        errno = 0;
        if (std::fclose(saida_.release()) != 0) {
            return std::unexpected(Erro("fechar " + caminho_.string() + ": " + doSistema()));
        }
        return {};
    }

    // Renames the closed file over the destination, made executable: every file of a release
    // may be the one that runs.
    Resultado<void> confirma(std::string_view nome) {
        ::chmod(caminho_.c_str(), 0755);
        if (::rename(caminho_.c_str(), destino_.c_str()) != 0) {
            return std::unexpected(Erro("não deu para trocar " + std::string(nome) +
                                        " (o jogo está aberto?): " + doSistema()));
        }
        confirmado_ = true;
        return {};
    }

  private:
    Resultado<void> abre() {
        const int fd = ::open(caminho_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) saida_.reset(::fdopen(fd, "wb"));
        if (!saida_) {
            const auto causa = doSistema();
            if (fd >= 0) ::close(fd);
            return std::unexpected(Erro("abrir " + caminho_.string() + ": " + causa));
        }
        // Every write goes through this one buffer on its way to the disk.
        buffer_.resize(kBuffer);
        std::setvbuf(saida_.get(), buffer_.data(), _IOFBF, buffer_.size());
        return {};
    }

    std::filesystem::path destino_;
    std::filesystem::path caminho_;
    std::vector<char> buffer_;  // declared before the stream, so it outlives it
    ArquivoC saida_;
    bool confirmado_ = false;
};

}  // namespace

std::string urlDe(const Atualizador& a, std::string_view caminho) {
    return a.Base + escapaPercentual(caminho);
}

Resultado<void> get(const Atualizador& a, const Contexto& ctx, std::string_view caminho,
                    const Corpo& corpo) {
    Recebe recebe(corpo);
    auto r = a.Cliente.envia({.url = urlDe(a, caminho),
                              .cabecalhos = {{"Cache-Control", "no-cache"}},
                              .parada = ctx.parada,
                              .prazo = ctx.prazo},
                             recebe);
    if (recebe.status != 0 && recebe.status != 200) {
        return std::unexpected(Erro("servidor respondeu " + std::to_string(recebe.status) +
                                    " para " + std::string(caminho)));
    }
    return r;
}

Resultado<std::string> baixaPequeno(const Atualizador& a, const Contexto& ctx,
                                    std::string_view nome) {
    std::string dados;
    auto r = get(a, ctx, nome, [&](std::string_view pedaco) {
        dados.append(pedaco.substr(0, kMaxPequeno + 1 - dados.size()));
        return dados.size() <= kMaxPequeno;
    });
    if (dados.size() > kMaxPequeno) {
        return std::unexpected(Erro(ErrManifesto, std::string(nome) + " grande demais"));
    }
    if (!r) return falha(r);
    return dados;
}

Resultado<void> baixa(const Atualizador& a, const Contexto& ctx, const Arquivo& arquivo,
                      std::string_view versao, Contagem& contagem, const Progresso& progresso) {
    const std::filesystem::path destino = std::filesystem::path(a.Pasta) / arquivo.Caminho;
    if (auto ok = criaPastas(destino.parent_path()); !ok) return ok;
    Temporario temporario(destino);

    Sha256 sha;
    std::int64_t recebidos = 0;
    std::optional<Erro> falhaLocal;
    const auto limite = arquivo.Tamanho + 1;
    auto r = get(a, ctx, arquivo.Caminho, [&](std::string_view pedaco) {
        pedaco = pedaco.substr(0, static_cast<std::size_t>(limite - recebidos));
        if (auto ok = temporario.escreve(pedaco); !ok) {
            falhaLocal = ok.error();
            return false;
        }
        sha.soma(pedaco);
        recebidos += static_cast<std::int64_t>(pedaco.size());
        contagem.feito += static_cast<std::int64_t>(pedaco.size());
        const auto agora = std::chrono::steady_clock::now();
        if (!contagem.ultimoRelato || agora - *contagem.ultimoRelato > kIntervaloProgresso) {
            contagem.ultimoRelato = agora;
            if (progresso) {
                progresso("baixando", "Baixando versão " + std::string(versao) + "…",
                          contagem.feito, contagem.total);
            }
        }
        return recebidos < limite;  // one byte past the size is enough to know it is wrong
    });
    if (falhaLocal) return std::unexpected(*falhaLocal);
    const bool cortado = !r && r.error().is(net::ErrRecebedorRecusou) && recebidos >= limite;
    if (!r && !cortado) return r;
    if (auto ok = temporario.fecha(); !ok) return ok;
    if (recebidos != arquivo.Tamanho || sha.hex() != arquivo.SHA256) {
        return std::unexpected(Erro(arquivo.Caminho + " chegou corrompido, tente de novo"));
    }
    return temporario.confirma(arquivo.Caminho);
}

}  // namespace vh::update
