/*
 * Runs a throwaway D-Bus bus and a gnome-keyring-daemon as child processes, so tests can use a
 * Secret Service apart from the user's own. inicia() comes first: it makes the folder, starts the
 * bus, reads the address the bus prints, and only then starts the keyring daemon, whose
 * environment carries that address. The methods that speak D-Bus each open their own connection to
 * the stored address and close it on return, while secretTool() reaches the same bus through the
 * environment. Failures of the child processes and of D-Bus calls come back as Resultado errors
 * with a text.
 */
#include "chaveiro_privado.hpp"

#include <gio/gio.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>

namespace vh::secure::teste {

namespace {

using namespace std::chrono_literals;

// Bounds the wait for the bus address and, separately, each wait for the keyring daemon to appear
// or vanish.
constexpr auto kPrazo = 15s;  // generous: two cores shared by parallel test runs

// Runs in the child between fork and exec: if the test process dies, so does the daemon.
void morreComOPai(gpointer) {
    // The setting survives an ordinary exec, so it can be made here on the daemon's behalf. The
    // kernel ties it to the thread that forked, not to the whole test process.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Closes its descriptor at the end of the scope; a negative value means there is nothing to close.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};

// The pointers borrow the strings' storage, so `textos` must outlive the result and stay unchanged
// while it is used. The closing null is the terminator that argv and envp arrays need.
std::vector<char*> ponteiros(std::vector<std::string>& textos) {
    std::vector<char*> saida;
    for (auto& texto : textos)
        saida.push_back(texto.data());
    saida.push_back(nullptr);
    return saida;
}

// Starts `argv` with the given environment; the pipes asked for come back in `entrada`/`saida`.
Resultado<Processo> lanca(std::vector<std::string> argv, std::vector<std::string> ambiente,
                          int* entrada, int* saida) {
    auto args = ponteiros(argv);
    auto env = ponteiros(ambiente);
    GPid pid = 0;
    g_autoptr(GError) erro = nullptr;
    // Without DO_NOT_REAP_CHILD, GLib would fork through an intermediate process and reap the
    // child itself; para() could then not wait for it. Standard output goes to /dev/null only when
    // no pipe was asked for, since the two exclude each other.
    const auto opcoes = static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_SEARCH_PATH |
                                                 G_SPAWN_STDERR_TO_DEV_NULL |
                                                 (saida ? 0 : G_SPAWN_STDOUT_TO_DEV_NULL));
    if (!g_spawn_async_with_pipes(nullptr, args.data(), env.data(), opcoes, morreComOPai, nullptr,
                                  &pid, entrada, saida, nullptr, &erro)) {
        return std::unexpected(Erro(std::string("iniciar ") + argv[0] + ": " + erro->message));
    }
    // From here the Processo owns the pid, and its destructor stops and reaps the child.
    return Processo(pid);
}

// The first line the process writes, within the deadline.
Resultado<std::string> primeiraLinha(int fd) {
    std::string linha;
    const auto limite = std::chrono::steady_clock::now() + kPrazo;
    while (linha.find('\n') == std::string::npos) {
        // Worked out again on each turn, so output arriving in pieces cannot stretch the deadline:
        // if the first piece takes 4 s, the next poll gets about 11000 ms, not 15000.
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            limite - std::chrono::steady_clock::now());
        pollfd espera{fd, POLLIN, 0};
        // The remaining time is tested first because poll takes a negative timeout as "wait for
        // ever". A timeout and a poll error end the same way.
        if (resta.count() <= 0 || poll(&espera, 1, static_cast<int>(resta.count())) <= 0) {
            return std::unexpected(Erro("dbus-daemon nao deu seu endereco"));
        }
        char bloco[256];
        const auto lidos = read(fd, bloco, sizeof bloco);
        // Zero is end of file, meaning the process closed its output before finishing a line; a
        // negative count is a read error.
        if (lidos <= 0) return std::unexpected(Erro("dbus-daemon terminou sem endereco"));
        linha.append(bloco, static_cast<std::size_t>(lidos));
    }
    return linha.substr(0, linha.find('\n'));
}

// Closes the connection before dropping the reference, so the bus sees the client leave at once.
// unique_ptr does not call this for a null connection.
struct FechaConexao {
    void operator()(GDBusConnection* conexao) const {
        g_dbus_connection_close_sync(conexao, nullptr, nullptr);
        g_object_unref(conexao);
    }
};
using Conexao = std::unique_ptr<GDBusConnection, FechaConexao>;

// Opens a fresh connection instead of GLib's shared session bus, which would be looked up from the
// test process's own environment. MESSAGE_BUS_CONNECTION makes GLib send the Hello call that a bus
// expects before other traffic.
Resultado<Conexao> conecta(const std::string& endereco) {
    g_autoptr(GError) erro = nullptr;
    Conexao conexao(g_dbus_connection_new_for_address_sync(
        endereco.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &erro));
    if (!conexao) return std::unexpected(Erro(erro->message));
    return conexao;
}

constexpr const char* kLogin = "/org/freedesktop/secrets/collection/login";
// Used twice: iniciaDaemon() creates or unlocks the login keyring with it, and desbloqueia() must
// present the same one.
constexpr std::string_view kSenha = "senha-de-teste";

struct SoltaVariante {
    void operator()(GVariant* v) const { g_variant_unref(v); }
};
using Variante = std::unique_ptr<GVariant, SoltaVariante>;

// A call to the Secret Service; the reply, or the D-Bus error as text.
Resultado<Variante> chama(GDBusConnection* conexao, const char* interface, const char* metodo,
                          GVariant* parametros, const char* tipo,
                          const char* objeto = "/org/freedesktop/secrets") {
    g_autoptr(GError) erro = nullptr;
    // The call consumes `parametros` when it is a floating variant, as g_variant_new returns, so
    // callers don't release it. A reply whose type differs from `tipo` is reported as an error
    // too.
    Variante resposta(g_dbus_connection_call_sync(
        conexao, "org.freedesktop.secrets", objeto, interface, metodo, parametros,
        G_VARIANT_TYPE(tipo), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &erro));
    if (!resposta) return std::unexpected(Erro(std::string(metodo) + ": " + erro->message));
    return resposta;
}

// The login collection is listed by the service (it exists once the daemon has unlocked it).
bool loginListado(GDBusConnection* conexao) {
    g_autoptr(GVariant) resposta = g_dbus_connection_call_sync(
        conexao, "org.freedesktop.secrets", "/org/freedesktop/secrets",
        "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.freedesktop.Secret.Service", "Collections"),
        G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    // An absent service, a timeout or an error reply all count as "not listed", which lets
    // espera() poll through them in both directions.
    if (!resposta) return false;
    g_autoptr(GVariant) valor = nullptr;
    g_variant_get(resposta, "(v)", &valor);
    // Only the array is allocated; the path strings belong to `valor`, so g_autofree is enough and
    // `valor` has to stay alive during the loop.
    g_autofree const char** caminhos = g_variant_get_objv(valor, nullptr);
    for (auto c = caminhos; c && *c; ++c) {
        if (std::string_view(*c) == kLogin) return true;
    }
    return false;
}

}  // namespace

