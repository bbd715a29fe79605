#pragma once

#include <cstdio>
#include <memory>

// Owning handles for the C libraries' objects, each freed by its library's own function.
namespace vh {

template <class T, auto solta>
struct Soltador {
    void operator()(T* p) const { solta(p); }
};

// Owns a `T*` and frees it with `solta` when it goes away.
template <class T, auto solta>
using Dono = std::unique_ptr<T, Soltador<T, solta>>;

// A stdio stream, closed when it goes away; close it by hand (`fclose(a.release())`) when the
// outcome of the close matters, as it does after writing.
using ArquivoC = Dono<std::FILE, ::fclose>;

}  // namespace vh
