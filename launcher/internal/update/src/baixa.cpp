#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "passos.hpp"
#include "sha256_paralelo.hpp"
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

Temporario::Temporario(Descritor pasta, std::string caminho)
    : pasta_(std::move(pasta)),
      caminho_(std::move(caminho)),
      nome_(nomeDe(caminho_)),
      temporario_(nome_ + ".baixando") {}

Temporario::~Temporario() {
    saida_.reset();
    ::unlinkat(pasta_.get(), temporario_.c_str(), 0);
}

Resultado<void> Temporario::abre() {
    // A link at the ".baixando" name is refused by the kernel, never followed.
    const int fd = ::openat(pasta_.get(), temporario_.c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) saida_.reset(::fdopen(fd, "wb"));
    if (!saida_) {
        const int erro = errno;
        if (fd >= 0) ::close(fd);
        return std::unexpected(erroNaPasta(erro, "abrir", caminho_ + ".baixando"));
    }
    // Every write goes through this one buffer on its way to the disk.
    buffer_.resize(kBuffer);
    std::setvbuf(saida_.get(), buffer_.data(), _IOFBF, buffer_.size());
    return {};
}

Resultado<void> Temporario::escreve(std::string_view dados) {
    if (!saida_) {
        if (auto ok = abre(); !ok) return ok;
    }
    if (std::fwrite(dados.data(), 1, dados.size(), saida_.get()) != dados.size()) {
        return std::unexpected(Erro("gravar " + caminho_ + ".baixando: " + doSistema()));
    }
    return {};
}

Resultado<void> Temporario::fecha() {
    if (!saida_) {
        if (auto ok = abre(); !ok) return ok;
    }
    // Every file of a release may be the one that runs.
    ::fchmod(::fileno(saida_.get()), 0755);
    errno = 0;
    if (std::fclose(saida_.release()) != 0) {
        return std::unexpected(Erro("fechar " + caminho_ + ".baixando: " + doSistema()));
    }
    return {};
}

Resultado<void> Temporario::troca() {
    const auto naoDeu = [&](int erro) {
        return std::unexpected(Erro("não deu para trocar " + caminho_ +
                                    " (o jogo está aberto?): " + std::strerror(erro)));
    };
    struct stat st {};
    if (::fstatat(pasta_.get(), nome_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return naoDeu(errno);
        if (::renameat(pasta_.get(), temporario_.c_str(), pasta_.get(), nome_.c_str()) != 0) {
            return naoDeu(errno);
        }
        estado_ = Estado::trocadoSemAntigo;
        return {};
    }
    if (S_ISDIR(st.st_mode)) return naoDeu(EISDIR);
    // Swapped in one step, so the old file can come back if a later one fails.
    if (::renameat2(pasta_.get(), temporario_.c_str(), pasta_.get(), nome_.c_str(),
                    RENAME_EXCHANGE) != 0) {
        return naoDeu(errno);
    }
    estado_ = Estado::trocado;
    return {};
}

void Temporario::desfaz() {
    if (estado_ == Estado::trocado) {
        ::renameat2(pasta_.get(), temporario_.c_str(), pasta_.get(), nome_.c_str(),
                    RENAME_EXCHANGE);
    } else if (estado_ == Estado::trocadoSemAntigo) {
        ::renameat(pasta_.get(), nome_.c_str(), pasta_.get(), temporario_.c_str());
    }
    estado_ = Estado::aberto;
}

Resultado<std::unique_ptr<Temporario>> baixa(const Atualizador& a, const Pasta& pasta,
                                             const Contexto& ctx, const Arquivo& arquivo,
                                             std::string_view versao, Contagem& contagem,
                                             const Progresso& progresso) {
    auto onde = pasta.pastaDe(arquivo.Caminho, true);
    if (!onde) return falha(onde);
    auto temporario = std::make_unique<Temporario>(std::move(*onde), arquivo.Caminho);

    Sha256Paralelo sha;
    std::int64_t recebidos = 0;
    std::optional<Erro> falhaLocal;
    const auto limite = arquivo.Tamanho + 1;
    auto r = get(a, ctx, arquivo.Caminho, [&](std::string_view pedaco) {
        pedaco = pedaco.substr(0, static_cast<std::size_t>(limite - recebidos));
        if (auto ok = temporario->escreve(pedaco); !ok) {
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
    if (!r && !cortado) return falha(r);
    if (auto ok = temporario->fecha(); !ok) return falha(ok);
    if (recebidos != arquivo.Tamanho || sha.hex() != arquivo.SHA256) {
        return std::unexpected(Erro(arquivo.Caminho + " chegou corrompido, tente de novo"));
    }
    return temporario;
}

}  // namespace vh::update
