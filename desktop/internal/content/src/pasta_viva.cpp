/*
 * Serves a folder on disk as a content tree. Each lookup opens the folder by name, has the kernel
 * resolve the requested name beneath it, and checks the type of what was opened. The file object
 * then works on its own descriptor, whatever later happens to the name. System errors are turned
 * into the tree's own errors, so a name that leads outside looks like one that does not exist.
 */
#include "pasta_viva.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "vh/descritor.hpp"

namespace vh::content {

using arquivos::Arquivo;
using arquivos::Entrada;
using arquivos::ErrInexistente;
using arquivos::ErrSemPermissao;

namespace {

// Missing files and refused access become fixed errors that callers can recognise with is(); other
// numbers keep only the system's message, with the name in front.
Erro erroDoSistema(int numero, std::string_view nome) {
    switch (numero) {
        case ENOENT:
        case ENOTDIR:
        case EXDEV:  // the name resolves outside the folder
            return Erro(ErrInexistente, nome);
        case EACCES:
        case EPERM:
            return Erro(ErrSemPermissao, nome);
        default:
            return Erro(std::string(nome) + ": " + std::system_category().message(numero));
    }
}

// Lets unique_ptr end a listing with closedir, which also closes the descriptor under it, on every
// way out of entradas.
struct FechaPasta {
    void operator()(DIR* d) const { ::closedir(d); }
};

// An open file or folder with the attributes it had when opened. Size and time do not follow later
// changes while le reads the current bytes, so a file shortened since then ends before tamanho().
class ArquivoVivo final : public Arquivo {
  public:
    ArquivoVivo(Descritor fd, const struct stat& st) : fd_(std::move(fd)), st_(st) {}

    bool pasta() const override { return S_ISDIR(st_.st_mode); }
    std::uint64_t tamanho() const override { return pasta() ? 0 : std::uint64_t(st_.st_size); }
    std::optional<std::time_t> modificado() const override {
        // The epoch stands for "unknown", as archive tools leave it.
        if (st_.st_mtim.tv_sec == 0) return std::nullopt;
        return st_.st_mtim.tv_sec;
    }

    // pread takes its own offset and leaves the descriptor's position alone, so reads do not
    // disturb one another. It may return fewer bytes than asked, and 0 at the end of the file.
    Resultado<std::size_t> le(std::uint64_t deslocamento, std::span<char> destino) const override {
        while (true) {
            const auto n = ::pread(fd_.get(), destino.data(), destino.size(), off_t(deslocamento));
            if (n >= 0) return std::size_t(n);
            if (errno != EINTR) return std::unexpected(erroDoSistema(errno, "leitura"));
        }
    }

    Resultado<std::vector<Entrada>> entradas() const override {
        // The listing gets its own descriptor, so its position is not shared with anyone.
        Descritor copia{::openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        if (!copia) return std::unexpected(erroDoSistema(errno, "pasta"));
        // On success the DIR owns the descriptor and copia gives it up below, to avoid a second
        // close; on failure copia still closes it.
        std::unique_ptr<DIR, FechaPasta> dir{::fdopendir(copia.get())};
        if (!dir) return std::unexpected(erroDoSistema(errno, "pasta"));
        (void)copia.solta();
        std::vector<Entrada> lista;
        errno = 0;
        while (const dirent* e = ::readdir(dir.get())) {
            const std::string_view nome = e->d_name;
            if (nome == "." || nome == "..") continue;
            bool pasta = e->d_type == DT_DIR;
            // Some file systems do not report the type, so the entry itself is examined. A link is
            // not followed and is listed as a non-folder, as is an entry whose check fails.
            if (e->d_type == DT_UNKNOWN) {
                struct stat st {};
                pasta = ::fstatat(::dirfd(dir.get()), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                        S_ISDIR(st.st_mode);
            }
            lista.push_back({std::string(nome), pasta});
        }
        if (errno != 0) return std::unexpected(erroDoSistema(errno, "pasta"));
        return lista;
    }

  private:
    Descritor fd_;
    struct stat st_;
};

// Keeps only the folder's name, with no descriptor or cache between lookups. A folder that does
// not exist is therefore noticed by abre and not on construction.
class PastaViva final : public Arvore {
  public:
    explicit PastaViva(std::string pasta) : pasta_(std::move(pasta)) {}

    Resultado<std::unique_ptr<Arquivo>> abre(std::string_view nome) const override {
        // c_str() ends at the first NUL, so "a\0b" would open "a"; such names count as missing
        // instead.
        if (pasta_.find('\0') != std::string::npos || nome.find('\0') != std::string_view::npos) {
            return std::unexpected(Erro(ErrInexistente, nome));
        }
        // The folder is opened by its name on each lookup, so a folder replaced on disk is seen.
        Descritor raiz{::open(pasta_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
        if (!raiz) return std::unexpected(erroDoSistema(errno, nome));

        // RESOLVE_BENEATH refuses absolute names, so "/js/app.js" is looked up as "js/app.js", and
        // "/" becomes ".", the folder itself.
        while (nome.starts_with('/'))
            nome.remove_prefix(1);
        const std::string relativo = nome.empty() ? "." : std::string(nome);
        open_how como{};
        // Non-blocking, so a FIFO placed in the folder cannot hold a worker thread.
        como.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        como.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        long fd = -1;
        // EAGAIN: a rename raced with the lookup; the kernel asks for another try.
        for (int tentativa = 0; tentativa < 8; ++tentativa) {
            fd = ::syscall(SYS_openat2, raiz.get(), relativo.c_str(), &como, sizeof como);
            // Other errors end the loop at once; after eight tries a repeated EAGAIN is reported
            // too, so a busy folder cannot hold the request for good.
            if (fd >= 0 || (errno != EAGAIN && errno != EINTR)) break;
        }
        if (fd < 0) return std::unexpected(erroDoSistema(errno, nome));
        Descritor arquivo{int(fd)};

        struct stat st {};
        // Asked of the descriptor and not of the name, so the type checked belongs to the very
        // file that will be read.
        if (::fstat(arquivo.get(), &st) != 0) return std::unexpected(erroDoSistema(errno, nome));
        // Devices, sockets and pipes are not content.
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
            return std::unexpected(Erro(ErrInexistente, nome));
        }
        return std::make_unique<ArquivoVivo>(std::move(arquivo), st);
    }

  private:
    std::string pasta_;
};

}  // namespace

std::shared_ptr<const Arvore> pastaViva(std::string pasta) {
    return std::make_shared<PastaViva>(std::move(pasta));
}

}  // namespace vh::content
