/*
 * Checks type detection in both its forms: by extension, through extensao and tipoPorExtensao, and
 * by content, through farejaTipo. The tables pair an input with the exact type expected, so a
 * changed charset suffix fails as well. The last test fixes how far into the data farejaTipo
 * looks.
 */
#include <gtest/gtest.h>

#include <string>

#include "vh/arquivos/tipos.hpp"

namespace vh::arquivos {
namespace {

using namespace std::string_literals;

TEST(TipoPorExtensao, TiposDoJogoSubstituemOsComuns) {
    // The .wav and .js rows would differ if the common table were consulted first. The upper-case
    // rows check that case is ignored in both tables, and the last two that an unknown or empty
    // extension gives an empty type.
    const std::pair<std::string, std::string> casos[] = {
        {".tmj", "application/json"},
        {".tsj", "application/json"},
        {".mp3", "audio/mpeg"},
        {".wav", "audio/wav"},
        {".js", "text/javascript"},
        {".JS", "text/javascript"},
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".png", "image/png"},
        {".PNG", "image/png"},
        {".woff2", "font/woff2"},
        {".json", "application/json"},
        {".svg", "image/svg+xml"},
        {".txt", "text/plain; charset=utf-8"},
        {".desconhecida", ""},
        {"", ""},
    };
    for (const auto& [ext, tipo] : casos)
        EXPECT_EQ(tipoPorExtensao(ext), tipo) << ext;
}

TEST(Extensao, SoDoUltimoElemento) {
    EXPECT_EQ(extensao("/a/b.tar.gz"), ".gz");
    // The only dot belongs to the folder, so the file has no extension.
    EXPECT_EQ(extensao("/pasta.d/arquivo"), "");
    EXPECT_EQ(extensao("index.html"), ".html");
}

TEST(FarejaTipo, AssinaturasNaOrdemDosNavegadores) {
    // The s suffix is needed wherever a sample holds a zero byte: a plain literal would end there,
    // and one that begins with zero would arrive empty. The MP4 samples are split in two literals
    // because the "f" of "ftyp" would otherwise be read as part of the hexadecimal escape. Both
    // are 24 bytes, the 0x18 they declare, and only their brands make one video/mp4 and the other
    // unknown.
    const std::pair<std::string, std::string> casos[] = {
        {"", "text/plain; charset=utf-8"},
        {"  \n<!DOCTYPE html><p>", "text/html; charset=utf-8"},
        {"<HtMl>", "text/html; charset=utf-8"},
        {"<a href='x'>", "text/html; charset=utf-8"},
        {"<abbr>", "text/plain; charset=utf-8"},  // "<a" must be followed by space or ">"
        {"<!-- c -->", "text/html; charset=utf-8"},
        {"\t<?xml version='1.0'?>", "text/xml; charset=utf-8"},
        {"%PDF-1.7", "application/pdf"},
        {"\xEF\xBB\xBFtexto", "text/plain; charset=utf-8"},
        {"\xFE\xFF\x00\x41"s, "text/plain; charset=utf-16be"},
        {"\x89PNG\r\n\x1A\n\0\0"s, "image/png"},
        {"GIF89a", "image/gif"},
        {"\xFF\xD8\xFF\xE0", "image/jpeg"},
        {"RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
        {"RIFF\x10\0\0\0WAVEfmt "s, "audio/wave"},
        {"ID3\x04", "audio/mpeg"},
        {"OggS\0\x02"s, "application/ogg"},
        {"\0\0\0\x18"
         "ftypmp42\0\0\0\0mp41isom"s,
         "video/mp4"},
        {"\0\0\0\x18"
         "ftypqt  \0\0\0\0qt  abcd"s,
         "application/octet-stream"},
        {"\x1A\x45\xDF\xA3", "video/webm"},
        {"wOF2\0\1"s, "font/woff2"},
        {"\0\x01\0\0"s, "font/ttf"},
        {"PK\x03\x04", "application/zip"},
        {"\0asm\1\0\0\0"s, "application/wasm"},
        {"mapa = [1, 2]\n", "text/plain; charset=utf-8"},
        {"bin\x01\x02", "application/octet-stream"},
    };
    for (const auto& [dados, tipo] : casos)
        EXPECT_EQ(farejaTipo(dados), tipo) << dados;
}

TEST(FarejaTipo, OlhaSoOs512PrimeirosBytes) {
    std::string dados(512, 'a');
    // The control byte sits at index 512, just outside the window, so the data still counts as
    // text.
    dados += '\x01';
    EXPECT_EQ(farejaTipo(dados), "text/plain; charset=utf-8");
    // Index 511 is the last one examined; the same byte there makes the data binary.
    dados[511] = '\x01';
    EXPECT_EQ(farejaTipo(dados), "application/octet-stream");
}

}  // namespace
}  // namespace vh::arquivos
