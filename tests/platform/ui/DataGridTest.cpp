#include "KitTestForm.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ui;

namespace
{

class DataGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        jet::OpenOptions o;
        o.create = true;
        db = jet::Database::open(dir.filePath("dec.db"), o);
        db->Execute("CREATE TABLE TMPF915SOCIOS (tip_doc TEXT(2), num_doc TEXT(15), nombre TEXT(100), "
                    "porcentaje DOUBLE, monto DOUBLE)");
        const QList<QList<basic::Variant>> rows = {
            { "06", "20100047218", "BANCO DEL SUR SA", 60.5, 1234567.0 },
            { "1", "07654321", "PEREZ LUNA JUAN", 39.5, 0.0 },
            { "04", "X-99", "SOCIO EXTRANJERO", basic::Variant::null(), basic::Variant::null() },
        };
        for (const auto& r : rows)
            db->Execute("INSERT INTO TMPF915SOCIOS VALUES (?, ?, ?, ?, ?)", r);

        data = new DataControl(&form);
        data->setDatabase(db.get());
        grid = new DataGrid(&form);
        grid->Move(120, 120, 8700, 3000);
        grid->setDataSource(data);
        grid->addColumn("Tipo Doc.", "tip_doc").setWidth(1100);
        grid->addColumn("Número", "num_doc").setWidth(1700);
        grid->addColumn("Apellidos y Nombres o        Razón Social", "nombre").setWidth(2600);
        grid->addColumn("%", "porcentaje").setNumberFormat("##0.00");
        grid->addColumn("Monto", "monto").setNumberFormat("###,###,###,###");
        grid->setHeadLines(2);
        grid->RowColChange = [this](int lastRow, int lastCol) {
            changes << QStringLiteral("%1,%2").arg(lastRow).arg(lastCol);
        };
        grid->DblClick = [this] { ++dblClicks; };
        form.Show();
    }
    void TearDown() override { form.Unload(); }

    QTemporaryDir dir;
    std::unique_ptr<jet::Database> db;
    ui::Form form;
    DataControl* data = nullptr;
    DataGrid* grid = nullptr;
    QStringList changes;
    int dblClicks = 0;
};

TEST_F(DataGridTest, ShowsTheRecordSourceWithValueListsFormatsAndFooter)
{
    data->RecordSource = "SELECT * FROM TMPF915SOCIOS ORDER BY num_doc DESC";
    auto& tipo = grid->Columns("tip_doc");
    tipo.addValueItem(6, "RUC"); // values compare as numbers: "06" is 6
    tipo.addValueItem(1, "DNI");
    grid->setColumnFooters(true);
    grid->Columns("Monto").setFooterText("1,234,567");
    data->Refresh();

    ASSERT_EQ(grid->RowCount(), 3);
    struct Cell {
        int row;
        const char* column;
        QString text;
    };
    const std::vector<Cell> cells = {
        { 0, "tip_doc", "04" }, // not in the value list: the stored code
        { 1, "tip_doc", "RUC" },
        { 2, "tip_doc", "DNI" },
        { 1, "monto", "1,234,567" },
        { 2, "monto", "" }, // zero under a "#" pattern
        { 0, "monto", "" }, // Null
        { 1, "porcentaje", "60.50" },
        { 2, "nombre", "PEREZ LUNA JUAN" },
    };
    for (const Cell& c : cells)
        EXPECT_EQ(grid->Columns(c.column).CellText(c.row), c.text) << c.row << " " << c.column;

    tipo.Translate = false;
    EXPECT_EQ(tipo.CellText(1), "06");

    // The footer sits under its column; captions padded with blanks take two lines.
    const QRect footer = grid->footerRect(4);
    EXPECT_TRUE(footer.isValid());
    EXPECT_GT(footer.top(), grid->viewport()->geometry().bottom());
    EXPECT_GE(grid->horizontalHeader()->height(), 2 * grid->fontMetrics().lineSpacing());
    EXPECT_EQ(grid->Columns(2).Width(), 2595); // whole pixels of 15 twips

    grid->Columns("Número").setVisible(false);
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_FALSE(grid->footerRect(1).isValid());
    EXPECT_THROW(grid->Columns("no existe"), basic::RuntimeError);
}

