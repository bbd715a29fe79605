#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace vh::secure::teste {

// What the process writes to standard error while the object lives.
class Stderr {
  public:
    Stderr() { testing::internal::CaptureStderr(); }
    ~Stderr() {
        if (!lido_) testing::internal::GetCapturedStderr();
    }
    Stderr(const Stderr&) = delete;
    Stderr& operator=(const Stderr&) = delete;
    std::string texto() {
        lido_ = true;
        return testing::internal::GetCapturedStderr();
    }

  private:
    bool lido_ = false;
};

// `log` is exactly the one line the store writes when the keyring cannot be read, and names
// `motivo`.
inline void esperaChaveiroIndisponivel(const std::string& log, const std::string& motivo) {
    const std::string forma = "dddd/dd/dd dd:dd:dd ";  // the log's date and time
    const std::string texto = "chaveiro indisponivel, sessao so em memoria: ";
    bool confere = log.size() > forma.size() + texto.size() + 1 && log.back() == '\n' &&
                   log.find('\n') == log.size() - 1 &&
                   log.compare(forma.size(), texto.size(), texto) == 0;
    for (std::size_t i = 0; confere && i < forma.size(); ++i) {
        const auto c = static_cast<unsigned char>(log[i]);
        confere = forma[i] == 'd' ? std::isdigit(c) != 0 : log[i] == forma[i];
    }
    EXPECT_TRUE(confere) << log;
    EXPECT_NE(log.find(motivo), std::string::npos) << log;
}

}  // namespace vh::secure::teste
