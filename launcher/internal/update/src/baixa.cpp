#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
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
    namespace fs = std::filesystem;
    const fs::path destino = fs::path(a.Pasta) / arquivo.Caminho;
    const fs::path temporario = destino.string() + ".baixando";
    std::error_code ec;
    if (auto ok = criaPastas(destino.parent_path()); !ok) return ok;

    ArquivoC saida;
    std::vector<char> buffer(kBuffer);
    const auto abre = [&]() -> Resultado<void> {
        const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return std::unexpected(Erro("abrir " + temporario.string() + ": " + doSistema()));
        saida.reset(::fdopen(fd, "wb"));
        if (!saida) {
            ::close(fd);
            return std::unexpected(Erro("abrir " + temporario.string() + ": " + doSistema()));
        }
        // Every write goes through this one buffer on its way to the disk.
        std::setvbuf(saida.get(), buffer.data(), _IOFBF, buffer.size());
        return {};
    };
    const auto descarta = [&] {
        saida.reset();
        fs::remove(temporario, ec);
    };

    // The request goes out before the file is touched: an answer other than 200 leaves the
    // disk as it was.
    Sha256 sha;
    std::int64_t recebidos = 0;
    std::optional<Erro> falhaLocal;
    const auto limite = arquivo.Tamanho + 1;
    auto r = get(a, ctx, arquivo.Caminho, [&](std::string_view pedaco) {
        if (!saida) {
            if (auto ok = abre(); !ok) {
                falhaLocal = ok.error();
                return false;
            }
        }
        pedaco = pedaco.substr(0, static_cast<std::size_t>(limite - recebidos));
        if (std::fwrite(pedaco.data(), 1, pedaco.size(), saida.get()) != pedaco.size()) {
            falhaLocal = Erro("gravar " + temporario.string() + ": " + doSistema());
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
    if (falhaLocal) {
        descarta();
        return std::unexpected(*falhaLocal);
    }
    const bool cortado = !r && r.error().is(net::ErrRecebedorRecusou) && recebidos >= limite;
    if (!r && !cortado) {
        descarta();
        return falha(r);
    }
    if (!saida) {
        if (auto ok = abre(); !ok) return falha(ok);  // an empty body
    }
    errno = 0;
    if (std::fclose(saida.release()) != 0) {
        auto erro = Erro("fechar " + temporario.string() + ": " + doSistema());
        fs::remove(temporario, ec);
        return std::unexpected(erro);
    }
    if (recebidos != arquivo.Tamanho || sha.hex() != arquivo.SHA256) {
        fs::remove(temporario, ec);
        return std::unexpected(Erro(arquivo.Caminho + " chegou corrompido, tente de novo"));
    }
    // Every file of a release may be the one that runs.
    ::chmod(temporario.c_str(), 0755);
    if (::rename(temporario.c_str(), destino.c_str()) != 0) {
        const auto causa = doSistema();
        fs::remove(temporario, ec);
        return std::unexpected(
            Erro("não deu para trocar " + arquivo.Caminho + " (o jogo está aberto?): " + causa));
    }
    return {};
}

}  // namespace vh::update