TEST_F(DataGridTest, CurrentRowMovesTheSharedRecordSetAndRaisesRowColChange)
{
    data->RecordSource = "SELECT * FROM TMPF915SOCIOS ORDER BY num_doc";
    data->Refresh();
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(changes, QStringList { "-1,-1" });
    changes.clear();

    grid->setRow(2);
    EXPECT_EQ(changes, QStringList { "0,0" });
    jet::Recordset& rs = data->Recordset();
    EXPECT_EQ(rs.Fields("num_doc").Value().text(), "X-99");
    const int bookmark = grid->Bookmark();

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Columns("num_doc").Text(), "20100047218");
    EXPECT_EQ(rs.Fields("nombre").Value().text(), "BANCO DEL SUR SA");

    grid->setBookmark(bookmark);
    EXPECT_EQ(grid->Row(), 2);

    const QRect cell = grid->visualRect(grid->model()->index(0, 2));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dblClicks, 1);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(rs.Fields("num_doc").Value().text(), "07654321");
}

TEST_F(DataGridTest, TheRecordSetHoldsTheRowsOfTheRefreshAndFollowsTheGrid)
{
    EXPECT_EQ(data->RecordCount(), 0) << "before the first Refresh";
    data->RecordSource = "SELECT * FROM TMPF915SOCIOS ORDER BY num_doc";
    data->Refresh();
    EXPECT_EQ(data->RecordCount(), 3);
    grid->setRow(2);
    // A change after the Refresh: the record set still shows the rows the Refresh found.
    db->Execute("DELETE FROM TMPF915SOCIOS WHERE tip_doc = '1'");
    EXPECT_EQ(data->RecordCount(), 3);
    jet::Recordset& rs = data->Recordset();
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_EQ(rs.Fields("num_doc").Value().text(), "X-99");

    // A bad record source fails at the Refresh and leaves the last record set as it was.
    data->RecordSource = "SELECT * FROM NO_EXISTE";
    EXPECT_THROW(data->Refresh(), jet::JetError);
    EXPECT_EQ(data->Recordset().RecordCount(), 3);
}

// A grid on a window not shown yet: its widths, hidden columns, column moves and current
// cell are all there once it is shown, whether it was filled before or after.
TEST_F(DataGridTest, AGridFirstShownLaterKeepsItsLayoutAndCurrentCell)
{
    struct Tardia {
        ui::Form form;
        DataGrid grid { &form };
        QStringList cambios;
        explicit Tardia(DataControl* data)
        {
            grid.setDataSource(data);
            grid.addColumn("Nombre", "nombre").setWidth(3000);
            grid.addColumn("Número", "num_doc").setVisible(false);
            grid.addColumn("Tipo", "tip_doc").setWidth(800);
            grid.setColumnMoves({ { 2, 0 } });
            grid.RowColChange = [this](int fila, int col) { cambios << QStringLiteral("%1,%2").arg(fila).arg(col); };
        }
        void comprobarColumnas()
        {
            EXPECT_EQ(grid.Columns(0).Width(), 3000);
            EXPECT_TRUE(grid.isColumnHidden(1));
            EXPECT_EQ(grid.horizontalHeader()->visualIndex(2), 0);
        }
    };

    // Empty while hidden.
    Tardia vacia(data);
    data->RecordSource = "SELECT * FROM TMPF915SOCIOS WHERE tip_doc = 'none'";
    data->Refresh();
    vacia.form.Show();
    vacia.comprobarColumnas();
    EXPECT_EQ(vacia.grid.Row(), -1);
    vacia.form.Unload();

    // Filled while hidden: its current cell and column order hold before and after it is shown,
    // and the change of cell is raised once.
    Tardia llena(data);
    data->RecordSource = "SELECT * FROM TMPF915SOCIOS ORDER BY num_doc";
    data->Refresh();
    EXPECT_EQ(llena.grid.Row(), 0);
    EXPECT_EQ(llena.grid.Columns(0).Text(), "PEREZ LUNA JUAN");
    EXPECT_EQ(llena.grid.horizontalHeader()->visualIndex(2), 0);
    EXPECT_EQ(llena.cambios, QStringList { "-1,-1" });
    llena.form.Show();
    llena.comprobarColumnas();
    EXPECT_EQ(llena.grid.currentIndex().row(), 0);
    EXPECT_EQ(llena.cambios, QStringList { "-1,-1" });
    llena.grid.setRow(2);
    EXPECT_EQ(llena.cambios, (QStringList { "-1,-1", "0,0" }));
    EXPECT_EQ(data->Recordset().AbsolutePosition(), 2);
    llena.form.Unload();
}

