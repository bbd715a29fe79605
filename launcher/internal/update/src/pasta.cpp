/*
 * Opens and inspects names below the update folder while keeping each lookup inside it and off
 * symbolic links. Pasta::abre takes one descriptor of the folder, and later lookups start from it
 * instead of the path text. abreArquivo resolves a whole path in one openat2 call; pastaDe and
 * info walk the parents with caminha to get the holding folder. erroNaPasta turns system errors
 * into messages and marks links with ErrLink.
 */
#include "pasta.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vh::update {

const ErroFixo ErrLink{"link simbólico na pasta de atualização"};

namespace {

// RESOLVE_BENEATH alone would still follow a link whose target stays inside the folder; the other
// flags refuse those as well.
constexpr std::uint64_t kResolucao = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;

long abreBeneath(int raiz, const std::string& nome, std::uint64_t flags, mode_t modo) {
    open_how como{};
    // RESOLVE_NO_SYMLINKS covers the last name too (O_NOFOLLOW would open a link itself).
    como.flags = flags | O_CLOEXEC;
    // Unlike open, openat2 fails with EINVAL when a mode comes without a flag that creates a file.
    como.mode = (flags & O_CREAT) ? modo : 0;
    como.resolve = kResolucao;
    long fd = -1;
    // EAGAIN: a rename raced with the lookup; the kernel asks for another try.
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        // After eight interrupted tries the caller gets -1, with errno still telling why.
        fd = ::syscall(SYS_openat2, raiz, nome.c_str(), &como, sizeof como);
        if (fd >= 0 || (errno != EAGAIN && errno != EINTR)) break;
    }
    return fd;
}

}  // namespace

Erro erroNaPasta(int erro, std::string_view acao, std::string_view caminho) {
    // ELOOP is what the kernel says for a link it was told not to follow; EXDEV for a name
    // that would leave the folder.
    if (erro == ELOOP || erro == EXDEV) return Erro(ErrLink, std::string(caminho));
    return Erro(std::string(acao) + " " + std::string(caminho) + ": " + std::strerror(erro));
}

// A path that ends in "/" gives an empty name.
std::string_view nomeDe(std::string_view caminho) {
    const auto barra = caminho.rfind('/');
    return barra == std::string_view::npos ? caminho : caminho.substr(barra + 1);
}

Resultado<Pasta> Pasta::abre(const std::filesystem::path& caminho) {
    std::error_code ec;
    std::filesystem::create_directories(caminho, ec);
    if (ec) return std::unexpected(Erro("criar " + caminho.string() + ": " + ec.message()));
    // O_PATH yields a handle that serves as a starting point for lookups and needs no read
    // permission on the folder.
    Descritor raiz{::open(caminho.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (!raiz)
        return std::unexpected(Erro("abrir " + caminho.string() + ": " + std::strerror(errno)));
    return Pasta(caminho, std::move(raiz));
}

// Walks to the folder that holds `caminho`, one name at a time; on failure, the step's errno,
// what it did and the path up to it.
namespace {

struct Passo {
    Descritor pasta;
    int erro = 0;
    const char* acao = "";
    std::string ate;
};

// The last name is neither opened nor created: for "a/b/c" the loop opens "a", then "b", and stops
// with "c" left in `resto`.
Passo caminha(int raiz, std::string_view caminho, bool cria) {
    // A duplicate, so the result can be closed without closing the root, even when the path has no
    // "/".
    Passo p{.pasta = Descritor{::fcntl(raiz, F_DUPFD_CLOEXEC, 0)}, .ate = "."};
    if (!p.pasta) return {.pasta = {}, .erro = errno, .acao = "abrir", .ate = "."};
    p.ate.clear();
    std::string_view resto = caminho;
    for (auto barra = resto.find('/'); barra != std::string_view::npos; barra = resto.find('/')) {
        const std::string parte(resto.substr(0, barra));
        resto.remove_prefix(barra + 1);
        p.ate += p.ate.empty() ? parte : "/" + parte;
        // An existing name is accepted whatever it is; the open below then refuses it if it is a
        // link or not a folder.
        if (cria && ::mkdirat(p.pasta.get(), parte.c_str(), 0755) != 0 && errno != EEXIST) {
            return {.pasta = {}, .erro = errno, .acao = "criar", .ate = p.ate};
        }
        const long fd = abreBeneath(p.pasta.get(), parte, O_PATH | O_DIRECTORY, 0);
        if (fd < 0) return {.pasta = {}, .erro = errno, .acao = "abrir", .ate = p.ate};
        p.pasta = Descritor(int(fd));
    }
    return p;
}

}  // namespace

Resultado<Descritor> Pasta::pastaDe(std::string_view caminho, bool cria) const {
    auto p = caminha(raiz_.get(), caminho, cria);
    if (p.erro != 0) return std::unexpected(erroNaPasta(p.erro, p.acao, p.ate));
    return std::move(p.pasta);
}

Resultado<Descritor> Pasta::abreArquivo(std::string_view caminho, int flags, mode_t modo) const {
    const long fd = abreBeneath(raiz_.get(), std::string(caminho), std::uint64_t(flags), modo);
    if (fd < 0) return std::unexpected(erroNaPasta(errno, "abrir", caminho));
    return Descritor(int(fd));
}

Resultado<std::optional<struct stat>> Pasta::info(std::string_view caminho) const {
    auto p = caminha(raiz_.get(), caminho, false);
    // With a parent missing, or a plain file in its place, nothing can lie at the path: that is an
    // answer, not an error.
    if (p.erro == ENOENT || p.erro == ENOTDIR) return std::nullopt;
    if (p.erro != 0) return std::unexpected(erroNaPasta(p.erro, p.acao, p.ate));
    struct stat st {};
    const std::string nome(nomeDe(caminho));
    // The parents are already resolved, so only the last name can still be a link. Not following
    // it returns the link's own status, which the S_ISLNK test needs.
    if (::fstatat(p.pasta.get(), nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::unexpected(erroNaPasta(errno, "ler", caminho));
    }
    if (S_ISLNK(st.st_mode)) return std::unexpected(Erro(ErrLink, std::string(caminho)));
    return st;
}

}  // namespace vh::update
