/*
 * Tests how a 36-character command line is cut by position into six fields, how the two file keys
 * are built from those fields, how arguments become one line, how the document type reads as a
 * number, and which texts `problemaEnNombreArchivo` accepts in a file name.
 */
#include "hostprograms/LineaComando.h"

#include <gtest/gtest.h>
#include <stdexcept>

using hostprograms::LineaComando;

namespace
{

TEST(LineaComando, CutsTheFieldsByPositionAndBuildsTheFileKeys)
{
    // The expected keys show which fields each key joins: the summary key is form, period,
    // indicator and code as cut, while the inconsistency key is type, number without its trailing
    // blanks, form, period and indicator, e.g. "06"+"20100047218"+"0947"+"201500"+"1".
    struct Caso {
        QString linea;
        QStringList campos; // type, number, form, period, indicator, code
        QString claveResumen;
        QString claveInconsistencias;
    };
    // The fields take 2, 15, 4, 6, 1 and 8 characters; the number field holds 11 digits and four
    // blanks.
    const QString completa = QStringLiteral("0620100047218    09472015001NC000123");
    const QList<Caso> casos {
        { completa, { "06", "20100047218    ", "0947", "201500", "1", "NC000123" }, "09472015001NC000123",
            "062010004721809472015001" },
        // Characters past the 36th are ignored.
        { completa + QStringLiteral("XYZW"), { "06", "20100047218    ", "0947", "201500", "1", "NC000123" },
            "09472015001NC000123", "062010004721809472015001" },
        // A short line gives short or empty fields.
        { QStringLiteral("0620100047218    0947"), { "06", "20100047218    ", "0947", "", "", "" }, "0947",
            "06201000472180947" },
        { QString(), { "", "", "", "", "", "" }, "", "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        const LineaComando l = LineaComando::cortar(c.linea);
        EXPECT_EQ((QStringList { l.tipoDoc, l.numeroDoc, l.formulario, l.periodo, l.indicador, l.codigoNC }),
            c.campos);
        EXPECT_EQ(l.claveResumen(), c.claveResumen);
        EXPECT_EQ(l.claveInconsistencias(), c.claveInconsistencias);
    }
    // 2+15+4+6+1+8 = 36, so the full line is exactly Ancho characters and the positions agree with
    // the constant.
    EXPECT_EQ(completa.size(), LineaComando::Ancho);
}

// No arguments give a null QString; a single argument is kept whole, leading blanks included;
// several arguments throw std::invalid_argument instead of being joined.
TEST(LineaComando, TakesOneArgumentAsItStands)
{
    EXPECT_EQ(LineaComando::desdeArgumentos({}), QString());
    // A blank document type keeps the number in its place.
    const QString tipoEnBlanco = QStringLiteral("  20100047218    09472015001NC000123");
    // Because the two leading blanks are kept, the number is still cut from its place after the
    // type field.
    EXPECT_EQ(LineaComando::cortar(LineaComando::desdeArgumentos({ tipoEnBlanco })).numeroDoc,
        QStringLiteral("20100047218    "));
    // The blanks inside the record would be lost between several arguments.
    EXPECT_THROW(LineaComando::desdeArgumentos({ QStringLiteral("06"), QStringLiteral("20100047218") }),
        std::invalid_argument);
}

TEST(LineaComando, DocumentTypeReadsAsANumber)
{
    // "06" reads as 6 and a blank type as 0.
    EXPECT_EQ(LineaComando::cortar(QStringLiteral("06")).tipoDocNumero(), 6);
    EXPECT_EQ(LineaComando::cortar(QStringLiteral("  ")).tipoDocNumero(), 0);
}

TEST(LineaComando, FileNameFieldsRefuseSeparatorsAndWildcards)
{
    // Path separators, wildcards, a colon and a tab each give a non-empty message, while empty
    // text, blanks, dots and a non-ASCII letter give none.
    for (const char* malo : { "NC/../x", "NC\\x", "2015*0", "NC?", "a:b", "x\ty" })
        EXPECT_FALSE(hostprograms::problemaEnNombreArchivo(QString::fromUtf8(malo)).isEmpty()) << malo;
    for (const char* bueno : { "", "NC000123", "201500", "NC 00.12", "Ñ" })
        EXPECT_TRUE(hostprograms::problemaEnNombreArchivo(QString::fromUtf8(bueno)).isEmpty()) << bueno;
}

} // namespace
