#pragma once

#include <iostream>

namespace instrument {

// libgig writes its complaints about values it clamps (a SoundFont's
// generator out of range, ...) to the standard streams; the import reports
// what matters itself, so they are silenced while a file is parsed.
class QuietLibgig {
public:
    QuietLibgig() : out_(std::cout.rdbuf(nullptr)), err_(std::cerr.rdbuf(nullptr)) {}
    ~QuietLibgig()
    {
        std::cout.rdbuf(out_);
        std::cerr.rdbuf(err_);
        std::cout.clear();
        std::cerr.clear();
    }
    QuietLibgig(const QuietLibgig &) = delete;
    QuietLibgig &operator=(const QuietLibgig &) = delete;

private:
    std::streambuf *out_;
    std::streambuf *err_;
};

}  // namespace instrument
