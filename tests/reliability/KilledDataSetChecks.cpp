/*
 * Checks, as test expectations, what a killed run left in a data-set folder: the folder's files by
 * name, with their bytes, must equal the old or the new set whole, and its full listing must be
 * exactly the six data-set names.
 */
#include "KilledDataSetChecks.h"

#include <QDir>
#include <gtest/gtest.h>

#include "CliProcess.h"

namespace tw::test {

const QStringList& dataSetFileNames()
{
    static const QStringList names = {QStringLiteral("C_MfrPar.dbf"), QStringLiteral("C_cashiers.dbf"),
                                      QStringLiteral("C_dept.dbf"),   QStringLiteral("C_goods.dbf"),
                                      QStringLiteral("C_mesg.dbf"),   QStringLiteral("C_param.dbf")};
    return names;
}

QStringList entriesOf(const QString& dir)
{
    // Hidden and system entries are listed too, so dot-named leftovers count. The order matches
    // that of dataSetFileNames.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

DataSetLeft expectOldOrNewDataSetAlone(const QString& dir, const QMap<QString, QByteArray>& old,
                                       const QMap<QString, QByteArray>& fresh)
{
    const QMap<QString, QByteArray> left = filesIn(dir);
    // Old is tested first, so identical old and fresh sets report Old.
    const DataSetLeft which = left == old ? DataSetLeft::Old : left == fresh ? DataSetLeft::New : DataSetLeft::Neither;
    EXPECT_NE(which, DataSetLeft::Neither) << "a mixed or broken data set: " << left.keys().join(u' ').toStdString();
    EXPECT_EQ(entriesOf(dir), dataSetFileNames()) << "nothing but the data set";
    return which;
}

} // namespace tw::test
