#pragma once

// A window holding one of each control of the kit, as the tests of the kit drive it.
// Every event a control raises is appended to `log` as "<control>.<event>[(args)]".

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Line.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextBox.h"
#include "support/ImpresionQt.h"

#include <QStringList>
#include <QTest>
#include <ostream>

// Clicks a check or option button on its indicator, where a user clicks.
inline void clickIndicator(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

class KitTestForm : public ui::Form
{
public:
    explicit KitTestForm(QWidget* parent = nullptr);

    QStringList log;
    QStringList takeLog()
    {
        QStringList out = log;
        log.clear();
        return out;
    }

    ui::Frame* fraBoxes;
    ui::ControlArray<ui::TextBox> txtValor { QStringLiteral("txtValor") };
    ui::TextBox* txtNombre;
    ui::Frame* fraRectifica;
    ui::ControlArray<ui::OptionButton> OptRectifica { QStringLiteral("OptRectifica") };
    ui::CheckBox* chkAnexos;
    ui::ComboBox* cboBanco;
    ui::MaskedEdit* mkeFecha;
    ui::TabStrip* SSTab1;
    ui::Label* lblAyuda;
    ui::Line* linSeparador;
    ui::CommandButton* cmdAceptar;
    ui::CommandButton* cmdCancelar;

    // What the form's own events did.
    QStringList lifecycle;
    int cancelQueryUnload = 0;
    bool unloadInLoad = false;
    bool unloadInActivate = false;
    // Set by the OK button before unloading: a result member read after the form closed.
    QString sTotal;

protected:
    void Form_Load() override;
    void Form_Activate() override
    {
        lifecycle << QStringLiteral("Activate");
        if (unloadInActivate)
            Unload();
    }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        lifecycle << QStringLiteral("QueryUnload(%1)").arg(mode);
        cancel = cancelQueryUnload;
    }
    void Form_Unload(int&) override { lifecycle << QStringLiteral("Unload"); }
};