TEST_F(DataGridTest, LargeRecordSourceScrollsByPages)
{
    db->BeginTrans();
    for (int i = 0; i < 2500; ++i)
        db->Execute("INSERT INTO TMPF915SOCIOS VALUES ('06', ?, ?, 1, ?)",
            { QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')), QStringLiteral("SOCIO %1").arg(i),
                double(i) });
    db->CommitTrans();
    data->RecordSource = "SELECT * FROM TMPF915SOCIOS WHERE nombre Like \"SOCIO #*\" ORDER BY num_doc";
    data->Refresh();
    ASSERT_EQ(grid->RowCount(), 2500);
    grid->setRow(2499);
    EXPECT_EQ(grid->Columns("nombre").Text(), "SOCIO 2499");
    EXPECT_EQ(grid->Columns("monto").Text(), "2,499");
    EXPECT_EQ(data->Recordset().Fields("nombre").Value().text(), "SOCIO 2499");
    EXPECT_EQ(grid->Columns("nombre").CellText(150), "SOCIO 150");
}

TEST_F(DataGridTest, GridWithoutColumnsTakesTheFields)
{
    DataGrid plain(&form);
    plain.setDataSource(data);
    data->RecordSource = "SELECT nombre, porcentaje FROM TMPF915SOCIOS ORDER BY nombre";
    data->Refresh();
    ASSERT_EQ(plain.ColumnCount(), 2);
    EXPECT_EQ(plain.Columns(0).Caption(), "nombre");
    EXPECT_EQ(plain.Columns(1).CellText(0), "60.5");
}

} // namespace

namespace
{

TEST_F(DataGridTest, AColumnIsNeverNarrowerThanItsCaption)
{
    // Widths in twips sized for a smaller font: each caption word shows whole
    // (on a one-line header, the whole caption), and a width that already fits stays.
    const QFontMetrics fm = grid->horizontalHeader()->fontMetrics();
    auto& estrecha = grid->addColumn(QStringLiteral("Fecha de constitución"), QStringLiteral("nombre"));
    estrecha.setWidth(300);
    EXPECT_GE(grid->columnWidth(5), fm.horizontalAdvance(QString::fromUtf8("constitución")) + 6);
    EXPECT_LT(grid->columnWidth(5), fm.horizontalAdvance(QString::fromUtf8("Fecha de constitución")));
    EXPECT_EQ(grid->Columns(2).Width(), 2595) << "wide enough already";
    grid->setHeadLines(1);
    EXPECT_GE(grid->columnWidth(5), fm.horizontalAdvance(QString::fromUtf8("Fecha de constitución")) + 6);
    estrecha.setCaption(QStringLiteral("Fecha"));
    EXPECT_LT(grid->columnWidth(5), fm.horizontalAdvance(QString::fromUtf8("constitución")));
}

// A code's text shows whole in any row: the column is as wide as the widest text of its value
// list (trailing blanks aside), whether the list was filled before the rows came or grows after.
TEST_F(DataGridTest, AColumnIsNeverNarrowerThanItsWidestValueListText)
{
    const QFontMetrics fm(grid->font());
    const QString dni = QStringLiteral("DOCUMENTO NACIONAL DE IDENTIDAD");
    const QString carnet = QStringLiteral("CARNET DE EXTRANJERIA O PERMISO TEMPORAL DE PERMANENCIA");
    auto& tipo = grid->Columns("tip_doc");
    tipo.addValueItems({ { 1, dni + QStringLiteral("          ") } });
    data->RecordSource = "SELECT * FROM TMPF915SOCIOS";
    data->Refresh();
    const int conDni = grid->columnWidth(0);
    EXPECT_GE(conDni, fm.horizontalAdvance(dni));
    EXPECT_LT(conDni, fm.horizontalAdvance(dni + QStringLiteral("          ")))
        << "trailing blanks take no room";

    tipo.addValueItem(6, QStringLiteral("RUC"));
    EXPECT_EQ(grid->columnWidth(0), conDni) << "a narrower text changes nothing";
    tipo.addValueItems({ { 7, QStringLiteral("PASAPORTE") }, { 4, carnet } });
    EXPECT_GE(grid->columnWidth(0), fm.horizontalAdvance(carnet));
    EXPECT_EQ(tipo.CellText(2), carnet);

    tipo.clearValueItems();
    EXPECT_EQ(grid->Columns(0).Width(), 1095) << "back to the width given";
    tipo.addValueItem(1, dni);
    EXPECT_EQ(grid->columnWidth(0), conDni);
}

} // namespace

