#pragma once

#include "platform/ui/Control.h"

#include <QFrame>

class QLabel;

namespace controls
{

// The maker's status bar of the main window: it shows the return in hand (RUC, name,
// period and form code) and keeps what was last written, since other windows read
// numdoc and razonsocial back from it. esruc 1 captions the number "RUC", any other value
// "Doc.". semana is kept but not shown.
class BarradeEstadoQAF : public ui::Control<QFrame>
{
public:
    explicit BarradeEstadoQAF(QWidget* parent = nullptr);

    int esruc() const { return m_esruc; }
    void setEsruc(int v);
    QString numdoc() const { return m_numdoc; }
    void setNumdoc(const QString& v);
    QString razonsocial() const { return m_razonsocial; }
    void setRazonsocial(const QString& v);
    QString periodo_ejercicio() const { return m_periodo; }
    void setPeriodo_ejercicio(const QString& v);
    QString formulario() const { return m_formulario; }
    void setFormulario(const QString& v);
    QString semana() const { return m_semana; }
    void setSemana(const QString& v) { m_semana = v; }

    // The texts of the four panels as shown, left to right.
    QStringList panelTexts() const;

private:
    void refresh();

    int m_esruc = 1;
    QString m_numdoc, m_razonsocial, m_periodo, m_formulario, m_semana;
    QLabel* m_doc;
    QLabel* m_name;
    QLabel* m_period;
    QLabel* m_form;
};

} // namespace controls
