// The keyring over the freedesktop Secret Service (gnome-keyring, KeePassXC…) through libsecret.
#include <gio/gio.h>
#include <libsecret/secret.h>

#include <string_view>

#include "secure/chaveiro.hpp"

namespace vh::secure {

const ErroFixo ErrNaoEncontrado{"segredo nao encontrado no chaveiro"};

namespace {

constexpr std::string_view kColecaoLogin = "/org/freedesktop/secrets/collection/login";

// Items are matched by these two attributes only (no schema name), so an entry written by
// another tool under the same service and account is the same entry.
const SecretSchema kEsquema = {"org.vellumhold.Sessao",
                               SECRET_SCHEMA_DONT_MATCH_NAME,
                               {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                {"username", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                               0,
                               nullptr,
                               nullptr,
                               nullptr,
                               nullptr,
                               nullptr,
                               nullptr,
                               nullptr};

Erro erroDe(const GError* erro) {
    return Erro(erro ? erro->message : "falha desconhecida");
}

// A list of GObjects as libsecret hands them over: the list and a reference to each element.
struct LiberaLista {
    void operator()(GList* lista) const { g_list_free_full(lista, g_object_unref); }
};
using Lista = std::unique_ptr<GList, LiberaLista>;

struct Solta {
    void operator()(gpointer objeto) const { g_object_unref(objeto); }
};
template <class T>
using Ref = std::unique_ptr<T, Solta>;

// Makes a private main context the thread's default for the life of one call, so whatever the
// D-Bus objects attach to a context stays off the program's main loop and dies with the call.
class ContextoProprio {
  public:
    ContextoProprio() : contexto_(g_main_context_new()) {
        g_main_context_push_thread_default(contexto_);
    }
    ~ContextoProprio() {
        // Released D-Bus objects still have their signal subscriptions' clean-up queued here.
        while (g_main_context_iteration(contexto_, FALSE)) {
        }
        g_main_context_pop_thread_default(contexto_);
        g_main_context_unref(contexto_);
    }
    ContextoProprio(const ContextoProprio&) = delete;
    ContextoProprio& operator=(const ContextoProprio&) = delete;

  private:
    GMainContext* contexto_;
};

// The login collection among those the service listed, or null.
Ref<SecretCollection> colecaoLogin(SecretService* servico) {
    Lista colecoes(secret_service_get_collections(servico));
    for (GList* i = colecoes.get(); i; i = i->next) {
        if (g_dbus_proxy_get_object_path(G_DBUS_PROXY(i->data)) == kColecaoLogin) {
            return Ref<SecretCollection>(SECRET_COLLECTION(g_object_ref(i->data)));
        }
    }
    return nullptr;
}

// One call's conversation with the Secret Service: a service object and the collection that
// holds our entries, both released before the context they were made in.
class Conversa {
  public:
    Resultado<void> abre() {
        g_autoptr(GError) erro = nullptr;
        // A service object of our own rather than libsecret's shared one: the collections and
        // their lock state are read fresh for every call instead of being kept up to date by
        // signals that a worker thread never dispatches.
        servico_.reset(secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE,
                                                nullptr, &erro));
        if (!servico_) return std::unexpected(erroDe(erro));
        // Without an owner of the service's name (no keyring daemon, none to start) the proxy
        // has no properties, and libsecret would only complain about it on the terminal.
        g_autoptr(GVariant) colecoes =
            g_dbus_proxy_get_cached_property(G_DBUS_PROXY(servico_.get()), "Collections");
        if (!colecoes) return std::unexpected(Erro("nenhum servico de segredos na sessao"));
        if (!secret_service_load_collections_sync(servico_.get(), nullptr, &erro)) {
            return std::unexpected(erroDe(erro));
        }
        // The login collection when the service has one, else whatever "default" points to.
        colecao_ = colecaoLogin(servico_.get());
        if (!colecao_) {
            colecao_.reset(secret_collection_for_alias_sync(
                servico_.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &erro));
            if (erro) return std::unexpected(erroDe(erro));
            if (!colecao_) return std::unexpected(Erro("chaveiro sem colecao padrao"));
        }
        // Unlocking would make the desktop prompt for a password on behalf of a background
        // request; a locked keyring is reported instead, like a missing one.
        if (secret_collection_get_locked(colecao_.get())) {
            return std::unexpected(Erro("chaveiro bloqueado"));
        }
        return {};
    }

    // Our collection's items with this service and account.
    Resultado<Lista> procura(const std::string& servico, const std::string& conta,
                             SecretSearchFlags opcoes) {
        g_autoptr(GHashTable) atributos = atributosDe(servico, conta);
        g_autoptr(GError) erro = nullptr;
        Lista itens(secret_collection_search_sync(
            colecao_.get(), &kEsquema, atributos,
            static_cast<SecretSearchFlags>(opcoes | SECRET_SEARCH_ALL), nullptr, &erro));
        if (erro) return std::unexpected(erroDe(erro));
        return itens;
    }

    Resultado<void> cria(const std::string& servico, const std::string& conta, SecretValue* valor) {
        g_autoptr(GHashTable) atributos = atributosDe(servico, conta);
        const std::string rotulo = servico + " (" + conta + ")";
        g_autoptr(GError) erro = nullptr;
        Ref<SecretItem> item(secret_item_create_sync(colecao_.get(), &kEsquema, atributos,
                                                     rotulo.c_str(), valor, SECRET_ITEM_CREATE_NONE,
                                                     nullptr, &erro));
        if (!item) return std::unexpected(erroDe(erro));
        return {};
    }

  private:
    // Borrows the strings: the table must not outlive them.
    static GHashTable* atributosDe(const std::string& servico, const std::string& conta) {
        GHashTable* atributos = g_hash_table_new(g_str_hash, g_str_equal);
        g_hash_table_insert(atributos, const_cast<char*>("service"),
                            const_cast<char*>(servico.c_str()));
        g_hash_table_insert(atributos, const_cast<char*>("username"),
                            const_cast<char*>(conta.c_str()));
        return atributos;
    }

    ContextoProprio contexto_;  // first member: made first, released last
    Ref<SecretService> servico_;
    Ref<SecretCollection> colecao_;
};

class ChaveiroSecretService final : public Chaveiro {
  public:
    Resultado<std::string> Busca(const std::string& servico, const std::string& conta) override {
        Conversa conversa;
        if (auto aberta = conversa.abre(); !aberta) return falha(aberta);
        auto itens = conversa.procura(servico, conta, SECRET_SEARCH_LOAD_SECRETS);
        if (!itens) return falha(itens);
        if (!*itens) return std::unexpected(Erro(ErrNaoEncontrado));
        g_autoptr(SecretValue) valor = secret_item_get_secret(SECRET_ITEM(itens->get()->data));
        if (!valor) return std::unexpected(Erro("segredo ilegivel no chaveiro"));
        gsize tamanho = 0;
        const char* dados = secret_value_get(valor, &tamanho);
        return std::string(dados, tamanho);
    }

    Resultado<void> Grava(const std::string& servico, const std::string& conta,
                          const std::string& segredo) override {
        Conversa conversa;
        if (auto aberta = conversa.abre(); !aberta) return falha(aberta);
        auto itens = conversa.procura(servico, conta, SECRET_SEARCH_NONE);
        if (!itens) return falha(itens);
        g_autoptr(SecretValue) valor =
            secret_value_new(segredo.data(), static_cast<gssize>(segredo.size()), "text/plain");
        if (!*itens) return conversa.cria(servico, conta, valor);
        // Replaced in place, so the entry stays one item whoever created it.
        g_autoptr(GError) erro = nullptr;
        if (!secret_item_set_secret_sync(SECRET_ITEM(itens->get()->data), valor, nullptr, &erro)) {
            return std::unexpected(erroDe(erro));
        }
        return {};
    }

    Resultado<void> Remove(const std::string& servico, const std::string& conta) override {
        Conversa conversa;
        if (auto aberta = conversa.abre(); !aberta) return falha(aberta);
        auto itens = conversa.procura(servico, conta, SECRET_SEARCH_NONE);
        if (!itens) return falha(itens);
        if (!*itens) return std::unexpected(Erro(ErrNaoEncontrado));
        for (GList* i = itens->get(); i; i = i->next) {
            g_autoptr(GError) erro = nullptr;
            if (!secret_item_delete_sync(SECRET_ITEM(i->data), nullptr, &erro)) {
                return std::unexpected(erroDe(erro));
            }
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<Chaveiro> chaveiroDoSistema() {
    return std::make_unique<ChaveiroSecretService>();
}

}  // namespace vh::secure
