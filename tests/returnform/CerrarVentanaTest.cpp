// Closing the return window by its title bar is the exit command: the save question is asked
// once, and a refused or failed save keeps the window open with its changes.
#include "GrabarFixture.h"

#include <gtest/gtest.h>

namespace
{

const QString kPregunta = QString::fromUtf8("¿La declaración ha sido modificada, desea guardar los cambios?");

class CerrarVentana : public GrabarTest
{
protected:
    void SetUp() override
    {
        GrabarTest::SetUp();
        f->Show();
        ui::DoEvents();
    }
    // The title bar's close button; true when the window went.
    bool cerrar()
    {
        mensajes.clear();
        f->close();
        ui::DoEvents();
        return !f->Loaded() && !f->isVisible();
    }
    size_t preguntas() const
    {
        size_t n = 0;
        for (const auto& b : mensajes.boxes())
            n += b.text == kPregunta;
        return n;
    }
    int filasDET() const
    {
        return basic::CStr(db().Lookup(QStringLiteral("SELECT COUNT(*) FROM DET WHERE DOC_ID_D = ?"), { kRuc }))
            .toInt();
    }
};

TEST_F(CerrarVentana, SinCambiosCierraSinPreguntar)
{
    f->AlgunCambio = false;
    EXPECT_TRUE(cerrar());
    EXPECT_EQ(mensajes.count(), 0u);
}

TEST_F(CerrarVentana, NoGuardarCierraSinGrabar)
{
    preparar();
    teclear(359, QStringLiteral("1,000"));
    mensajes.answer(win::vbNo);
    EXPECT_TRUE(cerrar());
    EXPECT_EQ(preguntas(), 1u);
    EXPECT_EQ(filasDET(), 0);
}

TEST_F(CerrarVentana, GuardarGrabaYCierraPreguntandoUnaVez)
{
    preparar();
    teclear(359, QStringLiteral("1,000"));
    mensajes.answer(win::vbYes);
    EXPECT_TRUE(cerrar());
    EXPECT_EQ(preguntas(), 1u);
    EXPECT_EQ(valorDET(QStringLiteral("359")), QStringLiteral("1000"));
}

// No taxpayer chosen: the save refuses, and the window stays with what was typed.
TEST_F(CerrarVentana, GuardadoRechazadoNoCierraNiPierdeLosCambios)
{
    teclear(359, QStringLiteral("1,000"));
    mensajes.answer(win::vbYes);
    EXPECT_FALSE(cerrar());
    EXPECT_EQ(preguntas(), 1u);
    EXPECT_TRUE(f->Loaded());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(caja(359), QStringLiteral("1,000"));
    EXPECT_TRUE(f->AlgunCambio);

    // Asked again, "No" lets it go.
    mensajes.answer(win::vbNo);
    EXPECT_TRUE(cerrar());
}

TEST_F(CerrarVentana, GuardadoFallidoNoCierra)
{
    preparar();
    teclear(359, QStringLiteral("1,000"));
    db().ExecuteRaw(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE INSERT ON DET BEGIN "
                                   "SELECT RAISE(ABORT, 'disco lleno'); END"));
    mensajes.answer(win::vbYes);
    EXPECT_FALSE(cerrar());
    EXPECT_EQ(caja(359), QStringLiteral("1,000"));
    EXPECT_EQ(filasDET(), 0);
}

} // namespace