// Stops the process held so far before taking the new one. The source is left with -1, so just one
// object signals and reaps a given pid.
Processo& Processo::operator=(Processo&& outro) noexcept {
    if (this != &outro) {
        para();
        pid_ = std::exchange(outro.pid_, -1);
    }
    return *this;
}

void Processo::para() {
    // Makes repeated calls harmless, and keeps kill away from 0 and -1, which address the caller's
    // process group and every process it may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const auto limite = std::chrono::steady_clock::now() + 5s;
    int status = 0;
    // WNOHANG gives 0 while the child still runs. Its pid (now reaped) or -1 (nothing to wait for)
    // ends the loop.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limite) {
            kill(pid_, SIGKILL);
            // SIGKILL cannot be ignored, so this blocking wait is there to reap the child and
            // leave no zombie.
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    // Once reaped, the number may be given to another process, so it must not be signalled again.
    pid_ = -1;
}

std::vector<std::string> ChaveiroPrivado::ambiente() const {
    g_auto(GStrv) env = g_get_environ();
    // Point every per-user folder into ours, and drop anything that names the user's session.
    for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "GNOME_KEYRING_CONTROL", "SSH_AUTH_SOCK",
                             "DBUS_SESSION_BUS_ADDRESS"}) {
        env = g_environ_unsetenv(env, nome);
    }
    for (const auto& [nome, sub] :
         {std::pair{"HOME", "home"}, std::pair{"XDG_DATA_HOME", "dados"},
          std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_CACHE_HOME", "cache"},
          std::pair{"XDG_RUNTIME_DIR", "run"}}) {
        env = g_environ_setenv(env, nome, (pasta_ / sub).c_str(), TRUE);
    }
    // Empty while the bus itself is being started; children started later get the private address
    // in place of the one removed above.
    if (!endereco_.empty()) {
        env = g_environ_setenv(env, "DBUS_SESSION_BUS_ADDRESS", endereco_.c_str(), TRUE);
    }
    // Copies the entries into strings before `env` is freed at return.
    return {env, env + g_strv_length(env)};
}

