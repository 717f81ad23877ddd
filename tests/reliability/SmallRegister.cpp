/*
 * Builds register data sets for the tests. It writes a profile of the built-in register with 40
 * articles and starts an in-process virtual register on it. It then runs the command line's read
 * command in process on port 3, which is mapped to that register's link, and returns the files the
 * read wrote. otherDataSet builds such a set with other profile lines and then changes it with an
 * outside Python script.
 */
#include "SmallRegister.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include "CliInProcess.h"
#include "EmulatedRegister.h"

namespace tw::test {

QString smallRegisterProfile(const QString& folder, const QString& name, const QStringList& extra)
{
    // The two counts come before `extra`, so extra lines override them, as later keys win in a
    // profile.
    return writeProfile(QDir(folder).filePath(name),
                        QStringList{QStringLiteral("ART_QNT = 40"), QStringLiteral("goods_seed = 40")} + extra);
}

QMap<QString, QByteArray> smallRegisterDataSet(const QString& folder, const QString& name, const QStringList& extra,
                                               const QStringList& options)
{
    const QString dir = QDir(folder).filePath(name);
    const QString link = QDir(folder).filePath(QStringLiteral("tty-") + name);
    EmulatedRegister shops; // in process, in virtual time
    const QString profile = smallRegisterProfile(folder, name + QStringLiteral(".txt"), extra);
    // `link` is passed to runCliInProcess as COM3's device, which is why the read names port 3.
    EXPECT_TRUE(shops.start(link, {QStringLiteral("--speed"), QStringLiteral("4800"), QStringLiteral("--profile"), profile}));
    const CliRun read = runCliInProcess(
        QStringList{QStringLiteral("--port"), QStringLiteral("3"), QStringLiteral("read"), dir} + options, *shops.line(), link);
    // EXPECT rather than ASSERT: a failed read is reported, and whatever files exist are still
    // returned.
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    return filesIn(dir);
}

QMap<QString, QByteArray> otherDataSet(const QString& folder)
{
    const QString dir = QDir(folder).filePath(QStringLiteral("theirs"));
    // The returned files are dropped: the folder is read again after the script has edited it.
    smallRegisterDataSet(folder, QStringLiteral("theirs"),
                         {QStringLiteral("header.1 = КРАМНИЦА НОВА"), QStringLiteral("cashier.2 = 2222,СИДОРЕНКО"),
                          QStringLiteral("discount_rate = 250")});
    QProcess edit;
    // The script edits `dir` in place; the numbers and the name are passed as the script takes
    // them, for the price and department changes the header describes.
    edit.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(DATA_SET_SCRIPTS "/edit_data_set.py"), dir, QStringLiteral("7"), QStringLiteral("99.99"),
                QStringLiteral("3"), QStringLiteral("НОВИЙ ВІДДІЛ")});
    EXPECT_TRUE(edit.waitForFinished(60000));
    EXPECT_EQ(edit.exitCode(), 0) << edit.readAllStandardError().toStdString();
    return filesIn(dir);
}

} // namespace tw::test
