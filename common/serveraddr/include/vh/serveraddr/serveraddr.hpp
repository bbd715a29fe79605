#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "vh/net/cliente.hpp"

// Picks the game server to talk to when the user named none.
namespace vh::serveraddr {

// Asks each non-empty candidate in order for "/api/status" and returns the first that answers
// 200 with "online": true, exactly as given; when none does, the first candidate. Gives up on
// a probe at `prazo`. Without a client, one of its own is made for the call, with 3 seconds per
// probe. Nothing is logged: an unreachable server only means the next candidate.
std::string Choose(std::chrono::steady_clock::time_point prazo, std::string_view primeiro,
                   std::string_view segundo, const net::Cliente* cliente = nullptr);

// The choice both programs make at start when the user named no server: `primeiro` (the
// default origin), else the built-in fallback, within 7 seconds from now.
std::string escolheNaPartida(std::string_view primeiro);

}  // namespace vh::serveraddr
