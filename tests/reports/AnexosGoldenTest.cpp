// The annex part of the return report ("Con Anexos"), byte for byte against
// tests/golden/reports, and the order of its pages under each chart.

#include "ReporteGolden.h"

#include "reports/PaginasAnexos.h"
#include "support/ScriptedMessages.h"

#include "basic/Strings.h"

#include <QFile>

namespace
{

class AnexosGolden : public ReporteGolden, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(AnexosGolden, ReporteIgualAlGolden)
{
    support::ScriptedMessages mensajes;
    const QString caso = QString::fromLatin1(GetParam());
    compararConGolden(caso, imprimir(caso));
    EXPECT_TRUE(mensajes.boxes().empty()) << mensajes.boxes().front();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casos, AnexosGolden, ::testing::Values(
    "anexos-completa",      // chart 2, every annex filled once: 13-digit, negative and zero amounts, a 29.60 rate
    "anexos-plan1-vacia",   // chart 1 with nothing stored: only the fixed pages, blank amounts, totals of 0
    "anexos-en-el-limite",  // every list at its page break (50 and 51 rows, 4 and 2 blocks a page)
    "anexos-enviada",       // sent return 002 beside 001 and the stored return
    "anexos-nulos"),        // Nulls in every annex table print blank and the report goes on
    [](const auto& info) {
        std::string n = info.param;
        for (char& c : n)
            if (c == '-')
                c = '_';
        return n;
    });
// clang-format on

} // namespace
