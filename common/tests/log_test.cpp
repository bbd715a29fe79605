#include "vh/log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Log, PrefixIsLocalDateAndTimeThenASpace) {
    const char* antes = std::getenv("TZ");
    std::string guardado = antes ? antes : "";
    setenv("TZ", "BRT3", 1);  // POSIX rule: three hours behind UTC, no zone files needed
    tzset();
    EXPECT_EQ(vh::prefixoDoLog(1796976575), "2026/12/11 05:09:35 ");  // 08:09:35 UTC
    EXPECT_EQ(vh::prefixoDoLog(1767236399), "2025/12/31 23:59:59 ");  // New Year in UTC already
    if (antes) {
        setenv("TZ", guardado.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}
