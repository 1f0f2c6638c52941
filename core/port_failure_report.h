#pragma once
// A real port's failed write, said once on the log. The program goes on either way; a port
// that fails once usually fails at every tick, and one line says all there is to say.
#include <ostream>
#include <string>

namespace dawnset {

class PortFailureReport {
public:
    explicit PortFailureReport(std::ostream& log) : log_(log) {}

    void Report(const std::string& what)
    {
        if (reported_)
            return;
        reported_ = true;
        log_ << "dawnset: " << what << "; further port write failures are not reported" << std::endl;
    }

private:
    std::ostream& log_;
    bool reported_ = false;
};

} // namespace dawnset
