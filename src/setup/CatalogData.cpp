/*
 * Builds, from constant tables, the PARAM rows that the catalogue load writes: each is a FilaParam
 * with a catalogue number, an argument, the Funcion text and Correl_param. Most Funcion texts are
 * fixed-width records made by CamposFijos, which lays each field at its 1-based position on a line
 * of blanks. Catalogue 604 texts also get no-break spaces at listed positions through
 * ConEspaciosDuros. FilasParamIniciales and FilasParamFinales return their rows in writing order,
 * and DistritosBorrados gives the district codes deleted between the two batches. Nothing here
 * touches the database.
 */
#include "setup/CatalogData.h"

#include <QtGlobal>

// The catalogue rows of this edition. Each catalogue keeps its rows in the order of writing;
// the layout functions place the fields at their fixed positions inside Funcion.

namespace setup {

namespace {

// Decodes a table literal as UTF-8, so an accented letter such as "ó" or "Ñ" becomes one QString
// character. All fixed positions below count these decoded characters, not bytes.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Catalogue 996: annex tables and the number of the table's layout.
struct TablaAnexo {
    // PARAM argument of the 996 entry; consecutive arguments pair a table with an H-prefixed
    // table.
    const char* argumento;
    const char* tabla;
    // Right-justified into the last four characters of Funcion996.
    int numero;
};
const TablaAnexo kTablasAnexo[] = {
    {"370", "F915CASEF", 6}, {"371", "HF915CASEF", 6}, {"374", "F915GNDOMRRTA", 6}, {"375", "HF915GNDOMRRTA", 6},
    {"378", "F915NODOMIC", 7}, {"379", "HF915NODOMIC", 8}, {"380", "F915MOVDA_IME", 6}, {"381", "HF915MOVDA_IME", 6},
    {"382", "F915MOV_IME", 6}, {"383", "HF915MOV_IME", 6}, {"547", "F925ADICDEDUC", 6}, {"548", "HF925ADICDEDUC", 7},
    {"552", "F929CREDITOS", 5}, {"553", "HF929CREDITOS", 6}, {"388", "F915DETVAR", 6}, {"389", "HF915DETVAR", 6},
    {"392", "F915HIDROCAR", 5}, {"393", "HF915HIDROCAR", 6}, {"394", "F915RTAFTEEXT", 5}, {"395", "HF915RTAFTEEXT", 6},
    {"398", "F915SOCIOS", 5}, {"399", "HF915SOCIOS", 6}, {"400", "F915MERMAS", 5}, {"401", "HF915MERMAS", 6},
    {"402", "F915DESMEDROS", 5}, {"403", "HF915DESMEDROS", 6}, {"404", "F915REGALIAS", 5}, {"405", "HF915REGALIAS", 6},
    {"406", "F915PEREXTRA", 5}, {"407", "HF915PEREXTRA", 6}, {"470", "F917MINERIA", 5}, {"471", "HF917MINERIA", 6},
    {"472", "F917HIDROCAR", 5}, {"473", "HF943HIDROCAR", 6}, {"478", "F917REDUIT", 6}, {"479", "HF917REDUIT", 6},
    {"554", "F929DONAC", 8}, {"555", "HF929DONAC", 9}, {"517", "F921HIDROCAR", 5}, {"518", "HF921HIDROCAR", 6},
    {"519", "F921DISLEG", 7}, {"520", "HF921DISLEG", 8}, {"600", "F941ADMINH", 6}, {"601", "HF941ADMINH", 7},
    {"602", "F941DEMINH", 6}, {"603", "HF941DEMINH", 7}, {"608", "F941MINERIA", 5}, {"609", "HF941MINERIA", 6},
    {"534", "F923DESUSO", 8}, {"535", "HF923DESUSO", 9}, {"536", "F923OTRAS", 9}, {"537", "HF923OTRAS", 10},
    {"538", "F923REOEMP", 6}, {"539", "HF923REOEMP", 7}, {"523", "F923OPERFIN", 6}, {"524", "HF923OPERFIN", 7},
    {"642", "F945GASREP", 8}, {"643", "HF945GASREP", 9}, {"800", "F947VEHIC", 6}, {"801", "HF947VEHIC", 6},
    {"802", "F947NODOMIC", 6}, {"803", "HF947NODOMIC", 6}, {"804", "F947RTAFTEEXT", 6}, {"805", "HF947RTAFTEEXT", 6},
    {"806", "F947GASINV", 6}, {"807", "HF947GASINV", 6}, {"808", "F947EXPORTA", 6}, {"809", "HF947EXPORTA", 6},
    {"810", "F947OTRGAS", 6}, {"811", "HF947OTRGAS", 6}, {"812", "F947COLDET", 6}, {"813", "HF947COLDET", 6},
    {"814", "F947COLCAB", 6}, {"815", "HF947COLCAB", 6}, {"816", "F947BALANCE", 5}, {"817", "HF947BALANCE", 6},
    {"818", "F947ALQUILER", 5}, {"819", "HF947ALQUILER", 6}, {"648", "F945DETBAS", 7}, {"649", "HF945DETBAS", 8},
};

// Catalogue 001: districts (name, codes, flag strings); 031 row 1607 goes after the fourth.
struct Distrito {
    // Six-character district code used as the 001 argument.
    const char* argumento;
    // Goes to Correl_param as it stands, including the rows where it is empty.
    const char* correl;
    const char* nombre;
    // Fields c32 to c53 are placed at the positions their names carry; see Funcion001.
    const char* c32;
    const char* c37;
    const char* c40;
    const char* c43;
    const char* c46;
    const char* c53;
    // Ten flag characters at positions 60 to 69; banderas71 fills 71 to 80.
    const char* banderas60;
    const char* banderas71;
};
// A row with empty fields, such as HUEPETUHE, keeps blanks at those positions and writes only its
// two flag strings.
const Distrito kDistritos[] = {
    {"080910", "000", "PICHARI", "0103", "03", "03", "05", "......", "0101", "1000000000", "0000000000"},
    {"211210", "000", "SAN PEDRO DE PUTINA PUNCO", "0213", "03", "03", "05", "......", "021101", "1000000000", "0000000000"},
    {"240203", "000", "CANOAS DE PUNTA SAL", "0083", "03", "03", "05", "......", "0081", "0000000000", "1000000000"},
    {"160114", "000", "TENIENTE MANUEL CLAVERO", "0123", "03", "03", "05", "......", "0121", "0100000000", "0000000000"},
    {"160701", "000", "BARRANCA", "0123", "03", "03", "05", "......", "0121", "0100000000", "0000000000"},
    {"160702", "000", "CAHUAPANAS", "0123", "03", "03", "05", "......", "0121", "0100000000", "0000000000"},
    {"160703", "000", "MANSERICHE", "0123", "03", "03", "05", "......", "0121", "0100000000", "0000000000"},
    {"160704", "000", "MORONA", "0123", "03", "03", "05", "......", "0121", "0100000000", "0000000000"},
    {"160705", "000", "PASTAZA", "0123", "03", "03", "05", "......", "0121", "0100000000", "0000000000"},
    {"160706", "000", "ANDOAS", "0123", "03", "03", "05", "......", "0121", "0100000000", "0000000000"},
    {"100111", "", "PILLCO MARCA", "0193", "03", "03", "05", "......", "0191", "1000000000", "0000000000"},
    {"250107", "", "MANANTAY", "0153", "02", "03", "05", "......", "0151", "1000000000", "0000000000"},
    {"160511", "", "YAQUERANA", "0123", "03", "03", "05", "......", "0121", "0100000000", "0000000000"},
    {"230402", "", "HEROES ALBARRACIN", "0113", "03", "03", "05", "......", "0111", "1000000000", "1000000000"},
    {"170204", "", "HUEPETUHE", "", "", "", "", "", "", "0100000000", "0000000000"},
};
// FilasParamFinales adds the province row 031/1607 right after the fourth district, so it lands
// between TENIENTE MANUEL CLAVERO and BARRANCA. Changing this count or the order of kDistritos
// moves it.
constexpr int kDistritosAntesProvincia = 4;

// Catalogue 004: banks (name, short name).
struct Banco {
    const char* argumento;
    const char* nombre;
    const char* corto;
};
// Each bank gets a 61-character Funcion: name at 1, short name at 38 and a constant tail at 50.
const Banco kBancos[] = {
    {"09", "SCOTIABANK PERU", "SCOTIABANK"},
    {"53", "HSBC BANK PERU S.A.", "HSBC"},
    {"54", "BANCO FALABELLA PERU", "FALABELLA"},
    {"50", "BNP PARIBAS", "BNP PARIBAS"},
};

// Catalogue 404: UIT in force from a date.
struct Uit {
    const char* argumento;
    const char* correl;
    const char* valor;
};
// valor goes into Funcion unchanged, with no fixed layout, and correl into Correl_param. The first
// four rows carry their own correlative and the rest "000".
const Uit kUits[] = {
    {"20040101", "011", "00003200.00"}, {"20050101", "012", "00003300.00"},
    {"20060101", "013", "00003400.00"}, {"20070101", "014", "00003450.00"},
    {"20080101", "000", "00003500.00"}, {"20090101", "000", "00003550.00"},
    {"20100101", "000", "00003600.00"}, {"20110101", "000", "00003600.00"},
    {"20120101", "000", "00003650.00"}, {"20130101", "000", "00003700.00"},
    {"20140101", "000", "00003800.00"}, {"20150101", "000", "00003850.00"},
};

// Catalogue 842: income of non-domiciled persons with two percentages.
struct RentaNoDomiciliado {
    const char* argumento;
    const char* descripcion;
    const char* porcentaje1;
    const char* porcentaje2;
};
// Funcion is 83 wide: description from 1, porcentaje1 at 71 and porcentaje2 at 78, six characters
// each. Entry "99" has empty percentages, so 71 to 83 stay blank.
const RentaNoDomiciliado kRentasNoDomiciliado[] = {
    {"01", "ACTIVIDADES DE SEGUROS", "007.00", "030.00"},
    {"02", "ALQUILER DE AERONAVES", "060.00", "010.00"},
    {"03", "ALQUILER DE NAVES", "080.00", "010.00"},
    {"04", "SERVICIO DE TELECOMUNICACIONES ENTRE LA REPUBLICA Y EL EXTRANJERO", "005.00", "030.00"},
    {"05", "TRANSPORTES AEREO", "001.00", "030.00"},
    {"06", "FLETAMIENTO O TRANSPORTE MARITIMO", "002.00", "030.00"},
    {"07", "SUMINISTRO DE NOTICIAS Y MATERIAL GRAFICO", "010.00", "030.00"},
    {"08", "DISTRIBUCION PELICULAS DE CINE Y SIMILARES", "020.00", "030.00"},
    {"11", "SUMINISTRO DE CONTENEDORES DE TRANSPORTE", "015.00", "030.00"},
    {"12", "SOBRESTADIA CONTENEDORES", "080.00", "030.00"},
    {"13", "CESION DE DERECHOS DE RETRANSMISION TELEVISIVA", "020.00", "030.00"},
    {"15", "REGALIAS", "100.00", "030.00"},
    {"16", "INTERESES CREDITOS EXTERNOS", "100.00", "004.99"},
    {"17", "INTERESES EMPRESAS BANCARIAS Y FINANCIERAS", "100.00", "001.00"},
    {"18", "SERVICIOS DIGITALES PRESTADOS A TRAVES DE INTERNET", "100.00", "030.00"},
    {"19", "ASISTENCIA TECNICA SIN CERTIFICADO", "100.00", "030.00"},
    {"20", "ASISTENCIA TECNICA CON CERTIFICADO", "100.00", "015.00"},
    {"30", "PERSONA NATURAL - RENTA DE PRIMERA CATEGORIA", "080.00", "030.00"},
    {"31", "PERSONA NATURAL - RENTA DE SEGUNDA CATEGORIA", "100.00", "030.00"},
    {"32", "PERSONA NATURAL - RENTA DE CUARTA CATEGORIA", "080.00", "030.00"},
    {"33", "PERSONA NATURAL - RENTA DE QUINTA CATEGORIA", "100.00", "030.00"},
    {"34", "RECUPER.CAPITAL INV. LIT. G) ART.76 TUO DE LA LEY DEL IMP.A LA RENTA", "999.99", "030.00"},
    {"35", "RETENC.SOCIEDAD GESTIÓN COLECTIVA INC.B)ART.77-A TUO LEY IMP.A LA RTA", "100.00", "030.00"},
    {"99", "OTROS", "", ""},
};

// Catalogue 918: kinds of link with a foreign company, with a flag.
struct Vinculacion {
    const char* argumento;
    const char* descripcion;
    const char* bandera;
};
// The description takes positions 1 to 105 and the flag takes 106, the last character of the
// Funcion.
const Vinculacion kVinculaciones[] = {
    {"01", "SUCURSALES, AGENCIAS O ESTABLECIMIENTOS PERMANENTES U OFICINAS DE REPRESENTACION", "0"},
    {"02", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - ACCIONES", "1"},
    {"03", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - TITULAR", "0"},
    {"04", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - DIRECTOR", "0"},
    {"05", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - BENEFICIARIO", "0"},
    {"06", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - PRESTAMISTA", "0"},
    {"07", "NINGUNA VINCULACION", "0"},
    {"99", "OTRO TIPO DE VINCULACION", "0"},
};

// Entries made of a number, an argument and one text.
struct Texto {
    // One table can mix several catalogue numbers; its rows are written in table order.
    const char* numero;
    const char* argumento;
    const char* texto;
};

// Catalogues 919 and 926: description in 1-69, "11" in 70-71.
const Texto kOperacionesYActivos[] = {
    {"919", "01", "COMPRA DE BONOS"},
    {"919", "02", "COMPRA DE CERTIFICADOS"},
    {"919", "03", "INVERSION EN BOLSA DE VALORES"},
    {"919", "04", "PRESTAMOS"},
    {"919", "05", "COMPRA DE ACCIONES"},
    {"919", "06", "COMPRA DE INMUEBLES"},
    {"919", "07", "COMPRA DE VEHICULOS, AERONAVES O EMBARCACIONES"},
    {"919", "99", "OTROS"},
    {"926", "01", "BIENES MUEBLES"},
    {"926", "02", "BIENES INMUEBLES"},
    {"926", "03", "ACTIVOS MOBILIARIOS(CERTIFICADOS,ACCIONES O BONOS DE TITULIZACION)"},
    {"926", "04", "HIPOTECAS"},
    {"926", "05", "PRENDAS"},
    {"926", "06", "CREDITOS (CUENTAS POR COBRAR)"},
    {"926", "99", "OTROS"},
};

// Catalogue 927: 41 characters each, trailing blanks included.
const Texto kEmisoras[] = {
    {"927", "01", "EMPRESA EMISORA O SOCIEDAD TITULIZADORA  "},
    {"927", "02", "SOCIEDADES DE PROPOSITO ESPECIAL - S.A.C."},
};

// Catalogues 861 to 860: the description alone, Correl_param empty.
const Texto kDescripcionesLegales[] = {
    {"861", "1", "Sociedades e Instituciones religiosas (inc. a) del art. 19° del TUO de la Ley del Impuesto a la Renta)"},
    {"861", "2", "Fundaciones afectas y  asociaciones sin fines de lucro (inc. b) del art. 19° del TUO de la Ley del Impuesto a la Renta)"},
    {"861", "3", "Univ. Privadas constituidas bajo la forma jurídica-art.6° Ley 23733(inciso m) del art.19° del TUO de la Ley del Impto. a la Renta)"},
    {"861", "4", "Ley 29482 Prom. Desarrollo Act. Productivas Zonas Altoandinas"},
    {"861", "5", "Otros - Especifique"},
    {"832", "1", "Sector Público Nacional (inc. a) del art. 18° del TUO de la Ley del Impuesto a la Renta)"},
    {"832", "2", "Fundac. establec.para fines de cultura,investig.superior,benefic.,Asist.social y hospit.y Benef.social.(inc.c)art.18°TUO Ley Impto.a la Rta."},
    {"832", "3", "Entidades de auxilio mutuo (inc. d) del art. 18° del TUO de la Ley de Impuesto a la Renta)"},
    {"832", "4", "Comunidades campesinas (inc. e) del art. 18° del TUO de la Ley del Impuesto a la Renta)"},
    {"832", "5", "Comunidades nativas (inc. f) del art. 18° del TUO de la Ley de Impuesto a la Renta)"},
    {"832", "6", "Otros - Especifique"},
    {"833", "1", "Ley"},
    {"833", "2", "Decreto Ley "},
    {"833", "3", "Decreto Supremo"},
    {"833", "4", "Decreto Legislativo"},
    {"833", "5", "Decreto de Urgencia"},
    {"833", "9", "Otros"},
    {"835", "1", "Fusión por Constitución"},
    {"835", "2", "Fusión por Absorción"},
    {"835", "3", "Escisión por División"},
    {"835", "4", "Escisión por Segregación"},
    {"835", "5", "Otras formas de Reorg. De Sociedades"},
    {"836", "1", "Juzgado Civil"},
    {"836", "2", "Juzgado Penal"},
    {"836", "3", "Corte superior"},
    {"836", "4", "Corte Suprema"},
    {"838", "1", "Profesional Independiente competente y colegiado"},
    {"838", "2", "Organismo Técnico Competente"},
    {"839", "1", "Notario Publico"},
    {"839", "2", "Juez de Paz"},
    {"841", "01", "Persona Natural Domiciliado"},
    {"841", "02", "Persona Juridica Domiciliado"},
    {"841", "03", "Persona Natural No Domiciliado"},
    {"841", "04", "Persona Juridica No Domiciliado"},
    {"841", "05", "Consolidado"},
    {"849", "0", "Operador"},
    {"849", "1", "Participe"},
    {"860", "1", "En Efectivo"},
    {"860", "2", "En Títulos Valores"},
    {"860", "3", "En Bienes Muebles (distintos a Títulos Valores)"},
    {"860", "4", "En Bienes Inmuebles"},
    {"860", "9", "Otros (Especificar)"},
};

// Catalogue 044: document types.
struct TipoDocumento {
    // Positions in the member comments are 1-based places in the 130-character Funcion044.
    // Positions not named, such as 31, 45, 127 and 129, stay blank.
    const char* argumento;
    const char* correl;
    const char* nombre;     // 1-30
    const char* corto;      // 32-43
    const char* codigo;     // 44
    const char* longitud;   // 46-47
    const char* banderas6;  // 49-54
    const char* orden;      // 56-57
    const char* banderas45; // 59-103
    // A single character at position 126.
    const char* bandera126;
    const char* tipoDato;   // 128
    const char* exacta;     // 130
    // Set only for arguments "97" and "98". These rows reach FilaParam with soloActualizar on, so
    // per the loader they update an existing entry and are never inserted.
    bool soloActualizar;
};
// Each row becomes one 044 entry with correl as Correl_param. An empty field, such as codigo of
// "-", leaves blanks at its positions.
const TipoDocumento kTiposDocumento[] = {
    {"-", "001", "SIN DOCUMENTO", "", "", "15", "000000", "00", "000000000000100000000000000000000000000000000", "0", "0", "1", false},
    {"0", "015", "OTROS TIPOS DE DOCUMENTOS", "OTROS", "", "15", "000000", "15", "000000000000000000000000001011101111001000011", "1", "0", "0", false},
    {"1", "002", "DOC. NACIONAL DE IDENTIDAD", "DNI", "2", "08", "111110", "03", "111111111111111111111111110111110111111111011", "1", "5", "1", false},
    {"10", "003", "AUTOGENERADO", "AUTOGENERADO", "1", "15", "001001", "09", "010000011001000000100000000000000000000000000", "1", "0", "1", false},
    {"11", "014", "PART. DE NACIMIENTO-IDENTIDAD", "P. NAC.", "1", "15", "001001", "10", "010000011001000000100000000000010111000011011", "1", "0", "0", false},
    {"12", "013", "DOC. EDUCACION SUPERIOR", "ED. SUP", "", "15", "000001", "14", "000000001010000000100000000000000000000000000", "1", "0", "0", false},
    {"13", "005", "TRAB. MENOR DE EDAD/INTERDICT", "MENOR/INTER.", "1", "15", "010001", "13", "100111000110000000100000000000000000000000000", "1", "0", "1", false},
    {"14", "017", "TRABAJADOR MENOR DE EDAD", "MENOR EDAD", "1", "15", "010001", "13", "100111000110000000100000000000000000000000000", "1", "0", "1", false},
    {"15", "018", "INTERDICTO", "INTERDICTO", "1", "15", "010001", "13", "100111000110000000100000000000000000000000000", "1", "0", "1", false},
    {"2", "006", "CARNET DE FUERZAS POLICIALES", "CARNET FFPP", "3", "12", "111111", "05", "111111111111111111111111110111110111001000000", "1", "0", "0", false},
    {"3", "007", "CARNET DE FUERZAS ARMADAS", "CARNET FFAA", "4", "12", "111111", "06", "111111111111111111111111110111110111001000000", "1", "0", "0", false},
    {"4", "008", "CARNET DE EXTRANJERIA", "CARNET EXT.", "5", "12", "111111", "07", "111111111111111111111111111111111111111111011", "1", "0", "0", false},
    {"5", "009", "LIBRETA-CEDULA TRIBUTARIA", "L.T./C.T.", "", "10", "100000", "11", "000000000000000000000100000000000000000000000", "0", "0", "0", false},
    {"6", "010", "REG. UNICO DE CONTRIBUYENTES", "RUC", "", "11", "000110", "01", "000001000001100111011111010111110111111100111", "0", "5", "1", false},
    {"7", "011", "PASAPORTE", "PASAPORTE", "6", "12", "111111", "08", "111111111111111111111111111111111111111111011", "1", "0", "0", false},
    {"8", "012", "DOC. PROVISIONAL DE IDENTIDAD", "DPI", "2", "08", "111010", "04", "111111111111000000100000000100010111000000000", "1", "5", "1", false},
    {"80", "000", "SIN RUC", "SIN RUC", "", "15", "000000", "00", "000000000000000000000000000000000000000000100", "0", "0", "1", false},
    {"97", "000", "TRABAJADOR ESPECIAL ONP S.VAL.", "TRAB. ONP(S)", "2", "08", "111110", "03", "1111111111111111111111101101100101111001110", "1", "5", "1", true},
    {"98", "000", "TRABAJADOR ESPECIAL ONP", "TRAB. ONP", "2", "08", "111110", "03", "1111111111111111111111101101100101111001110", "1", "5", "1", true},
    {"99", "016", "CONSOLIDADO", "CONSOLIDADO", "9", "16", "000000", "16", "000000000000000000000000000001000000101000100", "1", "0", "0", false},
};

// Catalogues 847 and 848: the description alone, Correl_param empty.
const Texto kRegimenesYActivos[] = {
    {"847", "1", "Sector Agrario - Ley 27360"},
    {"847", "2", "Acuicultura Ley N° 27460 Ley de Promoción y Desarrollo de la Acuicultura"},
    {"847", "3", "Empresa industrial ubicada en Zona de Frontera - Ley N° 27158"},
    {"847", "5", "Construcción - Determinación de la Renta segun Inc a) art°63° del TUO del Impuesto a la Renta"},
    {"847", "6", "Construcción - Determinación de la Renta segun Inc b) art°63° del TUO del Impuesto a la Renta"},
    {"847", "7", "Construcción - Determinación de la Renta segun Inc c) art°63° del TUO del Impuesto a la Renta"},
    {"847", "9", "Otros - Especifique"},
    {"848", "1", "1. Ganado de trabajo y reproducción; redes de pesca."},
    {"848", "2", "2. Vehículos de Transporte terrestre (excepto ferrocarriles); hornos en general."},
    {"848", "3", "3. Maquinaria y equipo utilizados por las actividades minera, petrolera y de construcción; excepto muebles, enseres y equipo de oficina."},
    {"848", "4", "4. Equipos de procesamiento de datos."},
    {"848", "5", "5. Maquinaria y Equipo adquirido a partir de 01.01.91."},
    {"848", "6", "6. Otros bienes del Activo Fijo."},
};

// Catalogues 600 to 605: the description alone, Correl_param "000".
const Texto kVehiculosYNoDomiciliados[] = {
    {"600", "1", "Propio"},
    {"600", "2", "Alquilado"},
    {"600", "3", "Cedido en Uso"},
    {"601", "1", "Dirección"},
    {"601", "2", "Administración"},
    {"601", "3", "Representación"},
    {"602", "1", "Vehículos"},
    {"602", "2", "Naves"},
    {"602", "3", "Aeronaves"},
    {"602", "4", "Otros"},
    {"603", "1", "Concesión Minera"},
    {"603", "2", "Otros"},
    {"604", "00", "Bienes o Derechos, cuando los mismos están situados físicamente o utilizados económicamente en el país. Art. 9° b)"},
    {"604", "01", "Arrendamiento de predios. Art. 9° a)"},
    {"604", "02", "Enajenación Inmuebles y derechos sobre inmuebles Art. 9° a)"},
    {"604", "03", "Rentas de bienes situados en el país o derechos utilizados en el país, incluye enajenación. Art. 9° b)"},
    {"604", "04", "Regalias: Bienes o derechos por los que pagan son utilizados país. Art. 9° b)"},
    {"604", "05", "Regalias: Pagador de las regalías es domiciliado. Art. 9° b)"},
    {"604", "06", "Capitales,  intereses, comisiones, primas, etc. utilizado en el país o el pagador sea un sujeto domiciliado.  Art. 9° c)"},
    {"604", "07", "Dividendos u otra forma de distribución de utilidades, cuando la entidad que los administra se encuentre  en el país. Art. 9° d)"},
    {"604", "08", "Los rendimientos de los ADR y GDRs que tengan como subyacentes acciones emitidas por empresas no domiciliadas. Art. 9° d)"},
    {"604", "09", "Originadas en actividades civiles, comerciales o de cualquier índole que se lleven a cabo en territorio nacional. Art. 9° e)"},
    {"604", "10", "Originadas en el trabajo personal en el País. No, cuando se ingresa temporalmente por actos previos al negocio.  Art. 9° f)"},
    {"604", "11", "Rentas vitalicias y las pensiones que tengan su origen en el trabajo personal, pagadas por un sujeto domiciliada. Art. 9° g)"},
    {"604", "12", "Enajenación de acc. y particip. del capital, cuando las empresas que las emitieron estén en el Perú. Fuera de Bolsa. Art. 9° h)"},
    {"604", "13", "Enajenación  de certificados, títulos y otros valores mobiliarios cuando los  Fondos estén en el Perú.  Fuera de Bolsa. Art. 9° h)"},
    {"604", "14", "Redención o rescate de certif., títulos u otros valores al portador. Fondos emitido estén en el Perú.  Fuera de Bolsa. Art. 9° h)"},
    {"604", "15", "Enajen. acc. y partic. y otr val. al portador o mobil. si entidades que hayan emitido estén en Perú. Dentro de Bolsa. Art. 9° h)"},
    {"604", "16", "Reden. o resc. acc. de inver., certif.u otros val.al portador o mobil. Que estén en Perú. Dentro de Bolsa. Art. 9° h)"},
    {"604", "17", "Enajenación de los ADR’s  y GDR’s  que tengan como subyacente acciones emitidas por empresas domiciliadas en el país. Art. 9° h)"},
    {"604", "18", "Serv. digit. en Internet o cualq. Tecnolog. en Internet u otra red, cuando el servicio se utilice o consuma en el país. Art. 9° i)"},
    {"604", "19", "La obtenida por asistencia técnica, cuando ésta se utilice económicamente en el país. Art. 9° j)"},
    {"604", "20", "Los intereses de obligaciones, cuando la entidad emisora ha sido constituida en el país. Art. 10° a)"},
    {"604", "21", "Remuneración pagada por Domiciliados; Sujeto miembro de un consejo directivo o adm.; Actuación en el Extranjero. Art. 10° b)"},
    {"604", "22", "Honorarios o remuneraciones del Sector Público Nacional por trabajos realizados en el exterior. Art. 10° c)"},
    {"604", "23", "Proveniente de la contratación de Instrumentos Financieros Derivados. Art. 10° d)"},
    {"604", "24", "Por Instrumentos Financieros Derivados con cobertura destinados a la generación de Renta de Fuente Peruana. Art. 10° d)"},
    {"604", "25", "Contratación de Instrumentos Financieros Derivados SIN cobertura destinados a la generación de Reta de Fuente Peruana. Art. 10° d)"},
    {"604", "26", "Instrumentos Financieros Derivados donde el Activo subyacente sea referido al Tipo de Cambio Moneda extranjera. Art. 10° d)"},
    {"604", "27", "Enajenación indirecta de acciones y participaciones del capital de empresas domiciliadas. Art. 10° e)"},
    {"604", "28", "Enajenación de empresas no domiciliadas por ADR´s o ADR´s que tengan como subyacente a tales acciones. Art. 10° e) "},
    {"604", "29", "Por la reducción de capital dentro de los 12 meses anteriores cuando hubiera aumentado su capital. Art. 10° f)"},
    {"604", "30", "Actividades de Seguros 7% sobre las primas. Comisiones por  Reaseguros en el país. Art. 12° y 48° a)"},
    {"604", "31", "Alquiler de Naves, 8% sobre Ingresos Brutos que perciban por dicha actividad. Art. 12° y 48° b)"},
    {"604", "32", "Alquiler de Aeronaves, 60% sobre Ingresos Brutos que perciban por dicha actividad. Art. 12° y 48° c)"},
    {"604", "33", "1% por el ingresos brutos por el transporte aéreo. Art. 12° y 48° d)"},
    {"604", "34", "Excepto Otros transportes no aereos o maritimos que van por los ingresos de la parte prestada en el país. Art. 12° y 48° d)"},
    {"604", "35", "2% por el ingresos brutos por fletamiento o transporte marítimo. Art. 12° y 48° d)"},
    {"604", "36", "Empresas por reciprocidad en lineas extranjeras con sedes en esos países. Art. 12° y 48° d)"},
    {"604", "37", "Servicio teleservicios o finales, difusión y de valor añadido. Con excepcion de  Digitales según 48-A. Art. 12°, 48°A y 48°e)"},
    {"604", "38", "10%. sobre las remuneraciones brutas que obtengan por el suministro de  material informativo o gráfico. Art. 12° y 48° f)"},
    {"604", "39", "20% sobre los ingresos brutos que perciban por el uso de cualquier otro medio de proyección. Art. 12° y 48° g)"},
    {"604", "40", "15% de los ingresos brutos que obtengan por el servicio de contenedores y no presten el servicio de transporte. Art. 12° y 48° h)"},
    {"604", "41", "80% de los ingresos brutos que obtengan por el exceso de estadía de contenedores. Art. 12° y 48° i)"},
    {"604", "42", "20% de ing. brutos por cesión de derechos para retrasmitir por televisión eventos realizados en el extranjero. Art. 12° y 48° j)"},
    {"604", "43", "Extranjeros que ingresan al país y cuentas con las siguientes calidades especificas a prestar servicios. Art. 13°"},
    {"604", "44", "Rentas No Sujetas a Retención"},
    {"605", "01", "TIN - Doc Trib PP.NN."},
    {"605", "02", "IN - Doc Trib PP.JJ."},
    {"605", "03", "Doc. Identificación Local del país de origen"},
    {"605", "04", "CARNET DE EXTRANJERIA"},
    {"605", "07", "PASAPORTE"},
};

// Blanks of catalogue 604 that are no-break spaces (character 160), by 1-based position.
struct EspaciosDuros {
    const char* argumento;
    // 1-based indexes into the decoded text, the same counting as CamposFijos.
    std::initializer_list<int> posiciones;
};
// Example: argument "06" lists 11. Its text starts "Capitales,  intereses", and the ten characters
// "Capitales," put the first of the two blanks at position 11. That blank becomes character 160,
// and the second blank stays an ordinary space.
const EspaciosDuros kEspaciosDuros604[] = {
    {"06", {11}}, {"12", {45}}, {"13", {13, 16, 77, 103}}, {"14", {102}},
    {"15", {101}}, {"17", {25, 34}}, {"30", {59}}, {"42", {111}},
};

// Returns the text unchanged for any catalogue other than 604, or for an argument not listed in
// kEspaciosDuros604. Otherwise it writes U+00A0 at each listed position. texto is taken by value,
// so the change lives only in the returned string.
QString ConEspaciosDuros(const char* numero, const char* argumento, QString texto)
{
    if (QLatin1String(numero) != QLatin1String("604"))
        return texto;
    for (const EspaciosDuros& e : kEspaciosDuros604) {
        if (QLatin1String(e.argumento) != QLatin1String(argumento))
            continue;
        for (int pos : e.posiciones) {
            // With asserts on, this stops when a listed position is not an ordinary blank, for
            // instance after an edit shifts the text. Keep the positions in step with the 604
            // texts in kVehiculosYNoDomiciliados.
            Q_ASSERT(texto.at(pos - 1) == QLatin1Char(' '));
            texto[pos - 1] = QChar(0xA0);
        }
    }
    return texto;
}

// Fills FilaParam in its member order. correl defaults to a null QString and soloActualizar to
// false; only the 044 loop passes soloActualizar.
FilaParam Fila(const QString& numero, const QString& argumento, const QString& funcion,
               const QString& correl = QString(), bool soloActualizar = false)
{
    return FilaParam{numero, argumento, funcion, correl, soloActualizar};
}

// 25-character record. For {"370", "F915CASEF", 6} it gives "F915CASEF" at 1-9, blanks 10-15, "R"
// at 16, a blank at 17, "1000" at 18-21 and "   6" at 22-25.
QString Funcion996(const TablaAnexo& t)
{
    return CamposFijos(25, {{1, u(t.tabla)},
                            {16, QStringLiteral("R")},
                            {18, QStringLiteral("1000")},
                            {22, QString::number(t.numero).rightJustified(4, QLatin1Char(' '))}});
}

// 80-character district record: name from 1, the code fields at 32, 37, 40, 43, 46 and 53, and the
// two ten-character flag strings at 60 and 71. banderas71 ends exactly at 80.
QString Funcion001(const Distrito& d)
{
    return CamposFijos(80, {{1, u(d.nombre)}, {32, u(d.c32)}, {37, u(d.c37)}, {40, u(d.c40)},
                            {43, u(d.c43)}, {46, u(d.c46)}, {53, u(d.c53)},
                            {60, u(d.banderas60)}, {71, u(d.banderas71)}});
}

// Example for "1": "DOC. NACIONAL DE IDENTIDAD" at 1, "DNI" at 32, "2" at 44, "08" at 46-47,
// "111110" at 49-54, "03" at 56-57, the long flag string from 59, "1" at 126, "5" at 128 and "1"
// at 130.
QString Funcion044(const TipoDocumento& t)
{
    return CamposFijos(130, {{1, u(t.nombre)}, {32, u(t.corto)}, {44, u(t.codigo)},
                             {46, u(t.longitud)}, {49, u(t.banderas6)}, {56, u(t.orden)},
                             {59, u(t.banderas45)}, {126, u(t.bandera126)},
                             {128, u(t.tipoDato)}, {130, u(t.exacta)}});
}

// Appends one row per Texto, all with the same correl; N comes from the array type, so every
// element is read. Each text passes through ConEspaciosDuros, which changes only catalogue 604.
template <size_t N>
void AgregarTextos(QList<FilaParam>& filas, const Texto (&textos)[N], const QString& correl)
{
    for (const Texto& t : textos)
        filas << Fila(u(t.numero), u(t.argumento),
                      ConEspaciosDuros(t.numero, t.argumento, u(t.texto)), correl);
}

} // namespace

// Example: CamposFijos(71, {{1, "OTROS"}, {70, "11"}}) gives "OTROS", 64 blanks, then "11", 71
// characters in all. An empty text leaves its positions blank.
QString CamposFijos(int ancho, std::initializer_list<std::pair<int, QString>> campos)
{
    QString s(ancho, QLatin1Char(' '));
    for (const auto& [pos, texto] : campos) {
        // Checks only that the field starts at 1 or later and ends within ancho; it does not check
        // overlap. Because fields are written in list order, a later field overwrites an earlier
        // one where they cross. Q_ASSERT does nothing when QT_NO_DEBUG is defined.
        Q_ASSERT(pos >= 1 && pos - 1 + texto.size() <= ancho);
        // Replaces exactly texto.size() characters with texto, so the string keeps length ancho.
        s.replace(pos - 1, texto.size(), texto);
    }
    return s;
}

// First batch: the 996 annex tables in kTablasAnexo order, then the single entries of 992, 845 and
// 880. Only 880 sets Correl_param.
QList<FilaParam> FilasParamIniciales()
{
    QList<FilaParam> filas;
    for (const TablaAnexo& t : kTablasAnexo)
        filas << Fila(QStringLiteral("996"), u(t.argumento), Funcion996(t));
    filas << Fila(QStringLiteral("992"), QStringLiteral("0947"), QStringLiteral("1"));
    // The two 845 rows share the number but differ in argument, so they are separate entries;
    // Funcion holds each text exactly as written.
    filas << Fila(QStringLiteral("845"), QStringLiteral("0947 146 CO"), QStringLiteral("0- +505-141-144+145"));
    filas << Fila(QStringLiteral("845"), QStringLiteral("0947 505 CO"), QStringLiteral("0- +139+142"));
    filas << Fila(QStringLiteral("880"), QStringLiteral("0947"), QStringLiteral("1 20070601 20991231 20070301"),
                  QStringLiteral("000"));
    return filas;
}

// These six codes are removed before the districts of FilasParamFinales are written. None of them
// appears in kDistritos, so the deletes do not undo rows written here.
QStringList DistritosBorrados()
{
    return {QStringLiteral("160203"), QStringLiteral("160204"), QStringLiteral("160207"),
            QStringLiteral("160208"), QStringLiteral("160209"), QStringLiteral("160111")};
}

// Second batch, in writing order: districts with the 1607 province, banks, UITs, 842, 918,
// 919/926, 927, 861 to 860, 044, 847/848, the 856 entry, then 600 to 605. Correl_param is set for
// 001, 031, 404, 044 and 600-605; every other row keeps the null default.
QList<FilaParam> FilasParamFinales()
{
    QList<FilaParam> filas;
    int n = 0;
    for (const Distrito& d : kDistritos) {
        filas << Fila(QStringLiteral("001"), u(d.argumento), Funcion001(d), u(d.correl));
        // n counts the districts appended so far and equals kDistritosAntesProvincia only once, so
        // exactly one province row goes in. Its 47-character Funcion has the name from 1 and flags
        // at 27 and 38, the last flag ending at 47.
        if (++n == kDistritosAntesProvincia)
            filas << Fila(QStringLiteral("031"), QStringLiteral("1607"),
                          CamposFijos(47, {{1, u("DATEM DEL MARAÑON")},
                                           {27, QStringLiteral("0100000000")},
                                           {38, QStringLiteral("0000000000")}}),
                          QStringLiteral("000"));
    }
    // The constant tail "15 1 2 3 110" is twelve characters starting at 50, so it ends exactly at
    // 61.
    for (const Banco& b : kBancos)
        filas << Fila(QStringLiteral("004"), u(b.argumento),
                      CamposFijos(61, {{1, u(b.nombre)}, {38, u(b.corto)}, {50, QStringLiteral("15 1 2 3 110")}}));
    for (const Uit& x : kUits)
        filas << Fila(QStringLiteral("404"), u(x.argumento), u(x.valor), u(x.correl));
    for (const RentaNoDomiciliado& r : kRentasNoDomiciliado)
        filas << Fila(QStringLiteral("842"), u(r.argumento),
                      CamposFijos(83, {{1, u(r.descripcion)}, {71, u(r.porcentaje1)}, {78, u(r.porcentaje2)}}));
    for (const Vinculacion& v : kVinculaciones)
        filas << Fila(QStringLiteral("918"), u(v.argumento),
                      CamposFijos(106, {{1, u(v.descripcion)}, {106, u(v.bandera)}}));
    // Example: "04" gives "PRESTAMOS" at 1-9, 60 blanks, then "11" at 70-71. These texts skip
    // ConEspaciosDuros, which would leave them unchanged anyway.
    for (const Texto& t : kOperacionesYActivos)
        filas << Fila(u(t.numero), u(t.argumento), CamposFijos(71, {{1, u(t.texto)}, {70, QStringLiteral("11")}}));
    // The 927 texts are already 41 characters with their trailing blanks and go in as they stand.
    AgregarTextos(filas, kEmisoras, QString());
    AgregarTextos(filas, kDescripcionesLegales, QString());
    for (const TipoDocumento& t : kTiposDocumento)
        filas << Fila(QStringLiteral("044"), u(t.argumento), Funcion044(t), u(t.correl), t.soloActualizar);
    AgregarTextos(filas, kRegimenesYActivos, QString());
    // A single entry for form 0947; Funcion is written exactly as given, with no fixed layout.
    filas << Fila(QStringLiteral("856"), QStringLiteral("0947"), QStringLiteral("1.0 31/03/2016     790"));
    // This is the only batch that holds catalogue 604, so it is where ConEspaciosDuros has effect.
    // Every row here gets Correl_param "000".
    AgregarTextos(filas, kVehiculosYNoDomiciliados, QStringLiteral("000"));
    return filas;
}

} // namespace setup
