// The two detail tables of the assistants: bounds, and emptying every text put in them.
#include "shared/DetalleAsistentes.h"

#include "basic/RuntimeError.h"

#include <gtest/gtest.h>

using shared::gaDetalle1;
using shared::gaDetalle2;

namespace
{

TEST(DetalleAsistentesTest, EmptyingClearsEveryTextPutInEitherTableEvenAfterAnEarlierEmptying)
{
    // Corners and a middle cell of each table.
    const std::pair<int, int> celdas1[] = { { 473, 430 }, { 651, 651 }, { 500, 431 } };
    const std::pair<int, int> celdas2[] = { { 461, 464 }, { 731, 731 }, { 600, 700 } };
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        for (const auto& [i, j] : celdas1)
            gaDetalle1(i, j) = QStringLiteral("1,000");
        for (const auto& [i, j] : celdas2)
            gaDetalle2(i, j) += QStringLiteral("x"); // written through the reference kept
        EXPECT_EQ(gaDetalle2(600, 700), QStringLiteral("x"));
        shared::BorrarDetalles();
        for (const auto& [i, j] : celdas1)
            EXPECT_EQ(gaDetalle1(i, j), QString()) << i << "," << j;
        for (const auto& [i, j] : celdas2)
            EXPECT_EQ(gaDetalle2(i, j), QString()) << i << "," << j;
    }
    // A cell only read is empty and stays so.
    EXPECT_EQ(gaDetalle1(480, 440), QString());
    shared::BorrarDetalles();
    EXPECT_EQ(gaDetalle1(480, 440), QString());
}

TEST(DetalleAsistentesTest, ASubscriptOutsideTheBoundsIsError9)
{
    const auto numero = [](auto f) {
        try {
            f();
        } catch (const basic::RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(numero([] { gaDetalle1(472, 430); }), 9);
    EXPECT_EQ(numero([] { gaDetalle1(473, 652); }), 9);
    EXPECT_EQ(numero([] { gaDetalle2(732, 464); }), 9);
    EXPECT_EQ(numero([] { gaDetalle2(461, 463); }), 9);
}

} // namespace
