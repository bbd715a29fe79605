/*
 * Builds signed releases and serves them from a local HTTP server whose answers tests can change
 * while it runs. A Release holds the files and the key pair; publica turns it into entries of
 * arquivos_, which the route's handler looks up for each request. The handler and the test share
 * that map, the delay and the list of requests, so access to them goes through mu_.
 */
#include "release_de_teste.hpp"

#include <openssl/evp.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "vh/texto.hpp"

namespace vh::teste {

std::string sha256(const std::string& dados) {
    unsigned char d[32];
    EVP_Digest(dados.data(), dados.size(), d, nullptr, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (unsigned char c : d) {
        // High half first: the byte 0x4f becomes "4f", and 32 bytes make 64 digits.
        s += kHex[c >> 4];
        s += kHex[c & 0xf];
    }
    return s;
}

Release::Release() : chave_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {
    chavePublica = *deBase64(*release::publicaBase64(chave_.get()));
    arquivos["Vellumhold"] = "#!/bin/sh\necho cliente\n";
    arquivos["dados/mapa.json"] = "{\"mapa\": 1}\n";
}

std::string Release::manifesto() const {
    auto lista = nlohmann::ordered_json::array();
    for (const auto& [caminho, conteudo] : arquivos) {
        lista.push_back(
            {{"caminho", caminho}, {"sha256", sha256(conteudo)}, {"tamanho", conteudo.size()}});
    }
    nlohmann::ordered_json m{{"versao", versao}, {"principal", principal}, {"arquivos", lista}};
    // Left out of the manifest when unset, so tests can also publish a release without a signing
    // time.
    if (emitido) m["emitido"] = *emitido;
    return m.dump(1);
}

std::string Release::assina(const std::string& json) const {
    return *release::assina(chave_.get(), json) + "\n";
}

Publicacao::Publicacao() {
    servidor_.rotas().Get(
        "/client/linux-amd64/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::chrono::milliseconds atraso;
            {
                // The request is noted before the delay, so one still being held is counted too.
                // The lock ends with this block, or the wait below would block the test and other
                // requests.
                std::lock_guard trava(mu_);
                pedidos_.push_back(req.matches[1]);
                atraso = atraso_;
            }
            if (atraso.count() > 0 && servidor_.aguarda(atraso)) return;
            // The file is looked up after the wait, so what is served is the content published by
            // then.
            std::lock_guard trava(mu_);
            const auto it = arquivos_.find(req.matches[1]);
            if (it == arquivos_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            if (it->second.pedaco == 0) {
                res.set_content(it->second.conteudo, "application/octet-stream");
                return;
            }
            // A copy, because the provider runs after this handler has returned and released the
            // lock, when serve or lento may already have replaced the entry.
            auto a = it->second;
            res.set_chunked_content_provider(
                "application/octet-stream", [this, a](std::size_t feito, httplib::DataSink& sink) {
                    if (feito >= a.conteudo.size()) {
                        sink.done();
                        return true;
                    }
                    // Pauses before each piece but the first. Ten bytes in pieces of 4 go out as
                    // 4, 4 and 2, and the next call ends the body; returning false breaks the
                    // response off.
                    if (feito > 0 && servidor_.aguarda(a.intervalo)) return false;
                    const auto n = std::min(a.pedaco, a.conteudo.size() - feito);
                    return sink.write(a.conteudo.data() + feito, n);
                });
        });
    servidor_.inicia();
}

Publicacao::~Publicacao() {
    // Done before the members are destroyed, since the handlers use the map and the mutex.
    servidor_.para();
}

void Publicacao::publica(const Release& r) {
    for (const auto& [caminho, conteudo] : r.arquivos)
        serve(caminho, conteudo);
    // Signed and served from the same string, because the signature covers its exact bytes.
    const auto json = r.manifesto();
    serve("manifest.json", json);
    serve("manifest.sig", r.assina(json));
}

void Publicacao::serve(const std::string& caminho, std::string conteudo, int status) {
    std::lock_guard trava(mu_);
    // Replaces the whole entry, so a file set up by lento goes back to the default sending.
    arquivos_[caminho] = {std::move(conteudo), status};
}

void Publicacao::lento(const std::string& caminho, std::string conteudo, std::size_t pedaco,
                       std::chrono::milliseconds intervalo) {
    std::lock_guard trava(mu_);
    arquivos_[caminho] = {std::move(conteudo), 200, pedaco, intervalo};
}

void Publicacao::atrasa(std::chrono::milliseconds atraso) {
    std::lock_guard trava(mu_);
    atraso_ = atraso;
}

int Publicacao::pedidos(const std::string& caminho) const {
    std::lock_guard trava(mu_);
    return static_cast<int>(std::count(pedidos_.begin(), pedidos_.end(), caminho));
}

std::vector<std::string> Publicacao::todosOsPedidos() const {
    std::lock_guard trava(mu_);
    return pedidos_;
}

update::Atualizador Publicacao::atualizador(const std::filesystem::path& pasta,
                                            std::vector<unsigned char> chave) const {
    return {.Base = base(),
            .Pasta = pasta.string(),
            .Chave = std::move(chave),
            .Cliente = *net::Cliente::Novo({})};
}

PastaTemporaria::PastaTemporaria() {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char modelo[] = "/tmp/vh-update-XXXXXX";
    caminho = ::mkdtemp(modelo);
}

PastaTemporaria::~PastaTemporaria() {
    std::error_code ec;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(caminho, ec);
}

std::string le(const std::filesystem::path& arquivo) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream s;
    s << entrada.rdbuf();
    return s.str();
}

void grava(const std::filesystem::path& arquivo, const std::string& conteudo) {
    // ofstream does not create folders, so a path such as "dados/mapa.json" needs its parent made
    // first.
    std::filesystem::create_directories(arquivo.parent_path());
    std::ofstream(arquivo, std::ios::binary) << conteudo;
}

}  // namespace vh::teste
