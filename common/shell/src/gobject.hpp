#pragma once

#include <glib-object.h>

#include <memory>

namespace vh::shell {

struct SoltaGObject {
    void operator()(gpointer objeto) const { g_object_unref(objeto); }
};

// Owns one reference to a GObject.
template <class T>
using GRef = std::unique_ptr<T, SoltaGObject>;

template <class T>
GRef<T> novaRef(T* objeto) {
    g_object_ref(objeto);
    return GRef<T>(objeto);
}

}  // namespace vh::shell
