/*
 * Builds the layout of each working table as a list of field properties, through small builders
 * that fill one field's name, kind, width, decimals and formats. Each public schema function makes
 * its table once, on its first call, into a function-local static and hands out a reference to it,
 * so templateSchemas() can return plain pointers, and twinOf() copies one under other names.
 * headerFor() turns a schema into a file header by mapping each kind to a one-letter field type
 * and letting layoutFields() place the fields. emptyTableFile() writes that header with no records
 * into memory.
 */
#include "store/Schemas.h"

#include <QBuffer>
#include <QByteArrayList>

#include "resources/StoreTexts.h"

namespace tw::store {

namespace {

// Column widths. Amounts and quantities leave room for the register's widest counters; a small
// holds any 16-bit value with its sign.
constexpr int kSmallWidth = 6;
constexpr int kCounterWidth = 18;

// A character field: only name, kind and width are set, and decimals, formats, default and
// constraint keep what FieldProperties starts with.
FieldProperties text(const char* name, int width)
{
    FieldProperties f;
    f.name = name;
    f.kind = FieldKind::Text;
    f.width = width;
    return f;
}

// The three format strings are read as Latin-1 and stay empty when left out, so a field built
// without them has no display format, no edit format and no default value.
FieldProperties number(const char* name, int width, int decimals, const char* display = "", const char* edit = "",
                 const char* defaultValue = "")
{
    FieldProperties f;
    f.name = name;
    f.kind = FieldKind::Number;
    f.width = width;
    f.decimals = decimals;
    f.displayFormat = QString::fromLatin1(display);
    f.editFormat = QString::fromLatin1(edit);
    f.defaultValue = QString::fromLatin1(defaultValue);
    return f;
}

FieldProperties small(const char* name, const char* display = "", const char* edit = "", const char* defaultValue = "")
{
    // Built as a number of width kSmallWidth with no decimals and only then given its own kind;
    // headerFor() still writes it as type N. Six characters fit the widest 16-bit value with its
    // sign, -32768.
    FieldProperties f = number(name, kSmallWidth, 0, display, edit, defaultValue);
    f.kind = FieldKind::Small;
    return f;
}

// A logical field is always one character wide and carries no formats or default.
FieldProperties logical(const char* name)
{
    FieldProperties f;
    f.name = name;
    f.kind = FieldKind::Logical;
    f.width = 1;
    return f;
}

// A field that a data set file written by another program must have.
FieldProperties required(FieldProperties f)
{
    // f is taken by value, so the builder's result is marked and returned without touching
    // anything shared; it wraps any builder, as in required(text(...)).
    f.required = true;
    return f;
}

TableSchema makeGoods()
{
    // The declared name, the working file name, then the fields, which are filled next in the
    // order the columns are laid out.
    TableSchema s{QStringLiteral("goods"), QStringLiteral("goods.dbf"), {}};
    s.fields = {
        required(number("ART", 6, 0, "#####", "#####", "0")),
        required(text("IM_TOV", 24)),
        required(number("CENA_TOV", 12, 2, "######0.00", "######0.00", "0.00")),
        number("OSTATOK", 10, 3, "###0.000", "###0.000", "0.000"),
        text("SH_KOD", 18),
        small("KOD_OTD", "##", "##", "1"),
        text("F_ODIN", 1),
        small("F_SVOBOD", "#", "#", "0"),
        small("F_OSTAT", "#", "#", "0"),
        number("SUM_PROD", kCounterWidth, 2, "#######.##", "", "0"),
        number("KOL_PROD", kCounterWidth, 3, "###0.000", "", "0"),
        number("KOL_VIPLAT", kCounterWidth, 3, "###0.000", "", "0"),
        number("SUM_VIPLAT", kCounterWidth, 2, "#######.##", "", "0"),
        number("KOL_VO", kCounterWidth, 3, "###0.000", "", "0"),
        number("SUMMA", kCounterWidth, 2, "######0.00", "", "0.00"),
        text("TIP_PROD", 3),
        text("ERR", 1),
    };
    return s;
}

TableSchema makeDept()
{
    TableSchema s{QStringLiteral("Dept"), QStringLiteral("dept.dbf"), {}};
    FieldProperties price = number("CENA_OTD", 10, 2, "######0.00", "######0.00", "0.00");
    // The only constraint among these schemas: its expression is kept as text together with the
    // message shown when it fails, and nothing in this file evaluates it.
    price.constraint = QStringLiteral("(cena_otd >=0) and (cena_otd <= 9999999.99)");
    price.constraintMessage = texts::kDeptPriceConstraintMessage.toString();
    s.fields = {
        required(small("K_OTD", "##", "##", "0")),
        required(text("IM_OTD", 17)),
        required(price),
        number("SUM_PROD", kCounterWidth, 2, "######0.00", "", "0.00"),
        number("SUM_VIPLAT", kCounterWidth, 2, "######0.00", "", "0.00"),
        text("F_NLG", 1),
        text("F_ODIN", 1),
        text("ERR", 1),
    };
    return s;
}

TableSchema makeParam()
{
    // This table's declared name carries a file extension in its own case, unlike its working file
    // name.
    TableSchema s{QStringLiteral("Param923.DBF"), QStringLiteral("param923.dbf"), {}};
    // Three field shapes shared by the long list below: amounts of counter width with two
    // decimals, rates of width 8 with two, counts of width 10 with none. None of them has formats
    // or a default.
    auto amount = [](const char* name) { return number(name, kCounterWidth, 2); };
    auto rate = [](const char* name) { return number(name, 8, 2); };
    auto count = [](const char* name) { return number(name, 10, 0); };
    s.fields = {
        text("NEKKA", 10),      logical("Z5"),          logical("ZZ"),          logical("PRN_PC"),
        logical("PRN_OFF"),     logical("EKKA_OFF"),    logical("SKID_OFF"),    logical("NAC_OFF"),
        small("VID_NLG"),       small("VID_TOV"),       small("NKONS"),         small("KOL_KASIR"),
        small("N_KASIR"),       small("SKID_TAX"),      small("NAC_TAX"),       rate("TAX1"),
        rate("TAX2"),           rate("TAX3"),           rate("TAX4"),           rate("ADDTAX1"),
        rate("ADDTAX2"),        rate("ADDTAX3"),        rate("ADDTAX4"),        logical("FLAG_PAROL"),
        count("KOD_PAROL"),     amount("DAYLY_SUM"),    amount("DAYLY_SUMD"),   amount("DISC_SUM"),
        amount("EXTRA_SUM"),    amount("PAY_CASHS"),    amount("PAY_CHECKS"),   amount("PAY_CREDS"),
        amount("PAY_CARDS"),    amount("PAY_CASHK"),    amount("PAY_CHECKK"),   amount("PAY_CREDK"),
        amount("PAY_CARDK"),    amount("ADVANCE_S"),    amount("COL_CASHS"),    amount("COL_CHECKS"),
        amount("COL_CREDS"),    amount("COL_CARDS"),    amount("TURNOVER_1"),   amount("TURNOVER_2"),
        amount("TURNOVER_3"),   amount("TURNOVER_4"),   amount("TURNOVER_5"),   amount("TAX_SUM1"),
        amount("TAX_SUM2"),     amount("TAX_SUM3"),     amount("TAX_SUM4"),     amount("BAL_CASH"),
        amount("BAL_CHECK"),    amount("BAL_CRED"),     amount("BAL_CARD"),     amount("DISBURSE_1"),
        amount("DISBURSE_2"),   amount("DISBURSE_3"),   amount("DISBURSE_4"),   amount("DISBURSE_5"),
        amount("DISC_SUMD"),    amount("EXTRA_SUMD"),   amount("PAY_CASHSD"),   amount("PAY_CHCKSD"),
        amount("PAY_CREDSD"),   amount("PAY_CARDSD"),   amount("PAY_CASHKD"),   amount("PAY_CHCKKD"),
        amount("PAY_CREDKD"),   amount("PAY_CARDKD"),   count("RECPT_CNT"),     count("RECPT_CNTD"),
        logical("OEM"),         text("ERR", 1),
    };
    // The settings a load hands on to the register; the counters it only shows may be left out.
    const QByteArrayList settings = {"Z5",      "ZZ",      "PRN_PC",  "PRN_OFF", "EKKA_OFF",  "SKID_OFF",
                                     "NAC_OFF", "VID_NLG", "VID_TOV", "KOL_KASIR", "SKID_TAX", "NAC_TAX",
                                     "TAX1",    "TAX2",    "TAX3",    "TAX4",    "ADDTAX1",   "ADDTAX2",
                                     "ADDTAX3", "ADDTAX4", "KOD_PAROL"};
    // The flag is assigned for every field, so membership in settings alone decides it: TAX1
    // becomes required, while DAYLY_SUM and NEKKA do not.
    for (FieldProperties& f : s.fields)
        f.required = settings.contains(f.name);
    return s;
}

TableSchema makeMesg()
{
    TableSchema s{QStringLiteral("mesg"), QStringLiteral("mesg.dbf"), {}};
    s.fields = {
        text("TIP", 25),
        required(text("T_MSG", 1)),
        required(small("N_MSG", "", "", "0")),
        required(small("N_STR", "", "", "0")),
        required(text("MESG", 25)),
        text("H_MSG", 1),
        text("ON_OFF", 1),
        text("ERR", 1),
    };
    return s;
}

TableSchema makeCashiers()
{
    TableSchema s{QStringLiteral("cashiers.DBF"), QStringLiteral("cashiers.dbf"), {}};
    s.fields = {
        required(small("NUMBER")), required(text("NAME", 25)), required(number("PASSWORD", 10, 0)),
        number("OLDPSW", 10, 0),   text("ERR", 1),
    };
    return s;
}

TableSchema makeMfrParam()
{
    TableSchema s{QStringLiteral("MFR_PARAM"), QStringLiteral("MFR_param.dbf"), {}};
    // Of the four fields, only NAME_PARAM may be absent from a file written by another program.
    s.fields = {required(text("PARAMETER", 20)), text("NAME_PARAM", 60), required(text("VALUE", 15)),
                required(text("ON_OFF", 1))};
    return s;
}

} // namespace

const TableSchema& goodsSchema()
{
    // Built on the first call and kept for the rest of the run, so the reference and any pointer
    // taken to it stay valid. C++ runs that first initialization once, even when several threads
    // call at the same time.
    static const TableSchema s = makeGoods();
    return s;
}

const TableSchema& deptSchema()
{
    static const TableSchema s = makeDept();
    return s;
}

const TableSchema& paramSchema()
{
    static const TableSchema s = makeParam();
    return s;
}

const TableSchema& mesgSchema()
{
    static const TableSchema s = makeMesg();
    return s;
}

const TableSchema& cashiersSchema()
{
    static const TableSchema s = makeCashiers();
    return s;
}

const TableSchema& mfrParamSchema()
{
    static const TableSchema s = makeMfrParam();
    return s;
}

TableSchema twinOf(const TableSchema& schema, const QString& declaredName, const QString& fileName)
{
    // The copy carries every field with its widths, formats, constraints and required flags; only
    // the two names change, so a twin reads any file its table reads.
    TableSchema twin = schema;
    twin.declaredName = declaredName;
    twin.fileName = fileName;
    return twin;
}

QList<const TableSchema*> templateSchemas()
{
    // Pointers to the function-local statics above, which live for the whole run: goods, dept,
    // mesg, param923, cashiers and MFR_param.
    return {&goodsSchema(), &deptSchema(), &mesgSchema(), &paramSchema(), &cashiersSchema(), &mfrParamSchema()};
}

DbfHeader headerFor(const TableSchema& schema, quint8 languageDriver)
{
    DbfHeader header;
    header.languageDriver = languageDriver;
    // One header field per schema field, in schema order.
    for (const FieldProperties& props : schema.fields) {
        DbfField f;
        f.name = props.name;
        // The header length is the schema width. Decimals are copied only for the two number
        // kinds, so text and logical fields keep the DbfField default.
        f.length = props.width;
        switch (props.kind) {
        case FieldKind::Text: f.type = 'C'; break;
        case FieldKind::Number:
        case FieldKind::Small:
            // Small fields are written as plain numbers; only the schema's kind tells them apart
            // from other numbers.
            f.type = 'N';
            f.decimals = props.decimals;
            break;
        case FieldKind::Logical: f.type = 'L'; break;
        }
        header.fields.append(f);
    }
    // Called once the list is complete, so it sees every field in its final order.
    layoutFields(header.fields);
    return header;
}

QByteArray emptyTableFile(const TableSchema& schema, quint8 languageDriver)
{
    DbfTable table;
    // A table with a header and no records, carrying the language driver byte the caller passed,
    // by default the Windows-1251 code page set in Schemas.h.
    table.header = headerFor(schema, languageDriver);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A buffer in memory takes every byte; should it not, no half-written table goes out.
    return writeDbf(buffer, table) ? buffer.data() : QByteArray();
}

} // namespace tw::store
