/*
 * Runs Choose against servers on loopback and checks both the address it returns and the requests
 * the servers received. Each Candidato records its probes, since the returned address alone cannot
 * show who was asked. Unless a test passes a client, Choose makes its own, so the limit of 3
 * seconds per probe applies beside the test's deadline.
 */
#include "vh/serveraddr/serveraddr.hpp"

#include <gtest/gtest.h>

#include <atomic>

#include "vh/servidor_de_teste.hpp"

namespace vh::serveraddr {
namespace {

using namespace std::chrono_literals;
using net::ServidorDeTeste;
using Relogio = std::chrono::steady_clock;

// A candidate server on loopback answering "/api/status" with a given status and body, or not
// at all, and counting the probes.
struct Candidato {
    explicit Candidato(int status, std::string corpo = {}, bool mudo = false,
                       ServidorDeTeste::Protocolo p = ServidorDeTeste::Protocolo::http)
        : servidor(p) {
        // The pattern accepts any path, so a wrongly built target is recorded instead of being
        // lost in a 404. The handler holds this, so the object must stay where it was built.
        servidor.rotas().Get(
            ".*", [this, status, corpo, mudo](const httplib::Request& req, httplib::Response& res) {
                alvos.push_back(req.target);
                // 20 seconds is beyond both the 3 seconds of a probe and the deadlines used here.
                if (mudo) servidor.aguarda(20s);
                res.status = status;
                if (status == 302) res.set_header("Location", outro);
                res.set_content(corpo, "application/json");
            });
        servidor.inicia();
    }
    ServidorDeTeste servidor;
    std::vector<std::string> alvos;
    std::string outro;
};

const std::string kOnline = R"({"online": true, "players": 3})";

std::string escolhe(std::string_view a, std::string_view b, const net::Cliente* c = nullptr) {
    return Choose(Relogio::now() + 7s, a, b, c);
}

TEST(Choose, OnlineDefaultWinsAndTheFallbackIsNeverAsked) {
    Candidato padrao(200, kOnline), reserva(200, kOnline);
    EXPECT_EQ(escolhe(padrao.servidor.origem(), reserva.servidor.origem()),
              padrao.servidor.origem());
    EXPECT_EQ(padrao.alvos, std::vector<std::string>{"/api/status"});
    EXPECT_TRUE(reserva.alvos.empty());
}

TEST(Choose, TrailingSlashIsProbedOnceAndKeptInTheAnswer) {
    Candidato padrao(200, kOnline);
    const auto comBarras = padrao.servidor.origem() + "//";
    // Both slashes are cut for the request only; the caller gets its own string back.
    EXPECT_EQ(escolhe(comBarras, ""), comBarras);
    EXPECT_EQ(padrao.alvos, std::vector<std::string>{"/api/status"});
}

TEST(Choose, AnythingButOnlineTrueIsOffline) {
    Candidato reserva(200, kOnline);
    Candidato destino(200, kOnline);
    // The long rows test the 1024-byte limit. In the first, the 16-byte object comes before the
    // blanks and is read whole although the body is cut. In the second, 7 bytes and 1020 x's make
    // 1027, so the string is cut before its closing quote and does not parse.
    const struct {
        int status;
        std::string corpo;
        bool online;
    } casos[] = {
        {200, R"({"online": false})", false},
        {200, R"({"players": 3})", false},
        {200, R"({"online": "true"})", false},
        {200, R"([true])", false},
        {200, "online", false},
        {200, "", false},
        {503, kOnline, false},
        {302, kOnline, false},  // a redirect is not followed
        {200, "{\"online\": true}" + std::string(2000, ' ') + "resto", true},
        {200, "{\"x\": \"" + std::string(1020, 'x') + "\", \"online\": true}",
         false},  // past 1 KiB
        {200, R"( {"Online": true} )", true},
        {200, R"({"online": true, "ONLINE": false})", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.corpo.substr(0, 40));
        Candidato padrao(c.status, c.corpo);
        padrao.outro = destino.servidor.origem() + "/api/status";
        const auto esperado = c.online ? padrao.servidor.origem() : reserva.servidor.origem();
        EXPECT_EQ(escolhe(padrao.servidor.origem(), reserva.servidor.origem()), esperado);
    }
    // The redirect's target would have answered online, so a followed redirect would show here.
    EXPECT_TRUE(destino.alvos.empty());
}

TEST(Choose, WithNoneOnlineTheFirstCandidateStands) {
    Candidato padrao(500), reserva(200, R"({"online": false})");
    EXPECT_EQ(escolhe(padrao.servidor.origem(), reserva.servidor.origem()),
              padrao.servidor.origem());
    EXPECT_EQ(escolhe("http://127.0.0.1:1", "nem uma url"), "http://127.0.0.1:1");
    EXPECT_EQ(escolhe("", reserva.servidor.origem()), "");
    // One probe from the first call and one from the third, where the empty first candidate is
    // skipped but still returned.
    EXPECT_EQ(reserva.alvos.size(), 2u);

    Candidato online(200, kOnline);
    EXPECT_EQ(escolhe("", online.servidor.origem()), online.servidor.origem());
}

TEST(Choose, AHangingDefaultGivesWayToTheFallbackInTime) {
    Candidato padrao(200, kOnline, true), reserva(200, kOnline);
    const auto comeco = Relogio::now();
    EXPECT_EQ(escolhe(padrao.servidor.origem(), reserva.servidor.origem()),
              reserva.servidor.origem());
    const auto gasto = Relogio::now() - comeco;
    EXPECT_GE(gasto, 2900ms);  // the default had its 3 seconds
    EXPECT_LT(gasto, 5s);
}

TEST(Choose, TheDeadlineCutsAHangingProbeShort) {
    Candidato padrao(200, kOnline, true), reserva(200, kOnline, true);
    const auto comeco = Relogio::now();
    // Both probes share the one deadline, so the second has no time left after the first; at 3
    // seconds each they would take 6.
    EXPECT_EQ(Choose(comeco + 1s, padrao.servidor.origem(), reserva.servidor.origem()),
              padrao.servidor.origem());
    EXPECT_LT(Relogio::now() - comeco, 1800ms);
}

TEST(Choose, UsesTheGivenClient) {
    Candidato padrao(200, kOnline, false, ServidorDeTeste::Protocolo::https);
    // Its own client trusts only the system's roots, which do not know the test certificate.
    EXPECT_EQ(escolhe("", padrao.servidor.origem()), "");
    auto cliente = net::Cliente::Novo({.raizes = padrao.servidor.certificado().string()});
    ASSERT_TRUE(cliente.has_value());
    // The first candidate is empty, so an empty answer stands for a failed probe and the address
    // for a good one.
    EXPECT_EQ(escolhe("", padrao.servidor.origem(), &*cliente), padrao.servidor.origem());
}

}  // namespace
}  // namespace vh::serveraddr
