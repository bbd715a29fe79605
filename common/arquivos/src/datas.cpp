/*
 * Converts between times and HTTP date text with fixed name tables, a small cursor and UTC
 * calendar functions. `leData` tries three layouts in turn, each with a fresh cursor over the
 * whole text, and the first that matches right to the end is range-checked and converted. The
 * attempts share one `tm`: a failed one may leave values behind, but a layout that matches
 * overwrites every field the conversion needs.
 */
#include "datas.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace vh::arquivos {

namespace {

// Table order matters: the index is `tm_wday` here and the zero-based `tm_mon` in `kMeses`.
constexpr std::array<std::string_view, 7> kDias{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kDiasLongos{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMeses{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Consumes the text from the front piece by piece; any mismatch makes the reading fail.
class Leitor {
  public:
    explicit Leitor(std::string_view texto) : resto_(texto) {}

    bool literal(std::string_view s) {
        // A mismatch consumes nothing, which lets the asctime layout test for a padding space and
        // then read two digits instead.
        if (!resto_.starts_with(s)) return false;
        resto_.remove_prefix(s.size());
        return true;
    }
    template <std::size_t N>
    bool nome(const std::array<std::string_view, N>& nomes, int& indice) {
        for (std::size_t i = 0; i < N; ++i) {
            if (literal(nomes[i])) {
                indice = int(i);
                return true;
            }
        }
        return false;
    }
    // Exactly `digitos` digits.
    bool numero(int digitos, int& valor) {
        if (resto_.size() < std::size_t(digitos)) return false;
        for (int i = 0; i < digitos; ++i) {
            if (resto_[i] < '0' || resto_[i] > '9') return false;
        }
        // The digits are already checked and no caller asks for more than four, so this cannot
        // fail or overflow an int.
        std::from_chars(resto_.data(), resto_.data() + digitos, valor);
        resto_.remove_prefix(digitos);
        return true;
    }
    bool fim() const { return resto_.empty(); }

  private:
    std::string_view resto_;
};

bool hora(Leitor& l, std::tm& t) {
    return l.numero(2, t.tm_hour) && l.literal(":") && l.numero(2, t.tm_min) && l.literal(":") &&
           l.numero(2, t.tm_sec);
}

std::optional<std::time_t> valida(std::tm t) {
    // Second 60 is let through for leap seconds; `timegm` carries 23:59:60 over to 00:00:00 of the
    // next day.
    if (t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 || t.tm_sec > 60) {
        return std::nullopt;
    }
    return timegm(&t);
}

}  // namespace

std::string formataData(std::time_t quando) {
    std::tm t{};
    gmtime_r(&quando, &t);
    char texto[64];
    // Passing `data()` to %s works because the table views cover whole literals, which end in a
    // zero byte.
    std::snprintf(texto, sizeof texto, "%s, %02d %s %04d %02d:%02d:%02d GMT",
                  kDias[t.tm_wday].data(), t.tm_mday, kMeses[t.tm_mon].data(), t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return texto;
}

std::optional<std::time_t> leData(std::string_view texto) {
    std::tm t{};
    int dia = 0, ano = 0;
    // Sun, 06 Nov 1994 08:49:37 GMT
    if (Leitor l(texto); l.nome(kDias, dia) && l.literal(", ") && l.numero(2, t.tm_mday) &&
                         l.literal(" ") && l.nome(kMeses, t.tm_mon) && l.literal(" ") &&
                         l.numero(4, ano) && l.literal(" ") && hora(l, t) && l.literal(" GMT") &&
                         l.fim()) {
        // `tm_year` counts from 1900, so 1994 is stored as 94. The weekday read into `dia` is not
        // compared with the date.
        t.tm_year = ano - 1900;
        return valida(t);
    }
    // Sunday, 06-Nov-94 08:49:37 GMT
    if (Leitor l(texto); l.nome(kDiasLongos, dia) && l.literal(", ") && l.numero(2, t.tm_mday) &&
                         l.literal("-") && l.nome(kMeses, t.tm_mon) && l.literal("-") &&
                         l.numero(2, ano) && l.literal(" ") && hora(l, t) && l.literal(" GMT") &&
                         l.fim()) {
        // Two-digit years pivot at 69: 94 stays 94 (1994), while 68 becomes 168 (2068).
        t.tm_year = ano < 69 ? ano + 100 : ano;
        return valida(t);
    }
    // Sun Nov  6 08:49:37 1994
    if (Leitor l(texto);
        l.nome(kDias, dia) && l.literal(" ") && l.nome(kMeses, t.tm_mon) && l.literal(" ") &&
        (l.literal(" ") ? l.numero(1, t.tm_mday) : l.numero(2, t.tm_mday)) && l.literal(" ") &&
        hora(l, t) && l.literal(" ") && l.numero(4, ano) && l.fim()) {
        t.tm_year = ano - 1900;
        return valida(t);
    }
    return std::nullopt;
}

}  // namespace vh::arquivos
