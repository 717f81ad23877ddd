#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace tw::emu {

// A goods command: 611 (every field) or the reduced line 612 + 615 + 614 (price, stock,
// single-sale flag of an article with sales).
struct ArticleEdit
{
    int article = 0;
    bool full = false;
    bool closingForm = false; // 611 with "=" separators, meant for the last article
    std::optional<QString> name;
    std::optional<qint64> barcode;
    std::optional<int> department;
    std::optional<bool> singleSale;
    std::optional<qint32> price;
    std::optional<qint32> stock;
};

// A department command 601 (name), 602 (price), 603 (tax group number), 604 (single sale).
struct DepartmentEdit
{
    int command = 0;
    int department = 0;
    bool closingForm = false; // ended by "=" instead of "=X"
    std::optional<QString> name;
    qint64 value = 0; // the number of 602, 603 and 604
};

using ProgrammingEdit = std::variant<ArticleEdit, DepartmentEdit>;

// What the register makes of a goods or department programming line: the edit, or why it
// cannot take it. `serviceCode` is the code the line must carry (0: none).
struct ParsedProgramming
{
    std::optional<ProgrammingEdit> edit;
    QString error;
};
ParsedProgramming parseProgramming(const QByteArray& line, quint32 serviceCode);
// 611, 612, 614, 615 and 601..604 lines; the other programming lines are parameter commands.
bool isGoodsOrDepartmentLine(const QByteArray& line);

// A decimal field of at most `maxDigits` digits no greater than `max`.
std::optional<qint64> decimalField(const QByteArray& field, int maxDigits, qint64 max);

// Takes the head ("KK611=" or another lead and number) and the service code suffix ("code=",
// none for code 0) off `line`; empty when either is missing.
std::optional<QByteArray> commandBody(const QByteArray& line, const QByteArray& head, quint32 serviceCode);

// Names travel as two digits per character, the register code minus 31 ("01" is a space).
std::optional<QString> nameFromDigits(const QByteArray& digits);
QByteArray nameToDigits(const QString& name);

inline constexpr int kMaxNameDigits = 48;

} // namespace tw::emu