Resultado<void> ChaveiroPrivado::inicia() {
    g_autoptr(GError) erro = nullptr;
    g_autofree char* pasta = g_dir_make_tmp("vh-chaveiro-XXXXXX", &erro);
    if (!pasta) return std::unexpected(Erro(erro->message));
    // Set before the steps that can fail, so the destructor removes the folder even after a
    // partial start.
    pasta_ = pasta;
    for (const char* sub : {"home", "dados", "config", "cache", "run"}) {
        std::filesystem::create_directory(pasta_ / sub);
    }
    // XDG_RUNTIME_DIR is expected to be accessible to its owner alone.
    std::filesystem::permissions(pasta_ / "run", std::filesystem::perms::owner_all);

    // Our own configuration: a socket in our folder and no service activation, so nothing but
    // the daemons started here can ever answer on this bus.
    const auto conf = pasta_ / "barramento.conf";
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before dbus-daemon reads it.
    std::ofstream(conf) << "<busconfig><type>session</type>"
                        << "<listen>unix:path=" << (pasta_ / "bus").string() << "</listen>"
                        << "<auth>EXTERNAL</auth><policy context=\"default\">"
                        << "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                        << "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";

    int saida = -1;
    auto barramento =
        lanca({"dbus-daemon", "--config-file=" + conf.string(), "--print-address=1", "--nofork"},
              ambiente(), nullptr, &saida);
    if (!barramento) return falha(barramento);
    barramento_ = std::move(*barramento);
    Fd fdSaida{saida};
    auto endereco = primeiraLinha(saida);
    if (!endereco) return falha(endereco);
    // Must be set before iniciaDaemon(), because ambiente() and espera() both read it.
    endereco_ = *endereco;

    return iniciaDaemon();
}

Resultado<void> ChaveiroPrivado::iniciaDaemon() {
    // --unlock reads the login password on standard input until end of file, creates the login
    // keyring with it when there is none and unlocks it.
    int entrada = -1;
    auto chaveiro =
        lanca({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
              ambiente(), &entrada, nullptr);
    if (!chaveiro) return falha(chaveiro);
    chaveiro_ = std::move(*chaveiro);
    {
        // The inner block closes the pipe before the wait below. Left open, it would deny the
        // daemon its end of file, and the login collection would not appear.
        Fd fdEntrada{entrada};
        if (write(entrada, kSenha.data(), kSenha.size()) != static_cast<ssize_t>(kSenha.size())) {
            return std::unexpected(Erro("gnome-keyring-daemon nao leu a senha"));
        }
    }
    return espera(true, "gnome-keyring-daemon nao publicou a colecao login");
}

Resultado<void> ChaveiroPrivado::paraDaemon() {
    chaveiro_.para();
    // The process is already reaped here, but the bus may take a moment longer to notice that the
    // connection is gone.
    return espera(false, "o barramento ainda mostra o gnome-keyring-daemon");
}

// Waits until the service lists the login collection (or, with `presente` false, no longer
// answers at all).
Resultado<void> ChaveiroPrivado::espera(bool presente, const char* aviso) {
    auto conexao = conecta(endereco_);
    if (!conexao) return falha(conexao);
    const auto limite = std::chrono::steady_clock::now() + kPrazo;
    // Each check may itself block for up to 2 s and the deadline is looked at between checks, so
    // the wait can run a little past kPrazo.
    while (loginListado(conexao->get()) != presente) {
        if (std::chrono::steady_clock::now() > limite) return std::unexpected(Erro(aviso));
        std::this_thread::sleep_for(20ms);
    }
    return {};
}

// The keyring daemon goes before the bus it is connected to, and the folder last, when neither can
// still write there. The error_code overload keeps a failed removal from throwing out of the
// destructor.
ChaveiroPrivado::~ChaveiroPrivado() {
    chaveiro_.para();
    barramento_.para();
    if (!pasta_.empty()) {
        std::error_code ignorado;
        std::filesystem::remove_all(pasta_, ignorado);
    }
}

Resultado<void> ChaveiroPrivado::bloqueia() {
    auto conexao = conecta(endereco_);
    if (!conexao) return falha(conexao);
    const char* caminhos[] = {kLogin};
    // Success means the service answered; the locked paths and the prompt path in the reply are
    // not read.
    auto resposta = chama(conexao->get(), "org.freedesktop.Secret.Service", "Lock",
                          g_variant_new("(@ao)", g_variant_new_objv(caminhos, 1)), "(aoo)");
    if (!resposta) return falha(resposta);
    return {};
}

Resultado<void> ChaveiroPrivado::desbloqueia() {
    auto conexao = conecta(endereco_);
    if (!conexao) return falha(conexao);
    // gnome-keyring's own unlock-by-password call, the one its PAM module uses; it wants the
    // password as a secret of a (plain) session on the same connection.
    auto sessao = chama(conexao->get(), "org.freedesktop.Secret.Service", "OpenSession",
                        g_variant_new("(sv)", "plain", g_variant_new_string("")), "(vo)");
    if (!sessao) return falha(sessao);
    const char* caminhoSessao = nullptr;
    g_autoptr(GVariant) saida = nullptr;
    // `&o` borrows the path from the reply, so `sessao` must live until the last use of
    // `caminhoSessao`; `saida` receives a reference of its own.
    g_variant_get(sessao->get(), "(v&o)", &saida, &caminhoSessao);
    GVariant* senha =
        g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, kSenha.data(), kSenha.size(), 1);
    // A plain session does not encrypt the secret, so its parameters field is an empty byte array.
    GVariant* parametros = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, nullptr, 0, 1);
    auto resposta = chama(
        conexao->get(), "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
        "UnlockWithMasterPassword",
        g_variant_new("(o(o@ay@ays))", kLogin, caminhoSessao, parametros, senha, "text/plain"),
        "()");
    if (!resposta) return falha(resposta);
    return {};
}

