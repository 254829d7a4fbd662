// A keyboard user sees where the focus is: the focused command button, option button and check
// box each look different from the same control without the focus, whether the focus came as
// the window opened, by code, by Enter's move or after a click.
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

// The control as drawn now.
QImage aspecto(QWidget* w)
{
    ui::DoEvents();
    return w->grab().toImage();
}

// Two of each control with the same caption, so that only the focus tells them apart.
class FocoVisibleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.setWindowModality(Qt::ApplicationModal);
        auto* raiz = new QVBoxLayout(&form);
        caja = new ui::TextBox(&form);
        raiz->addWidget(caja);
        for (int i = 0; i < 2; ++i) {
            auto* b = new ui::CommandButton(&form);
            b->setCaption(QStringLiteral("Aceptar"));
            auto* contenedor = new QWidget(&form); // option buttons of one container exclude each other
            auto* o = new ui::OptionButton(contenedor);
            o->setCaption(QStringLiteral("Bien Mueble"));
            o->adjustSize();
            contenedor->setFixedSize(o->size());
            auto* c = new ui::CheckBox(&form);
            c->setCaption(QStringLiteral("Renta"));
            for (QWidget* w : { static_cast<QWidget*>(b), contenedor, static_cast<QWidget*>(c) })
                raiz->addWidget(w);
            pares.push_back({ b, o, c });
        }
        form.Show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        ui::DoEvents();
    }
    void TearDown() override { form.Unload(); }

    ui::Form form;
    ui::TextBox* caja = nullptr;
    std::vector<std::vector<QWidget*>> pares;
};

TEST_F(FocoVisibleTest, TheFocusedButtonOptionAndCheckBoxShowTheirFocus)
{
    const auto llegadas = std::vector<std::pair<const char*, std::function<void(QWidget*)>>> {
        { "focus given by code", [](QWidget* w) { w->setFocus(Qt::OtherFocusReason); } },
        { "focus as the window opened", [](QWidget* w) { w->setFocus(Qt::ActiveWindowFocusReason); } },
        { "Enter's move", [](QWidget* w) { w->setFocus(Qt::TabFocusReason); } },
        { "after a click into a box",
            [&](QWidget* w) {
                QTest::mouseClick(caja, Qt::LeftButton);
                w->setFocus(Qt::OtherFocusReason);
            } },
    };
    for (size_t i = 0; i < pares[0].size(); ++i) {
        QWidget* conFoco = pares[0][i];
        QWidget* sinFoco = pares[1][i];
        const QString tipo = QString::fromLatin1(conFoco->metaObject()->className());
        for (const auto& [como, llegar] : llegadas) {
            caja->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(aspecto(conFoco), aspecto(sinFoco))
                << tipo.toStdString() << ": alike without the focus";
            llegar(conFoco);
            ASSERT_TRUE(conFoco->hasFocus());
            EXPECT_NE(aspecto(conFoco), aspecto(sinFoco))
                << tipo.toStdString() << ", " << como << ": the focused one looks like the other";
        }
    }
}

} // namespace
