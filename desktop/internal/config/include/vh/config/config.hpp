#pragma once

#include <array>
#include <string>
#include <string_view>

#include "vh/erro.hpp"

// The window settings file: size preset, full screen and sound, kept between runs.
namespace vh::config {

struct Tamanho {
    std::string_view Nome;
    int Largura;
    int Altura;
};

// In menu order; the first is the default wherever a size is missing or unknown.
inline constexpr std::array<Tamanho, 3> kTamanhos{{
    {"Pequeno (1280 × 720)", 1280, 720},
    {"Médio (1600 × 900)", 1600, 900},
    {"Grande (1920 × 1080)", 1920, 1080},
}};

struct Config {
    int Largura = kTamanhos[0].Largura;
    int Altura = kTamanhos[0].Altura;
    bool TelaCheia = false;
    bool Som = true;

    bool operator==(const Config&) const = default;
};

// True when both values come from the same preset.
bool ehPreset(int largura, int altura);

// "<user config folder>/Vellumhold/config.json", or empty when the platform names no folder.
std::string Caminho();

// The settings at `caminho`, else at the former location, else the defaults; never fails.
Config Carrega(const std::string& caminho);

// Writes the settings through a temporary file and a rename, so a reader sees the old file or
// the new one, never half of one.
Resultado<void> Salva(const std::string& caminho, const Config& cfg);

}  // namespace vh::config
