// Stand-in until the updater is built: says so and fails, rather than pretending to update.
#include "vh/log.hpp"

int main() {
    vh::loga("atualizacao: o launcher ainda nao foi construido");
    return 1;
}
