// The runtime's clock: a test that fixes it puts it back (basic::Clock::reset).
#include "support/Guardias.h"

#include "basic/DateTime.h"

namespace
{

const bool registrada = [] {
    support::RegistrarGuardia([] {
        return []() -> std::string {
            // A fixed clock is one that stands away from the machine's (tests fix it to 2015 and 2016).
            if (qAbs(basic::Clock::now().secsTo(QDateTime::currentDateTime())) < 60)
                return {};
            const std::string fijo = basic::Clock::now().toString(Qt::ISODate).toStdString();
            basic::Clock::reset();
            return "the clock fixed at " + fijo;
        };
    });
    return true;
}();

} // namespace
