/*
 * Carries out the page's two requests: "pronto" updates the client and reports progress, "jogar"
 * starts the chosen client and then closes the window. tarefa gives each request a thread, so the
 * event handlers return without waiting for the work. A run publishes its choice in `principal`
 * and then clears `rodando`; joga goes ahead only with a path set and no run active. encerra
 * refuses new tasks, signals the current ones and joins them.
 */
#include "launcher.hpp"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <filesystem>
#include <optional>

#include "processo.hpp"
#include "vh/log.hpp"

namespace vh::launcher {

namespace {

const char* const kOfflineAnterior =
    "Sem conexão com a atualização: dá para jogar a versão instalada.";
const char* const kOfflineInstalado = "Atualização indisponível; usando o cliente instalado.";
const char* const kErroSeguranca =
    "A atualização publicada não passou na verificação de segurança. Tente mais tarde.";
const char* const kErroConexao =
    "Não foi possível conectar ao servidor. Verifique sua internet e tente de novo.";
const char* const kErroAbrir = "Não foi possível abrir o jogo. Tente de novo.";

// Sleeps, unless the stop comes first; true when the time passed.
bool dorme(std::stop_token parada, std::chrono::milliseconds tempo) {
    std::mutex mu;
    std::condition_variable_any cv;
    std::unique_lock trava(mu);
    return !cv.wait_for(trava, parada, tempo, [] { return false; });
}

}  // namespace

std::string paraJson(const Progresso& p) {
    return nlohmann::json{
        {"fase", p.Fase}, {"texto", p.Texto}, {"feito", p.Feito}, {"total", p.Total}}
        .dump();
}

// `principal` starts as a pointer to an empty string, not as null, so joga can read it before any
// run has finished.
launcher::launcher(std::string servidor_, std::string instalado_, update::Atualizador at_)
    : servidor(std::move(servidor_)),
      instalado(std::move(instalado_)),
      at(std::move(at_)),
      principal(std::make_shared<const std::string>()) {}

launcher::~launcher() {
    encerra();
}

void launcher::inicia(shell::Contexto& janela) {
    // The handle is stored before subscribing, so an event that arrives at once already finds
    // `ctx` set.
    inicia(janela.remoto());
    janela.assina("pronto", [this](const std::string&) { aoPronto(); });
    janela.assina("jogar", [this](const std::string&) { aoJogar(); });
}

void launcher::inicia(std::shared_ptr<shell::Remoto> remoto) {
    ctx = std::move(remoto);
}

template <class F>
void launcher::tarefa(F&& f) {
    // encerra takes the same lock, so a task is either in the list it joins or never started.
    std::lock_guard trava(mu_);
    if (fim_.stop_requested()) return;
    // The jthread's own token is ignored: tasks share the one from `fim_`, and a single request
    // reaches them all.
    tarefas_.emplace_back([this, f = std::forward<F>(f)](std::stop_token) { f(fim_.get_token()); });
}

// A second call, such as the destructor's after the window closed, finds an empty list. It must
// not be called from a task, which would then join itself.
void launcher::encerra() {
    std::vector<std::jthread> tarefas;
    {
        std::lock_guard trava(mu_);
        fim_.request_stop();
        tarefas.swap(tarefas_);
    }
    // Joined outside the lock, so an event that comes in meanwhile can enter tarefa and be turned
    // away.
    tarefas.clear();  // joins
}

void launcher::aoPronto() {
    bool parado = false;
    // The exchange succeeds for one caller, so a second "pronto" during a run changes nothing.
    if (!rodando.compare_exchange_strong(parado, true)) return;
    principal.store(std::make_shared<const std::string>());
    tarefa([this](std::stop_token parada) { executa(parada); });
}

void launcher::aoJogar() {
    tarefa([this](std::stop_token parada) { joga(parada); });
}

void launcher::emite(const Progresso& p) {
    if (ctx) ctx->emite("progresso", "[" + paraJson(p) + "]");
}

void launcher::executa(std::stop_token parada) {
    const update::Contexto contexto{parada, std::chrono::steady_clock::now() + kPrazoDaAtualizacao};
    // The message that ends the run goes out last, once "jogar" and a retry would be acted on:
    // sent earlier, a quick click could arrive while the run still counts as running.
    std::optional<Progresso> final;
    auto m = at.Atualiza(contexto, [&](std::string_view fase, std::string_view texto,
                                       std::int64_t feito, std::int64_t total) {
        Progresso p{std::string(fase), std::string(texto), feito, total};
        if (p.Fase == "pronto") {
            final = std::move(p);
        } else {
            emite(p);
        }
    });
    // Order of choice: the main file of the new manifest, a client already present in the update
    // folder, the installed one. With none of them it stays empty, and joga then does nothing.
    std::string escolhido;
    if (m) {
        escolhido = (std::filesystem::path(at.Pasta) / m->Principal).string();
    } else if (const auto anterior = (std::filesystem::path(at.Pasta) / "Vellumhold").string();
               existe(anterior)) {
        loga("atualizacao: " + m.error().texto());
        final = Progresso{"offline", kOfflineAnterior};
        escolhido = anterior;
    } else if (!existe(instalado)) {
        loga("atualizacao sem jogo instalado: " + m.error().texto());
        // Asked only when there is no client to fall back on; errors other than these two show the
        // connection message.
        const bool manifesto =
            m.error().is(update::ErrAssinatura) || m.error().is(update::ErrManifesto);
        final = Progresso{"erro", manifesto ? kErroSeguranca : kErroConexao};
    } else {
        final = Progresso{"offline", kOfflineInstalado};
        escolhido = instalado;
    }
    // The path goes in before the flag is cleared. The other way round, a click between the two
    // stores would find an empty path and be dropped without a message.
    principal.store(std::make_shared<const std::string>(std::move(escolhido)));
    rodando.store(false);
    if (final) emite(*final);
}

void launcher::joga(std::stop_token parada) {
    // Loaded once: the shared pointer keeps this string alive even if a new run replaces
    // `principal` meanwhile.
    const auto caminho = principal.load();
    if (caminho->empty() || rodando.load()) return;
    if (auto ok = iniciaProcesso(*caminho, {"--servidor", servidor}, at.Pasta); !ok) {
        loga("abrir o jogo: " + ok.error().texto());
        // The window stays open after a failed start, so the player can read the message and click
        // again.
        emite({"erro", kErroAbrir});
        return;
    }
    // Long enough for the click sound to finish before the window goes.
    if (dorme(parada, kEsperaAoAbrir) && ctx) ctx->sai();
}

}  // namespace vh::launcher