namespace
{

// Every shown caption and cell text fits its room: the header takes the lines its longest
// caption needs (under the line of the column groups), and a column widens to the texts of
// the rows it has shown, whatever width it was given.
TEST_F(DataGridTest, CaptionsGroupsAndCellsShowTheirWholeText)
{
    const QString largo = QString::fromUtf8("COMPAÑÍA MINERA DE LOS ANDES DEL SUR SOCIEDAD ANÓNIMA ABIERTA");
    db->Execute("INSERT INTO TMPF915SOCIOS VALUES ('1', '1', ?, 1, 12345678901.0)", { largo });
    grid->addColumn(QString::fromUtf8("¿La Pérdida está cubierta por indemnizaciones o seguros?"), "tip_doc")
        .setWidth(900);
    grid->setColumnGroups({ { "Documento", 0, 1 }, { "Importes", 3, 4 } });
    data->RecordSource = "SELECT * FROM TMPF915SOCIOS ORDER BY nombre";
    data->Refresh();
    for (int i = 0; i < 3; ++i) // painting reads the rows; the columns widen after it
        QCoreApplication::processEvents();

    const QHeaderView* h = grid->horizontalHeader();
    const QFontMetrics fm(h->font());
    for (int c = 0; c < grid->ColumnCount(); ++c) {
        const QRect room = grid->captionRect(c);
        const QRect texto = fm.boundingRect(
            room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, grid->Columns(c).Caption());
        EXPECT_TRUE(room.contains(texto)) << c << " " << grid->Columns(c).Caption().toStdString();
        EXPECT_GE(room.top(), grid->groupRect(0).bottom()) << "captions under the groups";
    }
    EXPECT_EQ(grid->groupRect(0).left(), h->sectionViewportPosition(0));
    EXPECT_EQ(grid->groupRect(0).right(), h->sectionViewportPosition(1) + h->sectionSize(1) - 1);
    EXPECT_EQ(grid->groupRect(1).left(), h->sectionViewportPosition(3));
    EXPECT_EQ(grid->ColumnGroups().at(1).caption, "Importes");
    // The group caption is drawn: its strip holds text-coloured pixels.
    const QImage cabecera = grid->horizontalHeader()->grab().toImage();
    const QColor tinta = h->palette().color(QPalette::ButtonText);
    int tinta0 = 0;
    const QRect g0 = grid->groupRect(0);
    for (int x = g0.left(); x <= g0.right(); ++x)
        for (int y = g0.top(); y <= g0.bottom(); ++y)
            tinta0 += qGray(cabecera.pixel(x, y)) <= qGray(tinta.rgb()) + 40;
    EXPECT_GT(tinta0, 20);

    const QFontMetrics celdas(grid->font());
    EXPECT_GT(grid->columnWidth(2), celdas.horizontalAdvance(largo));
    EXPECT_GT(grid->columnWidth(4), celdas.horizontalAdvance("12,345,678,901"));
    EXPECT_EQ(grid->Columns(0).Width(), 1095) << "short texts keep the width given";

    // Amounts kept as texts align as numbers once shown through a number format.
    auto alineacion = [this](int fila, int col) {
        return grid->model()->data(grid->model()->index(fila, col), Qt::TextAlignmentRole).toInt()
            & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alineacion(1, 1), int(Qt::AlignLeft)); // "20100047218", no format
    grid->Columns("num_doc").setNumberFormat("###,###,###,###");
    EXPECT_EQ(alineacion(1, 1), int(Qt::AlignRight));
    EXPECT_EQ(alineacion(3, 1), int(Qt::AlignLeft)); // "X-99"
    grid->Columns("num_doc").addValueItem(1, "UNO");
    EXPECT_EQ(alineacion(1, 1), int(Qt::AlignLeft)) << "a code shown as its text";
}

} // namespace
