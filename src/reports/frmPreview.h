#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/ScrollBar.h"
#include "reports/core/LectorReporte.h"

#include <QList>
#include <QString>

class QToolBar;

namespace reports
{

class HojaPrevia;

// The report viewer, the one reader of report files (gsRutaRpt/sRut). Shown modally it reads
// the file (the range of gbRangoHojas when set) into one page a page and shows them one at a
// time: "Pag Anterior", "Pag Sgt", scroll bars, "Imprimir" (prints through the printer
// object: the print dialog, where a PDF file can be chosen) and "Salir". Not shown,
// pDesencripta(file, any mode but "PresPrevia") prints the whole file (or range) at once.
//
// A report that says it is incomplete is never taken for a whole one: the preview tells so
// when it opens and carries it in its caption; printing asks first. A failed or cancelled
// print is shown with the print job's messages and the viewer stays open; the confirmation
// appears only after a print that went through.
class frmPreview : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    ~frmPreview() override;

    QString sRut; // the report file name, in gsRutaRpt

    // Reads the file in the mode: "PresPrevia" the preview pages, any other mode prints it.
    // Returns false when nothing was read or printed (a missing file, an incomplete report the
    // user did not want printed). A printing failure is thrown (printer state restored).
    bool pDesencripta(const QString& sArchivo, const QString& sModo);
    // 0 the first page, -2 the previous one, -1 the next one.
    void pMostrar(int n);
    // Toolbar buttons: 2 "Pag Anterior", 3 "Pag Sgt", 4 "Imprimir", 5 "Salir".
    void tlbPrevia_ButtonClick(int index);

    QString sObject; // "PresPrevia" or "IMPRIMIR"
    int iNroHoja = 0; // the page shown
    int iHojasCargadas = 0; // pages read for the preview

    const VistaPrevia& vista() const { return m_vista; }
    HojaPrevia* hoja() const { return m_hoja; }
    QWidget* picFondo = nullptr;
    ui::ScrollBar* vsbPic = nullptr;
    ui::ScrollBar* HScroll1 = nullptr;
    QToolBar* tlbPrevia = nullptr;

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString ruta(const QString& archivo) const;
    bool imprimir(const QString& archivo);
    void colocarHoja();
    void abrirAlAnchoDeLaHoja();

    VistaPrevia m_vista;
    QList<int> m_izquierda; // the left edge of each page, in twips
    HojaPrevia* m_hoja = nullptr;
    QString m_caption;
};

} // namespace reports