Resultado<std::size_t> ChaveiroPrivado::itensNoLogin(const std::string& servico,
                                                     const std::string& conta) {
    auto conexao = conecta(endereco_);
    if (!conexao) return falha(conexao);
    GVariantBuilder atributos;
    g_variant_builder_init(&atributos, G_VARIANT_TYPE("a{ss}"));
    // The search matches items carrying both attributes, so these names must be the ones the items
    // were stored under.
    g_variant_builder_add(&atributos, "{ss}", "service", servico.c_str());
    g_variant_builder_add(&atributos, "{ss}", "username", conta.c_str());
    auto resposta = chama(conexao->get(), "org.freedesktop.Secret.Collection", "SearchItems",
                          g_variant_new("(a{ss})", &atributos), "(ao)", kLogin);
    if (!resposta) return falha(resposta);
    // The reply is a tuple holding one array of paths; its length is the count, and no match gives
    // 0.
    g_autoptr(GVariant) itens = g_variant_get_child_value(resposta->get(), 0);
    return g_variant_n_children(itens);
}

Resultado<std::string> ChaveiroPrivado::secretTool(const std::vector<std::string>& args,
                                                   const std::string& entrada) {
    std::vector<std::string> argv{"secret-tool"};
    argv.insert(argv.end(), args.begin(), args.end());
    auto env = ambiente();
    auto envp = ponteiros(env);
    auto argp = ponteiros(argv);
    // Standard error is merged into standard output, so the failure text below can show the tool's
    // own message; on success the returned text would include any warnings as well.
    g_autoptr(GSubprocessLauncher) lancador =
        g_subprocess_launcher_new(static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDIN_PIPE |
                                                                G_SUBPROCESS_FLAGS_STDOUT_PIPE |
                                                                G_SUBPROCESS_FLAGS_STDERR_MERGE));
    g_subprocess_launcher_set_environ(lancador, envp.data());
    g_autoptr(GError) erro = nullptr;
    g_autoptr(GSubprocess) processo = g_subprocess_launcher_spawnv(lancador, argp.data(), &erro);
    if (!processo) return std::unexpected(Erro(erro->message));
    g_autofree char* saida = nullptr;
    // Feeds the input, closes it and collects the output together, so neither side stalls on a
    // full pipe, then waits for the process to end.
    if (!g_subprocess_communicate_utf8(processo, entrada.c_str(), nullptr, &saida, nullptr,
                                       &erro)) {
        return std::unexpected(Erro(erro->message));
    }
    const std::string texto = saida ? saida : "";
    // The exit status has meaning only after a normal exit, so death by a signal is tested first.
    if (!g_subprocess_get_if_exited(processo) || g_subprocess_get_exit_status(processo) != 0) {
        return std::unexpected(Erro("secret-tool falhou: " + texto));
    }
    return texto;
}

}  // namespace vh::secure::teste
