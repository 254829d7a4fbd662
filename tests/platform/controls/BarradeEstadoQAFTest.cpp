/*
 * Checks the status bar control inside a window that has a stretch above it. The bar sits below
 * the window's middle and shows one panel per value written through its setters. Clearing the name
 * leaves the stored number in place. The first panel's label follows setEsruc: 1 gives the "RUC:"
 * prefix and 0 gives "Doc.:".
 */
#include "platform/controls/BarradeEstadoQAF.h"
#include "platform/ui/Form.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

TEST(BarradeEstadoQAFTest, KeepsAndShowsWhatWasLastWritten)
{
    ui::Form main;
    auto* layout = new QVBoxLayout(&main);
    // The stretch takes the spare height, so the bar lands in the lower half, which the y() check
    // below relies on.
    layout->addStretch(1);
    auto* bar = new controls::BarradeEstadoQAF(&main);
    layout->addWidget(bar);
    main.Show();

    bar->setEsruc(1);
    bar->setNumdoc("20100047218");
    bar->setRazonsocial("BANCO DEL SUR SA");
    bar->setPeriodo_ejercicio("2015");
    bar->setFormulario("0947");
    EXPECT_EQ(bar->panelTexts(),
        (QStringList { "RUC: 20100047218", "BANCO DEL SUR SA", "Periodo: 2015", "Formulario: 0947" }));
    EXPECT_GT(bar->y(), main.height() / 2) << "aligned to the bottom of its window";

    // Another window clears the name directly; the number stays for the readers.
    bar->setRazonsocial("");
    EXPECT_EQ(bar->numdoc(), "20100047218");
    EXPECT_EQ(bar->panelTexts().at(1), "");
    // The label is rebuilt from the stored number, so switching to 0 still shows the number
    // written earlier.
    bar->setEsruc(0);
    EXPECT_EQ(bar->panelTexts().at(0), "Doc.: 20100047218");
    main.Unload();
}

} // namespace
