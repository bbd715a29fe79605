/*
 * Starts a program as a child process that shares this one's environment, and tells whether a path
 * names something other than a folder.
 */
#include "processo.hpp"

#include <spawn.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>

extern char** environ;

namespace vh::launcher {

namespace {

struct Acoes {
    posix_spawn_file_actions_t a;
    Acoes() { posix_spawn_file_actions_init(&a); }
    ~Acoes() { posix_spawn_file_actions_destroy(&a); }
    Acoes(const Acoes&) = delete;
    Acoes& operator=(const Acoes&) = delete;
};

}  // namespace

Resultado<void> iniciaProcesso(const std::string& programa,
                               const std::vector<std::string>& argumentos,
                               const std::string& pasta) {
    Acoes acoes;
    // The folder changes in the child only, before the exec, so a relative programa would be
    // looked up from pasta.
    if (int e = posix_spawn_file_actions_addchdir_np(&acoes.a, pasta.c_str()); e != 0) {
        return std::unexpected(Erro(programa + ": " + std::strerror(e)));
    }
    std::vector<char*> argv;
    std::string nome = programa;
    argv.push_back(nome.data());
    // argv needs writable characters, hence the copies. The vector must not grow once its pointers
    // are taken, or they would dangle.
    std::vector<std::string> copias = argumentos;
    for (auto& a : copias)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t filho = 0;
    // glibc reports a failed exec (missing file, no permission) as posix_spawn's own result.
    if (int e = posix_spawn(&filho, programa.c_str(), &acoes.a, nullptr, argv.data(), environ);
        e != 0) {
        return std::unexpected(Erro(programa + ": " + std::strerror(e)));
    }
    return {};
}

bool existe(const std::string& caminho) {
    struct stat info {};
    // stat follows symbolic links, so a dangling one counts as missing.
    return !caminho.empty() && ::stat(caminho.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace vh::launcher
