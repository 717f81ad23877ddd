#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace tw::exchange {

// One file of a data set folder and the working file it is copied from and to.
struct DataSetFile
{
    const char* savedName;   // in the data set folder, e.g. "C_goods.dbf"
    const char* workingName; // in the working folder, e.g. "goods.dbf"
    const char* backupName;  // the working file's backup during a load, e.g. "copy_goods.dbf"
};

// The six files in the order a load checks and copies them.
inline constexpr std::array<DataSetFile, 6> kDataSetFiles{{
    {"C_goods.dbf", "goods.dbf", "copy_goods.dbf"},
    {"C_dept.dbf", "dept.dbf", "copy_dept.dbf"},
    {"C_param.dbf", "param923.dbf", "copy_param.dbf"},
    {"C_mesg.dbf", "mesg.dbf", "copy_mesg.dbf"},
    {"C_cashiers.dbf", "cashiers.dbf", "copy_cashiers.dbf"},
    {"C_MfrPar.dbf", "MFR_param.dbf", "copy_MFR_param.dbf"},
}};

// A file in a folder given as the operator typed it: with or without a trailing separator
// ("/" or the "\" of paths written on Windows).
QString pathInFolder(const QString& folder, const QString& fileName);

// The path of each of the six files in the folder, found without regard to letter case (so
// "C_GOODS.DBF" counts), in the order of kDataSetFiles; empty where a file is missing.
QStringList findDataSetFiles(const QString& folder);

// Whether the folder holds all six files.
bool holdsDataSet(const QString& folder);

// Whether a file name is one of the six, in any letter case.
bool isDataSetFileName(const QString& name);

} // namespace tw::exchange
