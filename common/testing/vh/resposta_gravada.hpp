#pragma once

#include <string>
#include <vector>

#include "vh/http.hpp"

namespace vh::http {

// Keeps everything a handler writes, for tests that call handlers directly.
class RespostaGravada final : public Resposta {
  public:
    Cabecalhos& cabecalhos() override { return cabecalhos_; }
    void escreveStatus(int s) override {
        if (status) return;
        status = s;
        enviados = cabecalhos_;
    }
    bool escreve(std::string_view dados) override {
        escreveStatus(200);
        corpo.append(dados);
        return aberta;
    }
    void descarrega() override { ++descargas; }
    void corta() override {
        escreveStatus(200);
        cortada = true;
    }

    int status = 0;       // 0 until the handler sent one
    Cabecalhos enviados;  // the headers as they stood when the status went out
    std::string corpo;
    int descargas = 0;
    bool aberta = true;  // set false to play a page that went away
    bool cortada = false;

  private:
    Cabecalhos cabecalhos_;
};

}  // namespace vh::http
